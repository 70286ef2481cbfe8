/*
 * Checks applyMenuStartPreferences on a store in memory. It returns the count of starts as it
 * stood before the call, and stores one more until seven is reached. The returned count, not the
 * stored one, decides through offersFirstRunHelp whether the help is offered. A second call on the
 * same store must leave the player's settings alone.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/HeadlessServices.h"
#include "screens/MenuStartPreferences.h"

TEST(MenuStartPreferences, TheMenuCountsItsStartsUpToSevenAndOffersTheHelpBeforeThat) {
    struct Case {
        std::optional<int> stored;
        int after;
        bool help;
    };
    for (const Case& c : {Case{{}, 1, true}, Case{0, 1, true}, Case{5, 6, true}, Case{6, 7, true},
                          Case{7, 7, false}, Case{9, 9, false}}) {
        engine::MemoryPreferenceStore prefs;
        // Without a stored count the key stays unset, which must read as 0.
        if (c.stored)
            prefs.setInt("COUNT_OPEN", *c.stored);
        const int read = applyMenuStartPreferences(prefs);
        EXPECT_EQ(read, c.stored.value_or(0));
        EXPECT_EQ(prefs.getInt("COUNT_OPEN"), c.after) << "stored " << c.stored.value_or(-1);
        EXPECT_EQ(offersFirstRunHelp(read), c.help) << "stored " << c.stored.value_or(-1);
    }
}

TEST(MenuStartPreferences, AFreshInstallationGetsTheFirstRunSettingsAndALaterStartKeepsThePlayers) {
    engine::MemoryPreferenceStore prefs;
    applyMenuStartPreferences(prefs);
    EXPECT_EQ(prefs.writes(), 1);  // five values, one write
    EXPECT_EQ(prefs.getInt("ISSET"), 1);
    EXPECT_EQ(prefs.getInt("Sound"), 1);
    EXPECT_EQ(prefs.getInt("Vib"), 1);
    EXPECT_EQ(prefs.getInt("Gamespeed"), 2);

    prefs.setInt("Sound", 0);
    prefs.setInt("Gamespeed", 1);
    applyMenuStartPreferences(prefs);
    EXPECT_EQ(prefs.getInt("Sound"), 0);
    EXPECT_EQ(prefs.getInt("Gamespeed"), 1);
    // The second start still counts, from 1 to 2, though it wrote no settings.
    EXPECT_EQ(prefs.getInt("COUNT_OPEN"), 2);
}
