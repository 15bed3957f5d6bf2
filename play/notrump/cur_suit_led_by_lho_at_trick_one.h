// Whether the suit under the cursor is the one the left-hand opponent led
// to the first trick.
#pragma once

namespace kestrix {

// CurSuit is the opening-lead suit and CurSeat's left-hand opponent made
// the opening lead.
bool CurSuitLedByLhoAtTrickOne();

} // namespace kestrix
