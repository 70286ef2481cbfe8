// Feeds arbitrary bytes to the preference store as its file. It must take every file,
// whatever its lines, and what it writes back must read again as the same values.
// fuzz-max-len: 4096
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/FilePreferenceStore.h"
#include "engine/Log.h"

namespace {

/// A folder of this process for the file, made for each input and removed after it, so
/// that nothing stays behind however the run ends.
class Folder {
  public:
    Folder()
        : path_(std::filesystem::temp_directory_path() /
                ("gostop-preferences-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

/// The text before the '=' of each line: the keys the file may hold.
std::vector<std::string> candidateKeys(std::string_view text) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
            std::string_view key = line.substr(0, eq);
            while (!key.empty() && (key.front() == ' ' || key.front() == '\t'))
                key.remove_prefix(1);
            while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
                key.remove_suffix(1);
            keys.emplace_back(key);
        }
        start = end + 1;
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::setLogSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Folder folder;
    const std::filesystem::path file = folder.path() / "preferences.txt";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(size));

    engine::FilePreferenceStore first(file);
    first.setInt("FuzzMark", 7);
    const engine::FilePreferenceStore again(file);
    if (again.getInt("FuzzMark") != 7)
        __builtin_trap();
    for (const std::string& key : candidateKeys(text)) {
        if (first.hasKey(key) != again.hasKey(key) || first.getInt(key) != again.getInt(key))
            __builtin_trap();
    }
    return 0;
}
