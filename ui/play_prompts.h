// Drawn on the window over the table, gone at its next repaint from the
// back buffer: the red continue line of the views and the seat letters of
// the hand views.
#pragma once

namespace kestrix {

// Set while a current-hand view is drawn: its letters mark the declarer
// instead of the dealer.
extern bool ShowNSHandF, ShowEWHandF;

inline constexpr const char* kViewContinuePrompt = "Press the Left MOUSE Button to Continue.";

// The continue line; lowPos raises it in the large layout.
void DrawContinuePrompt(bool lowPos);
// The seat letters of a hand view: 1 North-South, 2 East-West.
void DrawHandViewSeatLabels(int view);
// The letter pair of a code (1, 8, 10 North-South; 2, 6, 11 East-West).
void DrawViewSeatLabels(int code);

} // namespace kestrix
