// The negative doubler's next call: the values read once at entry, the call
// steps its rules share, and the rule groups by the hand's total points.
#pragma once

#include "core/calls.h"
#include "core/state.h"

namespace kestrix::fourth_call {

struct NegDoublerFrame {
    i32 FirstSuit = 0;      // suit of the side's first bid (partner's opening)
    WideChar OppLast = ' '; // strain of the opponents' last suit, ' ' none
    TCallRec First{};       // the side's first bid
    TCallRec Third{};       // the side's third bid (partner's rebid), blank none
    TCallRec Last{};        // the side's last call: partner's call since the double
    TCallRec OppSecond{};
    TCallRec OppFirst{};    // the overcall that was doubled
    i32 LastLen = -1;       // length in Last's strain: 0 notrump, -1 no bid
    i32 LongLen = 0;        // length of the strictly longest suit, 0 when shared
    i32 Longest = 0;        // that suit, 0 when shared
    WideChar Strain = 'b';  // the strain of the call, blank until a rule sets it
    bool JumpWanted = false;

    // Partner's opening suit length, read afresh.
    static i32 FirstLen();
    // The seat passes by choice (the flag stays set for the caller).
    static void MakeChosenPass();
    // Partner's opening suit, raised (to the three level when JumpWanted)
    // and agreed.
    void RaiseFirstBidSuit();
    // Notrump at the level the hand's HCP reach.
    void BidNTByHCP();
    // The bid in Strain at NewLevel `level`, or at the level the call holds.
    void BidAt(WideChar level, WideChar strain, bool fixed = false, bool agree = false);
    void BidKept(WideChar strain, bool fixed = false, bool agree = false);
    static void PenaltyDouble();
    static void TakeoutDouble();
};

// The rules for 6 to 9 total points, 10 to 12, and 13 or more. Each makes
// the seat's call.
void NegDoublerWeakRules(NegDoublerFrame& f);
void NegDoublerInvitationalRules(NegDoublerFrame& f);
void NegDoublerGameRules(NegDoublerFrame& f);

} // namespace kestrix::fourth_call
