// Counting a side's captured cards into points: the point table, the banner the first
// time a gwang level or a set is reached, mungdda, and the opponent's September animal.
#include <gtest/gtest.h>

#include "match/StackedHand.h"
#include "scoring/CaptureScore.h"

namespace {

using namespace ruletest;

/// A hand where `side` holds these captured cards and is the side that counts.
HandState withCaptured(Side side, const Names& gain) {
    // calcScore takes no side and counts for the one whose turn it is, so toMove must name the
    // side that got the cards.
    StackedHand table;
    (side == Side::Player ? table.playerGain : table.npcGain) = gain;
    table.toMove = side;
    return table.deal();
}

// collect drives the steps to their end, so on return s holds the final score and the list holds
// the events that led to it.
std::vector<RuleEvent> count(HandState& s) {
    RuleSteps steps = rules::calcScore(s);
    return steps.collect();
}

// One row of the point table. pi is the worth in pi and not a number of cards: a double pi adds
// two to it.
struct PointCase {
    const char* what;
    Names gain;
    int points;
    int pi;

    // googletest finds this by argument lookup and prints the row's description when a case fails.
    friend void PrintTo(const PointCase& c, std::ostream* os) { *os << c.what; }
};

class RulesPointTable : public ::testing::TestWithParam<PointCase> {};

// The points are checked three ways that must agree: the score stored in the hand, scoreCaptures
// on the bare cards, and the count of the closing ScoreCounted event.
TEST_P(RulesPointTable, TheCapturedCardsMakeTheirPoints) {
    const PointCase& c = GetParam();
    HandState s = withCaptured(Side::Player, c.gain);
    const std::vector<RuleEvent> events = count(s);
    EXPECT_EQ(s.playerScore, c.points) << lines(events);
    EXPECT_EQ(s.playerScoreBoard.piCount, c.pi);
    EXPECT_EQ(scoreCaptures(s.playerGainCard).points, c.points);
    // back() on an empty list is undefined, so an empty list has to stop the test here.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, RuleEventKind::ScoreCounted);
    EXPECT_EQ(events.back().count, c.points);
}

// Nine cards worth one pi each, one short of the ten that score the first point. A row that adds
// cards to them shows what those cards are worth.
const Names NinePi{"1-3", "1-4", "2-3", "2-4", "3-3", "3-4", "4-3", "4-4", "5-3"};

// list is taken by value, so NinePi itself stays as it is for the other rows.
Names plus(Names list, const Names& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Points, RulesPointTable,
    ::testing::Values(
        PointCase{"two gwang score nothing", {"1-1", "3-1"}, 0, 0},
        PointCase{"three gwang", {"1-1", "3-1", "8-1"}, 3, 0},
        PointCase{"three gwang with the December gwang", {"1-1", "3-1", "12-1"}, 2, 0},
        PointCase{"four gwang with the December gwang", {"1-1", "3-1", "8-1", "12-1"}, 4, 0},
        PointCase{"four gwang without it", {"1-1", "3-1", "8-1", "11-1"}, 4, 0},
        PointCase{"five gwang", {"1-1", "3-1", "8-1", "11-1", "12-1"}, 15, 0},
        PointCase{"four tens score nothing", {"5-1", "6-1", "7-1", "10-1"}, 0, 0},
        PointCase{
            "five tens, the December ten among them", {"5-1", "6-1", "7-1", "10-1", "12-2"}, 1, 0},
        PointCase{"seven tens", {"5-1", "6-1", "7-1", "9-1", "10-1", "12-2", "2-1"}, 3, 0},
        PointCase{"four fives score nothing", {"1-2", "4-2", "6-2", "12-3"}, 0, 0},
        PointCase{
            "five fives, the December five among them", {"1-2", "4-2", "6-2", "9-2", "12-3"}, 1, 0},
        PointCase{"nine pi score nothing", NinePi, 0, 9},
        PointCase{"ten pi", plus(NinePi, {"5-4"}), 1, 10},
        PointCase{"twelve pi", plus(NinePi, {"5-4", "6-3", "6-4"}), 3, 12},
        PointCase{"a double pi counts two", plus(NinePi, {"11-2"}), 2, 11},
        PointCase{"the December double pi counts two", plus(NinePi, {"12-4"}), 2, 11},
        PointCase{"the second bonus card counts three pi", plus(NinePi, {"13-2"}), 3, 12},
        PointCase{"the first bonus card counts two pi", plus(NinePi, {"13-1"}), 2, 11},
        PointCase{"godori", {"2-1", "4-1", "8-2"}, 5, 0},
        PointCase{"two birds are no godori", {"2-1", "4-1"}, 0, 0},
        PointCase{"the December ten is no bird", {"2-1", "4-1", "12-2"}, 0, 0},
        PointCase{"hongdan", {"1-2", "2-2", "3-2"}, 3, 0},
        PointCase{"chungdan", {"6-2", "9-2", "10-2"}, 3, 0},
        PointCase{"chodan", {"4-2", "5-2", "7-2"}, 3, 0},
        PointCase{"the December five belongs to no set", {"4-2", "5-2", "12-3"}, 0, 0},
        PointCase{"godori and hongdan add up", {"2-1", "4-1", "8-2", "1-2", "2-2", "3-2"}, 8, 0},
        PointCase{"chungdan and five fives add up", {"6-2", "9-2", "10-2", "12-3", "4-2"}, 4, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(RulesCount, EachGwangLevelIsAnnouncedOnceInAHand) {
    HandState s = withCaptured(Side::Player, {"1-1", "3-1", "8-1"});
    // A banner's count holds the gwang level, so the returned list shows both how many banners
    // came and for which level.
    auto gwangBanners = [](const std::vector<RuleEvent>& events) {
        std::vector<int> levels;
        for (const RuleEvent& e : events) {
            if (e.kind == RuleEventKind::BannerShown && e.banner == DrawType::GWANG)
                levels.push_back(e.count);
        }
        return levels;
    };
    EXPECT_EQ(gwangBanners(count(s)), std::vector<int>{3});
    // The level already announced is remembered in s between counts, so the same cards bring no
    // second banner.
    EXPECT_EQ(gwangBanners(count(s)), std::vector<int>{}) << "nothing new, no banner";
    s.playerGainCard.push_back(*deckCard("11-1"));
    EXPECT_EQ(gwangBanners(count(s)), std::vector<int>{4});
    s.playerGainCard.push_back(*deckCard("12-1"));
    EXPECT_EQ(gwangBanners(count(s)), std::vector<int>{5});
    EXPECT_EQ(s.playerScore, 15);
    EXPECT_EQ(gwangBanners(count(s)), std::vector<int>{});
}

TEST(RulesCount, ASetIsAnnouncedTheFirstTimeAndCountedEveryTime) {
    // Godori is complete here, while 1-2 and 2-2 lack 3-2 for hongdan.
    HandState s = withCaptured(Side::Player, {"2-1", "4-1", "8-2", "1-2", "2-2"});
    const std::vector<RuleEvent> first = count(s);
    EXPECT_EQ(banners(first), std::vector<DrawType>{DrawType::GODORI}) << lines(first);
    EXPECT_TRUE(s.playerScoreBoard.godori);
    EXPECT_FALSE(s.playerScoreBoard.hongdan);
    EXPECT_EQ(s.playerScore, 5);

    // The third red ribbon: only the new set has its banner; godori still counts.
    s.playerGainCard.push_back(*deckCard("3-2"));
    const std::vector<RuleEvent> second = count(s);
    EXPECT_EQ(banners(second), std::vector<DrawType>{DrawType::HONGDAN}) << lines(second);
    // Each count starts the score afresh: 5 for godori and 3 for hongdan, not added to the earlier
    // 5.
    EXPECT_EQ(s.playerScore, 8);
    EXPECT_TRUE(banners(count(s)).empty());
    EXPECT_EQ(s.playerScore, 8);
}

TEST(RulesCount, MungddaPassesToTheSideThatHoldsSevenTens) {
    HandState s = withCaptured(Side::Player, {"2-1", "4-1", "5-1", "6-1", "7-1", "10-1", "12-2"});
    count(s);
    EXPECT_TRUE(s.playerScoreBoard.mungdda);
    EXPECT_EQ(s.playerScoreBoard.tenCount, 7);

    // The player's list is emptied first because five of these tens pass to the opponent. Counting
    // the opponent must also clear the player's flag, though it is not the player's turn.
    s.playerGainCard.clear();
    s.npcGainCard = cards({"8-2", "9-1", "2-1", "4-1", "5-1", "6-1", "7-1"});
    s.turn = static_cast<int>(Waiting::Npc);
    count(s);
    EXPECT_TRUE(s.npcScoreBoard.mungdda);
    EXPECT_FALSE(s.playerScoreBoard.mungdda);
}

TEST(RulesCount, TheOpponentsSeptemberAnimalBecomesADoublePiOnceItHelps) {
    // Five tens with the September animal (1 point) and godori (5): six points, so the
    // animal is turned into a double pi and the cards counted again: four tens, godori
    // and two pi make five.
    HandState s = withCaptured(Side::Npc, {"9-1", "2-1", "4-1", "8-2", "5-1"});
    const std::vector<RuleEvent> events = count(s);
    // 9-1 was listed first, so it is at index 0. Its values goes from 8, a ten, to 2, a double pi.
    EXPECT_EQ(s.npcGainCard[0].values, 2);
    EXPECT_EQ(s.npcScoreBoard.gupi, ScoreBoard::GupiDecided);
    EXPECT_EQ(s.npcScore, 5);
    EXPECT_EQ(s.npcScoreBoard.tenCount, 4);
    EXPECT_EQ(s.npcScoreBoard.piCount, 2);
    EXPECT_EQ(banners(events), std::vector<DrawType>{DrawType::GODORI})
        << "the second count announces nothing again\n"
        << lines(events);
    // The recount happens inside the same calcScore run and must not close with a ScoreCounted
    // event of its own.
    EXPECT_EQ(countOf(events, RuleEventKind::ScoreCounted), 1) << lines(events);

    // Decided once for the hand: a later count keeps it a double pi.
    count(s);
    EXPECT_EQ(s.npcGainCard[0].values, 2);
    EXPECT_EQ(s.npcScore, 5);
}

TEST(RulesCount, TheSeptemberAnimalStaysATenWhereItWouldNotHelp) {
    // Godori alone: five points, below six; the opponent keeps its ten.
    HandState npc = withCaptured(Side::Npc, {"2-1", "4-1", "8-2", "9-1"});
    count(npc);
    // Four tens are one short of a point, so godori's five is the whole score and the animal keeps
    // its 8.
    EXPECT_EQ(npc.npcGainCard[3].values, 8);
    EXPECT_EQ(npc.npcScoreBoard.gupi, 3) << "its place in the captured cards";
    EXPECT_EQ(npc.npcScore, 5);

    // The count never turns the player's animal: the player is asked at the end of his
    // turn.
    HandState player = withCaptured(Side::Player, {"9-1", "2-1", "4-1", "8-2", "5-1"});
    count(player);
    // These are the cards that reach six points and turn the animal for the opponent; here they
    // stay at 1 + 5 = 6.
    EXPECT_EQ(player.playerGainCard[0].values, 8);
    EXPECT_EQ(player.playerScoreBoard.gupi, 0);
    EXPECT_EQ(player.playerScore, 6);
}

TEST(RulesCount, AScoreFallsWhenPiAreTakenAway) {
    // Eleven pi score 2. plus appends, so the two pop_back calls remove 6-3 and 5-4 and leave the
    // nine that score nothing.
    HandState s = withCaptured(Side::Player, plus(NinePi, {"5-4", "6-3"}));
    count(s);
    EXPECT_EQ(s.playerScore, 2);
    s.playerGainCard.pop_back();
    s.playerGainCard.pop_back();
    count(s);
    EXPECT_EQ(s.playerScore, 0);
}

}  // namespace
