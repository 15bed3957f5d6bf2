// Tests the declaring side's leads share with the notrump rules: partner's
// long suit reached through an entry, the finesse positions of a suit, the
// ace suits and A-K-Q-x suits to cash, and partner's running suit when
// partner's other suits hold few winners.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit marked long for the side where the leader is void,
// partner holds cards, its top wins and partner has an entry in another
// suit: ChosenSuit := the entry suit, PlanSuits[0] := the long suit. On a
// failure ChosenSuit is left on the last suit tried. CurSuit restored.
bool PlanPartnerLongSuitWithEntry();

// The side's holding in CurSuit (the leader and partner) is one of the
// finesse positions, its missing cards still out and the suit not too long.
bool HasFinessePositionInSuit();

// The first unplayed suit where the leader holds three or more headed by
// the ace with the ten or jack second, and partner exactly three headed by
// the ten or jack with the nine or higher second: ChosenSuit := it.
bool FindAceSuitOppositeTenThree();

// The first side suit where the leader holds A-K-Q and a fourth card, the
// side five or fewer, fewer than two are gone and no opponent has shown
// out: ChosenSuit := it. CurSuit restored.
bool FindAKQxSuitShortFit();

// Partner's running suit (ChosenSuit, found while the leader holds the top
// trump) while partner's top card wins in fewer than two of the other side
// suits. CurSuit restored.
bool PartnerRunSuitFewWinners();

} // namespace kestrix
