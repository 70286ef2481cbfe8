// The daily items: on the first visit to the opponent selection on a later day than
// the last grant, the player gets one more undo and two more looks at the pile.
#pragma once

#include <cstdint>
#include <string>

#include "persistence/DataEntry.h"

namespace persistence {

constexpr std::int32_t DailyUndoItems = 1;
constexpr std::int32_t DailySeePileItems = 2;
/// The event popup's message for the grant.
constexpr const char* DailyGrantMessage = "되돌리기: 1회\n뒷패보기: 2회";

/// Grants the day's items and stamps the record with `today` ("yyyyMMdd") when today
/// comes after the record's date; returns whether it did. The dates compare as text,
/// which orders eight-digit dates as days, so a clock set back before the stored date
/// grants nothing until that day has passed. A record without a date gets its grant, and so
/// does one whose date is not eight digits (logged).
[[nodiscard]] bool applyDailyGrant(DataEntry& record, const std::string& today);

}  // namespace persistence
