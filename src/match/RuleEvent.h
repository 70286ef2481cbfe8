// What a step of the rules reports, one event at a time and in order: a card played or
// flipped, cards laid or captured, a banner, pi taken, a sound asked, a question that
// needs an answer, the end of the hand. The scene animates each; the rules alone ignore
// them. An event says what happened, never how long it is shown.
#pragma once

#include <string>

#include "cards/Card.h"
#include "cards/FloorGrid.h"
#include "match/RuleCodes.h"
#include "match/Side.h"
#include "match/Sound.h"

enum class RuleEventKind {
    // --- the opening of a hand ---
    OpeningBonusFound,  ///< a bonus card lies on the opening floor
    OpeningBonusTaken,  ///< `card` went from the floor to the leader's captured cards
    // --- the played card ---
    Played,         ///< `side` plays `card`, still in its hand
    BombCardSpent,  ///< `card`, a bomb card, left the hand: it goes
    BonusPlayed,    ///< `card`, a bonus card, went to the captured cards; one was drawn
    PlaysAgain,     ///< the bonus card's side plays again: its turn starts over
    Shaken,         ///< three of a month shown: they are the first three pending cards
    Bombed,         ///< three of a month go onto the floor's fourth
    BombCardAdded,  ///< `card`, a bomb card, came into the side's hand (its last card)
    HandCardDone,   ///< the hand card and what it brings are laid; the flip comes next
    // --- the pile ---
    PileDrawn,     ///< the pile's top card was taken (the pile is one shorter)
    Flipped,       ///< `card` was turned over from the pile
    BonusFlipped,  ///< `card`, a bonus card, came up; `count` of this flip before it
    PileEmptied,   ///< the last pile card is gone
    FlipReady,     ///< the flipped card is about to be laid
    // --- the floor and the captures ---
    Laid,             ///< `card` lies on the floor at `cell`, come from `from`
    FloorLaidOut,     ///< the floor changed: lay it out again
    BonusStacked,     ///< `card`, a bonus card, lies on a bbuck stack, `count` before it
    CapturesTaken,    ///< the pending cards went to `side`'s captured cards; `count` of them
    PiTaken,          ///< `side` took `card` from the other side (`withSound`)
    CapturedLaidOut,  ///< `side`'s captured cards changed: lay them out again
    CountsChanged,    ///< the table counters changed
    // --- announcements ---
    SoundAsked,      ///< play `sound`
    BannerShown,     ///< show the banner `banner` (`count` for gwang and Go); waits for it
    Vibrated,        ///< one vibration for the player
    IndicatorShown,  ///< `side`'s indicator `row` shows `count`
    ScoreCounted,    ///< `side`'s score is `count`
    // --- questions ---
    FloorChoiceAsked,      ///< the side chooses `card` (0) or `other` (1)
    SeptemberAnimalAsked,  ///< the side counts the September animal as double pi or not
    GoStopAsked,           ///< the side at `count` points calls Go or Stop
    FourOfAMonthAnswered,  ///< the answer to four of a month at the deal was given
    // --- the end of a turn and of the hand ---
    GoCalled,   ///< `side` called its `count`-th Go
    TurnEnded,  ///< `side`'s turn ends without Go or Stop
    HandEnded,  ///< the hand is over; `count` is the outcome
};

struct RuleEvent {
    RuleEventKind kind = RuleEventKind::Played;
    Side side = Side::Player;
    Card card;
    Card other;
    int count = 0;
    FloorCell cell;
    /// Where a laid card came from: 1 the opponent's hand, 2 the player's, 3 the pile,
    /// 4 a bomb, 5 a flipped card laid down again.
    int from = 0;
    DrawType banner = DrawType::GETPI;
    Sound sound = Sound::CardGain;
    IndicatorRow row = IndicatorRow::Go;
    bool withSound = false;

    friend bool operator==(const RuleEvent&, const RuleEvent&) = default;
};

/// The event's name, for a failing test and the log.
[[nodiscard]] const char* kindName(RuleEventKind kind);
/// One line: the kind and the fields that matter for it.
[[nodiscard]] std::string describe(const RuleEvent& event);
