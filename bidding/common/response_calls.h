// Call makers, suit pickers and hand and auction tests that the responses
// and the opener's rebid read: the take-out double as a second bid, the
// jump in the long suit, the weak inverted minor raise and the suit to bid.
#pragma once

#include "core/state.h"

namespace kestrix {

// A take-out double as the side's second bid: SideDblF, the side's double
// flag, the double, the contract as the side's second bid and last bid, and
// the side's round counted.
void MakeTakeoutDoubleAsSecondBid();
// The long suit (the higher of two equal long suits, else the strictly
// longest) with a jump, at game in a long major, or at the next level.
void BidLongSuitJumpOrNew(bool& done, WideChar& strain);

// A suit other than partner's last-call suit: five or more cards with the
// ten or better fourth, or six or more headed A-K-Q.
bool HasStrongSideSuit();
// The lowest strain above the reference strain (the higher of two equal
// long suits, else the side's first bid) holding four or more cards headed
// by the jack or better; 'b' when none.
WideChar NextBiddableSuit();
// The weak jump to three of partner's minor (clubs when the side's last call
// is in clubs, else diamonds): NewLevel '3', Done, the agreed strain, the
// side's jump bid and Flag; SpecialCallF cleared; the inverted-minor alert
// when its switch is on. It makes no call.
void WeakInvertedMinorRaise(bool& done, bool& flag, WideChar& strain);
// A suit other than the side's first-bid suit headed A-K-Q-J-10.
bool SolidSuitOutsideSideSuit();
// The honours in the longest suit and the side's first-bid suit outweigh
// those in the two other suits (top four cards of each).
bool HonoursInTwoSuits();
// The opponents' first bid is a single jump over the side's first bid.
bool OppJumpedOverSideBid();
// After the opponents' take-out double: partner's last call is the other
// major, or a major over their doubled minor.
bool MajorAfterTakeoutDouble();

// Partner overcalled with a three-level jump over their one-level opening,
// not as a passed hand: a minor over a major or a major over a minor; with
// "int_OvercallF" also 3H over 1S, and any such call when partner did not
// make the current contract.
bool PartnerThreeLevelJumpOvercall();
// They opened 1NT with no overcaller, the seat is a passed hand, partner
// jump-shifted and they have bid again.
bool PartnerJumpedOverOpp1NT();

// Sets NewLevel '1' and the strain of a suit to bid; sets Done.
void ChooseSuitToBid(bool& done, WideChar& strain);

} // namespace kestrix
