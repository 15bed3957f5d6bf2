// Suit finders of the two-bid and later-round auctions, and the fourth
// suit of an uncontested three-suit auction.
#pragma once

#include "core/state.h"

namespace kestrix {

// The side has named three different suits (none notrump) and heads for
// notrump below game.
bool ThreeSuitsBidAround();
// A new suit worth showing (five cards, four headed by the jack or better,
// or four in a major) outside the opponents' suits and the hand's main
// suit; 'b' when none.
WideChar FindNewSuitToBid();
// A second suit beside the side's response suit and CurSuit: five cards,
// or four with the jack or better second; 'b' when none.
WideChar FindOtherSuitToBid();

// The one suit not yet named when the side has bid three suits without
// interference ('s', 'h', 'd', 'c'), 'b' when none. Flag: the user's own
// call held in HumanBid is being interpreted.
WideChar FourthSuitStrain(bool flag);
// The side's first three bids are in clubs, diamonds and hearts, in order.
bool IsClubDiamondHeartSequence();

} // namespace kestrix
