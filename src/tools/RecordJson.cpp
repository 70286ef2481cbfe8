/*
 * Converts save records to JSON and back. Writing and reading share one strict shape, so what
 * recordJson makes is accepted by recordFromJson as long as both agree with the name table.
 * Reading checks the shape first, then the keys, then the values, and reports a failure through
 * `why` with an empty result. A list of records is read whole or not at all.
 */
#include "tools/RecordJson.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "tools/JsonDocument.h"

namespace tools {
namespace {

// The reader takes exactly these keys. A field added to the record needs its name here, an
// assignment in recordJson and a read in recordFromJson; if one is left out, dumped records are
// refused or the field is lost.
constexpr const char* FieldNames[] = {"level",         "npcMoney",     "playerMoney", "pandon",
                                      "countRollback", "countSeePile", "playTime",    "countWin",
                                      "countLose",     "countDraw",    "DateValue"};

}  // namespace

// Json is an ordered object, so the order of these assignments is the order of the printed fields.
Json recordJson(const DataEntry& record) {
    Json object = Json::object();
    object["level"] = record.level;
    object["npcMoney"] = record.npcMoney;
    object["playerMoney"] = record.playerMoney;
    object["pandon"] = record.pandon;
    object["countRollback"] = record.countRollback;
    object["countSeePile"] = record.countSeePile;
    object["playTime"] = record.playTime;
    object["countWin"] = record.countWin;
    object["countLose"] = record.countLose;
    object["countDraw"] = record.countDraw;
    // A record without a date still gets the key, as null, because the reader refuses a record
    // that lacks it.
    object["DateValue"] = record.DateValue ? Json(*record.DateValue) : Json(nullptr);
    return object;
}

std::optional<DataEntry> recordFromJson(const Json& object, std::size_t index, std::string& why) {
    const std::string where = "record " + std::to_string(index);
    if (!object.is_object()) {
        why = where + " is not an object";
        return std::nullopt;
    }
    // Extra keys are caught here and absent ones by the next loop. After both, the at() calls
    // further down cannot fail for want of a key.
    for (const auto& item : object.items()) {
        if (std::find(std::begin(FieldNames), std::end(FieldNames), item.key()) ==
            std::end(FieldNames)) {
            why = where + " has an unknown field '" + shortText(item.key()) + "'";
            return std::nullopt;
        }
    }
    for (const char* name : FieldNames) {
        if (!object.contains(name)) {
            why = where + " has no field '" + name + "'";
            return std::nullopt;
        }
    }

    DataEntry record;
    bool good = true;
    // The range comes from the type of the member passed in. A 32-bit field refuses 3000000000,
    // while a 64-bit money field takes it.
    const auto number = [&](const char* name, auto& member) {
        using T = std::remove_reference_t<decltype(member)>;
        const std::optional<T> value = integerOf<T>(object.at(name));
        // `good` is still true only at the first failure, so `why` names the first bad field in
        // call order although the later fields are still tried.
        if (!value && good)
            why = where + ": '" + name + "' is not an integer in range";
        good = good && value.has_value();
        if (value)
            member = *value;
    };
    number("level", record.level);
    number("npcMoney", record.npcMoney);
    number("playerMoney", record.playerMoney);
    number("pandon", record.pandon);
    number("countRollback", record.countRollback);
    number("countSeePile", record.countSeePile);
    number("playTime", record.playTime);
    number("countWin", record.countWin);
    number("countLose", record.countLose);
    number("countDraw", record.countDraw);
    if (!good)
        return std::nullopt;
    const Json& date = object.at("DateValue");
    // An empty string is kept as a date that is present, distinct from null.
    if (date.is_string()) {
        record.DateValue = date.get<std::string>();
    } else if (!date.is_null()) {
        why = where + ": 'DateValue' is neither a string nor null";
        return std::nullopt;
    }
    return record;
}

// An empty array gives an empty list, not a failure. Indexes in `why` start at 0, and one bad
// record discards those already read.
std::optional<std::vector<DataEntry>> recordsFromJson(const Json& array, std::string& why) {
    if (!array.is_array()) {
        why = "not a JSON array of records";
        return std::nullopt;
    }
    std::vector<DataEntry> records;
    records.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        std::optional<DataEntry> record = recordFromJson(array[i], i, why);
        if (!record)
            return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace tools
