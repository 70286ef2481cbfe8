#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/FilePreferenceStore.h"

namespace {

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
    engine::FilePreferenceStore again(file);
    EXPECT_EQ(again.getInt("Gamespeed"), 2);
    EXPECT_EQ(again.getInt("Sound"), -1);
    EXPECT_TRUE(again.hasKey("Sound"));
    EXPECT_EQ(again.getInt("Vib"), 0);
}

TEST(PreferenceStore, DamagedLinesAreSkippedAndTheRestIsKept) {
    const auto file = freshFolder("damaged") / "preferences.txt";
    std::ofstream(file) << "Sound=1\ngarbage\nVib=x\n=3\nGamespeed=2";
    engine::FilePreferenceStore prefs(file);
    EXPECT_EQ(prefs.getInt("Sound"), 1);
    EXPECT_EQ(prefs.getInt("Gamespeed"), 2);
    EXPECT_FALSE(prefs.hasKey("Vib"));
}

}  // namespace
