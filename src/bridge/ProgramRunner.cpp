/*
 * Looks up a bare program name in PATH, spawns it with the game's own environment and collects its
 * exit status without blocking. The path from find() serves as argv[0] for start(), whose process
 * id is the handle for exitStatus().
 */
#include "bridge/ProgramRunner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/Log.h"

extern char** environ;

std::optional<std::filesystem::path> SpawningRunner::find(const std::string& program) const {
    // A bare name only: a path would run whatever it points at.
    if (program.empty() || program.find('/') != std::string::npos)
        return std::nullopt;
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return std::nullopt;
    std::string_view rest = path;
    while (true) {
        const auto colon = rest.find(':');
        // Without a colon left, the count is npos and this takes the whole rest: "/usr/bin:/bin"
        // gives "/usr/bin", then "/bin".
        const std::string_view folder = rest.substr(0, colon);
        // An empty entry would mean the working folder; it is not searched.
        if (!folder.empty() && folder.front() == '/') {
            const std::filesystem::path file = std::filesystem::path(folder) / program;
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec) && access(file.c_str(), X_OK) == 0)
                return file;
        }
        if (colon == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

std::optional<ProgramRunner::Handle> SpawningRunner::start(const std::vector<std::string>& argv) {
    if (argv.empty())
        return std::nullopt;
    // posix_spawn wants writable char pointers ended by a null, so they point into this copy,
    // which must not change before the call.
    std::vector<std::string> args = argv;
    std::vector<char*> pointers;
    pointers.reserve(args.size() + 1);
    for (std::string& a : args)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    // It does not search PATH, and it returns the error number instead of setting errno.
    const int error =
        posix_spawn(&pid, pointers.front(), nullptr, nullptr, pointers.data(), environ);
    if (error != 0) {
        std::string line = "cannot start ";
        line.append(argv.front()).append(": ").append(std::strerror(error));
        engine::logLine(line);
        return std::nullopt;
    }
    return static_cast<Handle>(pid);
}

std::optional<int> SpawningRunner::exitStatus(Handle handle) {
    int status = 0;
    pid_t got = 0;
    do {
        got = waitpid(static_cast<pid_t>(handle), &status, WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == 0)
        return std::nullopt;
    // A program killed by a signal has no exit status; -1 cannot be mistaken for a real one, which
    // is 0 to 255.
    if (got < 0 || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
