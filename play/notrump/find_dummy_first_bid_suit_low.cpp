#include "play/notrump/find_dummy_first_bid_suit_low.h"

#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindDummyFirstBidSuitLow()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    TCallRec first;
    OppFirstBid(first);
    if (first.By != DummyLetter || first.Strain == 't') return false;
    const i32 s = LetterToSuit(first.Strain);
    if (!IsSuit(s) || !NothingPlayedInSuit(s) || RankOf(d, s, 1) >= kAce || OwnRank(s, 1) >= kJack) return false;
    if (s == DummyShape.LongSuit && DummyStartSuitLenOf(s) >= 5 && RankOf(d, s, 1) >= kTen) return false;
    ChosenSuit = s;
    return true;
}

} // namespace kestrix
