#include "play/lead_chains/first_ruffable_suit_for_partner.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

i32 DealtTopOf(i32 seat, i32 suit)
{
    for (i32 k = 1; k <= 13; ++k)
        if (DealtHands[seat][k].Suit == suit) return DealtHands[seat][k].Rank;
    return 0;
}

} // namespace

i32 FirstRuffableSuitForPartner()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat)) return 0;
    const i32 p = PartnerOf(CurSeat);
    if (RankOf(p, t, 1) == 0) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (RankOf(CurSeat, s, 1) != 0 && DealtTopOf(CurSeat, s) < kKing && CombinedSuitLenOf(s) > 3 &&
            RankOf(p, s, 1) == 0)
            return s;
    return 0;
}

} // namespace kestrix
