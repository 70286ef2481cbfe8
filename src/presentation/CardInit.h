// The deck and the table of one hand: it creates the 50 card objects, shuffles and
// deals them into the two hands, the floor and the pile of the hand's state, runs the
// deal animations, and shows cards landing on the floor.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/FloorGrid.h"
#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "match/Dealer.h"
#include "match/HandState.h"

namespace engine {
class GameObject;
}

class CardInit : public engine::Behaviour {
  public:
    using Card = ::Card;

    static constexpr int HandSize = Dealer::HandSize;
    static constexpr int FloorDealSize = Dealer::FloorDealSize;
    static constexpr int PileSize = Dealer::PileSize;

    // --- lifecycle ---
    void awake() override;
    /// Deals into `hand` and shows its floor from now on (else into a state of its own).
    void bindHand(HandState& hand) { hand_ = &hand; }
    /// Called once the floor's backs have all landed.
    std::function<void()> onFloorDealt;

    // --- the deal ---
    /// Builds the 50 card objects and `htSet`, then deals (`init`).
    void stageInit();
    /// Empties the grid, shuffles the permutation on and deals the four lists.
    void init();
    /// The run's shuffle, carried from deal to deal.
    [[nodiscard]] static Dealer& dealer();

    // --- the lists of the hand dealt into (the live lists, not copies) ---
    [[nodiscard]] std::vector<Card>& getPlayerCard() { return hand_->playerCard; }
    [[nodiscard]] std::vector<Card>& getNpcCard() { return hand_->npcCard; }
    [[nodiscard]] std::vector<Card>& getFloorCard() { return hand_->floorCard; }
    [[nodiscard]] std::vector<Card>& getPileCard() { return hand_->pileCard; }

    // --- the floor grid ---
    void addfloorCard(const Card& w) { hand_->floor.addfloorCard(w); }
    void removefloorCard(const Card& w) { hand_->floor.removefloorCard(w); }
    void ClearFloor() { hand_->floor.ClearFloor(); }
    [[nodiscard]] FloorGrid::Grid& GetFloorArray() { return hand_->floor.GetFloorArray(); }
    void SetFloor(const FloorGrid::Grid& param) { hand_->floor.SetFloor(param); }
    [[nodiscard]] std::string floorCardStatus() const { return hand_->floor.floorCardStatus(); }
    [[nodiscard]] const FloorGrid& floorGrid() const { return hand_->floor; }

    // --- layout ---
    /// Lays every floor card out; returns how many cards the floor holds.
    int reDrawFloor();

    // --- deal animations: flying backs with a flag set when the last one lands ---
    void drawFloor();
    void drawNpcDeck();
    void drawPlayerDeck();
    void CompleteDrawFloor();
    void CompleteDrawNpc();
    void CompleteAni();

    // --- cards coming into play ---
    /// The pick animation of a card coming into play, by where it comes from (1 the
    /// opponent's hand, 2 the player's, 3 the pile, 4 a bomb); its waits follow the game
    /// speed.
    engine::Routine DrawPick(Card w, int who);
    /// Animates w landing in its grid cell; `turn` says where it comes from (1 to 4 as
    /// for `DrawPick`, 5 a flipped card laid down again without the pick).
    engine::Routine checkFloorCard(Card w, FloorCell cell, int turn);

    /// A deal given card by card (names in dealt order; the pile's top card last), for
    /// reproducing a hand. The next `init` deals it instead of shuffling, once.
    struct StackedDeal {
        std::vector<std::string> player, npc, floor, pile;
    };
    /// Checks that the four lists name the 50 cards once each, in the sizes of a deal;
    /// an error text when not.
    [[nodiscard]] static std::string validateStackedDeal(const StackedDeal& deal);
    static void stackNextDeal(std::optional<StackedDeal> deal) { stackedDeal = std::move(deal); }

    /// Puts the run's deck state back to program start: the identity permutation, and a
    /// generator that will be seeded afresh on first use.
    static void resetRunState();
    /// The shuffle permutation left by the last deal.
    [[nodiscard]] static const std::array<int, DeckSize>& shufflePermutation();

    // --- fields ---
    std::vector<Card> htSet;
    engine::GameObject* beat = nullptr;

    static inline bool bCompleteAni = false;
    static inline bool bCompleteNpc = false;

  private:
    engine::GameObject& createCardObject(const Card& card);
    void layPileCardsAndBacks();
    void flyBacks(int count, engine::Vec3 start, float scale, const engine::Vec3* targets,
                  engine::Seconds tweenTime, engine::Seconds delayStep, engine::Easing easing,
                  void (CardInit::*onLastArrived)());
    [[nodiscard]] int gameSpeed() const;

    static inline std::unique_ptr<Dealer> runDealer;
    static inline std::optional<StackedDeal> stackedDeal;
    void dealStacked(const StackedDeal& deal);

    HandState ownHand_;
    HandState* hand_ = &ownHand_;
};
