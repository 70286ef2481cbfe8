#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "engine/FileIo.h"
#include "engine/Log.h"
#include "platform/sdl/ThreadSupport.h"

namespace platform {
namespace {

constexpr std::size_t MaxSvgBytes = 8u << 20;
constexpr int MaxSide = 4096;
constexpr unsigned MaxWorkers = 8;
// A picture is cut into bands of about this many pixels, one band per worker at most.
constexpr int BandPixels = 40000;
// A picture whose solid part is at least this many pixels keeps a copy for straight
// copies (a table design, a popup's panel).
constexpr int SolidCopyPixels = 65536;
// The memory of the pictures kept, textures and surfaces together: room for every card at
// each of the handful of sizes a hand shows it at (in the hand, on the floor, captured,
// lifted large) with the tables and popups, about 60 MB with the software renderer.
// Beyond it, the pictures drawn longest ago go.
constexpr std::size_t BudgetBytes = std::size_t{16} << 20;

/// The box a picture is made for: huge boxes (a card zoomed far past the screen) keep
/// their shape at a sane size.
SpriteCache::BoxView saneBox(std::string_view key, int width, int height) {
    if (width > MaxSide || height > MaxSide) {
        const double k = static_cast<double>(MaxSide) / std::max(width, height);
        width = std::max(1, static_cast<int>(width * k));
        height = std::max(1, static_cast<int>(height * k));
    }
    return SpriteCache::BoxView{key, width, height};
}

/// The pixel at (x, y) of an ARGB8888 surface is opaque.
bool solidAt(const SDL_Surface& s, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * s.pitch);
    return (row[x] >> 24) == 0xff;
}

/// Every pixel of the rectangle of an ARGB8888 surface is opaque.
bool solidIn(const SDL_Surface& s, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (!solidAt(s, x, y))
                return false;
        }
    }
    return true;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer& renderer, SDL_Surface* target)
    : renderer_(&renderer), target_(target) {
    // The rasteriser's own layout and the one pictures are kept in.
    for (Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
        if (SDL_PixelFormat* held = SDL_AllocFormat(format))
            heldFormats_.push_back(held);
    }
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const unsigned count = ThreadsAvailable ? std::min(MaxWorkers, cores - 1) : 0;
    for (unsigned i = 0; i < count; ++i)
        workers_.emplace_back([this] { workerLoop(); });
}

SpriteCache::~SpriteCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& t : workers_)
        t.join();
    for (SDL_PixelFormat* held : heldFormats_)
        SDL_FreeFormat(held);
}

void SpriteCache::setManifest(const engine::ArtManifest* manifest) {
    if (manifest == manifest_)
        return;
    clear();
    sources_.clear();
    manifest_ = manifest;
}

void SpriteCache::setRenderer(SDL_Renderer& renderer, SDL_Surface* target) {
    clear();
    renderer_ = &renderer;
    target_ = target;
}

// --- a frame ---------------------------------------------------------------------------

void SpriteCache::prepare(const std::vector<BoxView>& boxes) {
    collect();
    std::set<Box, BoxOrder> waitFor;
    for (const BoxView& asked : boxes) {
        const BoxView box = saneBox(std::get<0>(asked), std::get<1>(asked), std::get<2>(asked));
        if (pictures_.contains(box))
            continue;
        const std::string_view key = std::get<0>(box);
        const Box owned{std::string(key), std::get<1>(box), std::get<2>(box)};
        if (hasAnySize(key)) {
            // A stand-in will do; a size asked for two frames running is worth making.
            if (wantedLastFrame_.contains(box))
                enqueue(owned, false);
        } else if (source(key) != nullptr) {
            enqueue(owned, true);
            waitFor.insert(owned);
        }
    }
    if (!waitFor.empty())
        collect(&waitFor);
}

std::optional<SpriteCache::Picture> SpriteCache::get(const std::string& key, int width,
                                                     int height) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const BoxView view = saneBox(key, width, height);
    if (auto it = pictures_.find(view); it != pictures_.end())
        return picture(it->second);
    // Only a size not made yet needs remembering (see `prepare`).
    const Box box{key, std::get<1>(view), std::get<2>(view)};
    wantedThisFrame_.insert(box);
    if (Entry* standIn = nearestSize(key, std::get<1>(box), std::get<2>(box))) {
        Picture shown = picture(*standIn);
        shown.standIn = true;
        return shown;
    }

    // Not prepared (nor ever seen): make it now, on this thread.
    const Source* src = source(key);
    if (src == nullptr)
        return std::nullopt;
    adopt(rasterise(Job{box, src->svg, generation_}));
    if (auto it = pictures_.find(box); it != pictures_.end())
        return picture(it->second);
    return std::nullopt;
}

