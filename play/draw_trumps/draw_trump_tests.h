// The small tests and holding tests of the trump-drawing chain, read by its
// blocks. Each lives in its own file, named for it; until built, each says
// no (or finds no suit, or counts none).
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindLowSuitPartnerKingFive();
i32 FindKxDoubletonAceOut();
bool FindVoidSuitPartnerLowLength();
bool FindSixFitPartnerAKQ();
bool LeaderAKQShortFit();
bool FindPartnerKxShortSuit();
i32 FindSideSuitPartnerCanRuff();
bool FindQJxSuitPartnerVoid();
bool FindAxOppositeQJSuit();
bool FindSideSuitFourHonours();
bool PartnerWinnerTwoBelowOut();
bool PartnerAceWeakSuitPlanUnmarked();
bool FindKQDoubletonSuit();
i32 CountAcesSideOrPlayed();
bool HasLowSharedSuitNoMaster();
bool FindAKxOppositeLongSuit();
bool FindSuitMissingOnlyAK();
bool HasAxOppositeQxSuit();
bool ShortWeakSuitIsKQxAceOut();
bool FindHonourSuitPartnerShortAnySuit();
bool SingletonAceUnblockPlan();
bool OneOppHonourAmongTopPlayed();
bool OpeningLdQKInChosenSuit();

} // namespace kestrix
