#include "play/lead_chains/plan_ruff_entry_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

i32 P(i32 s, i32 n) { return RankOf(CurPartner(), s, n); }
i32 D(i32 s, i32 n) { return DealtRankOf(s, n); }
bool Accounted(i32 s, i32 rank) { return RankAccountedForInSuit(s, rank); }

enum class Skip { None, Trumps };

// Spades, hearts, clubs, diamonds with CurSuit on each (the services read
// it); the first suit that passes, 0 for none. CurSuit restored.
template <typename Pred>
i32 FirstSuit(Skip skip, Pred pass)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (skip == Skip::Trumps && s == TrumpSuitNow()) continue;
        CurSuit = s;
        if (pass(s)) return s;
    }
    return 0;
}

// The top trump of each opponent of CurSeat lies below `rank` (an empty
// slot, rank 0, outranks nothing).
bool OverBothOpponentsTrumps(i32 rank)
{
    const i32 t = TrumpSuitNow();
    return rank > RankOf(LhoOf(CurSeat), t, 1) && rank > RankOf(RhoOf(CurSeat), t, 1);
}

// The opponents hold no more trumps than CurSeat's counted trump length.
bool OpponentsTrumpsWithin(i32 n)
{
    return 13 - PlayedCountOf(TrumpSuitNow()) - SideSuitLenOf(TrumpSuitNow()) <= n;
}

void RecordRuffPlan()
{
    ActivatePlan(ChosenSuit);
    PlanHoldF = false;
    PlanKeepF = true;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
}

} // namespace

bool FindHonourDoubletonPartnerTen()
{
    const i32 s = FirstSuit(Skip::None, [](i32 s) {
        return RankStillOutIn(s, kAce) && P(s, 1) >= kQueen && P(s, 2) == kTen && P(s, 4) != 0 && PartnerMatchesLength() &&
               OwnRank(s, 2) != 0 && OwnRank(s, 1) >= kQueen && OwnRank(s, 3) == 0;
    });
    if (s == 0) return false;
    ChosenSuit = s;
    SetDeclarerLeadPlan(CurPartner(), s, true);
    ActivatePlan(s);
    PlanHoldF = false;
    return true;
}

bool FindFreshShortTopHonourSuit()
{
    const i32 s = FirstSuit(Skip::Trumps, [](i32 s) {
        return CombinedSuitLenOf(s) < 6 && PlayedRankOf(s, 1) == 0 && SideDealtTopHonours(s, false);
    });
    if (s == 0) return false;
    ChosenSuit = s;
    PlanSuits[0] = s;
    return true;
}

bool FindSplitTopsQueenOut()
{
    const i32 s = FirstSuit(Skip::Trumps, [](i32 s) {
        return OwnRank(s, 1) >= kKing && OwnRank(s, 2) == kJack && D(s, 3) != 0 && P(s, 1) >= kKing && P(s, 2) != 0 &&
               PlayedRankOf(s, 1) == 0 && CombinedSuitLenOf(s) == 5 && RankStillOutIn(s, kQueen);
    });
    if (s == 0) return false;
    ActivatePlan(s);
    SetDeclarerLeadPlan(CurPartner(), s, true);
    ChosenSuit = s;
    return true;
}

bool FindPartnerAQSuitAfterAKQ()
{
    if (!FindFreshAKQTripletonSuit()) return false;
    const i32 tops = ChosenSuit;
    const i32 s = FirstSuit(Skip::Trumps, [tops](i32 s) {
        return s != tops && PlayedRankOf(s, 1) == 0 && P(s, 1) == kAce && P(s, 2) == kQueen && D(s, 1) <= kNine &&
               D(s, 4) == 0 && OwnRank(s, 3) != 0 && RankStillOutIn(s, kKing) && CombinedSuitLenOf(s) == 7;
    });
    if (s == 0) return false;
    ChosenSuit = s;
    PlanRecFlag = true;
    return true;
}

bool FindKingSevenCardFinesse()
{
    const i32 s = FirstSuit(Skip::Trumps, [](i32 s) {
        return PlayedRankOf(s, 1) == 0 && P(s, 1) == kKing && P(s, 2) <= kTen && P(s, 3) >= kSeven && OwnRank(s, 2) >= kSeven &&
               CombinedSuitLenOf(s) == 7;
    });
    if (s == 0) return false;
    ChosenSuit = s;
    FinesseSuit = s;
    SetDeclarerLeadPlan(CurSeat, s, true);
    return true;
}

bool PlanFinesseLeadTrump()
{
    bool any = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow()) continue;
        if (OwnRank(s, 1) != kAce || P(s, 1) < kTen || OwnRank(s, 2) < kTen || P(s, 4) == 0 || OwnRank(s, 3) == 0 || !RankStillOutIn(s, kQueen) ||
            !RankStillOutIn(s, kKing))
            continue;
        ActivatePlan(s);
        SetDeclarerLeadPlan(CurPartner(), s, true);
        FinesseSuit = s;
        LdToPartnerF = true;
        ChosenSuit = TrumpSuitNow();
        any = true;
    }
    return any;
}

bool FindKQJFourAceOut()
{
    const i32 s = FirstSuit(Skip::Trumps, [](i32 s) {
        return D(s, 4) != 0 && D(s, 5) == 0 && PlayedRankOf(s, 1) == 0 && RankStillOutIn(s, kAce) && Accounted(s, kKing) &&
               Accounted(s, kQueen) && Accounted(s, kJack) && CombinedSuitLenOf(s) == 6;
    });
    if (s == 0) return false;
    ChosenSuit = s;
    ActivatePlan(s);
    PlanHoldF = false;
    return true;
}

