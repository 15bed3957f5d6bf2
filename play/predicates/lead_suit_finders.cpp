// Lead-suit finders for the declaring side and the defenders.
#include "play/predicates/lead_suit_finders.h"

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

void SetPlan(i32 suit, i32 seat)
{
    PlanSuits[0] = suit;
    LeadPlan.DeclSuit = suit;
    LeadPlan.DeclSeat = seat;
}

// CurSeat's top is below the highest card played and not just below the
// second highest.
bool UnderThePlayedHonours(i32 top, i32 s) { return top < PlayedRankOf(s, 1) && top + 1 != PlayedRankOf(s, 2); }

// A long-marked suit other than `except` where the opponents hold `rank`.
bool MarkedSuitOppsHold(i32 except, i32 rank)
{
    return ChooseFirstSuit([except, rank](i32 s) { return s != except && IsCurSuitSideLong() && RankStillOut(rank); });
}

} // namespace

bool PlanSuitPartnerVoidNearlyOut()
{
    const i32 skip = ChosenSuit;
    const bool found = ChooseFirstSuit([skip](i32 s) {
        return s != skip && PartnerRankChecked(s, 1) == 0 && OwnHoldsAtLeast(s, 2) && !HasMasterCard() && PlayedPlusSideLen() >= 12;
    }, ScanSuits::SideOnly);
    if (found) {
        SetPlan(ChosenSuit, CurSeat);
        LeadPlan.DeclMark = true;
    }
    return found;
}

bool PlanQThirdSuitPartnerVoid()
{
    const i32 entry = ChosenSuit;
    if (!FindSideSuitPartnerVoid() || TrumpSuitIs(ChosenSuit)) {
        ChosenSuit = entry;
        return false;
    }
    const i32 s = ChosenSuit;
    const bool found = OwnRank(s, 3) == kQueen && OwnHoldsAtLeast(s, 4) && OwnRank(s, 4) < kTen && CombinedChosenSuitLen() < 6;
    if (found) {
        SetPlan(s, CurSeat);
        PlanActiveF = true;
    }
    ChosenSuit = entry;
    return found;
}

bool FindSuitMissingOnlyAce()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 1) != 0 && DealtRankOf(s, 1) != 0 && RankStillOut(kAce) && RankAccountedFor(kKing) &&
               RankAccountedFor(kQueen) && RankAccountedFor(kJack) && RankAccountedFor(kTen) && CombinedSuitLen() >= 6;
    });
    if (found) {
        CursorScope keep(CurSuit);
        CurSuit = ChosenSuit;
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = PartnerMatchesLength() ? CurPartner() : CurSeat;
    }
    return found;
}

bool PlanAKDoubletonPartnerQ()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        return PlayedRankOf(s, 1) == 0 && HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kAce && OwnRank(s, 2) == kKing &&
               PartnerRankChecked(s, 1) == kQueen && PartnerHoldsAtLeast(s, 4);
    }, ScanSuits::SideOnly);
    if (found) {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
    }
    return found;
}

bool FindSuitOppsLoneWinner(bool excludeChosen)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s) || (excludeChosen && s == ChosenSuit)) continue;
        CurSuit = s;
        if (OwnRank(s, 1) == 0 || PlayedPlusSideLen() != 12 || SideHasMasterCard() ||
            !MakesContractWith(PartnerSuitLenCounted(false) - 1 + BidSeatTrumpLen()))
            continue;
        SetPlan(s, excludeChosen ? CurSeat : CurPartner());
        PlanActiveF = true;
        return true;
    }
    return false;
}

bool FindTouchingHonoursPartnerRuffs()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        const i32 top = OwnRank(s, 1);
        return IsSuit(TrumpSuitNow()) && PartnerHoldsAtLeast(TrumpSuitNow(), 2) && PartnerRankChecked(s, 1) == 0 && top >= kJack && OwnRank(s, 2) + 1 == top &&
               UnderThePlayedHonours(top, s);
    }, ScanSuits::SideOnly);
    if (found) {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
    }
    return found;
}

bool PartnerAQOverTen()
{
    const i32 s = ChosenSuit;
    if (!IsSuit(s)) return false;
    const i32 lengths = PartnerSuitLenCounted(true) + BidSeatChosenSuitLen();
    const bool tenLed = LeadCard.Suit == s && LeadCard.Rank == kTen && LeadCard.Seat == CurSeat;
    const bool shape = (OwnRank(s, 1) == kTen && lengths < 9) || (OwnRank(s, 1) == kNine && tenLed && lengths <= 7);
    return shape && PartnerRankChecked(s, 1) == kAce && PartnerRankChecked(s, 2) == kQueen;
}

bool FindAQSuitPartnerDoubleton()
{
    return ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 1) == kAce && OwnRank(s, 2) == kQueen && OwnHoldsAtLeast(s, 3) && OwnRank(s, 3) < kTen && HoldsExactly(CurPartner(), s, 2) &&
               PartnerRankChecked(s, 1) < kTen && RankStillOut(kKing) && RankStillOut(kJack);
    }, ScanSuits::SideOnly);
}

