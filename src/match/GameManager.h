// The match controller of the game scene: the whole state of the hand being played, the
// player's touches read every frame, and the hand run as a chain of timed routines. Its
// statics carry the outcome, the leader and the multipliers from hand to hand.
//
// One class, its member routines spread over the sources of the rule areas:
//   GameManager.cpp     fields, lookups, per-frame input, the undo snapshot
//   TurnLoop.cpp        the two turn routines and the hand layouts
//   GameStart.cpp       start-up and the deal sequence
//   src/presentation/   banners, indicators, the go calls, vibration, captured rows
//   src/scoring/        pi counting and the table counters
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/FloorGrid.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "scoring/ScoreBoard.h"
#include "scoring/Settlement.h"

namespace engine {
class GameObject;
}
class CardInit;
class GainCardManager;
class PopUpManager;

/// The banner kinds; the numbers are fixed.
enum class DrawType {
    GODORI = 1,
    HONGDAN = 2,
    CHUNGDAN = 3,
    CHODAN = 4,
    GWANG = 5,
    BOMB = 6,
    GETPI = 7,
    SSUL = 8,
    DDADAK = 9,
    JJOCK = 10,
    BBUCK = 11,
    STOP = 12,
    GO = 13,
    ITEMTIME = 14,
    THREEBBUCK = 15,
    SELFBBUCK = 16,
};

/// What the card a side played leads to; kept in `iplayerBomb` and `inpcBomb`.
enum class PlayCode {
    BombCard = -5,  // a bomb card from an earlier bomb: only the pile is flipped
    Bonus = -1,     // a bonus card: the side plays again
    Plain = 0,      // an ordinary card
    Bomb = 1,       // three of a month on the floor's fourth
};

/// The voices: only GO makes a sound.
enum class SoundType { GO = 1, HONGDAN = 2 };

class GameManager : public engine::Behaviour {
  public:
    /// Re-sorts a hand after a card was drawn into it.
    using AscNumber = ::AscNumber;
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
    /// The second half of a side's turn: the flip, the captures and the sweep.
    Routine flipAndCapture(int who);
    /// Lays out the player's hand and its markers.
    void reDrawUserCard();
    /// Lays out the opponent's hand.
    void reDrawNpcCard();
    /// The game-speed wait after the hand card, before the flip (A) and after the flip,
    /// before the layout (B).
    [[nodiscard]] engine::Seconds gameSpeedWaitA() const;
    [[nodiscard]] engine::Seconds gameSpeedWaitB() const;

    // --- playing a hand card (PlayCard.cpp) ---
    /// The hand markers of the player's cards for this turn.
    Routine checkSafe();
    /// Takes every marker off the player's hand.
    void hideHandMarkers();
    Routine checkUserPae();
    Routine checkNpcPae();
    /// The player's card is chosen and laid on the floor.
    Routine playerHit();
    /// The opponent chooses its card and lays it on the floor.
    Routine pcHit();
    /// The player taps one of two floor cards; sets `chooseNum`.
    Routine chooseCard(Card c1, Card c2);
    /// The month held four times in a list (1 the player's hand, 2 the opponent's, 3 the
    /// floor), or 0.
    [[nodiscard]] int check4Card(int param) const;
    /// Moves the pending captures from the floor to the side's captured list; returns
    /// how many there were.
    int removeCard();

    // --- the pile flip (PileFlip.cpp) ---
    /// Flips the pile's top card and settles what the turn captures; `isBomb` 1 when a
    /// bomb card was played (no played card lies on the floor).
    Routine ioHit(int isBomb);
    /// Bonus cards on the opening floor go to the leader; always 0.
    int RemoveService();

    // --- bombs, shakes and pi (BombsAndPi.cpp) ---
    Routine playerBomb();
    Routine npcBomb();
    /// The three shaken cards shown for a second.
    Routine DrawHundle(std::array<std::string, 3> pname);
    /// Side `who` takes one pi from the other side.
    Routine getPi(int who);
    /// Side `who` takes two pi worth from the other side.
    Routine getTwoPi(int who);
    /// The flight of a taken card to side `who`.
    Routine DrawGetPi(std::string fileName, int who);
    void CompleteDrawGetPi() { bCompleteDrawGetPi = true; }

