#include "play/notrump/find_ace_five_suit_to_duck.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

// Also asked as FindAceLongSuitNoSecondHonour.
bool FindAceFiveSuitToDuck()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == ChosenSuit) continue;
        const bool ownAce = RankOf(CurSeat, s, 1) == kAce && HoldsAtLeast(CurSeat, s, 5);
        const bool partnerAce = RankOf(p, s, 1) == kAce && HoldsAtLeast(p, s, 5);
        if (!ownAce && !partnerAce) continue;
        if (RankOf(CurSeat, s, 2) >= kTen || RankOf(p, s, 2) >= kTen || CombinedSuitLenOf(s) < 8) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
