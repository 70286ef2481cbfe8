#include "scoring/Settlement.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "util/Saturating.h"
#include "util/Util.h"

namespace {

constexpr std::int64_t Most32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t Least32 = std::numeric_limits<std::int32_t>::min();

/// A count of 1, 2 or 3 doublings (shakes and bombs) as its factor; anything else counts
/// once.
std::int64_t doublings(int count) {
    return count >= 1 && count <= 3 ? std::int64_t{1} << count : 1;
}

/// 2, 4 or 8 as it is; any other carry-over counts once.
std::int64_t carried(int multiplier) {
    return multiplier == 2 || multiplier == 4 || multiplier == 8 ? multiplier : 1;
}

std::string timesText(const char* name, std::int64_t times) {
    std::string text = "[";
    text.append(name).append("] ").append(std::to_string(times)).append("배 ");
    return text;
}

/// "[밀기1] 2배 " for the first push, up to "[밀기3] 8배 " for the third.
std::string pushText(std::int64_t times) {
    std::string name = "밀기";
    switch (times) {
        case 2:
            name.append("1");
            break;
        case 4:
            name.append("2");
            break;
        case 8:
            name.append("3");
            break;
        default:
            break;
    }
    return timesText(name.c_str(), times);
}

/// From 3 Go on each Go doubles: 3 Go twice, 8 Go 64 times; 9 Go and more not at all.
bool goDoubles(int goCount) {
    return goCount >= 3 && goCount <= 8;
}

/// The points the doublings start from: up to seven Go add their count (8 Go only
/// double, 9 and more neither add nor double).
std::int64_t pointsBeforeDoubling(const ScoreBoard& s) {
    const bool adds = s.goCount >= 1 && s.goCount <= 7;
    return std::int64_t{s.score} + (adds ? s.goCount : 0);
}

/// Every multiplier that applies to a board whose bak flags are decided, in the order
/// they apply.
std::vector<Factor> factorsOf(const ScoreBoard& s, int pushCount, int nagari) {
    std::vector<Factor> factors;
    auto add = [&factors](FactorKind kind, std::int64_t times, std::string text) {
        factors.push_back(Factor{kind, times, std::move(text)});
    };
    if (goDoubles(s.goCount)) {
        const std::int64_t times = std::int64_t{1} << (s.goCount - 2);
        // The Go's text alone ends without a space.
        std::string text = "[";
        text.append(std::to_string(s.goCount)).append("고] ").append(std::to_string(times));
        add(FactorKind::Go, times, text.append("배"));
    }
    if (pushCount >= 2)
        add(FactorKind::Push, pushCount, pushText(pushCount));
    if (carried(nagari) > 1)
        add(FactorKind::DrawnHands, nagari, timesText("나가리", nagari));
    if (s.mungdda)
        add(FactorKind::Mungdda, 2, timesText("멍따", 2));
    if (s.gobak)
        add(FactorKind::GoBak, 2, timesText("고박", 2));
    if (doublings(s.hundleCount) > 1) {
        std::string name = "흔들";
        add(FactorKind::Shakes, doublings(s.hundleCount),
            timesText(name.append(std::to_string(s.hundleCount)).c_str(),
                      doublings(s.hundleCount)));
    }
    if (s.gwangbak)
        add(FactorKind::GwangBak, 2, timesText("광박", 2));
    if (s.pibak)
        add(FactorKind::PiBak, 2, timesText("피박", 2));
    return factors;
}

/// The chain of multipliers over a board whose bak flags are decided: exact in 64 bits,
/// stopping at their limit, and held within the 32 bits of a board at the end.
Settlement chainOf(const ScoreBoard& s, int pushCount, int nagari) {
    Settlement settled;
    std::int64_t points = pointsBeforeDoubling(s);
    settled.points = static_cast<std::int32_t>(std::clamp(points, Least32, Most32));
    settled.factors = factorsOf(s, pushCount, nagari);
    for (const Factor& f : settled.factors)
        points = Util::saturatingMul(points, f.times);
    settled.finalScore = static_cast<std::int32_t>(std::clamp(points, Least32, Most32));
    return settled;
}

}  // namespace

std::int64_t Settlement::product() const {
    std::int64_t m = 1;
    for (const Factor& f : factors)
        m = Util::saturatingMul(m, f.times);
    return m;
}

std::string Settlement::detailLine() const {
    std::vector<const Factor*> listed;
    for (const Factor& f : factors)
        listed.push_back(&f);
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Factor* a, const Factor* b) { return a->kind < b->kind; });
    std::string line;
    int written = 0;
    for (const Factor* f : listed) {
        if (++written == 4)
            line += '\n';
        line.append(f->text).append(" ");
    }
    return line;
}

