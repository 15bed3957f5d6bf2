#include "play/second_hand/doubleton_finders.h"

#include "play/predicates/card_ranks.h"

namespace kestrix {

bool FindAQDoubletonSuit(bool usePartner)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 seat = usePartner ? PartnerOf(CurSeat) : CurSeat;
    for (i32 s = 1; s <= 4; ++s) {
        if (HoldsExactly(seat, s, 2) && RankOf(seat, s, 1) == kAce && RankOf(seat, s, 2) == kQueen) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
