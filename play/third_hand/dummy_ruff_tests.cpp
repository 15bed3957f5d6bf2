#include "play/third_hand/dummy_ruff_tests.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool PartnerTrumpQueenSideLoser()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(CurSeat);
    if (!IsTrumpSideLongSuit() || RankOf(CurSeat, t, 3) != kQueen) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (a != t && b != t)) return false;
    CurSuit = a == t ? b : a;
    if (!HasMasterCard()) return true;
    return HoldsAtLeast(CurSeat, CurSuit, 2) && !HasTwoTopWinners();
}

bool FindShortSuitNoWinnerBothTrumps()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    if (!HoldsAtLeast(CurSeat, t, 1) || !HoldsAtLeast(p, t, 1)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || !HoldsAtLeast(CurSeat, s, 1) || HoldsAtLeast(CurSeat, s, 3) || HoldsAtLeast(p, s, 3)) continue;
        CurSuit = s;
        if (HasMasterCard() || PartnerTopIsWinner(false)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
