#include "play/predicates/partner_void_strong_suit_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

bool WeakSuitMasterPartnerVoid()
{
    const i32 w = ShortWeakSuit, t = TrumpSuitNow();
    if (!IsSeat(CurSeat) || !IsSuit(w) || CurPartnerRank(t, 1) == 0 || CurPartnerRank(w, 1) == 0) return false;
    if (OwnRank(w, 1) > kNine || CurPartnerRank(w, 1) > kNine) return false;
    return AnySuitPasses([w](i32 s) { return s != w && CurPartnerRank(s, 1) == 0 && HasMasterCard(); },
                         ScanSuits::SideOnly);
}

bool TrumpAKTenOutPartnerEight()
{
    const i32 t = TrumpSuitNow();
    if (!IsSeat(CurSeat) || !IsSuit(t) || SideTrumpLen < 9) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    return !RankAccountedFor(kAce) && !RankAccountedFor(kKing) && !RankAccountedFor(kTen) &&
           CurPartnerRank(t, 4) == kEight;
}

bool StrongSuitPlanForPartner()
{
    const i32 t = TrumpSuitNow(), s = StrongSideSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t) || !IsSuit(s)) return false;
    if (SideTrumpHonourCount() != 5 || !PlayedExactly(t, 4) || PlayedRankOf(t, 1) < kNine) return false;
    if (OwnRank(t, 2) < kTen || !PartnerHoldsAtLeast(t, 5)) return false;
    if (!HoldsExactly(CurPartner(), s, 3) || CurPartnerRank(s, 3) != kQueen || OwnRank(s, 3) != kNine) return false;
    LeadPlan.DeclSeat = CurPartner();
    LeadPlan.DeclSuit = s;
    PlanHoldF = false;
    AltPlanSeatSuit = TAltPlanRec{CurPartner(), s};
    PlanLeadF = true;
    return true;
}

} // namespace kestrix
