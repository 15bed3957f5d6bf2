// The suit led can be ruffed by the partner or is out for the opponents.
#pragma once

namespace kestrix {

// True when (a) in a suit contract with trumps the side's long suit,
// CurSeat holds A-K-Q of trumps and the ten third of the suit led while the
// partner holds trumps but none of it; (b) the opponents are out of the
// suit led; or (c) with the trumps all accounted for, the partner holds
// trumps and one other suit (ChosenSuit) and none of CurSuit.
bool DummyRuffsOrOppsOut();

} // namespace kestrix
