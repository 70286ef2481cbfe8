// The world: every scene object, the loaded scene, the clock and the frame loop.
//
// One frame, in this order (several rules depend on "one frame later"):
//   1. input: the events since the last frame become the frame's input state; a press
//      on an object with a button delivers its message; the arrows move the keyboard's
//      selection over the top modal's buttons, Enter queues a press on the selected one
//      or else on the modal's main button (see `GameObject::setEnterButtons`), and the
//      back key on its cancelling one (`GameObject::setBackButton`);
//   2. `start` of components that have not started yet, in creation order;
//   3. `update` of every started component, in creation order;
//   4. timed routines whose wait is over resume, in the order they were started;
//   5. tweens advance and fire their completion callbacks, then timers fire;
//   6. destroyed objects go (with their routines, tweens and timers); a requested scene
//      load happens;
//   7. the backend draws (outside `step`), except in a frame that loaded a scene: its
//      components start only in the next frame, so a picture would show it half built.
// The clock advances at the start of the frame, so every step of a frame sees its time.
// While a pausing modal is open (the exit question), a frame runs only steps 1 and 6: the
// game clock, updates, routines, tweens and timers stand still, so the table stays as it
// is until the question is answered.
//
// A window need not run frames while nothing happens: `nextWakeTime` says when the world
// next has something to do (a routine's wait, a tween, a timer, a component's asked-for
// frame), and `sceneRevision` changes whenever anything drawn may have changed. A frame
// after a busy one always runs; a frame in which only polling routines came back to
// their waits (see `nextFrame`) leaves the world idle until input or the next due time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ArtManifest.h"
#include "engine/EventRecord.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/Services.h"
#include "engine/Tween.h"

namespace engine {

class Behaviour;

/// The object a ray from the camera hit.
struct RayHit {
    GameObject* object = nullptr;
    std::string name;
    std::string tag;
};

using SceneBuilder = std::function<void(World&)>;
using ResourceBuilder = std::function<GameObject*(World&)>;

class World {
  public:
    explicit World(Services services);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// The world of this run: the most recently built one that still exists.
    [[nodiscard]] static World* current();

    // --- content ---
    void setManifest(const ArtManifest* manifest) { manifest_ = manifest; }
    [[nodiscard]] const ArtManifest* manifest() const { return manifest_; }
    void registerScene(const std::string& name, SceneBuilder builder);
    /// Whether a scene of that name was registered.
    [[nodiscard]] bool hasScene(const std::string& name) const { return scenes_.contains(name); }
    void registerResource(const std::string& path, ResourceBuilder builder);
    [[nodiscard]] bool hasResource(const std::string& path) const;

    // --- objects ---
    /// A new empty root object.
    GameObject& createObject(const std::string& name);
    /// Creates an object from a resource (a prefab, or else a picture of the manifest),
    /// named after the resource's last path part with "(Clone)". None, with a log line,
    /// when no such resource exists.
    GameObject* instantiate(const std::string& resourcePath);
    /// Copies an object with its children and copyable components, named with "(Clone)".
    GameObject& clone(const GameObject& original);
    /// Destroys the object and its children at the end of the frame.
    void destroy(GameObject& object);
    /// Destroys at once: the object is no longer found, updated or drawn; its memory goes
    /// at the end of the frame.
    void destroyImmediate(GameObject& object);
    /// Keeps a root object (with its children) alive across scene loads.
    void markPersistent(GameObject& object);

    /// The first object of that name, or none.
    [[nodiscard]] GameObject* find(const std::string& name) const;
    [[nodiscard]] std::vector<GameObject*> findWithTag(const std::string& tag) const;
    [[nodiscard]] GameObject* findById(ObjectId id) const;
    template <class T>
    [[nodiscard]] T* findComponent() const {
        for (Behaviour* b : components_) {
            if (b == nullptr)
                continue;
            if (auto* t = dynamic_cast<T*>(b)) {
                if (!isGone(b))
                    return t;
            }
        }
        return nullptr;
    }
    /// Every object, in creation order (destroyed-at-once ones left out).
    [[nodiscard]] std::vector<GameObject*> objects() const;
    /// Delivers a message to the named object's handlers; false when nothing took it.
    bool sendMessage(const std::string& objectName, const std::string& handler,
                     const std::string& argument = "");

