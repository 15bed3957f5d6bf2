// Shared tests, pickers and call makers of the partnership's later calls
// (the responder's rebid first of all): each reads the hand of the seat to
// act (BidHand) and the side's calls, never changes the hand, and puts
// CurSuit back unless it says otherwise.
// A strain a call maker hands back names a call when IsCallStrainLetter
// (reads.h) holds for it; 'b' is no call.
#pragma once

#include "bidding/common/four_card_suit_of_54.h"
#include "bidding/common/other_suits.h"
#include "core/state.h"

namespace kestrix {

// ---- Tests of the hand and the auction.
// The other major (hearts after a spade first bid, else spades) and then the
// other minor (diamonds after partner's club call, else clubs) are stopped.
bool OtherMajorMinorStopped();
// A suit other than the side's last call's headed by A-K-Q-J.
bool HasAKQJOtherSuit();
// A suit headed by the jack or lower with three or more cards that the side
// has not marked long and no call has named.
bool HasWeakUnbidSuit();
// The side's fourth bid and its last call leave no suit between them
// without the ace in this hand.
bool ControlsBetweenSuits();

// ---- Pickers.
// The first suit stopped above an agreed minor ('0' when none, or when the
// agreed strain is not a minor).
WideChar StopperShowStrain();
// A new suit of three or more cards for a jump shift, 'b' when none. A suit
// found sets the jump-shift level and marks; CurSuit is left on the suit of
// the side's last call.
WideChar PickJumpShiftSuit();

// ---- Call makers.
// The higher of two equal long suits at the cheapest level, the level fixed.
void BidHigherLongSuit(bool& done, WideChar& strain);
// Decides the turn for a pass: the decider's exit enters it.
void DecidePass(bool& done);
// The fourth suit at the cheapest level ('b' when there is none) with the
// side's fourth-suit marks; `done` stays with the caller.
void BidFourthSuitForcing(WideChar& strain);

} // namespace kestrix
