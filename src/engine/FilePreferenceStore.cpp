#include "engine/FilePreferenceStore.h"

#include <charconv>
#include <sstream>

#include "engine/FileIo.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr std::size_t MaxPreferenceFileBytes = 64 * 1024;

bool validKey(const std::string& key) {
    return !key.empty() && key.find_first_of("=\n\r") == std::string::npos;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    FileRead read = readWholeFile(file_, MaxPreferenceFileBytes);
    if (read.status == ReadStatus::Missing)
        return;
    if (!read.ok()) {
        logLine("preferences: " + read.error + "; starting from the defaults");
        return;
    }
    std::istringstream lines(read.bytes);
    std::string line;
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        int value = 0;
        const char* begin = line.data() + (eq == std::string::npos ? 0 : eq + 1);
        const char* end = line.data() + line.size();
        auto parsed = std::from_chars(begin, end, value);
        if (eq == std::string::npos || eq == 0 || parsed.ec != std::errc() || parsed.ptr != end) {
            if (!line.empty())
                logLine("preferences: skipping the bad line '" + line + "'");
            continue;
        }
        values_[line.substr(0, eq)] = value;
    }
}

int FilePreferenceStore::getInt(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool FilePreferenceStore::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void FilePreferenceStore::setInt(const std::string& key, int value) {
    if (!validKey(key)) {
        logLine("preferences: the key '" + key + "' cannot be stored; use a key without '='");
        return;
    }
    values_[key] = value;
    writeFile();
}

void FilePreferenceStore::writeFile() const {
    std::string text;
    for (const auto& [key, value] : values_)
        text += key + "=" + std::to_string(value) + "\n";
    FileChange change = writeFileAtomically(file_, text);
    if (!change.ok())
        logLine("preferences: not saved: " + change.error);
}

}  // namespace engine
