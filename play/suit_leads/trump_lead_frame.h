// The values the trump lead rules fix on entry and share with all their
// groups, and the groups in the chain's order.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TTrumpLeadFacts {
    i32 Partner = 0;
    i32 Trumps = 0;
    bool IsDecl = false;
    bool TrumpsAccounted = false;
    i32 Played = 0;  // cards the leader has played (1 at the lead to trick 2)
};

// The first rules: cashing, the leads against a notrump opening, and the
// low or top trump by the two hands' honours. True when a rule fired.
bool TrumpLeadFirstRules(bool& Done, TTrumpLeadFacts& f);
// The rest of the first group. Comes later; decides nothing.
bool TrumpLeadLaterRules(bool& Done, TTrumpLeadFacts& f);
// The second group, tried when the first decided nothing, and the closing
// rule that may replace any decision. Come later; decide nothing.
void TrumpLeadSecondGroup(bool& Done, TTrumpLeadFacts& f);
void TrumpLeadClosingRule(bool& Done, TTrumpLeadFacts& f);

} // namespace kestrix
