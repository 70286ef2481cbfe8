/*
 * Creates an object for each card of the deck, shares the cards out among the four lists of the
 * bound HandState and moves the objects about the table. stageInit() clears the lists, builds the
 * objects and calls init(), which uses a waiting stacked deal or else the run's Dealer. The draw
 * methods fly only card backs and signal their end by a flag or a callback, while DrawPick() and
 * checkFloorCard() are routines that bring one card into play. The Dealer, the waiting deal and
 * the two flags are static, so all instances share them.
 */
#include "presentation/CardInit.h"

#include <numeric>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "presentation/CardObject.h"
#include "presentation/SoundSwitch.h"

namespace {

using engine::Vec3;

// Offsets of a card laid on a stack, by column: a hand card and a pile card come to rest
// at different depths, so that a flipped card lies in front of the played one.
constexpr std::array<Vec3, 4> HandStackOffset{
    {{0, 0, 0}, {0.1f, -0.1f, -0.3f}, {0.2f, -0.2f, -0.4f}, {0.3f, -0.3f, -0.5f}}};
constexpr std::array<Vec3, 4> PileStackOffset{
    {{0, 0, 0}, {0.1f, -0.1f, -0.7f}, {0.2f, -0.2f, -0.8f}, {0.3f, -0.3f, -0.9f}}};
// Used both as the length of the slide and as the wait after it, so the landing effect starts when
// the card arrives.
constexpr engine::Seconds LandingTweenTime = 0.05;

}  // namespace

// --- run state -------------------------------------------------------------------------

Dealer& CardInit::dealer() {
    // Created once per run, the first time the deck is used.
    if (!runDealer)
        runDealer = std::make_unique<Dealer>(engine::Random::runSeed());
    return *runDealer;
}

const std::array<int, DeckSize>& CardInit::shufflePermutation() {
    // Before the first deal there is no Dealer, and asking for the permutation must not create
    // one, since that would already draw the run's seed.
    static const std::array<int, DeckSize> identity = Dealer::identityPermutation();
    return runDealer ? runDealer->permutation() : identity;
}

void CardInit::resetRunState() {
    // This destroys the Dealer, so a reference got from dealer() must not be kept across a reset.
    runDealer.reset();
    bCompleteAni = false;
    bCompleteNpc = false;
}

// --- lifecycle -------------------------------------------------------------------------

void CardInit::awake() {
    beat = world().find("beat");
}

// Without a preference store the speed is 0, which DrawPick() treats like 1, with its longest
// waits.
int CardInit::gameSpeed() const {
    const engine::PreferenceStore* prefs = world().services().prefs;
    return prefs != nullptr ? prefs->getInt("Gamespeed") : 0;
}

// --- the deal --------------------------------------------------------------------------

engine::GameObject& CardInit::createCardObject(const Card& card) {
    if (engine::GameObject* made = world().instantiate(card.fileName))
        return *made;
    // Without its picture the card still plays; it just cannot be seen or touched.
    return world().createObject(cardObjectName(card));
}

void CardInit::stageInit() {
    bCompleteAni = false;
    bCompleteNpc = false;
    htSet.clear();
    // init() empties only the grid, and dealStacked() appends to these lists, so they have to be
    // empty before the deal.
    hand_->playerCard.clear();
    hand_->npcCard.clear();
    hand_->floorCard.clear();
    hand_->pileCard.clear();

    const std::vector<Card> deck = buildDeck();
    for (int a = 0; a < DeckSize; ++a) {
        const Card& card = deck[static_cast<std::size_t>(a)];
        engine::GameObject& object = createCardObject(card);
        object.setRendererEnabled(true);
        object.setScale(1);
        // Every card starts at a pile position in deck order. The deal then moves the opponent's
        // and the pile's cards; floor cards get their places in reDrawFloor().
        object.setPosition(pileCardPosition(a));
        object.setColliderEnabled(false);
        htSet.push_back(card);
    }
    // Comes after the loop because the deal looks up the objects made there.
    init();
}

void CardInit::init() {
    const std::vector<Card>& npcCard = hand_->npcCard;
    hand_->floor.ClearFloor();
    if (stackedDeal) {
        const StackedDeal deal = std::move(*stackedDeal);
        // Moving from an optional leaves it engaged, so this reset is what makes the deal happen
        // only once.
        stackedDeal.reset();
        dealStacked(deal);
        return;
    }

    dealer().deal(*hand_);
    for (std::size_t i = 0; i < npcCard.size(); ++i) {
        if (engine::GameObject* o = cardObject(world(), npcCard[i]))
            o->setPosition(npcDeck[i]);
    }
    layPileCardsAndBacks();
}

