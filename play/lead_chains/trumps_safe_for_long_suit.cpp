#include "play/lead_chains/trumps_safe_for_long_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool TrumpsSafeForLongSuit()
{
    if (!SuitContract || !IsSuit(DealState.TrumpSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = DealState.TrumpSuit;
    const bool safe = (RankAccountedFor(kJack) && RankAccountedFor(kTen)) || TrumpsAllAccounted();
    return safe && CombinedSuitLenOf(ChosenSuit) >= 6 && DealtRankOf(ChosenSuit, 4) != 0;
}

} // namespace kestrix
