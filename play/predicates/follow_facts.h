// The facts of a following seat and the trick, computed once per following
// card by the following-play dispatch and read by every following rule.
#pragma once

#include "core/state.h"

namespace kestrix {

// The locals every following rule reads, computed once per card.
struct TFollowFacts {
    i32 Trump = 0;
    bool IsDefender = false;
    i32 LedSuit = 0;
    i32 CombinedLen = 0;
    i32 Partner = 0;
    i32 PlayedByMe = 0;
    bool TrumpsCounted = false;
    bool LedSuitSideLong = false;
    TCallRec OppBid{' ', ' ', ' '};
    i32 HeldSuitA = 0, HeldSuitB = 0;
    i32 CallNote = 0;
    bool DummyStopF = false;
    // Set by a declarer's third-hand rule that leaves the card to the last
    // fallback alone: the later stages and the other closing steps are skipped.
    bool DeclarerStopF = false;
};

} // namespace kestrix
