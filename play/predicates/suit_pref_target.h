// The suit a defender points to when it leads the top or the second card
// of ChosenSuit as a suit-preference signal.
#pragma once

#include "core/state.h"

namespace kestrix {

// A side suit other than ChosenSuit worth pointing to: an unled ace suit of
// CurSeat that the dummy cannot ruff, else a suit headed by CurSeat's king
// with another card; 0 when none. Writes no cursor.
i32 FindSuitPrefTargetSuit();
// Leading the second card of ChosenSuit asks for the lower-ranking of the
// two side suits left, and that suit is FindSuitPrefTargetSuit's. False in
// notrump or with ChosenSuit the trump suit, where the card asks for nothing.
bool SuitPrefAsksForSecondCd();

} // namespace kestrix
