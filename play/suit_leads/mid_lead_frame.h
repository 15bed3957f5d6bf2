// The mid-play lead cascade's frame: the values it takes once on entry,
// the step a rule group hands back, and its rule groups in the cascade's
// order. Each group is one file of this folder named for what it decides;
// a group's rules run only while nothing is decided unless it says
// otherwise.
#pragma once

#include "core/state.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/lead_tests.h"

namespace kestrix {

// What the frame does after a group.
enum class MidStep {
    Next,             // go on with the next group
    ToLongSuitBlock,  // pass over the rest of the first group's side-suit
                      // rules to its long-suit block
    ToRuffRules,      // pass over the two-trump block to the ruff and trump rules
    ToClosing,        // go on with the closing rules at once
};

// The values the cascade takes once, in this order (some of the reads
// note things on the way), and never changes afterwards.
struct TMidLeadFacts {
    bool MoreTrumps = false;   // the side holds more trumps than the opponents have left
    bool TrumpsKnown = false;  // every trump is accounted for
    i32 Partner = 0;
    i32 PrevWinSuit = 0;       // the suit of the card that won the previous trick
    i32 CardsPlayed = 0;       // the leader's cards played: the tricks completed
    i32 Trumps = 0;
    bool DeclarerF = false;
    TCallRec OppBid{' ', ' ', ' '};  // the opponents' first bid
    i32 StrongSuit = 0;        // the side's strong side suit, 0 for none
};

// Takes the entry values for the seat on lead.
TMidLeadFacts TakeMidLeadFacts();

// The first group's gate: Advanced level, trumps still out, and a ruffing
// plan or a strong suit in the first five tricks.
bool MidFirstGroupRuns(bool Done, const TMidLeadFacts& f);

// The first group's opening rule, after the opponents' 1NT.
void MidOppNotrumpTrumpRule(bool& Done, const TMidLeadFacts& f);
// The trump rules around the side's strong suit.
void MidStrongSuitTrumpRules(bool& Done, const TMidLeadFacts& f);
// Eight trumps with the queen out.
void MidEightTrumpRules(bool& Done, const TMidLeadFacts& f);

// The first group's later rules and the groups after it, in order.
MidStep MidPartnerVoidCashRules(bool& Done, const TMidLeadFacts& f);
MidStep MidPartnerRuffTrumpRules(bool& Done, const TMidLeadFacts& f);
MidStep MidDummyLongSuitRules(bool& Done, const TMidLeadFacts& f);
MidStep MidLongSuitClosingRules(bool& Done, const TMidLeadFacts& f);
MidStep MidAfterFirstGroupRules(bool& Done, const TMidLeadFacts& f);
MidStep MidGameTrumpControlRules(bool& Done, const TMidLeadFacts& f);
MidStep MidTowardPartnerWinnerRules(bool& Done, const TMidLeadFacts& f);
MidStep MidSecondLongSuitRules(bool& Done, const TMidLeadFacts& f);
MidStep MidTwoTrumpsOutRules(bool& Done, const TMidLeadFacts& f);
MidStep MidTwoTrumpsOutLaterRules(bool& Done, const TMidLeadFacts& f);
MidStep MidRuffAndTrumpRules(bool& Done, const TMidLeadFacts& f);
MidStep MidReviseLeadRules(bool& Done, const TMidLeadFacts& f);
MidStep MidReviseLeadPlanRules(bool& Done, const TMidLeadFacts& f);
void MidClosingRules(bool& Done, const TMidLeadFacts& f);

} // namespace kestrix