    // --- scenes ---
    /// Loads the scene at the end of this frame (step 6).
    void loadScene(const std::string& name);
    /// Loads a scene at once; only between frames (to boot).
    void loadSceneNow(const std::string& name);
    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
    /// True from `loadScene` until the load at the end of the frame.
    [[nodiscard]] bool sceneLoadPending() const { return pendingScene_.has_value(); }
    /// How many scenes have been loaded: it changes whenever the scene's objects do.
    [[nodiscard]] std::uint64_t sceneLoads() const { return sceneLoads_; }
    /// True after a frame that ended with a scene load, until the next frame has started
    /// the scene's components: until then the scene is not fit to be drawn.
    [[nodiscard]] bool sceneAwaitsStart() const { return sceneLoadedInFrame_ == frame_; }

    // --- the frame ---
    /// Runs one frame of `dt` seconds (steps 1 to 6).
    void step(Seconds dt);
    /// The game clock: the seconds of the frames run, less those a pausing modal held.
    [[nodiscard]] Seconds time() const { return time_; }
    /// The seconds of every frame run, paused ones included.
    [[nodiscard]] Seconds runTime() const { return runTime_; }
    /// True while a pausing modal is open: the world stands still but for its buttons.
    [[nodiscard]] bool paused() const;
    /// Keeps count of the objects that pause the game (called by `GameObject::setModality`).
    void noteModality(Modality from, Modality to);
    [[nodiscard]] std::uint64_t frameCount() const { return frame_; }

    // --- when the next frame is needed ---
    /// The game time at which the world next needs a frame: `time()` (at once) after a
    /// busy frame, with input waiting or a scene load asked for; else the earliest
    /// routine deadline, timer, tween or asked-for frame; none when only input (or a
    /// message from outside) can change anything.
    [[nodiscard]] std::optional<Seconds> nextWakeTime() const;
    /// A component whose `update` waits for a time asks for a frame at that time.
    void requestFrameAt(Seconds time);
    /// Counts the changes of the scene's objects (transform, picture, text, switches,
    /// parents, objects made or gone) and of the screen: equal counts, the same picture.
    [[nodiscard]] std::uint64_t sceneRevision() const { return revision_; }

    // --- routines, tweens, timers ---
    [[nodiscard]] RoutineScheduler& routines() { return routines_; }
    [[nodiscard]] TweenSystem& tweens() { return tweens_; }
    [[nodiscard]] TimerSystem& timers() { return timers_; }
    /// Moves an object to `spec.target` (local position). `owner` may be null.
    TweenId moveTo(GameObject& object, TweenSpec spec, const Behaviour* owner = nullptr);
    TweenId scaleTo(GameObject& object, TweenSpec spec, const Behaviour* owner = nullptr);

    // --- input, camera, screen ---
    [[nodiscard]] InputQueue& inputQueue() { return inputQueue_; }
    [[nodiscard]] const InputState& input() const { return input_; }
    /// Presses an object as a touch would, through the input queue: the pointer goes down
    /// on the object's centre in the next frame, up in the one after, and then back to
    /// where it was (a mouse that hovers elsewhere keeps hovering there). So the hit test,
    /// the open modal and the object's own handlers decide what the press does. False,
    /// pressing nothing, when the object is not shown and touchable or the pointer is held.
    bool pressObject(const GameObject& object);
    void setScreenSize(int width, int height);
    [[nodiscard]] int screenWidth() const { return screenWidth_; }
    [[nodiscard]] int screenHeight() const { return screenHeight_; }
    /// The camera "Main Camera", or none.
    [[nodiscard]] GameObject* mainCamera() const;
    /// The pixel rectangle the camera draws into: the largest one of the camera's shape
    /// centred on the screen (black bars around it). Top-left origin, y down.
    [[nodiscard]] Rect viewport() const;
    /// The world rectangle the camera shows.
    [[nodiscard]] Rect cameraView() const;
    [[nodiscard]] Vec2 screenToWorld(Vec2 screen) const;
    [[nodiscard]] Vec2 worldToScreen(Vec3 world) const;
    /// The front-most active object with its collider on whose rectangle holds the point;
    /// while a modal is open, only the top modal and its children can be hit.
    [[nodiscard]] std::optional<RayHit> raycast(Vec2 screen) const;
    /// The open modal that takes every touch now (the one made last), or none.
    [[nodiscard]] GameObject* topModal() const;
    /// The button to draw lit: the one the keyboard has selected on the top modal, else
    /// the one under the mouse; 0 for none. A lit button is only a picture's concern.
    [[nodiscard]] ObjectId highlightedButton() const { return highlighted_; }
    /// The keyboard's selection among the top modal's buttons (0 for none).
    [[nodiscard]] ObjectId selectedButton() const { return selectedButton_; }
    /// The buttons of `modal` a key can press, left to right (then top to bottom).
    [[nodiscard]] std::vector<GameObject*> pressableButtons(const GameObject& modal) const;
    /// Every object to draw, back to front.
    [[nodiscard]] std::vector<const GameObject*> drawList() const;
    /// The same into a list kept by the caller, so that drawing a frame allocates nothing.
    void drawList(std::vector<const GameObject*>& list) const;

