#include "play/predicates/fresh_suit_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {
i32 Dealt(i32 suit, i32 k) { return BidHand[suit][k].Rank; }
bool Fresh(i32 s) { return s != DealState.TrumpSuit && PlayedRankOf(s, 1) == 0; }
} // namespace

bool FindFreshSevenFitSuit()
{
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (!Fresh(s) || !HoldsAtLeast(CurSeat, s, 3) || RankOf(CurSeat, s, 3) >= kTen) continue;
        if (!HoldsAtLeast(partner, s, 3) || RankOf(partner, s, 1) < kQueen || Dealt(s, 2) < kQueen) continue;
        CurSuit = s;
        if (CombinedSuitLen() != 7) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindFreshPartnerAceSuit()
{
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (!Fresh(s) || !HoldsAtLeast(CurSeat, s, 2) || RankOf(CurSeat, s, 1) >= kKing || Dealt(s, 3) != 0) continue;
        if (!HoldsAtLeast(partner, s, 2) || RankOf(partner, s, 1) != kAce || RankOf(partner, s, 2) == kKing) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

void MarkCurSeatOutOfTrumps()
{
    if (IsSeat(CurSeat) && IsSuit(DealState.TrumpSuit)) ShowedOutOf(CurSeat, DealState.TrumpSuit) = true;
}

} // namespace kestrix
