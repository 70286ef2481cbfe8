#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace platform {
namespace {

constexpr int MaxLinePx = 1024;

Uint8 channel(float c) {
    return static_cast<Uint8>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
}

SDL_Rect pixelRect(const engine::Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.width));
    const int y1 = static_cast<int>(std::lround(r.y + r.height));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

/// The object's turn in degrees, counter-clockwise in the world, with its parents'.
float worldRotation(const engine::GameObject& object) {
    float deg = 0;
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent())
        deg += o->transform().rotationDeg;
    return deg;
}

/// The frame an animation shows at `now`: frames advance at its rate, then loop or hold
/// the last one.
std::size_t animationStep(const engine::SpriteAnimation& a, engine::Seconds now) {
    const double elapsed = std::max(0.0, now - a.startedAt);
    return static_cast<std::size_t>(std::floor(elapsed * a.framesPerSecond + 1e-6));
}

const std::string* animationFrame(const engine::SpriteAnimation& a, engine::Seconds now) {
    if (a.frames.empty())
        return nullptr;
    if (!(a.framesPerSecond > 0))
        return &a.frames.front();
    const std::size_t step = animationStep(a, now);
    const std::size_t index = a.loop ? step % a.frames.size() : std::min(step, a.frames.size() - 1);
    return &a.frames[index];
}

/// When the animation next shows another frame; none when it holds its frame for good.
std::optional<double> nextAnimationChange(const engine::SpriteAnimation& a, engine::Seconds now) {
    if (a.frames.size() < 2 || !(a.framesPerSecond > 0))
        return std::nullopt;
    const std::size_t step = animationStep(a, now);
    if (!a.loop && step + 1 >= a.frames.size())
        return std::nullopt;
    return a.startedAt + static_cast<double>(step + 1) / a.framesPerSecond;
}

/// The text's lines into a list kept between frames.
void splitLines(std::string_view text, std::vector<std::string_view>& lines) {
    lines.clear();
    std::size_t from = 0;
    for (;;) {
        const auto nl = text.find('\n', from);
        lines.push_back(text.substr(from, nl == std::string_view::npos ? nl : nl - from));
        if (nl == std::string_view::npos)
            return;
        from = nl + 1;
    }
}

/// Fills a rectangle of a 32-bit surface; SDL's own fill is several times slower than
/// the plain loop the compiler makes of this. False when the surface is of another kind.
bool fillSurface(SDL_Surface& surface, SDL_Rect rect, engine::Color c) {
    if (surface.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&surface))
        return false;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    if (!SDL_IntersectRect(&rect, &whole, &rect))
        return true;
    const Uint32 pixel = SDL_MapRGB(surface.format, channel(c.r), channel(c.g), channel(c.b));
    auto row = [&](int y) {
        return static_cast<Uint8*>(surface.pixels) +
               static_cast<std::ptrdiff_t>(y) * surface.pitch +
               static_cast<std::ptrdiff_t>(rect.x) * 4;
    };
    // One row by hand, the others copied from it (the library's copy is the fastest
    // store there is).
    std::fill_n(reinterpret_cast<Uint32*>(row(rect.y)), rect.w, pixel);
    for (int y = rect.y + 1; y < rect.y + rect.h; ++y)
        std::memcpy(row(y), row(rect.y), static_cast<std::size_t>(rect.w) * 4);
    return true;
}

