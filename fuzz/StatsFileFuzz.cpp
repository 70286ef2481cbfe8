// Feeds arbitrary text to the statistics file's reader. It must answer every text with
// statistics or a reason, and statistics it reads must survive being written again.
// fuzz-seeds: fuzz/seeds/stats_file/*
// fuzz-max-len: 8192
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/StatsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<PlayStats> stats = persistence::decodeStats(text, error);
    if (!stats) {
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    const std::optional<PlayStats> again =
        persistence::decodeStats(persistence::encodeStats(*stats), error);
    if (!again || *again != *stats)
        __builtin_trap();
    return 0;
}
