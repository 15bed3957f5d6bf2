// The decider of a partnership's first call (its round counter is 0):
// opening bids of every kind, the first call over enemy bidding, or a pass.
#pragma once

#include "core/state.h"

namespace kestrix {

// Makes the call of the seat to act. The parameter is the decider's own
// copy of the stopped-suit count: set on entry, never read from the caller.
void FirstCallDecider(i32& stopCount);

// The strong and weak two-level openings.
void ChooseStrongTwo(bool& decided, WideChar& strain);
void ChooseWeakTwo(bool& decided, WideChar& strain);
i32 OtherMajorOf(WideChar strain);
bool FindKingQueenSuit();             // sets ChosenSuit
WideChar StrongSuitOutsideOppSuits(); // 'b' none

} // namespace kestrix
