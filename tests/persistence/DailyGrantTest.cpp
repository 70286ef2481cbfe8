// The daily items: once on a later day, never while the stored day is still ahead.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "persistence/DailyGrant.h"

namespace {

// Runs persistence::applyDailyGrant on records with a chosen stored date and checks the returned
// flag, both counts and the date left behind. A grant adds one to countRollback and two to
// countSeePile and stores today, which is what makes a second call that day refuse. Dates are
// eight digits, year first, so their text sorts in calendar order.
TEST(DailyGrant, GrantsOnceOnALaterDayAndNeverBeforeTheStoredDay) {
    const struct {
        const char* what;
        std::optional<std::string> stored;
        const char* today;
        bool granted;
    } cases[] = {
        {"the same day", "20261223", "20261223", false},
        {"the next day", "20261223", "20261224", true},
        {"a new year", "20261231", "20270101", true},
        {"weeks later", "20261101", "20261223", true},
        {"the clock set back a day", "20261224", "20261223", false},
        {"the clock set back a year", "20271223", "20261223", false},
        {"no date stored", std::nullopt, "20261223", true},
        // Text that is no date would compare too, and "9" or "zzzzzzzz" would hold the
        // grant back for ever.
        {"a digit stored", "9", "20261223", true},
        {"letters stored", "zzzzzzzz", "20261223", true},
        {"nine digits stored", "202612239", "20261223", true},
        {"nothing stored", "", "20261223", true},
    };
    for (const auto& c : cases) {
        DataEntry record;
        record.DateValue = c.stored;
        // Copied after the date is set, so the checks below see just what the call changed.
        const DataEntry before = record;
        EXPECT_EQ(persistence::applyDailyGrant(record, c.today), c.granted) << c.what;
        if (c.granted) {
            EXPECT_EQ(record.countRollback, before.countRollback + 1) << c.what;
            EXPECT_EQ(record.countSeePile, before.countSeePile + 2) << c.what;
            EXPECT_EQ(record.DateValue, c.today) << c.what;
            EXPECT_FALSE(persistence::applyDailyGrant(record, c.today))
                << c.what << ": a second visit the same day";
        } else {
            // A refusal must leave the stored date alone too. If a clock set back moved it back,
            // setting the clock forward would grant again.
            EXPECT_EQ(record, before) << c.what;
        }
    }
}

TEST(DailyGrant, AClockSetBackGrantsOnceTheStoredDayHasPassed) {
    DataEntry record;
    record.DateValue = "20261230";
    int grants = 0;
    // The first two days lie before the stored 30th, the third equals it, the first 31st grants
    // and the second refuses.
    for (const char* day : {"20261223", "20261229", "20261230", "20261231", "20261231"})
        grants += persistence::applyDailyGrant(record, day) ? 1 : 0;
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(record.DateValue, "20261231");
    // A fresh record starts at 5 and 10, so one grant gives 6 and 12.
    EXPECT_EQ(record.countRollback, 6);
    EXPECT_EQ(record.countSeePile, 12);
}

TEST(DailyGrant, CountsStopAtTheLargestTheRecordHolds) {
    DataEntry record;
    record.DateValue = "20261222";
    record.countRollback = std::numeric_limits<std::int32_t>::max();
    // One below the largest value, so adding two has to stop at the limit instead of overflowing.
    record.countSeePile = std::numeric_limits<std::int32_t>::max() - 1;
    ASSERT_TRUE(persistence::applyDailyGrant(record, "20261223"));
    EXPECT_EQ(record.countRollback, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(record.countSeePile, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
