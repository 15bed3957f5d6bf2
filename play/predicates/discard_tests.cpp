#include "play/predicates/discard_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {


bool FindLongGoodSuit()
{
    if (!ChooseFirstSuit([](i32 s) {
            return !IsTheTrumpSuit(s) && RankStillOut(kAce) && OwnRank(s, 1) == kKing && CombinedSuitLen() >= 6 &&
                   HoldsExactly(CurPartner(), s, 2) && CurPartnerRank(s, 2) >= kEight && PlayedCountOf(s) == 0 && OwnRank(s, 4) >= kEight;
        }))
        return false;
    LongGoodSuit = ChosenSuit;
    return true;
}

bool DummyQueenThirdInSideSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTheTrumpSuit(s) && DummyRank(s, 3) == kQueen) return true;
    return false;
}

bool FindSolidLongSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!OwnHoldsAtLeast(s, 1) || !IsCurSuitSideLong() || CombinedSuitLen() < 7) continue;
        bool all = true;
        for (i32 r : {kJack, kQueen, kKing, kAce}) {
            if (RankAccountedFor(r)) ChosenSuit = s;
            else all = false;
        }
        if (all) return true;
    }
    return false;
}

bool CurSuitNoTopsPartnerTrumpsEnough()
{
    if (SideHasMasterCard()) return false;
    if (PartnerHoldsAtLeast(ShortWeakSuit, 2)) return false;
    if (PlayedCount(false) > 2) return false;
    if (PartnerTrumpCount() < BidSeatCurSuitLen()) return false;
    return OwnRank(CurSuit, 1) < kKing && CurPartnerRank(CurSuit, 1) < kKing;
}

bool FindDoubletonPartnerVoid()
{
    return ChooseFirstSuit([](i32 s) { return !IsTheTrumpSuit(s) && HoldsExactly(CurSeat, s, 2) && !PartnerHoldsAtLeast(s, 1) && !HasMasterIn(s); });
}

bool FindWeakDoubletonBesideVoid()
{
    const i32 saved = ChosenSuit;
    if (!FindVoidSideSuit()) {
        ChosenSuit = saved;
        return false;
    }
    const i32 v = ChosenSuit;
    const bool voidSuitHigh = CurPartnerRank(v, 1) >= kKing && PlayedRankOf(v, 1) >= kKing;
    if (voidSuitHigh)
        for (i32 s = 1; s <= 4; ++s) {
            if (IsTheTrumpSuit(s) || s == v || s == saved) continue;
            if (!SideDealtTopHonours(s, true) && HoldsExactly(CurSeat, s, 2) && PartnerHoldsAtLeast(s, 2) && OwnRank(s, 1) < kJack) {
                PlanSuits[0] = v;
                ChosenSuit = s;
                return true;
            }
        }
    ChosenSuit = saved;
    return false;
}

bool FindSuitDummyShortBidLong()
{
    for (i32 s = 1; s <= 4; ++s)
        if (DummyStartSuitLenOf(s) < 3 && BidHand[s][5].Rank != 0 && BidHand[s][1].Rank < kTen && OwnHoldsAtLeast(s, 1)) {
            ChosenSuit = CurSuit;
            MarkChosenSuitForSeat();
            CurSuit = s;
            CurCardIdx = BidSeatCurSuitLen();
            return true;
        }
    return false;
}

bool FindQueenAfterJackPlayed()
{
    const i32 entry = CurSuit;
    const i32 p = CurPartner(), d = DummySeat();
    auto stranger = [p, d](i32 seat) { return IsSeat(seat) && seat != CurSeat && seat != p && seat != d; };
    for (i32 s : {kSpades, kHearts}) {
        if (s == ChosenSuit || (s == kHearts && ChosenSuit != kSpades)) continue;
        CurSuit = s;
        const TCardRec& h1 = PlayedCards[s][1];
        const TCardRec& h2 = PlayedCards[s][2];
        const bool jackFell = h1.Rank == kJack || (h1.Rank == kAce && h2.Rank == kJack && stranger(h2.Seat));
        if (!DummyHasMasterCard() && OwnRank(s, 1) == kQueen && jackFell && stranger(h1.Seat)) {
            ChosenSuit = s;
            SuitToNote = ChosenSuit;
            NoteOwnSuitSlot();
            return true;
        }
    }
    CurSuit = entry;
    return false;
}

bool ChosenSuitLongForLevel()
{
    const i32 level = ContractLevel();
    return level < 7 && IsSuit(ChosenSuit) && OwnHoldsAtLeast(ChosenSuit, 8 - level);
}

