// Counting a side's captured cards into points: gwang, tens, fives, pi and the four
// sets, with a banner the first time each is completed in the hand.
#include <array>
#include <string>

#include "cards/CardSets.h"
#include "engine/GameObject.h"
#include "table/GameManager.h"
#include "presentation/SoundSwitch.h"

// Counts the cards of the side whose turn it is, waiting for each banner before going on. The
// result goes to npcScore or playerScore and its label; board.score is left alone. A pass may
// change one card of side 1 and start the count again, so every total is local to the pass while
// the board remembers what was already announced.
engine::Routine GameManager::calcScore() {
    // Copied once, so the count stays with one side even if turn changes while a banner is
    // awaited.
    const int side = turn;
    if (side != 1 && side != 2)
        co_return;
    ScoreBoard& board = boardOf(side);
    ScoreBoard& other = boardOf(side == 2 ? 1 : 2);

    for (;;) {
        std::vector<Card>& gain = gainOf(side);
        // 1. Count the kinds.
        int pi = 0, fives = 0, tens = 0, gwang = 0;
        bool rainGwang = false;
        for (std::size_t i = 0; i < gain.size(); ++i) {
            const Card& c = gain[i];
            if (c.values <= 3) {
                pi += c.values;
            } else if (c.values == 4) {
                ++fives;
            } else if (c.values == 8) {
                ++tens;
                // The place is taken afresh on each count, since it is an index into the current
                // list. GupiDecided is -5 and fails this test, so a decision already made is not
                // overwritten.
                if (c.number == 9 && board.gupi >= -4)
                    board.gupi = static_cast<int>(i);
            } else {
                ++gwang;
                if (c.number == 12)
                    rainGwang = true;
            }
        }

        // 2. Gwang, with the banner when the level is new.
        int score = 0;
        if (gwang == 3) {
            // The board still holds the previous count here. Going from 2 gwang to 3 shows the
            // banner; staying at 3 shows none, yet the points below are given on every count.
            if (board.gwangCount <= 2) {
                SoundSwitch::play(Sound::ThreeGwang);
                co_await DrawShow(DrawType::GWANG, 3);
            }
            score = rainGwang ? 2 : 3;
        } else if (gwang == 4) {
            score = 4;
            if (board.gwangCount <= 3) {
                SoundSwitch::play(Sound::FourGwang);
                co_await DrawShow(DrawType::GWANG, 4);
            }
        } else if (gwang >= 5) {
            score = 15;
            if (board.gwangCount <= 4) {
                if (side == 2)
                    playVib();
                co_await DrawShow(DrawType::GWANG, 5);
                SoundSwitch::play(Sound::FiveGwang);
            }
        }

        // 3. The counts on the table.
        board.piCount = pi;
        // Must come after the banner tests above, which compare against the old value. Once
        // stored, a second pass of the loop does not repeat the banner.
        board.gwangCount = gwang;
        board.tenCount = tens;
        board.fiveCount = fives;
        DrawCountPi();

        // 4 to 6. Tens, fives and pi beyond their thresholds.
        if (tens >= 5)
            score += tens - 4;
        if (tens >= 7) {
            // Seven tens claim the flag for this side and take it from the other, so both boards
            // cannot keep it.
            board.mungdda = true;
            other.mungdda = false;
        }
        if (fives >= 5)
            score += fives - 4;
        if (pi >= 10)
            score += pi - 9;

        // 7. Progress towards the four sets.
        std::array<int, 4> setCheck{};  // godori, hongdan, chungdan, chodan
        for (std::size_t k = 0; k < CardSets.size(); ++k)
            setCheck[k] = cardsOfSet(gain, CardSets[k]);
        // Indicators number the sets from 1, in the order of setCheck; a set with no card yet is
        // not reported.
        for (int k = 0; k < 4; ++k) {
            if (setCheck[static_cast<std::size_t>(k)] >= 1)
                ShowIndicator(side, k + 1, setCheck[static_cast<std::size_t>(k)]);
        }

        // 8. Completed sets, announced the first time.
        struct SetRule {
            // A pointer to member lets one loop read and set a different board flag for each set.
            bool ScoreBoard::*flag;
            int points;
            Sound sound;
            DrawType bannerType;
        };
        // The order must match CardSets, because setCheck[k] is paired with sets[k].
        const std::array<SetRule, 4> sets{
            {{&ScoreBoard::godori, 5, Sound::Godori, DrawType::GODORI},
             {&ScoreBoard::hongdan, 3, Sound::Hongdan, DrawType::HONGDAN},
             {&ScoreBoard::chungdan, 3, Sound::Chungdan, DrawType::CHUNGDAN},
             {&ScoreBoard::chodan, 3, Sound::Chodan, DrawType::CHODAN}}};
        for (std::size_t k = 0; k < sets.size(); ++k) {
            if (setCheck[k] != 3)
                continue;
            // The points are added on every count, as the score is rebuilt from zero; the flag
            // below only silences later sounds and banners.
            score += sets[k].points;
            if (!(board.*sets[k].flag)) {
                SoundSwitch::play(sets[k].sound);
                co_await DrawShow(sets[k].bannerType, 0);
                board.*sets[k].flag = true;
            }
        }

        // 9. The opponent counts its September animal as a double pi once it helps.
        if (side == 1 && score >= 6 && board.gupi >= 0 &&
            static_cast<std::size_t>(board.gupi) < npcGainCard.size()) {
            // With a value of 2 the card leaves the tens and counts as two pi. From five tens and
            // nine pi, the tens drop from 1 point to 0 while eleven pi make 2.
            npcGainCard[static_cast<std::size_t>(board.gupi)].values = 2;
            co_await gainCardDraw(1);
            board.gupi = ScoreBoard::GupiDecided;
            // Counts again from the start with the changed card. GupiDecided is negative, so this
            // branch cannot be entered a second time and the loop ends on the next pass.
            continue;
        }

        // 10. Publish.
        if (side == 1) {
            npcScore = score;
            setText(textNpcScore, std::to_string(score) + "점");
        } else {
            playerScore = score;
            setText(textPlayerScore, std::to_string(score) + "점");
        }
        co_return;
    }
}

// Recounts only the pi, without scoring or banners; the other counts stay as calcScore last stored
// them. Any argument but 2 means side 1.
void GameManager::CountPi(int turnOfSide) {
    const int side = turnOfSide == 2 ? 2 : 1;
    int pi = 0;
    for (const Card& c : gainOf(side)) {
        if (c.values <= 3)
            pi += c.values;
    }
    boardOf(side).piCount = pi;
    DrawCountPi();
}

// Rewrites both sides' labels from the boards, so the boards must be updated before it is called.
void GameManager::DrawCountPi() {
    setText(textPlayerCountPi, std::to_string(playerScoreBoard.piCount));
    setText(textNpcCountPi, std::to_string(npcScoreBoard.piCount));
    setText(textPlayerCountGwang, std::to_string(playerScoreBoard.gwangCount));
    setText(textNpcCountGwang, std::to_string(npcScoreBoard.gwangCount));
    setText(textPlayerCountTen, std::to_string(playerScoreBoard.tenCount));
    setText(textNpcCountTen, std::to_string(npcScoreBoard.tenCount));
    setText(textPlayerCountFive, std::to_string(playerScoreBoard.fiveCount));
    setText(textNpcCountFive, std::to_string(npcScoreBoard.fiveCount));
}
