#include "play/predicates/defender_lead_tests_vs_dummy.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/shown_suits.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

bool OutrankDummyTwoHandSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return HoldsAtLeast(DummySeat(), s, 1) && OwnRank(s, 1) > DummyRank(s, 1) && OppsOutOfSuit(false);
    }, ScanSuits::SideOnly);
}

bool DummyHoldsAllTrumpsLeft()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t) || OwnHoldsAtLeast(t, 1)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    return CountedSuitLen(true) + PlayedCount(false) == 13;
}

bool TrumpLeadOverStrongAuctionSuit()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t)) return false;
    for (i32 s : {AuctionSuit1, AuctionSuit2, AuctionSuit3, AuctionSuit4}) {
        if (s <= 0 || !IsSuit(s) || s == t) continue;
        if (DealtCountOf(s) >= 4 && DealtRankOf(s, 1) >= kKing && DealtRankOf(s, 3) >= kTen && !DeclBidSideSuit(s)) {
            ChosenSuit = t;
            return true;
        }
    }
    return false;
}

bool ForceDummyRuffSuit()
{
    const i32 l = DummyLongSuit();
    const i32 t = TrumpSuitNow();
    if (!IsSuit(l) || !SuitContract || !IsSuit(t)) return false;
    if (DummyRank(l, 3) != kQueen || HoldsAtLeast(DummySeat(), t, 2) || !OwnHoldsAtLeast(t, 1)) return false;
    const i32 entry = CurSuit;
    if (FindSuitCountedHandVoid() && !OppsOutOfSuit(false)) {
        ChosenSuit = CurSuit;  // CurSuit stays on the suit to lead
        return true;
    }
    CurSuit = entry;
    return false;
}

bool UnbidSuitThroughDummyAce()
{
    return ChooseFirstSuit([](i32 s) {
        return SuitUnbid(s) && DummyRank(s, 1) == kAce && DummyRank(s, 2) <= kNine && HoldsAtLeast(DummySeat(), s, 3) &&
               (OwnRank(s, 1) == kTen || OwnRank(s, 1) == kJack) && !OwnHoldsAtLeast(s, 4) && NothingPlayedInSuit(s);
    }, ScanSuits::SideOnly);
}

bool FindDummyLowSuit(i32 exceptSuit)
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == exceptSuit) continue;
        const i32 top = RankOf(d, s, 1);
        if (top != 0 && top <= kNine) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindDummyLowSuitNotBid() { return FindDummyLowSuit(SideFirstBidSuit()); }

bool FindLongSuitOverDummyLow(i32 exceptSuit)
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == exceptSuit || !NothingPlayedInSuit(s)) continue;
        const i32 dTop = RankOf(d, s, 1);
        if (dTop == 0 || dTop > kTen) continue;
        if (!HoldsAtLeast(CurSeat, s, 4) || RankOf(CurSeat, s, 2) < kJack || RankOf(CurSeat, s, 1) >= kAce) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindLengthOverDummyLowSuit(i32 exceptSuit)
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == exceptSuit || RankOf(d, s, 1) == 0 || RankOf(d, s, 1) > kTen || PlayedAtLeast(s, 2)) continue;
        if (DealtRankOf(s, 1) >= kAce || !OwnHoldsAtLeast(s, 3)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool MajorTopOverDummyQueen()
{
    ChosenSuit = LeadCard.Suit == kSpades ? kHearts : kSpades;
    if (!IsSeat(CurSeat) || !IsSeat(DummySeat())) return false;
    return OwnRank(ChosenSuit, 1) >= kKing && RankOf(DummySeat(), ChosenSuit, 1) == kQueen;
}

bool MajorHonourVsDummyThree()
{
    const i32 d = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(d)) return false;
    CursorScope keep(CurSuit);
    CurSuit = LeadCard.Suit == kSpades ? kHearts : kSpades;
    const i32 s = CurSuit;
    if (!HoldsExactly(CurSeat, s, 3) || OwnRank(s, 1) < kQueen || OwnRank(s, 2) > kJack || OwnRank(s, 1) >= RankOf(d, s, 1))
        return false;
    if (!HoldsExactly(d, s, 3) || RankOf(d, s, 2) > kEight) return false;
    PlanSuits[1] = s;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = s;
    LeadPlan.DefMark = true;
    ChosenSuit = s;
    return true;
}

