#include "play/predicates/trump_fit_six_or_seven.h"

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"

namespace kestrix {


void MarkGoodTrumpHonours()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return;
    const i32 p = PartnerOf(CurSeat);
    const i32 d = DummySeat();
    auto own = [&](i32 k) { return RankOf(CurSeat, t, k); };
    auto par = [&](i32 k) { return RankOf(p, t, k); };
    if (own(2) == kKing || par(2) == kKing || (own(1) >= kKing && par(1) >= kKing)) GoodTrumpHonours = true;
    else if (RankOf(d, t, 1) == kQueen && RankOf(d, t, 3) == 0 && own(1) == kAce && own(4) == kNine &&
             SideTrumpLen == 9)
        GoodTrumpHonours = true;
    else if (par(1) == kAce && par(2) == kQueen && PlayedCountOf(t) >= 7) GoodTrumpHonours = true;
    else if (par(1) == kAce && own(1) == kQueen && own(2) == kJack && !SolidTrumps && PlayedCountOf(t) == 0)
        GoodTrumpHonours = true;
}

bool TrumpFitSixOrSevenLong()
{
    if (!GoodTrumpHonours) MarkGoodTrumpHonours();
    if (SideTrumpLen != 8 && SideTrumpLen != 9) return false;
    const i32 t = DealState.TrumpSuit;
    if (!GoodTrumpHonours || !IsSuit(t)) return false;
    const i32 dummy = DummyStartSuitLenOf(t);
    const i32 declarer = CombinedSuitLenOf(t) - dummy;
    auto sixOrSeven = [](i32 n) { return n == 6 || n == 7; };
    if (IsSeat(BidSeat) && BidSeat == Auction.DeclarerSeat) return sixOrSeven(declarer);
    return sixOrSeven(dummy) || sixOrSeven(declarer);
}

} // namespace kestrix
