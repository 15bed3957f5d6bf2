#include "play/predicates/third_fourth_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trick_winner_tests.h"

namespace kestrix {

bool FindShortMasterSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        CurSuit = s;
        if (RankOf(CurSeat, s, 1) == 0 || !HasMasterCard() || IsCurSuitSideLong()) continue;
        if (RankOf(CurSeat, s, 2) >= kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindSideLongLowSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() || RankOf(PartnerSeat(), s, 3) == kQueen) continue;
        if (RankOf(CurSeat, s, 1) >= kTen || !HoldsAtLeast(CurSeat, s, 3)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool TrumpsAndOneSuitOf(bool ofPartner)
{
    const i32 trump = DealState.TrumpSuit;
    if (!IsSuit(trump) || RankOf(CurSeat, trump, 1) == 0) return false;
    const i32 seat = ofPartner ? PartnerSeat() : CurSeat;
    i32 n = 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == trump || RankOf(seat, s, 1) == 0) continue;
        ChosenSuit = s;
        ++n;
    }
    return n == 1;
}

bool CashableMasterIn(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    if (!HasMasterCard()) return false;
    return !HoldsAtLeast(CurSeat, suit, 2) || HasTwoTopWinners();
}

bool OppsOutOfCurSuitMark()
{
    if (!IsSuit(CurSuit) || !IsSeat(CurSeat)) return false;
    const i32 other = IsDeclarer() ? BidSeatCurSuitLen() : HeldCount(PartnerSeat(), CurSuit);
    if (CountedSuitLen(true) + other + PlayedCount(false) < 13) return false;
    ShowedOutOf(LhoOf(CurSeat), CurSuit) = true;
    ShowedOutOf(RhoOf(CurSeat), CurSuit) = true;
    return true;
}

bool FindNonAceSingletonSuit()
{
    CursorScope keep(CurSuit);
    const i32 led = CurrentTrick[1].Suit;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (TrumpSuitIs(s) || s == led || HeldByRanks(CurSeat, s) != 1 || RankOf(CurSeat, s, 1) == kAce) continue;
        CurSuit = s;
        if (HasMasterCard()) continue;
        if ((!SuitContract || TrumpsAllAccounted()) && PartnerTopIsWinner(false)) continue;
        if (HasMasterCardWithTrick(true)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindShortLowSharedSuit()
{
    const i32 partner = PartnerSeat();
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (TrumpSuitIs(s)) continue;
        const i32 mine = HeldByRanks(CurSeat, s), theirs = HeldByRanks(partner, s);
        if (mine < 1 || mine > 2 || theirs < 1 || theirs > 2) continue;
        if (RankOf(CurSeat, s, 1) >= kJack || RankOf(partner, s, 1) >= kJack) continue;
        ChosenSuit = s;
        ChosenCardIdx = mine;
        return true;
    }
    return false;
}

bool FindBareAceOverPartnerJack()
{
    if (CombinedSuitLen() >= 5) return false;
    const i32 partner = PartnerSeat();
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == DealState.TrumpSuit) continue;
        if (HeldByRanks(CurSeat, s) != 1 || RankOf(CurSeat, s, 1) != kAce || RankOf(partner, s, 3) != kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool PlanAKJFinesseFromPartner()
{
    const i32 partner = PartnerSeat();
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == DealState.TrumpSuit || PlayedRankOf(s, 1) != 0 || RankOf(partner, s, 1) == 0) continue;
        if (RankOf(CurSeat, s, 2) != kKing || RankOf(CurSeat, s, 3) != kJack || RankAccountedForInSuit(s, kQueen))
            continue;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = partner;
        return true;
    }
    return false;
}

bool PlanSingletonHonourUnblock()
{
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit, led = CurrentTrick[1].Suit, trump = DealState.TrumpSuit;
    const i32 partner = PartnerSeat();
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == entry || s == trump) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() || HeldByRanks(CurSeat, s) != 1 || RankOf(CurSeat, s, 1) < kJack) continue;
        if (RankOf(partner, s, 4) < kEight) continue;
        bool winnerElsewhere = false;
        for (i32 x = kSpades; x <= kDiamonds && !winnerElsewhere; ++x) {
            if (x == s || x == led) continue;
            CurSuit = x;
            winnerElsewhere = PartnerTopIsWinner(false);
        }
        if (winnerElsewhere) continue;
        PlanSuits[0] = s;
        SeatSuitMemo.Seat = partner;
        SeatSuitMemo.Suit = s;
        return true;
    }
    return false;
}

