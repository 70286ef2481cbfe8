// The record of a headless run: what the game asked of its services, in order, each with
// the game time it happened at. The scenario tool and the tests read it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Time.h"

namespace engine {

struct RecordedEvent {
    Seconds t = 0;
    std::string kind;
    nlohmann::json value;
};

class EventRecord {
  public:
    void add(Seconds t, std::string kind, nlohmann::json value) {
        events_.push_back(RecordedEvent{t, std::move(kind), std::move(value)});
    }
    [[nodiscard]] const std::vector<RecordedEvent>& events() const { return events_; }
    /// The events of one kind, in order.
    [[nodiscard]] std::vector<RecordedEvent> ofKind(const std::string& kind) const {
        std::vector<RecordedEvent> out;
        for (const auto& e : events_) {
            if (e.kind == kind)
                out.push_back(e);
        }
        return out;
    }
    void clear() { events_.clear(); }

  private:
    std::vector<RecordedEvent> events_;
};

}  // namespace engine
