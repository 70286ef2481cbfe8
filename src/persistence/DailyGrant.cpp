#include "persistence/DailyGrant.h"

#include <limits>

namespace persistence {
namespace {

/// Adds items without running past the largest count the record can hold.
std::int32_t addItems(std::int32_t count, std::int32_t more) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    return count > most - more ? most : count + more;
}

}  // namespace

bool applyDailyGrant(DataEntry& record, const std::string& today) {
    if (record.DateValue && !(today > *record.DateValue))
        return false;
    record.countRollback = addItems(record.countRollback, DailyUndoItems);
    record.countSeePile = addItems(record.countSeePile, DailySeePileItems);
    record.DateValue = today;
    return true;
}

}  // namespace persistence
