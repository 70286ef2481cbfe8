// The game's text log: plain lines for diagnostics. The window build prints them
// to standard error; headless runs record them with the game time.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Writes one line to the log (without a trailing newline).
void logLine(std::string_view line);

/// Routes the log to a sink; an empty sink restores the default (standard error).
/// Returns the previous sink so that a caller can put it back.
LogSink setLogSink(LogSink sink);

}  // namespace engine
