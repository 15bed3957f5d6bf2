// The seat letters beside the hand rows, the dealer's underlined.
#pragma once

namespace kestrix {

// Draws the labels of a code: 1 (South deals), 10 (North deals), 8 (East or
// West deals), 4, 5, 9 (the play label for South, North, South), 3 (sets
// the label font only). Other codes draw nothing.
void DrawSeatLabels(int code);
// The labels at the start of a deal (mode 1), by the dealer.
void DrawDealSeatLabels(int mode);
// The dealer mark of the table at the start of a deal (mode 1): the seat
// labels with the dealer underlined.
void DrawCompass(int mode);

} // namespace kestrix
