#include "match/HandRunner.h"

#include "match/HandDriver.h"
#include "match/HandInvariants.h"

namespace {

/// Checks every card's place and the score at the end of each turn (and of the opening):
/// the score only after a turn that counted it (a bonus card's replay and a third bbuck
/// do not).
class InvariantWatch final : public HandWatcher {
  public:
    explicit InvariantWatch(std::string& fault) : fault_(fault) {}

    void event(const HandState&, const RuleEvent& e) override {
        counted_ = counted_ || (e.kind == RuleEventKind::ScoreCounted && e.side == turnSide_);
    }
    bool acted(const HandState& s, const Action&) override { return check(s); }

    /// At the end of the opening or of a turn: true while all is well.
    bool check(const HandState& s) {
        if (isQuestion(s.phase.kind))
            return true;
        fault_ = invariantFaults(s, turnSide_, counted_);
        turnSide_ = s.phase.side;
        counted_ = false;
        return fault_.empty();
    }

  private:
    std::string& fault_;
    /// The side whose turn it is; the opening is checked as the player's.
    Side turnSide_ = Side::Player;
    bool counted_ = false;
};

}  // namespace

void startHand(HandState& s, std::int64_t playerMoney, std::int64_t npcMoney, int stake) {
    s.clearHand();
    s.win = 0;
    s.turn = 0;
    auto reset = [stake](ScoreBoard& board, std::int64_t money) {
        const std::int32_t keptFinal = board.finalScore;
        board = ScoreBoard{};
        board.money = money;
        board.pandon = stake;
        board.finalScore = keptFinal;
    };
    reset(s.playerScoreBoard, playerMoney);
    reset(s.npcScoreBoard, npcMoney);
}

HandRunResult runHand(HandState& s, Dealer& dealer, Seat& player, Seat& npc,
                      const HandRunOptions& options) {
    HandRunResult result;
    // Bomb cards numbered as they are made.
    HandDriver driver(player, npc);
    InvariantWatch invariants(result.fault);
    HandWatcher* watch = options.checkInvariants ? &invariants : nullptr;

    s.npcAnswers = npc.answersForNpc();
    Action::Deal deal = Action::nextDeal(dealer);
    deal.swapHands = options.swapHands;
    if (std::string refusal = driver.act(s, deal, watch); !refusal.empty()) {
        result.fault = refusal;
        return result;
    }
    if (watch != nullptr && !invariants.check(s))
        return result;
    if (std::string fault = driver.run(s, watch); !fault.empty()) {
        result.fault = fault;
        return result;
    }
    if (!result.fault.empty())
        return result;
    result.win = s.win;
    return result;
}