bool PlanSecondLongSuit()
{
    CursorScope keep(CurSuit);
    const i32 l = LongestSideLongSuit(true);
    const i32 partner = PartnerSeat();
    if (!IsSuit(l) || (!HoldsAtLeast(CurSeat, l, 4) && !HoldsAtLeast(partner, l, 4))) return false;
    if (!SideDealtTopHonours(l, false) || !RankAccountedForInSuit(l, kJack) || !RankAccountedForInSuit(l, kTen))
        return false;
    bool planned = false;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == l || (!HoldsAtLeast(CurSeat, s, 4) && !HoldsAtLeast(partner, s, 4))) continue;
        CurSuit = s;
        const bool sixFit = CombinedSuitLenOf(s) == 6 && CountSideNinesUp(s) >= 5;
        const bool honoured = SideDealtTopHonours(s, false) && (IsCurSuitSideLong() || IsSolidMidFitSuit());
        if (!sixFit && !honoured) continue;
        PlanSuits[0] = s;
        PlanActiveF = true;
        planned = true;
    }
    return planned;
}

bool SideCurSuitAllWinners()
{
    if (!IsSuit(CurSuit) || !IsSeat(CurSeat)) return false;
    const i32 seen = CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false);
    if (seen == 13) return true;
    if (seen < 8) return false;
    const i32 partner = PartnerSeat();
    const i32 mine = RankOf(CurSeat, CurSuit, HeldByRanks(CurSeat, CurSuit));
    const i32 theirs = RankOf(partner, CurSuit, HeldByRanks(partner, CurSuit));
    i32 lowestPlayed = 0;
    for (i32 k = 1; k <= 13 && PlayedRankOf(CurSuit, k) != 0; ++k) lowestPlayed = PlayedRankOf(CurSuit, k);
    return (mine > theirs ? mine : theirs) > lowestPlayed;
}

bool PartnerAceOppositeVoid()
{
    const i32 led = CurrentTrick[1].Suit, partner = PartnerSeat();
    if (!HoldsExactly(partner, led, 2) || RankOf(partner, led, 1) < kTen) return false;
    if (!HoldsExactly(CurSeat, led, 3) || RankOf(CurSeat, led, 2) < kTen || ContractLevel() >= 6) return false;
    if (WinningCard.Seat == partner || WinningCard.Rank < kQueen || !FindVoidSideSuit()) return false;
    return RankOf(partner, ChosenSuit, 1) == kAce;
}

bool DevSuitLedLowCardsTest()
{
    const i32 l = CurrentTrick[1].Suit, partner = PartnerSeat();
    if (!IsSuit(l) || DevSuit != l || PlayedRankOf(l, 6) != 0) return false;
    if (RankOf(CurSeat, l, 2) >= kJack || RankOf(partner, l, 2) >= kJack || PlayedRankOf(l, 1) >= kJack) return false;
    const bool shortLow = PlayedRankOf(l, 4) == 0 && RankOf(CurSeat, l, 1) < kKing && !HoldsAtLeast(CurSeat, l, 4);
    const bool queenShort =
        RankOf(CurSeat, l, 1) == kQueen && !HoldsAtLeast(CurSeat, l, 4) && !HoldsAtLeast(partner, l, 4);
    return !shortLow && !queenShort;
}

bool RuleOfElevenAccounts()
{
    const i32 l = CurrentTrick[1].Suit, r = CurrentTrick[1].Rank, partner = PartnerSeat();
    if (!IsSuit(l) || r < 1) return false;
    i32 seen = 0;
    for (i32 q = r + 1; q <= kAce; ++q)
        if (SeatHoldsRank(CurSeat, l, q) || SeatHoldsRank(partner, l, q) || RankPlayedIn(l, q)) ++seen;
    return seen == 10 - r;
}

bool OnlyTopCardWins()
{
    const i32 l = CurrentTrick[1].Suit, partner = PartnerSeat();
    const i32 c1 = RankOf(CurSeat, l, 1), c2 = RankOf(CurSeat, l, 2);
    if (!IsSuit(l) || WinningCard.Suit != l || WinningCard.Rank <= c2) return false;
    if (c1 == kQueen && !HoldsAtLeast(CurSeat, l, 4) && c2 < kJack && RankOf(partner, l, 1) < kJack) return false;
    if (c2 == kKing || (c1 == kKing && !HoldsAtLeast(CurSeat, l, 3))) return false;
    return !(RankOf(partner, l, 1) == 0 && c2 < kTen);
}

