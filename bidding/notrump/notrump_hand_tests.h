// Hand tests of the notrump rules that the opening rules share.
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

} // namespace kestrix
