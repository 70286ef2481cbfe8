// A scene object: a name, a tag, a transform, what it shows and the components that
// give it behaviour. The world owns every object; an object owns its components.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Time.h"

namespace engine {

class Behaviour;
class World;

using ObjectId = std::uint64_t;

struct Transform {
    Vec3 position;          // relative to the parent, world units
    Vec3 scale{1, 1, 1};    // relative to the parent
    float rotationDeg = 0;  // about the depth axis, counter-clockwise
};

/// A picture from the art manifest; its size (world units at scale 1) comes from there.
struct Sprite {
    std::string key;
    Vec2 size;
    Color tint;
};

enum class TextAlign { Left, Center, Right };

/// A line (or lines, split at '\n') of text drawn at the object's position.
struct TextMesh {
    std::string text;
    float height = 0.3f;  // world units of one line
    Color color{0.1f, 0.08f, 0.06f, 1};
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

/// A sprite that cycles through frames of the art manifest.
struct SpriteAnimation {
    std::vector<std::string> frames;
    float framesPerSecond = 10;
    bool loop = true;
    Seconds startedAt = 0;
};

/// A named clip playing on the object ("Flip"), with the time it began.
struct ClipPlay {
    std::string clip;
    Seconds startedAt = 0;
};

/// A press on this object delivers a message to a handler object.
struct ButtonBinding {
    std::string target;   // the object that receives the press, by name
    std::string handler;  // the handler name registered there
    std::string argument;
};

/// How an open popup holds the touches. A modal object, while it is active, takes every
/// touch: the ray from the camera reaches only it and its children, so nothing behind it
/// can be touched or pressed. Of several open modals the one made last is on top and the
/// others wait behind it. A pausing modal (the exit question) also holds the rest of the
/// world still until it goes: no component updates, no routine, tween or timer runs and
/// the game clock stops; only its buttons act.
enum class Modality { None, Modal, Pausing };

/// An orthographic camera: it shows the rectangle of `halfHeight` around its position,
/// as wide as the aspect ratio makes it.
struct Camera {
    float halfHeight = 6;
    float aspect = 9.0f / 16.0f;  // width over height
    Color clear{0, 0, 0, 1};
};

class GameObject {
  public:
    GameObject(World& world, ObjectId id, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // --- identity ---
    [[nodiscard]] ObjectId id() const { return id_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name);
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    [[nodiscard]] World& world() const { return *world_; }

    // --- transform (local to the parent) ---
    // Every change of what an object shows or how it stands tells the world (see
    // World::sceneRevision); the accessors that hand out a part to change count as one.
    [[nodiscard]] Transform& transform();
    [[nodiscard]] const Transform& transform() const { return transform_; }
    [[nodiscard]] Vec3 position() const { return transform_.position; }
    void setPosition(Vec3 p) {
        if (p != transform_.position) {
            transform_.position = p;
            changed();
        }
    }
    [[nodiscard]] Vec3 scale() const { return transform_.scale; }
    void setScale(Vec3 s) {
        if (s != transform_.scale) {
            transform_.scale = s;
            changed();
        }
    }
    void setScale(float s) { setScale(Vec3{s, s, s}); }
    [[nodiscard]] Vec3 worldPosition() const;
    [[nodiscard]] Vec3 worldScale() const;

    // --- switches ---
    [[nodiscard]] bool activeSelf() const { return active_; }
    [[nodiscard]] bool activeInHierarchy() const;
    void setActive(bool on);
    [[nodiscard]] bool rendererEnabled() const { return renderer_; }
    void setRendererEnabled(bool on);
    [[nodiscard]] bool colliderEnabled() const { return collider_; }
    void setColliderEnabled(bool on);
    /// Switches the renderer of this object and of all its children.
    void setRendererEnabledRecursive(bool on);
    [[nodiscard]] Modality modality() const { return modality_; }
    void setModality(Modality m);
    /// The children (by name, the first one shown wins) that Enter presses while this
    /// object is the modal on top: a dialog's main answer. None: Enter does nothing.
    [[nodiscard]] const std::vector<std::string>& enterButtons() const { return enterButtons_; }
    void setEnterButtons(std::vector<std::string> names) { enterButtons_ = std::move(names); }
    /// The child the back key presses while this object is the modal on top, as a phone's
    /// back key cancels a dialog. Empty: the back key goes to the screen as ever.
    [[nodiscard]] const std::string& backButton() const { return backButton_; }
    void setBackButton(std::string name) { backButton_ = std::move(name); }

    // --- what it shows ---
    [[nodiscard]] const std::optional<Sprite>& sprite() const { return sprite_; }
    /// Shows the manifest picture `key`; an unknown key is logged and shows nothing.
    void setSprite(const std::string& key);
    void clearSprite();
    /// Tints the sprite (white leaves it as drawn; alpha fades it).
    void setTint(Color tint);
    [[nodiscard]] std::optional<TextMesh>& textMesh();
    [[nodiscard]] const std::optional<TextMesh>& textMesh() const { return text_; }
    /// Sets the text of the object's text mesh, creating one when it has none.
    void setText(std::string text);
    [[nodiscard]] std::string text() const { return text_ ? text_->text : std::string(); }
    [[nodiscard]] std::optional<SpriteAnimation>& spriteAnimation();
    [[nodiscard]] const std::optional<SpriteAnimation>& spriteAnimation() const {
        return animation_;
    }
    void setSpriteAnimation(SpriteAnimation a);
    /// Plays a named clip ("Flip") from now on.
    void playClip(const std::string& clip);
    [[nodiscard]] const std::optional<ClipPlay>& clip() const { return clip_; }
    [[nodiscard]] std::optional<ButtonBinding>& button();
    [[nodiscard]] const std::optional<ButtonBinding>& button() const { return button_; }
    /// Whether the object lights up under the mouse as a button does: every object with
    /// a button, and one its screen answers by its name or tag.
    [[nodiscard]] bool lightsUp() const { return lightsUp_ || button_.has_value(); }
    void setLightsUp(bool on) { lightsUp_ = on; }
    [[nodiscard]] std::optional<Camera>& camera();
    [[nodiscard]] const std::optional<Camera>& camera() const { return camera_; }

    /// The rectangle the object covers in the world (sprite size times scale, around its
    /// position); none when it shows no sprite.
    [[nodiscard]] std::optional<Rect> worldRect() const;

    // --- hierarchy ---
    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] const std::vector<GameObject*>& children() const { return children_; }
    /// Re-parents the object (nullptr makes it a root); the local transform is kept.
    void setParent(GameObject* parent);
    /// The first child (at any depth) with that name.
    [[nodiscard]] GameObject* findChild(const std::string& name) const;

