// Counting a side's captured cards into points: gwang, tens, fives, pi and the four
// sets, with a banner the first time each is completed in the hand.
#include <array>

#include "match/HandRules.h"
#include "match/RuleEventMaking.h"
#include "scoring/CaptureScore.h"

namespace rules {

namespace {

struct SetRule {
    bool ScoreBoard::*flag;
    Sound sound;
    DrawType bannerType;
};
constexpr std::array<SetRule, 4> SetRules{
    {{&ScoreBoard::godori, Sound::Godori, DrawType::GODORI},
     {&ScoreBoard::hongdan, Sound::Hongdan, DrawType::HONGDAN},
     {&ScoreBoard::chungdan, Sound::Chungdan, DrawType::CHUNGDAN},
     {&ScoreBoard::chodan, Sound::Chodan, DrawType::CHODAN}}};

RuleEvent indicatorShown(Side side, IndicatorRow row, int count) {
    RuleEvent e = countEvent(RuleEventKind::IndicatorShown, side, count);
    e.row = row;
    return e;
}

}  // namespace

void countPi(HandState& s, Side side) {
    int pi = 0;
    for (const Card& c : s.gainOf(side)) {
        if (c.values <= 3)
            pi += c.values;
    }
    s.boardOf(side).piCount = pi;
}

RuleSteps calcScore(HandState& s) {
    if (s.turn != 1 && s.turn != 2)
        co_return;
    const Side side = sideOf(s.turn);
    ScoreBoard& board = s.boardOf(side);
    ScoreBoard& otherBoard = s.boardOf(other(side));

    for (;;) {
        // 1. Count the kinds.
        const CaptureScore count = scoreCaptures(s.gainOf(side));
        if (count.septemberAnimalAt >= 0 && board.gupi >= -4)
            board.gupi = count.septemberAnimalAt;

        // 2. Gwang, with the banner when the level is new.
        if (count.gwang == 3 && board.gwangCount <= 2) {
            co_yield soundAsked(Sound::ThreeGwang);
            co_yield bannerShown(DrawType::GWANG, 3);
        } else if (count.gwang == 4 && board.gwangCount <= 3) {
            co_yield soundAsked(Sound::FourGwang);
            co_yield bannerShown(DrawType::GWANG, 4);
        } else if (count.gwang >= 5 && board.gwangCount <= 4) {
            if (side == Side::Player)
                co_yield event(RuleEventKind::Vibrated);
            co_yield bannerShown(DrawType::GWANG, 5);
            co_yield soundAsked(Sound::FiveGwang);
        }

        // 3. The counts on the table.
        board.piCount = count.pi;
        board.gwangCount = count.gwang;
        board.tenCount = count.tens;
        board.fiveCount = count.fives;
        co_yield event(RuleEventKind::CountsChanged);

        // 4. Seven tens or more: mungdda.
        if (count.tens >= 7) {
            board.mungdda = true;
            otherBoard.mungdda = false;
        }

        // 5. Progress towards the four sets.
        for (std::size_t k = 0; k < count.sets.size(); ++k) {
            if (count.sets[k] >= 1)
                co_yield indicatorShown(side, static_cast<IndicatorRow>(k + 1), count.sets[k]);
        }

        // 6. Completed sets, announced the first time.
        for (std::size_t k = 0; k < SetRules.size(); ++k) {
            if (count.sets[k] != 3 || board.*SetRules[k].flag)
                continue;
            co_yield soundAsked(SetRules[k].sound);
            co_yield bannerShown(SetRules[k].bannerType);
            board.*SetRules[k].flag = true;
        }

        // 7. The opponent counts its September animal as a double pi once it helps (a
        // thinking opponent is asked at the end of its turn instead).
        if (side == Side::Npc && !s.npcAnswers && count.points >= 6 && board.gupi >= 0 &&
            static_cast<std::size_t>(board.gupi) < s.npcGainCard.size()) {
            s.npcGainCard[static_cast<std::size_t>(board.gupi)].values = 2;
            co_yield event(RuleEventKind::CapturedLaidOut, Side::Npc);
            board.gupi = ScoreBoard::GupiDecided;
            continue;
        }

        // 8. Publish.
        s.scoreOf(side) = count.points;
        co_yield countEvent(RuleEventKind::ScoreCounted, side, count.points);
        co_return;
    }
}

}  // namespace rules