bool FindAceFinesseSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 1) == kAce && OwnRank(s, 2) >= kJack && OwnHoldsAtLeast(s, 3) && OwnRank(s, 3) < kTen && PartnerRankChecked(s, 1) >= kJack &&
               PartnerHoldsAtLeast(s, 2) && PartnerRankChecked(s, 2) < kTen && RankStillOut(kKing);
    }, ScanSuits::SideOnly);
}

bool SideTopsEffectivelyTouch()
{
    const i32 c = OwnRank(CurSuit, 1), p = PartnerRankChecked(CurSuit, 1);
    if (c == 0 || p == 0) return false;
    const i32 high = c > p ? c : p, low = c > p ? p : c;
    return high - low == 1 || (high - low == 2 && IsRankPlayed(low + 1));
}

bool FinesseSuitWithSecondTouch()
{
    CursorScope keep(CurSuit);
    if (!FindFinesseTowardPartner(false) || !IsCurSuitSideLong()) return false;
    const i32 x = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        ChosenSuit = s;
        if (s == x || !IsChosenSuitSideLong()) continue;
        if (FindSecondTouchSuit() && CurSuit == s) return true;
    }
    return false;
}

bool PartnerVoidOrAQEverywhere()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (PartnerRankChecked(s, 1) != 0 && !(PartnerRankChecked(s, 2) == kQueen && RankStillOut(kKing))) return false;
    }
    return true;
}

bool FindMarkedSuitAceOut()
{
    if (!FindSuitUnderSixCombined(false)) return false;
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (!AceSuitMark(s) || OwnRank(s, 1) == 0) continue;
        if (!RankPlayedIn(s, kAce) && !SeatHoldsRank(CurSeat, s, kAce) && !SeatHoldsRank(CurPartner(), s, kAce)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindOtherMarkedSuitOppsHoldRank(i32 rank)
{
    if (FiveCdSuit <= 0) return false;
    return MarkedSuitOppsHold(FiveCdSuit, rank);
}

bool FindOtherMarkedSuitOppsHoldAce() { return MarkedSuitOppsHold(FiveCdSuit, kAce); }

bool HasOtherMarkedSuitOppsHoldKing()
{
    const i32 except = LongestSideLongSuit(false);
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == except) continue;
        CurSuit = s;
        if (IsCurSuitSideLong() && RankStillOut(kKing)) return true;
    }
    return false;
}

bool EarlyAceOutSuitFound()
{
    if (CardsPlayedByCurSeat() >= 5 || OwnRank(CurSuit, 1) < kTen || !OwnHoldsAtLeast(CurSuit, 2) || SideHasMasterCard() ||
        !IsOneTopHonourOut(true, false))
        return false;
    return FindOtherMarkedSuitOppsHoldAce() || FindSuitMissingOnlyAce();
}

bool FindOtherSideAKQSuit()
{
    const i32 entry = CurSuit;
    return ChooseFirstSuit([entry](i32 s) { return s != entry && SideDealtTopHonours(s, false); }, ScanSuits::SideOnly);
}

bool FindAceSuitPartnerSixKQOut()
{
    return ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 1) == kAce && DealtCountOf(s) >= 3 && PartnerHoldsAtLeast(s, 6) && PartnerRankChecked(s, 1) < kQueen &&
               PlayedRankOf(s, 1) == 0 && CombinedSuitLen() == 9 && RankStillOut(kKing) && RankStillOut(kQueen);
    }, ScanSuits::SideOnly);
}

bool FindTopHonourSuitAceOutEntry()
{
    const i32 lng = DummyShape.LongSuit;
    ChosenSuit = lng;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == lng) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() && CombinedSuitLen() >= 7 && OwnRank(s, 1) >= kQueen && PartnerRankChecked(s, 1) >= kQueen && RankStillOut(kAce) &&
            FindPartnerEntry(true))
            return true;
    }
    return false;
}

bool FindLopsidedSuitOneOut()
{
    return ChooseFirstSuit([](i32 s) {
        const bool lopsided = (OwnHoldsAtLeast(s, 2) && !PartnerHoldsAtLeast(s, 2)) || (HoldsExactly(CurSeat, s, 1) && PartnerHoldsAtLeast(s, 2));
        return OwnRank(s, 1) != 0 && lopsided && !SideHasMasterCard() && PlayedPlusSideLen() == 12 && CountSideMasterSuits(true) >= 3;
    });
}

bool FindSuitUnderSixCombined(bool setChosen)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (PartnerSuitLenCounted(false) + SuitLenOfCurSuit() < 6) {
            if (setChosen) ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindPartnerAceLongSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return PlayedRankOf(s, 1) == 0 && OwnHoldsAtLeast(s, 4) && OwnRank(s, 1) <= kJack && OwnRank(s, 2) >= kNine && PartnerRankChecked(s, 1) == kAce &&
               PartnerRankChecked(s, 2) >= kNine && PartnerRankChecked(s, 2) <= kJack && PartnerHoldsAtLeast(s, 4);
    }, ScanSuits::SideOnly);
}

