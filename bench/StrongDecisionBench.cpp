// What one decision of the thinking opponent costs: its first card of a freshly dealt
// hand (the widest choice of a hand), with the budget the game gives it.
#include <benchmark/benchmark.h>

#include "match/Dealer.h"
#include "match/SeenHand.h"
#include "match/StrongPlayer.h"

namespace {

void BM_StrongFirstCard(benchmark::State& state) {
    Dealer dealer(static_cast<std::uint64_t>(state.range(0)));
    HandState hand;
    dealer.deal(hand);
    for (const Card& c : hand.floorCard)
        hand.floor.addfloorCard(c);
    hand.turn = number(Side::Npc);
    hand.playerScoreBoard.pandon = hand.npcScoreBoard.pandon = 100;
    const SeenHand seen = seenBy(hand, Side::Npc);
    for (auto _ : state) {
        const StrongMove move = strong::chooseMove(seen, SearchBudget{});
        benchmark::DoNotOptimize(move.position);
    }
    state.SetLabel("arg = the deal's seed");
}
BENCHMARK(BM_StrongFirstCard)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
