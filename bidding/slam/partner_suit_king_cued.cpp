#include "bidding/common/reads.h"
#include "bidding/slam/entries.h"

namespace kestrix {

bool PartnerSuitKingCued()
{
    const i32 suit = PartnerLastCallSuit();
    if (!IsSuit(suit)) return false;
    return HandRank(suit, 1) != kAce && !NoKingCueSuit(suit);
}

} // namespace kestrix
