// gostop-tool save: dump, write and check, as scripts outside the game drive them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the real gostop-tool program through the shell and judges it as a script would, by exit
// status, standard output and standard error. The helper tool() redirects all three streams to
// files in the test's directory and gathers the results in a ToolRun. The samples come in pairs, a
// .bin save and the .json text that dump must print for it, so each direction is checked against
// fixed bytes. Status 0 means success, 1 trouble with the file, and 2 a wrong command line or
// unacceptable JSON.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string without an error, so it shows only in the
// comparison that follows.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whatever the file held before is replaced, and it is closed again before the tool starts.
void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class SaveTool : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("gostop-savetool-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier process with the same id would otherwise lend its files
        // to this test.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// Runs `gostop-tool save ARGS` with `input` on standard input.
    ToolRun tool(const std::string& args, const std::string& input = "") {
        // Written even when there is no input, so a command that reads standard input meets its
        // end at once and does not wait for a terminal.
        put(dir_ / "stdin", input);
        // The paths added here are put in single quotes for the shell. ARGS goes in as it stands,
        // so callers quote the paths they pass.
        const std::string command =
            std::string("'") + GOSTOP_TOOL + "' save " + args + " <'" + (dir_ / "stdin").string() +
            "' >'" + (dir_ / "stdout").string() + "' 2>'" + (dir_ / "stderr").string() + "'";
        ToolRun run;
        const int raw = std::system(command.c_str());
        // system() returns a wait status, from which the exit code has to be taken. A run that did
        // not exit normally becomes -1, which no test expects.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // The next run overwrites these files, so their text is copied into the result now.
        run.out = contents(dir_ / "stdout");
        run.err = contents(dir_ / "stderr");
        return run;
    }

    fs::path dir_;
};

std::string sample(const std::string& name) {
    return std::string(GOSTOP_FIXTURE_DIR) + "/save/" + name;
}

TEST_F(SaveTool, DumpPrintsEachSampleExactlyAndWriteGivesItsBytesBack) {
    for (const char* name :
         {"new-record", "stage3-level5", "empty-list", "null-date", "extremes"}) {
        SCOPED_TRACE(name);
        const std::string json = contents(sample(std::string(name) + ".json"));
        const ToolRun dump = tool("dump '" + sample(std::string(name) + ".bin") + "'");
        EXPECT_EQ(dump.status, 0) << dump.err;
        // Compared as text and not as parsed JSON, so field order, spacing and the final newline
        // count too.
        EXPECT_EQ(dump.out, json);
        EXPECT_TRUE(dump.err.empty());

        // All samples are written to the same path, so from the second one on write also has to
        // replace an existing file.
        const fs::path written = dir_ / "gudt.bin";
        const ToolRun write = tool("write '" + written.string() + "'", json);
        EXPECT_EQ(write.status, 0) << write.err;
        EXPECT_EQ(contents(written), contents(sample(std::string(name) + ".bin")));
        EXPECT_EQ(tool("check '" + written.string() + "'").status, 0);
    }
}

TEST_F(SaveTool, ExtremeNumbersAndTextSurviveWriteAndDump) {
    // This is laid out just as dump prints it, because the output is compared with it whole. It
    // holds the lowest and highest 32-bit and 64-bit values, text beyond ASCII with escaped
    // quotes, and a null date. 9223372036854775807 would not survive a detour through a double,
    // which is exact only up to 2^53.
    const std::string json =
        "[{\"level\":-2147483648,\"npcMoney\":-9223372036854775808,"
        "\"playerMoney\":9223372036854775807,\"pandon\":2147483647,\"countRollback\":0,"
        "\"countSeePile\":1,\"playTime\":2,\"countWin\":3,\"countLose\":4,\"countDraw\":5,"
        "\"DateValue\":\"날짜 \\\"20261223\\\"\"},{\"level\":0,\"npcMoney\":0,\"playerMoney\":0,"
        "\"pandon\":0,\"countRollback\":0,\"countSeePile\":0,\"playTime\":0,\"countWin\":0,"
        "\"countLose\":0,\"countDraw\":0,\"DateValue\":null}]\n";
    const fs::path file = dir_ / "gudt.bin";
    ASSERT_EQ(tool("write '" + file.string() + "'", json).status, 0);
    const ToolRun dump = tool("dump '" + file.string() + "'");
    EXPECT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, json);
}