bool CashInDummyVoidDefeats()
{
    CursorScope keep(CurSuit);
    CurSuit = CountedHandVoidSuit();
    if (CurSuit == 0 || !HasMasterCard()) return false;
    if (DefeatsContractWith(2)) return true;
    if (SecondBecomesMasterAfterTop() && DefeatsContractWith(3)) return true;
    return OwnHoldsAtLeast(CurSuit, 3) && PlayedCount(false) >= 4 && MasterAfterTwoTopsAndDummy() && DefeatsContractWith(4);
}

bool FindDummyLongSuitKingSecond()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && s == DummyShape.LongSuit && DummyRank(s, 2) == kKing && DummyStartSuitLenOf(s) >= 5 &&
               BidHand[s][4].Rank == 0 && OwnHoldsAtLeast(s, 1) && OwnRank(s, 1) < kTen;
    });
}

bool FindMasterSuitOutstanding()
{
    const i32 entry = CurSuit;
    const bool ta = TrumpsAllAccounted();
    const bool def = BidSeatIsDefender();
    return ChooseFirstSuit([entry, ta, def](i32 s) {
        if (IsTheTrumpSuit(s) || s == entry || !HasMasterCard() || !OwnHoldsAtLeast(s, 2)) return false;
        if (SuitContract && !ta) return true;
        return PlayedCount(false) + (def ? BidSeatCurSuitLen() : SideSuitLen()) < 12;
    });
}

bool FindMasterSuitLowCard(i32 exceptSuit)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || s == exceptSuit) continue;
        CurSuit = s;
        if (!OwnHoldsAtLeast(s, 3) || !HasMasterCard() || PartnerTopIsWinner(false)) continue;
        const i32 slot = ChooseLowestCard(true);
        if (slot != 0 && RankOf(CurSeat, CurSuit, slot) < kEight) return true;
    }
    return false;
}

bool TopThreeHoldTenToQueen()
{
    for (i32 k = 1; k <= 3; ++k)
        if (OwnRank(CurSuit, k) >= kTen && OwnRank(CurSuit, k) <= kQueen) return true;
    return false;
}

bool JackTopDummyHonourSecond()
{
    return OwnRank(CurSuit, 1) == kJack && PlayedRankOf(CurSuit, 1) < kJack && CurCardIdx == 4 && DummyRank(CurSuit, 2) >= kQueen &&
           CurSuit == DummyShape.LongSuit;
}

bool PartnerSecondTouchesWinner()
{
    if (TrickPos < 2 || !TrumpsAllAccounted() || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 led = CurrentTrick[1].Suit;
    if (OwnHoldsAtLeast(led, 1) || WinningCard.Seat != CurPartner() || !PartnerWinsTrick()) return false;
    return CurPartnerRank(CurSuit, 2) == WinningCard.Rank - 1;
}

bool PickSuitDummyNotVoid()
{
    if (SuitContract && HoldsAtLeast(DummySeat(), DealState.TrumpSuit, 1)) return false;
    i32 x = 0, y = 0;
    if (!BidSeatHeldPair(x, y)) return false;
    if (CountedLenRef(x) == 0) ChosenSuit = y;
    else if (CountedLenRef(y) == 0) ChosenSuit = x;
    else return false;
    return true;
}

bool ChosenSuitTopWins()
{
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    if (!IsSuit(CurSuit)) return false;
    const i32 n = BidSeatCurSuitLen();
    const i32 top = OwnRank(CurSuit, 1), second = OwnRank(CurSuit, 2);
    return IsCurSuitSideLong() || (HasMasterCard() && n == 1) || (n >= 2 && second == top - 1) ||
           (n >= 2 && second == top - 2 && PlayedRankOf(CurSuit, 1) == top - 1);
}

bool ChosenSuitTrumpOrSingle() { return ChosenSuit == DealState.TrumpSuit || !OwnHoldsAtLeast(ChosenSuit, 2); }

bool OtherTwoSuitsSolidLong()
{
    i32 f = 0, l = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTheTrumpSuit(s) && s != ShortWeakSuit) {
            if (f == 0) f = s;
            l = s;
        }
    i32 first = 0, second = 0;
    if (f == 1 && l == 2) first = 3, second = 4;
    else if (f == 1 && l == 3) first = 2, second = 4;
    else if (f == 1 && l == 4) first = 3, second = 2;
    else if (f == 3 && l == 4) first = 1, second = 2;
    else if (f == 2 && l == 3) first = 1, second = 4;
    else return false;
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 s : {first, second}) {
        CurSuit = s;
        if (!IsCurSuitSideLong() || !SideHoldsAKQ(false, found)) return false;
    }
    return true;
}

bool LongSuitMissingHonour()
{
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        for (i32 r : {kQueen, kKing, kAce})
            if (RankStillOut(r) && OwnHoldsAtLeast(s, 1) && IsCurSuitSideLong() && CombinedSuitLen() >= 7) {
                ChosenSuit = s;
                found = true;
            }
    }
    return found;
}

