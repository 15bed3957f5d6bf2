#include "play/notrump/find_ace_five_suit_of_combined_len.h"

#include "play/predicates/predicates.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

// Also asked as FindAceFiveSuitWithCombinedLen.
bool FindAceFiveSuitOfCombinedLen(i32 len)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseFirstSuit([p, len](i32 s) {
        return !PlayedAtLeast(s, 1) && HoldsAtLeast(CurSeat, s, 5) && RankOf(CurSeat, s, 1) == kAce &&
               RankOf(CurSeat, s, 2) <= kTen && RankOf(p, s, 1) < kJack && CombinedSuitLen() == len;
    });
}

} // namespace kestrix
