/*
 * Turns a JSON document into an `AppDocument`: the state an app run starts from (preferences, save
 * records, clock, seed, screen size), the object names to watch and the steps to carry out.
 * `readAppDocument` refuses unknown keys first, then reads each key that is present, and an absent
 * one leaves its field at the default. Steps pass one by one through `readStep`, which hands a
 * "playHand" to `readHand`. A failed check ends in `bad`, which throws `BadAppDocument`, so the
 * caller never gets a half-read document.
 */
#include "tools/AppDocument.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tools {
namespace {

// The checks below rely on this never returning: they go on to use the value with no `else`, as in
// `*n` after `if (!n)`.
[[noreturn]] void bad(const std::string& what) {
    throw BadAppDocument(what);
}

// Both ends are allowed, 0 and 86400 (one day). The type is tested first, since `get<double>` on a
// text would throw the JSON library's own exception instead of `BadAppDocument`.
double secondsOf(const Json& value, const std::string& where) {
    if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 86400)
        bad("\"" + where + "\" must be a number of seconds from 0 to 86400, not " +
            shortJson(value));
    return value.get<double>();
}

std::string textOf(const Json& value, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty())
        bad("\"" + where + "\" must be a name, not " + shortJson(value));
    return value.get<std::string>();
}

/// "2026-12-23T09:30:00" into the date text and the second of the day.
void readNow(const Json& value, AppDocument& doc) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Catches anything after the seconds: an exact text fills 6 fields, while
    // "2026-12-23T09:30:00Z" fills this one too, makes 7 and is refused.
    char tail = 0;
    if (!value.is_string() ||
        std::sscanf(value.get<std::string>().c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h,
                    &mi, &s, &tail) != 6 ||
        y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 ||
        s > 59 || h < 0 || mi < 0 || s < 0)
        bad("\"now\" must be a local date and time such as \"2026-12-23T09:30:00\", not " +
            shortJson(value));
    // The ranges checked above keep this to 8 digits and the closing zero, such as "20261223".
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", y, mo, d);
    doc.date = date;
    // 09:30:00 gives 9 * 3600 + 30 * 60 + 0 = 34200; the largest value is 86399.
    doc.secondOfDay = h * 3600 + mi * 60 + s;
}

// Reads a hand that is either scripted or left to the built-in player, and returns it as a
// finished `PlayHand` step.
AppStep readHand(const Json& hand) {
    if (!hand.is_object())
        bad("\"playHand\" must be an object (a scripted hand or {\"auto\": true})");
    constexpr std::array<const char*, 6> Keys{"auto",    "deal",    "player",
                                              "choices", "answers", "result"};
    for (const auto& [key, value] : hand.items()) {
        if (std::find(Keys.begin(), Keys.end(), key) == Keys.end())
            bad("unknown key \"" + shortText(key) + "\" in \"playHand\"");
    }
    // Checked before `value("auto", false)` below, which falls back to false only for a missing
    // key and throws the library's own exception on a wrong type.
    if (hand.contains("auto") && !hand.at("auto").is_boolean())
        bad("\"playHand.auto\" must be true or false");
    AppStep step;
    step.kind = AppStep::Kind::PlayHand;
    step.autoHand = hand.value("auto", false);
    // The hand's keys read as a scenario reads them, with the same words.
    try {
        readHandKeys(hand, step.hand);
        if (hand.contains("deal"))
            step.deal = readDeal(hand.at("deal"));
    } catch (const RunError& e) {
        // The scenario readers report through `RunError`; it is turned into this reader's
        // exception, with the key it came from put in front.
        bad("\"playHand\": " + e.message);
    }
    // An "auto" hand may still fix its "deal"; only the player's cards, choices and answers
    // contradict it.
    if (step.autoHand &&
        (!step.hand.player.empty() || !step.hand.choices.empty() || !step.hand.answers.empty()))
        bad("\"playHand\": the built-in player chooses every card and answer of an \"auto\" hand");
    return step;
}

