#include "play/predicates/side_trump_tests.h"

namespace kestrix {

// Not built yet.
bool OnlyOppsPlayedTrumps() { return false; }

// Not built yet.
bool PartnerShortHighTrumpAce() { return false; }

// Not built yet.
bool SideFourTrumpsTenUp() { return false; }

// Not built yet.
bool SideTrumpTopsForFit() { return false; }

// Not built yet.
bool TrumpJackOutLhoVoid() { return false; }

// Not built yet.
bool TrumpQueenTenOutSpotsEquivalent() { return false; }

} // namespace kestrix
