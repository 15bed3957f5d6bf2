// The declaring side's trump-plan leads for tricks 2 to 6: the values they
// take on entry and their rule groups, in order. The first group decides at
// most once; the later groups find the lead decided when it has.
#pragma once

#include "core/state.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/lead_tests.h"

namespace kestrix {

struct TTrumpPlanFacts {
    i32 Trumps = 0;
    i32 CardsPlayed = 0;  // the leader's cards played: the lead is to the next trick
    i32 Partner = 0;
    // The suit the rules that give up put CurSuit back on: first the suit
    // that won the previous trick, then whatever was current when the long
    // fit was last tested.
    i32 RestoreSuit = 0;
    TCallRec SideBid{' ', ' ', ' '};  // the side's first bid
    bool AllTrumpsKnown = false;
};

// Takes the entry values for the seat on lead; CurSuit goes to the suit
// that won the previous trick.
TTrumpPlanFacts TakeTrumpPlanFacts();

// The side's long fit suit is ready to run: three of its top honours dealt
// to the side, its jack and ten accounted for, eight or more together with
// five or more to partner. Keeps the suit current at the call in
// RestoreSuit; CurSuit restored.
bool LongFitSuitReady(TTrumpPlanFacts& f);

// The first group's opening rule: the trump finesse through the right-hand
// opponent.
void TrumpFinesseThroughRho(bool& Done, TTrumpPlanFacts& f);
// The first group's rules when partner has a void side suit; true when one
// of them ended the group.
bool TrumpPlanPartnerVoidRules(bool& Done, TTrumpPlanFacts& f);
// The first group's rules when partner holds the trump ace and small ones.
void TrumpPlanBareAceRules(bool& Done, TTrumpPlanFacts& f);
// The second group and the small-slam group.
void TrumpPlanMiddleRules(bool& Done, TTrumpPlanFacts& f);
void TrumpPlanSlamRules(bool& Done, TTrumpPlanFacts& f);

} // namespace kestrix
