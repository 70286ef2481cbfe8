// Everything the rules of one hand read and write, as one value: the card lists and the
// floor grid, both tallies, the bbuck stacks, the pending captures, the counters, what
// the hand waits for, its outcome and the carry-over values it reads. Copying it is the
// undo snapshot; comparing two shows what a step changed.
#pragma once

#include <array>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/FloorGrid.h"
#include "match/Phase.h"
#include "match/RuleCodes.h"
#include "match/Side.h"
#include "scoring/ScoreBoard.h"

struct HandState {
    // --- the cards ---
    std::vector<Card> floorCard;
    std::vector<Card> playerCard;
    std::vector<Card> npcCard;
    /// The pile; its top card is the last.
    std::vector<Card> pileCard;
    std::vector<Card> playerGainCard;
    std::vector<Card> npcGainCard;
    /// Where each floor card lies.
    FloorGrid floor;
    /// The cards the turn will capture once the flip is settled.
    std::vector<Card> getCard;
    /// Bonus cards lying on a bbuck stack, by "month-0" and "month-1".
    std::map<std::string, Card> dicServiceBackup;

    // --- the tallies ---
    ScoreBoard playerScoreBoard{};
    ScoreBoard npcScoreBoard{};
    int playerScore = 0;
    int npcScore = 0;
    /// The months of a side's bbucks, by bbuck number (slot 0 unused).
    std::array<int, 10> playerBbuckNum{};
    std::array<int, 10> npcBbuckNum{};

    // --- the turn in play ---
    /// What the hand waits for (see `Waiting`).
    int turn = 0;
    /// The outcome (see `Outcome`).
    int win = 0;
    Card hitCard;
    Card ioCard;
    PlayCode iplayerBomb = PlayCode::Plain;
    PlayCode inpcBomb = PlayCode::Plain;
    /// The floor card chosen of two: 0 the first, 1 the second, -1 none yet.
    int chooseNum = -1;
    /// The answer to the open question: 1 go (or yes), 2 stop (or no), -1 none yet.
    int isGo = -1;
    /// Who found four of a month at the deal (a `FourOfAMonthList`), or 0.
    int chongtongwin = 0;
    /// The months of three-of-a-kind the player's hand could bomb with.
    std::array<int, 12> bombCheckNumber{};
    /// Bomb cards made in this hand, for their names.
    int bombCardsMade = 0;

    /// What the hand waits for, with what the answer needs, as the hand machine keeps it
    /// (`apply`); the steps run one by one leave it as it is.
    Phase phase;

    // --- carried over from the hands before ---
    /// The drawn-hand multiplier: 1, 2, 4 or 8.
    int nagari = 1;
    /// Who leads: 1 the opponent, 2 the player; 0 before the first hand of a run.
    int whoFirst = 0;
    int pushCount = 1;

    // --- who decides ---
    /// The opponent answers its own floor choices, its September animal and its Go or
    /// Stop through the questions (`FloorChoiceAsked`, `SeptemberAnimalAsked`,
    /// `GoStopAsked` with its side), as a thinking opponent does; when false its fixed
    /// rules decide them. A fresh hand keeps it.
    bool npcAnswers = false;

    /// A fresh hand: every list empty and every counter at its start, the carry-over
    /// values, the outcome and the tallies kept.
    void clearHand();

    // --- the two sides ---
    [[nodiscard]] std::vector<Card>& handOf(Side side) {
        return side == Side::Player ? playerCard : npcCard;
    }
    [[nodiscard]] const std::vector<Card>& handOf(Side side) const {
        return side == Side::Player ? playerCard : npcCard;
    }
    [[nodiscard]] std::vector<Card>& gainOf(Side side) {
        return side == Side::Player ? playerGainCard : npcGainCard;
    }
    [[nodiscard]] const std::vector<Card>& gainOf(Side side) const {
        return side == Side::Player ? playerGainCard : npcGainCard;
    }
    [[nodiscard]] ScoreBoard& boardOf(Side side) {
        return side == Side::Player ? playerScoreBoard : npcScoreBoard;
    }
    [[nodiscard]] const ScoreBoard& boardOf(Side side) const {
        return side == Side::Player ? playerScoreBoard : npcScoreBoard;
    }
    [[nodiscard]] std::array<int, 10>& bbuckNumOf(Side side) {
        return side == Side::Player ? playerBbuckNum : npcBbuckNum;
    }
    [[nodiscard]] int& scoreOf(Side side) { return side == Side::Player ? playerScore : npcScore; }
    [[nodiscard]] int scoreOf(Side side) const {
        return side == Side::Player ? playerScore : npcScore;
    }
    [[nodiscard]] PlayCode& playCodeOf(Side side) {
        return side == Side::Player ? iplayerBomb : inpcBomb;
    }
    [[nodiscard]] PlayCode playCodeOf(Side side) const {
        return side == Side::Player ? iplayerBomb : inpcBomb;
    }

    friend bool operator==(const HandState&, const HandState&) = default;
};

/// A compact print of the hand, for a failing test.
std::ostream& operator<<(std::ostream& out, const HandState& hand);
/// What differs between two hands, field by field; empty when they are equal.
[[nodiscard]] std::string differences(const HandState& a, const HandState& b);
