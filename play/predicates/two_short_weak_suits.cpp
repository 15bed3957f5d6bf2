#include "play/predicates/two_short_weak_suits.h"

#include "core/cursor_scope.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

i32 DummyDealtCountOf(i32 suit)
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return 0;
    i32 n = 0;
    for (i32 k = 1; k <= 13; ++k)
        if (DealtHands[d][k].Suit == suit && DealtHands[d][k].Rank != 0) ++n;
    return n;
}

bool ShortWeakSuit(i32 s)
{
    const i32 p = PartnerOf(CurSeat);
    return s != DealState.TrumpSuit && PlayedRankOf(s, 5) == 0 && RankOf(CurSeat, s, 1) != 0 && RankOf(p, s, 1) != 0 &&
           CombinedSuitLenOf(s) < 6 && DummyDealtCountOf(s) == 2 && !HasMasterIn(s) && !PartnerHoldsMasterIn(s);
}

} // namespace

// Read as: one of the suits has a combined count of exactly four and the
// other under six.
bool TwoShortWeakSuits()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 a = 1; a <= 4; ++a) {
        if (!ShortWeakSuit(a) || CombinedSuitLenOf(a) != 4) continue;
        for (i32 b = 1; b <= 4; ++b)
            if (b != a && ShortWeakSuit(b)) return true;
    }
    return false;
}

} // namespace kestrix
