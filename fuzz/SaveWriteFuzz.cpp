// Feeds arbitrary text to what `gostop-tool save write` reads: a JSON array of records.
// A document it takes must be written only when the save file holds it, with the size
// known before its bytes are made, and the file written must read back as those records,
// so that `save check` and the game accept whatever `save write` wrote.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveCodec.h"
#include "persistence/SaveFile.h"
#include "tools/RecordJson.h"

// The JSON parser frees many small blocks for each input; AddressSanitizer's default
// quarantine of them would take the run past the runner's memory limit by itself.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // As the tool reads its standard input: a document that does not parse is refused.
    const tools::Json document = tools::Json::parse(text, nullptr, false);
    if (document.is_discarded())
        return 0;
    std::string why;
    const std::optional<std::vector<DataEntry>> records = tools::recordsFromJson(document, why);
    if (!records) {
        if (why.empty())
            __builtin_trap();  // a refusal always says why
        return 0;
    }
    const std::size_t expected = persistence::encodedSaveSize(*records);
    if (expected > persistence::MaxSaveFileBytes)
        return 0;  // refused before anything is written
    const std::string bytes = persistence::encodeSave(*records);
    if (bytes.size() != expected)
        __builtin_trap();
    const persistence::SaveDecode read = persistence::decodeSave(bytes);
    if (!read.ok() || read.records != *records || !read.note.empty())
        __builtin_trap();
    // What the tool prints back for the file is a document it takes again, unchanged.
    tools::Json dumped = tools::Json::array();
    for (const DataEntry& record : read.records)
        dumped.push_back(tools::recordJson(record));
    const std::optional<std::vector<DataEntry>> again =
        tools::recordsFromJson(tools::Json::parse(dumped.dump(), nullptr, false), why);
    if (!again || *again != *records)
        __builtin_trap();
    return 0;
}
