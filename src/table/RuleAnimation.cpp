// The events of the rules, shown: each moves the objects, raises the banner, plays the
// sound or opens the question it stands for, with the waits a player follows the table
// by.
#include <string>

#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "presentation/CardInit.h"
#include "presentation/CardObject.h"
#include "presentation/PopUpManager.h"
#include "presentation/SoundSwitch.h"
#include "table/GameManager.h"
#include "table/HandStats.h"

namespace {

Sound takerSound(Side side) {
    return side == Side::Player ? Sound::PlayerTakesPi : Sound::NpcTakesPi;
}

}  // namespace

// Plays the rules' events in order: each animation is awaited to its end before the next event is
// asked for, so an answer given during `animate` is in `hand` by the time the rules go on. `steps`
// is held by reference across the waits, so the caller must keep it alive; `playTurn` does so with
// a local of its own routine.
engine::Routine GameManager::runSteps(RuleSteps& steps) {
    while (const RuleEvent* e = steps.next()) {
        // The copy leaves the animation independent of how long the pointer from `next` stays
        // good, as `animate` may wait over many frames.
        const RuleEvent event = *e;
        // Counted before it is shown: a `PlaysAgain` event stops this routine inside `animate`,
        // and a count placed after it would miss that event.
        handStats::current().count(event);
        co_await animate(event);
    }
}