bool DummySingletonEntrySuit()
{
    const i32 d = DummySeat();
    const i32 ls = DummyShape.LongSuit;
    if (!IsSeat(d) || !IsSuit(ls) || RankOf(d, ls, 2) != kQueen) return false;
    if (!(HoldsAtLeast(d, ls, 6) || (HoldsAtLeast(d, ls, 5) && RankOf(d, ls, 3) == kJack))) return false;
    if (DealtCountOf(ls) < 3 || DealtRankOf(ls, 1) != kAce) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(d, s, 1) || !DummyTopIsMasterInSuit(s)) continue;
        if (FindDummyMasterSuit(s) != 0) return false;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool KingQueenFourMajorPlan()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s : {kSpades, kHearts}) {
        if (s == OpeningLd.Suit || !NothingPlayedInSuit(s)) continue;
        if (DealtCountOf(s) != 4 || DealtRankOf(s, 2) != kQueen || DealtRankOf(s, 1) == kAce) continue;
        if (RankOf(d, s, 1) == kAce || HoldsAtLeast(d, s, 5)) continue;
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = PartnerOf(CurSeat);
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool PartnerKingFellUnderAceSuit()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == OpeningLd.Suit || PlayedAtLeast(s, 5)) continue;
        const TCardRec& ace = PlayedCards[s][1];
        const TCardRec& king = PlayedCards[s][2];
        if (ace.Rank != kAce || ace.Seat == CurSeat || ace.Seat == partner) continue;
        if (king.Rank != kKing || king.Seat != partner) continue;
        if (RankOf(d, s, 1) >= kJack || CountedLenRef(s) + OwnHeld(s) < 5) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool UnbidThreeCardIntermediateSuit()
{
    const i32 dummy = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(dummy)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsAuctionSuit(s)) continue;
        if (!OwnHoldsAtLeast(s, 3) || OwnHoldsAtLeast(s, 4) || OwnRank(s, 1) >= kKing || OwnRank(s, 3) < kNine) continue;
        if (PlayedAtLeast(s, 4) || HoldsAtLeast(dummy, s, 4) || RankOf(dummy, s, 1) >= kJack) continue;
        ChosenSuit = s;
        PlanSuits[1] = s;
        return true;
    }
    return false;
}

bool UnbidLongSuitVsDummyShort()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsAuctionSuit(s) || HoldsAtLeast(d, s, 3) || RankOf(d, s, 1) > kTen) continue;
        if (DealtCountOf(s) < 4 || DealtRankOf(s, 2) < kTen || DealtRankOf(s, 1) >= kAce) continue;
        ChosenSuit = s;
        LeadPlan.DefSuit = s;
        LeadPlan.DefSeat = CurSeat;
        return true;
    }
    return false;
}

bool UnbidFreshHonourSuit()
{
    const i32 dummy = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(dummy)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4) continue;
        if (PlayedRankOf(s, 1) != 0 || RankOf(CurSeat, s, 3) == 0) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if ((top == kQueen || top == kKing) && RankOf(dummy, s, 1) <= kJack) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool LowCardsBothInCurSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 d = DummySeat();
    if (!IsSeat(d) || RankOf(d, CurSuit, 1) >= kJack || RankOf(CurSeat, CurSuit, 1) >= kJack) return false;
    ChosenSuit = CurSuit;
    return true;
}

bool DummyShortestSuitAceOverHonour()
{
    const i32 z = CountedShortestSideSuit();
    const i32 dummy = DummySeat();
    if (!IsSuit(z) || !IsSeat(dummy) || !IsSeat(CurSeat) || !IsUnbidSuit(z)) return false;
    if (RankOf(CurSeat, z, 2) == 0 || RankOf(CurSeat, z, 1) < kJack) return false;
    if (RankOf(dummy, z, 1) != kAce || RankOf(dummy, z, 2) >= RankOf(CurSeat, z, 1)) return false;
    return CardAboveOpeningLeadPlayed();
}

// The played cards are kept highest first, so the walk down them while they
// beat the opening lead ends on the lowest card above it.
bool CardAboveOpeningLeadPlayed()
{
    const i32 os = OpeningLd.Suit;
    if (!IsSuit(os)) return false;
    i32 lowestAbove = 0;
    for (i32 k = 1; k <= 5 && PlayedRankOf(os, k) > OpeningLd.Rank; ++k) lowestAbove = PlayedRankOf(os, k);
    return lowestAbove - 1 == OpeningLd.Rank;
}

bool UnbidSuitBehindDummyAce()
{
    MarkSuitsShownBySide();
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([d](i32 s) {
        if (RankOf(d, s, 1) != kAce) return false;
        const bool kingOverThree = OwnRank(s, 1) >= kKing && OwnHoldsAtLeast(s, 2) && HoldsAtLeast(d, s, 3);
        const bool queenOverFour = OwnRank(s, 1) >= kQueen && OwnHoldsAtLeast(s, 3) && HoldsAtLeast(d, s, 4);
        return (kingOverThree || queenOverFour) && IsUnbidSuit(s);
    }, ScanSuits::All, ScanCursor::Stays);
}

bool MajorKingJackOverDummyQueenTen()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s : {kSpades, kHearts}) {
        if (PlayedAtLeast(s, 4) || RankPlayedIn(s, kAce)) continue;
        if (OwnRank(s, 1) != kKing || OwnRank(s, 2) != kJack || !OwnHoldsAtLeast(s, 3)) continue;
        if (RankOf(d, s, 1) != kQueen || RankOf(d, s, 2) != kTen || !HoldsAtLeast(d, s, 3)) continue;
        if (!DeclBidSideSuit(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
