#include "bidding/late_rounds/unbid_four_card_suit.h"

#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

WideChar UnbidFourCardSuit()
{
    TCallRec bids[4] = {kEmptyCall, kEmptyCall, kEmptyCall, kEmptyCall};
    SideFirstBid(bids[0]);
    SideSecondBid(bids[1]);
    SideThirdBid(bids[2]);
    SideFourthBid(bids[3]);
    const i32 savedCursor = CurSuit;
    WideChar found = ' ';
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit) {
        CurSuit = suit;
        const WideChar letter = SuitToLetter(suit);
        bool named = false;
        for (const TCallRec& bid : bids) named = named || bid.Strain == letter;
        if (HasFourInCurSuit() && !named) found = letter;
    }
    CurSuit = savedCursor;
    return found;
}

} // namespace kestrix::late_rounds
