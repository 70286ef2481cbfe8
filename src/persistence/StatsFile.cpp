/*
 * Turns the player's statistics into JSON text and back, and reads, replaces or sets aside the
 * file that holds them. One list of names and members for the tallies and one for the bak counts
 * drive both directions, so what is written under a name is read back from it. Reading goes from
 * the bytes through decodeStats, which checks version, shape and counts, to a status that tells a
 * missing, damaged or unreadable file apart. Only loadStatsFile moves a file aside, and only a
 * damaged one.
 */
#include "persistence/StatsFile.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"

namespace persistence {
namespace {

using nlohmann::json;

// Written into the file and the only version decodeStats accepts: after a change here, files with
// the old number count as damaged and loadStatsFile moves them aside.
constexpr int FormatVersion = 1;

/// Every count of a tally with its name in the file, in the order it is written.
template <class Visit>
void eachCount(StatsTally& t, Visit&& visit) {
    // These names are the file's format. A renamed one is not found in older files, so its count
    // reads as 0 without an error.
    visit("hands", t.hands);
    visit("wins", t.wins);
    visit("losses", t.losses);
    visit("draws", t.draws);
    visit("currentStreak", t.currentStreak);
    visit("longestStreak", t.longestStreak);
    visit("biggestWin", t.biggestWin);
    visit("biggestLoss", t.biggestLoss);
    visit("highestScore", t.highestScore);
    visit("goCalls", t.goCalls);
    visit("bombs", t.bombs);
    visit("shakes", t.shakes);
    visit("bbucks", t.bbucks);
    visit("sweeps", t.sweeps);
}

// Takes the counts by non-const reference so that one list serves both readBak, which fills them,
// and bakJson, which passes its own copy.
template <class Visit>
void eachBak(BakCounts& b, Visit&& visit) {
    visit("pibak", b.pibak);
    visit("gwangbak", b.gwangbak);
    visit("gobak", b.gobak);
    visit("mungdda", b.mungdda);
}

json bakJson(BakCounts bak) {
    json out = json::object();
    eachBak(bak, [&](const char* name, std::int64_t value) { out[name] = value; });
    return out;
}

json tallyJson(StatsTally tally) {
    json out = json::object();
    eachCount(tally, [&](const char* name, std::int64_t value) { out[name] = value; });
    out["given"] = bakJson(tally.given);
    out["taken"] = bakJson(tally.taken);
    return out;
}

/// Reads one count; false with the reason when it is there and no count.
bool readCount(const json& object, const char* name, std::int64_t& into, std::string& error) {
    const auto it = object.find(name);
    if (it == object.end())
        return true;  // a count the file does not hold yet starts at 0
    // A value such as 3.0 is a float to the JSON library and is refused, like -1 or "3".
    // 9223372036854775808, one above INT64_MAX, is held as unsigned and refused too, so it cannot
    // wrap to a negative count.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 ||
        (it->is_number_unsigned() && it->get<std::uint64_t>() > INT64_MAX)) {
        error = std::string("\"").append(name).append("\" is no count");
        return false;
    }
    into = it->get<std::int64_t>();
    return true;
}

bool readBak(const json& object, const char* name, BakCounts& into, std::string& error) {
    const auto it = object.find(name);
    if (it == object.end())
        return true;
    if (!it->is_object()) {
        error = std::string("\"").append(name).append("\" is no object");
        return false;
    }
    // The visitor cannot stop early, so once `ok` is false the remaining reads are skipped and
    // `error` keeps the first reason.
    bool ok = true;
    eachBak(into, [&](const char* key, std::int64_t& value) {
        ok = ok && readCount(*it, key, value, error);
    });
    return ok;
}

// May leave `into` half filled when it returns false; decodeStats then drops the whole PlayStats,
// so its caller gets all or nothing.
bool readTally(const json& object, StatsTally& into, std::string& error) {
    if (!object.is_object()) {
        error = "a tally is no object";
        return false;
    }
    bool ok = true;
    eachCount(into, [&](const char* name, std::int64_t& value) {
        ok = ok && readCount(object, name, value, error);
    });
    return ok && readBak(object, "given", into.given, error) &&
           readBak(object, "taken", into.taken, error);
}

}  // namespace

