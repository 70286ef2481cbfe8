// Runs gostop-tool as a separate process, the way scripts outside the tree do.
#pragma once

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

struct ToolRun {
    int status = -1;
    std::string out;
};

/// Runs a shell command line (trusted test text) and keeps its standard output.
inline ToolRun runShell(const std::string& command) {
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0)
        run.out.append(buf.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

/// Runs `gostop-tool ARGS` through the shell (ARGS are trusted test text); standard
/// error goes to `2>` when the arguments ask for it.
inline ToolRun runTool(const std::string& args) {
    return runShell(std::string(GOSTOP_TOOL) + " " + args);
}
