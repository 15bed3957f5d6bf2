#include "bidding/common/longer_other_suit.h"

#include "bidding/common/reads.h"

namespace kestrix {

WideChar LongerOtherSuit(bool& found)
{
    found = true;
    TCallRec oppFirst = kEmptyCall;
    OppFirstBid(oppFirst);
    const TCallRec second = SideSecondBidNow();
    if (!IsSuitStrain(oppFirst.Strain) || !IsSuitStrain(second.Strain) || oppFirst.Strain == second.Strain) return 'b';
    WideChar best = 'b';
    i32 bestLen = -1;
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit) {  // spades, hearts, clubs, diamonds
        const WideChar letter = SuitToLetter(suit);
        if (letter == oppFirst.Strain || letter == second.Strain) continue;
        const i32 len = HandSuitLen(suit);
        if (len > bestLen || (len == bestLen && letter > best)) {
            best = letter;
            bestLen = len;
        }
    }
    return best;
}

} // namespace kestrix
