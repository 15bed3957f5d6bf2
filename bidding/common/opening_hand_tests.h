// Hand tests and marks the opening rules use: the Acol one-level suit and
// strong-two hand, playing tricks, the weak-two suit and its mark, and a few
// hand counts.
#pragma once

#include "core/state.h"

namespace kestrix {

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
bool HasWeakDoubletonInUnbidSuit();

// The Herbert negative over partner's strong two: the next suit up from the
// strain of the side's last call (sets the Herbert alert when its option is on).
WideChar HerbertNegativeSuit();

} // namespace kestrix