bool FindLongTopSuitPartnerVoid()
{
    return ChooseFirstSuit([](i32 s) {
        const bool top = OwnRank(s, 1) >= kKing && OwnHoldsAtLeast(s, 5) && (OwnRank(s, 2) >= kJack || (OwnRank(s, 2) == kTen && OwnRank(s, 3) == kNine));
        return CombinedSuitLen() >= 7 && PartnerRankChecked(s, 1) == 0 && top && !IsCurSuitSideLong() && IsSuit(TrumpSuitNow()) &&
               PartnerHoldsAtLeast(TrumpSuitNow(), 5);
    });
}

bool FindWeakLongFitSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 2) < kKing && !IsCurSuitSideLong() &&
               ((PartnerRankChecked(s, 1) < kJack && CombinedSuitLen() >= 6) || (PartnerRankChecked(s, 1) < kQueen && CombinedSuitLen() >= 8));
    });
}

bool FindSideSuitBothSingleton()
{
    return ChooseFirstSuit([](i32 s) {
        return HoldsExactly(CurSeat, s, 1) && HoldsExactly(CurPartner(), s, 1) && !SideHasMasterCard();
    }, ScanSuits::SideOnly);
}

bool FindVoidSuitPartnerHonour()
{
    return ChooseFirstSuit([](i32 s) {
        const i32 top = PartnerRankChecked(s, 1);
        return IsSuit(TrumpSuitNow()) && OwnHoldsAtLeast(TrumpSuitNow(), 2) && OwnRank(s, 1) == 0 && top >= kJack && UnderThePlayedHonours(top, s);
    }, ScanSuits::SideOnly);
}

bool LoneMasterWithoutEntry()
{
    const i32 entry = ChosenSuit;
    bool answer = false;
    if (FindMasterCardSuit() && !HasTwoTopWinnersInChosenSuit()) {
        const bool early = !(SuitContract && !TrumpsAllAccounted()) || PlayedCountOf(ChosenSuit) < 5;
        answer = early && !PartnerTopIsWinner(true) && !HasEntrySuitOutside(true);
    }
    ChosenSuit = entry;
    return answer;
}

bool ChosenSuitNearlyExhausted()
{
    if (!IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return PlayedPlusSideLen() >= 12;
}

bool PlanSuitOppsOut()
{
    if (!IsSuit(PlanSuits[0])) return false;
    CursorScope keep(CurSuit);
    CurSuit = PlanSuits[0];
    return PlayedPlusSideLen() == 13;
}

bool SuitOneOppOutSideLacksMaster()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (OwnRank(s, 1) == 0) continue;
        CurSuit = s;
        if (!SideHasMasterCard() && OppOutOfCurSuit() && !BothOppsOutOfSuit()) return true;
    }
    return false;
}

bool TrumpKingOutAfterAceTen()
{
    const i32 t = TrumpSuitNow();
    if (!IsSuit(t) || SideTrumpLen < 8 || PartnerRankChecked(t, 1) >= kTen) return false;
    if (OwnRank(t, 3) != kNine && !(PartnerRankChecked(t, 1) == kNine && OwnRank(t, 3) >= kEight)) return false;
    if (PlayedRankOf(t, 1) != kAce || PlayedRankOf(t, 2) != kTen || PlayedRankOf(t, 3) >= kNine) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    if (!RankStillOut(kKing) || !RankAccountedFor(kQueen) || !RankAccountedFor(kJack)) return false;
    return LastTrick[2].Rank == kTen || LastTrick[4].Rank == kTen;
}

i32 SideTopTrickCount()
{
    if (!IsSeat(CurSeat)) return 0;
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 h : {CurSeat, CurPartner()}) {
            const i32 o = PartnerOf(h);
            const i32 top = RankOf(h, s, 1), other = RankOf(o, s, 1);
            if (RankOf(h, s, 2) >= kKing) count += 2;
            else if (top == kKing && other == kAce) count += 2;
            else if (top == kAce && other != kKing) count += 1;
        }
    return count;
}

i32 CountSideMasterSuits(bool skipCurSuit)
{
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (skipCurSuit && s == entry) continue;
        CurSuit = s;
        n += SideHasMasterCard();
    }
    return n;
}

bool SideMastersEverySuit()
{
    const i32 n = CountSideMasterSuits(false);
    if (n == 4) return true;
    if (SuitContract || n != 3) return false;
    CursorScope keep(CurSuit);
    return FindMarkedSuitAceOut();
}

bool TwoSideVoids()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (!TrumpSuitIs(s) && s != ChosenSuit && OwnRank(s, 1) == 0) ++n;
    return n == 2;
}

} // namespace kestrix