    // --- the opponent (NpcAi.cpp) ---
    /// Chooses the opponent's card into `aiPae`.
    Routine npcAI();

    // --- Go, Stop and the end of a hand (GoStop.cpp) ---
    /// The player's end of turn: the September animal, then Go or Stop.
    Routine endOfPlayerTurn();
    /// The opponent's end of turn: its Go or Stop.
    Routine endOfNpcTurn();
    /// Waits for the answer of the open Go/Stop or September-animal popup.
    Routine chooseGo();
    /// Waits while the result popup is open.
    Routine chooseResult();
    /// Waits for the answer to a four of a month at the deal.
    Routine chooseChongTong();
    /// Ends the hand with outcome w: the result popup, then waiting on it.
    Routine endHand(int w);
    /// Side `who` (1 the opponent, 2 the player) wins the hand outright for `points`.
    void winOutright(int who, int points);
    /// Settles the hand that ended, or the choice on its result (HandSettlement.cpp).
    static void settleHand(SettleStep step);

    // --- presentation (src/presentation/) ---
    /// Shows the banner of an event for its time.
    Routine DrawShow(DrawType param, int count);
    /// Shows `count` in one indicator row of a side (2 player, 1 opponent).
    void ShowIndicator(int turn, int type, int count);
    /// Recomputes a side's four set indicators from its captured cards.
    void ResetIndicator(int who);
    /// The voice of the count-th go.
    Routine WaitSound(SoundType type, int count);
    /// One vibration when "Vib" is 1.
    void playVib();
    /// Lays out a side's captured cards (2 player, 1 opponent), then waits 0.2 s.
    Routine gainCardDraw(int who);

    // --- counting (src/scoring/) ---
    /// Counts the captured cards of the side whose turn it is into its score.
    Routine calcScore();
    /// Turns the scoring side's score (by `turn`) into settlement points with every
    /// multiplier.
    void calcMoney();
    /// The money at stake and the Go to be called, for the player's Go/Stop popup.
    void DrawStopScore();
    /// Recounts one side's pi (2 player, anything else the opponent).
    void CountPi(int turn);
    /// Writes both sides' counts into the table counters.
    void DrawCountPi();

    /// A popup button's answer: 1 go (or yes), 2 stop (or no).
    void answerQuestion(int answer);

    // --- the undo snapshot ---
    void takeUndoSnapshot();

    // --- lookups ---
    [[nodiscard]] int preference(const char* key) const;

    /// Puts every static back to its value at program start (a new run).
    static void resetRunState();

    // ===================================================================================
    // Statics: they live for the whole run, through the scene reload between hands.
    static inline bool bInGameCallExit = false;
    /// What the match waits for: 0 nobody, 1 the opponent, 2 the player, 3 a floor-card
    /// choice, 4 Go or Stop, 5 a four-of-a-month answer, 6 the September animal.
    static inline int turn = 0;
    /// 0 none yet, 1 the opponent wins, 2 the player wins, 3 drawn after the opponent's
    /// move, 4 drawn after the player's.
    static inline int win = 0;
    static inline ScoreBoard playerScoreBoard{};
    static inline ScoreBoard npcScoreBoard{};
    static inline int nagari = 1;
    /// Who leads: 1 the opponent, 2 the player; 0 before the first hand of a run.
    static inline int whoFirst = 0;
    static inline int pushCount = 1;
    /// What the end of the last hand settled, for its result popup to show.
    static inline HandResult handResult{};
    static inline bool completeFloor = false;
    static const std::array<engine::Vec3, 10> npcCoverPosition;
    static constexpr std::array<engine::Vec3, 4> chongtongDeck{{{-1.2f, 4.93f, -2.15f},
                                                                {-0.1f, 4.93f, -2.15f},
                                                                {1.05f, 4.93f, -2.15f},
                                                                {2.15f, 4.93f, -2.15f}}};
    static constexpr std::array<engine::Vec3, 3> hundleDeck{
        {{-0.65f, 5.44f, -2.15f}, {0.5f, 5.73f, -2.4f}, {1.63f, 5.44f, -2.15f}}};

