// Tests with which a defender on lead (CurSeat) measures its holding against
// dummy's and the auction. A finder takes the first suit that qualifies
// (spades, hearts, clubs, diamonds) into ChosenSuit; the caller picks the
// card. CurSeat and CurSuit are put back unless a line says otherwise.
#pragma once

namespace kestrix {

// The first side suit dummy still holds where CurSeat's top card beats
// dummy's and the two hands hold all the cards not yet played.
bool OutrankDummyTwoHandSuit();
// CurSeat has no trump and every trump not played is dummy's (none left at
// all counts).
bool DummyHoldsAllTrumpsLeft();
// Some auction suit, not trumps and not bid by the declaring side, where
// CurSeat was dealt four or more headed by the king or ace with the ten or
// better third: ChosenSuit := the trump suit.
bool TrumpLeadOverStrongAuctionSuit();
// Dummy's long suit has the queen third and dummy at most one trump; a suit
// dummy is void in, that CurSeat and the opponents still hold, makes dummy
// ruff: ChosenSuit, and CurSuit left on it.
bool ForceDummyRuffSuit();
// An unbid, untouched side suit where dummy holds A-x-x or longer with the
// second card the nine or lower and CurSeat at most three headed by the ten
// or the jack.
bool UnbidSuitThroughDummyAce();
// The first suit, other than the defenders' first bid suit, where dummy
// holds cards headed by the nine or lower.
bool FindDummyLowSuitNotBid();

} // namespace kestrix
