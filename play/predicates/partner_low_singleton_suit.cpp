#include "play/predicates/partner_low_singleton_suit.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool PartnerLowSingletonSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    const i32 saved = CurSuit;
    const bool taa = TrumpsAllAccounted();
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (!HoldsAtLeast(partner, s, 1) || HasMasterCard()) continue;
        if (!HoldsExactly(partner, s, 1) || RankOf(partner, s, 1) >= kTen) continue;
        const i32 k = PlayedCount(false) + SideSuitLen();
        const bool live = (!SuitContract || taa) ? k < 13 : PlayedCountOf(s) < 8 || !OppOutOfSuitOf(s);
        if (!live) continue;
        CurCardIdx = 1;
        return true;
    }
    CurSuit = saved;
    return false;
}

} // namespace kestrix
