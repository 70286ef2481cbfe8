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

}  // namespace

std::optional<std::filesystem::path> findAssetDirectory() {
    std::vector<std::filesystem::path> candidates;
    // The same override the tools read.
    if (const char* env = std::getenv("GOSTOP_ASSETS"); env != nullptr && *env != '\0')
        candidates.emplace_back(env);
#ifdef GOSTOP_ASSET_DIR
    candidates.emplace_back(GOSTOP_ASSET_DIR);
#endif
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path bin = program.parent_path();
        candidates.push_back(bin / ".." / "share" / "gostop" / "assets");
        candidates.push_back(bin / ".." / ".." / "assets");
    }
    for (const auto& dir : candidates) {
        if (holdsAssets(dir))
            return dir.lexically_normal();
    }
    return std::nullopt;
}

std::filesystem::path defaultAssetDir() {
    return findAssetDirectory().value_or(std::filesystem::path(GOSTOP_ASSET_DIR));
}

}  // namespace content
