#include "play/notrump/find_running_suit_for_contract.h"

#include "core/cursor_scope.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

i32 CountSideAces()
{
    if (!IsSeat(CurSeat)) return 0;
    i32 n = 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (OwnRank(s, 1) == kAce || PartnerRankOf(s, 1) == kAce) ++n;
    return n;
}

bool FindRunningSuitForContract()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 aces = CountSideAces();
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        CurSuit = s;
        if (CombinedSuitLen() < 10 || !SideDealtTopHonours(s, false) || PartnerSameLenInSuit()) continue;
        const bool ownLonger = PartnerShorterInSuit();
        i32 n = 0;
        if (IsDeclarer()) n = ownLonger ? BidSeatCurSuitLen() : CountedSuitLen(true);
        else n = ownLonger ? CountedSuitLen(true) : BidSeatCurSuitLen();
        const i32 d = OwnRank(s, 1) == kAce ? 1 : 0;
        if (!MakesContractWith(n + aces - d)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
