// Choosers of the responder's first call after partner's opening: the new
// suit to name at the one or two level and the two-over-one mark, the
// passed hand's 2NT, the inverted and balanced answers, the jump raise of
// partner's minor, and the answer when the opponents bid the side's own
// suit or splinter. They choose and set the marks; the caller makes the call
// (only the lead-directing double is made here).
#pragma once

#include "core/state.h"

namespace kestrix {

// A new suit (or notrump, or the inverted raise) over partner's opening.
// Chosen stops the scan; stops is the caller's count of stopped suits.
void PickNewSuitResponse(i32 stops, bool& chosen, bool& done, WideChar& strain);
// A suit at the two level with the two-over-one mark, the passed hand's
// 2NT, or the choice withdrawn.
void TryTwoOverOneSuit(i32 stops, bool& chosen, bool& done, WideChar& strain);
// The two-level suit for the suit in CurSuit.
void PickTwoLevelSuit(bool& done, bool& chosen, WideChar& strain);
// The jump to three of partner's minor.
void JumpRaisePartnerMinor(bool& done, bool& chosen, WideChar& strain);
// The opponents bid the side's suit (a lead-directing double, made here:
// Doubled; or the suit rebid: Rebid), or the splinter answer after
// partner's penalty double.
void AnswerOppBidInOurSuit(bool& done, bool& doubled, bool& rebid, WideChar& strain);

} // namespace kestrix
