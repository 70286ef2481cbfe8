/*
 * Turns a parsed scenario document into a Scenario. Unknown keys are refused before anything is
 * read, then each key that is present overwrites its default, and only the deal is required.
 * Errors go through badDocument, and the code after such a call is written for the checked case
 * only. The deal and the hand's own keys are handed to separate readers.
 */
#include "tools/ScenarioDocument.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "tools/JsonDocument.h"

namespace tools {
namespace {

/// The preferences of a first start; the document's own go over them.
constexpr std::array<std::pair<const char*, int>, 3> FirstRunPrefs{{
    {"Gamespeed", 2},
    {"Sound", 1},
    {"Vib", 1},
}};

// Changes only the fields the document names, so `{"level": 3}` leaves the rest of `record` as it
// came in. This differs from the save tool's reader, which demands all fields.
void readRecord(const Json& fields, DataEntry& record) {
    if (!fields.is_object())
        badDocument("\"record\" must be an object of save record fields");
    // Fields are split into two tables by width because a member pointer's type includes the type
    // of the field. The width also picks the integerField instance used below.
    constexpr std::array<std::pair<const char*, std::int32_t DataEntry::*>, 8> Small{{
        {"level", &DataEntry::level},
        {"pandon", &DataEntry::pandon},
        {"countRollback", &DataEntry::countRollback},
        {"countSeePile", &DataEntry::countSeePile},
        {"playTime", &DataEntry::playTime},
        {"countWin", &DataEntry::countWin},
        {"countLose", &DataEntry::countLose},
        {"countDraw", &DataEntry::countDraw},
    }};
    constexpr std::array<std::pair<const char*, std::int64_t DataEntry::*>, 2> Money{{
        {"npcMoney", &DataEntry::npcMoney},
        {"playerMoney", &DataEntry::playerMoney},
    }};
    for (const auto& [key, value] : fields.items()) {
        // Gives errors the full path of the field, such as record.level.
        const std::string where = "record." + key;
        bool known = false;
        for (const auto& [name, member] : Small) {
            if (key == name) {
                record.*member = integerField<std::int32_t>(value, where);
                known = true;
            }
        }
        for (const auto& [name, member] : Money) {
            if (key == name) {
                record.*member = integerField<std::int64_t>(value, where);
                known = true;
            }
        }
        if (key == "DateValue") {
            // Null clears the date, while leaving the key out keeps the one already in `record`.
            if (value.is_null())
                record.DateValue.reset();
            else if (value.is_string())
                record.DateValue = value.get<std::string>();
            else
                badDocument("\"record.DateValue\" must be a text or null");
            known = true;
        }
        // Reached with `known` false when neither table nor the date test matched, so a misspelt
        // field is an error and not silently ignored.
        if (!known)
            badDocument("the save record has no field \"" + shortText(key) + "\"");
    }
}

}  // namespace

Scenario readScenario(const Json& doc) {
    if (!doc.is_object())
        badDocument("the scenario must be a JSON object with at least a \"deal\"");
    // A new scenario key has to be listed here as well as read; otherwise the loop below refuses
    // documents that use it.
    constexpr std::array<const char*, 10> Keys{"deal",    "whoFirst", "nagari", "pushCount",
                                               "record",  "prefs",    "player", "choices",
                                               "answers", "result"};
    for (const auto& [key, value] : doc.items()) {
        if (std::find(Keys.begin(), Keys.end(), key) == Keys.end())
            badDocument("unknown key \"" + shortText(key) + "\" in the scenario");
    }
    if (!doc.contains("deal"))
        badDocument("the scenario has no \"deal\"");

    Scenario s;
    s.deal = readDeal(doc.at("deal"));
    // An absent key leaves the member as Scenario initialises it; the same holds for the next two.
    if (doc.contains("whoFirst"))
        s.whoFirst = integerField<int>(doc.at("whoFirst"), "whoFirst", 0, 2);
    if (doc.contains("nagari"))
        s.nagari = integerField<int>(doc.at("nagari"), "nagari", 1);
    if (doc.contains("pushCount"))
        s.pushCount = integerField<int>(doc.at("pushCount"), "pushCount", 1);
    if (doc.contains("record"))
        readRecord(doc.at("record"), s.record);
    // Defaults go in first and the document's entries after them, without removing duplicates.
    // `{"Sound": 0}` leaves Sound twice, 1 and then 0, so the entries must be applied in order for
    // the document to win.
    for (const auto& [key, value] : FirstRunPrefs)
        s.prefs.emplace_back(key, value);
    if (doc.contains("prefs")) {
        const Json& prefs = doc.at("prefs");
        if (!prefs.is_object())
            badDocument("\"prefs\" must be an object of whole-number preferences");
        // Preference names are not checked against a list; only their values are.
        for (const auto& [key, value] : prefs.items())
            s.prefs.emplace_back(key, integerField<int>(value, "prefs." + key));
    }
    // The keys player, choices, answers and result pass the check above but are not read in this
    // function; the whole document goes on so that the hand can be filled from it.
    readHandKeys(doc, s.hand);
    return s;
}

}  // namespace tools
