// A bare honour CurSeat can shed.
#pragma once

namespace kestrix {

// The first suit other than trumps where CurSeat holds a single card, the
// jack or higher, and neither it nor partner holds the master:
// ChosenSuit. CurSuit restored.
bool FindBareHonourSuit();

} // namespace kestrix
