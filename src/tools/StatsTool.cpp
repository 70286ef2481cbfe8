// gostop-tool stats: prints a statistics file as JSON, as the statistics page shows it:
// the totals and each stage, with the win rate worked out.
#include "tools/StatsTool.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "persistence/StatsFile.h"

namespace tools {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* Usage =
    "usage: gostop-tool stats FILE   print a statistics file (stats.json) as JSON\n"
    "\n"
    "Prints the totals and the four stages: hands, wins, losses, draws, the win rate in\n"
    "percent, the winning streaks, the biggest win and loss in money, the highest score,\n"
    "the player's Go calls, bombs, shakes, bbucks and sweeps, and the bak given and taken.\n"
    "Exit status: 0 success, 1 the file cannot be read or is damaged, 2 bad usage.\n";

constexpr int Ok = 0;
constexpr int Failed = 1;
constexpr int BadUsage = 2;

// Writes the one error line to standard error and hands `status` back, so that a caller can report
// a failure and leave in a single return statement.
int error(const std::string& what, int status) {
    std::fprintf(stderr, "error: %s\n", what.c_str());
    return status;
}

Json bakJson(const BakCounts& bak) {
    Json out = Json::object();
    out["pibak"] = bak.pibak;
    out["gwangbak"] = bak.gwangbak;
    out["gobak"] = bak.gobak;
    out["mungdda"] = bak.mungdda;
    return out;
}

// ordered_json keeps keys in the order they are first assigned, so the order of these lines is the
// order of the printed fields. The win rate is scaled, rounded and scaled back: 33.333 becomes
// 333.33, then 333, then 33.3.
Json tallyJson(const StatsTally& t) {
    Json out = Json::object();
    out["hands"] = t.hands;
    out["wins"] = t.wins;
    out["losses"] = t.losses;
    out["draws"] = t.draws;
    // One decimal, as the page writes it.
    out["winRate"] = std::round(t.winRate() * 10.0) / 10.0;
    out["longestStreak"] = t.longestStreak;
    out["currentStreak"] = t.currentStreak;
    out["biggestWin"] = t.biggestWin;
    out["biggestLoss"] = t.biggestLoss;
    out["highestScore"] = t.highestScore;
    out["goCalls"] = t.goCalls;
    out["bombs"] = t.bombs;
    out["shakes"] = t.shakes;
    out["bbucks"] = t.bbucks;
    out["sweeps"] = t.sweeps;
    out["given"] = bakJson(t.given);
    out["taken"] = bakJson(t.taken);
    return out;
}

int print(const std::string& file) {
    const persistence::StatsRead read = persistence::readStatsFile(file);
    // Only Loaded leaves the switch. The other statuses return Failed with a line on standard
    // error, so standard output stays empty unless the file was read.
    switch (read.status) {
        case persistence::StatsStatus::Loaded:
            break;
        case persistence::StatsStatus::Missing:
            return error("cannot open '" + file + "': No such file or directory", Failed);
        case persistence::StatsStatus::Damaged:
            return error("not a statistics file: " + read.error, Failed);
        case persistence::StatsStatus::Unreadable:
            return error(read.error, Failed);
    }
    Json doc = Json::object();
    doc["total"] = tallyJson(read.stats.total);
    Json stages = Json::array();
    for (std::size_t s = 0; s < read.stats.stages.size(); ++s) {
        Json stage = Json::object();
        // Stages are stored from index 0 but printed from 1, so stages[0] comes out as stage 1.
        stage["stage"] = s + 1;
        // Merges the tally's fields into the stage object itself instead of nesting them; as
        // "stage" was assigned first, it stays the first key.
        stage.update(tallyJson(read.stats.stages[s]));
        stages.push_back(std::move(stage));
    }
    doc["stages"] = std::move(stages);
    const std::string text = doc.dump(2);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    // Text may still sit in the stdio buffer here. Flushing now lets a failed write, such as to a
    // full disk, become exit status 1 instead of going unnoticed at process exit.
    return std::fflush(stdout) == 0 ? Ok : error("cannot write to standard output", Failed);
}

}  // namespace

int runStatsTool(const std::vector<std::string>& args) {
    // Has to come before the option test below, which would refuse "-h" and "--help" as unknown
    // options.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(Usage, stdout);
        return Ok;
    }
    if (args.size() != 1)
        return error("stats needs one FILE (see gostop-tool stats --help)", BadUsage);
    // An empty name and anything longer than one character that starts with a dash are refused, so
    // "--json" gives status 2. A lone "-" passes and goes to print as the file name.
    if (args[0].empty() || (args[0].size() > 1 && args[0][0] == '-'))
        return error("unknown stats option '" + args[0] + "' (see gostop-tool stats --help)",
                     BadUsage);
    return print(args[0]);
}

}  // namespace tools
