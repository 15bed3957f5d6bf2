// Lead-suit finders for the declaring side and the defenders.
#include "play/predicates/lead_suit_finders.h"

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

i32 C(i32 suit, i32 k) { return RankOf(CurSeat, suit, k); }
i32 P(i32 suit, i32 k) { return IsSeat(CurSeat) ? RankOf(PartnerOf(CurSeat), suit, k) : 0; }
i32 Partner() { return IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0; }
i32 Trumps() { return DealState.TrumpSuit; }
bool IsTrump(i32 s) { return SuitContract && s == Trumps(); }
bool OppsHold(i32 rank) { return !RankAccountedFor(rank); }
bool IHold(i32 s, i32 n) { return HoldsAtLeast(CurSeat, s, n); }
bool PartnerHolds(i32 s, i32 n) { return HoldsAtLeast(Partner(), s, n); }
i32 PlayedPlusSide() { return PlayedCount(false) + SideSuitLen(); }

template <typename Test>
bool FirstSuit(bool skipTrumps, Test test)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (skipTrumps && IsTrump(s)) continue;
        CurSuit = s;
        if (test(s)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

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
    return FirstSuit(false, [except, rank](i32 s) { return s != except && IsCurSuitSideLong() && OppsHold(rank); });
}

} // namespace

bool PlanSuitPartnerVoidNearlyOut()
{
    const i32 skip = ChosenSuit;
    const bool found = FirstSuit(true, [skip](i32 s) {
        return s != skip && P(s, 1) == 0 && IHold(s, 2) && !HasMasterCard() && PlayedPlusSide() >= 12;
    });
    if (found) {
        SetPlan(ChosenSuit, CurSeat);
        LeadPlan.DeclMark = true;
    }
    return found;
}

bool PlanQThirdSuitPartnerVoid()
{
    const i32 entry = ChosenSuit;
    if (!FindSideSuitPartnerVoid() || IsTrump(ChosenSuit)) {
        ChosenSuit = entry;
        return false;
    }
    const i32 s = ChosenSuit;
    const bool found = C(s, 3) == kQueen && IHold(s, 4) && C(s, 4) < kTen && CombinedChosenSuitLen() < 6;
    if (found) {
        SetPlan(s, CurSeat);
        PlanActiveF = true;
    }
    ChosenSuit = entry;
    return found;
}

bool FindSuitMissingOnlyAce()
{
    const bool found = FirstSuit(false, [](i32 s) {
        return C(s, 1) != 0 && DealtRankOf(s, 1) != 0 && OppsHold(kAce) && RankAccountedFor(kKing) &&
               RankAccountedFor(kQueen) && RankAccountedFor(kJack) && RankAccountedFor(kTen) && CombinedSuitLen() >= 6;
    });
    if (found) {
        CursorScope keep(CurSuit);
        CurSuit = ChosenSuit;
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = PartnerMatchesLength() ? Partner() : CurSeat;
    }
    return found;
}

bool PlanAKDoubletonPartnerQ()
{
    const bool found = FirstSuit(true, [](i32 s) {
        return PlayedRankOf(s, 1) == 0 && HoldsExactly(CurSeat, s, 2) && C(s, 1) == kAce && C(s, 2) == kKing &&
               P(s, 1) == kQueen && PartnerHolds(s, 4);
    });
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
        if (IsTrump(s) || (excludeChosen && s == ChosenSuit)) continue;
        CurSuit = s;
        if (C(s, 1) == 0 || PlayedPlusSide() != 12 || SideHasMasterCard() ||
            !MakesContractWith(PartnerSuitLenCounted(false) - 1 + BidSeatTrumpLen()))
            continue;
        SetPlan(s, excludeChosen ? CurSeat : Partner());
        PlanActiveF = true;
        return true;
    }
    return false;
}

bool FindTouchingHonoursPartnerRuffs()
{
    const bool found = FirstSuit(true, [](i32 s) {
        const i32 top = C(s, 1);
        return IsSuit(Trumps()) && PartnerHolds(Trumps(), 2) && P(s, 1) == 0 && top >= kJack && C(s, 2) + 1 == top &&
               UnderThePlayedHonours(top, s);
    });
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
    const bool shape = (C(s, 1) == kTen && lengths < 9) || (C(s, 1) == kNine && tenLed && lengths <= 7);
    return shape && P(s, 1) == kAce && P(s, 2) == kQueen;
}

bool FindAQSuitPartnerDoubleton()
{
    return FirstSuit(true, [](i32 s) {
        return C(s, 1) == kAce && C(s, 2) == kQueen && IHold(s, 3) && C(s, 3) < kTen && HoldsExactly(Partner(), s, 2) &&
               P(s, 1) < kTen && OppsHold(kKing) && OppsHold(kJack);
    });
}

bool FindAceFinesseSuit()
{
    return FirstSuit(true, [](i32 s) {
        return C(s, 1) == kAce && C(s, 2) >= kJack && IHold(s, 3) && C(s, 3) < kTen && P(s, 1) >= kJack &&
               PartnerHolds(s, 2) && P(s, 2) < kTen && OppsHold(kKing);
    });
}

bool SideTopsEffectivelyTouch()
{
    const i32 c = C(CurSuit, 1), p = P(CurSuit, 1);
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
        if (P(s, 1) != 0 && !(P(s, 2) == kQueen && OppsHold(kKing))) return false;
    }
    return true;
}

