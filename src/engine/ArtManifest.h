// The art manifest: for each sprite key, the picture's file and its size in world units.
// Hits and layout use the sizes, so they work headless without loading any picture.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {

/// A rectangle of a picture in the picture's own units (those of its view box).
struct ArtView {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct ArtEntry {
    std::filesystem::path file;  // absolute, or relative to the manifest's folder
    Vec2 size;
    /// The part of the file's picture the sprite shows (a tile of a larger picture, which
    /// is kept once); none for the whole picture.
    std::optional<ArtView> view;
};

class ArtManifest {
  public:
    /// Reads a manifest file: {"sprites": {"KEY": {"file": "...", "size": [w, h]}}}, where
    /// an entry may add "view": [x, y, w, h] to show only that part of its picture.
    /// Returns the manifest or an error text naming the file and what is wrong.
    [[nodiscard]] static std::optional<ArtManifest> load(const std::filesystem::path& file,
                                                         std::string& error);

    void add(const std::string& key, ArtEntry entry) { entries_[key] = std::move(entry); }
    [[nodiscard]] const ArtEntry* find(const std::string& key) const;
    [[nodiscard]] const std::map<std::string, ArtEntry>& entries() const { return entries_; }
    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

  private:
    std::map<std::string, ArtEntry> entries_;
    std::filesystem::path folder_;
};

}  // namespace engine
