// The values the early suit-contract lead rules compute once on entry and
// share with their rule groups, the resume points they hand back to the
// lead dispatcher, and the groups in the routine's order.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TEarlyLeadFacts {
    bool TrumpsKnown = false;  // every trump is accounted for
    i32 Trumps = 0;            // the trump suit
    i32 Partner = 0;           // the leader's partner
    i32 PrevWinSuit = 0;       // the suit of the card that won the last trick
    bool DeclarerF = false;    // the leader is declarer
    i32 CardsPlayed = 0;       // the leader's cards played: the tricks completed
    bool PlanLeadWas = false;  // PlanLeadF on entry
    // Where the dispatcher resumes when nothing is decided: its closing
    // stage, the side-suit group for partner's void, the partner-ruff group.
    // The routine only ever sets them.
    bool ToClosing = false;
    bool ToVoidSuit = false;
    bool ToRuff = false;
};

// The entry values, taken in this order: the trump count comes first since
// it notes what it finds for the others.
TEarlyLeadFacts EarlyLeadEntryValues();

// The rules before the gate: drop a trump plan after a lost trick or a
// trump lead, or plan a ruff in partner's hand. True when the routine ends.
bool EarlyPlanDropOrRuffRules(bool& Done, TEarlyLeadFacts& f);
// The rules tried while the long fit suit is passed over (and the Advanced
// ruff lead before them). True when the routine ends.
bool EarlySkipLongFitRules(bool& Done, TEarlyLeadFacts& f);
// The rules around the plan suit, which end at the first join: the trump
// plans first, then, for a plan suit the leader recorded and still holds,
// the checks that keep, drop or turn it (true when one fired), and
// otherwise the plan-suit rules.
bool EarlyTrumpPlanRules(bool& Done, TEarlyLeadFacts& f);
bool EarlyOwnPlanSuitChecks(bool& Done, TEarlyLeadFacts& f);
void EarlyPlanSuitRules(bool& Done, TEarlyLeadFacts& f);
// The middle rules, in three groups: trumps, planned suits and the slam
// leads; partner void in the last trick's suit; the second half. The first
// rule whose test holds ends the middle rules (true), decided or not.
bool EarlyMiddleTrumpAndSlamRules(bool& Done, TEarlyLeadFacts& f);
bool EarlyMiddlePartnerVoidRules(bool& Done, TEarlyLeadFacts& f);
bool EarlyMiddleRulesSecondHalf(bool& Done, TEarlyLeadFacts& f);
// The closing rules.
void EarlyClosingRules(bool& Done, TEarlyLeadFacts& f);

// The slot of the leader's low trump the rules name from the held trump
// count; with the dummy on lead that count is declarer's, so a slot the
// leader does not fill gives way to its own lowest trump.
i32 LeaderLowTrumpSlot(i32 trumps);

} // namespace kestrix
