// The warning after repeated wrong input in the play: the user is asked to
// play from the hand whose turn it is.
#pragma once

namespace kestrix {

// A beep, the count of wrong inputs back to 0, and a message that names the
// hand to play from (North or South) or asks for a click or Enter.
void ShowCursorWarning();

} // namespace kestrix
