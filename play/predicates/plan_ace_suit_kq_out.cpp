#include "play/predicates/plan_ace_suit_kq_out.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

bool PlanAceSuitKQOut()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (PlayedCountOf(s) != 0 || RankOf(CurSeat, s, 1) != kAce || RankOf(CurSeat, s, 2) < kNine ||
            RankOf(p, s, 2) < kNine || RankAccountedForInSuit(s, kKing) || RankAccountedForInSuit(s, kQueen) ||
            CombinedSuitLenOf(s) < 7)
            continue;
        PlanSuits[0] = s;
        {
            // The mark goes on the suit found, not the one under the cursor.
            CursorScope keep(CurSuit);
            CurSuit = s;
            MarkSuitForSide();
        }
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        PlanActiveF = true;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
