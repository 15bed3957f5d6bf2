#include "play/predicates/find_ace_ten_opposite_king_suit.h"

#include "play/predicates/first_suit_where.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindAceTenOppositeKingSuit()
{
    const bool found = FirstSuitWhere([](i32 s) {
        const i32 p2 = PartnerTop(s, 2);
        return OwnRank(s, 1) == kAce && OwnRank(s, 2) == kTen && PartnerTop(s, 1) == kKing && p2 != 0 && p2 < kTen &&
               PartnerSuitLenCounted(false) + BidSeatCurSuitLen() == 8;
    });
    if (!found) return false;
    SafePlayPlan.Suit = ChosenSuit;
    SafePlayPlan.Seat = CurPartner();
    SafePlayPlan.Rounds = 1;
    return true;
}

} // namespace kestrix
