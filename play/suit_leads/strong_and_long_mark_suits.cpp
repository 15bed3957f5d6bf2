// Two suit finders of the trump-lead chains: the leader's strong suit to
// lead from the top, and a long marked suit opposite partner's shortness
// whose ace the opponents still hold.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

using namespace lead_terms;

bool FindStrongSuitToLead()
{
    const i32 t = SuitContract ? DealState.TrumpSuit : 0;
    if (IsSuit(CurSuit) && CurSuit != t && Mine(CurSuit, 1) >= kKing && IHold(CurSuit, 2)) {
        ChosenSuit = CurSuit;
        return true;
    }
    for (i32 s = 1; s <= 4; ++s) {
        if (s == LongFitSuit || s == t) continue;
        if (Mine(s, 1) == kAce && IHold(s, 2)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindLongMarkSuitPartnerShort()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || RankAccountedForInSuit(s, kAce) || !IHold(s, 1) || HeHolds(s, 2)) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong()) continue;
        if (OppOutOfSuitOf(s) && !TrumpsAllAccounted()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