bool FindLongSuitToPlanWithEntry()
{
    if (!ChooseFirstSuit([](i32 s) {
            return IsCurSuitSideLong() && CurPartnerRank(s, 1) >= kQueen && !PartnerHoldsAtLeast(s, 3) && OwnRank(s, 1) >= kQueen && PlayedCountOf(s) == 0 &&
                   RankStillOut(kJack) && RankStillOut(kTen) && CombinedSuitLen() >= 8 && HasEntrySuitOutside(false);
        }))
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool PartnerAceOppKingInLongSuit()
{
    if (!ChooseFirstSuit([](i32 s) { return IsCurSuitSideLong() && CurPartnerRank(s, 1) == kAce && RankStillOut(kKing); })) return false;
    LdToPartnerF = true;
    return true;
}

bool LongSuitMissingQueen()
{
    return ChooseFirstSuit([](i32) { return IsCurSuitSideLong() && RankStillOut(kQueen); });
}

bool LongSideSuitMissingAce()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && RankStillOut(kAce) && OwnHoldsAtLeast(s, 1) && IsCurSuitSideLong() && CombinedSuitLen() >= 7;
    });
}

bool LongSuitMissingOnlyAce()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && RankStillOut(kAce) && !RankStillOut(kKing) && !RankStillOut(kQueen) &&
               (RankAccountedFor(kJack) || (RankAccountedFor(kTen) && RankAccountedFor(kNine))) && OwnHoldsAtLeast(s, 1) &&
               CombinedSuitLen() >= 7;
    });
}

bool PartnerHonourGuardedByLength()
{
    const i32 s = CurSuit;
    if (OwnRank(s, 1) >= kTen) return false;
    const i32 p1 = CurPartnerRank(s, 1);
    return (p1 == kKing && OwnHoldsAtLeast(s, 3)) || (p1 == kQueen && OwnHoldsAtLeast(s, 4)) || (p1 == kJack && OwnHoldsAtLeast(s, 5));
}

bool TrumpsReachContract() { return MakesContractWith(BidSeatTrumpLen()); }

bool HasTrumpsAndOneSideSuit(bool usePartner)
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat);
    if (usePartner) CurSeat = PartnerOf(CurSeat);
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && OwnHoldsAtLeast(s, 1)) {
            ChosenSuit = s;
            ++n;
        }
    return n == 1 && OwnHoldsAtLeast(t, 1);
}

void GetSideMarkedSuits(i32& s, i32& h, i32& d, i32& c)
{
    if (!IsSeat(CurSeat)) return;
    if (SideSuitMarkOf(CurSeat, kSpades)) s = kSpades;
    if (SideSuitMarkOf(CurSeat, kHearts)) h = kHearts;
    if (SideSuitMarkOf(CurSeat, kClubs)) c = kClubs;
    if (SideSuitMarkOf(CurSeat, kDiamonds)) d = kDiamonds;
}

bool FindSuitBidSeatHoldsRest()
{
    return ChooseFirstSuit([](i32 s) { return OwnHoldsAtLeast(s, 1) && PlayedCount(false) + BidSeatCurSuitLen() == 13; });
}

bool PickDummyVoidSuitLowCard()
{
    if (SuitContract && HoldsAtLeast(DummySeat(), DealState.TrumpSuit, 1)) return false;
    i32 x = 0, y = 0;
    if (!BidSeatHeldPair(x, y)) return false;
    i32 pick = 0;
    if (CountedLenRef(x) == 0 && HeldLenRef(x) >= HeldLenRef(y)) pick = x;
    else if (CountedLenRef(y) == 0 && HeldLenRef(y) >= HeldLenRef(x)) pick = y;
    if (pick == 0) return false;
    ChosenSuit = pick;
    ChosenCardIdx = HeldLenRef(pick);
    return true;
}

bool LowestCardOutsideSuit()
{
    ChosenSuit = 0;
    if (!IsSuit(CurSuit)) return false;
    i32 best = 0, bestValue = 0;
    for (i32 s : {kClubs, kDiamonds, kHearts, kSpades}) {
        if (s == CurSuit || HeldLenRef(s) == 0) continue;
        const i32 value = IsTheTrumpSuit(s) ? OwnRank(s, 1) : OwnRank(s, HeldLenRef(s));
        if (best == 0 || value < bestValue) {
            best = s;
            bestValue = value;
        }
    }
    if (best == 0) return false;
    ChosenSuit = best;
    CurSuit = best;
    CurCardIdx = HeldLenRef(best);
    return true;
}

bool PartnerMasterOnlyInShortWeakSuit()
{
    return PartnerHoldsMasterIn(ShortWeakSuit) && PartnerLacksMasterOutside(ShortWeakSuit, false);
}

} // namespace kestrix
