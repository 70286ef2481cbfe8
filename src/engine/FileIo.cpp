#include "engine/FileIo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

std::string reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Built by appending: g++ 12 warns falsely (-Wrestrict) on a literal + a temporary string.
std::string quoted(const std::filesystem::path& path) {
    std::string text = "'";
    text.append(path.string()).append("'");
    return text;
}

std::filesystem::path directoryOf(const std::filesystem::path& path) {
    std::filesystem::path dir = path.parent_path();
    return dir.empty() ? std::filesystem::path(".") : dir;
}

/// Flushes a directory's entries (a rename in it) to disk; returns 0 or the error number.
int syncDirectory(const std::filesystem::path& dir) {
    Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid())
        return errno;
    if (::fsync(fd.get()) != 0)
        return errno;
    return fd.close();
}

/// Writes all of `bytes`, across short writes and interruptions; returns 0 or the error.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

/// A temporary file of `writeFileAtomically` is named ".NAME.tmp-PID-N".
constexpr std::string_view TempInfix = ".tmp-";

std::string tempPrefix(const std::filesystem::path& path) {
    std::string prefix = ".";
    prefix.append(path.filename().string()).append(TempInfix);
    return prefix;
}

/// The writer's process id from the "PID-N" end of a temporary file's name; 0 when the
/// text is not of that form.
long writerOf(std::string_view rest) {
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos)
        return 0;
    const std::string_view pidText = rest.substr(0, dash);
    const std::string_view countText = rest.substr(dash + 1);
    long pid = 0;
    unsigned long count = 0;
    const auto pidRead = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    const auto countRead =
        std::from_chars(countText.data(), countText.data() + countText.size(), count);
    const bool whole =
        pidRead.ec == std::errc() && pidRead.ptr == pidText.data() + pidText.size() &&
        countRead.ec == std::errc() && countRead.ptr == countText.data() + countText.size();
    return whole && pid > 0 ? pid : 0;
}

/// Removes the files of `dir` that `writerRest` takes for temporary files (returning
/// the "PID-N" end of the name, or nothing) of a process that no longer runs.
template <class WriterRest>
void removeStaleTemporaryFilesWhere(const std::filesystem::path& dir, WriterRest writerRest) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long pid = writerOf(writerRest(std::string_view(name)));
        if (pid == 0 || pid == ::getpid())
            continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

}  // namespace

Descriptor::~Descriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

int Descriptor::close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
}

void removeStaleTemporaryFiles(const std::filesystem::path& path) {
    const std::string prefix = tempPrefix(path);
    removeStaleTemporaryFilesWhere(directoryOf(path), [&](std::string_view name) {
        return name.substr(0, prefix.size()) == prefix ? name.substr(prefix.size())
                                                       : std::string_view{};
    });
}

void removeStaleTemporaryFilesIn(const std::filesystem::path& dir) {
    removeStaleTemporaryFilesWhere(dir, [](std::string_view name) {
        const std::size_t tmp = name.rfind(TempInfix);
        return name.starts_with('.') && tmp != std::string_view::npos && tmp > 1
                   ? name.substr(tmp + TempInfix.size())
                   : std::string_view{};
    });
}

namespace {

/// Renames without replacing an existing file; returns 0 or the error number (EEXIST
/// when `to` is taken).
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // A file system without no-replace renames: a hard link fails on a taken name too.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno != ENOSYS && errno != EMLINK)
            return errno;
        // Nor hard links (a web page's file system answers EMLINK to every link, and no
        // other process renames there): a look before the rename keeps a taken name.
        struct stat taken {};
        if (::lstat(to.c_str(), &taken) == 0)
            return EEXIST;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return error;
    }
    return 0;
}

std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

/// Reads a regular file of at most `maxBytes` bytes: a longer one is `TooBig`, or with
/// `keepStart` its first `maxBytes` bytes, marked truncated.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes, bool keepStart) {
    FileRead result;
    // Non-blocking, so that a pipe or device in the file's place cannot hang the game.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid()) {
        const int error = errno;
        result.status = (error == ENOENT) ? ReadStatus::Missing : ReadStatus::Unreadable;
        result.error = "cannot open " + quoted(path) + ": " + reason(error);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.status = ReadStatus::Unreadable;
        result.error = "cannot inspect " + quoted(path) + ": " + reason(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = ReadStatus::Unreadable;
        result.error = quoted(path) + " is not a regular file";
        return result;
    }
    const auto tooBig = [&] {
        if (keepStart) {
            result.bytes.resize(std::min(result.bytes.size(), maxBytes));
            result.truncated = true;
            return result;
        }
        result.status = ReadStatus::TooBig;
        result.bytes.clear();
        result.error = quoted(path) + " is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    };
    if (!keepStart && static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return tooBig();

    // Read to the end rather than trusting the size: the file may change meanwhile.
    result.bytes.reserve(static_cast<std::size_t>(std::min(
        static_cast<std::uintmax_t>(info.st_size), static_cast<std::uintmax_t>(maxBytes))));
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result.status = ReadStatus::Unreadable;
            result.bytes.clear();
            result.error = "cannot read " + quoted(path) + ": " + reason(errno);
            return result;
        }
        if (got == 0)
            break;
        if (result.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            result.bytes.append(chunk, static_cast<std::size_t>(got));
            return tooBig();
        }
        result.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return result;
}

}  // namespace

FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    return readRegularFile(path, maxBytes, false);
}

FileRead readFileStart(const std::filesystem::path& path, std::size_t maxBytes) {
    return readRegularFile(path, maxBytes, true);
}

FileChange writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    FileChange result;
    result.path = path;
    if (path.filename().empty()) {
        result.error = "cannot write " + quoted(path) + ": not a file name";
        return result;
    }
    removeStaleTemporaryFiles(path);

    // 1. a temporary file of our own beside the target
    std::filesystem::path temp;
    int fdNumber = -1;
    int openError = 0;
    for (int attempt = 0; attempt < 100 && fdNumber < 0; ++attempt) {
        temp = directoryOf(path) / (tempPrefix(path) + std::to_string(::getpid()) + "-" +
                                    std::to_string(counter.fetch_add(1)));
        fdNumber = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        openError = fdNumber < 0 ? errno : 0;
        if (openError != 0 && openError != EEXIST)
            break;
    }
    if (fdNumber < 0) {
        result.error =
            "cannot create a temporary file beside " + quoted(path) + ": " + reason(openError);
        return result;
    }
    Descriptor fd(fdNumber);
    const auto fail = [&](const std::string& what, int error) {
        if (fd.valid())
            fd.close();
        ::unlink(temp.c_str());
        result.error =
            what + " " + quoted(path) + ": " + reason(error) + " (the previous file is unchanged)";
        return result;
    };

    // Keep the permissions of the file being replaced.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd.get(), old.st_mode & 07777);

    // 2. write it in full and flush it to disk
    if (const int error = writeAll(fd.get(), bytes); error != 0)
        return fail("cannot write", error);
    if (::fsync(fd.get()) != 0)
        return fail("cannot flush", errno);
    if (const int error = fd.close(); error != 0)
        return fail("cannot finish writing", error);

    // 3. put it in the old file's place
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail("cannot replace", errno);

    // 4. make the rename itself durable; the new file is in place either way
    if (const int error = syncDirectory(directoryOf(path)); error != 0)
        logLine("wrote " + quoted(path) + " but could not flush its directory: " + reason(error));
    return result;
}

LinkTarget followLinks(const std::filesystem::path& path) {
    // As many links in a row as the system itself follows before it calls it a loop.
    constexpr int MostLinks = 40;
    LinkTarget result;
    std::filesystem::path at = path;
    for (int links = 0; links <= MostLinks; ++links) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0) {
            const int error = errno;
            if (error == ENOENT) {
                result.path = at;  // a file not made yet
                return result;
            }
            result.error = "cannot inspect " + quoted(at) + ": " + reason(error);
            return result;
        }
        if (!S_ISLNK(info.st_mode)) {
            result.path = at;
            return result;
        }
        std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t length = ::readlink(at.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
            result.error = "cannot read the link " + quoted(at) + ": " +
                           reason(length < 0 ? errno : ENAMETOOLONG);
            return result;
        }
        target.resize(static_cast<std::size_t>(length));
        const std::filesystem::path next(target);
        at = next.is_absolute() ? next : directoryOf(at) / next;
    }
    result.error = "cannot follow " + quoted(path) + ": " + reason(ELOOP);
    return result;
}

FileChange moveFileAside(const std::filesystem::path& path) {
    FileChange result;
    const std::string base = path.filename().string() + ".damaged-" + localStamp();
    for (int n = 1; n <= 1000; ++n) {
        const std::filesystem::path target =
            directoryOf(path) / (n == 1 ? base : base + "-" + std::to_string(n));
        const int error = renameNoReplace(path, target);
        if (error == EEXIST)
            continue;
        if (error != 0) {
            result.error = "cannot move " + quoted(path) + " aside: " + reason(error);
            return result;
        }
        result.path = target;
        if (const int syncError = syncDirectory(directoryOf(path)); syncError != 0)
            logLine("moved " + quoted(path) +
                    " aside but could not flush its directory: " + reason(syncError));
        return result;
    }
    result.error = "cannot move " + quoted(path) + " aside: every name for it is taken";
    return result;
}

}  // namespace engine