std::string CardInit::validateStackedDeal(const StackedDeal& deal) {
    // The sizes add up to 10 + 10 + 8 + 22 = 50, so once no name is unknown or repeated, no card
    // can be missing either.
    if (deal.player.size() != HandSize || deal.npc.size() != HandSize ||
        deal.floor.size() != FloorDealSize || deal.pile.size() != PileSize) {
        return "a deal holds 10 player cards, 10 opponent cards, 8 floor cards and 22 pile cards";
    }
    std::set<std::string> seen;
    for (const auto* list : {&deal.player, &deal.npc, &deal.floor, &deal.pile}) {
        for (const std::string& name : *list) {
            if (!deckCard(name))
                return "'" + name + "' is not a card of the deck";
            // One set serves all four lists, so a card given to both a hand and the pile is caught
            // too.
            if (!seen.insert(name).second)
                return "'" + name + "' is dealt twice";
        }
    }
    return {};
}

void CardInit::dealStacked(const StackedDeal& deal) {
    std::vector<Card>& playerCard = hand_->playerCard;
    std::vector<Card>& npcCard = hand_->npcCard;
    auto take = [](const std::vector<std::string>& names, std::vector<Card>& into) {
        // An unknown name is dropped silently and leaves its list short, so a deal should pass
        // validateStackedDeal() before it is stacked.
        for (const std::string& name : names) {
            if (auto card = deckCard(name))
                into.push_back(*card);
        }
    };
    take(deal.player, playerCard);
    sortHand(playerCard, Asc{});
    take(deal.npc, npcCard);
    sortHand(npcCard, Asc{});
    // Placed after the sort, so that slot i shows the i-th card of the sorted hand. The floor and
    // the pile keep the given order, on which the pile's top card depends.
    for (std::size_t i = 0; i < npcCard.size(); ++i) {
        if (engine::GameObject* o = cardObject(world(), npcCard[i]))
            o->setPosition(npcDeck[i]);
    }
    take(deal.floor, hand_->floorCard);
    take(deal.pile, hand_->pileCard);
    layPileCardsAndBacks();
}

void CardInit::layPileCardsAndBacks() {
    const std::vector<Card>& pileCard = hand_->pileCard;
    engine::GameObject* cover = world().find("cover");
    for (int i = 0; i < static_cast<int>(pileCard.size()); ++i) {
        if (engine::GameObject* o = cardObject(world(), pileCard[static_cast<std::size_t>(i)])) {
            o->setScale(1);
            o->setPosition(pileCardPosition(i));
            o->setColliderEnabled(false);
        }
        // Without a back the loop still goes on, because the remaining pile cards need their
        // positions.
        if (cover == nullptr)
            continue;
        engine::GameObject& back = world().clone(*cover);
        // The number is the card's index in the pile, so the back of a given pile card can be told
        // by its name.
        back.setName("cover_" + std::to_string(i));
        back.setRendererEnabled(true);
        back.setScale(1);
        back.setPosition(pileCoverPosition(i));
    }
    if (cover == nullptr)
        engine::logLine("no card back 'cover' in the scene: the pile shows no backs");
}

// --- layout ----------------------------------------------------------------------------

int CardInit::reDrawFloor() {
    int count = 0;
    const FloorGrid::Grid& grid = hand_->floor.GetFloorArray();
    for (int r = 0; r < FloorGrid::Rows; ++r) {
        for (int c = 0; c < FloorGrid::Columns; ++c) {
            const Card& card = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (!card.isCard())
                continue;
            if (engine::GameObject* o = cardObject(world(), card)) {
                // Each further column lies 0.1 to the right, lower and nearer: column 2 is moved
                // by (0.2, -0.2, -0.2), so later cards of a row overlap earlier ones.
                const float k = 0.1f * static_cast<float>(c);
                o->setPosition(floorDeck[static_cast<std::size_t>(r)] + Vec3{k, -k, -k});
                o->setScale(1);
                o->setColliderEnabled(false);
            }
            // Counts the card even when it has no object, so the result follows the grid and not
            // what can be seen.
            ++count;
        }
    }
    return count;
}

// --- deal animations -------------------------------------------------------------------

void CardInit::flyBacks(int count, Vec3 start, float scale, const Vec3* targets,
                        engine::Seconds tweenTime, engine::Seconds delayStep, engine::Easing easing,
                        void (CardInit::*onLastArrived)()) {
    // `targets` must hold at least `count` positions, and `count` must be at least 1, or no back
    // would report the end.
    SoundSwitch::play(Sound::Deal);
    engine::GameObject* cover = world().find("cover");
    // In this case the callback runs inside the draw call itself, so a caller must be ready for it
    // before it starts the animation.
    if (cover == nullptr) {
        // Nothing to fly: the deal still completes.
        (this->*onLastArrived)();
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject& back = world().clone(*cover);
        back.setTag("Cover");
        back.setRendererEnabled(true);
        back.setPosition(start);
        back.setScale(scale);
        // The backs leave one after another. For the 8 floor backs the last starts after 7 x 0.08
        // = 0.56 s and flies 0.5 s, so the deal ends at about 1.06 s.
        engine::TweenSpec spec{
            .target = targets[i], .duration = tweenTime, .delay = delayStep * i, .easing = easing};
        // Only the last back reports: it is also the last to arrive.
        if (i == count - 1)
            spec.onComplete = [this, onLastArrived] { (this->*onLastArrived)(); };
        world().moveTo(back, std::move(spec), this);
    }
}

