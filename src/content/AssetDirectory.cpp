#include "content/AssetDirectory.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace content {
namespace {

bool holdsAssets(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "art" / "manifest.json", ec);
}

std::filesystem::path besideProgram() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::path("share") / "gostop";
    return program.parent_path() / ".." / "share" / "gostop";
}

}  // namespace

std::optional<std::filesystem::path> findAssetDirectory() {
    std::vector<std::filesystem::path> candidates;
    // The same override the tools read.
    if (const char* env = std::getenv("GOSTOP_ASSETS"); env != nullptr && *env != '\0')
        candidates.emplace_back(env);
    // Installed, the assets are in ../share/gostop beside bin/; the build makes the same
    // place in its own folder, a link to the source tree's assets.
    candidates.push_back(besideProgram());
    for (const auto& dir : candidates) {
        if (holdsAssets(dir))
            return dir.lexically_normal();
    }
    return std::nullopt;
}

std::filesystem::path defaultAssetDir() {
    return findAssetDirectory().value_or(besideProgram().lexically_normal());
}

}  // namespace content
