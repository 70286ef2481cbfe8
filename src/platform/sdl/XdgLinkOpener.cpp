#include "platform/sdl/XdgLinkOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace platform {

bool XdgLinkOpener::isOpenable(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

void XdgLinkOpener::open(const std::string& url) {
    if (!isOpenable(url)) {
        engine::logLine("not opening '" + url + "': only http and https links are opened");
        return;
    }
    // Everything the children need is made before the fork.
    char program[] = "xdg-open";
    std::string link = url;
    char* argv[] = {program, link.data(), nullptr};
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        engine::logLine(std::string("cannot open the link: ") + std::strerror(errno));
        return;
    }

    // Fork twice so that the launcher is nobody's child to wait for: the middle process
    // learns whether xdg-open started (the pipe closes on a good exec, or carries the
    // error), exits with that answer, and the launcher is adopted by init.
    const pid_t middle = fork();
    const int forkError = errno;
    if (middle == 0) {
        const pid_t launcher = fork();
        if (launcher == 0) {
            execvp(program, argv);
            const int error = errno;
            [[maybe_unused]] const auto written = write(pipeFds[1], &error, sizeof error);
            _exit(127);
        }
        close(pipeFds[1]);
        if (launcher < 0)
            _exit(1);
        int error = 0;
        ssize_t got = 0;
        do {
            got = read(pipeFds[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
        _exit(got > 0 ? 2 : 0);
    }
    close(pipeFds[0]);
    close(pipeFds[1]);
    if (middle < 0) {
        engine::logLine(std::string("cannot open the link: ") + std::strerror(forkError));
        return;
    }
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        engine::logLine("cannot open the link: xdg-open is missing; install xdg-utils");
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        engine::logLine("cannot open the link: could not start xdg-open");
}

}  // namespace platform
