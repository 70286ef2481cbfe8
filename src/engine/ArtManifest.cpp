/*
 * Turns a JSON document into an in-memory table from sprite key to picture file and size. Loading
 * is all or nothing: the first malformed entry drops what was read so far, so a caller gets a
 * complete manifest or an error text. Lookups then use the table alone, and the picture files are
 * not opened here.
 */
#include "engine/ArtManifest.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

std::optional<ArtManifest> ArtManifest::load(const std::filesystem::path& file,
                                             std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open the art manifest " + file.string();
        return std::nullopt;
    }
    // With exceptions off, a syntax error gives a discarded value, which the next check turns into
    // an error text.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") ||
        !doc["sprites"].is_object()) {
        error = "the art manifest " + file.string() + " is not a {\"sprites\": {...}} document";
        return std::nullopt;
    }
    ArtManifest manifest;
    manifest.folder_ = file.parent_path();
    for (const auto& [key, entry] : doc["sprites"].items()) {
        // Null stands for an entry that is no object or lacks the key, so one test below covers
        // each case.
        const auto* name = entry.is_object() && entry.contains("file") ? &entry["file"] : nullptr;
        const auto* size = entry.is_object() && entry.contains("size") ? &entry["size"] : nullptr;
        if (name == nullptr || !name->is_string() || size == nullptr || !size->is_array() ||
            size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number()) {
            error = "the art manifest " + file.string() + " has a bad entry for '" + key + "'";
            return std::nullopt;
        }
        manifest.add(key, ArtEntry{name->get<std::string>(),
                                   Vec2{(*size)[0].get<float>(), (*size)[1].get<float>()}});
    }
    return manifest;
}

// Null for an unknown key; otherwise a pointer into the map, which adding other keys does not
// invalidate.
const ArtEntry* ArtManifest::find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
