// The working values of the fourth call's sub-decider, tried first on every
// fourth call: the caller's three flags, the strain it sets, the hand and
// auction facts read once at entry, and its bid step.
#pragma once

#include "core/calls.h"
#include "core/sides.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::fourth_call {

struct FourthCallSubFrame {
    bool& Decided;     // the caller's decided flag: set, the caller tries no rule of its own
    bool& PassWanted;  // the seat is to pass
    bool& StopNow;     // the call is made: the caller returns at once
    WideChar Strain = 'b';

    TCallRec Last{};
    TCallRec Second{};
    WideChar Agreed = 'b';
    i32 AgreedNum = -1;
    TCallRec First{};
    TCallRec OppFirst{};
    i32 LastLen = -1;
    i32 LastSuit = -1;
    TCallRec OppSecond{};
    i32 KeyCards = 0;
    WideChar SlamStage = ' ';
    TCallRec Fourth{};
    bool SideFlag = false;
    i32 LongSuit = 0;
    i32 LongLen = 0;
    WideChar LongLetter = 't';

    // The bid step: makes the call, stores it as the side's fourth bid and
    // ends the caller's turn.
    void BidStrainAndStop()
    {
        MakeBid(Strain);
        StoreSideFourthBid();
        StopNow = true;
    }
};

// New Minor Forcing and the key-card ask in the agreed minor, shared by the
// sub-decider's later rules.
void NewMinorForcingCall(FourthCallSubFrame& f);
void MinorKeyCardAsk(FourthCallSubFrame& f);

// Tried first on every fourth call; run 1 and its rule groups.
void FourthCallSubDecider(bool& decided, bool& passWanted, bool& stopNow);
// The sub-decider's second run.
void FourthCallSubDeciderRun2(FourthCallSubFrame& f);

// The negative doubler's next call: makes the seat's call.
void NegDoublerRebid();

} // namespace kestrix::fourth_call
