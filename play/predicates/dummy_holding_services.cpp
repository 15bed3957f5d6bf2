#include "play/predicates/dummy_holding_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// The lowest card of the run of touching cards from `seat`'s top of `suit`.
i32 TopRunLow(i32 seat, i32 suit)
{
    i32 k = 1;
    while (k < 13 && RankOf(seat, suit, k + 1) != 0 && RankOf(seat, suit, k + 1) == RankOf(seat, suit, k) - 1) ++k;
    return RankOf(seat, suit, k);
}

} // namespace

bool DummySequenceAbovePartnerTop()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 partner = PartnerOf(CurSeat);
    const i32 low = TopRunLow(CurSeat, CurSuit);
    return low != 0 && HoldsAtLeast(partner, CurSuit, 2) && low == RankOf(partner, CurSuit, 1) + 1;
}

bool HasPartnerAKDoubletonSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        if (PlayedRankOf(s, 1) != 0 || !HoldsExactly(partner, s, 2)) continue;
        if (RankOf(partner, s, 1) == kAce && RankOf(partner, s, 2) == kKing && HoldsAtLeast(CurSeat, s, 3) &&
            RankOf(CurSeat, s, 2) == kJack)
            return true;
    }
    return false;
}

i32 PartnerTopSequenceLow()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return 0;
    const i32 partner = PartnerOf(CurSeat);
    const i32 top = RankOf(partner, CurSuit, 1), second = RankOf(partner, CurSuit, 2);
    if (top != 0 && second == 0) return top;
    if (second != top - 1) return 0;
    return TopRunLow(partner, CurSuit);
}

bool HeldMatchesCountedThreePlus()
{
    if (!IsSuit(CurSuit)) return false;
    return HeldLenRef(CurSuit) == CountedLenRef(CurSuit) && HeldLenRef(CurSuit) >= 3;
}

bool PartnerNoMastersOutsideLongSuit()
{
    const i32 l = LongSuitNT;
    if (!IsSuit(l) || !IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    CursorScope keep(CurSuit, CurSeat);
    const i32 led = CurrentTrick[1].Suit;
    CurSuit = l;
    const i32 counted = CountedSuitLen(true);
    if (counted >= BidSeatCurSuitLen() || counted >= 4) return false;
    if (SeatHoldsRank(partner, l, kAce) || SeatHoldsRank(CurSeat, l, kAce)) return false;
    CurSeat = partner;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == led) continue;
        CurSuit = s;
        if (HasMasterCard()) return false;
    }
    return true;
}

bool PartnerAKJxTrumpsQueenOut()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    if (RankOf(partner, t, 1) != kAce || RankOf(partner, t, 2) != kKing || RankOf(partner, t, 3) != kJack ||
        !HoldsAtLeast(partner, t, 4))
        return false;
    return !RankAccountedForInSuit(t, kQueen);
}

bool PartnerHoldsAgainstDummy()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || WinningCard.Seat != PartnerOf(CurSeat)) return false;
    const i32 dummy = DummySeat();
    const i32 top = RankOf(dummy, CurSuit, 1);
    if (top != 0 && top < WinningCard.Rank) return true;
    if (SuitContract) return TrumpsAllAccounted();
    return top == 0;
}

} // namespace kestrix
