#include "play/notrump/partner_plan_suit_honour_over_dummy.h"

#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool PartnerPlanSuitHonourOverDummy()
{
    const i32 s = CurSuit, d = DummySeat();
    if (!IsSeat(CurSeat) || !IsSuit(s) || !IsSeat(d)) return false;
    if (LeadPlan.DefSeat != PartnerOf(CurSeat) || LeadPlan.DefSuit != s || !LeadPlan.DefMark) return false;
    if (!OwnHoldsAtLeast(s, 2) || OwnRank(s, 1) < kJack || s == OpeningLd.Suit) return false;
    if (LastTrick[1].Seat != PartnerOf(CurSeat) || LastTrick[1].Rank >= kSeven) return false;
    if (HoldsAtLeast(d, s, 2) || RankOf(d, s, 1) >= kTen || RankOf(d, s, 1) >= OwnRank(s, 1)) return false;
    return !PlayedAtLeast(s, 6);
}

} // namespace kestrix
