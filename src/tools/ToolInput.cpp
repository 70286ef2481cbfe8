/*
 * Reads a whole document from a named file or from standard input into memory, and turns a failed
 * open, a failed read, a folder or an overlong input into a status with one error line. readInput
 * picks the descriptor and the words that name the source, and readAll runs the same loop for
 * both. Standard input is passed as a bare descriptor, while an opened file is held in an
 * engine::Descriptor during the read.
 */
#include "tools/ToolInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/FileIo.h"

namespace tools {
namespace {

constexpr int Unreadable = 1;
constexpr int TooLong = 2;

std::string reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

InputRead failed(int status, std::string error) {
    InputRead read;
    read.status = status;
    read.error = std::move(error);
    return read;
}

/// Reads `fd` to its end, stopping as soon as it holds more than `maxBytes`.
InputRead readAll(int fd, const std::string& name, const std::string& what, std::size_t maxBytes) {
    struct stat info {};
    // Opening a folder read-only succeeds, so it has to be caught here. A failing fstat is not
    // reported; the read below then decides.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        return failed(Unreadable, "cannot read " + what + " " + name + ": it is a folder");

    InputRead read;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            // A signal interrupted the call before any data came, so the read is simply repeated.
            if (errno == EINTR)
                continue;
            return failed(Unreadable, "cannot read " + what + " " + name + ": " + reason(errno));
        }
        if (got == 0)
            return read;
        // Checked before appending, so the text never grows past the cap. Exactly `maxBytes` is
        // accepted: with a cap of 10, 10 bytes pass and 11 fail.
        if (read.text.size() + static_cast<std::size_t>(got) > maxBytes) {
            std::string error = what;
            error.append(" ")
                .append(name)
                .append(": more than ")
                .append(std::to_string(maxBytes))
                .append(" bytes, longer than any real document");
            return failed(TooLong, std::move(error));
        }
        read.text.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace

InputRead readInput(const std::string& file, const std::string& what, std::size_t maxBytes) {
    if (file == "-")
        return readAll(STDIN_FILENO, "on standard input", what, maxBytes);
    std::string name = "'";
    name.append(file).append("'");
    // A pipe named on the command line is read as it comes, as standard input would be.
    const engine::Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return failed(Unreadable, "cannot open " + what + " " + name + ": " + reason(errno));
    return readAll(fd.get(), name, what, maxBytes);
}

}  // namespace tools
