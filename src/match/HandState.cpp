/*
 * Empties a hand for the next deal, prints it as one line of text, and names the fields in which
 * two hands differ. The fields are listed by hand in each place, so one added to HandState has to
 * be entered in clearHand and differences as well, or it would carry over between hands and go
 * unnoticed in comparisons.
 */
#include "match/HandState.h"

#include <ostream>
#include <sstream>

namespace {

// Gives the form "floor[1-1 5-3] ", and "floor[] " for an empty list; the closing space parts it
// from what is printed next.
void printCards(std::ostream& out, const char* name, const std::vector<Card>& cards) {
    out << name << "[";
    for (std::size_t i = 0; i < cards.size(); ++i)
        out << (i > 0 ? " " : "") << cards[i].fileName;
    out << "] ";
}

void printBoard(std::ostream& out, const char* name, const ScoreBoard& b) {
    out << name << "{score " << b.score << " final " << b.finalScore << " go " << b.goCount
        << " pi " << b.piCount << " gwang " << b.gwangCount << " shake " << b.hundleCount
        << " bbuck " << b.bbuckCount << " gupi " << b.gupi << "} ";
}

// Needs only operator== of the type. The space after each name is what differences() strips at the
// end.
template <typename T>
void compare(std::ostringstream& out, const char* name, const T& a, const T& b) {
    if (!(a == b))
        out << name << " ";
}

}  // namespace

// Clears what belongs to one hand. `win`, `turn` and both score boards are left to startHand,
// while `whoFirst`, `nagari`, `pushCount` and `npcAnswers` keep their values.
void HandState::clearHand() {
    // Lists are emptied in place: a run of hands reuses their room.
    for (std::vector<Card>* list :
         {&floorCard, &playerCard, &npcCard, &pileCard, &playerGainCard, &npcGainCard, &getCard})
        list->clear();
    floor.ClearFloor();
    dicServiceBackup.clear();
    playerScore = npcScore = 0;
    playerBbuckNum.fill(0);
    npcBbuckNum.fill(0);
    hitCard = ioCard = Card{};
    iplayerBomb = inpcBomb = PlayCode::Plain;
    // 0 and 1 are real floor choices, so -1 stands for none made.
    chooseNum = -1;
    // Likewise outside the real answers, 1 and 2.
    isGo = -1;
    chongtongwin = 0;
    bombCheckNumber.fill(0);
    bombCardsMade = 0;
    // Back to the phase in which a deal is accepted; held cards of an unfinished turn go with the
    // old value.
    phase = Phase{};
}

// Not the whole state: the floor grid and the bonus cards on bbuck stacks, among others, are left
// out, so two hands that print alike can still differ.
std::ostream& operator<<(std::ostream& out, const HandState& s) {
    out << "turn " << s.turn << " win " << s.win << " whoFirst " << s.whoFirst << " nagari "
        << s.nagari << " push " << s.pushCount << " phase " << phaseName(s.phase.kind) << " | ";
    printCards(out, "player", s.playerCard);
    printCards(out, "npc", s.npcCard);
    printCards(out, "floor", s.floorCard);
    printCards(out, "pile", s.pileCard);
    printCards(out, "playerGain", s.playerGainCard);
    printCards(out, "npcGain", s.npcGainCard);
    printCards(out, "pending", s.getCard);
    out << "scores " << s.playerScore << ":" << s.npcScore << " ";
    printBoard(out, "playerBoard", s.playerScoreBoard);
    printBoard(out, "npcBoard", s.npcScoreBoard);
    return out;
}

// Names come in the order below, parted by spaces: hands that differ in `turn` and `isGo` give
// "turn isGo", equal hands an empty string. Card lists compare in order, so the same cards in
// another order count as a difference.
std::string differences(const HandState& a, const HandState& b) {
    std::ostringstream out;
    compare(out, "floorCard", a.floorCard, b.floorCard);
    compare(out, "playerCard", a.playerCard, b.playerCard);
    compare(out, "npcCard", a.npcCard, b.npcCard);
    compare(out, "pileCard", a.pileCard, b.pileCard);
    compare(out, "playerGainCard", a.playerGainCard, b.playerGainCard);
    compare(out, "npcGainCard", a.npcGainCard, b.npcGainCard);
    compare(out, "floor", a.floor, b.floor);
    compare(out, "getCard", a.getCard, b.getCard);
    compare(out, "dicServiceBackup", a.dicServiceBackup, b.dicServiceBackup);
    compare(out, "playerScoreBoard", a.playerScoreBoard, b.playerScoreBoard);
    compare(out, "npcScoreBoard", a.npcScoreBoard, b.npcScoreBoard);
    compare(out, "playerScore", a.playerScore, b.playerScore);
    compare(out, "npcScore", a.npcScore, b.npcScore);
    compare(out, "playerBbuckNum", a.playerBbuckNum, b.playerBbuckNum);
    compare(out, "npcBbuckNum", a.npcBbuckNum, b.npcBbuckNum);
    compare(out, "turn", a.turn, b.turn);
    compare(out, "win", a.win, b.win);
    compare(out, "hitCard", a.hitCard, b.hitCard);
    compare(out, "ioCard", a.ioCard, b.ioCard);
    compare(out, "iplayerBomb", a.iplayerBomb, b.iplayerBomb);
    compare(out, "inpcBomb", a.inpcBomb, b.inpcBomb);
    compare(out, "chooseNum", a.chooseNum, b.chooseNum);
    compare(out, "isGo", a.isGo, b.isGo);
    compare(out, "chongtongwin", a.chongtongwin, b.chongtongwin);
    compare(out, "bombCheckNumber", a.bombCheckNumber, b.bombCheckNumber);
    compare(out, "bombCardsMade", a.bombCardsMade, b.bombCardsMade);
    compare(out, "phase", a.phase, b.phase);
    compare(out, "nagari", a.nagari, b.nagari);
    compare(out, "whoFirst", a.whoFirst, b.whoFirst);
    compare(out, "pushCount", a.pushCount, b.pushCount);
    compare(out, "npcAnswers", a.npcAnswers, b.npcAnswers);
    std::string text = out.str();
    // Drops the last name's space; the test is needed because pop_back on an empty string is
    // undefined.
    if (!text.empty())
        text.pop_back();
    return text;
}