    // ===================================================================================
    // The hand's state.
    std::vector<Card>* floorCard = &ownFloorCard;
    std::vector<Card>* playerCard = &ownPlayerCard;
    std::vector<Card>* npcCard = &ownNpcCard;
    std::vector<Card>* pileCard = &ownPileCard;
    std::vector<Card> playerGainCard;
    std::vector<Card> npcGainCard;
    std::vector<Card> getCard;

    int turn_ing = 0;
    bool touchOn = false;
    bool playerTurnComplete = false;
    bool npcTurnComplete = false;
    bool timeRollComplete = false;
    bool itemCheat = true;
    int chooseNum = -1;
    int isGo = -1;
    bool returnPressed = false;
    std::string hitname;
    std::string aiPae;
    Card hitCard;
    Card ioCard;
    PlayCode iplayerBomb = PlayCode::Plain;
    PlayCode inpcBomb = PlayCode::Plain;
    int chongtongwin = 0;

    int playerScore = 0;
    int npcScore = 0;
    std::string strMoneyLevel;

    std::array<int, 10> playerBbuckNum{};
    std::array<int, 10> npcBbuckNum{};
    std::map<std::string, Card> dicServiceBackup;
    std::array<int, 12> bombCheckNumber{};
    bool bCompleteDrawGetPi = false;
    static constexpr std::array<engine::Vec3, 2> posChongTong{
        {{-1.71f, 2.68f, -1.1f}, {-1.71f, 6.97f, -1.1f}}};

    // The undo snapshot.
    std::vector<Card> timeFloorCard, timePlayerCard, timeNpcCard, timePileCard;
    std::vector<Card> timePlayerGainCard, timeNpcGainCard;
    FloorGrid::Grid timeFloorArr{};
    ScoreBoard timePlayScoreBoard{}, timeNpcScoreBoard{};
    int timePlayerScore = 0, timeNpcScore = 0;
    std::array<int, 10> timePlayerBbuckNum{}, timeNPCBbuckNum{};
    std::map<std::string, Card> timeDicServiceBackup;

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

  private:
    void findSceneObjects();
    void dressTable();
    void resetScoreBoards();
    void showMoneyTexts();
    void dispatchTurn();
    void handleChoiceTap();
    void handleCardTouch();
    void handleBackKey();
    void announceFourOfAMonth(int finder, int month);
    // The two sides' lists and tallies by `who` (1 the opponent, 2 the player).
    std::vector<Card>& handOf(int who) { return who == 2 ? *playerCard : *npcCard; }
    std::vector<Card>& gainOf(int who) { return who == 2 ? playerGainCard : npcGainCard; }
    static ScoreBoard& boardOf(int who) { return who == 2 ? playerScoreBoard : npcScoreBoard; }
    std::array<int, 10>& bbuckNumOf(int who) { return who == 2 ? playerBbuckNum : npcBbuckNum; }
    Routine playHandCard(int who);
    Routine playBonusCard(int who, std::size_t position);
    Routine eatStackWithPlayedCard(int who, int month);
    Routine eatStack(int who, int month);
    Routine handOutFlippedBonusCards(int who, const std::vector<Card>& bonusCards);
    Routine makeBbuck(int who, const std::vector<Card>& bonusCards);
    Routine bomb(int who);
    Card makeBombCard(int who, int index);
    void hidePileBack();
    Card drawFromPile();
    void recordCardEvent(const char* kind, int who, const Card& card);

    // Before the deal the lists are the controller's own; then CardInit's.
    std::vector<Card> ownFloorCard, ownPlayerCard, ownNpcCard, ownPileCard;
};