// Shows one event. It is taken by value so that this routine's own frame holds it, which keeps the
// references given to `showBonusFlip` and `showBombCardAdded` valid through their waits. What is
// awaited holds up the next event; what goes through `startRoutine` runs beside it.
engine::Routine GameManager::animate(RuleEvent e) {
    switch (e.kind) {
        // --- the opening of a hand ---
        case RuleEventKind::OpeningBonusFound:
            SoundSwitch::play(Sound::CardGain);
            break;
        case RuleEventKind::OpeningBonusTaken:
            if (cardInit != nullptr)
                cardInit->reDrawFloor();
            break;

        // --- the played card ---
        case RuleEventKind::Played:
            if (e.side == Side::Npc) {
                // The opponent's hand shows one back fewer.
                const std::size_t held = hand.npcCard.size();
                // With 7 cards in the hand the back at index 6 goes. The test for at least 1 comes
                // first because `held - 1` is unsigned and would wrap round at 0.
                if (held >= 1 && held <= npcCover.size() && npcCover[held - 1] != nullptr)
                    npcCover[held - 1]->setRendererEnabled(false);
            }
            recordCardEvent("play", e.side, e.card);
            break;
        case RuleEventKind::BombCardSpent:
            if (engine::GameObject* o = cardObject(world(), e.card))
                world().destroy(*o);
            break;
        case RuleEventKind::BonusPlayed:
            // The hand closes up before the bonus card is shown among the captures; the opponent's
            // play also gets 0.1 s on either side of the sound and the capture, the player's does
            // not.
            if (e.side == Side::Player) {
                reDrawUserCard();
            } else {
                reDrawNpcCard();
                co_await engine::seconds(0.1);
            }
            SoundSwitch::play(Sound::CardGain);
            co_await gainCardDraw(e.side);
            if (e.side == Side::Npc)
                co_await engine::seconds(0.1);
            break;
        case RuleEventKind::PlaysAgain:
            co_await showPlaysAgain(e.side);
            break;
        case RuleEventKind::Shaken: {
            if (e.side == Side::Player)
                playVib();
            SoundSwitch::play(Sound::Shake);
            // A named array: a braced temporary handed to a routine inside co_await is
            // destroyed twice by g++ 12.
            const std::array<std::string, 3> shaken{
                hand.getCard[0].fileName, hand.getCard[1].fileName, hand.getCard[2].fileName};
            co_await DrawHundle(shaken);
            break;
        }
        case RuleEventKind::Bombed:
            // Started and not awaited, so the events after the bomb go on under its banner, unlike
            // `BannerShown`, which holds them up.
            startRoutine(DrawShow(DrawType::BOMB, 0));
            if (e.side == Side::Player)
                playVib();
            break;
        case RuleEventKind::BombCardAdded:
            co_await showBombCardAdded(e);
            break;
        case RuleEventKind::HandCardDone:
            if (e.side == Side::Player) {
                // `checkUserPae` waits only while `hitname` names no card; a name left here would
                // play the next turn without a touch.
                hitname.clear();
                if (cheat != nullptr)
                    cheat->setRendererEnabledRecursive(false);
                reDrawUserCard();
                hideHandMarkers();
            } else {
                aiPae.clear();
                reDrawNpcCard();
            }
            // 0.5 s at "Gamespeed" 0 and 0.3 s at 1; at the other speeds the wait is 0 and the
            // await is skipped.
            if (const engine::Seconds a = gameSpeedWaitA(); a > 0)
                co_await engine::seconds(a);
            break;

        // --- the pile ---
        case RuleEventKind::PileDrawn:
            hidePileBack();
            break;
        case RuleEventKind::Flipped:
            recordCardEvent("flip", e.side, e.card);
            break;
        case RuleEventKind::BonusFlipped:
            co_await showBonusFlip(e);
            break;
        case RuleEventKind::PileEmptied:
            if (cover != nullptr)
                cover->setRendererEnabled(false);
            break;
        case RuleEventKind::FlipReady:
            co_await engine::seconds(0.2);
            break;

        // --- the floor and the captures ---
        case RuleEventKind::Laid:
            if (cardInit != nullptr)
                co_await cardInit->checkFloorCard(e.card, e.cell, e.from);
            break;
        case RuleEventKind::FloorLaidOut:
            if (cardInit != nullptr)
                cardInit->reDrawFloor();
            break;
        case RuleEventKind::BonusStacked:
            placeStackedBonus(e);
            break;
        case RuleEventKind::CapturesTaken:
            // 0.7, 0.5 and 0.1 s at "Gamespeed" 0, 1 and 2, and no wait otherwise. The floor and
            // the captures are laid out again even when `count` is 0; only the sound needs a card
            // taken.
            if (const engine::Seconds b = gameSpeedWaitB(); b > 0)
                co_await engine::seconds(b);
            if (e.count > 0)
                SoundSwitch::play(Sound::CardGain);
            if (cardInit != nullptr)
                cardInit->reDrawFloor();
            co_await gainCardDraw(e.side);
            break;
        case RuleEventKind::PiTaken:
            if (e.withSound)
                SoundSwitch::play(takerSound(e.side));
            co_await DrawGetPi(e.card.fileName, e.side);
            break;
        case RuleEventKind::CapturedLaidOut:
            co_await gainCardDraw(e.side);
            break;
        case RuleEventKind::CountsChanged:
            DrawCountPi();
            break;

        // --- announcements ---
        case RuleEventKind::SoundAsked:
            SoundSwitch::play(e.sound);
            break;
        case RuleEventKind::BannerShown:
            co_await DrawShow(e.banner, e.count);
            break;
        case RuleEventKind::Vibrated:
            playVib();
            break;
        case RuleEventKind::IndicatorShown:
            ShowIndicator(e.side, e.row, e.count);
            break;
        case RuleEventKind::ScoreCounted:
            // Once set, it stays set for the rest of the turn: `playTurn` clears it before the
            // steps, and `checkHand` afterwards passes it to `invariantFaults`. A score counted
            // for the side that is not on turn leaves it as it was.
            scoreCounted_ = scoreCounted_ || e.side == sideOf(turn);
            setText(e.side == Side::Npc ? textNpcScore : textPlayerScore,
                    std::to_string(e.count) + "점");
            break;

        // --- questions ---
        case RuleEventKind::FloorChoiceAsked:
            // The opponent's answer is given at once, with no wait. The inner `break` leaves the
            // whole switch, so the player's `chooseCard` is not reached for it.
            if (e.side == Side::Npc) {
                answerNpcFloorChoice(e.card, e.other);
                break;
            }
            co_await chooseCard(e.card, e.other);
            break;
        case RuleEventKind::SeptemberAnimalAsked:
            if (e.side == Side::Npc) {
                co_await thinkOfNpcAnswer();
                break;
            }
            if (popUpManager != nullptr)
                popUpManager->draw(Popup::SeptemberAnimal);
            co_await chooseGo();
            break;
        case RuleEventKind::GoStopAsked:
            if (e.side == Side::Npc) {
                co_await thinkOfNpcAnswer();
                break;
            }
            co_await askGoStop(e.count);
            break;
        case RuleEventKind::FourOfAMonthAnswered:
            // The popup and the four cards go.
            if (popUpManager != nullptr)
                popUpManager->destroyAll();
            show(world().find("noticeChongtong"), false);
            break;

        // --- the end of a turn and of the hand ---
        case RuleEventKind::GoCalled:
            // The banner is awaited first, then the sound starts beside the indicator, and 0.2 s
            // pass before the next event.
            if (e.side == Side::Player)
                show(textGoCount, false);
            co_await DrawShow(DrawType::GO, e.count);
            startRoutine(WaitSound(SoundType::GO, e.count));
            ShowIndicator(e.side, IndicatorRow::Go, e.count);
            co_await engine::seconds(0.2);
            break;
        case RuleEventKind::TurnEnded:
            co_await engine::seconds(e.side == Side::Player ? 0.4 : 0.2);
            break;
        case RuleEventKind::HandEnded:
            show(showWait, false);  // nobody's turn any more
            if (popUpManager != nullptr) {
                settleHand(SettleStep::HandEnded);  // the popup shows what the hand settled
                popUpManager->draw(Popup::Result);
            }
            co_await chooseResult();
            break;
    }
}

