// The match controller of the game scene: it holds the hand's state, reads the
// player's touches every frame, and runs the hand as a chain of timed routines that ask
// the rules for each step and animate the events it returns. Its statics carry the
// outcome, the leader and the multipliers from hand to hand.
//
// One class, its member routines spread over the sources of what they show:
//   GameManager.cpp     fields, lookups, per-frame input, the undo snapshot
//   GameStart.cpp       start-up and the deal sequence
//   TurnLoop.cpp        the two turn routines and the hand layouts
//   RuleAnimation.cpp   each event of the rules, shown
//   Questions.cpp       the floor choice, the Go/Stop and four-of-a-month answers
//   Banners.cpp         banners, indicators, the go calls, vibration
//   GainCardDraw.cpp    the captured rows and the flight of a taken pi
//   TableCounters.cpp   the scores and counters on the table
#pragma once

#include <array>
#include <memory>
#include <string>

#include "cards/Card.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "match/HandRules.h"
#include "match/HandState.h"
#include "scoring/ScoreBoard.h"
#include "scoring/Settlement.h"
#include "table/OpponentThinker.h"

namespace engine {
class GameObject;
}
class CardInit;
class GainCardManager;
class PopUpManager;

class GameManager : public engine::Behaviour {
  public:
    using Card = ::Card;
    using Routine = engine::Routine;

    // --- lifecycle ---
    void awake() override;   // finds the scene objects
    void start() override;   // the start-up of the hand
    void update() override;  // the per-frame input handling

    // --- the hand (GameStart.cpp) ---
    /// The deal sequence, from the shuffle to the first turn.
    Routine init();
    Routine CheckFloor();
    Routine CheckNpcInit();
    Routine CheckPlayerInit();

    // --- turns (TurnLoop.cpp) ---
    Routine turnUser();
    Routine turnPC();
    /// Lays out the player's hand and its markers.
    void reDrawUserCard();
    /// Lays out the opponent's hand.
    void reDrawNpcCard();
    /// The game-speed wait after the hand card, before the flip (A) and after the flip,
    /// before the layout (B).
    [[nodiscard]] engine::Seconds gameSpeedWaitA() const;
    [[nodiscard]] engine::Seconds gameSpeedWaitB() const;
    /// The hand markers of the player's cards for this turn.
    Routine checkSafe();
    /// Takes every marker off the player's hand.
    void hideHandMarkers();
    Routine checkUserPae();
    Routine checkNpcPae();
    /// The opponent chooses its card into `aiPae`.
    Routine npcAI();

    // --- the rules' events, shown (RuleAnimation.cpp) ---
    /// Runs a step of the rules to its end, showing each event as it comes.
    Routine runSteps(RuleSteps& steps);
    /// Shows one event of the rules, with its waits.
    Routine animate(RuleEvent event);

    // --- questions (Questions.cpp) ---
    /// The player taps one of two floor cards.
    Routine chooseCard(Card c1, Card c2);
    /// Waits for the answer of the open Go/Stop or September-animal popup.
    Routine chooseGo();
    /// Waits while the result popup is open.
    Routine chooseResult();
    /// Waits for the answer to a four of a month at the deal, then acts on it.
    Routine chooseChongTong();
    /// A popup button's answer: 1 go (or yes), 2 stop (or no).
    void answerQuestion(int answer);

    // --- presentation (Banners.cpp, GainCardDraw.cpp, TableCounters.cpp) ---
    /// Shows the banner of an event for its time.
    Routine DrawShow(DrawType param, int count);
    /// Shows `count` in one indicator row of a side.
    void ShowIndicator(Side side, IndicatorRow row, int count);
    /// Recomputes a side's four set indicators from its captured cards.
    void ResetIndicator(Side side);
    /// The voice of the count-th go.
    Routine WaitSound(SoundType type, int count);
    /// One vibration when "Vib" is 1.
    void playVib();
    /// The three shaken cards shown for a second.
    Routine DrawHundle(std::array<std::string, 3> pname);
    /// Lays out a side's captured cards, then waits 0.2 s.
    Routine gainCardDraw(Side side);
    /// The flight of a taken card to side `who`.
    Routine DrawGetPi(std::string fileName, Side who);
    void CompleteDrawGetPi() { bCompleteDrawGetPi = true; }
    /// Writes both sides' counts into the table counters.
    void DrawCountPi();
    /// The money at stake and the Go to be called, for the player's Go/Stop popup.
    void DrawStopScore();

