/*
 * Holds the objects, components and scenes of one world and moves them on a frame at a time.
 * `step` takes input, starts and updates components, resumes routines, moves tweens and fires
 * timers, and only then removes marked objects and loads a requested scene. Destruction has two
 * halves: `markSubtree` sets flags, and `flushDestroyed` later ends the components and frees the
 * memory, so pointers to objects hold until that flush. Hits, drawing and pausing are worked out
 * from the list of objects, whose creation order settles ties. `nextWakeTime` tells the caller
 * when another step is worth taking.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The world that `World::current()` answers with; the constructor sets it and the destructor puts
// the previous one back.
World* currentWorld = nullptr;

// The text after the last slash, or the whole path when it has none: "ui/Popup" gives "Popup".
std::string lastPathPart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The new world becomes the current one and remembers the one before it, so worlds can nest.
// Nested worlds must end in reverse order, because the remembered pointer is put back as it is.
World::World(Services services) : services_(std::move(services)) {
    previousCurrent_ = currentWorld;
    currentWorld = this;
}

// Tells the components of the quit while the objects still exist, then sends what is left through
// the usual destruction, so that routines, tweens and timers are stopped and `onDestroy` runs.
World::~World() {
    applicationQuit();
    for (auto& o : objects_) {
        // Marking a parent marks its children too, so an object reached later in the list may be
        // pending already.
        if (!o->destroyPending_)
            markSubtree(*o, false);
    }
    flushDestroyed();
    // If another world has become current since, it stays current.
    if (currentWorld == this)
        currentWorld = previousCurrent_;
}

World* World::current() {
    return currentWorld;
}

// --- content -------------------------------------------------------------------------

void World::registerScene(const std::string& name, SceneBuilder builder) {
    // A second builder under the same name replaces the first.
    scenes_[name] = std::move(builder);
}

void World::registerResource(const std::string& path, ResourceBuilder builder) {
    resources_[path] = std::move(builder);
}

bool World::hasResource(const std::string& path) const {
    // Covers both sources `instantiate` draws on: prefab builders and pictures in the manifest.
    return resources_.contains(path) || (manifest_ != nullptr && manifest_->find(path));
}

// --- objects -------------------------------------------------------------------------

GameObject& World::createObject(const std::string& name) {
    // Ids only grow within a world, so a smaller id means an earlier object; `find` relies on
    // this.
    const ObjectId id = nextId_++;
    // The vector holds owning pointers, so the references and index entries handed out here stay
    // valid when it grows.
    objects_.push_back(std::make_unique<GameObject>(*this, id, name));
    GameObject& object = *objects_.back();
    byId_[id] = &object;
    byName_.emplace(name, &object);
    noteChange();
    return object;
}

// Makes an object from a prefab builder or, failing that, from a picture in the manifest; a prefab
// wins when both have the path. "ui/Popup" becomes an object named "Popup(Clone)". Returns null
// when neither source knows the path or the builder returns null.
GameObject* World::instantiate(const std::string& resourcePath) {
    const std::string name = lastPathPart(resourcePath) + "(Clone)";
    if (auto it = resources_.find(resourcePath); it != resources_.end()) {
        // A prefab: build it, then let its components wake up together.
        const bool wasBuilding = buildingScene_;
        // While this is set, `registerComponent` queues components and does not wake them, so an
        // awake finds the whole prefab in place. The old value is put back because a builder may
        // itself instantiate a prefab.
        buildingScene_ = true;
        GameObject* object = it->second(*this);
        buildingScene_ = wasBuilding;
        if (object != nullptr)
            object->setName(name);
        // A prefab built inside a scene or another prefab leaves the waking to the outermost
        // build.
        if (!wasBuilding)
            wakeAwaiting();
        return object;
    }
    if (manifest_ != nullptr && manifest_->find(resourcePath) != nullptr) {
        GameObject& object = createObject(name);
        object.setSprite(resourcePath);
        return &object;
    }
    logLine("no resource '" + resourcePath + "' to create; add a prefab or a picture of that name");
    return nullptr;
}

// The copy gets the same parent as the original, and only its root takes the "(Clone)" suffix.
GameObject& World::clone(const GameObject& original) {
    return cloneInto(original, original.parent(), true);
}

// Copies one object and, by recursion, its children. Fields, parent and children are set before
// the object's own components are attached, so a component joins a finished subtree; the
// children's components are attached before the parent's. The persistent mark is not copied.
GameObject& World::cloneInto(const GameObject& original, GameObject* parent, bool isRoot) {
    GameObject& copy = createObject(isRoot ? original.name() + "(Clone)" : original.name());
    copy.tag_ = original.tag_;
    copy.transform_ = original.transform_;
    copy.active_ = original.active_;
    copy.renderer_ = original.renderer_;
    copy.collider_ = original.collider_;
    copy.modality_ = original.modality_;
    copy.sprite_ = original.sprite_;
    copy.text_ = original.text_;
    copy.animation_ = original.animation_;
    copy.button_ = original.button_;
    copy.setParent(parent);
    for (const GameObject* child : original.children_) {
        if (!child->destroyedAtOnce_)
            cloneInto(*child, &copy, false);
    }
    // A component whose `clone` returns nothing is left out of the copy.
    for (const auto& component : original.components_) {
        if (auto fresh = component->clone())
            copy.attach(std::move(fresh));
    }
    return copy;
}

// Marks an object and all below it for the next `flushDestroyed`; nothing is freed here. With
// `atOnce` the lookups stop finding the objects and their components get no further start or
// update. A later plain `destroy` does not take that flag back.
void World::markSubtree(GameObject& object, bool atOnce) {
    noteChange();
    object.destroyPending_ = true;
    destroyQueued_ = true;
    if (atOnce)
        object.destroyedAtOnce_ = true;
    for (GameObject* child : object.children_)
        markSubtree(*child, atOnce);
}

// The object can still be found, and its components still start and update, until the flush at the
// end of the frame.
void World::destroy(GameObject& object) {
    markSubtree(object, false);
}

// Hides the object from lookups at once, but its memory stays until the flush, so a component may
// call this on its own object from within `awake`.
void World::destroyImmediate(GameObject& object) {
    markSubtree(object, true);
}

// The mark goes on the topmost parent, because a scene load looks at roots only. Keeping one
// object therefore keeps the whole tree it stands in.
void World::markPersistent(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_ != nullptr)
        root = root->parent_;
    root->persistent_ = true;
}

GameObject* World::find(const std::string& name) const {
    // Of several objects of one name, the first made.
    GameObject* first = nullptr;
    auto [begin, end] = byName_.equal_range(name);
    for (auto it = begin; it != end; ++it) {
        GameObject* o = it->second;
        if (o->destroyedAtOnce_)
            continue;
        if (first == nullptr || o->id_ < first->id_)
            first = o;
    }
    return first;
}

// Must run after `name_` has changed: the old entry is found by `oldName`, the new one is made
// from the object.
void World::renameObject(GameObject& object, const std::string& oldName) {
    unindexName(object, oldName);
    byName_.emplace(object.name_, &object);
}

void World::unindexName(const GameObject& object, const std::string& name) {
    auto [begin, end] = byName_.equal_range(name);
    for (auto it = begin; it != end; ++it) {
        // Several objects may share a name, so the entry is matched by object; erasing by key
        // would drop the others too.
        if (it->second == &object) {
            byName_.erase(it);
            return;
        }
    }
}

std::vector<GameObject*> World::findWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (!o->destroyedAtOnce_ && o->tag_ == tag)
            found.push_back(o.get());
    }
    return found;
}

// Null for an unknown id and for an object destroyed at once, so a kept id can outlive its object
// where a pointer could not.
GameObject* World::findById(ObjectId id) const {
    auto it = byId_.find(id);
    if (it == byId_.end() || it->second->destroyedAtOnce_)
        return nullptr;
    return it->second;
}

std::vector<GameObject*> World::objects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& o : objects_) {
        if (!o->destroyedAtOnce_)
            all.push_back(o.get());
    }
    return all;
}

// Finds the target by name and returns true only when it has the handler. A failed message is
// logged and still counts as activity, so another frame follows.
bool World::sendMessage(const std::string& objectName, const std::string& handler,
                        const std::string& argument) {
    activity_ = true;
    GameObject* target = find(objectName);
    if (target == nullptr) {
        logLine("no object '" + objectName + "' to take the message '" + handler + "'");
        return false;
    }
    if (!target->sendMessage(handler, argument)) {
        logLine("object '" + objectName + "' has no handler '" + handler + "'");
        return false;
    }
    return true;
}

// Outside a build the component wakes inside this call; during one it waits for `wakeAwaiting`.
void World::registerComponent(Behaviour* component) {
    components_.push_back(component);
    if (buildingScene_) {
        awaitingAwake_.push_back(component);
        return;
    }
    component->awoken_ = true;
    component->awake();
}

void World::unregisterComponent(Behaviour* component) {
    // The slot is blanked, not erased, because the start, update and quit loops walk this list by
    // index and a removal would shift the components behind it. `flushDestroyed` drops the blanks.
    std::replace(components_.begin(), components_.end(), component,
                 static_cast<Behaviour*>(nullptr));
    std::erase(awaitingAwake_, component);
}

// True only after an immediate destroy; a component of an object under a plain `destroy` goes on
// until the flush.
bool World::isGone(const Behaviour* b) const {
    return b->object_->destroyedAtOnce_;
}

// --- scenes --------------------------------------------------------------------------

void World::loadScene(const std::string& name) {
    pendingScene_ = name;
    activity_ = true;
}

void World::loadSceneNow(const std::string& name) {
    destroyAllForSceneLoad();
    buildScene(name);
}

// Marks the roots that are not persistent, and their subtrees with them. The flush also takes
// objects that were already pending, persistent or not.
void World::destroyAllForSceneLoad() {
    for (auto& o : objects_) {
        if (o->parent_ == nullptr && !o->persistent_)
            markSubtree(*o, false);
    }
    flushDestroyed();
}

void World::buildScene(const std::string& name) {
    ++sceneLoads_;
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        // By now `loadSceneNow` has cleared the old scene, so an unknown name leaves just the
        // persistent objects. The load is still counted, but no "scene" event is recorded.
        logLine("no scene '" + name + "' to load; the scene stays empty");
        sceneName_ = name;
        return;
    }
    sceneName_ = name;
    recordEvent("scene", name);
    buildingScene_ = true;
    it->second(*this);
    buildingScene_ = false;
    // Every object of the scene exists now: wake the components in creation order.
    wakeAwaiting();
}

// Wakes the queued components in the order they were registered, also those on inactive objects;
// only `start` waits for an object to be active.
void World::wakeAwaiting() {
    // The queue is emptied first, so that a prefab made inside an `awake` fills and wakes a queue
    // of its own without disturbing this loop.
    auto waking = std::move(awaitingAwake_);
    awaitingAwake_.clear();
    for (Behaviour* b : waking) {
        if (!isGone(b) && !b->awoken_) {
            b->awoken_ = true;
            b->awake();
        }
    }
}

// --- the frame -----------------------------------------------------------------------

void World::step(Seconds dt) {
    // Run time goes on during a pause, game time does not. Routines, tweens and timers are due in
    // game time, so a pause leaves no pile of overdue work behind.
    runTime_ += dt;
    if (!paused())
        time_ += dt;
    ++frame_;
    activity_ = false;
    // A revision that differs from this one later tells `nextWakeTime` that something changed
    // during or after the step.
    revisionAtStep_ = revision_;
    // The margin lets a frame stamped 0.4999999 meet a request for 0.5.
    if (requestedFrame_ && time_ + TimeEpsilon >= *requestedFrame_)
        requestedFrame_.reset();
    routines_.beginFrame(time_, frame_);
    // 1. input
    const InputState previous = input_;
    input_ = inputQueue_.snapshot(input_, quitRequested_);
    if (!(input_ == previous))
        activity_ = true;
    // Input is handled even while paused, since a press is what can close the pausing object.
    deliverButtonPress();
    updateButtonHighlight(previous);
    pressEnterButton();
    pressBackButton();
    // A pause that begins during the frame holds the rest of it already.
    if (!paused()) {
        // 2. start, 3. update
        startNewComponents();
        updateComponents();
    }
    // Asked again because a start or an update may just have opened a pausing object.
    if (!paused()) {
        // 4. timed routines
        routines_.resumeDue();
        // 5. tweens, then timers
        if (tweens_.advance(*this, time_))
            activity_ = true;
        if (timers_.fireDue(time_))
            activity_ = true;
    }
    // 6. destruction and scene loads
    flushDestroyed();
    // The request is cleared before the load, so a `loadScene` called by a waking component is
    // kept for the next frame.
    if (pendingScene_) {
        const std::string next = *pendingScene_;
        pendingScene_.reset();
        loadSceneNow(next);
        sceneLoadedInFrame_ = frame_;
    }
    if (routines_.takeActivity())
        activity_ = true;
}

// The game time of the next useful step: now when something is going on, else the earliest
// deadline, none when only input can change anything. With a requested frame at 5.0, a tween due
// at 3.2 and no timer or routine it gives 3.2.
std::optional<Seconds> World::nextWakeTime() const {
    const bool busy = activity_ || revision_ != revisionAtStep_ || !inputQueue_.empty() ||
                      pendingScene_.has_value() || quitRequested_;
    if (busy)
        return time_;
    // A held world waits for the answer to its question: only input can bring it.
    if (paused())
        return std::nullopt;
    std::optional<Seconds> earliest = requestedFrame_;
    for (const std::optional<Seconds>& due :
         {routines_.nextDeadline(), tweens_.nextDue(time_), timers_.nextDue()}) {
        if (due && (!earliest || *due < *earliest))
            earliest = due;
    }
    return earliest;
}

// Keeps only the earliest request: 2.0 followed by 5.0 stays 2.0, and whoever wanted 5.0 must ask
// again later.
void World::requestFrameAt(Seconds time) {
    if (!requestedFrame_ || time < *requestedFrame_)
        requestedFrame_ = time;
}

// Buttons act when the pointer goes down, not when it is released. The front-most collider takes
// the press even if it has no button, so it shields what lies behind it.
void World::deliverButtonPress() {
    if (!input_.pointerDown)
        return;
    auto hit = raycast(input_.pointerDownScreen);
    if (!hit || !hit->object->button())
        return;
    // A copy, because the handler may change or remove the button that is being pressed.
    const ButtonBinding binding = *hit->object->button();
    sendMessage(binding.target, binding.handler, binding.argument);
}

// Enter works only while a modal object is up. The selected button comes first, then the modal's
// named buttons in their order, until one can be pressed.
void World::pressEnterButton() {
    if (input_.keyPressed != Key::Enter)
        return;
    const GameObject* modal = topModal();
    if (modal == nullptr)
        return;
    if (const GameObject* selected = findById(selectedButton_);
        selected != nullptr && pressObject(*selected))
        return;
    for (const std::string& name : modal->enterButtons()) {
        const GameObject* button = modal->findChild(name);
        if (button != nullptr && pressObject(*button))
            return;
    }
}

// Presses a button by queueing pointer events at its place, so the keyboard takes the same path as
// the pointer, with the same hit test. True means the events were queued, not that a handler ran.
bool World::pressObject(const GameObject& object) {
    if (input_.pointerHeld || !object.activeInHierarchy() || !object.rendererEnabled() ||
        !object.colliderEnabled())
        return false;
    const Vec2 at = worldToScreen(object.worldPosition());
    const Vec2 back = input_.pointerScreen;
    // This step's input has already been read, so the press arrives in a later one; the queue
    // being non-empty makes `nextWakeTime` ask for it at once. The last event puts the pointer
    // back where it was.
    inputQueue_.push({InputEvent::Kind::PointerDown, at});
    inputQueue_.push({InputEvent::Kind::PointerUp, at});
    inputQueue_.push({InputEvent::Kind::PointerMove, back});
    return true;
}

void World::startNewComponents() {
    // The count is fixed and the walk goes by index: a `start` may add components, which can make
    // the vector reallocate, and the new ones wait for the next frame.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = components_[i];
        if (b == nullptr || b->started_ || !b->awoken_ || isGone(b))
            continue;
        // A component on an inactive object or one that is disabled is passed over, not dropped;
        // it starts in the first frame that finds it active and enabled.
        if (!b->object_->activeInHierarchy() || !b->enabled_)
            continue;
        activity_ = true;
        b->started_ = true;
        b->start();
    }
}

void World::updateComponents() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = components_[i];
        // A component started earlier in this step is updated in it too; one made by an update has
        // not started and waits.
        if (b == nullptr || !b->started_ || isGone(b))
            continue;
        if (!b->object_->activeInHierarchy() || !b->enabled_)
            continue;
        b->update();
    }
}

void World::flushDestroyed() {
    if (!destroyQueued_)
        return;
    // onDestroy may destroy more objects: go on until none is pending.
    for (;;) {
        std::vector<GameObject*> doomed;
        for (auto& o : objects_) {
            if (o->destroyPending_)
                doomed.push_back(o.get());
        }
        if (doomed.empty())
            break;
        // Routines, tweens and timers stop before `onDestroy`, so none can call into a component
        // that is ending. The links and indexes are cut in a second loop, so an `onDestroy` can
        // still reach its parent, children and other objects of this pass.
        for (GameObject* o : doomed) {
            for (auto& c : o->components_) {
                routines_.stopAll(c.get());
                tweens_.removeOwner(c.get());
                timers_.removeOwner(c.get());
                c->onDestroy();
            }
            tweens_.removeObject(o->id_);
        }
        routines_.collect();
        for (GameObject* o : doomed) {
            // Takes the object out of its parent's list, which would otherwise keep a dangling
            // pointer when the parent survives.
            o->setParent(nullptr);
            for (GameObject* child : o->children_)
                child->parent_ = nullptr;
            o->children_.clear();
            byId_.erase(o->id_);
            unindexName(*o, o->name_);
            // Balances the count that `noteModality` raised, as a removed object makes no further
            // change of modality.
            if (o->modality_ == Modality::Pausing)
                --pausingObjects_;
        }
        std::erase_if(objects_,
                      [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
    }
    // Within a step the start and update loops are over by now, so closing the gaps moves no index
    // in use.
    std::erase(components_, static_cast<Behaviour*>(nullptr));
    destroyQueued_ = false;
}

// Keeps the number of objects whose modality is Pausing, active or not; `paused` uses it as a
// quick first test.
void World::noteModality(Modality from, Modality to) {
    if (from == Modality::Pausing)
        --pausingObjects_;
    if (to == Modality::Pausing)
        ++pausingObjects_;
}

// The tween starts from game time, so a pause holds it.
TweenId World::moveTo(GameObject& object, TweenSpec spec, const Behaviour* owner) {
    return tweens_.add(object.id(), owner, TweenProperty::Position, std::move(spec), time_);
}

TweenId World::scaleTo(GameObject& object, TweenSpec spec, const Behaviour* owner) {
    return tweens_.add(object.id(), owner, TweenProperty::Scale, std::move(spec), time_);
}

// --- camera and hits -----------------------------------------------------------------

void World::setScreenSize(int width, int height) {
    // At least one pixel each way, because the viewport and the coordinate conversions divide by
    // these sizes or by values made from them.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == screenWidth_ && height == screenHeight_)
        return;
    screenWidth_ = width;
    screenHeight_ = height;
    noteChange();
}

GameObject* World::mainCamera() const {
    GameObject* cam = find("Main Camera");
    // Asked through a constant view: looking at the camera changes nothing drawn.
    const GameObject* seen = cam;
    return seen != nullptr && seen->camera() ? cam : nullptr;
}

// The largest rectangle of the camera's aspect (width over height) that fits the screen, centred,
// with bars on the other two sides. On 1920 by 1080 at 9:16 the full width would need a height of
// 3413, so the height becomes 1080, the width 607.5 and the left edge 656.25.
Rect World::viewport() const {
    const GameObject* cam = mainCamera();
    const float aspect = cam != nullptr ? cam->camera()->aspect : 9.0f / 16.0f;
    const auto sw = static_cast<float>(screenWidth_);
    const auto sh = static_cast<float>(screenHeight_);
    float w = sw;
    float h = sw / aspect;
    if (h > sh) {
        h = sh;
        w = sh * aspect;
    }
    return Rect{(sw - w) / 2, (sh - h) / 2, w, h};
}

// The world rectangle in sight, given by its lower left corner. Without a camera it is 6.75 by 12
// around the origin, the same 9:16 that `viewport` falls back to.
Rect World::cameraView() const {
    const GameObject* cam = mainCamera();
    if (cam == nullptr)
        return Rect{-3.375f, -6, 6.75f, 12};
    const Vec3 p = cam->worldPosition();
    const float hh = cam->camera()->halfHeight;
    const float hw = hh * cam->camera()->aspect;
    return Rect{p.x - hw, p.y - hh, 2 * hw, 2 * hh};
}

Vec2 World::screenToWorld(Vec2 screen) const {
    const Rect vp = viewport();
    const Rect view = cameraView();
    const float u = (screen.x - vp.x) / vp.width;
    const float v = (screen.y - vp.y) / vp.height;
    // Screen y grows downwards and world y upwards, hence the flip: with the default view the top
    // left corner of the viewport gives (-3.375, 6).
    return Vec2{view.x + u * view.width, view.y + (1 - v) * view.height};
}

// The inverse of `screenToWorld`; z plays no part.
Vec2 World::worldToScreen(Vec3 world) const {
    const Rect vp = viewport();
    const Rect view = cameraView();
    const float u = (world.x - view.x) / view.width;
    const float v = 1 - (world.y - view.y) / view.height;
    return Vec2{vp.x + u * vp.width, vp.y + v * vp.height};
}

// The latest-made active modal object, found by walking the list from its end; depth is not
// considered.
GameObject* World::topModal() const {
    // An object on its way out still lies over the table until the frame ends, and the
    // rest of the press that closed it must not reach what is behind it.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        const GameObject& o = **it;
        if (o.modality_ != Modality::None && o.activeInHierarchy())
            return it->get();
    }
    return nullptr;
}

bool World::paused() const {
    if (pausingObjects_ == 0)
        return false;
    // The count includes inactive objects, so a count above zero still needs this look for an
    // active one.
    return std::any_of(objects_.begin(), objects_.end(), [](const auto& o) {
        return o->modality_ == Modality::Pausing && o->activeInHierarchy();
    });
}

// The front-most active collider under a screen point. The bars beside the viewport hit nothing,
// and while a modal object is up only it and what is below it in the tree can be hit.
std::optional<RayHit> World::raycast(Vec2 screen) const {
    const Rect vp = viewport();
    if (!vp.contains(screen))
        return std::nullopt;
    const Vec2 p = screenToWorld(screen);
    const GameObject* modal = topModal();
    auto withinModal = [modal](const GameObject* o) {
        for (; o != nullptr; o = o->parent_) {
            if (o == modal)
                return true;
        }
        return false;
    };
    GameObject* best = nullptr;
    float bestZ = 0;
    for (const auto& o : objects_) {
        if (!o->collider_ || !o->activeInHierarchy())
            continue;
        if (modal != nullptr && !withinModal(o.get()))
            continue;
        auto rect = o->worldRect();
        if (!rect || !rect->contains(p))
            continue;
        // The front-most (smallest z) wins; of equal depth the later-made, drawn on top.
        const float z = o->worldPosition().z;
        // Objects are visited in creation order, so `<=` lets the later of two equal depths win:
        // of depths 2, 1 and 1 the third object is hit.
        if (best == nullptr || z <= bestZ) {
            best = o.get();
            bestZ = z;
        }
    }
    if (best == nullptr)
        return std::nullopt;
    return RayHit{best, best->name_, best->tag_};
}

std::vector<const GameObject*> World::drawList() const {
    std::vector<const GameObject*> list;
    drawList(list);
    return list;
}

namespace {

/// A component of the object, or of an object above it, starts in the next frame: the
/// object is not drawn yet, as it would show half built (a popup made by an update shows
/// its start's work only one frame later).
bool awaitsStart(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->awaiting())
                return true;
        }
    }
    return false;
}

}  // namespace

// Fills the caller's list, whose storage can be reused from frame to frame. `drawOrder_` is
// scratch space kept in the world for the same reason. The pointers hold until the next flush.
void World::drawList(std::vector<const GameObject*>& list) const {
    drawOrder_.clear();
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const GameObject& o = *objects_[i];
        if (!o.renderer_ || !o.activeInHierarchy())
            continue;
        if (!o.sprite_ && !o.text_)
            continue;
        // While the world stands still nothing starts: what is made then is drawn as is.
        if (!paused() && awaitsStart(o))
            continue;
        drawOrder_.push_back(DrawOrder{o.worldPosition().z, i, &o});
    }
    // Back to front; of equal depth, in creation order. Each depth is worked out once,
    // and with the creation order as the tie-break a plain sort (which needs no buffer)
    // gives the stable order.
    std::sort(drawOrder_.begin(), drawOrder_.end(), [](const DrawOrder& a, const DrawOrder& b) {
        // A larger z is farther away and comes first. Depths 5, 2 and 5 give the first, the third
        // and then the second object, so the last one drawn at a point is also the one `raycast`
        // prefers.
        if (a.z > b.z)
            return true;
        if (b.z > a.z)
            return false;
        return a.created < b.created;
    });
    list.clear();
    for (const DrawOrder& d : drawOrder_)
        list.push_back(d.object);
}

// --- the run -------------------------------------------------------------------------

void World::recordEvent(const std::string& kind, nlohmann::json value) {
    // Without a record the event is dropped; with one it is stamped with game time, which stands
    // still in a pause.
    if (record_ != nullptr)
        record_->add(time_, kind, std::move(value));
}

void World::applicationQuit() {
    if (quitDone_)
        return;
    // Set before the calls, so a handler that asks to quit again returns at once; the destructor's
    // call likewise does nothing after an earlier quit.
    quitDone_ = true;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (components_[i] != nullptr)
            components_[i]->onApplicationQuit();
    }
}

}  // namespace engine
