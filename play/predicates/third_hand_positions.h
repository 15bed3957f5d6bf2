// Holdings in the suit led that the third-hand rules play around: split
// honours over the nine, finesse positions and running suits.
#pragma once

namespace kestrix {

// In the suit led: fewer than seven cards played, CurSeat's second card the
// queen or higher and its third the nine or higher without touching the
// second, the highest card played the queen or higher, and the side was
// dealt eight or more together. CurSuit restored.
bool SplitHonoursOverNinePosition();

// The partner's card is winning, CurSeat's second and third cards in
// CurSuit touch, and the run of touching cards from its second card down
// ends just above the winner.
bool SecondRunMeetsPartnerWinner();

// With eight or more trumps between the two hands (and trumps not the
// side's long suit), CurSeat holds queen-ten-nine in CurSuit (or queen-ten-
// eight under partner's nine) with the ace and the jack both out: true with
// CurCardIdx := 3, the nine (eight) that finesses; else CurCardIdx stays.
bool FinesseNineFromQTenNine();

} // namespace kestrix
