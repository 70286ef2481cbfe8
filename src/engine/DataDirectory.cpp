/*
 * Chooses the game's data folder, creates it when needed and claims it for this running copy.
 * openDataDirectory runs the steps in order: the folder must exist before its lock is taken, and
 * leftovers are cleared only after the lock has been dealt with.
 */
#include "engine/DataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "engine/FileIo.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::string quoted(const std::filesystem::path& path) {
    std::string text = "'";
    text.append(path.string()).append("'");
    return text;
}

/// Why `dir` could not be made: the first folder along its path that is not there as
/// a folder, and what stands in its way.
std::string whyNotMade(const std::filesystem::path& dir, const std::error_code& failure) {
    // Grows by one part per turn: for /a/b/c it checks /, /a, /a/b and /a/b/c, and the first that
    // is no folder gives the reason.
    std::filesystem::path along;
    for (const std::filesystem::path& part : dir) {
        along /= part;
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(along, ec);
        if (std::filesystem::is_directory(status))
            continue;
        if (std::filesystem::exists(status))
            return quoted(along).append(" is a file, not a folder");
        std::string why = "cannot make ";
        why.append(quoted(along));
        if (failure)
            why.append(": ").append(failure.message());
        return why;
    }
    return failure ? failure.message() : std::string("it is not a folder");
}

}  // namespace

// An empty variable counts as unset. With only HOME=/home/u the result is
// /home/u/.local/share/gostop; with neither variable it is a folder relative to the working
// directory.
std::filesystem::path defaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "gostop";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "gostop";
    }
    return std::filesystem::path("gostop-data");
}

bool ensureDirectory(const std::filesystem::path& dir, std::string& error, std::string_view what) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec))
        return true;
    std::filesystem::create_directories(dir, ec);
    // Success is judged by the folder being there, not by the error code alone.
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "cannot create the ";
        error.append(what).append(" ").append(quoted(dir)).append(": ").append(whyNotMade(dir, ec));
        return false;
    }
    return true;
}

// A folder held by another copy returns early with an error and nothing removed. A lock that is
// unavailable is only logged: the game goes on without one, and error is not set for it.
OpenedDataFolder openDataDirectory(const std::filesystem::path& dir) {
    OpenedDataFolder opened;
    if (!ensureDirectory(dir, opened.error))
        return opened;
    opened.lock = DataFolderLock::take(dir);
    switch (opened.lock.outcome()) {
        case DataFolderLock::Outcome::Held:
            break;
        case DataFolderLock::Outcome::HeldElsewhere:
            opened.heldElsewhere = true;
            opened.error = "the game is already running on the data folder " + quoted(dir) +
                           "; close that copy first";
            return opened;
        case DataFolderLock::Outcome::Unavailable:
            logLine("the data folder is used without a lock: " + opened.lock.reason());
            break;
    }
    // Only the copy that holds the folder tidies it: a temporary file may be another
    // copy's write in progress.
    removeStaleTemporaryFilesIn(dir);
    return opened;
}

}  // namespace engine