void SpriteCache::endFrame() {
    collect();
    wantedLastFrame_ = std::move(wantedThisFrame_);
    wantedThisFrame_.clear();
    ++frame_;
    if (bytes_ > BudgetBytes)
        releaseLeastRecent();
}

void SpriteCache::releaseLeastRecent() {
    // A card goes back and forth between the same few sizes, hand after hand: a size is
    // kept until the budget is spent, not dropped when another size of it is drawn.
    std::vector<std::pair<std::uint64_t, Box>> byAge;
    byAge.reserve(pictures_.size());
    for (const auto& [box, e] : pictures_)
        byAge.emplace_back(e.lastUsedFrame, box);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [lastUsed, box] : byAge) {
        if (bytes_ <= BudgetBytes || lastUsed + 1 >= frame_)
            break;  // what the last frame drew stays
        auto it = pictures_.find(box);
        bytes_ -= it->second.bytes;
        pictures_.erase(it);
    }
}

void SpriteCache::clear() {
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        // Queued jobs go; the running ones finish and are dropped by their generation.
        urgent_.clear();
        background_.clear();
        inFlight_.clear();
        done_.clear();
    }
    pictures_.clear();
    bytes_ = 0;
    wantedLastFrame_.clear();
    wantedThisFrame_.clear();
}

// --- the workers -----------------------------------------------------------------------

SpriteCache::Raster SpriteCache::rasterise(const Job& job) {
    const auto& [key, width, height] = job.box;
    Raster r{job.box, job.generation, nullptr, false, {}, {}};
    SDL_RWops* rw = SDL_RWFromConstMem(job.svg->data(), static_cast<int>(job.svg->size()));
    SurfacePtr drawn(rw != nullptr ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
    if (rw != nullptr)
        SDL_RWclose(rw);
    // One layout for every picture: the fast copies and the opacity test rely on it.
    if (drawn)
        r.surface.reset(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!r.surface) {
        r.error = SDL_GetError();
        return r;
    }
    measureSolid(r);
    return r;
}

void SpriteCache::measureSolid(Raster& r) {
    const SDL_Surface& s = *r.surface;
    SDL_Rect solid{0, 0, s.w, s.h};
    r.opaque = solidIn(s, solid);
    if (r.opaque) {
        r.solid = solid;
        return;
    }
    // Trim the edge rows and columns that hold a see-through pixel, rows first or
    // columns first, whichever leaves more; what is left counts when it is opaque
    // throughout (a picture with a hole has no solid part).
    auto trim = [&](bool rowsFirst) {
        SDL_Rect t{0, 0, s.w, s.h};
        auto rowSolid = [&](int y) { return solidIn(s, SDL_Rect{t.x, y, t.w, 1}); };
        auto columnSolid = [&](int x) { return solidIn(s, SDL_Rect{x, t.y, 1, t.h}); };
        for (int pass = 0; pass < 2; ++pass) {
            if ((pass == 0) == rowsFirst) {
                while (t.h > 0 && !rowSolid(t.y)) {
                    ++t.y;
                    --t.h;
                }
                while (t.h > 0 && !rowSolid(t.y + t.h - 1))
                    --t.h;
            } else {
                while (t.w > 0 && !columnSolid(t.x)) {
                    ++t.x;
                    --t.w;
                }
                while (t.w > 0 && !columnSolid(t.x + t.w - 1))
                    --t.w;
            }
        }
        return t;
    };
    const SDL_Rect byRows = trim(true);
    const SDL_Rect byColumns = trim(false);
    solid = byRows.w * byRows.h >= byColumns.w * byColumns.h ? byRows : byColumns;
    if (solid.w > 0 && solid.h > 0 && solidIn(s, solid))
        r.solid = solid;
}

std::optional<SpriteCache::Raster> SpriteCache::rasteriseBand(const Job& job, std::mutex& mutex) {
    Assembly& a = *job.assembly;
    const int width = std::get<1>(job.box);
    bool ok = false;
    if (auto band = svgBand(*job.svg, a.pixelsPerUnit, job.y0, job.y1)) {
        Job part{{std::get<0>(job.box), width, job.y1 - job.y0},
                 std::make_shared<const std::string>(std::move(*band)),
                 job.generation,
                 {},
                 0,
                 0};
        Raster r = rasterise(part);
        if (r.surface) {
            // The bands cover rows of their own: copying needs no lock.
            const int rows = std::min(job.y1 - job.y0, r.surface->h);
            const int bytes = 4 * std::min(width, r.surface->w);
            for (int y = 0; y < rows; ++y) {
                std::memcpy(static_cast<Uint8*>(a.surface->pixels) +
                                static_cast<std::ptrdiff_t>(job.y0 + y) * a.surface->pitch,
                            static_cast<const Uint8*>(r.surface->pixels) +
                                static_cast<std::ptrdiff_t>(y) * r.surface->pitch,
                            static_cast<std::size_t>(bytes));
            }
            ok = true;
        }
    }
    {
        std::lock_guard lock(mutex);
        a.failed = a.failed || !ok;
        if (--a.bandsLeft > 0)
            return std::nullopt;
    }
    // The last band: the whole picture, or (when a band would not draw) the picture
    // rasterised in one piece after all.
    if (a.failed)
        return rasterise(Job{job.box, job.svg, job.generation, {}, 0, 0});
    Raster whole{job.box, job.generation, std::move(a.surface), false, {}, {}};
    measureSolid(whole);
    return whole;
}

void SpriteCache::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stopping_ || !urgent_.empty() || !background_.empty(); });
        if (stopping_)
            return;
        auto& queue = !urgent_.empty() ? urgent_ : background_;
        Job job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        std::optional<Raster> raster;
        if (job.assembly)
            raster = rasteriseBand(job, mutex_);
        else
            raster = rasterise(job);
        lock.lock();
        if (!raster)
            continue;
        if (raster->generation == generation_) {
            inFlight_.erase(job.box);
            done_.push_back(std::move(*raster));
        }
        finished_.notify_all();
    }
}

