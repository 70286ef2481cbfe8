// The art manifest: for each sprite key, the picture's file and its size in world units.
// Hits and layout use the sizes, so they work headless without loading any picture.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {

struct ArtEntry {
    std::filesystem::path file;  // absolute, or relative to the manifest's folder
    Vec2 size;
};

class ArtManifest {
  public:
    /// Reads a manifest file: {"sprites": {"KEY": {"file": "...", "size": [w, h]}}}.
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
