#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {
#ifndef __EMSCRIPTEN__
namespace {

std::string reasonOf(int error) {
    return std::error_code(error, std::generic_category()).message();
}

}  // namespace
#endif

DataFolderLock DataFolderLock::take(const std::filesystem::path& dir) {
    DataFolderLock lock;
#ifdef __EMSCRIPTEN__
    // A web page runs one copy of the game in its own storage.
    (void)dir;
    lock.outcome_ = Outcome::Held;
    return lock;
#else
    const std::filesystem::path file = dir / FileName;
    // Read-only is enough for the lock; a link, a pipe or a device in its place is not
    // opened through, nor waited for.
    const int fd = ::open(
        file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        lock.reason_ = "cannot open the lock file '" + file.string() + "': " + reasonOf(errno);
        return lock;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        lock.reason_ = "the lock file '" + file.string() + "' is not a regular file";
        return lock;
    }
    int taken = -1;
    do {
        taken = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (taken != 0 && errno == EINTR);
    if (taken != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            lock.outcome_ = Outcome::HeldElsewhere;
            lock.reason_ = "another copy of the game holds '" + file.string() + "'";
        } else {
            lock.reason_ = "cannot lock '" + file.string() + "': " + reasonOf(error);
        }
        return lock;
    }
    lock.fd_ = fd;
    lock.outcome_ = Outcome::Held;
    return lock;
#endif
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      outcome_(std::exchange(other.outcome_, Outcome::Unavailable)),
      reason_(std::move(other.reason_)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        outcome_ = std::exchange(other.outcome_, Outcome::Unavailable);
        reason_ = std::move(other.reason_);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    // Closing the only descriptor of the lock's file lets it go.
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace engine
