// Feeds arbitrary text to the app tool's reader, as `gostop-tool app` reads its
// document: every text is a document of steps or refused with a short reason, never a
// crash, a hang or an exception the tool does not expect.
// fuzz-seeds: tests/tools/app/*.json
// fuzz-max-len: 16384
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/AppDocument.h"
#include "tools/JsonDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const tools::JsonRead json = tools::parseJsonDocument(text, "the document");
    if (!json.ok()) {
        if (json.status != 2 || json.error.empty())
            __builtin_trap();
        return 0;
    }
    try {
        const tools::AppDocument doc = tools::readAppDocument(json.value);
        std::size_t snapshots = 0;
        for (const tools::AppStep& step : doc.steps)
            snapshots += step.kind == tools::AppStep::Kind::Snapshot ? 1 : 0;
        if (snapshots > tools::MaxAppSnapshots)
            __builtin_trap();
    } catch (const tools::BadAppDocument& e) {
        if (std::string(e.what()).empty() || std::string(e.what()).size() > 1000)
            __builtin_trap();
    }
    return 0;
}
