// The working values of the round-eight decider (the partnership's ninth
// call): its flags and strain, the hand and auction facts read once at
// entry, the ways a rule makes its call, and its rule groups.
#pragma once

#include "core/calls.h"
#include "core/state.h"
#include "bidding/late_rounds/late_round_calls.h"
#include "bidding/common/reads.h"
#include "bidding/common/turn_reads.h"
#include "bidding/common/rule_table_tries.h"

namespace kestrix::late_rounds {

struct Round8Frame : LateRoundCalls {
    bool EndNow = false;  // a rule ended the decider: no closing step

    // Read once at entry, in this order.
    TCallRec Last{};        // the side's last call: partner's latest
    i32 KingsShown = 0;     // the kings partner's answer has shown
    bool StaymanUsed = false;
    WideChar Agreed = 'b';
    i32 AgreedNum = 0;
    TCallRec First{};
    bool SideCue = false;
    WideChar Stage = ' ';   // the side's slam stage, ' ' none
    TCallRec Second{};
    TCallRec Third{};
    i32 LongSuit = 0;       // 0 when the greatest length is shared
    i32 LongLen = 0;
    WideChar LongLetter = 't';
    // Read by the second half as it starts.
    TCallRec Fourth{};
    TCallRec Fifth{};
    TCallRec Sixth{};

    // The seat passes and the decider returns.
    void PassAndEnd()
    {
        PassBid();
        CountPass();
        EndNow = true;
    }

    bool SuitAgreed() const { return IsSuitStrain(Agreed); }
    bool NoSuitAgreed() const { return !IsSuitStrain(Agreed); }
    bool StageBlank() const { return Stage == ' '; }
    // The kings held plus the kings partner has shown.
    i32 PartnershipKings() const { return KingsHeld() + KingsShown; }
};

// The side's weak-two or strong-two auction with a slam sequence under way:
// the contract placed by the kings between the hands. It always ends the
// turn (a call, or the pass with EndNow).
void Round8WeakTwoSlamRule(Round8Frame& f);
// The first half: the slam-sequence rules in order; true when one fired (a
// rule that hands over to a service may leave Decided clear).
bool Round8SlamSequenceRules(Round8Frame& f);
// The second half, tried when the first decided nothing: control bids and
// slam placement, ending in the final pass.
void Round8ControlBidAndSlamPlacementRules(Round8Frame& f);

} // namespace kestrix::late_rounds
