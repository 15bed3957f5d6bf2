// The plan for a side suit where one hand's king faces the other's J-9-8.
#pragma once

namespace kestrix {

// The first side suit where both hands hold four or more cards, one headed
// by the jack, nine and eight and the other with the king second, the
// opponents holding the queen and the ten: the lead plan takes the suit,
// with CurSeat as its seat when CurSeat's top card there is the ace, else
// partner, marked; the plan is held, a ruffing plan is on and trumps become
// the plan suit. True then. ChosenSuit is not set; CurSuit comes back.
bool PlanKingOppositeJackNineSuit();

} // namespace kestrix
