#include "play/predicates/side_long_suit_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool WinnerMemoOnPlanSuit()
{
    return WinnerMemo.Suit == LeadPlan.DeclSuit && WinnerMemo.Seat == CurSeat && !WinnerMemo.Flag;
}

bool WinnerMemoOnCurSuit() { return WinnerMemo.Suit == CurSuit && WinnerMemo.Seat == CurSeat && !WinnerMemo.Flag; }

bool LongestSuitRunsFromTop()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 L = LongestSuitOfHand();
    if (!IsSuit(L) || !HoldsAtLeast(CurSeat, L, 1)) return false;
    CurSuit = L;
    const i32 n = IsDeclarer() ? BidSeatCurSuitLen() : CountedSuitLen(true);
    const i32 total = n + PlayedCountOf(L);
    const i32 top = RankOf(CurSeat, L, 1), second = RankOf(CurSeat, L, 2);
    const bool runs = total == 13 || (total == 12 && HasMasterCard()) ||
                      (total == 11 && HasMasterCard() && second != 0 && second == top - 1);
    if (runs) ChosenSuit = L;
    return runs;
}

bool FindSolidSideLongSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (IsCurSuitSideLong() && SideHoldsTopFour() && PartnerLongerInSuit()) {
            ChosenSuit = s;
            PlanSuits[0] = s;
            return true;
        }
    }
    return false;
}

bool PlanSuitSolidUnequal()
{
    if (!IsSuit(PlanSuits[0]) || !PlanActiveF) return false;
    CursorScope keep(CurSuit);
    CurSuit = PlanSuits[0];
    return IsCurSuitSideLong() && SideHoldsTopFour() && !PartnerSameLenInSuit();
}

bool OneOfTopThreeOut()
{
    if (!RankAccountedFor(kJack)) return false;
    i32 n = 0;
    for (i32 r : {kAce, kKing, kQueen})
        if (RankAccountedFor(r)) ++n;
    return n == 2;
}

} // namespace kestrix