// Gives the same side another turn by cutting this one off. Since `playTurn` is stopped along with
// everything else, its `endTurnFlags` does not run, and the flags the table goes by have to be set
// here.
engine::Routine GameManager::showPlaysAgain(Side side) {
    if (side == Side::Player) {
        co_await gainCardDraw(Side::Player);
        // A fresh turn for the same side, with no flip for the bonus card.
        npcTurnComplete = true;
        // With the line above, these are the values `endTurnFlags` sets after an opponent's turn,
        // so the table goes on as if the opponent had just finished and the player is next.
        timeRollComplete = false;
        itemCheat = true;
        turn_ing = 0;
    } else {
        SoundSwitch::play(Sound::CardGain);
        co_await gainCardDraw(Side::Npc);
        co_await engine::seconds(0.4);
        turn_ing = 0;
        touchOn = true;
    }
    hitname.clear();
    aiPae.clear();
    // This stops the present routine too, and the ones awaiting it, so whatever the next turn
    // needs must be done above this line. The cleared names keep the old card from being taken for
    // the next choice.
    stopAllRoutines();
    co_await engine::nextFrame();  // the turn ends here; the routine never resumes
}

// Shows a flipped bonus card large, then sets it down at its resting place. Without an object for
// the card only the two waits, 0.3 and 0.2 s, remain.
engine::Routine GameManager::showBonusFlip(const RuleEvent& e) {
    co_await engine::seconds(0.3);
    if (engine::GameObject* o = cardObject(world(), e.card)) {
        o->setPosition({0.51f, 4.89f, -1.62f});
        o->setScale(3);
        const int speed = preference("Gamespeed");
        // Below speed 2 the flip clip plays with 0.5 s to be seen, at 2 the card only pauses for
        // 0.1 s, and above 2 it goes straight to its place.
        if (speed < 2) {
            o->playClip("Flip");
            co_await engine::seconds(0.5);
        } else if (speed == 2) {
            co_await engine::seconds(0.1);
        }
        SoundSwitch::play(Sound::LandOnCard);
        // The bonus card rests beside the play.
        const bool first = e.count == 0;
        engine::Vec3 at;
        // Either a fixed point or a place relative to the played card. With that card at (1, 2,
        // 0), the first bonus card rests at (1.1, 1.9, -0.4) and a later one at (1.2, 1.8, -0.5),
        // so that they overlap without hiding each other.
        if (e.from == 4) {
            at = first ? engine::Vec3{0.53f, 6.21f, 0} : engine::Vec3{0.63f, 6.11f, -0.1f};
        } else {
            const engine::GameObject* played = cardObject(world(), hand.hitCard);
            const engine::Vec3 base = played != nullptr ? played->position() : engine::Vec3{};
            at = base +
                 (first ? engine::Vec3{0.1f, -0.1f, -0.4f} : engine::Vec3{0.2f, -0.2f, -0.5f});
        }
        o->setPosition(at);
        o->setScale(1);
    }
    co_await engine::seconds(0.2);
}

engine::Routine GameManager::showBombCardAdded(const RuleEvent& e) {
    // The bomb card's object, laid in its hand slot before the next frame is drawn: made
    // at the origin, it would show over the player's cards.
    engine::GameObject* o = world().instantiate("bomb");
    // Without a "bomb" to instantiate, a bare object stands in, so the steps below have something
    // to name and place.
    if (o == nullptr)
        o = &world().createObject("bomb(Clone)");
    // The name comes before the layout, because `reDrawUserCard` and `reDrawNpcCard` look up each
    // card's object through `cardObject` and pass over a card that has none.
    o->setName(cardObjectName(e.card));
    o->setTag(e.side == Side::Player ? "Bomb_Player" : "Bomb_Npc");
    o->setColliderEnabled(e.side == Side::Player);
    if (e.side == Side::Player) {
        reDrawUserCard();
    } else {
        reDrawNpcCard();
    }
    co_await engine::seconds(0.05);
}

void GameManager::placeStackedBonus(const RuleEvent& e) {
    // The bonus cards of a bbuck's flip lie on its stack for whoever eats it.
    const engine::GameObject* flipped = cardObject(world(), hand.ioCard);
    // A flipped card without an object leaves a default position as the base; the bonus card is
    // still placed.
    const engine::Vec3 base = flipped != nullptr ? flipped->position() : engine::Vec3{};
    if (engine::GameObject* o = cardObject(world(), e.card)) {
        // On a base at (2, 1) the first bonus card lies at (2.1, 0.9) and a later one at (2.2,
        // 0.8). The depth is always 0, whatever the base's own.
        const float k = e.count == 0 ? 0.1f : 0.2f;
        o->setPosition({base.x + k, base.y - k, 0});
    }
}

// The backs are named by number, and the one hidden matches the pile's size at this moment: with
// 20 cards in `pileCard` it is "cover_20". A number without an object changes nothing.
void GameManager::hidePileBack() {
    if (engine::GameObject* back = world().find("cover_" + std::to_string(hand.pileCard.size())))
        back->setRendererEnabled(false);
}

void GameManager::recordCardEvent(const char* kind, Side side, const Card& card) {
    world().recordEvent(kind, nlohmann::json{{"side", number(side)}, {"card", card.fileName}});
}
