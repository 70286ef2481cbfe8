// The pictures of the art manifest, rasterised from their SVG files at the pixel size
// they are drawn at, so that they stay crisp at any window size. A frame first says
// which pictures it will draw: those never rasterised before are rasterised at once, on
// several threads, and waited for; a new size of a picture already on screen (a
// resized window, a card lifted larger) is rasterised in the background while the
// nearest ready size stands in. A large picture is cut into bands that rasterise on
// several threads at once. With the software renderer each picture is also kept as a
// run-length encoded surface, which copies several times faster than a texture.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/ArtManifest.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SvgBand.h"

namespace platform {

class SpriteCache {
    struct Entry;

  public:
    /// A picture ready to draw.
    struct Picture {
        /// With the software renderer none until `texture` makes it: most pictures are
        /// only ever copied plainly from their surface.
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = nullptr;  // software renderer only: for plain copies
        int width = 0;                   // pixels
        int height = 0;
        bool opaque = false;  // no see-through pixel: copied without blending
        /// The part of the picture without a see-through pixel (a table's, inside its
        /// soft edge), empty when there is none worth knowing; relative to its corner.
        SDL_Rect solid{0, 0, 0, 0};
        /// Software renderer only: a large picture's copy in the target's layout, whose
        /// solid part is copied straight when nothing else of it shows.
        SDL_Surface* solidCopy = nullptr;
        /// Another size of the picture, standing in while its own is rasterised.
        bool standIn = false;
        Entry* entry = nullptr;  // what `texture` makes the texture of
    };

    /// A box a frame will fill with a picture: the key and its size in pixels.
    using Box = std::tuple<std::string, int, int>;
    /// A box named by a view of its key, to ask for without copying the key.
    using BoxView = std::tuple<std::string_view, int, int>;
    /// Orders boxes, and finds one by a view.
    struct BoxOrder {
        using is_transparent = void;
        static BoxView view(const Box& b) {
            return {std::get<0>(b), std::get<1>(b), std::get<2>(b)};
        }
        static const BoxView& view(const BoxView& b) { return b; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a) < view(b);
        }
    };

    /// `renderer` must outlive the cache. `target` is the surface a software renderer
    /// draws into (none for a GPU renderer); pictures for direct copies are made in its
    /// format.
    SpriteCache(SDL_Renderer& renderer, SDL_Surface* target);
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache();

    /// The manifest whose pictures are drawn (not owned); a new one empties the cache.
    void setManifest(const engine::ArtManifest* manifest);
    /// Draws with another renderer from now on. Precondition: `clear` was called before
    /// the old renderer went.
    void setRenderer(SDL_Renderer& renderer, SDL_Surface* target);

    /// Makes ready the boxes a frame is about to draw (see above).
    void prepare(const std::vector<BoxView>& boxes);
    /// The picture for a box: exactly its size, or the nearest ready stand-in. A picture
    /// not seen before is rasterised now. None for a key the manifest lacks or a file that
    /// cannot be read or drawn (logged once per key).
    [[nodiscard]] std::optional<Picture> get(const std::string& key, int width, int height);

    /// The picture's texture, for drawing it turned, tinted, lit or scaled; made the first
    /// time it is asked for. None when it cannot be made (logged once per key).
    [[nodiscard]] SDL_Texture* texture(Picture& picture);

    /// Ends a frame: over the memory budget, the pictures drawn longest ago are released.
    void endFrame();
    /// Drops every picture (the renderer goes, or the manifest changed).
    void clear();

    [[nodiscard]] std::uint64_t rasterisedCount() const { return rasterised_; }
    [[nodiscard]] std::size_t pictureCount() const { return pictures_.size(); }
    /// The memory the kept pictures take, textures and surfaces.
    [[nodiscard]] std::size_t pictureBytes() const { return bytes_; }

  private:
    struct Entry {
        TexturePtr texture;
        SurfacePtr surface;
        SurfacePtr solidCopy;
        SDL_Rect solid{0, 0, 0, 0};
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::uint64_t lastUsedFrame = 0;
        std::size_t bytes = 0;       // of its texture and surfaces
        bool failedTexture = false;  // its texture could not be made: not tried again
    };
    struct Source {
        std::shared_ptr<const std::string> svg;
        std::optional<SvgSize> size;  // known when the picture can be cut into bands
        bool failed = false;
    };
    /// A picture whose bands are rasterised apart, put together as they come in.
    struct Assembly {
        SurfacePtr surface;  // ARGB8888, the whole picture
        double pixelsPerUnit = 1;
        int bandsLeft = 0;
        bool failed = false;
    };
    struct Job {
        Box box;
        std::shared_ptr<const std::string> svg;
        std::uint64_t generation = 0;
        std::shared_ptr<Assembly> assembly;  // none: the whole picture at once
        int y0 = 0;                          // the band's rows, with an assembly
        int y1 = 0;
    };
    /// A rasterised picture on its way from a worker to the renderer.
    struct Raster {
        Box box;
        std::uint64_t generation = 0;
        SurfacePtr surface;  // ARGB8888; none when it failed
        bool opaque = false;
        SDL_Rect solid{0, 0, 0, 0};
        std::string error;
    };

    static Raster rasterise(const Job& job);
    /// Finds what of a raster is opaque: all of it, or the part inside its soft edges.
    static void measureSolid(Raster& raster);
    /// Rasterises one band into its assembly; the whole raster when it was the last.
    static std::optional<Raster> rasteriseBand(const Job& job, std::mutex& mutex);
    void workerLoop();
    void enqueue(const Box& box, bool urgent);
    /// Turns the finished rasters into pictures; with `waitFor`, first waits until none of
    /// those boxes is still being rasterised.
    void collect(const std::set<Box, BoxOrder>* waitFor = nullptr);
    void adopt(Raster raster);
    void releaseLeastRecent();
    const Source* source(std::string_view key);
    Entry* nearestSize(std::string_view key, int width, int height);
    [[nodiscard]] bool hasAnySize(std::string_view key) const;
    Picture picture(Entry& e);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    const engine::ArtManifest* manifest_ = nullptr;
    std::map<std::string, Source, std::less<>> sources_;
    std::map<Box, Entry, BoxOrder> pictures_;
    std::set<Box, BoxOrder> wantedLastFrame_;
    std::set<Box, BoxOrder> wantedThisFrame_;
    std::uint64_t frame_ = 1;
    std::uint64_t rasterised_ = 0;
    std::size_t bytes_ = 0;

    // The workers and what they share, under `mutex_`.
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable finished_;
    std::deque<Job> urgent_;
    std::deque<Job> background_;
    std::set<Box, BoxOrder> inFlight_;  // queued or being rasterised
    std::vector<Raster> done_;
    std::uint64_t generation_ = 0;  // bumped by `clear`: older rasters are dropped
    bool stopping_ = false;
    // The pixel layouts the workers' surfaces use, held for as long as they run, so that
    // SDL shares one description of each instead of making and freeing it per picture.
    std::vector<SDL_PixelFormat*> heldFormats_;
    std::vector<std::thread> workers_;
};

}  // namespace platform