void SpriteCache::enqueue(const Box& box, bool urgent) {
    const Source* src = source(std::get<0>(box));
    if (src == nullptr)
        return;
    if (workers_.empty()) {
        adopt(rasterise(Job{box, src->svg, generation_}));
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (!inFlight_.insert(box).second) {
            // Already on its way; a picture needed now goes before the background ones.
            if (urgent) {
                for (auto it = background_.begin(); it != background_.end();) {
                    if (it->box == box) {
                        urgent_.push_back(std::move(*it));
                        it = background_.erase(it);
                    } else {
                        ++it;
                    }
                }
            }
            return;
        }
        auto& queue = urgent ? urgent_ : background_;
        const auto& [key, width, height] = box;
        // A large picture goes in bands, one for each worker that may take it.
        const int bands = std::min(static_cast<int>(workers_.size()), width * height / BandPixels);
        SurfacePtr whole;
        if (bands >= 2 && src->size)
            whole.reset(
                SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (whole) {
            auto assembly = std::make_shared<Assembly>();
            assembly->surface = std::move(whole);
            assembly->pixelsPerUnit = static_cast<double>(width) / src->size->width;
            assembly->bandsLeft = bands;
            for (int i = 0; i < bands; ++i) {
                queue.push_back(Job{box, src->svg, generation_, assembly, height * i / bands,
                                    height * (i + 1) / bands});
            }
        } else {
            queue.push_back(Job{box, src->svg, generation_, {}, 0, 0});
        }
    }
    work_.notify_all();
}

void SpriteCache::collect(const std::set<Box, BoxOrder>* waitFor) {
    std::vector<Raster> ready;
    {
        std::unique_lock lock(mutex_);
        if (waitFor != nullptr) {
            finished_.wait(lock, [&] {
                return std::none_of(waitFor->begin(), waitFor->end(),
                                    [&](const Box& b) { return inFlight_.contains(b); });
            });
        }
        ready.swap(done_);
    }
    for (Raster& r : ready)
        adopt(std::move(r));
}

void SpriteCache::adopt(Raster raster) {
    const std::string& key = std::get<0>(raster.box);
    if (!raster.surface) {
        Source& s = sources_[key];
        if (!s.failed) {
            engine::logLine("cannot draw the picture '" + key + "' (" +
                            manifest_->find(key)->file.string() + "): " + raster.error +
                            "; is it an SVG file?");
        }
        s.failed = true;
        return;
    }
    Entry e;
    e.width = raster.surface->w;
    e.height = raster.surface->h;
    e.opaque = raster.opaque;
    e.solid = raster.solid;
    e.lastUsedFrame = frame_;
    if (target_ == nullptr) {
        // A GPU renderer draws every picture from its texture, and keeps no surface.
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, raster.surface.get()));
        if (!e.texture) {
            engine::logLine("cannot make a texture of the picture '" + key +
                            "': " + SDL_GetError());
            sources_[key].failed = true;
            return;
        }
        SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
    } else {
        // For the software renderer's plain copies: an opaque picture in the target's own
        // layout copies row by row; any other is run-length encoded, so that its clear
        // and see-through runs cost almost nothing.
        if (e.opaque) {
            e.surface.reset(SDL_ConvertSurface(raster.surface.get(), target_->format, 0));
            if (e.surface)
                SDL_SetSurfaceBlendMode(e.surface.get(), SDL_BLENDMODE_NONE);
        } else {
            if (e.solid.w * e.solid.h >= SolidCopyPixels)
                e.solidCopy.reset(SDL_ConvertSurface(raster.surface.get(), target_->format, 0));
            e.surface = std::move(raster.surface);
            SDL_SetSurfaceBlendMode(e.surface.get(), SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceRLE(e.surface.get(), 1);
        }
    }
    // What it holds: the texture, and with the software renderer its surfaces.
    const auto pixels = static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height);
    e.bytes = 4 * pixels * ((e.texture ? 1 : 0) + (e.surface ? 1 : 0) + (e.solidCopy ? 1 : 0));
    Entry& kept = pictures_[raster.box];
    bytes_ += e.bytes;
    bytes_ -= kept.bytes;
    kept = std::move(e);
    ++rasterised_;
}

