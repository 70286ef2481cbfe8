// The thinking opponent's choices held fixed: on 200 positions of dealt hands (the cards
// it plays, its Go or Stop, its September animal, the player's own four of a month) it
// chooses what the stored file says it chose when the file was made. A change to how the
// opponent plays its possible hands out that changes a single choice fails here.
//
// The positions come from seeded deals played on by the fixed priorities through the
// hand machine; each is handed over as the table hands it, with no phase kept in the
// hand. GOSTOP_WRITE_STRONG_CHOICES=1 writes the file anew from the code as it is.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "match/HandMachine.h"
#include "match/HandRunner.h"
#include "match/StrongPlayer.h"

namespace {

constexpr int PositionCount = 200;
constexpr SearchBudget Budget{.rollouts = 400};
const std::string FixtureFile = std::string(GOSTOP_FIXTURE_DIR) + "/strong-choices.txt";

/// One position and what the opponent chose there, as one line of the file: the deal's
/// seed, the decision's number in the hand, and the choice ("move 3 -1", "answer 2").
struct Choice {
    std::uint64_t seed = 0;
    int decision = 0;
    std::string choice;

    friend bool operator==(const Choice&, const Choice&) = default;
};

std::ostream& operator<<(std::ostream& out, const Choice& c) {
    return out << c.seed << ' ' << c.decision << ' ' << c.choice;
}

/// The fixed priorities' action, legal in every phase.
Action basicAction(const HandState& s) {
    const Side side = s.phase.side;
    switch (s.phase.kind) {
        case PhaseKind::PlayCard:
            return Action::Play{s.handOf(side)[rules::basicChoice(s, side)].fileName};
        case PhaseKind::FloorChoice:
            return Action::ChooseFloor{s.phase.first.values < s.phase.second.values ? 1 : 0};
        default: {
            const std::vector<Action> legal = rules::legalActions(s);
            const Action wanted = Action::Answer{rules::basicAnswer(s, side)};
            for (const Action& a : legal) {
                if (a == wanted)
                    return a;
            }
            return legal.back();
        }
    }
}

/// The opponent's choice in the phase `s` waits for, seen by the side that acts.
std::string strongChoice(const HandState& s) {
    SeenHand seen = seenBy(s, s.phase.side);
    seen.table.phase = Phase{};
    if (s.phase.kind == PhaseKind::PlayCard) {
        const StrongMove move = strong::chooseMove(seen, Budget);
        return "move " + std::to_string(move.position) + ' ' + std::to_string(move.floorChoice);
    }
    return "answer " + std::to_string(strong::answer(seen, Budget));
}

/// The positions, with the choices the code makes there now: every question the
/// opponent searches, and every third card to play.
std::vector<Choice> choicesNow() {
    std::vector<Choice> out;
    for (std::uint64_t seed = 1; out.size() < PositionCount; ++seed) {
        HandState s;
        startHand(s, 1'000'000, 1'000'000, 100);
        s.npcAnswers = true;
        (void)rules::apply(s, Action::dealFromSeed(seed));
        for (int decision = 0; s.phase.kind != PhaseKind::Over && out.size() < PositionCount;
             ++decision) {
            const PhaseKind kind = s.phase.kind;
            const bool asked = kind == PhaseKind::GoStop || kind == PhaseKind::SeptemberAnimal ||
                               kind == PhaseKind::FourOfAMonth;
            if (asked || (kind == PhaseKind::PlayCard && decision % 3 == 0))
                out.push_back({seed, decision, strongChoice(s)});
            const rules::Applied applied = rules::apply(s, basicAction(s));
            if (applied.refused()) {
                ADD_FAILURE() << "seed " << seed << ": " << applied.refusal;
                return out;
            }
        }
    }
    return out;
}

std::vector<Choice> stored() {
    std::vector<Choice> out;
    std::ifstream in(FixtureFile);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Choice c;
        fields >> c.seed >> c.decision >> std::ws;
        std::getline(fields, c.choice);
        out.push_back(c);
    }
    return out;
}

TEST(StrongChoices, AreTheStoredOnesOnEveryPosition) {
    const std::vector<Choice> now = choicesNow();
    if (const char* write = std::getenv("GOSTOP_WRITE_STRONG_CHOICES");
        write != nullptr && std::string(write) == "1") {
        std::ofstream out(FixtureFile);
        for (const Choice& c : now)
            out << c << '\n';
    }
    const std::vector<Choice> before = stored();
    ASSERT_EQ(before.size(), static_cast<std::size_t>(PositionCount)) << FixtureFile;
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(now[i], before[i]) << "position " << i;

    // The file holds questions as well as cards.
    int answers = 0;
    for (const Choice& c : before)
        answers += c.choice.starts_with("answer") ? 1 : 0;
    EXPECT_GT(answers, 10);
}

}  // namespace
