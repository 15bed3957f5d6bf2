// Hand tests of the notrump rules that the opening and response rules
// share, and two readings of the opponents' notrump auction.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit (S, H, C, D) headed A-K-Q-J or A-K-Q-10; 'b' when none.
WideChar FindSolidAKQSuit();
// A doubleton too weak for notrump: headed by the jack or lower, or an honour
// doubleton (A-Q, A-J, K-Q, K-J, Q-J) below the range's total-point limit.
bool HasWeakDoubletonForNT();

// Of the three suits outside the opponents' first-bid suit, the one with the
// most high-card points, ties by a fixed order; 'b' when they bid no suit.
WideChar RichestOtherSuit();
// The first suit whose second card is the queen or higher; 'b' none.
WideChar FirstSuitWithTwoTopHonours();
// The opponents used Stayman, reached a suit game after their notrump, and
// the hand is void in its strain.
bool VoidInOppStaymanGame();
// A long suit worth asking partner to lead.
bool LeadableLongSuit();

// The hand's length in the suit partner's transfer showed; with no transfer
// a length longer than any suit.
i32 TransferSuitLength();
// The suit just below the opponents' last suit when the hand holds A-K-x
// there, five headed by the jack second, or four headed Q-10; 0 none.
i32 GoodSuitBelowOppSuit();
// A four-card suit above the side's last call (D, H, S), else 'd' over
// clubs, else 'c'.
WideChar FourCardSuitAboveLastCall();
// The strain to name over partner's 5NT: the side's third-bid strain when
// it is the long suit (or is held three long with no long suit), else
// notrump with no long suit, else the long suit; agreed, Done set.
void PickSlamStrain(bool& done, WideChar& strain);
// A five-card suit or two nines and tens to fill a notrump game.
bool HasNTFillers();

// A long, good major by playing strength: NewLevel '4' (seven cards) or '3'
// (six), within losing-trick limits by the vulnerability; true when it set
// a level.
bool LongMajorJumpLevel();

// The opponents opened in notrump and have an overcaller, or, without one,
// a transfer is pending and not yet answered.
bool OppNTWithOvercallOrTransfer();

} // namespace kestrix
