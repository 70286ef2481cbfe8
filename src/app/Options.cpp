/*
 * Turns the argument list into an Options value or a one-line error. parseOptions looks each name
 * up in two tables, one of plain switches and one of options with a value, whose entry holds both
 * the reader and the wording of its error. The first bad argument ends the parse and drops what
 * was read so far. Rules that tie two options together are checked after the loop, so their order
 * on the line does not matter.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <type_traits>

#include "engine/DecimalText.h"

namespace app {
namespace {

// The error texts in valueOptions and the usage text spell out limits and defaults by hand, so a
// change here has to be made there too.
constexpr int MinWindowSide = 16;
constexpr int MaxWindowSide = 16384;
constexpr double MaxTimeScale = 1000;

// Numbers must fill the whole argument: "12x" or " 12" are not numbers.
template <class T>
std::optional<T> wholeNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result read;
    if constexpr (std::is_same_v<T, double>)
        read = engine::fromChars(text.data(), end, value);
    else
        read = std::from_chars(text.data(), end, value);
    auto [ptr, ec] = read;
    // A number out of range for T sets ec, and unread characters leave ptr short of end.
    // std::from_chars takes a minus sign only for signed types, so "-1" is no seed.
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

std::optional<double> finiteNumber(const std::string& text) {
    auto value = wholeNumber<double>(text);
    // NaN compares false with everything, so it would pass a range test such as the one of
    // --time-scale if it were let through here.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

/// "WxH" with both sides in range.
bool parseWindowSize(const std::string& text, Options& o) {
    // Splits at the first x: "800x600" gives "800" and "600", while "800x600x2" leaves "600x2",
    // which is not a whole number. A missing side is an empty text and fails too.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    auto w = wholeNumber<int>(text.substr(0, x));
    auto h = wholeNumber<int>(text.substr(x + 1));
    if (!w || !h || *w < MinWindowSide || *h < MinWindowSide || *w > MaxWindowSide ||
        *h > MaxWindowSide)
        return false;
    // Written only once both sides have passed, so a refused size leaves the options as they were.
    o.windowWidth = *w;
    o.windowHeight = *h;
    o.windowSizeGiven = true;
    return true;
}

// An option with a value: reads it into the options, or says what a good value is.
struct ValueOption {
    // A reader may store the value before it returns false; parseOptions then returns an error
    // without the options.
    std::function<bool(const std::string&, Options&)> read;
    const char* expected;
};

const std::map<std::string, ValueOption>& valueOptions() {
    // Built on the first call and shared afterwards, so the find() and end() of separate calls
    // belong to the same map and can be compared.
    static const std::map<std::string, ValueOption> table{
        {"--data-dir",
         {[](const std::string& v, Options& o) {
              o.dataDir = v;
              return !v.empty();
          },
          "a folder"}},
        {"--asset-dir",
         {[](const std::string& v, Options& o) {
              o.assetDir = v;
              return !v.empty();
          },
          "a folder"}},
        {"--scene",
         {[](const std::string& v, Options& o) {
              o.scene = v;
              return !v.empty();
          },
          "a scene's name"}},
        {"--seed",
         {[](const std::string& v, Options& o) {
              o.seed = wholeNumber<std::uint64_t>(v);
              return o.seed.has_value();
          },
          "a whole number from 0 to 18446744073709551615"}},
        {"--window", {parseWindowSize, "WIDTHxHEIGHT in pixels, each from 16 to 16384"}},
        {"--time-scale",
         {[](const std::string& v, Options& o) {
              auto k = finiteNumber(v);
              if (!k || *k <= 0 || *k > MaxTimeScale)
                  return false;
              o.timeScale = *k;
              return true;
          },
          "a number above 0 and at most 1000"}},
        {"--quit-after",
         {[](const std::string& v, Options& o) {
              o.quitAfterSec = finiteNumber(v);
              return o.quitAfterSec && *o.quitAfterSec >= 0;
          },
          "seconds of game time, 0 or more"}},
        {"--screenshot-dir",
         {[](const std::string& v, Options& o) {
              o.screenshotDir = v;
              return !v.empty();
          },
          "a folder"}},
        {"--screenshot-every",
         {[](const std::string& v, Options& o) {
              o.screenshotEverySec = finiteNumber(v);
              return o.screenshotEverySec && *o.screenshotEverySec > 0;
          },
          "seconds of game time above 0"}},
    };
    return table;
}

// Switches map to the member they set, so a new one needs only a bool in Options and a row here.
const std::map<std::string, bool Options::*>& flagOptions() {
    static const std::map<std::string, bool Options::*> table{
        {"--fullscreen", &Options::fullscreen},
        {"--autoplay", &Options::autoplay},
        {"--help", &Options::help},
    };
    return table;
}

ParsedOptions failure(std::string error) {
    return ParsedOptions{std::nullopt, std::move(error)};
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only the first '=' splits: "--data-dir=a=b" is the name "--data-dir" with the value
        // "a=b". "--seed=" carries an empty value, not a missing one, so its reader refuses it. An
        // argument without the leading dashes stays whole for the error message.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }

        if (auto flag = flagOptions().find(name); flag != flagOptions().end()) {
            if (value)
                return failure(name + " takes no value");
            o.*(flag->second) = true;
            continue;
        }
        auto option = valueOptions().find(name);
        if (option == valueOptions().end()) {
            if (!name.starts_with("-"))
                return failure("unexpected argument '" + name + "' (see --help)");
            return failure("unknown option " + name + " (see --help)");
        }
        if (!value) {
            // "--data-dir --seed" forgot the folder; it is not a folder named "--seed".
            if (i + 1 == args.size() || args[i + 1].starts_with("--"))
                return failure(name + " needs " + option->second.expected);
            // Moves past the value so that the loop does not read it as an argument of its own. A
            // single dash is let through: "--quit-after -5" takes "-5" here, and the reader then
            // refuses it with the allowed range.
            value = args[++i];
        }
        if (!option->second.read(*value, o))
            return failure(name + " '" + *value + "': expected " + option->second.expected);
    }

    // A help request answers whatever else the line holds.
    if (o.help)
        return ParsedOptions{o, {}};
    // Each screenshot option is useless without the other, so one alone is an error. An empty
    // folder can stand for "not given" because the reader refuses an empty value.
    if (!o.screenshotDir.empty() && !o.screenshotEverySec)
        return failure("--screenshot-dir needs --screenshot-every T");
    if (o.screenshotEverySec && o.screenshotDir.empty())
        return failure("--screenshot-every needs --screenshot-dir DIR");
    return ParsedOptions{o, {}};
}

std::string usageText() {
    return R"(usage: gostop [options]

Two-player Go-Stop against the computer, in a window.

options:
  --data-dir DIR          where the save file and the preferences live
                          (default: $XDG_DATA_HOME/gostop, else ~/.local/share/gostop)
  --seed N                seed the shuffle so that a run repeats exactly
  --window WxH            window size in pixels (default: as the window was left last
                          time, kept in the data folder's window.txt; at first 540x960)
  --fullscreen            desktop full screen
  --autoplay              a built-in player plays the human's side
  --time-scale K          game time runs K times faster than wall time (default 1)
  --quit-after S          quit after S seconds of game time
  --screenshot-dir DIR    with --screenshot-every: where the screenshots go
  --screenshot-every T    save shot-0001.png, shot-0002.png, ... every T seconds of game time
  --asset-dir DIR         the game's assets folder (default: the installed one)
  --scene NAME            start on that scene instead of the first (to look at one screen)
  --help                  print this and exit

Set SDL_VIDEODRIVER=offscreen to run without a display (screenshots still work).
exit status: 0 done, 1 the game could not start, 2 bad usage or no display
)";
}

}  // namespace app
