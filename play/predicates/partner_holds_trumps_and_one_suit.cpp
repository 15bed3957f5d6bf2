#include "play/predicates/partner_holds_trumps_and_one_suit.h"

#include "play/predicates/predicates.h"

namespace kestrix {

bool PartnerHoldsTrumpsAndOneSuit()
{
    i32 other = 0;
    return PartnerTrumpsAndOneSuit(other);
}

} // namespace kestrix
