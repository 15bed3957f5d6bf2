// Suit tests and finesse plans of the declaring side that the dummy's
// second-hand rules ask in notrump play.
#pragma once

#include "core/state.h"

namespace kestrix {

// Some suit where partner holds the queen second and a third card below
// the ten, CurSeat's top card is below the ten, the king is out and the
// two hold seven to ten cards together. CurSuit restored.
bool FindPartnerAQxSuit();
// The first side suit where CurSeat holds exactly the ace and king,
// partner the jack second, partner not shorter, and partner has no top
// card that is an entry in another side suit: the plan suit. CurSuit
// restored.
bool FindAKDoubletonOppositeJack();
// With partner holding no entry outside CurSuit (ChosenSuit := CurSuit),
// the first other suit where partner holds four or more with the seven or
// better fourth, CurSeat two with the seven or better second, both topped
// by the queen or better and the side lacking the master: the finesse
// plan. CurSuit restored.
bool PlanFinesseSuitNoPartnerEntry();

} // namespace kestrix
