#include "play/predicates/defence_holding_tests.h"

#include "core/cursor_scope.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// The lowest card of the unbroken run of played cards of a suit that
// starts with its highest card played; 0 when none has been played.
i32 PlayedRunFromTopLow(i32 suit)
{
    i32 low = PlayedRankOf(suit, 1);
    for (i32 k = 2; low != 0 && PlayedRankOf(suit, k) == low - 1; ++k) low = PlayedRankOf(suit, k);
    return low;
}

} // namespace

bool TopAndSecondAreMasters()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || !HasMasterCard()) return false;
    CursorScope keep(CurSuit);
    CurSuit = WinningCard.Suit;
    if (!IsSuit(CurSuit)) return false;
    const i32 low = PlayedRunFromTopLow(CurSuit);
    const i32 second = RankOf(CurSeat, CurSuit, 2);
    if (low == 0 || second == 0 || second != low - 1) return false;
    LeadPlan.DefSuit = CurSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

bool OppCanRuffCurSuit()
{
    const i32 trump = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(trump) || !IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    if (!HoldsAtLeast(CurSeat, CurSuit, 1)) return false;
    for (const i32 opp : {LhoOf(CurSeat), RhoOf(CurSeat)})
        if (ShowedOutOf(opp, CurSuit) && !ShowedOutOf(opp, trump)) return true;
    return false;
}

i32 CopyHandAceSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || s == DealState.TrumpSuit) continue;
        if (DealtRankOf(s, 1) == kAce) return s;
    }
    return 0;
}

} // namespace kestrix
