#include "play/predicates/trick_state.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/counting.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

i32 DummyShortestSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        bool shortest = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && DummyStartSuitLenOf(o) <= DummyStartSuitLenOf(s)) shortest = false;
        if (shortest) return s;
    }
    return 0;
}

bool DummyLongestSuitHasTenCards() { return IsSuit(DummyShape.LongSuit) && CombinedSuitLenOf(DummyShape.LongSuit) >= 10; }

bool ChosenSuitShortFit() { return CombinedChosenSuitLen() < 7; }

bool IsSolidMidFitSuit() { return IsSuit(CurSuit) && FourHonourSuits[CurSuit]; }

bool OppsHoldSuitPartnerNoWinner()
{
    return CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false) < 13 && !PartnerTopIsWinner(false);
}

bool TopHonourEvenWithDummy()
{
    const i32 d = DummySeat();
    const i32 ct = RankOf(CurSeat, CurSuit, 1), c2 = RankOf(CurSeat, CurSuit, 2), d2 = RankOf(d, CurSuit, 2);
    const bool even = CountedSuitLen(true) == BidSeatCurSuitLen();
    if (ct == kAce && even && d2 < c2) return true;
    return (ct == kKing || ct == kQueen) && even && c2 < d2;
}

bool DummyOutlastsNoMaster()
{
    const i32 d = DummySeat();
    const i32 lc = CountedSuitLen(true), lb = BidSeatCurSuitLen();
    const i32 ct = RankOf(CurSeat, CurSuit, 1);
    if (!HoldsAtLeast(CurSeat, CurSuit, 3) && ct < RankOf(d, CurSuit, 2)) return false;
    if (!HoldsAtLeast(CurSeat, CurSuit, 2) && ct < RankOf(d, CurSuit, 1)) return false;
    const bool outlasts = (lc > 0 && lc == lb && RankOf(d, CurSuit, lc) < ct) || lb < lc;
    const bool dummyNext = IsSeat(LetterToSeat(DummyLetter)) && BidLetter == SeatToLetter(LhoOf(DummySeat()));
    return outlasts && !HasMasterCard() && dummyNext;
}

bool OppThirdBidSuitNearlyGone()
{
    TCallRec third = kEmptyCall;
    OppThirdBid(third);
    const i32 s = LetterToSuit(third.Strain);
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    return BidSeatCurSuitLen() != 0 && PlayedCount(false) + BidSeatCurSuitLen() >= 12;
}

i32 OpeningLeadSingletonSuit()
{
    if (OpeningLd.Leader != BidLetter || !IsSuit(OpeningLd.Suit)) return 0;
    return HeldLenRef(OpeningLd.Suit) == 1 ? OpeningLd.Suit : 0;
}

bool DummyWinsTrick()
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(d);
    CurSuit = WinningCard.Suit;
    return WinningCard.Seat == d && PartnerWinsTrick();
}

bool BeatsDummyOnlySuit()
{
    const i32 s = DummyOnlySuit();
    const i32 d = DummySeat();
    return s > 0 && HoldsAtLeast(d, s, 1) && RankOf(d, s, 1) < RankOf(CurSeat, s, 1);
}

void MarkSuitForSide()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    SideSuitMarkOf(CurSeat, CurSuit) = true;
    SideSuitMarkOf(PartnerOf(CurSeat), CurSuit) = true;
}

bool HonourDropShowsOut()
{
    if (!IsSeat(CurSeat) || CardsPlayedByCurSeat() >= 5) return false;
    if (PlayedRankOf(CurSuit, 1) < kKing) return false;
    const TCardRec& led = LastTrick[1];
    if (led.Rank < kKing || led.Seat != CurSeat || LeadCard.Seat != CurSeat) return false;
    if (LastTrick[2].Rank < kQueen && LastTrick[4].Rank < kQueen) return false;
    const i32 opponent = LastTrick[2].Rank >= kQueen ? LastTrick[2].Seat : LastTrick[4].Seat;
    CursorScope keep(CurSeat);
    CurSeat = opponent;
    CurrentTrick[1].Suit = CurSuit;
    MarkShowedOutLedSuit();
    CurrentTrick[1].Suit = 0;
    return true;
}

} // namespace kestrix
