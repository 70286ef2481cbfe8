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

    /// Where on the screen the strip stands.
    enum class Place {
        Low,  ///< under the middle, below a screen's own picture and buttons
        Top,  ///< near the top edge, for a screen whose foot is busy (the table's hand)
    };

    /// Shows `text` (lines split at '\n') over the current screen for `showFor` seconds;
    /// returns the toast.
    static engine::GameObject& show(engine::World& world, const std::string& text,
                                    engine::Seconds showFor = ShowFor, Place place = Place::Low);
    /// The toast showing now, or none.
    [[nodiscard]] static engine::GameObject* showing(const engine::World& world);
    /// The text of the toast showing now; empty when none is.
    [[nodiscard]] static std::string showingText(const engine::World& world);

    void start() override;

  private:
    engine::Seconds showFor_ = ShowFor;
};
