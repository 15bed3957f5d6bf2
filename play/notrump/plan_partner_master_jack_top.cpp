#include "play/notrump/plan_partner_master_jack_top.h"

#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"

namespace kestrix {

bool PlanPartnerMasterJackTop()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 seat = LeadPlan.DeclSeat, suit = LeadPlan.DeclSuit;
    if (PlanPartnerMasterSuit()) {
        for (i32 s = kSpades; s <= kDiamonds; ++s) {
            const i32 second = RankOf(CurSeat, s, 2);
            if (RankOf(CurSeat, s, 1) != kAce || (second != kKing && second != kQueen)) continue;
            ChosenSuit = s;
            if (RankOf(PartnerOf(CurSeat), s, 1) == kJack) return true;
            break;
        }
    }
    LeadPlan.DeclSeat = seat;
    LeadPlan.DeclSuit = suit;
    return false;
}

} // namespace kestrix
