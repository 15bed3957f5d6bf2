#include "play/predicates/partner_ace_long_fit_suit.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindPartnerAceLongFitSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || !NothingPlayedInSuit(s)) continue;
        if (!HoldsAtLeast(CurSeat, s, 4) || RankOf(CurSeat, s, 1) > kJack || RankOf(CurSeat, s, 2) < kNine) continue;
        const i32 second = RankOf(p, s, 2);
        if (!HoldsAtLeast(p, s, 4) || RankOf(p, s, 1) != kAce || second < kNine || second > kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
