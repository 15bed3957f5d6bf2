// Finders of the trump-drawing chain's closing rules: a suit where the
// leader's queen sits under partner's ace after the king fell, and a low
// doubleton of the leader's opposite partner's A-K.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit where partner's top card is the ace, the leader's the
// queen, the highest card played is the king and fewer than six are played,
// no opponent shown out unless all trumps are accounted for: ChosenSuit :=
// it; CurSuit restored.
bool FindAQSuitKingPlayed();

// The first side suit where the leader holds two cards below the jack,
// partner's second card is the king, the side holds fewer than seven and the
// ace is not accounted for: ChosenSuit := it and the leader's plan recorded
// on it (LeadPlan, PlanSuits[0]); CurSuit restored. Partner's card above the
// king is then the side's own ace, so no suit passes as the tests stand.
bool FindLowDoubletonPartnerAK();

} // namespace kestrix