// --- lookups ---------------------------------------------------------------------------

const SpriteCache::Source* SpriteCache::source(std::string_view keyView) {
    if (auto it = sources_.find(keyView); it != sources_.end())
        return it->second.failed ? nullptr : &it->second;
    const std::string key(keyView);
    Source& s = sources_[key];
    const engine::ArtEntry* entry = manifest_ != nullptr ? manifest_->find(key) : nullptr;
    if (entry == nullptr) {
        // The engine said so when the sprite was set.
        s.failed = true;
        return nullptr;
    }
    const std::filesystem::path file =
        entry->file.is_absolute() ? entry->file : manifest_->folder() / entry->file;
    engine::FileRead read = engine::readWholeFile(file, MaxSvgBytes);
    if (!read.ok()) {
        engine::logLine("cannot read the picture '" + key + "': " + read.error +
                        "; the art in assets/art is incomplete");
        s.failed = true;
        return nullptr;
    }
    if (const std::optional<engine::ArtView>& view = entry->view) {
        // A tile of a larger picture: the same drawing, its view box moved onto the tile.
        std::optional<std::string> cut =
            svgView(read.bytes, view->x, view->y, view->width, view->height);
        if (!cut) {
            engine::logLine("cannot cut the picture '" + key + "' from " + file.string() +
                            ": its root has no plain width, height and view box");
            s.failed = true;
            return nullptr;
        }
        read.bytes = std::move(*cut);
    }
    s.size = svgSize(read.bytes);
    s.svg = std::make_shared<const std::string>(std::move(read.bytes));
    return &s;
}

bool SpriteCache::hasAnySize(std::string_view key) const {
    auto it = pictures_.lower_bound(BoxView{key, 0, 0});
    return it != pictures_.end() && std::get<0>(it->first) == key;
}

SpriteCache::Entry* SpriteCache::nearestSize(std::string_view key, int width, int height) {
    Entry* best = nullptr;
    double bestOff = 0;
    for (auto it = pictures_.lower_bound(BoxView{key, 0, 0});
         it != pictures_.end() && std::get<0>(it->first) == key; ++it) {
        // How far the size is off, the same for too big and too small.
        const double off = std::abs(std::log(static_cast<double>(it->second.width) / width)) +
                           std::abs(std::log(static_cast<double>(it->second.height) / height));
        if (best == nullptr || off < bestOff) {
            best = &it->second;
            bestOff = off;
        }
    }
    return best;
}

SpriteCache::Picture SpriteCache::picture(Entry& e) {
    e.lastUsedFrame = frame_;
    return Picture{e.texture.get(), e.surface.get(),   e.width, e.height, e.opaque,
                   e.solid,         e.solidCopy.get(), false,   &e};
}

SDL_Texture* SpriteCache::texture(Picture& p) {
    if (p.texture != nullptr || p.entry == nullptr || p.entry->failedTexture)
        return p.texture;
    Entry& e = *p.entry;
    if (!e.texture && e.surface) {
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, e.surface.get()));
        if (!e.texture) {
            engine::logLine(std::string("cannot make a texture of a picture: ") + SDL_GetError());
            e.failedTexture = true;
            return nullptr;
        }
        SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
        const std::size_t more =
            4 * static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height);
        e.bytes += more;
        bytes_ += more;
    }
    p.texture = e.texture.get();
    return p.texture;
}

}  // namespace platform
