// A suit missing its ace with tens or better second in both hands, the
// stopper to knock out (also asked as FindAceOutSuitWithTwoHonoursEach).
#pragma once

namespace kestrix {

// The first suit whose ace is outstanding, in which CurSeat's and partner's
// second cards are the ten or higher and partner holds three or more
// cards, neither marked long for the side nor a solid mid fit: ChosenSuit.
// CurSuit restored.
bool FindAceOutNineSecondsSuit();

} // namespace kestrix
