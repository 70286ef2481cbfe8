/*
 * Tables of amounts and expected texts check how the Util functions write numbers and money in
 * Korean units and in groups of three digits. Number2Han also writes to the log, so LogCapture
 * takes over the log sink for as long as it lives; one test compares the captured lines, and the
 * others only keep them out of the usual log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "util/Util.h"

namespace {

// Collects the log lines written while it lives.
class LogCapture {
  public:
    // The sink holds a pointer to this object, so the object must not be copied or moved. Members
    // are built in declaration order, so lines has to stay above previous_: the sink may be called
    // as soon as it is set.
    LogCapture()
        : previous_(engine::setLogSink([this](std::string_view l) { lines.emplace_back(l); })) {}
    // Puts back the sink that was active before, so nested captures must end in the reverse order
    // of their creation.
    ~LogCapture() { engine::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

  private:
    engine::LogSink previous_;
};

struct TextCase {
    int64_t amount;
    std::string expected;
};

// Its magnitude is one more than Max64, so it can't be negated within int64_t. That makes it the
// edge case for code that handles the sign separately.
constexpr int64_t Min64 = std::numeric_limits<int64_t>::min();
constexpr int64_t Max64 = std::numeric_limits<int64_t>::max();

}  // namespace

TEST(Number2Han, NineToElevenDigits) {
    const std::vector<TextCase> cases = {
        {123'456'789, "1억 2345만"},
        {100'050'000, "1억 5만"},
        {100'000'001, "1억 "},
        {100'000'000, "1억 "},
        {1'234'567'890, "12억 3456만"},
        {1'500'000'000, "15억 "},
        {1'000'090'000, "10억 9만"},  // zeros inside the 만 group stay
        {1'000'099'999, "10억 9만"},  // the lowest four digits are dropped, not rounded
        {99'999'999'999, "999억 9999만"},
    };
    LogCapture log;
    for (const TextCase& c : cases) {
        EXPECT_EQ(Util::Number2Han(c.amount), c.expected) << c.amount;
    }
}

TEST(Number2Han, WritesItsDigitGroupsToTheLog) {
    struct Case {
        int64_t amount;
        std::vector<std::string> lines;
    };
    // Each "index >> count" line gives a group of four digits and its length without leading
    // zeros. For 1'000'090'000 the groups are 10 and 0009, so the counts are 2 and 1; a group of
    // zeros counts 0. The ten-digit amounts first log the amount with its last four digits set to
    // zero.
    const std::vector<Case> cases = {
        {123'456'789, {"0 >> 1", "1 >> 4"}},
        {1'234'567'890, {"십억 1234560000", "0 >> 2", "1 >> 4"}},
        {1'500'000'000, {"십억 1500000000", "0 >> 2", "1 >> 0"}},
        {1'000'090'000, {"십억 1000090000", "0 >> 2", "1 >> 1"}},
        {99'999'999'999, {"0 >> 3", "1 >> 4"}},
    };
    for (const Case& c : cases) {
        // A new capture for each amount starts with no lines, so one case's log can't leak into
        // the next.
        LogCapture log;
        (void)Util::Number2Han(c.amount);
        EXPECT_EQ(log.lines, c.lines) << c.amount;
    }
}

TEST(Number2Han, LargerAndSmallerAmountsKeepTheStyle) {
    // Max64 and Min64 differ only in sign and last digit, and the last four digits are dropped, so
    // their texts match apart from the minus.
    const std::vector<TextCase> cases = {
        // 12 digits and more: 조 and 경 above 억, an all-zero group shows nothing
        {100'000'000'000, "1000억 "},
        {1'234'567'890'000, "1조 2345억 6789만"},
        {1'000'000'000'000, "1조 "},
        {1'000'000'050'000, "1조 5만"},
        {1'000'500'000'000, "1조 5억 "},
        {Max64, "922경 3372조 368억 5477만"},
        // fewer than nine digits: no 억 group; below 10,000 the plain digits
        {12'345'678, "1234만"},
        {10'000, "1만"},
        {9'999, "9999"},
        {0, "0"},
        // a leading "-"
        {-123'456'789, "-1억 2345만"},
        {-1'500'000'000, "-15억 "},
        {-7, "-7"},
        {Min64, "-922경 3372조 368억 5477만"},
    };
    LogCapture log;
    for (const TextCase& c : cases) {
        EXPECT_EQ(Util::Number2Han(c.amount), c.expected) << c.amount;
    }
}

TEST(GroupedNumber, GroupsOfThreeWithAtLeastTwoDigits) {
    // The padding to two digits ignores the sign, so -5 becomes -05.
    const std::vector<TextCase> cases = {
        {2000, "2,000"},
        {8'000'000, "8,000,000"},
        {70, "70"},
        {5, "05"},
        {0, "00"},
        {-1500, "-1,500"},
        {-5, "-05"},
        {999, "999"},
        {100'000, "100,000"},
        {100'000'000, "100,000,000"},
        {Max64, "9,223,372,036,854,775,807"},
        {Min64, "-9,223,372,036,854,775,808"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(Util::groupedNumber(c.amount), c.expected) << c.amount;
    }
}

TEST(MoneyText, ShortFormOnlyAboveOneHundredMillion) {
    // The limit itself, 100,000,000, is still written in full; one more switches to the short
    // form, which brings its own space before the unit. Negative amounts lie below the limit
    // whatever their size, so -200,000,000 stays in full.
    const std::vector<TextCase> cases = {
        {2000, "2,000냥 "},
        {0, "00냥 "},
        {99'999'999, "99,999,999냥 "},
        {100'000'000, "100,000,000냥 "},
        {100'000'001, "1억 냥 "},
        {1'500'000'000, "15억 냥 "},
        {-200'000'000, "-200,000,000냥 "},
    };
    LogCapture log;
    for (const TextCase& c : cases) {
        EXPECT_EQ(Util::moneyText(c.amount), c.expected) << c.amount;
    }
}
