// Helpers of the notrump responder: hand tests the cascade reads, the
// suit pickers and slam-point tests of the responder over 1NT and 2NT,
// and the answer to partner's 6NT.
#pragma once

#include "core/state.h"

namespace kestrix {

// Strength, a weak four-card major, short honour doubletons and a Q-J-x-x
// minor add up: three or more of them prefer notrump to Stayman.
bool PrefersNotrumpToStayman();
// Some suit of three or more cards has the queen on top.
bool HasQueenHeadedSuit();
// A 4-3-3-3 or 4-4-3-2 hand whose long suit, or two of whose four-card
// suits, are headed below the jack.
bool FlatHandWeakSuits();
// Partner bid 6NT: 7NT with a little extra, a penalty double, or a pass.
void NT6ResponderRules();

// The first suit (S, H, C, D) of five or more cards other than the suit of
// the side's completed transfer; 'b' when none.
WideChar NonTransferFiveCardSuit();
// A three-card suit from the slam picker, else the first suit of three or
// more cards other than the side's third-bid suit; 'b' when none.
WideChar SupportSuitAfterThirdBid();
// Slam values opposite partner's 2NT, on total and on adjusted points.
bool HasSlamPointsOpp2NT();
bool HasSlamAdjPointsOpp2NT();

// The penalty step of the notrump responders: over their first call at the
// three level or higher, the penalty double, where a pass left standing is a
// trap pass (the closing step then makes no other call); after a double or a
// redouble, the decision on a penalty double.
void PenaltyDoubleOrTrapPass(const TCallRec& oppFirst, i32& caseNum, bool& decided, bool& trapPassed);

} // namespace kestrix
