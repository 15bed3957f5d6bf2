// A suit other than the side's first suit and the agreed one: the one the
// hand stops (the higher of the two first), else the suit of the first
// singleton, bid at the level in hand. With none, the opener with less
// than slam values passes a three-level contract unless it stops the
// opponents' suits; otherwise no call is made.
#include "bidding/common/pass_and_mark.h"
#include "bidding/common/reads.h"
#include "bidding/late_rounds/entries.h"
#include "core/calls.h"
#include "core/sides.h"
#include "core/evaluation.h"
#include "core/holdings.h"

namespace kestrix {

void OtherSuitOrPass()
{
    TCallRec first{};
    SideFirstBid(first);
    const WideChar agreed = SideAgreedSuit();
    WideChar pick = 'b';
    for (const WideChar suit : {'s', 'h', 'd', 'c'}) {
        if (suit == first.Strain || suit == agreed) continue;
        if (HasStopper(LetterToSuit(suit))) {
            pick = suit;
            break;
        }
    }
    if (!IsSuitStrain(pick)) pick = FirstSingletonStrain();
    if (IsSuitStrain(pick)) {
        MakeBid(pick);
        return;
    }
    if (MadeByBidder(first) && AdjPts < 22 && !ContractBelow('3') && !StopsOppSuit(true)) {
        PassAndCount();
        PassChosenF = true;
    }
}

} // namespace kestrix
