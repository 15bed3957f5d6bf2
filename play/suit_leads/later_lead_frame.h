// The values the later lead rules compute once on entry and share with all
// their rule groups, and the way a group tells the cascade how to go on.
#pragma once

#include "core/state.h"
#include "core/vocabulary.h"
#include "play/predicates/suit_contract_lead_services.h"

namespace kestrix {

struct TLaterLeadFacts {
    bool LeaderIsDeclarer = false;
    i32 Partner = 0;        // the leader's partner
    i32 SavedCurSuit = 0;   // the caller's CurSuit, written back at the normal end
    bool TrumpsAccounted = false;  // the opponents hold no trump
    i32 TricksPlayed = 0;   // cards the leader has played this deal
    i32 TrumpSuit = 0;      // 0 in notrump
    bool LeaderOnDefence = false;
    TCallRec FirstBid;      // the leader's side's first bid
    bool MoreTrumpsThanOpps = false;  // suit contracts only; false in notrump
    TCallRec SecondBid;     // the leader's side's second bid, read by the rules that need it
    i32 PartnerSuit = 0;    // partner's one side suit, when a rule has asked
    bool TwoCardPlanRules = false;  // the plan-suit branch reached the two-card rules
    bool TwoCardLongSuitRulesDue = false;  // the two-card rules reached their long-suit half
};

// The entry values, computed in the order the rules rely on.
TLaterLeadFacts LaterLeadEntryValues();

// The trumps drawn (as found on entry) or a notrump contract.
inline bool TrumpsDrawnOrNotrump(const TLaterLeadFacts& f) { return f.TrumpsAccounted || !SuitContract; }

// How the cascade goes on after a rule group: with the next group, out of
// the routine at once (CurSuit left as it stands, no closing rules), or
// straight to the closing rules, past the rest of the plan-suit branch.
enum class LaterStep { Next, EndNow, ToClosing };

// The rule groups in the cascade's order.
void LaterTrumpControlGroup(bool& Done, TLaterLeadFacts& f);
LaterStep LaterPlanSuitChecks(bool& Done, TLaterLeadFacts& f);
LaterStep LaterPlanSuitHonourTree(bool& Done, TLaterLeadFacts& f);
LaterStep LaterPlanHonourLeads(bool& Done, TLaterLeadFacts& f);
LaterStep LaterPlanCashAndEntries(bool& Done, TLaterLeadFacts& f);
LaterStep LaterTwoCardOpeningSteps(bool& Done, TLaterLeadFacts& f);
LaterStep LaterTwoCardEntriesAndRuffs(bool& Done, TLaterLeadFacts& f);
LaterStep LaterTwoCardFinesses(bool& Done, TLaterLeadFacts& f);
LaterStep LaterTwoCardLongSuitLeads(bool& Done, TLaterLeadFacts& f);
LaterStep LaterPartnerRuffsAndPlanRuns(bool& Done, TLaterLeadFacts& f);
LaterStep LaterSlamPlansAndLongFit(bool& Done, TLaterLeadFacts& f);
LaterStep LaterFinessesRuffsAceOut(bool& Done, TLaterLeadFacts& f);
LaterStep LaterTrumpSuitPlansAndFallbacks(bool& Done, TLaterLeadFacts& f);
LaterStep LaterLeadClosingRules(bool& Done, TLaterLeadFacts& f);

} // namespace kestrix
