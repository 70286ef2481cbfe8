// The thinking opponent's turn at the table: its card and its answers are searched
// for without holding the frame loop (see `OpponentThinker`) while the wait sign of the
// opponent's turn stays up, each within a time limit that follows the game's speed, and its
// floor choices are answered at once.
#include "engine/Services.h"
#include "engine/World.h"
#include "table/GameManager.h"

void GameManager::chooseOpponent() {
    const bool strong = preference("Opponent") == 1;
    hand.npcAnswers = strong;
    if (!strong) {
        thinker_.reset();
    } else if (!thinker_) {
        thinker_ = std::make_unique<OpponentThinker>(world().services().longWork);
    }
}

double GameManager::thinkSeconds() const {
    // The faster table gives the opponent a second a decision, the steadier one two;
    // that is also the most a slow machine makes the player wait for it.
    const int speed = preference("Gamespeed");
    return speed == 0 || speed == 1 ? 2.0 : 1.0;
}

engine::Routine GameManager::awaitThinker() {
    // A window sleeps while nothing is due, and a search beside the loop is due to
    // nobody: the frames are asked for, so that its end is seen in the frame it comes.
    constexpr double PollSec = 1.0 / 60;
    while (!thinker_->poll()) {
        world().requestFrameAt(world().time() + PollSec);
        co_await engine::nextFrame();
    }
}

engine::Routine GameManager::thinkOfNpcCard(std::size_t& position) {
    thinker_->startMove(hand, thinkSeconds());
    co_await awaitThinker();
    position = thinker_->move().position;
    aiPae = position < hand.npcCard.size() ? hand.npcCard[position].fileName + "(Clone)"
                                           : std::string("0-0");
    co_await engine::nextFrame();
}

engine::Routine GameManager::thinkOfNpcAnswer() {
    thinker_->startAnswer(hand, thinkSeconds());
    co_await awaitThinker();
    rules::answerQuestion(hand, thinker_->answer());
}

void GameManager::answerNpcFloorChoice(const Card& first, const Card& second) {
    const int choice = thinker_ ? thinker_->floorChoice(first, second) : 0;
    rules::answerFloorChoice(hand, choice);
}
