// The opponents have made two bids: their first and their second calls
// both name a strain.
#pragma once

#include "bidding/common/reads.h"

namespace kestrix {

inline bool OppsBidTwice()
{
    TCallRec first = kEmptyCall;
    OppFirstBid(first);
    return IsCallStrainLetter(first.Strain) && IsCallStrainLetter(OppSecondBidNow().Strain);
}

} // namespace kestrix
