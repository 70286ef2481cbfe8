/*
 * Implements the scene object's state changes, hierarchy walks and message delivery. Setters store
 * the new value and then report through changed() to the world, and many return early when nothing
 * differs, so that repeated calls in a frame cost no scene change. World position and scale are
 * not cached but computed up the parent chain at each request. Parent and child links are plain
 * pointers, while components are owned here and also registered with the world from attach() until
 * the destructor.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() {
    // The world was handed raw pointers in attach(), so they are withdrawn here while the
    // components still exist; the member vector frees them only after this body ends.
    for (auto& c : components_)
        world_->unregisterComponent(c.get());
}

void GameObject::setModality(Modality m) {
    world_->noteModality(modality_, m);
    modality_ = m;
}

void GameObject::setName(std::string name) {
    // The old name is kept because the world needs both: the new one is already readable from the
    // object when renameObject runs.
    std::string old = std::exchange(name_, std::move(name));
    world_->renameObject(*this, old);
    changed();
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_)
        return;
    tag_ = std::move(tag);
    changed();
}

void GameObject::changed() {
    world_->noteChange();
}

Transform& GameObject::transform() {
    // The change is reported before the caller writes, so a reference kept and written to later
    // goes unreported; ask for it anew for each change.
    changed();
    return transform_;
}

void GameObject::setActive(bool on) {
    if (on == active_)
        return;
    active_ = on;
    changed();
}

void GameObject::setRendererEnabled(bool on) {
    if (on == renderer_)
        return;
    renderer_ = on;
    changed();
}

void GameObject::setColliderEnabled(bool on) {
    if (on == collider_)
        return;
    collider_ = on;
    changed();
}

void GameObject::clearSprite() {
    if (!sprite_)
        return;
    sprite_.reset();
    changed();
}

void GameObject::setTint(Color tint) {
    if (!sprite_ || sprite_->tint == tint)
        return;
    sprite_->tint = tint;
    changed();
}

std::optional<TextMesh>& GameObject::textMesh() {
    changed();
    return text_;
}

std::optional<SpriteAnimation>& GameObject::spriteAnimation() {
    changed();
    return animation_;
}

std::optional<ButtonBinding>& GameObject::button() {
    changed();
    return button_;
}

std::optional<Camera>& GameObject::camera() {
    changed();
    return camera_;
}

Vec3 GameObject::worldPosition() const {
    if (parent_ == nullptr)
        return transform_.position;
    // The parent's scale stretches the offset, but its rotation does not turn it. With a parent at
    // x = 2 and scale 2, a child at local x = 1 stands at 2 + 1 * 2 = 4.
    return parent_->worldPosition() + transform_.position.times(parent_->worldScale());
}

Vec3 GameObject::worldScale() const {
    if (parent_ == nullptr)
        return transform_.scale;
    return transform_.scale.times(parent_->worldScale());
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_)
            return false;
    }
    return !destroyedAtOnce_;
}

void GameObject::setRendererEnabledRecursive(bool on) {
    setRendererEnabled(on);
    for (GameObject* child : children_)
        child->setRendererEnabledRecursive(on);
}

void GameObject::setSprite(const std::string& key) {
    const ArtManifest* manifest = world_->manifest();
    const ArtEntry* entry = manifest != nullptr ? manifest->find(key) : nullptr;
    if (entry == nullptr) {
        logLine("no picture '" + key + "' in the art manifest (object '" + name_ +
                "'); add it to assets/art/manifest.json");
        // The key is kept with a zero size, so worldRect() yields an empty rectangle at the
        // object's position rather than none.
        sprite_ = Sprite{key, Vec2{0, 0}, Color{}};
        changed();
        return;
    }
    if (sprite_ && sprite_->key == key && sprite_->size == entry->size)
        return;
    sprite_ = Sprite{key, entry->size, sprite_ ? sprite_->tint : Color{}};
    changed();
}

void GameObject::setText(std::string text) {
    if (text_ && text_->text == text)
        return;
    if (!text_)
        text_.emplace();
    text_->text = std::move(text);
    changed();
}

void GameObject::setSpriteAnimation(SpriteAnimation a) {
    a.startedAt = world_->time();
    // Must precede the move below, which empties the frame list.
    if (!a.frames.empty())
        setSprite(a.frames.front());
    animation_ = std::move(a);
    changed();
}

void GameObject::playClip(const std::string& clip) {
    clip_ = ClipPlay{clip, world_->time()};
    changed();
}

std::optional<Rect> GameObject::worldRect() const {
    if (!sprite_)
        return std::nullopt;
    const Vec3 p = worldPosition();
    const Vec3 s = worldScale();
    // A negative scale mirrors the picture, yet the width must stay positive: size 2 at scale -1.5
    // gives 3.
    const float w = sprite_->size.x * std::abs(s.x);
    const float h = sprite_->size.y * std::abs(s.y);
    return Rect{p.x - w / 2, p.y - h / 2, w, h};
}

// The new parent must not be this object or one of its descendants, or the walks along the parent
// chain would never end.
void GameObject::setParent(GameObject* parent) {
    if (parent_ == parent)
        return;
    if (parent_ != nullptr)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_ != nullptr)
        parent_->children_.push_back(this);
    changed();
}

GameObject* GameObject::findChild(const std::string& name) const {
    for (GameObject* child : children_) {
        // Skips the whole subtree of such a child, not just the child itself.
        if (child->destroyedAtOnce_)
            continue;
        if (child->name_ == name)
            return child;
        if (GameObject* deeper = child->findChild(name))
            return deeper;
    }
    return nullptr;
}

bool GameObject::sendMessage(const std::string& handler, const std::string& argument) {
    bool taken = false;
    // A handler may add components; walk by index.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The call stands left of the || so that later components still get the message after one
        // has taken it.
        taken = components_[i]->handleMessage(handler, argument) || taken;
    }
    return taken;
}

void GameObject::attach(std::unique_ptr<Behaviour> component) {
    component->object_ = this;
    Behaviour* raw = component.get();
    components_.push_back(std::move(component));
    changed();
    // Registration comes last, when the component already knows its object and is owned by it.
    world_->registerComponent(raw);
}

void show(GameObject* object, bool on) {
    if (object != nullptr)
        object->setRendererEnabledRecursive(on);
}

void setText(GameObject* object, std::string text) {
    if (object != nullptr)
        object->setText(std::move(text));
}

}  // namespace engine