/// Copies the part inside `clip` of a picture kept in the target's own layout, row by
/// row, as it is (that part must be opaque). SDL's own copy writes around the cache, and
/// every picture drawn over it then waits on memory. False when the two are not both of
/// one 32-bit layout.
bool copyOpaque(SDL_Surface& picture, SDL_Surface& target, SDL_Rect at, const SDL_Rect& clip) {
    if (picture.format->format != target.format->format || target.format->BytesPerPixel != 4 ||
        SDL_MUSTLOCK(&picture) || SDL_MUSTLOCK(&target))
        return false;
    SDL_Rect visible{};
    if (!SDL_IntersectRect(&at, &clip, &visible))
        return true;
    const int fromX = visible.x - at.x;
    const int fromY = visible.y - at.y;
    for (int y = 0; y < visible.h; ++y) {
        const auto* src = static_cast<const Uint8*>(picture.pixels) +
                          static_cast<std::ptrdiff_t>(fromY + y) * picture.pitch +
                          static_cast<std::ptrdiff_t>(fromX) * 4;
        auto* dst = static_cast<Uint8*>(target.pixels) +
                    static_cast<std::ptrdiff_t>(visible.y + y) * target.pitch +
                    static_cast<std::ptrdiff_t>(visible.x) * 4;
        std::memcpy(dst, src, static_cast<std::size_t>(visible.w) * 4);
    }
    return true;
}

/// True when `outer` holds all of `inner`.
bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// Where the picture's solid part lands when the picture goes to `at`.
SDL_Rect solidPart(const SDL_Rect& at, const SpriteCache::Picture& picture) {
    return SDL_Rect{at.x + picture.solid.x, at.y + picture.solid.y, picture.solid.w,
                    picture.solid.h};
}

/// A picture's box side in whole pixels, at least one.
int boxSide(float pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

SDL_RendererFlip flipOf(engine::Vec3 scale) {
    int flip = SDL_FLIP_NONE;
    if (scale.x < 0)
        flip |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0)
        flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, SDL_Surface* target)
    : renderer_(&renderer), target_(target), sprites_(renderer, target), texts_(renderer) {}

void SceneRenderer::releaseTextures() {
    wholeNext_ = true;
    sprites_.clear();
    texts_.clear();
}

void SceneRenderer::setRenderer(SDL_Renderer& renderer, SDL_Surface* target) {
    renderer_ = &renderer;
    target_ = target;
    wholeNext_ = true;
    sprites_.setRenderer(renderer, target);
    texts_.setRenderer(renderer);
}

void SceneRenderer::placeAll(const engine::World& world, engine::Vec2 shakePx) {
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    const SDL_Rect output{0, 0, outW_, outH_};
    viewport_ = pixelRect(world.viewport());
    if (!SDL_IntersectRect(&viewport_, &output, &viewport_))
        viewport_ = SDL_Rect{0, 0, 0, 0};
    pixelsPerUnit_ = static_cast<float>(viewport_.h) / world.cameraView().height;
    nextChangeAt_.reset();
    items_.clear();
    if (viewport_.w > 0 && viewport_.h > 0) {
        world.drawList(drawList_);
        for (const engine::GameObject* object : drawList_)
            items_.push_back(place(world, *object, shakePx));
    }
}

namespace {

/// FNV-1a over the bytes of what a frame looks like.
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void mix(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    template <class T>
    void value(const T& v) {
        mix(&v, sizeof v);
    }
    void text(std::string_view t) {
        value(t.size());
        mix(t.data(), t.size());
    }
};

bool isEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

}  // namespace

std::uint64_t SceneRenderer::itemDigest(const Item& item) const {
    Digest d;
    d.value(item.object->id());
    d.value(item.centre);
    d.value(item.scale);
    d.value(item.angleDeg);
    d.value(item.squashX);
    d.value(item.stretchY);
    if (item.spriteKey != nullptr) {
        d.text(*item.spriteKey);
        d.value(item.width);
        d.value(item.height);
        d.value(item.object->sprite()->tint);
    }
    if (const auto& text = item.object->textMesh()) {
        d.text(text->text);
        d.value(text->height);
        d.value(text->color);
        d.value(text->align);
        d.value(text->bold);
    }
    return d.h;
}

