/*
 * Turns recorded events into JSON for output. Card, native and save values are rebuilt key by key
 * because the stored nlohmann::json sorts its keys, while Json keeps the order of insertion.
 */
#include "tools/EventJson.h"

#include <cmath>
#include <optional>
#include <string>

namespace tools {

Json eventValue(const engine::RecordedEvent& e) {
    const nlohmann::json& v = e.value;
    if ((e.kind == "play" || e.kind == "flip") && v.is_object())
        return Json{{"side", v.value("side", 0)}, {"card", v.value("card", std::string())}};
    if (e.kind == "native" && v.is_object() && v.contains("method") && v.contains("args"))
        return Json{{"method", Json(v.at("method"))}, {"args", Json(v.at("args"))}};
    if (e.kind == "save" && v.is_object()) {
        // The record's fields in their stored order, as `save dump` prints them.
        std::string why;
        // The index and `why` serve only the error text, which is dropped here: a value that is
        // not a complete record is printed as it stands.
        if (const std::optional<DataEntry> record = recordFromJson(Json(v), 0, why))
            return recordJson(*record);
    }
    return Json(v);
}

Json eventsJson(const engine::EventRecord& record) {
    Json events = Json::array();
    for (const engine::RecordedEvent& e : record.events()) {
        Json event;
        // Rounds to the millisecond: 1.23456 becomes 1234.56, then 1235, then 1.235.
        event["t"] = std::round(e.t * 1000) / 1000;
        event["kind"] = e.kind;
        event["value"] = eventValue(e);
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace tools
