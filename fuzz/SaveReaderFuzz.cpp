// Feeds arbitrary bytes to the save reader. It must answer every input with records or
// an error, within the sanitizers' limits, and records it reads must survive a save.
// fuzz-seeds: tests/fixtures/save/*.bin
// fuzz-max-len: 131072
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persistence/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const persistence::SaveDecode decoded = persistence::decodeSave(bytes);
    if (!decoded.ok()) {
        if (!decoded.records.empty())
            __builtin_trap();
        return 0;
    }
    const persistence::SaveDecode again =
        persistence::decodeSave(persistence::encodeSave(decoded.records));
    if (!again.ok() || again.records != decoded.records)
        __builtin_trap();
    return 0;
}
