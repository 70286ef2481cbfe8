#include "persistence/DailyGrant.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace persistence {
namespace {

/// Adds items without running past the largest count the record can hold.
std::int32_t addItems(std::int32_t count, std::int32_t more) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    return count > most - more ? most : count + more;
}

/// Whether a stored date is one the grant can compare: eight digits.
bool isDate(const std::string& text) {
    return text.size() == 8 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool applyDailyGrant(DataEntry& record, const std::string& today) {
    if (record.DateValue && !isDate(*record.DateValue)) {
        // Any text would compare, and one such as "9" would hold the grant back forever.
        const std::string& text = *record.DateValue;
        engine::logLine("the save record's DateValue " +
                        (text.size() <= 16 ? "'" + text + "'"
                                           : "of " + std::to_string(text.size()) + " bytes") +
                        " is no date; the day's items are granted");
        record.DateValue.reset();
    }
    if (record.DateValue && !(today > *record.DateValue))
        return false;
    record.countRollback = addItems(record.countRollback, DailyUndoItems);
    record.countSeePile = addItems(record.countSeePile, DailySeePileItems);
    record.DateValue = today;
    return true;
}

}  // namespace persistence
