#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

/// Standard error as the program found it. A library quieted by pointing standard error
/// away for a moment (an audio device opening on a thread of its own) never swallows a
/// line of the log written meanwhile.
std::FILE* standardError() {
    static std::FILE* const stream = [] {
        const int fd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        std::FILE* own = fd >= 0 ? fdopen(fd, "w") : nullptr;
        if (own == nullptr) {
            if (fd >= 0)
                close(fd);
            return stderr;
        }
        std::setvbuf(own, nullptr, _IOLBF, 0);
        return own;
    }();
    return stream;
}

// Taken as the program starts, before anything can point standard error away.
[[maybe_unused]] std::FILE* const startupStandardError = standardError();

}  // namespace

void logLine(std::string_view line) {
    if (const LogSink& sink = currentSink()) {
        sink(line);
        return;
    }
    std::fprintf(standardError(), "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink setLogSink(LogSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace engine
