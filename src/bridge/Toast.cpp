#include "bridge/Toast.h"

#include "engine/ArtManifest.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

// In a view 10 units tall the strip stands this far below the middle: under the picture
// and its buttons, above the page buttons. Other views place it in proportion.
constexpr float BelowMiddle = 3.66f;
// At the top it stands this far above the middle: over the opponent's hidden hand, above
// the table's counters.
constexpr float AboveMiddle = 4.62f;
constexpr float ViewHalfHeight = 5.0f;
// In front of every screen's own objects and popups.
constexpr float Depth = -6.0f;
constexpr float TextHeight = 0.2f;
constexpr engine::Color TextColor{1.0f, 0.96f, 0.86f, 1.0f};

/// Where the toast stands in the camera's view.
engine::Vec3 placeInView(const engine::World& world, Toast::Place place) {
    const float offset = place == Toast::Place::Top ? AboveMiddle : -BelowMiddle;
    const engine::GameObject* camera = world.mainCamera();
    if (camera == nullptr || !camera->camera())
        return engine::Vec3{0, offset, Depth};
    const engine::Vec3 eye = camera->worldPosition();
    return engine::Vec3{eye.x, eye.y + offset * camera->camera()->halfHeight / ViewHalfHeight,
                        Depth};
}

}  // namespace

engine::GameObject& Toast::show(engine::World& world, const std::string& text,
                                engine::Seconds showFor, Place place) {
    if (engine::GameObject* old = showing(world))
        world.destroyImmediate(*old);

    engine::GameObject& toast = world.createObject(ObjectName);
    const engine::ArtManifest* manifest = world.manifest();
    // Without its strip the text still says what happened.
    if (manifest != nullptr && manifest->find(Picture) != nullptr)
        toast.setSprite(Picture);
    toast.setPosition(placeInView(world, place));
    toast.setColliderEnabled(false);

    engine::GameObject& line = world.createObject(TextObject);
    line.setParent(&toast);
    line.setColliderEnabled(false);
    engine::TextMesh mesh;
    mesh.text = text;
    mesh.height = TextHeight;
    mesh.color = TextColor;
    mesh.align = engine::TextAlign::Center;
    mesh.bold = true;
    line.textMesh() = mesh;
    // A block of lines is drawn centred on its object: the middle of the strip.
    line.setPosition(engine::Vec3{0, 0, -0.01f});

    toast.addComponent<Toast>().showFor_ = showFor;
    return toast;
}

engine::GameObject* Toast::showing(const engine::World& world) {
    engine::GameObject* toast = world.find(ObjectName);
    return toast != nullptr && toast->getComponent<Toast>() != nullptr ? toast : nullptr;
}

std::string Toast::showingText(const engine::World& world) {
    const engine::GameObject* toast = showing(world);
    const engine::GameObject* line = toast != nullptr ? toast->findChild(TextObject) : nullptr;
    return line != nullptr ? line->text() : std::string();
}

void Toast::start() {
    invokeAfter(showFor_, [this] { world().destroy(gameObject()); });
}
