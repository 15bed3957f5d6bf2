#include "play/notrump/lead_card_suit_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/first_suit_where.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindDummyShortSuitOverUs()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    const i32 except = ChosenSuit;
    CursorScope keep(CurSeat, CurSuit);
    const i32 me = CurSeat;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == except || HeldCount(d, s) > 2 || RankOf(d, s, 1) == kAce || RankOf(d, s, 2) >= kTen) continue;
        if (RankOf(d, s, 1) >= RankOf(me, s, 1)) continue;
        // A void dummy has no top card to be the master.
        CurSeat = d;
        CurSuit = s;
        const bool master = RankOf(d, s, 1) != 0 && HasMasterCard();
        CurSeat = me;
        if (master) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindMidHonourSuitBothHands(bool twoCardsEnough)
{
    const i32 ownMin = twoCardsEnough ? 3 : 4, partnerMin = twoCardsEnough ? 2 : 3;
    return FirstSuitWhere([=](i32 s) {
        const i32 p1 = PartnerTop(s, 1);
        return NothingPlayedInSuit(s) && DealtRankOf(s, 1) < kKing && DealtRankOf(s, 2) >= kTen && OwnHoldsAtLeast(s, ownMin) &&
               p1 >= kTen && p1 <= kQueen && PartnerHoldsAtLeast(s, partnerMin);
    });
}

bool PlanPartnerThroughDummyLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 led = LastTrick[1].Suit, l = DummyShape.LongSuit, p = PartnerOf(CurSeat);
    if (!IsSuit(led) || DealtCountOf(led) > 2 || HeldCount(p, led) > 2) return false;
    if (!IsSuit(l) || l == led || !NothingPlayedInSuit(l)) return false;
    for (i32 r : {kAce, kKing})
        if (RowHoldsRank(BidHand[l], r) || SeatHoldsRank(p, l, r)) return false;
    SetDeclarerLeadPlan(p, ChosenSuit, true);
    PlanSuits[0] = ChosenSuit;
    return true;
}

i32 FindKingDoubletonShortFit()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (!TrumpSuitIs(s) && HoldsExactly(CurSeat, s, 2) && OwnRank(s, 2) == kKing && CombinedSuitLenOf(s) < 7) return s;
    return 0;
}

} // namespace kestrix
