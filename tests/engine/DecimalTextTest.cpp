#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "engine/DecimalText.h"

// The hand-made reader stands in for the library's from_chars where that is missing: it
// must stop at the same place, fail the same way and read the same bits.
TEST(DecimalText, ReadsAsTheLibraryDoes) {
    const char* cases[] = {
        "0",         "12",        "-3.25",  ".5",
        "5.",        "-.5e2",     "1e5",    "1e",
        "1e+",       "2E-3x",     "1.5.6",  "12px",
        "  1",       "+1",        "-",      ".",
        "e5",        "",          "x",      "0x1p3",
        "1e400",     "-1e400",    "1e-400", "4e-320",
        "inf",       "-Infinity", "infin",  "nan",
        "nan(x1)z",  "nan(",      "0.1",    "123456789012345678901234567890",
        "3.14159,2", "1,5",       "007.50", "2.2250738585072014e-308",
    };
    for (const std::string text : cases) {
        SCOPED_TRACE(text);
        const char* first = text.data();
        const char* last = first + text.size();
        double expected = -7;
        double got = -7;
        const auto want = std::from_chars(first, last, expected);
        const auto have = engine::readDecimal(first, last, got);
        EXPECT_EQ(have.ptr - first, want.ptr - first);
        EXPECT_EQ(have.ec, want.ec);
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got) && std::signbit(got) == std::signbit(expected));
        else
            EXPECT_EQ(got, expected);
    }
}
