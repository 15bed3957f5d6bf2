#include "play/predicates/void_and_honour_counts.h"

#include "play/predicates/short_reads.h"

namespace kestrix {

bool TwoOtherVoidSuits()
{
    if (!IsSeat(CurSeat)) return false;
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTheTrumpSuit(s) && s != ChosenSuit && RankOf(CurSeat, s, 1) == 0) ++n;
    return n == 2;
}

namespace {

i32 HonoursInTopFive(i32 seat, i32 s)
{
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k)
        if (RankOf(seat, s, k) >= kTen) ++n;
    return n;
}

} // namespace

bool AdjacentTopsOneAndTwoHonours()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 p = PartnerOf(CurSeat);
    const i32 mine = RankOf(CurSeat, CurSuit, 1), his = RankOf(p, CurSuit, 1);
    if (mine == 0 || his == 0 || (mine != his + 1 && his != mine + 1)) return false;
    return HonoursInTopFive(p, CurSuit) == 1 && HonoursInTopFive(CurSeat, CurSuit) == 2;
}

} // namespace kestrix
