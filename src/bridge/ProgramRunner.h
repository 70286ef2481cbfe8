// Starts a desktop program without a shell, from an argument list, and tells later how
// it ended, so that the frame loop never waits on it. The desktop's native side sets the
// wallpaper through one; tests hand it a runner that only records.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class ProgramRunner {
  public:
    using Handle = long;

    virtual ~ProgramRunner() = default;
    /// The program's file when a folder of PATH holds an executable of that name.
    [[nodiscard]] virtual std::optional<std::filesystem::path> find(
        const std::string& program) const = 0;
    /// Starts `argv` (argv[0] is the program's file); none when it cannot be started.
    virtual std::optional<Handle> start(const std::vector<std::string>& argv) = 0;
    /// The exit status of a started program (-1 when it did not end by itself); none
    /// while it still runs. Asked once more after the answer, it answers -1.
    virtual std::optional<int> exitStatus(Handle handle) = 0;
};

/// The real runner: posix_spawn with the argument list, waitpid without waiting.
class SpawningRunner final : public ProgramRunner {
  public:
    [[nodiscard]] std::optional<std::filesystem::path> find(
        const std::string& program) const override;
    std::optional<Handle> start(const std::vector<std::string>& argv) override;
    std::optional<int> exitStatus(Handle handle) override;
};
