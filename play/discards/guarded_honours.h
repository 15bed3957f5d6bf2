// Protecting guarded honours in the discard choice: the suits in which a
// discard would unguard a king or a queen are taken out of the choice.
#pragma once

#include "core/state.h"

namespace kestrix {

// The discard candidates come as one mark per suit; a mark of 14 (above
// the ace) takes the suit out of the choice. The suits protected are
// reported in `first` and `second` (0 none); a negative `first` on entry
// (-1 spades .. -4 diamonds) leaves that suit unprotected. The queen flags
// let a queen left on top after the king fell count as guarded. With every
// trump accounted for, the declaring side may decide outright to cash a
// long suit first: CurSuit := `first` and Done set.
void ProtectGuardedHonourSuits(bool diamondQF, bool clubQF, bool heartQF, bool spadeQF, i32& first, i32& second,
                               i32& diamondMark, i32& clubMark, i32& heartMark, i32& spadeMark, bool& Done);
// The first suit other than `except` where CurSeat and partner both hold
// the queen or better on top, neither the ace, the ace not played and
// partner three or more cards; 0 when none.
i32 FindSplitKingQueenSuit(i32 except);
// The first suit, not ChosenSuit, not trumps and not `first`, that CurSeat
// holds; 0 when none.
i32 OtherHeldSideSuit(i32 first);

} // namespace kestrix
