// The face-down hands during play and the card back that slides out of a
// computer's hand toward the trick area (Allow Animation).
#pragma once

namespace kestrix {

// The back buffer copied onto the second bitmap, and the second bitmap
// onto the window: the frames of the sliding card back.
void SnapshotTable();
void ShowSnapshot();
// Frames the sliding back of CurSeat would show (0 for South).
int CardBackFrames(int seat);

} // namespace kestrix
