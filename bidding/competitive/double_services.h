// Hand and auction tests of the competitive doubles: opponents' high
// openings, stoppers, the other major, voids for a lead-directing double
// and the suit it asks for, and the Stayman mark of a double.
#pragma once

#include "core/sides.h"
#include "core/state.h"

namespace kestrix {

// The suit a lead-directing double asks for (0 none); Kind 0 or 1.
struct TLeadDirSuit {
    i32 Suit = 0;
    u8 Kind = 0;
};
extern TLeadDirSuit LeadDirSuit;

// OppsFirstBidThreePlus, shared with the play, is declared in core/sides.h.
// The examined hand (BidHand) stops the opponents' first (useFirstBid) or
// last suit: ace, K-x, Q-x-x or J-x-x-x; true when that suit is none or notrump.
bool StopsOppSuit(bool useFirstBid);
// The opponents' first bid is in one major, their second bid not in the
// other, and the hand holds four cards of the other major.
bool HasFourOfOppsOtherMajor();
// A void in a suit that is neither the contract's strain nor the opponents'
// agreed strain, when the seat in DummyLetter made one of the opponents'
// first two bids in another suit; the suit goes to LeadDirSuit (Kind 0).
bool FindVoidForLeadDirDbl();
// The suit next to the opponents' last suit when the hand holds a fit
// lead there (see the rules in the body); 0 otherwise.
i32 ChooseLeadDirSuit();
// The side's Stayman-used byte, and the Stayman alert when it is switched on.
void MarkStaymanUsed();

} // namespace kestrix
