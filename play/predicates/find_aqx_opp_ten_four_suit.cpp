#include "play/predicates/find_aqx_opp_ten_four_suit.h"

#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as FindAceQueenOverPartnerTen.
bool FindAQxOppTenFourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat), kept = ChosenSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (PlayedCountOf(s) != 0 || !HoldsAtLeast(CurSeat, s, 3) || RankOf(CurSeat, s, 1) != kAce ||
            RankOf(CurSeat, s, 2) != kQueen || !HoldsAtLeast(p, s, 4) || RankOf(p, s, 1) != kTen)
            continue;
        // The entry search passes over the suit in ChosenSuit.
        ChosenSuit = s;
        if (FindPartnerEntry(true)) {
            ChosenSuit = s;
            SetDeclarerLeadPlan(CurSeat, s, false);
            return true;
        }
    }
    ChosenSuit = kept;
    return false;
}

} // namespace kestrix
