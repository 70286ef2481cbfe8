// A fresh data folder under the system's temporary one, for a run that must not touch
// the player's: removed when the run ends, also when a signal or a crash ends it.
#pragma once

#include <filesystem>

namespace tools {

class TemporaryFolder {
  public:
    /// Makes the folder; `path()` is empty when the system refuses.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    /// Goes on with the run in a child process and returns there. This process only
    /// waits: a signal sent to it is passed on to the child, and when the child ends,
    /// however it ends, the folder is removed and this process ends as the child did
    /// (with its exit status, or by its signal). Without a child process the run goes
    /// on here, unguarded.
    void guardRun();

  private:
    std::filesystem::path path_;
};

}  // namespace tools
