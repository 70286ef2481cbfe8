// One run of the whole application on the virtual clock: its data folder, its services,
// the world booted at the first scene, and the steps of the document played in order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "engine/FilePreferenceStore.h"
#include "engine/HeadlessWorld.h"
#include "tools/AppDocument.h"
#include "tools/AppServices.h"

namespace tools {

class AppRun {
  public:
    /// `dataDir` exists; the document's prefs and records have been written to it.
    AppRun(const AppDocument& doc, const content::GameContent& content,
           const std::filesystem::path& dataDir);
    ~AppRun();

    /// Plays every step (or up to the one that cannot be done); the output document.
    Json play();

  private:
    /// A step that cannot be done: the reason.
    struct Stop {
        std::string reason;
    };

    void runStep(const AppStep& step);
    void until(const std::string& scene, double within);
    void touchObject(const engine::GameObject& object);
    void touchScreen(engine::Vec2 screen);
    void back();
    void playHand(const AppStep& step);
    void playScriptedHand(const AppStep& step);
    void playAutoHand(const AppStep& step);
    /// Stacks the deal of the document's next hand after the current step, if it has one.
    void stackNextDeal();
    void monkey(const AppStep& step);
    /// The objects a touch can reach: drawn with a picture and taking touches.
    [[nodiscard]] std::vector<const engine::GameObject*> touchTargets() const;

    /// One frame, then what the tool watches: music and watched objects.
    void frame();
    void runFor(double seconds);
    /// Frames until `done` holds (checked before each), at most `seconds`; whether it held.
    bool runUntil(const std::function<bool()>& done, double seconds);
    void observe();
    [[nodiscard]] Json snapshot(const std::string& label);

    engine::World& world() { return hw_->world(); }

    const AppDocument& doc_;
    std::filesystem::path dataDir_;
    engine::FilePreferenceStore fileStore_;
    ListedPreferences prefs_;
    // The services go after the world that uses them.
    std::unique_ptr<RunClock> clock_;
    SilentNative native_;
    std::unique_ptr<engine::HeadlessWorld> hw_;

    bool music_ = false;
    std::map<std::string, bool> watched_;

    std::size_t currentStep_ = 0;
    Json snapshots_ = Json::array();
    std::optional<Json> monkey_;
};

}  // namespace tools
