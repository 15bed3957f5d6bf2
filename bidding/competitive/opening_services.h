// Competitive-bidding routines that the opening rules use: the preempt
// builder, the Acol one-level and strong-two choices, playing tricks, the
// weak-two marks and a few hand counts.
#pragma once

#include "core/bid_memory.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix {

// Builds a preemptive call in the longest suit (strain and Auction.NewLevel)
// without making it. Done tells whether a call was built; Preempted is set
// when the call is recorded as a preempt.
void PreemptiveBid(bool skipChecks, WideChar& strain, bool& done, bool& preempted);

// The one-level suit opening under Acol: NewLevel '1' and the strain, or
// Decided left false.
void AcolOneLevelOpening(bool& decided, WideChar& strain);
bool IsAcolStrongTwoHand();
i32 PlayingTricksX2();
i32 ExtraLengthPoints(i32 suit);

bool WeakTwoSuitQuality();
bool SixMajorFourOtherMajor();
void MarkSideWeakTwo();
i32 CountNinesAndTens();
i32 CountAKQSuits();
bool SoundOvercallOfPreempt(WideChar strain);
bool HasWeakDoubletonInUnbidSuit();

// A competitive double of the opponents' contract.
void ConsiderCompetitiveDouble(i32& result, bool& decided);

} // namespace kestrix
