// The working values of the round-six decider: its flag and strain, the hand
// and auction facts read once at entry (two more at its mid-point), and its
// nested procedures.
#pragma once

#include "core/calls.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

struct Round6Frame {
    bool Decided = false;
    WideChar Strain = 'b';

    TCallRec Last{};
    TCallRec First{};
    TCallRec Second{};
    i32 SecondNo = -1;
    TCallRec Third{};
    WideChar Agreed = 'b';  // as on entry
    bool StaymanUsed = false;
    i32 LongSuit = 0;
    i32 LongLen = 0;
    bool SideCue = false;
    bool SideFlag = false;
    WideChar HandSecondSuit = 't';
    TCallRec Fifth{};
    i32 Losers = 0;         // half losers
    bool JumpShifted = false;
    i32 PartnerSuit = -1;
    // Read at the mid-point.
    i32 KeyCards = 0;
    i32 ShownKings = 0;

    // The seat passes and the turn is decided.
    void Round6Pass()
    {
        PassBid();
        CountPass();
        Decided = true;
    }
};

// Partner's four- or five-level club call is a Gerber ask.
bool PartnerGerberAsk(const Round6Frame& f);

// The decider's second run and its default cue bid.
void Round6SecondRun(Round6Frame& f);
void Round6DefaultCueBid(Round6Frame& f);

} // namespace kestrix::late_rounds