    // --- components ---
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Behaviour>>& components() const {
        return components_;
    }
    /// Delivers a message to every component that registered the handler; false when
    /// none did.
    bool sendMessage(const std::string& handler, const std::string& argument = "");

    // --- lifetime ---
    [[nodiscard]] bool destroyPending() const { return destroyPending_; }
    [[nodiscard]] bool destroyedAtOnce() const { return destroyedAtOnce_; }
    [[nodiscard]] bool persistent() const { return persistent_; }

  private:
    friend class World;
    void attach(std::unique_ptr<Behaviour> component);
    /// Tells the world that something of this object changed.
    void changed();

    World* world_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    bool active_ = true;
    bool renderer_ = true;
    bool collider_ = true;
    Modality modality_ = Modality::None;
    std::vector<std::string> enterButtons_;
    std::string backButton_;
    bool lightsUp_ = false;
    std::optional<Sprite> sprite_;
    std::optional<TextMesh> text_;
    std::optional<SpriteAnimation> animation_;
    std::optional<ClipPlay> clip_;
    std::optional<ButtonBinding> button_;
    std::optional<Camera> camera_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    bool destroyPending_ = false;
    bool destroyedAtOnce_ = false;
    bool persistent_ = false;
};

// Scene objects are looked up by name and may be missing from a scene; these leave a
// missing one alone.

/// Shows (or hides) an object with all its children.
void show(GameObject* object, bool on = true);
/// Sets an object's text.
void setText(GameObject* object, std::string text);

}  // namespace engine
