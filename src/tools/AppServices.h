// The services of an application run that the tool itself provides: a local clock that
// starts at the document's date and time and follows game time, and a preference store
// that knows its keys and records each write as an event.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace tools {

class RunClock final : public engine::LocalClock {
  public:
    RunClock(std::string date, int secondOfDay, std::function<double()> elapsedSec);
    [[nodiscard]] std::string dateText() const override;
    [[nodiscard]] std::string timeText() const override;

  private:
    /// Milliseconds since the start of the day `date_`; past midnight, the days roll on.
    [[nodiscard]] long long millisecondsNow() const;

    std::string date_;
    int secondOfDay_;
    std::function<double()> elapsed_;
};

/// The native side of a run: the bridge records each call as an event already; this side
/// takes the calls and answers none, until a step answers for it.
class SilentNative final : public engine::NativeSide {
  public:
    void call(const std::string&, const std::vector<std::string>&) override {}
};

/// Passes every read and write to the store underneath, keeps the values to list them,
/// and tells `onWrite` of each write.
class ListedPreferences final : public engine::PreferenceStore {
  public:
    ListedPreferences(engine::PreferenceStore& store, std::map<std::string, int> known);
    [[nodiscard]] int getInt(const std::string& key) const override;
    [[nodiscard]] bool hasKey(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void beginBatch() override { store_.beginBatch(); }
    void endBatch() override { store_.endBatch(); }

    [[nodiscard]] const std::map<std::string, int>& values() const { return values_; }
    std::function<void(const std::string&, int)> onWrite;

  private:
    engine::PreferenceStore& store_;
    std::map<std::string, int> values_;
};

/// The "key=value" lines of a preference file, as the file store reads them.
[[nodiscard]] std::map<std::string, int> readPreferenceFile(const std::string& path);

}  // namespace tools