bool FindMarkedSuitAceOut()
{
    if (!FindSuitUnderSixCombined(false)) return false;
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (!AceSuitMark(s) || C(s, 1) == 0) continue;
        if (!RankPlayedIn(s, kAce) && !SeatHoldsRank(CurSeat, s, kAce) && !SeatHoldsRank(Partner(), s, kAce)) {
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
        if (IsCurSuitSideLong() && OppsHold(kKing)) return true;
    }
    return false;
}

bool EarlyAceOutSuitFound()
{
    if (CardsPlayedByCurSeat() >= 5 || C(CurSuit, 1) < kTen || !IHold(CurSuit, 2) || SideHasMasterCard() ||
        !IsOneTopHonourOut(true, false))
        return false;
    return FindOtherMarkedSuitOppsHoldAce() || FindSuitMissingOnlyAce();
}

bool FindOtherSideAKQSuit()
{
    const i32 entry = CurSuit;
    return FirstSuit(true, [entry](i32 s) { return s != entry && SideDealtTopHonours(s, false); });
}

bool FindAceSuitPartnerSixKQOut()
{
    return FirstSuit(true, [](i32 s) {
        return C(s, 1) == kAce && DealtCountOf(s) >= 3 && PartnerHolds(s, 6) && P(s, 1) < kQueen &&
               PlayedRankOf(s, 1) == 0 && CombinedSuitLen() == 9 && OppsHold(kKing) && OppsHold(kQueen);
    });
}

bool FindTopHonourSuitAceOutEntry()
{
    const i32 lng = DummyShape.LongSuit;
    ChosenSuit = lng;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == lng) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() && CombinedSuitLen() >= 7 && C(s, 1) >= kQueen && P(s, 1) >= kQueen && OppsHold(kAce) &&
            FindPartnerEntry(true))
            return true;
    }
    return false;
}

bool FindLopsidedSuitOneOut()
{
    return FirstSuit(false, [](i32 s) {
        const bool lopsided = (IHold(s, 2) && !PartnerHolds(s, 2)) || (HoldsExactly(CurSeat, s, 1) && PartnerHolds(s, 2));
        return C(s, 1) != 0 && lopsided && !SideHasMasterCard() && PlayedPlusSide() == 12 && CountSideMasterSuits(true) >= 3;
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
    return FirstSuit(true, [](i32 s) {
        return PlayedRankOf(s, 1) == 0 && IHold(s, 4) && C(s, 1) <= kJack && C(s, 2) >= kNine && P(s, 1) == kAce &&
               P(s, 2) >= kNine && P(s, 2) <= kJack && PartnerHolds(s, 4);
    });
}

bool FindLongTopSuitPartnerVoid()
{
    return FirstSuit(false, [](i32 s) {
        const bool top = C(s, 1) >= kKing && IHold(s, 5) && (C(s, 2) >= kJack || (C(s, 2) == kTen && C(s, 3) == kNine));
        return CombinedSuitLen() >= 7 && P(s, 1) == 0 && top && !IsCurSuitSideLong() && IsSuit(Trumps()) &&
               PartnerHolds(Trumps(), 5);
    });
}

bool FindWeakLongFitSuit()
{
    return FirstSuit(false, [](i32 s) {
        return C(s, 2) < kKing && !IsCurSuitSideLong() &&
               ((P(s, 1) < kJack && CombinedSuitLen() >= 6) || (P(s, 1) < kQueen && CombinedSuitLen() >= 8));
    });
}

bool FindSideSuitBothSingleton()
{
    return FirstSuit(true, [](i32 s) {
        return HoldsExactly(CurSeat, s, 1) && HoldsExactly(Partner(), s, 1) && !SideHasMasterCard();
    });
}

bool FindVoidSuitPartnerHonour()
{
    return FirstSuit(true, [](i32 s) {
        const i32 top = P(s, 1);
        return IsSuit(Trumps()) && IHold(Trumps(), 2) && C(s, 1) == 0 && top >= kJack && UnderThePlayedHonours(top, s);
    });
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
    return PlayedPlusSide() >= 12;
}

bool PlanSuitOppsOut()
{
    if (!IsSuit(PlanSuits[0])) return false;
    CursorScope keep(CurSuit);
    CurSuit = PlanSuits[0];
    return PlayedPlusSide() == 13;
}

bool SuitOneOppOutSideLacksMaster()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (C(s, 1) == 0) continue;
        CurSuit = s;
        if (!SideHasMasterCard() && OppOutOfCurSuit() && !BothOppsOutOfSuit()) return true;
    }
    return false;
}

bool TrumpKingOutAfterAceTen()
{
    const i32 t = Trumps();
    if (!IsSuit(t) || SideTrumpLen < 8 || P(t, 1) >= kTen) return false;
    if (C(t, 3) != kNine && !(P(t, 1) == kNine && C(t, 3) >= kEight)) return false;
    if (PlayedRankOf(t, 1) != kAce || PlayedRankOf(t, 2) != kTen || PlayedRankOf(t, 3) >= kNine) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    if (!OppsHold(kKing) || !RankAccountedFor(kQueen) || !RankAccountedFor(kJack)) return false;
    return LastTrick[2].Rank == kTen || LastTrick[4].Rank == kTen;
}

i32 SideTopTrickCount()
{
    if (!IsSeat(CurSeat)) return 0;
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 h : {CurSeat, Partner()}) {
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
        if (!IsTrump(s) && s != ChosenSuit && C(s, 1) == 0) ++n;
    return n == 2;
}

} // namespace kestrix
