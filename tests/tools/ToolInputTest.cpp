// What every tool does with an input it cannot take: a folder, a device that fails to
// read, a stream without end. Each ends with its exit status and one error line, never
// an abort or a run that eats memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/ToolRunner.h"

namespace {

namespace fs = std::filesystem;

/// Far more than the tools take, yet a finite stream: a tool that read without a cap
/// would read it all and fail on the JSON instead.
const std::string EndlessZeros = "head -c 67108864 /dev/zero | ";

TEST(ToolInput, AnInputThatCannotBeReadEndsWithItsStatusAndOneErrorLine) {
    const fs::path dir =
        fs::temp_directory_path() / ("gostop-toolinput-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string tool = GOSTOP_TOOL;
    const std::string written = (dir / "gudt.bin").string();

    struct Case {
        const char* name;
        std::string command;
        int status;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a folder", tool + " scenario '" + dir.string() + "'", 1, "folder"},
        {"a device that fails to read", tool + " scenario /proc/self/mem", 1, "cannot read"},
        {"a folder on standard input", tool + " scenario - < '" + dir.string() + "'", 1, "folder"},
        {"an endless scenario", EndlessZeros + tool + " scenario -", 2, "longer than"},
        {"endless records", EndlessZeros + tool + " save write '" + written + "'", 2,
         "longer than"},
        {"records from a folder", tool + " save write '" + written + "' < '" + dir.string() + "'",
         1, "folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = runShell(c.command + " 2>&1");
        EXPECT_EQ(run.status, c.status) << run.out;
        EXPECT_EQ(run.out.rfind("error: ", 0), 0u) << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
    }
    EXPECT_FALSE(fs::exists(written)) << "no save file is written from an input refused";
    fs::remove_all(dir);
}

}  // namespace
