// A short message over whatever screen is up: a dark strip with a line or two of text
// near the bottom of the view, gone after a few seconds. A newer message takes the place
// of one still showing. Touches go through it.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Time.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class Toast : public engine::Behaviour {
  public:
    static constexpr const char* ObjectName = "Toast";
    static constexpr const char* TextObject = "Toast_Text";
    static constexpr const char* Picture = "Gallery_Toast";
    static constexpr engine::Seconds ShowFor = 2.5;

    /// Shows `text` (lines split at '\n') over the current screen; returns the toast.
    static engine::GameObject& show(engine::World& world, const std::string& text);
    /// The toast showing now, or none.
    [[nodiscard]] static engine::GameObject* showing(const engine::World& world);
    /// The text of the toast showing now; empty when none is.
    [[nodiscard]] static std::string showingText(const engine::World& world);

    void start() override;
};