    // --- services and the run ---
    [[nodiscard]] Services& services() { return services_; }
    void setRecord(EventRecord* record) { record_ = record; }
    [[nodiscard]] EventRecord* record() const { return record_; }
    /// Adds an event to the run's record, when it has one, at the current game time.
    void recordEvent(const std::string& kind, nlohmann::json value);
    void requestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    /// Tells every component that the application quits (once).
    void applicationQuit();

  private:
    friend class GameObject;
    friend class Behaviour;
    void registerComponent(Behaviour* component);
    void noteChange() { ++revision_; }
    void renameObject(GameObject& object, const std::string& oldName);
    void unindexName(const GameObject& object, const std::string& name);
    void unregisterComponent(Behaviour* component);
    [[nodiscard]] bool isGone(const Behaviour* b) const;
    void deliverButtonPress();
    /// Enter presses the selected button of the modal on top, else its main button.
    void pressEnterButton();
    /// The back key presses the cancelling button of the modal on top, if it names one.
    void pressBackButton();
    /// Follows the mouse and the arrows over the buttons: what is lit this frame.
    void updateButtonHighlight(const InputState& previous);
    void startNewComponents();
    void updateComponents();
    void flushDestroyed();
    void destroyAllForSceneLoad();
    void buildScene(const std::string& name);
    /// Wakes the components made while a scene or prefab was being built.
    void wakeAwaiting();
    void markSubtree(GameObject& object, bool atOnce);
    GameObject& cloneInto(const GameObject& original, GameObject* parent, bool isRoot);

    Services services_;
    const ArtManifest* manifest_ = nullptr;
    EventRecord* record_ = nullptr;
    std::map<std::string, SceneBuilder> scenes_;
    std::map<std::string, ResourceBuilder> resources_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    /// Objects that pause the game while they are shown, so that a frame without one
    /// need not look for one.
    std::size_t pausingObjects_ = 0;
    /// Some object waits to be destroyed at the end of the frame.
    bool destroyQueued_ = false;
    std::map<ObjectId, GameObject*> byId_;
    std::unordered_multimap<std::string, GameObject*> byName_;  // every object not yet gone
    std::vector<Behaviour*> components_;  // creation order; null where one was removed
    std::vector<Behaviour*> awaitingAwake_;
    bool buildingScene_ = false;
    ObjectId nextId_ = 1;

    std::string sceneName_;
    std::uint64_t sceneLoads_ = 0;
    std::optional<std::string> pendingScene_;
    std::optional<std::uint64_t> sceneLoadedInFrame_;
    Seconds time_ = 0;
    Seconds runTime_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t revisionAtStep_ = 0;  // the revision as the last frame began
    bool activity_ = false;             // something happened since the last frame began
    std::optional<Seconds> requestedFrame_;
    struct DrawOrder {
        float z;
        std::size_t created;
        const GameObject* object;
    };
    mutable std::vector<DrawOrder> drawOrder_;  // kept between frames by `drawList`
    RoutineScheduler routines_;
    TweenSystem tweens_;
    TimerSystem timers_;
    InputQueue inputQueue_;
    InputState input_;
    int screenWidth_ = 540;
    int screenHeight_ = 960;
    ObjectId selectedButton_ = 0;  // by the arrows, on the top modal
    ObjectId highlighted_ = 0;
    bool quitRequested_ = false;
    bool quitDone_ = false;
    World* previousCurrent_ = nullptr;
};

}  // namespace engine
