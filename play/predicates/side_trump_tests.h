// Tests of the declaring side's trumps against the opponents'.
// Not built yet: each says no, finds no suit or decides nothing.
#pragma once

#include "core/state.h"

namespace kestrix {

bool OnlyOppsPlayedTrumps();
bool PartnerShortHighTrumpAce();
bool SideFourTrumpsTenUp();
bool SideTrumpTopsForFit();
bool TrumpJackOutLhoVoid();
bool TrumpQueenTenOutSpotsEquivalent();

} // namespace kestrix