SDL_Rect SceneRenderer::itemBounds(const Item& item) const {
    // A text's width is known only once its lines are made: it may cover the whole view.
    if (item.object->textMesh())
        return viewport_;
    // Turned any way, the picture stays within this circle round its centre (a pixel
    // more each side for the rounding of a plain copy).
    const float reach =
        0.5f * std::hypot(item.width, item.height) * std::max({item.squashX, item.stretchY, 1.0f}) +
        2;
    const int x0 = static_cast<int>(std::floor(item.centre.x - reach));
    const int y0 = static_cast<int>(std::floor(item.centre.y - reach));
    const int x1 = static_cast<int>(std::ceil(item.centre.x + reach));
    const int y1 = static_cast<int>(std::ceil(item.centre.y + reach));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

std::uint64_t SceneRenderer::digestOf(const engine::World& world) const {
    Digest d;
    d.value(outW_);
    d.value(outH_);
    d.value(viewport_);
    const engine::GameObject* cam = world.mainCamera();
    d.value(cam != nullptr ? cam->camera()->clear : engine::Color{0, 0, 0, 1});
    d.value(world.highlightedButton());
    for (const Item& item : items_) {
        if (item.object->textMesh()) {
            d.value(itemDigest(item));
        } else if (item.spriteKey != nullptr) {
            const SDL_Rect bounds = itemBounds(item);
            if (SDL_HasIntersection(&bounds, &viewport_))
                d.value(itemDigest(item));
        }
    }
    return d.h;
}

SDL_Rect SceneRenderer::changedSince(std::uint64_t frameLook) {
    nowItems_.clear();
    for (const Item& item : items_) {
        if (item.spriteKey != nullptr || item.object->textMesh())
            nowItems_.push_back(Drawn{item.object->id(), itemDigest(item), itemBounds(item)});
    }
    // Only the software renderer keeps the last picture to draw over; a stand-in replaced
    // by its own picture looks the same to the digest, so the frame after one is whole.
    bool partial = target_ != nullptr && !wholeNext_ && !showsStandIn_ &&
                   frameLook == drawnFrame_ && nowItems_.size() == drawnItems_.size();
    SDL_Rect changed{0, 0, 0, 0};
    for (std::size_t i = 0; partial && i < nowItems_.size(); ++i) {
        const Drawn& was = drawnItems_[i];
        const Drawn& now = nowItems_[i];
        if (was.id != now.id) {
            partial = false;  // another set or order of objects
        } else if (was.look != now.look) {
            for (const SDL_Rect& r : {was.bounds, now.bounds}) {
                if (isEmpty(changed))
                    changed = r;
                else
                    SDL_UnionRect(&changed, &r, &changed);
            }
        }
    }
    std::swap(drawnItems_, nowItems_);
    drawnFrame_ = frameLook;
    wholeNext_ = false;
    if (!partial)
        return viewport_;
    SDL_Rect inView{0, 0, 0, 0};
    if (!isEmpty(changed) && !SDL_IntersectRect(&changed, &viewport_, &inView))
        inView = SDL_Rect{0, 0, 0, 0};
    // Most of the view changed: drawing it whole costs no more.
    const long long area = static_cast<long long>(inView.w) * inView.h;
    if (area * 5 > static_cast<long long>(viewport_.w) * viewport_.h * 3)
        return viewport_;
    return inView;
}

std::uint64_t SceneRenderer::viewDigest(const engine::World& world, engine::Vec2 shakePx) {
    placeAll(world, shakePx);
    return digestOf(world);
}

void SceneRenderer::draw(const engine::World& world, engine::Vec2 shakePx) {
    sprites_.setManifest(world.manifest());
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (target_ != nullptr)
        SDL_RenderFlush(renderer_);

    // Where everything goes, and the pictures that takes, made ready together.
    placeAll(world, shakePx);
    drawnDigest_ = digestOf(world);
    const engine::GameObject* cam = world.mainCamera();
    const engine::Color clear = cam != nullptr ? cam->camera()->clear : engine::Color{0, 0, 0, 1};
    Digest look;
    look.value(outW_);
    look.value(outH_);
    look.value(viewport_);
    look.value(clear);
    look.value(world.highlightedButton());
    clip_ = changedSince(look.h);
    const bool whole = clip_.x == viewport_.x && clip_.y == viewport_.y && clip_.w == viewport_.w &&
                       clip_.h == viewport_.h;
    changed_ = whole ? SDL_Rect{0, 0, outW_, outH_} : clip_;
    showsStandIn_ = false;
    const int outW = outW_;
    const int outH = outH_;
    boxes_.clear();
    for (const Item& item : items_) {
        if (item.spriteKey != nullptr)
            boxes_.emplace_back(*item.spriteKey, boxSide(item.width), boxSide(item.height));
    }
    sprites_.prepare(boxes_);

    // Black bars, and the camera's clear colour inside its viewport unless the first
    // picture (the table) covers all of it; over a changed part only, its clear colour.
    const bool covered = !items_.empty() && coversViewport(items_.front());
    if (whole) {
        clearScreen(clear, covered, outW, outH);
    } else if (!isEmpty(clip_) && !covered && !fillSurface(*target_, clip_, clear)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b),
                               255);
        SDL_RenderFillRect(renderer_, &clip_);
    }

    SDL_RenderSetClipRect(renderer_, &clip_);
    const engine::ObjectId lit = world.highlightedButton();
    for (const Item& item : items_) {
        if (!whole) {
            const SDL_Rect bounds = itemBounds(item);
            if (!SDL_HasIntersection(&bounds, &clip_)) {
                // Not drawn again, but still on the screen: its picture stays kept.
                if (item.spriteKey != nullptr)
                    (void)sprites_.get(*item.spriteKey, boxSide(item.width), boxSide(item.height));
                continue;
            }
        }
        if (item.spriteKey != nullptr) {
            drawSprite(item);
            if (lit != 0 && item.object->id() == lit)
                drawLight(item);
        }
        if (item.object->textMesh())
            drawText(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.endFrame();
    texts_.endFrame();
}

void SceneRenderer::clearScreen(engine::Color clear, bool viewportCovered, int outW, int outH) {
    const engine::Color black{0, 0, 0, 1};
    const SDL_Rect& v = viewport_;
    const std::array<SDL_Rect, 4> bars{{{0, 0, outW, v.y},
                                        {0, v.y + v.h, outW, outH - v.y - v.h},
                                        {0, v.y, v.x, v.h},
                                        {v.x + v.w, v.y, outW - v.x - v.w, v.h}}};
    if (target_ != nullptr && (viewportCovered || fillSurface(*target_, v, clear))) {
        for (const SDL_Rect& bar : bars)
            fillSurface(*target_, bar, black);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (!viewportCovered) {
        SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b),
                               255);
        SDL_RenderFillRect(renderer_, &v);
    }
}