std::string Settlement::sumLine(std::int32_t stake) const {
    std::string line = std::to_string(points);
    line.append("점 × ");
    if (!factors.empty())
        line.append(std::to_string(product())).append("배 × ");
    return line.append(Util::groupedNumber(stake)).append("냥");
}

SettledBoards settleWinner(const ScoreBoard& scorer, const ScoreBoard& other, int pushCount,
                           int nagari) {
    SettledBoards out{scorer, other, {}};
    ScoreBoard& s = out.scorer;
    ScoreBoard& o = out.other;
    // Mungdda belongs to one side at most: a scorer without it takes it from the other.
    if (!s.mungdda)
        o.mungdda = false;
    // Go bak: the other side had called Go.
    s.gobak = o.goCount >= 1;
    // Gwang bak: three gwang or more against none.
    s.gwangbak = s.gwangCount >= 3 && o.gwangCount == 0;
    // Pi bak: ten pi or more against one to seven; a side with no pi at all is spared.
    s.pibak = s.piCount >= 10 && o.piCount >= 1 && o.piCount <= 7;

    out.settlement = chainOf(s, pushCount, nagari);
    s.finalScore = out.settlement.finalScore;
    out.settlement.money = std::int64_t{s.pandon} * s.finalScore;
    return out;
}

Settlement settlementOf(const ScoreBoard& winner, int pushCount, int nagari, std::int32_t stake) {
    Settlement settled = chainOf(winner, pushCount, nagari);
    settled.finalScore = winner.finalScore;
    settled.money = std::int64_t{stake} * winner.finalScore;

    // A hand won outright set its points without the drawn-hand carry-over: the chain
    // misses them by exactly that factor.
    const auto drawn =
        std::find_if(settled.factors.begin(), settled.factors.end(),
                     [](const Factor& f) { return f.kind == FactorKind::DrawnHands; });
    if (drawn != settled.factors.end()) {
        const std::int64_t chained = std::int64_t{settled.points} * settled.product();
        if (chained != winner.finalScore && chained / drawn->times == winner.finalScore)
            settled.factors.erase(drawn);
    }
    return settled;
}

// --- from hand to hand ---------------------------------------------------------------

HandEnd endOfHand(int win, const ScoreBoard& player, const ScoreBoard& npc, const CarryOver& carry,
                  const Purses& purses) {
    using Util::saturatingAdd;
    using Util::saturatingSub;
    HandEnd end{carry, 0, false, purses};
    switch (win) {
        case 1:
        case 2: {
            // A stake or a score below zero (a damaged record) settles nothing rather
            // than making the winner pay.
            const ScoreBoard& winner = win == 2 ? player : npc;
            end.amount = std::max<std::int64_t>(std::int64_t{winner.finalScore} * npc.pandon, 0);
            // The winner leads the next hand; the settlement has used the carry-over up.
            end.next.whoFirst = win;
            end.next.nagari = 1;
            break;
        }
        case 3:
        case 4:
            // The side that played the last card leads; the next hand counts double (up
            // to eight times, then once again) and is not pushed.
            end.next.whoFirst = win == 3 ? 1 : 2;
            end.next.pushCount = 1;
            end.next.nagari = doubledUpToEight(carry.nagari);
            break;
        default:
            end.next.nagari = 1;
            break;
    }

    // The comparison is strict: an amount equal to the payer's money is all in.
    const bool playerPays = win == 1 || win == 3;
    const bool npcPays = win == 2 || win == 4;
    end.allIn =
        (playerPays && !(end.amount < purses.player)) || (npcPays && !(end.amount < purses.npc));

    Purses& after = end.purses;
    if (win == 1 && !end.allIn) {
        after.npc = saturatingAdd(purses.npc, end.amount);
        after.player = saturatingSub(purses.player, end.amount);
    } else if (win == 2 && !end.allIn) {
        after.npc = saturatingSub(purses.npc, end.amount);
        after.player = saturatingAdd(purses.player, end.amount);
    } else if (win == 2) {
        // The opponent pays what it has (an opponent in debt pays nothing).
        after.player = saturatingAdd(purses.player, std::max<std::int64_t>(purses.npc, 0));
        after.npc = 0;
    }
    return end;
}

CarryOver afterPush(const CarryOver& carry) {
    CarryOver next = carry;
    next.pushCount = doubledUpToEight(carry.pushCount);
    next.nagari = 1;
    return next;
}

CarryOver afterAnotherHand(const CarryOver& carry) {
    CarryOver next = carry;
    next.pushCount = 1;
    return next;
}

int doubledUpToEight(int multiplier) {
    return multiplier > 7 ? 1 : multiplier * 2;
}
