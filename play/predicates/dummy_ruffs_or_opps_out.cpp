#include "play/predicates/dummy_ruffs_or_opps_out.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool DummyRuffsOrOppsOut()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 t = DealState.TrumpSuit;
    const i32 partner = PartnerOf(CurSeat);
    const i32 led = CurrentTrick[1].Suit;
    if (SuitContract && IsTrumpSideLongSuit() && RankOf(CurSeat, t, 3) == kQueen && HeldCount(partner, t) > 0 &&
        IsSuit(led) && HeldCount(partner, led) == 0 && RankOf(CurSeat, led, 3) == kTen)
        return true;
    if (OppsOutOfLedSuit()) return true;
    return SuitContract && TrumpsAllAccounted() && PartnerTrumpsAndOneSuit(ChosenSuit) && IsSuit(CurSuit) &&
           HeldCount(partner, CurSuit) == 0 && HeldCount(partner, t) > 0;
}

} // namespace kestrix
