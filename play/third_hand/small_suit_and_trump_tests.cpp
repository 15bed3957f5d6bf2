// Small tests of the side's short suits, the trumps seen and the
// opponents' bidding.
#include "play/third_hand/small_suit_and_trump_tests.h"

#include "core/auction_position.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

namespace {

i32 TrumpSuitOrNone() { return SuitContract ? DealState.TrumpSuit : 0; }

// Of the five highest trumps played, those of the ten or higher; none in
// notrump.
i32 HighTrumpsPlayed()
{
    const i32 t = TrumpSuitOrNone();
    if (!IsSuit(t)) return 0;
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k)
        if (PlayedRankOf(t, k) >= kTen) ++n;
    return n;
}

} // namespace

bool FindPartnerKxxOverSmallSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitOrNone()) continue;
        if (!HoldsExactly(partner, s, 3) || RankOf(partner, s, 1) != kKing) continue;
        if (!HoldsAtLeast(CurSeat, s, 3) || RankOf(CurSeat, s, 1) >= kJack || RankOf(CurSeat, s, 2) >= kJack)
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindSmallCardSideSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    const i32 highTrumps = HighTrumpsPlayed();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitOrNone()) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if (top == 0 || top >= kTen) continue;
        const i32 p1 = RankOf(partner, s, 1);
        const bool partnerTenOverSmall =
            p1 >= kTen && RankOf(partner, s, 2) < kTen && HoldsAtLeast(CurSeat, s, 2) && highTrumps < 4;
        const bool partnerAllSmall = p1 != 0 && p1 < kTen && highTrumps < 5;
        if (!partnerTenOverSmall && !partnerAllSmall) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool RhoOpenedAndRebidSuit()
{
    if (!OppFirstBidByRHO()) return false;
    TCallRec first = kEmptyCall, second = kEmptyCall;
    OppFirstBid(first);
    OppSecondBid(second);
    return second.Strain == first.Strain && second.By == first.By;
}

bool TrumpHonoursNotAllSeen()
{
    i32 n = HighTrumpsPlayed();
    const i32 t = TrumpSuitOrNone();
    if (IsSuit(t) && IsSeat(CurSeat))
        for (i32 k = 1; k <= 5; ++k)
            if (RankOf(PartnerOf(CurSeat), t, k) >= kTen) ++n;
    return n != 5;
}

} // namespace kestrix