    /// Settles the hand that ended, or the choice on its result (HandSettlement.cpp).
    static void settleHand(SettleStep step);

    // --- the items (Items.cpp) ---
    /// The undo button: takes the hand back to the player's last card touch, once per
    /// exchange of turns, for one item.
    Routine Recv_Item_Time_Roll();
    /// Restores the undo snapshot on the table; started only by the undo.
    Routine RollBack();
    /// The see-pile button: lifts the pile's top card for a look, for one item.
    void Recv_Item_Cheat_On();
    /// Closes the look at the pile: the card goes back behind its back.
    void closePeek();
    /// Lays the pile's cards out under their backs.
    void reDrawPileDeck();
    /// Whether the undo would act if pressed now: an item left and every guard met.
    [[nodiscard]] bool canUndo() const;
    /// Whether the see-pile would act if pressed now.
    [[nodiscard]] bool canSeePile() const;

    // --- the undo snapshot ---
    void takeUndoSnapshot();

    // --- lookups ---
    [[nodiscard]] int preference(const char* key) const;

    /// Puts every static back to its value at program start (a new run).
    static void resetRunState();

    // ===================================================================================
    // The hand's state. It lives for the whole run: its carry-over values and tallies go
    // through the scene reload between hands; the rest is cleared for each hand.
    static inline HandState hand{};
    static inline int& turn = hand.turn;
    static inline int& win = hand.win;
    static inline ScoreBoard& playerScoreBoard = hand.playerScoreBoard;
    static inline ScoreBoard& npcScoreBoard = hand.npcScoreBoard;
    static inline int& nagari = hand.nagari;
    static inline int& whoFirst = hand.whoFirst;
    static inline int& pushCount = hand.pushCount;

    /// What the end of the last hand settled, for its result popup to show.
    static inline HandResult handResult{};
    static inline bool bInGameCallExit = false;
    static inline bool completeFloor = false;
    static const std::array<engine::Vec3, 10> npcCoverPosition;
    static constexpr std::array<engine::Vec3, 4> chongtongDeck{{{-1.2f, 4.93f, -2.15f},
                                                                {-0.1f, 4.93f, -2.15f},
                                                                {1.05f, 4.93f, -2.15f},
                                                                {2.15f, 4.93f, -2.15f}}};
    static constexpr std::array<engine::Vec3, 3> hundleDeck{
        {{-0.65f, 5.44f, -2.15f}, {0.5f, 5.73f, -2.4f}, {1.63f, 5.44f, -2.15f}}};
    /// Where the four-of-a-month notice stands, on the player's side and on the
    /// opponent's: on the popup's lower and upper edge, in front of it, so that the whole
    /// notice shows over the popup rather than a part of it from behind.
    static constexpr std::array<engine::Vec3, 2> posChongTong{
        {{-1.05f, 2.4f, -1.95f}, {-1.05f, 6.97f, -1.95f}}};

    /// The hand as it was when the player last touched a card.
    HandState undoSnapshot;

    // The controller's own flags: who may touch, and where the turn loop is.
    int turn_ing = 0;
    bool touchOn = false;
    bool playerTurnComplete = false;
    bool npcTurnComplete = false;
    bool timeRollComplete = false;
    bool itemCheat = true;
    bool returnPressed = false;
    bool bCompleteDrawGetPi = false;
    /// The object name of the card the player touched.
    std::string hitname;
    /// The object name of the card the opponent chose ("0-0": no preference).
    std::string aiPae;
    std::string strMoneyLevel;

