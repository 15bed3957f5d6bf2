// Whole-hand tests of the declaring side's winners: a winner of the side
// in the chosen suit, and a suit the side cannot stop that would run the
// opponents to the defeat of the contract.
#pragma once

namespace kestrix {

// CurSeat holds ChosenSuit and either its top card there is the master or
// partner's top card there is a sure winner. CurSuit restored.
bool ChosenSuitHasSideWinner();

// Some suit that neither CurSeat nor partner holds still has cards out,
// not both opponents have shown out of it, and the opponents' tricks so
// far plus its cards still out reach seven less the contract level.
// CurSuit restored.
bool OppsSuitThreatensDefeat();

} // namespace kestrix
