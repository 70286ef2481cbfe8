// The state of a running application as `gostop-tool app` prints it: every object of the
// loaded scenes, the texts, the preferences, the save file and the record in memory, the
// run's static flags, the music and the cameras.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/HeadlessServices.h"
#include "engine/World.h"
#include "tools/RecordJson.h"

namespace tools {

struct SnapshotSources {
    engine::World& world;
    const engine::RecordingAudio& audio;
    const std::map<std::string, int>& prefs;  // every key of the store
    std::filesystem::path saveFile;
};

[[nodiscard]] Json takeSnapshot(const SnapshotSources& from, const std::string& label);

/// The save file's records as `gostop-tool save dump` prints them; null when there is
/// none, the reason as a text when it cannot be read.
[[nodiscard]] Json saveFileJson(const std::filesystem::path& file);

/// The run-wide static flags of the screens, by the component that owns them.
[[nodiscard]] Json staticsJson();

}  // namespace tools
