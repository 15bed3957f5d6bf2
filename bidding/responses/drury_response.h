// The Drury auctions of the late rounds that the responses use: the passed
// hand's answer to partner's one-of-a-major opening, the test of opener's
// holding in the opened major, and the honour count of one suit.
#pragma once

#include "core/state.h"

namespace kestrix {

// False when the side's first bid is 1H or 1S and the hand's holding in it
// is headed by the king or ace with the nine or better second, or the eight
// and the seven second and third; true otherwise.
bool OpenedMajorHoldingPoor();
// The passed hand's conventional answer (2C Drury, 2NT, the under jump
// shift, the jump to 3C): NewLevel, Strain and the marks; Decided when it
// chose. It makes no call.
void DruryResponse(bool& decided, WideChar& strain);
// High-card points of the hand in one suit (0 for a number outside 1..4).
i32 SuitHCP(i32 suit);

} // namespace kestrix
