// The competitive double of the opponents' contract and the hand and
// auction tests of the doubles: the opponents' high openings, stoppers, the
// other major, and the Stayman mark of a double.
#pragma once

#include "core/holdings.h"  // StopsOppSuit
#include "core/sides.h"  // OppsFirstBidThreePlus
#include "core/state.h"

namespace kestrix {

// The opponents' first bid is in one major, their second bid not in the
// other, and the hand holds four cards of the other major.
bool HasFourOfOppsOtherMajor();
// The side's Stayman-used byte, and the Stayman alert when it is switched on.
void MarkStaymanUsed();

// A competitive double of the opponents' contract.
void ConsiderCompetitiveDouble(i32& result, bool& decided);

} // namespace kestrix