std::optional<SDL_Rect> SceneRenderer::plainRect(const Item& item,
                                                 const SpriteCache::Picture& picture) const {
    const bool plain = item.angleDeg == 0 && flipOf(item.scale) == SDL_FLIP_NONE &&
                       item.squashX == 1 && item.stretchY == 1;
    // The rasteriser rounds a side up now and then: within a pixel it is this box's own.
    const bool ownSize = std::abs(picture.width - boxSide(item.width)) <= 1 &&
                         std::abs(picture.height - boxSide(item.height)) <= 1;
    if (!plain || !ownSize)
        return std::nullopt;
    return SDL_Rect{static_cast<int>(std::lround(item.centre.x - picture.width / 2.0f)),
                    static_cast<int>(std::lround(item.centre.y - picture.height / 2.0f)),
                    picture.width, picture.height};
}

bool SceneRenderer::coversViewport(const Item& item) {
    if (item.spriteKey == nullptr || item.object->sprite()->tint.a < 1)
        return false;
    auto picture = sprites_.get(*item.spriteKey, boxSide(item.width), boxSide(item.height));
    if (!picture)
        return false;
    auto rect = plainRect(item, *picture);
    return rect && contains(solidPart(*rect, *picture), viewport_);
}

SceneRenderer::Item SceneRenderer::place(const engine::World& world,
                                         const engine::GameObject& object, engine::Vec2 shakePx) {
    Item item;
    item.object = &object;
    item.centre = world.worldToScreen(object.worldPosition()) + shakePx;
    item.scale = object.worldScale();
    item.angleDeg = -worldRotation(object);
    if (const auto& clip = object.clip(); clip && clip->clip == "Flip") {
        const double t = (world.time() - clip->startedAt) / FlipSec;
        if (t < 1)
            changesAt(std::max(world.time(), clip->startedAt));
        if (t >= 0 && t < 1) {
            // The card narrows to its edge and opens again, a little taller midway.
            item.squashX = static_cast<float>(std::abs(std::cos(std::numbers::pi * t)));
            item.stretchY = 1 + 0.12f * static_cast<float>(std::sin(std::numbers::pi * t));
        }
    }

    const auto& sprite = object.sprite();
    if (!sprite || sprite->tint.a <= 0)
        return item;
    const std::string* key = &sprite->key;
    engine::Vec2 size = sprite->size;
    if (const auto& animation = object.spriteAnimation()) {
        if (auto next = nextAnimationChange(*animation, world.time()))
            changesAt(*next);
        if (const std::string* frame = animationFrame(*animation, world.time())) {
            key = frame;
            const engine::ArtEntry* entry =
                world.manifest() != nullptr ? world.manifest()->find(*frame) : nullptr;
            size = entry != nullptr ? entry->size : engine::Vec2{};
        }
    }
    item.width = size.x * std::abs(item.scale.x) * pixelsPerUnit_;
    item.height = size.y * std::abs(item.scale.y) * pixelsPerUnit_;
    // Nothing to see: no size (an unknown key), under half a pixel, or edge-on.
    if (item.width >= 0.5f && item.height >= 0.5f && item.squashX * item.width >= 0.5f)
        item.spriteKey = key;
    return item;
}

