// Tests of the declaring side's trumps against the opponents'. CurSuit is
// left as it was. (Whether only the opponents have played trumps is
// OnlyOppsHaveTrumped, in predicates.h.)
#pragma once

#include "core/state.h"

namespace kestrix {

// An eight-card fit where partner holds at most two trumps topped above
// the leader's dealt top trump, no trump played, the ace out, and trumps
// not the side's marked long suit.
bool PartnerShortHighTrumpAce();
// Exactly four of the side's top trumps (the first five of each hand) are
// the ten or higher.
bool SideFourTrumpsTenUp();
// The side's top trumps are solid enough for its length of fit.
bool SideTrumpTopsForFit();
// The trump jack is the only top trump out, the leader holds the queen or
// higher second, only the left-hand opponent has shown out, ten trumps are
// gone or with the side, and partner can be reached (ChosenSuit names how).
bool TrumpJackOutLhoVoid();
// The trump nine and six are equal and the queen and ten are both out.
bool TrumpQueenTenOutSpotsEquivalent();

} // namespace kestrix
