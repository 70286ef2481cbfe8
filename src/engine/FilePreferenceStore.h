// The preference store of a real run: integers under text keys in a small text file of
// the data folder, one "key=value" line each. Every write replaces the file atomically,
// so a crash never leaves it half written; values set together in a batch (a fresh
// installation's first settings) share one write, which saves its several flushes.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/Services.h"

namespace engine {

class FilePreferenceStore final : public PreferenceStore {
  public:
    /// Reads the store from `file` when it exists: every line that reads as "key=value"
    /// (Windows line ends too) is kept, damaged ones are skipped (logged), and of a file
    /// too long for a store only its start is read. Removes what a killed write left.
    explicit FilePreferenceStore(std::filesystem::path file);

    [[nodiscard]] int getInt(const std::string& key) const override;
    [[nodiscard]] bool hasKey(const std::string& key) const override;
    /// Sets the value and writes the file at once (inside a batch, when the batch ends); a
    /// failed write is logged and the value stays set for this run.
    void setInt(const std::string& key, int value) override;
    void beginBatch() override { ++batchDepth_; }
    void endBatch() override;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

  private:
    void writeFile() const;

    std::filesystem::path file_;
    std::map<std::string, int> values_;
    int batchDepth_ = 0;
    bool unwritten_ = false;  // a value set inside the batch
};

}  // namespace engine
