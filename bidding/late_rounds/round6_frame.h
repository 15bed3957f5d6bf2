// The working values of the round-six decider: its flag and strain, the hand
// and auction facts read once at entry (two more at its mid-point), and its
// nested procedures and the small call steps its rows share.
#pragma once

#include "core/calls.h"
#include "core/state.h"
#include "bidding/late_rounds/late_round_calls.h"
#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

struct Round6Frame : LateRoundCalls {
    bool ReturnNow = false;  // a row ended the turn: no mid-point, no tail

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
    TCallRec Fourth{};
    i32 LastLen = -1;       // -1 when the last call names no strain
    bool TwoOverOne = false;
    WideChar LongLetter = 't';
    // Read at the mid-point.
    i32 KeyCards = 0;
    i32 ShownKings = 0;

    // The seat passes and the turn is decided.
    void PassAndSetDecided()
    {
        PassBid();
        CountPass();
        Decided = true;
    }
    // The seat passes and the decider returns at once.
    void PassAndReturn()
    {
        PassAndSetDecided();
        ReturnNow = true;
    }
};

// Partner's four- or five-level club call is a Gerber ask: "GerberF" on,
// partner the Gerber asker, a suit other than clubs agreed and the side's
// fifth bid four of it; or partner's 4C after the side's fifth bid in
// notrump below the four level.
bool PartnerAskedGerber(const Round6Frame& f);

// The decider's first run; true when a row fired.
bool Round6FirstRun(Round6Frame& f);

// The decider's second run and its default cue bid.
void Round6SecondRun(Round6Frame& f);
void Round6DefaultCueBid(Round6Frame& f);

} // namespace kestrix::late_rounds
