#include "play/predicates/find_unbid_suit_except.h"

#include "play/predicates/holding_terms.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindUnbidSuitExcept(i32 exceptSuit)
{
    for (i32 s = 1; s <= 4; ++s)
        if (!TrumpSuitIs(s) && !IsAuctionSuit(s) && s != AvoidSuit && s != exceptSuit) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

} // namespace kestrix