// Reads one step, an object whose single key names its kind; only "until" may bring a second key,
// "within". `index` counts from 0, so the first step is "step 0" in messages.
AppStep readStep(const Json& entry, std::size_t index) {
    const std::string where = "step " + std::to_string(index);
    const bool untilWithin = entry.is_object() && entry.size() == 2 && entry.contains("until") &&
                             entry.contains("within");
    if (!entry.is_object() || (entry.size() != 1 && !untilWithin))
        bad(where + " must be an object with one key, not " + shortJson(entry));
    // A lone {"within": 5} has one key and passes the test above, so it is caught here with a
    // clearer message than an unknown key would give.
    if (entry.contains("within") && !entry.contains("until"))
        bad(where + ": \"within\" belongs with an \"until\"");
    const std::string key = entry.contains("until") ? "until" : entry.begin().key();
    const Json& value = entry.at(key);
    AppStep step;
    if (key == "wait") {
        step.kind = AppStep::Kind::Wait;
        step.seconds = secondsOf(value, "wait");
    } else if (key == "until") {
        step.kind = AppStep::Kind::Until;
        step.text = textOf(value, "until");
        // Without "within", the step gets 30 seconds.
        step.seconds = entry.contains("within") ? secondsOf(entry.at("within"), "within") : 30;
    } else if (key == "touch") {
        step.kind = AppStep::Kind::Touch;
        step.text = textOf(value, "touch");
    } else if (key == "touchTag") {
        step.kind = AppStep::Kind::TouchTag;
        step.text = textOf(value, "touchTag");
    } else if (key == "touchAt") {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() ||
            !value[1].is_number())
            bad("\"touchAt\" must be a point [X, Y] in world units, not " + shortJson(value));
        step.kind = AppStep::Kind::TouchAt;
        step.x = value[0].get<float>();
        step.y = value[1].get<float>();
    } else if (key == "back") {
        // Compared as JSON, so 1 and "true" are refused as well as false.
        if (value != Json(true))
            bad("\"back\" must be true, not " + shortJson(value));
        step.kind = AppStep::Kind::Back;
    } else if (key == "playHand") {
        // Replaces the whole step, its kind included, so nothing set on `step` before this would
        // survive.
        step = readHand(value);
    } else if (key == "native") {
        if (!value.is_object() || !value.contains("method") || !value.at("method").is_string())
            bad("\"native\" must be {\"method\": M, \"args\": [...]}, not " + shortJson(value));
        const std::string method = value.at("method").get<std::string>();
        if (method != "RecvEndPg" && method != "RecvEndPgNo")
            bad("\"native.method\" must be \"RecvEndPg\" or \"RecvEndPgNo\", not \"" +
                shortText(method) + "\"");
        step.kind = AppStep::Kind::Native;
        step.text = method;
        // "args" may be left out, which leaves the list empty; when present, each entry must
        // already be a text, as numbers are not converted.
        if (value.contains("args")) {
            if (!value.at("args").is_array())
                bad("\"native.args\" must be a list of texts");
            for (const Json& a : value.at("args")) {
                if (!a.is_string())
                    bad("\"native.args\" holds " + shortJson(a) + ", not a text");
                step.args.push_back(a.get<std::string>());
            }
        }
    } else if (key == "snapshot") {
        // Unlike the names read by `textOf`, a label may be empty.
        if (!value.is_string())
            bad("\"snapshot\" must be a label, not " + shortJson(value));
        step.kind = AppStep::Kind::Snapshot;
        step.text = value.get<std::string>();
    } else if (key == "monkey") {
        if (!value.is_object() || !value.contains("seconds"))
            bad("\"monkey\" must be {\"seconds\": S, \"seed\": N}, not " + shortJson(value));
        step.kind = AppStep::Kind::Monkey;
        step.seconds = secondsOf(value.at("seconds"), "monkey.seconds");
        if (value.contains("seed")) {
            const auto seed = integerOf<std::int64_t>(value.at("seed"));
            if (!seed)
                bad("\"monkey.seed\" must be a whole number, not " + shortJson(value.at("seed")));
            // Read as signed and then converted, so a negative seed is accepted and wraps: -1
            // becomes 18446744073709551615.
            step.seed = static_cast<std::uint64_t>(*seed);
        }
    } else {
        bad(where + " has the unknown key \"" + shortText(key) + "\"");
    }
    return step;
}

}  // namespace