TEST_F(SaveTool, FailuresExitWithTheirStatusAndOneErrorLine) {
    const fs::path file = dir_ / "gudt.bin";
    const std::string good = contents(sample("new-record.bin"));
    put(dir_ / "short.bin", good.substr(0, 100));
    put(file, good);
    // The link points to itself, so opening it fails although the name exists in the folder.
    fs::create_symlink("loop.bin", dir_ / "loop.bin");
    // Every field but level, so a case can add a good level, a bad one or none.
    const std::string record =
        "\"npcMoney\":1,\"playerMoney\":1,\"pandon\":1,\"countRollback\":1,"
        "\"countSeePile\":1,\"playTime\":1,\"countWin\":1,\"countLose\":1,\"countDraw\":1,"
        "\"DateValue\":\"20261223\"";
    // The cases expecting 1 fail on the file or folder named; those expecting 2 fail on the
    // command or the JSON. 2147483648 is one more than a 32-bit level can hold.
    const struct {
        const char* what;
        std::string args;
        std::string input;
        int status;
    } cases[] = {
        {"a damaged file", "dump '" + (dir_ / "short.bin").string() + "'", "", 1},
        {"a damaged file checked", "check '" + (dir_ / "short.bin").string() + "'", "", 1},
        {"a missing file", "dump '" + (dir_ / "none.bin").string() + "'", "", 1},
        {"a missing file checked", "check '" + (dir_ / "none.bin").string() + "'", "", 1},
        {"a folder in the file's place", "dump '" + dir_.string() + "'", "", 1},
        {"a link loop checked", "check '" + (dir_ / "loop.bin").string() + "'", "", 1},
        {"a folder that does not exist", "write '" + (dir_ / "no" / "f").string() + "'", "[]", 1},
        {"no file", "dump", "", 2},
        {"an unknown command", "show '" + file.string() + "'", "", 2},
        {"not JSON", "write '" + file.string() + "'", "[{", 2},
        {"not an array", "write '" + file.string() + "'", "{}", 2},
        {"a field missing", "write '" + file.string() + "'", "[{" + record + "}]", 2},
        {"an unknown field", "write '" + file.string() + "'",
         "[{\"level\":1,\"extra\":2," + record + "}]", 2},
        {"a fraction", "write '" + file.string() + "'", "[{\"level\":1.5," + record + "}]", 2},
        {"a level past 32 bits", "write '" + file.string() + "'",
         "[{\"level\":2147483648," + record + "}]", 2},
        {"money past 64 bits", "write '" + file.string() + "'",
         "[{\"level\":1," + record + ",\"npcMoney\":9223372036854775808}]", 2},
        {"a date that is a number", "write '" + file.string() + "'",
         "[{\"level\":1,\"npcMoney\":1,\"playerMoney\":1,\"pandon\":1,\"countRollback\":1,"
         "\"countSeePile\":1,\"playTime\":1,\"countWin\":1,\"countLose\":1,\"countDraw\":1,"
         "\"DateValue\":20261223}]",
         2},
    };
    for (const auto& c : cases) {
        const ToolRun run = tool(c.args, c.input);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        // rfind from position 0 can match only at the start, so this asks whether the text begins
        // with the prefix.
        EXPECT_EQ(run.err.rfind("error: ", 0), 0u) << c.what << ": " << run.err;
        // The first line break must also be the last character: exactly one line, properly ended.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.what << ": one line";
        // A script that pipes the output onwards must not receive half a result.
        EXPECT_TRUE(run.out.empty()) << c.what;
    }
    // Every write case aimed at this file was refused, so it must still hold the bytes put there
    // before the loop.
    EXPECT_EQ(contents(file), good) << "a refused write leaves the file alone";
    EXPECT_EQ(contents(dir_ / "short.bin"), good.substr(0, 100)) << "dump and check only read";
}

}  // namespace
