#include "play/predicates/solid_trumps_and_side_suit.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"

namespace kestrix {

bool SolidTrumpsAndSideSuit()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const bool dealt = DealtRankOf(t, 4) == kJack && DealtRankOf(t, 7) != 0;
    const bool partners = RankOf(p, t, 4) == kJack && RankOf(p, t, 7) != 0;
    if (!dealt && !partners) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && (DealtRankOf(s, 5) == kTen || RankOf(p, s, 5) == kTen)) return true;
    return false;
}

} // namespace kestrix
