#include "play/predicates/side_long_suit_low_card.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

bool SideLongSuitLowCard()
{
    if (!IsSeat(CurSeat)) return false;
    const TLongSuitMarkRec& marks = SideOf(CurSeat) == 0 ? LongSuitMarksNS : LongSuitMarksEW;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 n = HeldCount(CurSeat, s);
        if (s == DealState.TrumpSuit || !marks.Suits[s].Marked || n == 0 || RankOf(CurSeat, s, n) >= kTen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
