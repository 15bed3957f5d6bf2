// The values the declaring side's planned-suit rules take once on entry and
// share with their two rule groups.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

struct TDeclPlanFacts {
    i32 PlanSuit = 0;          // the suit the declaring plan names (CurSuit on entry)
    i32 Partner = 0;           // the leader's partner
    bool LeaderIsDeclarer = false;
    bool TrumpsKnown = false;  // the opponents' trumps are all accounted for
    i32 CardsPlayed = 0;       // cards the leader has played this deal
};

// The entry values, in the order the rules rely on: CurSuit := the plan
// suit, left so on return.
TDeclPlanFacts DeclPlanEntryValues();

// The first group: continue, cash or drop the plan suit, or turn to trumps
// or to another suit. True when a rule's test held (decided or not).
bool DeclPlanSuitFirstRules(bool& Done, TDeclPlanFacts& f);

// The second group, tried when no rule of the first held: continues the
// plan suit or the trump plan, and drops the plan when the side lacks the
// plan suit's master.
void DeclPlanSuitLaterRules(bool& Done, TDeclPlanFacts& f);

} // namespace kestrix
