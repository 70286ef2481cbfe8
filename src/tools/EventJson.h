// The run's recorded events as the tools print them.
#pragma once

#include "engine/EventRecord.h"
#include "tools/RecordJson.h"

namespace tools {

/// An event's value; the card and native events keep the order the output documents.
[[nodiscard]] Json eventValue(const engine::RecordedEvent& e);

/// Every event of the record, each as {"t", "kind", "value"} with `t` to the millisecond.
[[nodiscard]] Json eventsJson(const engine::EventRecord& record);

}  // namespace tools
