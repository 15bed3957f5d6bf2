#include "play/predicates/find_ace_suit_for_long_fit.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindAceSuitForLongFit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        if (RankOf(CurSeat, s, 1) != kAce || DealtRankOf(s, 3) == 0) continue;
        if (!HoldsAtLeast(partner, s, 6) || RankOf(partner, s, 1) >= kQueen) continue;
        if (PlayedRankOf(s, 1) != 0 || CombinedSuitLenOf(s) != 9) continue;
        if (RankAccountedForInSuit(s, kKing) || RankAccountedForInSuit(s, kQueen)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
