// The working values of the later constructive rounds' fallback decider: its
// own flags and the hand and auction facts read at entry.
#pragma once

#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

struct LateRoundFallbackFrame {
    WideChar& Strain;      // the caller's strain: the call made, or the last written
    bool Decided = false;
    bool HandBack = false; // return without making a call
    bool Ended = false;    // a rule ended the routine (its call made, or none)

    TCallRec First{};
    TCallRec Second{};
    TCallRec Third{};
    TCallRec Fourth{};
    TCallRec Fifth{};
    WideChar FourthStrain = ' ';  // as read at entry
    TCallRec Last{};
    WideChar Agreed = 'b';
    i32 LongSuit = 0;
    WideChar LongLetter = 't';
    i32 LongLen = 0;
    i32 LastLen = -1;
    bool SideFlag = false;
    TCallRec OppFirst{};          // read inside the rules that use it
};

// The first steps: the weak club Stayman rule, the first run and the
// game-reached chain.
void LateRoundFallbackFirstSteps(LateRoundFallbackFrame& f);

// The rule chains after the first runs, and the sub-decider they hand to.
void LateRoundFallbackChains(LateRoundFallbackFrame& f);
void LateRoundFallbackSubDecider(LateRoundFallbackFrame& f);

} // namespace kestrix::late_rounds
