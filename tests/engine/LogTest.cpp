/*
 * Collects log lines through a temporary sink and puts the earlier sink back before the local
 * vector it fills is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

TEST(Log, SinkReceivesLinesAndCanBeRestored) {
    std::vector<std::string> lines;
    engine::LogSink previous =
        engine::setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    engine::logLine("one");
    engine::logLine("two");
    engine::setLogSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
}
