#include "play/notrump/find_unbid_three_card_suit_vs_weak_dummy.h"

#include "core/play_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindUnbidThreeCardSuitVsWeakDummy()
{
    const i32 dummy = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(dummy)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsAuctionSuit(s)) continue;
        if (!OwnHoldsAtLeast(s, 3) || OwnHoldsAtLeast(s, 4) || OwnRank(s, 1) >= kKing || OwnRank(s, 3) < kNine) continue;
        if (PlayedAtLeast(s, 4) || HoldsAtLeast(dummy, s, 4) || RankOf(dummy, s, 1) >= kJack) continue;
        ChosenSuit = s;
        PlanSuits[1] = s;
        return true;
    }
    return false;
}

} // namespace kestrix
