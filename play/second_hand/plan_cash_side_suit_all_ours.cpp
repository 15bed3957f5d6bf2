#include "play/second_hand/plan_cash_side_suit_all_ours.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/cash_suits.h"

namespace kestrix {

namespace {

i32 PlayedIn(i32 suit)
{
    i32 n = 0;
    while (n < 13 && PlayedRankOf(suit, n + 1) != 0) ++n;
    return n;
}

} // namespace

bool PlanCashSideSuitAllOurs()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 current = CurSuit;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        if (HeldCount(CurSeat, s) < 2) continue;
        const i32 placed = PlayedIn(s) + HeldCount(CurSeat, s) + HeldCount(partner, s);
        bool ours = false;
        if (TrickPos == 1) {
            CurSuit = s;
            ours = placed == 12 && !HasMasterCard();
        } else {
            ours = s != current && placed == 13;
        }
        if (!ours) continue;
        ChosenSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclMark = true;
        PlanSuits[0] = s;
        PlanActiveF = true;
        PlanHoldF = false;
        return true;
    }
    return false;
}

} // namespace kestrix
