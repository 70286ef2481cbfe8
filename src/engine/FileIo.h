// Whole-file reads and writes that never lose what is on disk: a file is read with a
// size cap, replaced atomically, or moved aside when it turned out to be damaged.
// Failures come back as results with a reason fit for the log; nothing throws.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Closes a descriptor when it goes out of scope, unless it was closed by hand.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    /// Closes now; returns 0 or the error number.
    int close();

  private:
    int fd_;
};

/// How a whole-file read ended.
enum class ReadStatus {
    Ok,          ///< `bytes` holds the whole file
    Missing,     ///< no file at that path
    Unreadable,  ///< the file exists but could not be opened or read, or is no regular file
    TooBig,      ///< the file is larger than the cap
};

struct [[nodiscard]] FileRead {
    ReadStatus status = ReadStatus::Ok;
    std::string bytes;       ///< the contents, when `ok()`
    std::string error;       ///< why not, when not `ok()`
    bool truncated = false;  ///< `readFileStart` only: the file holds more than `bytes`

    [[nodiscard]] bool ok() const { return status == ReadStatus::Ok; }
};

/// The outcome of a change on disk.
struct [[nodiscard]] FileChange {
    std::string error;           ///< empty on success; otherwise what failed
    std::filesystem::path path;  ///< the file as it now stands (for a move: its new name)

    [[nodiscard]] bool ok() const { return error.empty(); }
};

/// Reads a whole regular file of at most `maxBytes` bytes.
FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

/// Reads the first `maxBytes` bytes of a regular file, or all of a shorter one; never
/// `TooBig`. For a file whose readable part is worth keeping even when it is too long.
FileRead readFileStart(const std::filesystem::path& path, std::size_t maxBytes);

/// Removes the temporary files that `writeFileAtomically(path, ...)` of a process that
/// no longer runs left behind when it was stopped halfway; a program calls it at its
/// start for each file it replaces so.
void removeStaleTemporaryFiles(const std::filesystem::path& path);

/// The same for every file of `dir` that `writeFileAtomically` replaces.
void removeStaleTemporaryFilesIn(const std::filesystem::path& dir);

/// Replaces `path` with `bytes` so that a crash or a failure at any moment leaves either
/// the old file or the new one: a temporary file beside it is written in full, flushed
/// to disk and renamed over the old one, then the directory is flushed. On failure the
/// old file is untouched and the temporary file is gone. Precondition: the directory
/// exists.
FileChange writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Where a file named by `path` really lives: the symbolic links that name it are followed
/// (a link's relative target counts from the link's folder) up to the first name that
/// is no link, which need not exist yet. `path` itself when it is no link.
struct [[nodiscard]] LinkTarget {
    std::filesystem::path path;  ///< the file the links lead to, when `ok()`
    std::string error;           ///< why they cannot be followed (a loop, say)

    [[nodiscard]] bool ok() const { return error.empty(); }
};
LinkTarget followLinks(const std::filesystem::path& path);

/// Renames a damaged file to "NAME.damaged-YYYYMMDD-hhmmss" in its directory (local
/// time), adding "-2", "-3", ... when that name is taken; an existing file is never
/// overwritten. The result's path is the new name.
FileChange moveFileAside(const std::filesystem::path& path);

}  // namespace engine
