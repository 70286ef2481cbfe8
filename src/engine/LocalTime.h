// The local date and time of the machine, and a fixed one for headless runs.
#pragma once

#include <functional>
#include <string>

#include "engine/Services.h"

namespace engine {

class SystemClock final : public LocalClock {
  public:
    [[nodiscard]] std::string dateText() const override;
    [[nodiscard]] std::string timeText() const override;
};

/// A clock that says what it was told: tests and scenarios set the day.
class FixedClock final : public LocalClock {
  public:
    explicit FixedClock(std::string date = "20261223", std::string time = "120000_000")
        : date_(std::move(date)), time_(std::move(time)) {}
    void set(std::string date, std::string time = "120000_000") {
        date_ = std::move(date);
        time_ = std::move(time);
    }
    /// From now on the time of day is noon plus what `elapsedSec` says, so that names
    /// made from the time (a bomb card's) differ as they do on a phone.
    void followGameTime(std::function<double()> elapsedSec) { elapsed_ = std::move(elapsedSec); }
    [[nodiscard]] std::string dateText() const override { return date_; }
    [[nodiscard]] std::string timeText() const override;

  private:
    std::string date_;
    std::string time_;
    std::function<double()> elapsed_;
};

}  // namespace engine
