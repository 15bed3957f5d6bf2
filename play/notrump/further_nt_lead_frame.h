// The values the declaring side's second notrump lead cascade computes once
// on entry, and its later rule blocks, run in order after the winner-memo
// rules.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TFurtherNTLeadFrame {
    i32 Partner = 0;      // the leader's partner
    i32 CardsPlayed = 0;  // the leader's cards played: 1 at trick 2
    i32 PrevSuit = 0;     // the suit of the previous trick
};

// The revision of the extra rules' choice, tried while Done stays set:
// toward a five-card suit, a finesse toward partner or a recorded plan, or
// the choice dropped. True when a revision goes on at the follow-up rules.
bool ReviseExtraLeadChoice(bool& Done, const TFurtherNTLeadFrame& f);
// The follow-up rules of the winner memo's suit (cashing, ducking and
// reaching partner's winners there); CurSuit is PrevSuit when they end.
void WinnerMemoFollowUpRules(bool& Done, const TFurtherNTLeadFrame& f);
// The lead-plan rules: the side's recorded lead plan carried on.
void LeadPlanFollowRules(bool& Done, const TFurtherNTLeadFrame& f);
// The planned-suit rules and the closing rules of the cascade.
void PlannedSuitClosingRules(bool& Done, const TFurtherNTLeadFrame& f);

} // namespace kestrix
