// The working values of the round-seven decider (the partnership's eighth
// call): its flags and strain, the hand and auction facts read once at
// entry, the ways a rule makes its call, and its rule groups in order.
#pragma once

#include "core/calls.h"
#include "core/state.h"
#include "bidding/late_rounds/late_round_calls.h"
#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "bidding/common/turn_reads.h"
#include "bidding/common/rule_table_tries.h"

namespace kestrix::late_rounds {

struct Round7Frame : LateRoundCalls {
    bool Passed = false;  // the decider's pass has been made
    i32 CallsAtEntry = 0; // the review list's length when the turn began

    // Read once at entry, in this order.
    WideChar Stage = ' ';  // the side's slam stage, ' ' none
    TCallRec Last{};       // the side's last call: partner's latest
    TCallRec First{};
    TCallRec Fifth{};
    WideChar Agreed = 'b';
    i32 AcesShown = 0;     // the aces partner's answer has shown
    bool SideCue = false;
    TCallRec Second{};
    TCallRec Fourth{};
    TCallRec Third{};
    bool GameForce = false;  // the side's game-force mark
    i32 LastLen = -1;        // 0 after notrump, -1 after a pass
    i32 LongSuit = 0;        // 0 when the greatest length is shared
    i32 LongLen = 0;
    WideChar LongLetter = 't';

    // The seat passes; the turn is decided.
    void PassNow()
    {
        PassBid();
        CountPass();
        Decided = true;
        Passed = true;
    }

    bool SuitAgreed() const { return IsSuitStrain(Agreed); }
    bool NoSuitAgreed() const { return !IsSuitStrain(Agreed); }
    bool AgreedIsMajor() const { return IsMajorStrain(Agreed); }
    bool AgreedIsMinor() const { return IsMinorStrain(Agreed); }
    bool StageBlank() const { return Stage == ' '; }
    // The examined suit's n-th card (0 none, and none after notrump).
    static i32 ExaminedCard(i32 slot) { return RankAt(CurSuit, slot); }
};

// The first half's groups, in order; each returns true when one of its
// rules fired (a rule that hands over to a service may leave Decided clear).
bool Round7AceAnswerRules(Round7Frame& f);
bool Round7ForcingAndGrandSlamForceRules(Round7Frame& f);
bool Round7SlamTryRules(Round7Frame& f);
bool Round7FiveNotrumpAndSixLevelRules(Round7Frame& f);
bool Round7ThreeLevelRules(Round7Frame& f);

// The second half, tried while nothing is decided: the rules for two-bid
// auctions and forcing sequences, then cue-bidding and slam placement.
// Each returns true when one of its rules made the call.
bool Round7TwoBidAndForcingSequenceRules(Round7Frame& f);
bool Round7CueBidAndSlamPlacementRules(Round7Frame& f);

} // namespace kestrix::late_rounds
