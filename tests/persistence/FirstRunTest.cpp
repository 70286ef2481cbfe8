/*
 * Checks that applyFirstRunPreferences fills in missing preferences, leaves existing ones alone
 * and reports whether it filled any. One test uses a store in memory; the other starts from a file
 * with a damaged marker key and reopens it to see what was kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/FilePreferenceStore.h"
#include "engine/HeadlessServices.h"
#include "persistence/FirstRun.h"

TEST(FirstRun, AFreshInstallationGetsSoundVibrationAndTheFastTableOnce) {
    engine::MemoryPreferenceStore prefs;
    EXPECT_TRUE(applyFirstRunPreferences(prefs));
    EXPECT_EQ(prefs.getInt("Sound"), 1);
    EXPECT_EQ(prefs.getInt("Vib"), 1);
    EXPECT_EQ(prefs.getInt("Gamespeed"), 2);

    prefs.setInt("Sound", 0);  // the player turned the sound off
    EXPECT_FALSE(applyFirstRunPreferences(prefs));
    EXPECT_EQ(prefs.getInt("Sound"), 0) << "a later start keeps the player's choice";
}

TEST(FirstRun, AStoreThatLostSomeKeysGetsDefaultsForThoseOnly) {
    // A damaged byte took the first-run marker; the player's settings are intact.
    const auto dir = std::filesystem::temp_directory_path() / "gostop-firstrun-lost-marker";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "preferences.txt";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // a store opens it. The literal is split because \xb3E would be read as one longer hex escape.
    std::ofstream(file, std::ios::binary) << "Gamespeed=1\r\nIS\xb3"
                                             "ET=1\r\nSound=0\r\n";
    {
        // This store is destroyed before the file is opened again, so the later checks read what
        // reached the file.
        engine::FilePreferenceStore prefs(file);
        EXPECT_TRUE(applyFirstRunPreferences(prefs));
    }
    engine::FilePreferenceStore again(file);
    EXPECT_EQ(again.getInt("ISSET"), 1);
    EXPECT_EQ(again.getInt("Sound"), 0) << "the player's sound stays off";
    EXPECT_EQ(again.getInt("Gamespeed"), 1) << "the player's speed stays";
    EXPECT_EQ(again.getInt("Vib"), 1) << "the lost key gets its first-run value";
    EXPECT_FALSE(applyFirstRunPreferences(again));
    std::filesystem::remove_all(dir);
}
