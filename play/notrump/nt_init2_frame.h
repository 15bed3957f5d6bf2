// The values the declaring side's first notrump lead cascade computes once
// on entry and shares with all its blocks, and the blocks it runs in order.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TNTInit2Frame {
    i32 Partner = 0;          // CurSeat's partner
    i32 Played = 0;           // CurSeat's cards played: it leads to trick Played + 1
    i32 LastLedSuit = 0;      // the suit of the card that won the previous trick
    bool IsDecl = false;      // CurSeat is the declarer (else the dummy)
    i32 Dummy = 0;            // the dummy's seat
    TCallRec BidHonCall;      // the side's first bid suit with an honour on top
    i32 BidHonSuit = -1;      // its suit; -1 when there is none
    bool ClosingFlag = false; // the closing rules' own decided flag
    i32 HandLongSuit = 0;     // CurSeat's strictly longest dealt suit, 0 on a tie
    TCallRec SideFirst;       // the side's first bid
    i32 KeptPlan = 0;         // the plan suit as the opening rules left it
    TCallRec OppFirst;        // the opponents' first bid, read where a rule needs it
    i32 SuitA = 0, SuitB = 0; // the two suits a two-suit test last returned
    i32 CashSuit = 0;         // set by the main block's entry-suit rules
    i32 OursSuit = 0;         // set by the main block's all-ours rules
    bool Ended = false;       // a rule ended the cascade: the later blocks are skipped
    bool MainEnded = false;   // a rule of the main block acted: the closing rules follow
};

// Loads the entry values, in the order the cascade computes them.
void LoadNTInit2Frame(TNTInit2Frame& f);

// The blocks, in the order NTInit2Rules runs them.
// The opening rules: end positions, finesses set up by the opening lead or
// an eight-card fit, cash-outs that make the contract.
void NTInit2OpeningRules(bool& Done, TNTInit2Frame& f);
// The main block: plans, solid and long suits, the honour-suit and
// all-ours branches.
void NTInit2MainBlock(bool& Done, TNTInit2Frame& f);
// The main block's honour-suit branch, its first stretch: leads toward
// partner's honours, finesses and safety plans.
void NTInit2FinesseRules(bool& Done, TNTInit2Frame& f);
// The honour-suit branch by trick margin and the declaring hand's pattern.
void NTInit2MarginRules(bool& Done, TNTInit2Frame& f);
// The honour-suit branch with no suit all the side's own: partner's entry suit.
void NTInit2EntrySuitRules(bool& Done, TNTInit2Frame& f);
// The all-ours block: a suit whose remaining cards are all the side's, first rules.
void NTInit2AllOursFirstRules(bool& Done, TNTInit2Frame& f);
// The all-ours block's later rules.
void NTInit2AllOursLaterRules(bool& Done, TNTInit2Frame& f);
// The main block's other branch, when partner's long suit holds a single winner.
void NTInit2BranchBRules(bool& Done, TNTInit2Frame& f);
// The closing rules up to the plan-continuation block, first group.
void NTInit2ClosingRules(bool& Done, TNTInit2Frame& f);
// The closing rules' second group.
void NTInit2ClosingSecondRules(bool& Done, TNTInit2Frame& f);
// The plan-continuation block: carries on a suit plan recorded earlier.
void NTInit2PlanContinuation(bool& Done, TNTInit2Frame& f);
// The closing rules for a plan suit that only partner holds.
void NTInit2PartnerPlanSuitRules(bool& Done, TNTInit2Frame& f);
// The last closing rules: a plan suit only partner holds, a suit whose ace
// the opponents hold, and the late checks.
void NTInit2LastRules(bool& Done, TNTInit2Frame& f);

} // namespace kestrix
