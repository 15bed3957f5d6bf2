#include "play/predicates/top_tricks_just_make_contract.h"

#include "play/predicates/contract_counts.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The sure tricks from the top of one suit, the played cards counted.
i32 TopTricksIn(i32 s)
{
    const i32 o1 = OwnRank(s, 1), o2 = OwnRank(s, 2), o3 = OwnRank(s, 3), o4 = OwnRank(s, 4);
    const i32 p1 = PlayedRankOf(s, 1), p2 = PlayedRankOf(s, 2);
    const bool ak = o1 == kAce && o2 == kKing;
    const bool akq = ak && o3 == kQueen;
    i32 n = 0;
    if (o1 == kAce) ++n;
    if (ak || (o1 == kKing && p1 == kAce)) ++n;
    if (akq || (o2 == kQueen && p1 == kAce) || (o1 == kQueen && p2 == kKing)) ++n;
    if ((akq && o4 == kJack) || (o3 == kJack && p1 == kAce) || (o2 == kJack && p2 == kKing)) ++n;
    return n;
}

// Long trumps beyond the top ones: the trump length less the higher
// trumps still out, once the seat's top trumps are the best left.
i32 LongTrumpTricks()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t)) return 0;
    const i32 o1 = OwnRank(t, 1), o2 = OwnRank(t, 2), o3 = OwnRank(t, 3);
    const i32 p1 = PlayedRankOf(t, 1), p2 = PlayedRankOf(t, 2);
    const bool topsOwn = (o1 == kAce && o2 == kKing && o3 == kQueen) || (p1 == kAce && o1 == kKing && o2 == kQueen) ||
                         (p1 == kAce && p2 == kKing && o1 == kQueen);
    if (!TrumpsAllAccounted() && !topsOwn) return 0;
    const i32 len = HeldCount(CurSeat, t);
    i32 less = 0;
    if (!RankAccountedForInSuit(t, kAce))
        less = 3;
    else if (!RankAccountedForInSuit(t, kKing))
        less = 2;
    else if (!RankAccountedForInSuit(t, kQueen))
        less = 1;
    return len > less ? len - less : 0;
}

} // namespace

bool TopTricksJustMakeContract()
{
    if (!IsSeat(CurSeat)) return false;
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) n += TopTricksIn(s);
    n += LongTrumpTricks();
    return SideTricksWon(true) + n == ContractLevel() + 6;
}

} // namespace kestrix
