// The working values of the third call's sub-decider, shared by its rule
// runs: the hand and auction facts read once at entry, the flag and strain
// the rules set, and the small tests the rules read over them.
#pragma once

#include "bidding/opener_rebid/rebid_values.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::third_call_sub {

struct SubDecider {
    bool Decided = false;
    WideChar Strain = 'b';
    i32 UnbidStopped = 0;
    i32 UnbidConsidered = 3;
    i32 Longest = 0;
    i32 LongLen = 0;
    TCallRec First{};
    i32 FirstSuit = -1;
    i32 FirstLen = 0;
    TCallRec Last{};
    i32 LastSuit = -1;
    i32 LastLen = -1;
    TCallRec OppFirst{};
    TCallRec OppSecond{};
    bool SideFlag = false;
    bool Stopped = false;        // the call is made: return at once
    bool SkipToClosing = false;  // the rest of the middle run is skipped

    void ChoosePass()
    {
        Decided = true;
        PassChosenF = true;
    }
    void Bid(WideChar strain, WideChar level)
    {
        Auction.NewLevel = level;
        Strain = strain;
        Decided = true;
    }
    // The strain only: the call is made at the level already under construction.
    void BidKeptLevel(WideChar strain)
    {
        Strain = strain;
        Decided = true;
    }
};

// The letter of the strictly longest suit ('b' when the length is shared).
inline WideChar LongestLetter(const SubDecider& d) { return SuitToLetter(d.Longest); }
// `n` levels above the contract's.

// Prepares a splinter in the hand's first void, else its first singleton,
// and agrees partner's last strain; the caller decides.
void PrepareSplinter(SubDecider& d);

// The three rule runs after the pre-empt rules, in cascade order.
void StrongHandsAndSlamTries(SubDecider& d);
void SixCardSuitsAndTwoSuiters(SubDecider& d);
void PassedPartnerAndClosingRules(SubDecider& d);

} // namespace kestrix::third_call_sub