    // Scene objects, found when the controller is created (none when missing).
    CardInit* cardInit = nullptr;
    GainCardManager* gainCardManager = nullptr;
    PopUpManager* popUpManager = nullptr;
    engine::GameObject* cheat = nullptr;
    engine::GameObject* popupBack = nullptr;
    engine::GameObject *showGodori = nullptr, *showChungdan = nullptr, *showChodan = nullptr,
                       *showHongdan = nullptr, *showBomb = nullptr, *showHundle = nullptr,
                       *showGetPi = nullptr, *showJjock = nullptr, *showSsul = nullptr,
                       *showDdadak = nullptr, *showBbuck = nullptr, *showGo = nullptr,
                       *showStop = nullptr, *showWait = nullptr, *showThreeBbuck = nullptr,
                       *showSelfbbuck = nullptr;
    std::array<engine::GameObject*, 3> showGwang{};
    std::array<engine::GameObject*, 9> idc_npc_go{}, idc_player_go{};
    std::array<engine::GameObject*, 4> idc_npc_chungdan{}, idc_npc_chodan{}, idc_npc_hongdan{},
        idc_npc_godori{}, idc_player_chungdan{}, idc_player_chodan{}, idc_player_hongdan{},
        idc_player_godori{};
    std::array<engine::GameObject*, 10> safeFlag{}, enableFlag{}, bombFlag{};
    engine::GameObject* cover = nullptr;
    std::array<engine::GameObject*, 10> npcCover{};
    engine::GameObject *floor_001 = nullptr, *floor_002 = nullptr, *floor_003 = nullptr,
                       *floor_004 = nullptr, *floor_free = nullptr;
    engine::GameObject *textNpcScore = nullptr, *textPlayerScore = nullptr, *textNpcMoney = nullptr,
                       *textPlayerMoney = nullptr, *textStopScore = nullptr,
                       *textNpcCountPi = nullptr, *textPlayerCountPi = nullptr,
                       *textPlayerCountGwang = nullptr, *textNpcCountGwang = nullptr,
                       *textNpcCountFive = nullptr, *textPlayerCountFive = nullptr,
                       *textNpcCountTen = nullptr, *textPlayerCountTen = nullptr,
                       *textScoreBae = nullptr, *textPanMoney = nullptr, *textGoCount = nullptr;
    engine::GameObject* itemTime = nullptr;
    /// The player's counterpart of "Show_wait", the sign of the deal ("패를 나누는 중")
    /// and the chip with the pile's count.
    engine::GameObject *showMyTurn = nullptr, *showDealing = nullptr, *textPileCount = nullptr;

    // --- the signs that follow the table (TableSigns.cpp) ---
    /// The table waits for the player's card: the turn is his and a touch would play.
    [[nodiscard]] bool playerCardAwaited() const;
    /// "내 차례" while the player's card is awaited, and the count of the pile.
    void refreshTableSigns();

  private:
    void findSceneObjects();
    void dressTable();
    void resetScoreBoards();
    void showMoneyTexts();
    void showOpponent();
    void dispatchTurn();
    void handleChoiceTap();
    void handleCardTouch();
    void handleBackKey();
    void announceFourOfAMonth(FourOfAMonthList finder, int month);
    /// Plays a side's turn from its chosen card, then hands the table on.
    Routine playTurn(Side side, std::size_t position);
    void endTurnFlags(Side side);
    /// In a debug build, logs any broken invariant of the hand after `side`'s turn.
    void checkHand(Side side) const;
    Routine showBonusFlip(const RuleEvent& e);
    Routine showBombCardAdded(const RuleEvent& e);
    Routine showPlaysAgain(Side side);
    /// The player's Go/Stop popup at `score` points, until it is answered.
    Routine askGoStop(int score);
    void placeStackedBonus(const RuleEvent& e);
    void placeStackedBonusesAgain();
    /// Lights a side's indicator rows as play has lit them for its captures and Go calls.
    void showIndicatorsAsPlayed(Side side);
    void hidePileBack();
    void recordCardEvent(const char* kind, Side side, const Card& card);
    /// Names bomb cards after the clock, as their objects are named.
    rules::RuleContext ruleContext_;
    /// The turn being shown has counted its side's score.
    bool scoreCounted_ = false;

    // --- the thinking opponent (StrongTurn.cpp) ---
    /// Chooses the opponent for the hand from the preference "Opponent": 0 (or none) the
    /// fixed priorities, 1 the thinking opponent.
    void chooseOpponent();
    /// How long the thinking opponent may think over one decision at the game's speed.
    [[nodiscard]] double thinkSeconds() const;
    /// Frame by frame until the thinking opponent has chosen.
    Routine awaitThinker();
    /// The thinking opponent's card, chosen while the table waits frame by frame.
    Routine thinkOfNpcCard(std::size_t& position);
    /// Its answer to its open question (Go or Stop, the September animal), answered
    /// into the hand.
    Routine thinkOfNpcAnswer();
    /// Its choice of two floor cards, answered into the hand at once.
    void answerNpcFloorChoice(const Card& first, const Card& second);
    /// None while the opponent plays by its fixed priorities.
    std::unique_ptr<OpponentThinker> thinker_;
};
