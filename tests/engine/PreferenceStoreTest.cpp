/*
 * Checks a store of named integers kept as "key=value" lines in a text file. Opening a store reads
 * that file, drops the lines that don't parse and clears away what an interrupted write left
 * behind. A set value reaches the disk at once, unless a batch is open, which holds the write back
 * until the outermost batch ends. The tests look at the disk from outside the store under test,
 * through a second store on the same path or the file itself.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/FilePreferenceStore.h"

namespace {

// Emptying the folder matters because a file from an earlier run would be read on opening and fill
// keys a test expects to be missing. Tests must not share a name.
std::filesystem::path freshFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("gostop-prefs-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(PreferenceStore, ValuesSurviveARestartAndMissingKeysReadZero) {
    const auto file = freshFolder("restart") / "preferences.txt";
    {
        engine::FilePreferenceStore prefs(file);
        EXPECT_EQ(prefs.getInt("Gamespeed"), 0);
        EXPECT_FALSE(prefs.hasKey("Gamespeed"));
        prefs.setInt("Gamespeed", 2);
        prefs.setInt("Sound", -1);
    }
    // The first store is already destroyed, so these values can only come from the file.
    engine::FilePreferenceStore again(file);
    EXPECT_EQ(again.getInt("Gamespeed"), 2);
    EXPECT_EQ(again.getInt("Sound"), -1);
    EXPECT_TRUE(again.hasKey("Sound"));
    EXPECT_EQ(again.getInt("Vib"), 0);
}

TEST(PreferenceStore, DamagedLinesAreSkippedAndTheRestIsKept) {
    const auto file = freshFolder("damaged") / "preferences.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens. The last line has no line end and must still count.
    std::ofstream(file) << "Sound=1\ngarbage\nVib=x\n=3\nGamespeed=2";
    engine::FilePreferenceStore prefs(file);
    EXPECT_EQ(prefs.getInt("Sound"), 1);
    EXPECT_EQ(prefs.getInt("Gamespeed"), 2);
    EXPECT_FALSE(prefs.hasKey("Vib"));
}

TEST(PreferenceStore, APartlyDamagedFileKeepsEveryLineThatReads) {
    using Values = std::map<std::string, int>;
    const std::string settings = "Gamespeed=1\nISSET=1\nSound=0\nVib=0\n";
    const Values all{{"Gamespeed", 1}, {"ISSET", 1}, {"Sound", 0}, {"Vib", 0}};
    struct Case {
        const char* name;
        std::string text;
        Values read;
    };
    // The split literals keep a hex escape from running on: E is a hex digit, so "\x01ET" would be
    // read as the byte 0x1E followed by T.
    const std::vector<Case> cases = {
        {"Windows line ends", "Gamespeed=1\r\nISSET=1\r\nSound=0\r\nVib=0\r\n", all},
        {"blanks around", " Gamespeed = 1\nISSET=1 \n\tSound=0\nVib=0", all},
        {"one damaged byte in a key",
         "Gamespeed=1\nIS\xff"
         "ET=1\nSound=0\nVib=0\n",
         {{"Gamespeed", 1}, {"Sound", 0}, {"Vib", 0}}},
        {"a control byte in a key",
         "Gamespeed=1\nIS\x01"
         "ET=1\nSound=0\nVib=0\n",
         {{"Gamespeed", 1}, {"Sound", 0}, {"Vib", 0}}},
        {"a damaged value",
         "Gamespeed=1\nISSET=1\nSound=\xff\nVib=0\n",
         {{"Gamespeed", 1}, {"ISSET", 1}, {"Vib", 0}}},
        {"junk after the settings", settings + std::string(100 * 1024, 'x') + "\n", all},
        {"many junk lines after the settings",
         [&] {
             std::string text = settings;
             for (int i = 0; i < 20000; ++i)
                 text += "\x01\x02garbage\n";
             return text;
         }(),
         all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = freshFolder("partly-damaged") / "preferences.txt";
        std::ofstream(file, std::ios::binary) << c.text;
        engine::FilePreferenceStore prefs(file);
        Values read;
        // A missing key also reads as 0, so only keys the store reports are copied; otherwise a
        // lost "Sound" would look like a stored 0.
        for (const char* key : {"Gamespeed", "ISSET", "Sound", "Vib"}) {
            if (prefs.hasKey(key))
                read[key] = prefs.getInt(key);
        }
        EXPECT_EQ(read, c.read);
    }
}

TEST(PreferenceStore, AWriteStoppedHalfwayLeavesNothingAtTheNextStart) {
    const auto dir = freshFolder("stopped-write");
    // A child that has exited and been waited for supplies a process id whose owner is gone, as
    // after a crash in mid-write.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    // A failed fork returns -1, which would make waitpid wait for any child and put -1 in the file
    // name.
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const auto leftover = dir / (".preferences.txt.tmp-" + std::to_string(gone) + "-0");
    std::ofstream(dir / "preferences.txt") << "Sound=0\n";
    // The text breaks off inside a key, and its Sound differs from the real file's, so taking
    // values from it would show as 1.
    std::ofstream(leftover) << "Sound=1\nVi";

    engine::FilePreferenceStore prefs(dir / "preferences.txt");
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(prefs.getInt("Sound"), 0);
}

TEST(PreferenceStore, ABatchIsReadAtOnceAndReachesTheDiskInOneWriteAtItsEnd) {
    const auto file = freshFolder("batch") / "preferences.txt";
    engine::FilePreferenceStore prefs(file);
    {
        engine::PreferenceBatch outer(prefs);
        prefs.setInt("ISSET", 1);
        {
            engine::PreferenceBatch inner(prefs);
            prefs.setInt("Sound", 1);
        }
        EXPECT_EQ(prefs.getInt("Sound"), 1);
        // only the outermost batch writes
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, "ISSET=1\nSound=1\n");
    }
    // after the batch every value is written at once again
    prefs.setInt("Vib", 0);
    // The first store is still alive here, so the write can't have waited for its destructor.
    EXPECT_EQ(engine::FilePreferenceStore(file).getInt("Vib"), 0);
    EXPECT_TRUE(engine::FilePreferenceStore(file).hasKey("Vib"));
}

TEST(PreferenceStore, ABatchThatSetsNothingWritesNothing) {
    const auto file = freshFolder("empty-batch") / "preferences.txt";
    engine::FilePreferenceStore prefs(file);
    { engine::PreferenceBatch batch(prefs); }
    // Opening a store on a missing path must not create the file either, or this would fail.
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
