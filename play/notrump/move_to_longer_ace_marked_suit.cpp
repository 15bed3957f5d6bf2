#include "play/notrump/move_to_longer_ace_marked_suit.h"

#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// Also asked as PreferLongerAceMarkedSuit.
bool MoveToLongerAceMarkedSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const i32 n = IsSuit(ChosenSuit) ? SideSuitLenOf(ChosenSuit) : 0;
    for (const i32 s : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (s == ChosenSuit || !AceSuitMark(s) || !HoldsAtLeast(CurSeat, s, 1)) continue;
        if (RankOf(CurSeat, s, 1) == kAce || RankOf(p, s, 1) == kAce) continue;
        if (SideSuitLenOf(s) <= n) return false;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
