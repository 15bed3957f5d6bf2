// Reads of the declaring side's holdings against the cards already played:
// partner's two-suiter reached through the side's long suit, and a top card
// that stands just below the run of honours played.
#pragma once

#include "core/state.h"

namespace kestrix {

// Partner's last side singleton (ChosenSuit) lies over the leader's low
// cards and is no sure winner, partner holds two suits only, and a side
// suit the side marked long is held by both, partner as long as the leader
// and over the leader's lowest card there.
bool PartnerTwoSuiterLongSuitEntry();

// The leader's top card of CurSuit (ChosenSuit with the flag) is the next
// below the honours played: the king with no ace played, the queen after
// the king or ace with the second card played below the queen, the jack
// with the second played above it and the third below, the ten with the
// third played above it and the fourth below.
bool TopCardNextBelowPlayedRun(bool useChosen);

} // namespace kestrix
