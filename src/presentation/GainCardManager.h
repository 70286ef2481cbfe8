// A side's captured cards on its edge of the table: four fanned rows by kind (gwang,
// tens, fives, pi), every card shrunk and slid to its place. The rows are rebuilt from
// the side's captured list whenever that list has changed. A row that grows closes up
// so that it stops short of the next row's count label and first card, and the pi row
// short of the edge of the view; a full row with room to spare keeps a third of each
// card in sight.
#pragma once

#include <array>
#include <vector>

#include "cards/Card.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Time.h"

class GainCardManager : public engine::Behaviour {
  public:
    using Card = ::Card;

    /// Orders cards by worth, the larger first (triple pi, then double pi, then pi).
    struct Desc {
        /// Negative when x goes first: y's worth compared with x's.
        [[nodiscard]] int Compare(const Card& x, const Card& y) const {
            return y.values < x.values ? -1 : (y.values > x.values ? 1 : 0);
        }
        /// "x goes before y", for the standard algorithms.
        [[nodiscard]] bool operator()(const Card& x, const Card& y) const {
            return Compare(x, y) < 0;
        }
    };

    /// The row anchors, by index: 0 gwang, 1 tens, 2 fives, 3 not used, 4 pi.
    static constexpr std::array<engine::Vec3, 5> playerRowAnchors{{{-1.99f, 1.8f, 0.0f},
                                                                   {-1.15f, 1.8f, 0.0f},
                                                                   {0.0f, 1.8f, 0.0f},
                                                                   {1.24f, 1.8f, 0.0f},
                                                                   {1.21f, 1.8f, 0.0f}}};
    static constexpr std::array<engine::Vec3, 5> npcRowAnchors{{{-1.99f, 7.93f, 0.0f},
                                                                {-1.15f, 7.93f, 0.0f},
                                                                {0.0f, 7.93f, 0.0f},
                                                                {1.24f, 7.93f, 0.0f},
                                                                {1.21f, 7.93f, 0.0f}}};
    /// A captured card's scale; it has no depth.
    static constexpr engine::Vec3 CapturedScale{0.7f, 0.7f, 0.0f};
    /// How long a card slides to its place.
    static constexpr engine::Seconds SlideTime = 0.35;
    /// The clear space a row keeps before what stands to its right.
    static constexpr float RowGap = 0.03f;
    /// The spacing a full row opens up to where it has the room: a third of a card shows.
    static constexpr float ReadableStep = 0.15f;
    /// The count labels of the rows (gwang, tens, fives, pi), opponent's and player's.
    static constexpr std::array<const char*, 4> npcCountLabels{
        "textNpcCountGwang", "textNpcCountTen", "textNpcCountFive", "textNpcCountPi"};
    static constexpr std::array<const char*, 4> playerCountLabels{
        "textPlayerCountGwang", "textPlayerCountTen", "textPlayerCountFive", "textPlayerCountPi"};

    /// Lays out one side's captured cards: `who` 1 the opponent, 2 the player. Every card
    /// is shown with its collider off; for any other `who` nothing moves. Returns at once;
    /// the slides run on. A card whose object is missing is skipped.
    void reDraw(const std::vector<Card>& cardList, int who);

    // The rows of the last layout, copies of the captured cards.
    std::vector<Card> Gwang;
    std::vector<Card> TenGGeok;
    std::vector<Card> FiveGGeok;
    std::vector<Card> Pi;

  private:
    /// How far right the cards of row `row` of a side may reach; the pi row has no end
    /// when the scene has no camera.
    [[nodiscard]] float rowEnd(std::size_t row, const std::array<engine::Vec3, 5>& anchors,
                               const std::array<const char*, 4>& labels, float cardHalfWidth) const;
};