void SceneRenderer::changesAt(double time) {
    if (!nextChangeAt_ || time < *nextChangeAt_)
        nextChangeAt_ = time;
}

void SceneRenderer::drawSprite(const Item& item) {
    auto picture = sprites_.get(*item.spriteKey, boxSide(item.width), boxSide(item.height));
    if (!picture)
        return;
    if (picture->standIn) {
        changesAt(0);  // its own size is on its way: draw again soon
        showsStandIn_ = true;
    }
    const engine::Color tint = item.object->sprite()->tint;
    if (auto dst = plainRect(item, *picture)) {
        // Whole pixels, one texel to a pixel: the crisp common case.
        if (picture->surface != nullptr && tint == engine::Color{} && target_ != nullptr) {
            // Straight onto the software renderer's surface, after what it has queued.
            SDL_RenderFlush(renderer_);
            // What shows of it is solid: a straight copy.
            SDL_Rect shown{};
            if (!SDL_IntersectRect(&*dst, &clip_, &shown))
                return;
            SDL_Surface* copy = picture->opaque ? picture->surface : picture->solidCopy;
            if (copy != nullptr && contains(solidPart(*dst, *picture), shown) &&
                copyOpaque(*copy, *target_, *dst, shown))
                return;
            SDL_SetClipRect(target_, &clip_);
            SDL_BlitSurface(picture->surface, nullptr, target_, &*dst);
            return;
        }
        SDL_Texture* texture = sprites_.texture(*picture);
        if (texture == nullptr)
            return;
        const Uint8 alpha = channel(tint.a);
        SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_SetTextureBlendMode(
            texture, picture->opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, texture, nullptr, &*dst);
        return;
    }

    SDL_Texture* texture = sprites_.texture(*picture);
    if (texture == nullptr)
        return;
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const float dw = item.width * item.squashX;
    const float dh = item.height * item.stretchY;
    const SDL_FRect dst{item.centre.x - dw / 2, item.centre.y - dh / 2, dw, dh};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, item.angleDeg, nullptr,
                      flipOf(item.scale));
}

