#include "play/lead_chains/lead_dispatcher_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

#include "core/seats.h"

namespace kestrix {

// A suit (trumps too) the leader holds, headed by partner's king, in which
// the only card played came from the left-hand opponent, the ace is out and
// an opponent's noted defence suit is this one. ChosenSuit (set exactly when
// found); CurSuit restored.
bool FindPartnerKingAfterLhoLead()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (RankOf(p, s, 1) != kKing || !OwnHoldsAtLeast(s, 1)) continue;
        if (PlayedCountOf(s) != 1 || !RankPlayedBySeat(PlayedRankOf(s, 1), LhoOf(CurSeat))) continue;
        if (RankAccountedFor(kAce) || !OppSuitSlotIs(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