bool PlanLowSuitRuffByPartner()
{
    if (!IsSeat(CurSeat) || !IsSuit(TrumpSuitNow())) return false;
    CursorScope keep(CurSuit);
    CurSuit = TrumpSuitNow();
    if (!PartnerMatchesLength()) return false;
    const i32 n = CountedSuitLen(true);
    if (!OpponentsTrumpsWithin(n) || !OverBothOpponentsTrumps(OwnRank(TrumpSuitNow(), n))) return false;
    if (!FindLowSuitPartnerVoid()) return false;
    RecordRuffPlan();
    return true;
}

bool PlanRuffPartnerHighTrumps()
{
    if (!IsSeat(CurSeat) || !IsSuit(TrumpSuitNow())) return false;
    CursorScope keep(CurSuit);
    CurSuit = TrumpSuitNow();
    if (!PartnerShorterInSuit()) return false;
    const i32 n = CountedSuitLen(true);
    if (!OpponentsTrumpsWithin(n) || !OverBothOpponentsTrumps(P(TrumpSuitNow(), 2))) return false;
    if (!FindDoubletonPartnerFourSuit()) return false;
    RecordRuffPlan();
    return true;
}

bool TwoSuiterToPartnerSingleton()
{
    if (!IsSeat(CurSeat) || P(TrumpSuitNow(), 1) == 0 || OppsDefeatWith(1, false)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b) || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    return OwnRank(s, 2) != 0 && s != TrumpSuitNow() && (s == a || s == b);
}

bool PartnerSingletonUnderMaster()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 s = FindPartnerSingleton();
    if (!IsSuit(s)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (P(TrumpSuitNow(), 1) == 0 || PlayedRankOf(s, 6) != 0 || OwnRank(s, 2) == 0 || !HasMasterCard() || HasTwoTopWinners() ||
        PartnerTopIsWinner(false))
        return false;
    return TrumpsAllAccounted() || !OppOutOfCurSuit();
}

bool PlannedSuitOppsOneCard()
{
    const i32 s = PlanSuits[0];
    const i32 t = TrumpSuitNow();
    if (!IsSeat(CurSeat) || !IsSuit(s) || s == t || P(s, 2) == 0) return false;
    if (PlayedCountOf(s) + SideSuitLenOf(s) != 12 || OwnRank(s, 1) != 0) return false;
    if (OwnRank(t, 2) == 0) return false;
    const i32 len = DummySeat() == CurSeat ? DummyTrumpLen() : BidSeatTrumpLen();
    if (P(t, 2) <= OwnRank(t, len - 1)) return false;
    if (!HasTrumpsAndOneSideSuit(false) || P(ChosenSuit, 1) == 0) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return !HasMasterCard() && !PartnerTopIsWinner(false);
}

bool FindPartnerEntryAndVoid()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 saved = ChosenSuit;
    CursorScope keep(CurSuit);
    ChosenSuit = TrumpSuitNow();
    if (FindPartnerEntry(true)) {
        CurSuit = ChosenSuit;
        if (PartnerTopTwoAreWinners() && FindSharedSuitLackingMaster(false) && FindSideSuitPartnerVoid()) return true;
    }
    ChosenSuit = saved;
    return false;
}

bool FindHonourShortLongSuitNoEntry()
{
    ChosenSuit = 0;
    if (!IsSeat(CurSeat)) return false;
    ChosenSuit = FirstSuit(Skip::Trumps, [](i32 s) {
        return P(s, 1) != 0 && PartnerMatchesLength() && IsCurSuitSideLong() && SideDealtTopHonours(s, false) &&
               OwnRank(s, 1) >= kJack && (OwnRank(s, 2) == 0 || (OwnRank(s, 2) >= kJack && OwnRank(s, 3) == 0));
    });
    return ChosenSuit > 0 && !FindPartnerEntry(true) && PartnerTopTrumpIsWinner();
}

void PlanChosenSuitForPartner()
{
    PlanHoldF = false;
    ActivatePlan(ChosenSuit);
    SetDeclarerLeadPlan(CurPartner(), ChosenSuit, false);
}

bool PlanVoidSuitPartnerKing(i32& singletonSuit)
{
    if (!IsSeat(CurSeat)) return false;
    // Without a side singleton of partner's there is nothing to measure the
    // void suit against: no.
    if (!LastPartnerSideSingleton(CurSeat)) return false;
    singletonSuit = ChosenSuit;
    if (!FindVoidSideSuit()) return false;
    const i32 v = ChosenSuit;
    if (P(v, 2) != kKing || SideSuitLenOf(v) + 2 >= SideSuitLenOf(singletonSuit)) return false;
    ActivatePlan(v);
    ChosenSuit = TrumpSuitNow();
    return true;
}

bool FindAceDoubletonPartnerThree()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (HeldCount(CurSeat, s) != 2 || RankOf(CurSeat, s, 1) != kAce || RankOf(CurSeat, s, 2) < kJack ||
            RankAccountedFor(kKing) || HeldCount(partner, s) != 3 || RankOf(partner, s, 1) < kJack)
            continue;
        ChosenSuit = s;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
