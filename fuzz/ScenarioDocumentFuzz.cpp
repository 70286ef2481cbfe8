// Feeds arbitrary text to the scenario tool's reader, as `gostop-tool scenario` reads its
// document: every text is a scenario or refused with a reason, never a crash, a hang or
// an exception the tool does not expect.
// fuzz-seeds: tests/tools/fixtures/*.json tests/tools/golden/*.json
// fuzz-max-len: 16384
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/JsonDocument.h"
#include "tools/ScenarioDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const tools::JsonRead json = tools::parseJsonDocument(text, "the scenario");
    if (!json.ok()) {
        if (json.status != 2 || json.error.empty())
            __builtin_trap();
        return 0;
    }
    try {
        const tools::Scenario scenario = tools::readScenario(json.value);
        (void)scenario;
    } catch (const tools::RunError& e) {
        if (e.status != 2 || e.message.empty() || e.message.size() > 1000)
            __builtin_trap();
    }
    return 0;
}
