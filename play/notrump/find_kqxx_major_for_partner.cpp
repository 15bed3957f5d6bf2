#include "play/notrump/find_kqxx_major_for_partner.h"

#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindKQxxMajorForPartner()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s : {kSpades, kHearts}) {
        if (s == OpeningLd.Suit || !NothingPlayedInSuit(s)) continue;
        if (DealtCountOf(s) != 4 || DealtRankOf(s, 2) != kQueen || DealtRankOf(s, 1) == kAce) continue;
        if (RankOf(d, s, 1) == kAce || HoldsAtLeast(d, s, 5)) continue;
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = PartnerOf(CurSeat);
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
