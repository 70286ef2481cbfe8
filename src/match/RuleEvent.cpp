/*
 * Turns rule events into text. kindName looks a kind up in a fixed table, and describe starts its
 * line with that name and the side, then adds the cards, banner, sound and count where they say
 * something. Neither changes the event.
 */
#include "match/RuleEvent.h"

#include <array>
#include <utility>

namespace {

// The size is written out, so a new kind needs both its row here and a larger number; a kind left
// out reads as "?".
constexpr std::array<std::pair<RuleEventKind, const char*>, 34> KindNames{{
    {RuleEventKind::OpeningBonusFound, "OpeningBonusFound"},
    {RuleEventKind::OpeningBonusTaken, "OpeningBonusTaken"},
    {RuleEventKind::Played, "Played"},
    {RuleEventKind::BombCardSpent, "BombCardSpent"},
    {RuleEventKind::BonusPlayed, "BonusPlayed"},
    {RuleEventKind::PlaysAgain, "PlaysAgain"},
    {RuleEventKind::Shaken, "Shaken"},
    {RuleEventKind::Bombed, "Bombed"},
    {RuleEventKind::BombCardAdded, "BombCardAdded"},
    {RuleEventKind::HandCardDone, "HandCardDone"},
    {RuleEventKind::PileDrawn, "PileDrawn"},
    {RuleEventKind::Flipped, "Flipped"},
    {RuleEventKind::BonusFlipped, "BonusFlipped"},
    {RuleEventKind::PileEmptied, "PileEmptied"},
    {RuleEventKind::FlipReady, "FlipReady"},
    {RuleEventKind::Laid, "Laid"},
    {RuleEventKind::FloorLaidOut, "FloorLaidOut"},
    {RuleEventKind::BonusStacked, "BonusStacked"},
    {RuleEventKind::CapturesTaken, "CapturesTaken"},
    {RuleEventKind::PiTaken, "PiTaken"},
    {RuleEventKind::CapturedLaidOut, "CapturedLaidOut"},
    {RuleEventKind::CountsChanged, "CountsChanged"},
    {RuleEventKind::SoundAsked, "SoundAsked"},
    {RuleEventKind::BannerShown, "BannerShown"},
    {RuleEventKind::Vibrated, "Vibrated"},
    {RuleEventKind::IndicatorShown, "IndicatorShown"},
    {RuleEventKind::ScoreCounted, "ScoreCounted"},
    {RuleEventKind::FloorChoiceAsked, "FloorChoiceAsked"},
    {RuleEventKind::SeptemberAnimalAsked, "SeptemberAnimalAsked"},
    {RuleEventKind::GoStopAsked, "GoStopAsked"},
    {RuleEventKind::FourOfAMonthAnswered, "FourOfAMonthAnswered"},
    {RuleEventKind::GoCalled, "GoCalled"},
    {RuleEventKind::TurnEnded, "TurnEnded"},
    {RuleEventKind::HandEnded, "HandEnded"},
}};

}  // namespace

// Kinds are compared, not used as an index, so the rows may stand in any order. The result is
// never null for a kind without a row, which matters because describe builds a string from it.
const char* kindName(RuleEventKind kind) {
    for (const auto& [k, name] : KindNames) {
        if (k == kind)
            return name;
    }
    return "?";
}

// A ScoreCounted event for the player with no cards and count 7 gives "ScoreCounted player count
// 7".
std::string describe(const RuleEvent& e) {
    std::string line = kindName(e.kind);
    line.append(e.side == Side::Player ? " player" : " npc");
    if (!e.card.fileName.empty())
        line.append(" ").append(e.card.fileName);
    if (!e.other.fileName.empty())
        line.append(" ").append(e.other.fileName);
    // Every event carries some banner and sound by default, so each is printed only for the kind
    // that uses it.
    if (e.kind == RuleEventKind::BannerShown)
        line.append(" banner ").append(std::to_string(static_cast<int>(e.banner)));
    if (e.kind == RuleEventKind::SoundAsked)
        line.append(" sound ").append(std::to_string(static_cast<int>(e.sound)));
    // Zero is also the default, so a count that is really 0 leaves no trace in the line.
    if (e.count != 0)
        line.append(" count ").append(std::to_string(e.count));
    return line;
}
