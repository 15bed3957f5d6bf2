// Suit finders of the two-bid and later-round auctions. The fourth suit of
// an uncontested three-suit auction is with the hand tests (hand_tests.h).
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
// The strain for the next call from the side's third-bid suit and
// partner's last-call suit: a fit in either, else notrump; 'b' when none.
// A suit found becomes the side's agreed strain; CurSuit is kept.
WideChar ChooseStrainAfterThirdBid();

// The first of spades, hearts, diamonds and clubs that none of the side's
// first three bids named ('b' when all four were).
WideChar UnbidSuitOfFirstThree();

// The suit number of the other major (hearts for spades, spades otherwise).
i32 OtherMajorOf(WideChar strain);
// A suit other than CurSuit headed K-Q with a third card.
bool FindKingQueenSuit();             // sets ChosenSuit
// A suit of four or more headed by the king or ace outside the opponents'
// first and last suits, from diamonds up; 'b' none.
WideChar StrongSuitOutsideOppSuits();

// Four-card suits in the order D, C, H, S outside the side's and the
// opponents' first-bid suits; 'b' none.
WideChar LowestUnbidFourCardSuit();

} // namespace kestrix
