// Forgets the winner memory of the trick before the last noted one.
#pragma once

namespace kestrix {

// PrevWinnerMemo := no seat, no suit, flag clear.
void ClearPrevWinnerMemo();

} // namespace kestrix
