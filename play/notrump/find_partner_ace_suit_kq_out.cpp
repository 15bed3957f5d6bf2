#include "play/notrump/find_partner_ace_suit_kq_out.h"

#include "core/cursor_scope.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindPartnerAceSuitKQOut()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        CurSuit = s;
        if (RankOf(p, s, 1) != kAce || RankOf(p, s, 3) < kNine || RankOf(CurSeat, s, 1) < kNine) continue;
        if (RankAccountedForInSuit(s, kKing) || RankAccountedForInSuit(s, kQueen)) continue;
        if (CombinedSuitLenOf(s) < 7 || !PartnerLongerInSuit()) continue;
        PlanSuits[0] = s;
        LeadPlan.DeclSuit = s;
        ChosenSuit = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
