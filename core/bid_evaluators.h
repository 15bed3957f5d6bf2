// Small evaluators of the hand loaded for bidding: honour points of a suit,
// counts of aces and kings, playing tricks and the quality of the long suit.
#pragma once

#include "core/state.h"

namespace kestrix {

i32 CurSuitHCP();
void AddSuitHonourPoints(i32 suit, i32& pts);
bool HonoursOutsideLongSuits();
i32 CountAces();
i32 CountKings();
i32 HalfPlayingTricks(bool useLongest);
i32 LongSuitTopCount();
bool PassesSuitQualityTest();
i32 LongSuitQuality();
i32 ShortPtsInOppSuits();
i32 HCPWithShortPts();

} // namespace kestrix
