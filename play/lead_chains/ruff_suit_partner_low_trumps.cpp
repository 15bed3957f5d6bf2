#include "play/lead_chains/ruff_suit_partner_low_trumps.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool FindRuffSuitPartnerLowTrumps()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 me = CurSeat, p = PartnerOf(me);
    const i32 trumps = HeldCount(p, t);
    if (trumps == 0) return false;
    const bool drawn = TrumpsAllAccounted();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || HeldCount(me, s) < 2 || HeldCount(p, s) != 0) continue;
        if (!drawn && ((trumps >= 2 && RankOf(p, t, trumps - 1) >= kTen) || OppOutOfSuitOf(s))) continue;
        CurSuit = s;
        if (!MasterAfterTopCovered(false)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
