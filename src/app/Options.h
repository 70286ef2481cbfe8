// The game's command line: what a player or a script may ask of a window run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::filesystem::path dataDir;  // empty: the platform's default data folder
    std::optional<std::uint64_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    bool windowSizeGiven = false;  // by --window: it wins over the size kept from last time
    bool fullscreen = false;
    bool autoplay = false;
    double timeScale = 1;
    std::optional<double> quitAfterSec;
    std::filesystem::path screenshotDir;
    std::optional<double> screenshotEverySec;
    std::filesystem::path assetDir;  // empty: found beside the program
    std::string scene;               // empty: the game's first scene
    bool help = false;
};

/// Either the options of a command line or the reason it is not one.
struct ParsedOptions {
    std::optional<Options> options;
    std::string error;  // one line, without the "error: " prefix
};

/// Reads the arguments after the program name. Every option takes its value as the next
/// argument or after '='; a later option of the same name wins.
[[nodiscard]] ParsedOptions parseOptions(const std::vector<std::string>& args);

/// The text `--help` prints.
[[nodiscard]] std::string usageText();

}  // namespace app
