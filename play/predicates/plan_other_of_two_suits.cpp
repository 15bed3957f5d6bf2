#include "play/predicates/plan_other_of_two_suits.h"

#include "core/play_state.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

bool PlanOtherOfTwoSuits(i32 a, i32 b)
{
    if (!IsSeat(CurSeat) || !IsSuit(a) || !IsSuit(b)) return false;
    const i32 keptSuit = CurSuit, keptChosen = ChosenSuit;
    const i32 t = a != ChosenSuit ? a : b;
    const i32 other = t == a ? b : a;
    const i32 n = HeldLenRef(t);
    CurSuit = t;
    bool ok = !SideHasMasterCard() && HoldsAtLeast(CurSeat, other, n) && !HoldsAtLeast(PartnerOf(CurSeat), t, 1) &&
              13 - PlayedCountOf(t) - n < n && !OppsDefeatWith(n - 1, false);
    if (ok && t == a) {
        ok = !FindPartnerEntry(true);
        ChosenSuit = keptChosen;
    }
    if (!ok) {
        CurSuit = keptSuit;
        ChosenSuit = keptChosen;
        return false;
    }
    ChosenSuit = t;
    PlanSuits[0] = t;
    MarkSuitForSide();
    PlanActiveF = true;
    CurSuit = t;
    return true;
}

} // namespace kestrix
