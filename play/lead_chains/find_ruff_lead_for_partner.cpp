#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A side suit S the leader is void in and partner holds two or more of, in
// which eight or more cards have gone and the opponents hold one card above
// the side's, no master with the side; then a side suit partner is void in
// and the leader holds, fewer than eight of it played, is the suit to lead
// for partner to ruff. Every S is tried, not only the first: the partner-void
// finder writes ChosenSuit whenever it finds a suit, also when that suit
// then fails its count. CurSuit restored.
bool FindRuffLeadForPartner()
{
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (!HoldsAtLeast(p, s, 2) || OwnHoldsAtLeast(s, 1) || PlayedCountOf(s) < 8) continue;
        if (PlayedCountOf(s) + SideSuitLenOf(s) != 12 || SideHasMasterCard()) continue;
        if (FindSideSuitPartnerVoid() && PlayedCountOf(ChosenSuit) < 8) found = true;
    }
    return found;
}

} // namespace kestrix
