#include "tools/TemporaryFolder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tools {
namespace {

/// The child the waiting process passes its signals on to (0 before the fork).
volatile sig_atomic_t runningChild = 0;

void passOn(int signal) {
    if (runningChild > 0)
        ::kill(static_cast<pid_t>(runningChild), signal);
}

/// The signals that end a process by default and that a person or a supervisor sends.
constexpr std::array<int, 4> EndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gostop-app-XXXXXX");
    if (::mkdtemp(pattern.data()) != nullptr)
        path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ec);
}

void TemporaryFolder::guardRun() {
    // Nothing written so far may be written twice, once by each process.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child <= 0)
        return;

    runningChild = child;
    struct sigaction forward {};
    forward.sa_handler = passOn;
    ::sigemptyset(&forward.sa_mask);
    for (const int s : EndingSignals) {
        // A signal the tool was started to ignore (as a shell's background job ignores
        // an interrupt) stays ignored.
        struct sigaction before {};
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(s, &forward, nullptr);
    }

    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    path_.clear();

    if (WIFSIGNALED(status)) {
        const int s = WTERMSIG(status);
        ::signal(s, SIG_DFL);
        sigset_t only;
        ::sigemptyset(&only);
        ::sigaddset(&only, s);
        ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
        ::raise(s);
    }
    std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

}  // namespace tools
