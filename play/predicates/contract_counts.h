// Contract and trick-count tests: whether a number of further tricks makes
// or defeats the contract for CurSeat's side. The tricks of North-South are
// PlayCounts.TricksNS; those of East-West are the cards CurSeat has played
// less TricksNS. A CurSeat that is no seat makes every test false. None of
// them writes a cursor or a result. (MakesContractWith and OppsDefeatWith
// are declared with the play vocabulary in predicates.h.)
#pragma once

#include "core/state.h"

namespace kestrix {

// Tricks won so far by CurSeat's side (`own`) or by the other side.
i32 SideTricksWon(bool own);
// CurSeat's side with `n` more tricks holds more than 7 - level tricks.
bool DefeatsContractWith(i32 n);
// Partner's length in the declaring side's planned suit, BidSeat's held
// trump length and the side's tricks reach the bare contract level.
bool PlanSuitCountReachesLevel();
// CurSeat has played nine cards or more and the side lacks the master of
// CurSuit.
bool LateAndSideLacksMaster();

} // namespace kestrix
