#include "play/suit_leads/suit_lead_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"

namespace kestrix {

bool DummyTopTrumpOverLowTrump()
{
    const i32 t = DealState.TrumpSuit;
    const i32 n = HeldCount(CurSeat, t);
    if (!IsSuit(t) || n == 0) return false;
    if (RankOf(DummySeat(), t, 1) <= RankOf(CurSeat, t, n)) return false;
    return TrumpsAllAccounted() || SolidTrumps || DummyHasMasterTrump();
}

bool HasMasterInAnySuit(bool skipTrumps)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (skipTrumps && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (HasMasterCard()) return true;
    }
    return false;
}

} // namespace kestrix