bool PartnerCanRuffWeakSuitLow()
{
    const i32 trump = DealState.TrumpSuit, w = ShortWeakSuit, partner = PartnerSeat();
    CurSuit = trump;
    if (SideTrumpLen < 8 || !IsSuit(w) || RankOf(CurSeat, w, 1) == 0 || RankOf(CurSeat, w, 1) >= kNine) return false;
    return RankOf(partner, w, 1) == 0 && RankOf(partner, trump, 1) != 0 && RankOf(partner, trump, 1) < kNine;
}

bool TopTrumpWithExactGuard()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    const i32 top = RankOf(CurSeat, t, 1), n = HeldByRanks(CurSeat, t);
    return (top == kQueen && n == 4) || (top == kKing && n == 3) || (top == kAce && n == 2);
}

bool TopPlayedSecondIsMaster()
{
    if (!IsSuit(CurSuit) || RankOf(CurSeat, CurSuit, 1) == 0) return false;
    const i32 top = RankOf(CurSeat, CurSuit, 1), second = RankOf(CurSeat, CurSuit, 2);
    // The bottom of the unbroken run from the ace, the top card counted as played.
    i32 r = kAce;
    while (r >= 1 && (RankPlayedIn(CurSuit, r) || r == top)) --r;
    const i32 runLow = r + 1;
    if (second != 0 && runLow == second + 1) return true;
    return runLow <= top && PlayedCount(false) + BidSeatCurSuitLen() >= 12;
}

bool AceJackOverKingTest()
{
    const i32 l = CurrentTrick[1].Suit, partner = PartnerSeat();
    if (!HoldsAtLeast(CurSeat, l, 3) || RankOf(CurSeat, l, 1) != kAce || RankOf(CurSeat, l, 2) != kJack) return false;
    return HoldsExactly(partner, l, 2) && WinningCard.Seat != partner && WinningCard.Rank == kKing;
}

bool LedLongSuitNoPartnerEntry()
{
    if (!IsCurSuitSideLong()) return false;
    const i32 partner = PartnerSeat();
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (s != CurSuit && RankOf(CurSeat, s, 1) != 0 && RankOf(partner, s, 1) >= kQueen) return false;
    return true;
}

bool LongSuitRunsToContract()
{
    return PartnerShorterInSuit() && SuitRunMakesContract() && RankOf(PartnerSeat(), CurSuit, 1) < kTen;
}

bool HasMasterLhoNotOut(bool includeTrumps)
{
    const i32 entry = CurSuit;
    CursorScope keep(CurSuit);
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (!includeTrumps && (TrumpSuitIs(s) || LhoOutOfSuitOf(s))) continue;
        if (s == entry && RankOf(CurSeat, s, 1) <= WinningCard.Rank) continue;
        CurSuit = s;
        if (RankOf(CurSeat, s, 1) != 0 && HasMasterCard()) return true;
    }
    return false;
}

void ClearSeatSuitMemo() { SeatSuitMemo = TSeatSuitMemoRec{}; }

bool MasterWherePartnerHolds()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (HasMasterCard() && HeldCount(partner, s) > 0) return true;
    }
    return false;
}

bool RuleOfElevenOneUnseen()
{
    const i32 r = LedCardRank();
    if (r < 1 || r >= kJack) return false;  // no higher card can be the only one unseen
    const i32 d = DummySeat();
    const i32 second = SecondCardOfTrick().Rank;
    i32 seen = 0;
    for (i32 rank = r + 1; rank <= kAce; ++rank)
        if (SeatHoldsRank(CurSeat, CurSuit, rank) || SeatHoldsRank(d, CurSuit, rank) || rank == second) ++seen;
    if (seen + 1 != 10 - r) return false;
    const i32 dummyLen = HeldByRanks(d, CurSuit);
    if (HoldsExactly(CurSeat, CurSuit, 3) && OwnRankInCurSuit(1) >= kTen && dummyLen <= 5) return true;
    if (HoldsExactly(CurSeat, CurSuit, 2) && OwnRankInCurSuit(1) == kKing && OwnRankInCurSuit(2) >= kTen &&
        dummyLen <= 1)
        return true;
    return OwnRankInCurSuit(2) >= kTen && OwnRankInCurSuit(3) < kTen && DummyRank(CurSuit, 1) >= kTen &&
           DummyRank(CurSuit, 2) < kTen;
}

} // namespace kestrix
