// An untouched nine-card fit missing the jack, to be finessed from
// CurSeat's long hand.
#pragma once

namespace kestrix {

// The first suit where the side holds nine cards, the jack is out and the
// ten and nine are with the side or played, partner holds exactly three
// cards with the queen or higher second, CurSeat's fifth card is the seven
// and its top card the queen or higher, nothing of it has been played and an
// entry suit outside reaches partner: the seven is led (ChosenSuit,
// ChosenCardIdx := 5) and the suit becomes the planned finesse suit
// (PlanSuits[0], PlanActiveF, PlanLeadF). CurSuit restored.
bool FindNineFitJackOutSuit();

} // namespace kestrix