std::string encodeStats(const PlayStats& stats) {
    json doc = json::object();
    doc["version"] = FormatVersion;
    doc["total"] = tallyJson(stats.total);
    json stages = json::array();
    for (const StatsTally& stage : stats.stages)
        stages.push_back(tallyJson(stage));
    doc["stages"] = std::move(stages);
    std::string text = doc.dump(1);
    text.push_back('\n');
    return text;
}

std::optional<PlayStats> decodeStats(std::string_view text, std::string& error) {
    // With exceptions off, broken text gives a discarded value instead of a throw, so an empty or
    // cut-off file ends here as an error.
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != FormatVersion) {
        error = "no statistics of version 1";
        return std::nullopt;
    }
    PlayStats stats;
    const auto total = doc.find("total");
    const auto stages = doc.find("stages");
    if (total == doc.end() || stages == doc.end()) {
        error = "\"total\" or \"stages\" is missing";
        return std::nullopt;
    }
    // The exact length matters: the loop below indexes this list by stage, and indexing a const
    // JSON array past its end is undefined.
    if (!stages->is_array() || stages->size() != StageCount) {
        error = "\"stages\" is no list of four";
        return std::nullopt;
    }
    if (!readTally(*total, stats.total, error))
        return std::nullopt;
    for (std::size_t s = 0; s < stats.stages.size(); ++s) {
        if (!readTally((*stages)[s], stats.stages[s], error))
            return std::nullopt;
    }
    return stats;
}

StatsRead readStatsFile(const std::filesystem::path& path) {
    StatsRead result;
    engine::FileRead file = engine::readWholeFile(path, MaxStatsFileBytes);
    switch (file.status) {
        case engine::ReadStatus::Ok:
            break;
        case engine::ReadStatus::Missing:
            result.status = StatsStatus::Missing;
            return result;
        // A file above the limit of 1 MiB is damaged, not unreadable, so a load moves it aside and
        // a new count can be saved.
        case engine::ReadStatus::TooBig:
            result.status = StatsStatus::Damaged;
            result.error = std::move(file.error);
            return result;
        case engine::ReadStatus::Unreadable:
            result.status = StatsStatus::Unreadable;
            result.error = std::move(file.error);
            return result;
    }
    std::string why;
    std::optional<PlayStats> stats = decodeStats(file.bytes, why);
    if (!stats) {
        result.status = StatsStatus::Damaged;
        result.error.assign(1, '\'');
        result.error.append(path.string()).append("': ").append(why);
        return result;
    }
    result.status = StatsStatus::Loaded;
    result.stats = *stats;
    return result;
}

// The status stays Damaged after the move; `keptAs` tells the caller whether the file left its
// place. An unreadable file is neither moved nor logged here.
StatsRead loadStatsFile(const std::filesystem::path& path) {
    StatsRead result = readStatsFile(path);
    if (result.status == StatsStatus::Missing) {
        // No path in the line: a fresh data folder's name differs from run to run.
        engine::logLine("no statistics file yet; counting from the start");
    } else if (result.status == StatsStatus::Damaged) {
        engine::logLine("the statistics file cannot be read: " + result.error);
        const engine::FileChange moved = engine::moveFileAside(path);
        if (moved.ok()) {
            result.keptAs = moved.path;
            engine::logLine("the damaged statistics file is kept as '" + moved.path.string() +
                            "'; counting from the start");
        } else {
            engine::logLine(moved.error);
        }
        result.stats = PlayStats{};
    }
    return result;
}

engine::FileChange writeStatsFile(const std::filesystem::path& path, const PlayStats& stats) {
    return engine::writeFileAtomically(path, encodeStats(stats));
}

}  // namespace persistence
