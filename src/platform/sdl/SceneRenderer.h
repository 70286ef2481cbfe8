// Draws a world into an SDL renderer: black bars around the camera's viewport, then
// every object of the draw list back to front, its sprite (or the current frame of its
// animation) and its text, with position, scale, rotation and tint, and the "Flip" clip
// as a card turning over; the button under the mouse (or the keyboard's) drawn lighter.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace platform {

class SceneRenderer {
  public:
    /// `renderer` must outlive this. `target` is the surface a software renderer draws
    /// into, for its fast plain copies; none for a GPU renderer.
    SceneRenderer(SDL_Renderer& renderer, SDL_Surface* target);

    /// Drops every texture and picture; call it before the renderer they belong to goes.
    void releaseTextures();
    /// Draws with another renderer from now on. Precondition: `releaseTextures` was
    /// called before the old renderer went.
    void setRenderer(SDL_Renderer& renderer, SDL_Surface* target);

    /// Draws one frame of the world into the renderer (not presented). `shakePx` moves
    /// the picture inside its viewport.
    void draw(const engine::World& world, engine::Vec2 shakePx = {});
    /// The game time at which the picture last drawn changes by itself, with the world
    /// as it was: the next frame of an animation, at once while a card turns over or a
    /// stand-in waits for its picture; none when it stays still.
    [[nodiscard]] std::optional<double> nextChangeAt() const { return nextChangeAt_; }

    /// A digest of the picture a frame of the world would draw now: of what lies inside
    /// the viewport only, so that a change out of sight (a cloud drifting beyond the
    /// edge) leaves it as it was. Renews `nextChangeAt` as a frame would.
    [[nodiscard]] std::uint64_t viewDigest(const engine::World& world, engine::Vec2 shakePx = {});
    /// The digest of the frame drawn last.
    [[nodiscard]] std::uint64_t drawnDigest() const { return drawnDigest_; }
    /// The frame drawn last holds a stand-in that its own picture replaces soon.
    [[nodiscard]] bool showsStandIn() const { return showsStandIn_; }
    /// The part of the output the last `draw` changed: with the software renderer only the
    /// parts whose look changed since the frame before are drawn again; all of it else.
    [[nodiscard]] const SDL_Rect& changedRect() const { return changed_; }
    /// The next frame is drawn whole (the window lost its picture).
    void drawWholeNext() { wholeNext_ = true; }

    [[nodiscard]] SpriteCache& sprites() { return sprites_; }
    [[nodiscard]] TextCache& texts() { return texts_; }

    /// How long the "Flip" clip takes, in seconds of game time.
    static constexpr double FlipSec = 0.3;

  private:
    /// One object of the frame: where it stands on the screen and how it is turned.
    struct Item {
        const engine::GameObject* object = nullptr;
        engine::Vec2 centre;  // pixels
        engine::Vec3 scale;   // world scale
        float angleDeg = 0;   // clockwise on the screen, as SDL turns
        float squashX = 1;    // the flip clip's squash and stretch
        float stretchY = 1;
        const std::string* spriteKey = nullptr;  // none: no picture to draw
        float width = 0;                         // of the picture's box, pixels
        float height = 0;
    };

    /// The viewport and the scale of the frame, and where each object of the draw list
    /// goes, into `items_`.
    void placeAll(const engine::World& world, engine::Vec2 shakePx);
    /// The digest of `items_` as placed, of the parts inside the viewport.
    [[nodiscard]] std::uint64_t digestOf(const engine::World& world) const;
    /// The look of one placed item, and the box on the output it may cover.
    [[nodiscard]] std::uint64_t itemDigest(const Item& item) const;
    [[nodiscard]] SDL_Rect itemBounds(const Item& item) const;
    /// What of the output this frame must draw, from the looks of the frame before.
    [[nodiscard]] SDL_Rect changedSince(std::uint64_t frameDigest);
    [[nodiscard]] Item place(const engine::World& world, const engine::GameObject& object,
                             engine::Vec2 shakePx);
    void clearScreen(engine::Color clear, bool viewportCovered, int outW, int outH);
    /// Where a picture goes when it is copied one texel to a pixel (not turned, mirrored,
    /// squashed, nor a stand-in of another size); none otherwise.
    [[nodiscard]] std::optional<SDL_Rect> plainRect(const Item& item,
                                                    const SpriteCache::Picture& picture) const;
    /// True when the item is an opaque picture over all of the viewport.
    [[nodiscard]] bool coversViewport(const Item& item);
    void drawSprite(const Item& item);
    /// Lights a button the mouse points at or the keyboard has selected.
    void drawLight(const Item& item);
    /// How much of its own colour a lit button gains.
    static constexpr float LightShare = 0.28f;
    void drawText(const Item& item);
    /// Notes a game time at which the picture changes by itself.
    void changesAt(double time);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    SpriteCache sprites_;
    TextCache texts_;
    SDL_Rect viewport_{};
    float pixelsPerUnit_ = 1;
    std::optional<double> nextChangeAt_;
    std::uint64_t drawnDigest_ = 0;
    /// Each item of the frame drawn last: its object, its look and its box.
    struct Drawn {
        std::uint64_t id = 0;
        std::uint64_t look = 0;
        SDL_Rect bounds{};
    };
    std::vector<Drawn> drawnItems_;
    std::vector<Drawn> nowItems_;
    std::uint64_t drawnFrame_ = 0;  // the look of the whole output drawn last
    bool wholeNext_ = true;
    SDL_Rect changed_{};
    SDL_Rect clip_{};  // what this frame draws, inside the viewport
    bool showsStandIn_ = false;
    int outW_ = 0;
    int outH_ = 0;
    // Kept from frame to frame, so that a frame allocates nothing.
    std::vector<const engine::GameObject*> drawList_;
    std::vector<Item> items_;
    std::vector<SpriteCache::BoxView> boxes_;
    std::vector<std::string_view> lines_;
};

}  // namespace platform
