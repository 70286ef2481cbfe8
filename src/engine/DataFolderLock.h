// One copy of the game at a time on a data folder: a copy holds an exclusive lock on a
// small file of the folder for as long as it runs, and a second copy that finds it held
// goes away without touching anything. The system drops the lock when the holder ends,
// however it ends, so a crash never leaves the folder locked.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    /// The lock's file in the data folder.
    static constexpr const char* FileName = "gostop.lock";

    enum class Outcome {
        Held,           ///< this copy holds the folder
        HeldElsewhere,  ///< another copy of the game holds it
        Unavailable,    ///< the folder takes no lock (read-only, say); the run goes on without
    };

    /// Takes the lock of `dir` without waiting. Precondition: `dir` exists.
    [[nodiscard]] static DataFolderLock take(const std::filesystem::path& dir);

    DataFolderLock() = default;
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    /// Lets the folder go.
    ~DataFolderLock();

    [[nodiscard]] Outcome outcome() const { return outcome_; }
    /// Why the lock is not held, fit for the log; empty when it is.
    [[nodiscard]] const std::string& reason() const { return reason_; }

  private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
    std::string reason_;
};

}  // namespace engine
