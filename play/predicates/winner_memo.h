// Forgetting the trick-winner memory: the latest winner noted, or the one
// before it.
#pragma once

namespace kestrix {

// Clears the latest trick-winner memo (the one before it stays for the rules
// that compare the two; the per-deal reset clears both).
void ClearWinnerMemo();
// PrevWinnerMemo := no seat, no suit, flag clear.
void ClearPrevWinnerMemo();

} // namespace kestrix
