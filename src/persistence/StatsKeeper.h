// The keeper of the player's statistics for the whole run: it reads the statistics file
// once, counts each settled hand into it and writes it back at once. A missing or
// damaged file begins a new count (the damaged one kept aside); a file that cannot be
// read is never written over, and the run counts in memory. Without a data directory
// (headless runs) the statistics live in memory only.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/Singleton.h"
#include "persistence/PlayStats.h"

class StatsKeeper : public engine::Singleton<StatsKeeper> {
  public:
    static constexpr const char* ObjectName = "StatsKeeper";

    /// The live instance (found or created); none outside a running world.
    static StatsKeeper* Instance() { return Singleton::Instance(); }

    /// The statistics, read from the file on the first call of the run.
    [[nodiscard]] const PlayStats& stats();
    /// Counts a settled hand and saves.
    void countHand(const HandFacts& hand);
    /// The hand counted last was pushed: its money goes back (its win stays counted).
    /// Only the first call after a hand acts.
    void handPushed();

    /// Where the statistics file lives; empty without a data directory.
    [[nodiscard]] std::filesystem::path filePath() const;

  private:
    void loadOnce();
    void save();

    bool loaded_ = false;
    /// The file on disk must not be written over (it could not be read, or a damaged one
    /// could not be moved aside).
    bool keepOffFile_ = false;
    PlayStats stats_;
    /// The statistics before the hand counted last, and its stage, until it is pushed or
    /// another hand is counted.
    std::optional<PlayStats> beforeLastHand_;
    int lastHandStage_ = 0;
};
