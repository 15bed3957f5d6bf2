#include "play/predicates/second_trump_beats_opps.h"

#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool SecondTrumpBeatsOpps()
{
    const i32 t = TrumpSuitNow(), c2 = OwnRank(t, 2);
    if (!IsSuit(t) || !IsSeat(CurSeat) || c2 == 0) return false;
    return c2 > RankOf(LhoOf(CurSeat), t, 2) && c2 > RankOf(RhoOf(CurSeat), t, 2);
}

} // namespace kestrix
