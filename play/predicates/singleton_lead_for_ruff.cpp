#include "play/predicates/singleton_lead_for_ruff.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool SingletonLeadForRuff()
{
    if (!IsSeat(CurSeat) || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (SideHasMasterCard()) return false;
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || DummyStartSuitLenOf(t) >= 4 || SideTrumpLen < 9) return false;
    return HoldsAtLeast(PartnerOf(CurSeat), s, 3);
}

} // namespace kestrix
