#include "play/predicates/master_suit_partner_void_with_low_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

bool LowSuitBothHands(i32 b, i32 a)
{
    const i32 p = PartnerOf(CurSeat);
    if (b == a || b == DealState.TrumpSuit) return false;
    CurSuit = b;
    if (IsCurSuitSideLong()) return false;
    return HoldsAtLeast(CurSeat, b, 2) && HoldsAtLeast(p, b, 2) && RankOf(CurSeat, b, 2) < kTen &&
           RankOf(p, b, 2) < kTen && !OppOutOfSuitOf(b);
}

} // namespace

bool MasterSuitPartnerVoidWithLowSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    for (i32 a = 1; a <= 4; ++a) {
        if (a == t || !HasMasterIn(a) || RankOf(p, a, 1) != 0) continue;
        for (i32 b = 1; b <= 4; ++b)
            if (LowSuitBothHands(b, a)) {
                ChosenSuit = a;
                return true;
            }
    }
    return false;
}

} // namespace kestrix
