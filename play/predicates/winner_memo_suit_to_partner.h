// The suit CurSeat was winning in when it last followed (WinnerMemo, else
// PrevWinnerMemo), flagged and still held: ChosenSuit := it; true when
// partner's top card there wins and partner has not two top winners.
#pragma once

#include "core/state.h"

namespace kestrix {

bool WinnerMemoSuitToPartner();

} // namespace kestrix
