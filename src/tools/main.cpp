// gostop-tool: the headless tools (the deal, save files, scripted hands, simulation).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/DealTool.h"
#include "tools/SaveTool.h"
#include "tools/ScenarioTool.h"
#include "tools/SimTool.h"

namespace {

constexpr const char* Usage =
    "usage: gostop-tool COMMAND [ARGS]\n"
    "\n"
    "commands:\n"
    "  deal [--seed N]          shuffle and deal one hand, print it as JSON\n"
    "  save dump FILE           print the records of a save file as JSON\n"
    "  save write FILE          write a save file from JSON on standard input\n"
    "  save check FILE          exit 0 when FILE is a readable save file\n"
    "  scenario FILE            play one hand from a scripted document (- reads stdin)\n"
    "  sim --hands N [--seed S] play N hands headless, print the wins and the speed\n"
    "\n"
    "Exit status: 0 success, 1 failure of the task, 2 bad usage.\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (command == "deal")
        return tools::runDealTool(args);
    if (command == "save")
        return tools::runSaveTool(args);
    if (command == "scenario")
        return tools::runScenarioTool(args);
    if (command == "sim")
        return tools::runSimTool(args);
    std::fprintf(stderr, "error: unknown command '%s' (try gostop-tool --help)\n", command.c_str());
    return 2;
}
