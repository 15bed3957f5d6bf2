#include "bidding/common/pass_and_mark.h"

#include "core/calls.h"
#include "core/sides.h"

namespace kestrix {

void PassAndMarkHand()
{
    TCallRec first;
    SideFirstBid(first);
    if (!HasPassed() && first.By != BidLetter) MarkPassedHand();
    PassBid();
    CountPass();
    PassChosenF = true;
}

void PassAndCount()
{
    PassBid();
    CountPass();
}

} // namespace kestrix
