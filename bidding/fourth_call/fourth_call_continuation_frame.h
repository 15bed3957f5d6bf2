// The working values of the fourth call's continuation, tried in the middle
// of the weak-hand run: the caller's flags and strain, the hand and auction
// facts read once at entry, and its four runs.
#pragma once

#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::fourth_call {

struct FourthCallContinuationFrame {
    bool& Decided;     // a call is chosen (level in Auction.NewLevel unless kept)
    bool& PassWanted;  // the seat is to pass
    bool& StopNow;     // the one rule that makes its call itself has made it
    WideChar& Strain;  // 'b' from the caller

    TCallRec First{};
    WideChar SevenSuit = '0';
    WideChar OppSuit = ' ';
    TCallRec Last{};
    i32 FirstLen = 0;
    i32 LongLen = 0;
    TCallRec OppFirst{};
    WideChar Agreed = 'b';  // as on entry
    i32 LongSuit = 0;
    TCallRec Third{};
    i32 LastLen = -1;
    TCallRec Second{};
    i32 LastSuit = -1;
    i32 Losers = 0;         // half losers
    bool TwoOverOne = false;
    bool SuitDone = false;  // the six-card chain's own mark, read by its common tail
    WideChar LongLetter = 't';
};

// The continuation's entry: values, run A, then runs B to D and its exit.
void FourthCallContinuation(bool& decided, bool& passWanted, bool& stopNow, WideChar& strain);
void FourthCallContinuationRunB(FourthCallContinuationFrame& f);
void FourthCallContinuationRunC(FourthCallContinuationFrame& f);
void FourthCallContinuationRunD(FourthCallContinuationFrame& f);
// Tried in place of run D after the side's 2NT rebid.
void FourthCallContinuation2NTBlock(FourthCallContinuationFrame& f);

// The entry values, read once in their order.
void LoadContinuationValues(FourthCallContinuationFrame& f);
// The first run and the final rule.
void FourthCallContinuationRunA(FourthCallContinuationFrame& f);
void FourthCallContinuationFinalRule(FourthCallContinuationFrame& f);

// Tried just before the weak-hand run's exit block.
void FourthCallLateSubDecider(bool& decided, bool& stopNow, WideChar& strain);

} // namespace kestrix::fourth_call