void CardInit::drawFloor() {
    flyBacks(FloorDealSize, {0.5f, 4.89f, -0.2f}, 1, floorDeck.data(), 0.5, 0.08,
             engine::Easing::EaseOutExpo, &CardInit::CompleteDrawFloor);
}

void CardInit::drawNpcDeck() {
    flyBacks(HandSize, {0.51f, 5.1f, -0.3f}, 1, npcDeck.data(), 0.2, 0.09, engine::Easing::Linear,
             &CardInit::CompleteDrawNpc);
}

void CardInit::drawPlayerDeck() {
    flyBacks(HandSize, {0.51f, 5.1f, 1.1f}, 1.35f, playerDeck.data(), 0.2, 0.09,
             engine::Easing::Linear, &CardInit::CompleteAni);
}

void CardInit::CompleteDrawFloor() {
    if (onFloorDealt)
        onFloorDealt();
}

void CardInit::CompleteDrawNpc() {
    // Stays true until stageInit() or resetRunState() lowers it.
    bCompleteNpc = true;
}

void CardInit::CompleteAni() {
    bCompleteAni = true;
}

// --- cards coming into play ------------------------------------------------------------

engine::Routine CardInit::DrawPick(Card w, int who) {
    // The card is a by-value parameter, so the routine has its own copy when it resumes after a
    // wait.
    engine::GameObject* o = cardObject(world(), w);
    if (o == nullptr)
        co_return;
    if (who == 4) {
        // A card laid by a bomb: a short lift whatever the speed.
        o->setScale(1.3f);
        co_await engine::seconds(0.01);
        co_return;
    }
    // Any other source ends here without a lift or a wait; turn 5 of checkFloorCard() takes this
    // way when it opens a row.
    if (who < 1 || who > 3)
        co_return;

    // A hand card or the pile's top card is lifted; the opponent's and the pile's are
    // turned over as they come up.
    const bool turnedOver = who != 2;
    // The player's card rises from where it lies, one unit nearer, while the other two jump to
    // fixed points before they turn over.
    if (who == 2) {
        o->setScale(3);
        o->setPosition(o->position() + Vec3{0, 0, -1});
    } else {
        o->setScale(who == 1 ? 3.0f : 3.3f);
        o->setPosition(who == 1 ? Vec3{-1.1f, 7.2f, -1.62f} : Vec3{0.51f, 4.89f, -1.62f});
    }
    // Read for each pick, so a changed setting counts from the next card. Speeds 0 and 1 wait 0.5
    // s for a turned card and 0.2 s for the player's, 2 waits 0.1 s without the flip, and other
    // values do not wait.
    const int speed = gameSpeed();
    if (speed == 0 || speed == 1) {
        if (turnedOver)
            o->playClip("Flip");
        co_await engine::seconds(turnedOver ? 0.5 : 0.2);
    } else if (speed == 2) {
        co_await engine::seconds(0.1);
    }
}

engine::Routine CardInit::checkFloorCard(Card w, FloorCell cell, int turn) {
    // The pointer is used again after the waits below, so the object must live until the routine
    // ends.
    engine::GameObject* o = cardObject(world(), w);
    if (o == nullptr)
        co_return;
    const auto row = static_cast<std::size_t>(cell.row);

    if (cell.column == 0) {
        // A new month opens a row: the card slides into the empty slot.
        co_await DrawPick(w, turn);
        SoundSwitch::play(Sound::HitFloor);
        // The slide is started but not waited for: the routine ends while the card is still
        // moving, and no landing effect follows.
        world().moveTo(*o,
                       {.target = floorDeck[row],
                        .duration = LandingTweenTime,
                        .easing = engine::Easing::EaseOutExpo},
                       this);
        o->setScale(1);
        co_return;
    }

    // The card lands on a card of its month, a little offset and in front of it.
    if (turn <= 4)
        co_await DrawPick(w, turn);
    o->setScale(1);
    // Indexes the offset tables unchecked for turns 1 to 3, so a row may hold at most four cards,
    // columns 0 to 3.
    const auto column = static_cast<std::size_t>(cell.column);
    // Turns 1 to 3 slide to an offset place, and a bomb's card is put straight on the row's base
    // position. Turn 5 moves nothing here, but still gets the wait and the effect.
    if (turn == 1 || turn == 2 || turn == 3) {
        const Vec3 offset = turn == 3 ? PileStackOffset[column] : HandStackOffset[column];
        world().moveTo(*o,
                       {.target = floorDeck[row] + offset,
                        .duration = LandingTweenTime,
                        .easing = engine::Easing::EaseOutExpo},
                       this);
    } else if (turn == 4) {
        o->setPosition(floorDeck[row]);
    }
    co_await engine::seconds(LandingTweenTime);

    // The landing effect.
    SoundSwitch::play(Sound::LandOnCard);
    // A single object serves every landing, so two routines running at once would move and hide
    // the same one.
    if (beat != nullptr) {
        beat->setRendererEnabled(true);
        beat->setPosition(floorDeck[row]);
    }
    co_await engine::seconds(0.05);
    if (beat != nullptr)
        beat->setRendererEnabled(false);
}
