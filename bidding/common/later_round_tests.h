// Small tests and suit pickers over the hand and the recorded bids that the
// later-round deciders share. Each only reads the shared state.
#pragma once

#include "core/state.h"

namespace kestrix {

// 'h' with at least as many hearts as spades, else 's'.
WideChar LongerMajor();
// The first suit (S, H, C, D) other than the side's last-call suit with
// five cards, four headed by the jack or better, or four in a major; 'b'.
WideChar FirstBiddableOtherSuit();
// The side's first five bids have named all four suits.
bool SideBidAllFourSuits();
// The strain of the side's third bid when the hand holds more cards in it
// than in the side's first-bid suit; else the first bid's strain.
WideChar LongerOfFirstAndThirdBid();
// The queen among the top three of the higher equal long suit (five or
// more), or else of the second five-card suit.
bool HasQueenInLongSuits();
// Partner overcalled at the three level over a one-level opening, with
// the strain or the later bidding marking it as a jump.
bool PartnerOvercalledAtThree();
// The honours of the long suit and of the side's first-bid suit outweigh
// those of the other two suits.
bool LongHonoursOutweighRest();
// The opponents' first bid is a single jump over the side's first bid, or
// the side's over theirs.
bool OppJumpOvercalled();
bool SideJumpOvercalled();
// With a 5-4 hand whose long suit is not the side's first suit, the other
// four-card major worth naming; '0' none.
WideChar FiveFourMajorChoice();

} // namespace kestrix
