/*
 * Reads the sprite manifest from JSON into a map by sprite key and looks entries up in it. Loading
 * is all or nothing: the first bad entry ends it with an error text and no manifest.
 */
#include "engine/ArtManifest.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Takes exactly four finite numbers. The corner may be negative, but width and height must be
// above 0.
std::optional<ArtView> readView(const nlohmann::json& view) {
    if (!view.is_array() || view.size() != 4)
        return std::nullopt;
    for (const auto& v : view)
        if (!v.is_number() || !std::isfinite(v.get<double>()))
            return std::nullopt;
    ArtView out{view[0].get<double>(), view[1].get<double>(), view[2].get<double>(),
                view[3].get<double>()};
    if (!(out.width > 0 && out.height > 0))
        return std::nullopt;
    return out;
}

}  // namespace

std::optional<ArtManifest> ArtManifest::load(const std::filesystem::path& file,
                                             std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open the art manifest " + file.string();
        return std::nullopt;
    }
    // With exceptions off, broken JSON comes back as a discarded value, which the next test
    // catches.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") ||
        !doc["sprites"].is_object()) {
        error = "the art manifest " + file.string() + " is not a {\"sprites\": {...}} document";
        return std::nullopt;
    }
    ArtManifest manifest;
    // File names are stored as written, so the folder is kept for resolving the relative ones.
    manifest.folder_ = file.parent_path();
    for (const auto& [key, entry] : doc["sprites"].items()) {
        // Null stands for both a missing field and an entry that is no object, so the single test
        // below covers every case.
        const auto* name = entry.is_object() && entry.contains("file") ? &entry["file"] : nullptr;
        const auto* size = entry.is_object() && entry.contains("size") ? &entry["size"] : nullptr;
        if (name == nullptr || !name->is_string() || size == nullptr || !size->is_array() ||
            size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number()) {
            error = "the art manifest " + file.string() + " has a bad entry for '" + key + "'";
            return std::nullopt;
        }
        ArtEntry art{name->get<std::string>(),
                     Vec2{(*size)[0].get<float>(), (*size)[1].get<float>()}, std::nullopt};
        if (entry.contains("view")) {
            art.view = readView(entry["view"]);
            // A missing view means the whole picture, but one that is present and malformed fails
            // the load.
            if (!art.view) {
                error = "the art manifest " + file.string() + " has a bad view for '" + key +
                        "' (it takes [x, y, width, height], the width and height above 0)";
                return std::nullopt;
            }
        }
        manifest.add(key, std::move(art));
    }
    return manifest;
}

// The pointer leads into the map and stays valid when other keys are added; null means the key is
// unknown.
const ArtEntry* ArtManifest::find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
