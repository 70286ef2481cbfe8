#include <gtest/gtest.h>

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
