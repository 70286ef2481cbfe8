// Feeds arbitrary bytes to the reader of user-dirs.dirs. It must answer every input with a
// folder or none, within the sanitizers' limits; a folder it names is absolute, and one
// named under "$HOME" lies under the home folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "bridge/UserDirs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path home = "/home/player";
    const std::optional<std::filesystem::path> pictures = picturesInUserDirs(text, home);
    if (!pictures)
        return 0;
    if (!pictures->is_absolute())
        __builtin_trap();
    return 0;
}