void SceneRenderer::drawLight(const Item& item) {
    // The button's own picture once more, added over itself: lighter in its own shape.
    auto picture = sprites_.get(*item.spriteKey, boxSide(item.width), boxSide(item.height));
    if (!picture)
        return;
    SDL_Texture* texture = sprites_.texture(*picture);
    if (texture == nullptr)
        return;
    if (target_ != nullptr)
        SDL_RenderFlush(renderer_);  // after the plain copies made straight to the surface
    const engine::Color tint = item.object->sprite()->tint;
    SDL_SetTextureColorMod(texture, channel(tint.r * LightShare), channel(tint.g * LightShare),
                           channel(tint.b * LightShare));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    const float dw = item.width * item.squashX;
    const float dh = item.height * item.stretchY;
    const SDL_FRect dst{item.centre.x - dw / 2, item.centre.y - dh / 2, dw, dh};
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, item.angleDeg, nullptr,
                      flipOf(item.scale));
}

void SceneRenderer::drawText(const Item& item) {
    const engine::TextMesh& mesh = *item.object->textMesh();
    if (mesh.text.empty() || mesh.color.a <= 0)
        return;
    const float sy = std::abs(item.scale.y);
    const int linePx = static_cast<int>(std::lround(mesh.height * sy * pixelsPerUnit_));
    if (linePx < 1 || linePx > MaxLinePx || item.squashX * static_cast<float>(linePx) < 0.5f)
        return;
    // A text squeezed or stretched sideways keeps its font and scales its width.
    const float widthScale = (sy > 0 ? std::abs(item.scale.x) / sy : 1) * item.squashX;

    std::vector<std::string_view>& lines = lines_;
    splitLines(mesh.text, lines);
    const int skip = texts_.lineSkip(linePx, mesh.bold);
    const float blockHeight =
        static_cast<float>(skip * static_cast<int>(lines.size() - 1) + linePx) * item.stretchY;
    const float top = item.centre.y - blockHeight / 2;
    const SDL_RendererFlip flip = flipOf(item.scale);
    const bool plain =
        item.angleDeg == 0 && flip == SDL_FLIP_NONE && widthScale == 1 && item.stretchY == 1;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto line = texts_.line(lines[i], linePx, mesh.bold);
        if (!line)
            continue;
        SDL_SetTextureColorMod(line->texture, channel(mesh.color.r), channel(mesh.color.g),
                               channel(mesh.color.b));
        SDL_SetTextureAlphaMod(line->texture, channel(mesh.color.a));
        const float lw = static_cast<float>(line->width) * widthScale;
        const float lh = static_cast<float>(line->height) * item.stretchY;
        float x = item.centre.x - lw / 2;
        if (mesh.align == engine::TextAlign::Left)
            x = item.centre.x;
        else if (mesh.align == engine::TextAlign::Right)
            x = item.centre.x - lw;
        const float y = top + static_cast<float>(skip * static_cast<int>(i)) * item.stretchY;
        if (plain) {
            const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                               line->width, line->height};
            SDL_RenderCopy(renderer_, line->texture, nullptr, &dst);
            continue;
        }
        // Turned about the object's position, as a whole block.
        const SDL_FRect dst{x, y, lw, lh};
        const SDL_FPoint pivot{item.centre.x - x, item.centre.y - y};
        SDL_RenderCopyExF(renderer_, line->texture, nullptr, &dst, item.angleDeg, &pivot, flip);
    }
}

}  // namespace platform
