/*
 * Fills the statistics page from a copy of the player's tallies taken once in start. Tabs, arrow
 * buttons and the opening all go through showTab, which picks a tally, has valueTexts turn it into
 * words by object name, and writes them into the scene. The range checks sit in the handlers, so
 * showTab relies on being given a valid tab. The back button and back key share one way out.
 */
#include "screens/Stats.h"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "persistence/StatsKeeper.h"
#include "screens/BackToMenu.h"

namespace {

/// A foot button at the end of the row of tabs is drawn grey and half faded and takes no
/// touch, as the rule book's are.
constexpr engine::Color Lit{};
constexpr engine::Color Dimmed{0.55f, 0.55f, 0.55f, 0.7f};

// Tint and touch change together, so a button that looks grey never reacts.
void setUsable(engine::GameObject* button, bool usable) {
    if (button == nullptr)
        return;
    button->setTint(usable ? Lit : Dimmed);
    button->setColliderEnabled(usable);
}

std::string tabName(int tab) {
    std::string name = "Tab_";
    name.append(std::to_string(tab));
    return name;
}

std::string tabSprite(int tab, bool chosen) {
    std::string key = "Tab_Stats_";
    key.append(std::to_string(tab));
    if (chosen)
        key.append("_On");
    return key;
}

/// A count with its digits grouped by thousands: 1,234,567. The counts are never below 0.
std::string grouped(std::int64_t count) {
    // A negative count is written as 0, which also keeps a minus sign out of the grouping below.
    const std::string digits = std::to_string(count < 0 ? 0 : count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in 1234567 before the 2
        // (six left) and the 5 (three left). The test on i keeps 123456 from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

std::string withUnit(std::int64_t value, const char* unit) {
    std::string text = grouped(value);
    text.append(unit);
    return text;
}

// Expects a rate already in percent, since nothing multiplies it by 100. Rounding first sends
// halves away from zero: 12.25 becomes 12.3%, where printf alone may give 12.2%.
std::string percent(double rate) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f%%", std::round(rate * 10.0) / 10.0);
    return text;
}

}  // namespace

// Each name must match a text object in the scene, as showTab finds them by it. The record reads
// like "12승 7패 1무"; its first two units carry the space between the parts.
std::vector<std::pair<std::string, std::string>> Stats::valueTexts(const StatsTally& t) {
    std::string record = withUnit(t.wins, "승 ");
    record.append(withUnit(t.losses, "패 ")).append(withUnit(t.draws, "무"));
    std::string hands = "모두 ";
    hands.append(withUnit(t.hands, "판"));
    return {
        {"Value_WinRate", percent(t.winRate())},
        {"Value_Record", record},
        {"Value_Hands", hands},
        {"Value_LongestStreak", withUnit(t.longestStreak, "연승")},
        {"Value_HighestScore", withUnit(t.highestScore, "점")},
        {"Value_BiggestWin", withUnit(t.biggestWin, "냥")},
        {"Value_BiggestLoss", withUnit(t.biggestLoss, "냥")},
        {"Value_GoCalls", withUnit(t.goCalls, "번")},
        {"Value_Bombs", withUnit(t.bombs, "번")},
        {"Value_Shakes", withUnit(t.shakes, "번")},
        {"Value_Bbucks", withUnit(t.bbucks, "번")},
        {"Value_Sweeps", withUnit(t.sweeps, "번")},
        {"Value_CurrentStreak", withUnit(t.currentStreak, "연승")},
        {"Value_Given_Pibak", grouped(t.given.pibak)},
        {"Value_Given_Gwangbak", grouped(t.given.gwangbak)},
        {"Value_Given_Gobak", grouped(t.given.gobak)},
        {"Value_Given_Mungdda", grouped(t.given.mungdda)},
        {"Value_Taken_Pibak", grouped(t.taken.pibak)},
        {"Value_Taken_Gwangbak", grouped(t.taken.gwangbak)},
        {"Value_Taken_Gobak", grouped(t.taken.gobak)},
        {"Value_Taken_Mungdda", grouped(t.taken.mungdda)},
    };
}

void Stats::awake() {
    registerHandler("Recv_Tab", [this](const std::string& tab) { Recv_Tab(tab); });
    registerHandler("Recv_Next", [this](const std::string&) { Recv_Next(); });
    registerHandler("Recv_Prev", [this](const std::string&) { Recv_Prev(); });
    registerHandler("Recv_Back", [this](const std::string&) { Recv_Back(); });
}

// Without a keeper, stats_ stays as it was constructed and the page still opens on the totals.
void Stats::start() {
    if (StatsKeeper* keeper = StatsKeeper::Instance())
        stats_ = keeper->stats();
    showTab(0);
}

void Stats::update() {
    if (world().input().backHeld)
        leaveForMenu();
}

void Stats::Recv_Tab(const std::string& tab) {
    // Accepts a single digit below TabCount, so with five tabs "4" passes while "5", "12" and an
    // empty string are ignored. This keeps the stage index in showTab within its array.
    if (tab.size() == 1 && tab[0] >= '0' && tab[0] < '0' + TabCount)
        showTab(tab[0] - '0');
}

void Stats::Recv_Next() {
    if (currentTab_ < TabCount - 1)
        showTab(currentTab_ + 1);
}

void Stats::Recv_Prev() {
    if (currentTab_ > 0)
        showTab(currentTab_ - 1);
}

void Stats::Recv_Back() {
    leaveForMenu();
}

void Stats::showTab(int tab) {
    currentTab_ = tab;
    engine::World& w = world();
    // Each tab's sprite is set again, so the one chosen before loses its "_On" picture.
    for (int k = 0; k < TabCount; ++k) {
        if (engine::GameObject* o = w.find(tabName(k)))
            o->setSprite(tabSprite(k, k == tab));
    }
    // Tab 0 is the total, so stages are shifted by one: tab 3 reads stages[2].
    const StatsTally& tally =
        tab == 0 ? stats_.total : stats_.stages[static_cast<std::size_t>(tab - 1)];
    for (auto& [name, text] : valueTexts(tally))
        engine::setText(w.find(name), std::move(text));
    setUsable(w.find(PrevButton), tab > 0);
    setUsable(w.find(NextButton), tab < TabCount - 1);
}

// A back key held over several ticks calls this again and again, and the button may join in, so
// both pass the same flag, bCallBack, which leaving() reports.
void Stats::leaveForMenu() {
    leaveForMenuOnce(*this, bCallBack);
}
