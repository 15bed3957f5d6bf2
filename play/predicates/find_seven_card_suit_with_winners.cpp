#include "play/predicates/find_seven_card_suit_with_winners.h"

#include "play/predicates/predicates.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool FindSevenCardSuitWithWinners()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    return ChooseFirstSuit(
        [p](i32 s) {
            return !PlayedAtLeast(s, 1) && HoldsAtLeast(CurSeat, s, 3) && RankOf(CurSeat, s, 3) < kTen &&
                   HoldsAtLeast(p, s, 3) && RankOf(p, s, 1) < kTen && HasTwoTopWinners() && HasMasterCard() &&
                   CombinedSuitLen() == 7;
        },
        ScanSuits::SideOnly);
}

} // namespace kestrix
