// gostop-tool: the headless tools (the deal, save files, scripted hands, simulation).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "tools/AppTool.h"
#include "tools/DealTool.h"
#include "tools/SaveTool.h"
#include "tools/ScenarioTool.h"
#include "tools/SimTool.h"
#include "tools/StatsTool.h"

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
    "  stats FILE               print a statistics file (stats.json) as JSON\n"
    "  app [--data-dir DIR] FILE  run the whole application from a document of steps\n"
    "\n"
    "Exit status: 0 success, 1 failure of the task, 2 bad usage.\n";

int runCommand(const std::string& command, const std::vector<std::string>& args) {
    if (command == "deal")
        return tools::runDealTool(args);
    if (command == "save")
        return tools::runSaveTool(args);
    if (command == "scenario")
        return tools::runScenarioTool(args);
    if (command == "sim")
        return tools::runSimTool(args);
    if (command == "stats")
        return tools::runStatsTool(args);
    if (command == "app")
        return tools::runAppTool(args);
    std::fprintf(stderr, "error: unknown command '%s' (try gostop-tool --help)\n", command.c_str());
    return 2;
}

/// The error line of a failure that a tool let through; always exit status 1.
int failed(const std::string& command, std::string why) {
    std::replace(why.begin(), why.end(), '\n', ' ');
    std::replace(why.begin(), why.end(), '\r', ' ');
    std::fprintf(stderr, "error: %s failed: %s\n", command.c_str(), why.c_str());
    return 1;
}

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
    // Each tool reports its own failures; this is the last guard, so that nothing a tool
    // missed ends the process with an abort instead of an error line.
    try {
        return runCommand(command, args);
    } catch (const std::exception& e) {
        return failed(command, e.what());
    } catch (...) {
        return failed(command, "an unknown exception");
    }
}
