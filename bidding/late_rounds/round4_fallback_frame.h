// The working values of the fifth call's fallback decider: its own flags,
// the hand and auction facts read at entry (a few later, where its runs say).
#pragma once

#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

struct Round4FallbackFrame {
    WideChar& Strain;     // the caller's strain: the call made, or the last chosen
    bool Decided = false;
    bool PassF = false;   // the call made at the exit is a pass
    bool Ended = false;   // a rule made the call itself: no exit

    bool SideFlag = false;
    TCallRec Last{};
    TCallRec First{};
    TCallRec Second{};
    TCallRec Third{};
    TCallRec Fourth{};
    WideChar FourthStrain = ' ';  // as read at entry
    WideChar Agreed = 'b';
    i32 Stoppers = 0;             // suits stopped, the last call's suit not counted
    i32 LongLen = 0;
    TCallRec OppFirst{};
    TCallRec OppSecond{};         // read inside the rules that use it
    i32 LongSuit = 0;
    WideChar LongLetter = 't';
    i32 LastLen = -1;
    i32 FirstLen = 0;             // read when run 5 starts
    i32 PartnerLen = 0;           // read when run 7 starts
    i32 PSuit = -1;               // partner's last-call suit: -1 not partner's, 0 notrump

    // The fallback's own pass: the exit makes a pass (not the shared pass
    // mark the other deciders set).
    void ChooseExitPass()
    {
        Decided = true;
        PassF = true;
    }
};

// Run 2: partner holds a game contract below six and the hand has a long
// suit; once entered it decides. True when it was entered.
bool Round4FallbackLongSuitRun(Round4FallbackFrame& f);

// Runs 3 to 15, after the first two.
void Round4FallbackRuns3To15(Round4FallbackFrame& f);

} // namespace kestrix::late_rounds