AppDocument readAppDocument(const Json& doc) {
    if (!doc.is_object())
        bad("the document must be a JSON object");
    constexpr std::array<const char*, 7> Keys{"prefs", "records", "now",   "seed",
                                              "watch", "steps",   "screen"};
    // A misspelt key stops the reading here instead of being silently passed over.
    for (const auto& [key, value] : doc.items()) {
        if (std::find(Keys.begin(), Keys.end(), key) == Keys.end())
            bad("unknown key \"" + shortText(key) + "\" in the document");
    }
    AppDocument out;
    if (doc.contains("prefs")) {
        const Json& prefs = doc.at("prefs");
        if (!prefs.is_object())
            bad("\"prefs\" must be an object of whole-number preferences");
        std::map<std::string, int> values;
        for (const auto& [key, value] : prefs.items()) {
            const auto n = integerOf<int>(value);
            if (!n)
                bad("\"prefs." + shortText(key) + "\" must be a whole number, not " +
                    shortJson(value));
            values[key] = *n;
        }
        out.prefs = std::move(values);
    }
    if (doc.contains("records")) {
        // Keeps a missing "records" apart from a null one: both leave `records` at its default,
        // but only the null sets this flag. A list, even an empty one, sets both.
        out.recordsGiven = true;
        const Json& records = doc.at("records");
        if (!records.is_null()) {
            if (!records.is_array())
                bad("\"records\" must be a list of save records, or null");
            std::vector<DataEntry> list;
            for (std::size_t i = 0; i < records.size(); ++i) {
                std::string why;
                std::optional<DataEntry> record = recordFromJson(records[i], i, why);
                if (!record)
                    bad("\"records\": " + why);
                list.push_back(std::move(*record));
            }
            out.records = std::move(list);
        }
    }
    if (doc.contains("now"))
        readNow(doc.at("now"), out);
    if (doc.contains("seed")) {
        const auto seed = integerOf<std::int64_t>(doc.at("seed"));
        if (!seed)
            bad("\"seed\" must be a whole number, not " + shortJson(doc.at("seed")));
        out.seed = static_cast<std::uint64_t>(*seed);
    }
    if (doc.contains("watch")) {
        const Json& watch = doc.at("watch");
        if (!watch.is_array())
            bad("\"watch\" must be a list of object names");
        for (const Json& name : watch)
            out.watch.push_back(textOf(name, "watch"));
    }
    if (doc.contains("screen")) {
        const Json& screen = doc.at("screen");
        // A wrong shape or a side that is no whole number becomes 0, so the one range test below
        // refuses them all: [800] gives 0 and 0, [800, "x"] gives 800 and 0. Sides from 1 to 16384
        // pass.
        const bool pair = screen.is_array() && screen.size() == 2;
        const int w = pair ? integerOf<int>(screen[0]).value_or(0) : 0;
        const int h = pair ? integerOf<int>(screen[1]).value_or(0) : 0;
        if (w < 1 || h < 1 || w > 16384 || h > 16384)
            bad("\"screen\" must be [W, H] in pixels, not " + shortJson(screen));
        out.screenWidth = w;
        out.screenHeight = h;
    }
    if (doc.contains("steps")) {
        const Json& steps = doc.at("steps");
        if (!steps.is_array())
            bad("\"steps\" must be a list of steps");
        for (std::size_t i = 0; i < steps.size(); ++i)
            out.steps.push_back(readStep(steps[i], i));
        // Counted once all steps are read, so a faulty step is reported before too many snapshots
        // are. Exactly `MaxAppSnapshots` is still allowed.
        const auto snapshots =
            std::count_if(out.steps.begin(), out.steps.end(),
                          [](const AppStep& s) { return s.kind == AppStep::Kind::Snapshot; });
        if (static_cast<std::size_t>(snapshots) > MaxAppSnapshots)
            bad("the document asks for " + std::to_string(snapshots) + " snapshots, more than " +
                std::to_string(MaxAppSnapshots) + " (each holds every object of the screen)");
    }
    return out;
}

}  // namespace tools
