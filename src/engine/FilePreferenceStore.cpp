#include "engine/FilePreferenceStore.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/FileIo.h"
#include "engine/Log.h"

namespace engine {
namespace {

/// The store holds a handful of short lines, so a longer file is damaged; the lines it
/// begins with are still read.
constexpr std::size_t MaxPreferenceFileBytes = 1024 * 1024;
/// A damaged file may hold thousands of bad lines; the log names the first few.
constexpr int MaxLoggedBadLines = 5;

/// A key is a word of printable ASCII without '=': what a damaged byte turns into
/// anything else is not taken for a key.
bool validKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(),
                                       [](char c) { return c > ' ' && c < 0x7f && c != '='; });
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view Blank = " \t\r";
    const std::size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

/// The key and value of a "key=value" line, with blanks and a Windows line end around
/// them allowed; nothing when the line does not read as one.
std::optional<std::pair<std::string, int>> parseLine(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = trimmed(line.substr(0, eq));
    const std::string_view text = trimmed(line.substr(eq + 1));
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!validKey(key) || text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return std::pair{std::string(key), value};
}

/// A damaged line as the log shows it: printable, and short.
std::string shown(std::string_view line) {
    std::string out;
    for (char c : line.substr(0, 80))
        out += (c >= ' ' && c < 0x7f) ? c : '?';
    return out;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    // A write that was stopped halfway by a killed run leaves its temporary file.
    removeStaleTemporaryFiles(file_);
    FileRead read = readFileStart(file_, MaxPreferenceFileBytes);
    if (read.status == ReadStatus::Missing)
        return;
    if (!read.ok()) {
        logLine("preferences: " + read.error + "; starting from the defaults");
        return;
    }
    std::string_view rest = read.bytes;
    if (read.truncated) {
        logLine(std::string("preferences: the file is longer than ")
                    .append(std::to_string(MaxPreferenceFileBytes))
                    .append(" bytes; reading its start only"));
        // The last line may be cut off in the middle.
        rest = rest.substr(0, rest.rfind('\n') + 1);
    }
    int skipped = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (std::optional<std::pair<std::string, int>> entry = parseLine(line)) {
            values_[std::move(entry->first)] = entry->second;
        } else if (!trimmed(line).empty() && ++skipped <= MaxLoggedBadLines) {
            logLine(std::string("preferences: skipping the bad line '")
                        .append(shown(line))
                        .append("'"));
        }
    }
    if (skipped > MaxLoggedBadLines)
        logLine(std::string("preferences: skipped ")
                    .append(std::to_string(skipped))
                    .append(" bad lines in all"));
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
        logLine("preferences: the key '" + key +
                "' cannot be stored; use printable ASCII without blanks or '='");
        return;
    }
    values_[key] = value;
    if (batchDepth_ > 0) {
        unwritten_ = true;
        return;
    }
    writeFile();
}

void FilePreferenceStore::endBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !unwritten_)
        return;
    unwritten_ = false;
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
