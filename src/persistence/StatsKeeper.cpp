/*
 * Keeps the run's statistics in memory and mirrors them to disk. The calls that use the counts
 * first make sure the file was loaded, then work on stats_; a counted or pushed hand is saved at
 * once.
 */
#include "persistence/StatsKeeper.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "persistence/StatsFile.h"

std::filesystem::path StatsKeeper::filePath() const {
    const std::filesystem::path& dir = world().services().dataDir;
    return dir.empty() ? std::filesystem::path() : dir / persistence::StatsFileName;
}

const PlayStats& StatsKeeper::stats() {
    loadOnce();
    return stats_;
}

void StatsKeeper::loadOnce() {
    if (loaded_)
        return;
    // Set before the load, so that a missing directory or a failed read is not tried again in this
    // run.
    loaded_ = true;
    const std::filesystem::path path = filePath();
    if (path.empty())
        return;
    persistence::StatsRead read = persistence::loadStatsFile(path);
    switch (read.status) {
        case persistence::StatsStatus::Loaded:
        case persistence::StatsStatus::Missing:
            break;
        case persistence::StatsStatus::Damaged:
            // A damaged file still in its place would be replaced by the next save, so saving
            // stays off unless it was moved.
            keepOffFile_ = read.keptAs.empty();
            break;
        case persistence::StatsStatus::Unreadable:
            keepOffFile_ = true;
            engine::logLine("the statistics file is left as it is and not written over: " +
                            read.error);
            break;
    }
    stats_ = read.stats;
}

void StatsKeeper::countHand(const HandFacts& hand) {
    loadOnce();
    // Copied before the hand is added, because handPushed passes these earlier figures to
    // withdrawPushedMoney.
    beforeLastHand_ = stats_;
    lastHandStage_ = hand.stage;
    ::countHand(stats_, hand);
    save();
}

void StatsKeeper::handPushed() {
    loadOnce();
    if (!beforeLastHand_)
        return;
    withdrawPushedMoney(stats_, *beforeLastHand_, lastHandStage_);
    beforeLastHand_.reset();
    save();
}

void StatsKeeper::save() {
    const std::filesystem::path path = filePath();
    if (path.empty() || keepOffFile_)
        return;
    const engine::FileChange written = persistence::writeStatsFile(path, stats_);
    if (!written.ok())
        engine::logLine("the statistics could not be saved: " + written.error);
}
