// The trump-drawing chain's top-trump leads: the top trump beside partner's
// trumps, the slam plans on dummy's long suit, and the declarer below
// dummy's top trump with its finesse and ruffing plans (three of them leave
// the chain at once), then the low leads beside partner's short trumps.
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "core/auction_position.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/singleton_trump_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;

using draw_terms::TrumpsAreLongFit;
bool Decide(bool& Done, bool chosen) { if (chosen) Done = true; return Done; }
i32 Partners(const Fact& f, i32 s, i32 k) { return RankOf(f.Partner, s, k); }
// --- The top trump beside partner's trumps.

bool CashTopTrumpRhoOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (OwnTop(t, 1) < kTen || !HoldsAtLeast(f.Partner, t, 2) || !TrumpsAreLongFit(f) || !RhoOutOfTrumps()) return false;
    if (!PartnerTopIsWinner(false) || !OwnHoldsAtLeast(ChosenSuit, 1) || SideTrumpLen < 9) return false;
    if (!IsOneTopHonourOut(true, false)) return false;
    return DecideHeldTop(Done);
}

bool TopFromShortTrumpsBesideEqualLength(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || !f.IsDecl || LowestCdOverDummyTop(true)) return false;
    if (!AreRanksEquivalentIn(Partners(f, t, 1), OwnTop(t, 1), t)) return false;
    if (OwnHoldsAtLeast(t, 3) || !HoldsAtLeast(f.Partner, t, 3)) return false;
    return DecideHeldTop(Done);
}

bool TopTrumpEightMissingJack(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (PlayedAtLeast(t, 2) || !TrumpsAreLongFit(f) || !f.IsDecl || !SolidTrumps || RankAccountedFor(kJack)) return false;
    if (SideTrumpLen != 8 || OwnTop(t, 2) < kQueen || Partners(f, t, 1) < kQueen) return false;
    if (!HoldsAtLeast(f.Partner, t, 3) || !OwnHoldsAtLeast(t, 3) || !OppsDefeatWith(1, false)) return false;
    return DecideHeldTop(Done);
}

bool TopTrumpBesidePartnersAce(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || !f.IsDecl || LowestCdOverDummyTop(true) || Partners(f, t, 1) != kAce) return false;
    const bool mine = Partners(f, t, 2) >= kJack ? OwnTop(t, 1) >= kJack : OwnTop(t, 1) == kQueen;
    if (!mine || !OwnHoldsAtLeast(t, 2) || !HoldsAtLeast(f.Partner, t, 2) || RankAccountedFor(kKing)) return false;
    return DecideHeldTop(Done);
}

bool SlamSetUpDummysAceLongSuit(bool& Done, Fact& f)
{
    const i32 d = DummyShape.LongSuit;
    if (ContractLevelChar() != '6' || !TrumpsAreLongFit(f) || !f.IsDecl || LowestCdOverDummyTop(true)) return false;
    if (!IsSuit(d) || d == f.Trumps || !HoldsAtLeast(f.Partner, d, 5) || Partners(f, d, 1) != kAce) return false;
    if (!HoldsExactly(CurSeat, d, 1) || !SolidTrumps || RankAccountedFor(kJack)) return false;
    if (!FindLongSuitSideAKNoQ() || !FindLongestSuitSideAKNoQ()) return false;
    ChosenSuit = d;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[0] = d;
    PlanActiveF = true;
    SetDeclarerLeadPlan(f.Partner, d, true);
    return true;
}

constexpr RuleFn<Fact> kTopTrumpRules[] = {
    CashTopTrumpRhoOut,
    TopFromShortTrumpsBesideEqualLength,
    TopTrumpEightMissingJack,
    TopTrumpBesidePartnersAce,
    SlamSetUpDummysAceLongSuit,
};

// --- The declarer below dummy's top trump.

enum class Below { NotFired, Decided, LeaveChain };

Below FinesseTowardPartnersAceQueen(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpHonourCount() != 5 || SideTrumpLen < 9 || PlayedAtLeast(t, 1)) return Below::NotFired;
    if (!OwnHoldsAtLeast(t, 2) || !HoldsAtLeast(f.Partner, t, 2) || !LastPartnerSideSingleton(CurSeat)) return Below::NotFired;
    if (HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true) || !FindFinesseTowardPartner(false)) return Below::NotFired;
    const i32 c = CurSuit;
    if (!IsSuit(c) || PlayedAtLeast(c, 1) || Partners(f, c, 1) != kAce || Partners(f, c, 2) != kQueen) return Below::NotFired;
    if (!AreRanksEquivalent(kQueen, OwnTop(c, 1)) || OppFirstBidByRHO() || ChooseLowOrTopCd() == 0) return Below::NotFired;
    Done = true;
    FinesseSuit = c;
    LdToPartnerF = true;
    return Below::LeaveChain;
}

Below SlamCashMasterOfSuitLed(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() != '6' || SideTrumpHonourCount() >= 4 || !SolidTrumps || SideTrumpLen < 9 || PlayedAtLeast(t, 1))
        return Below::NotFired;
    if (!OwnHoldsAtLeast(t, 2) || !HoldsAtLeast(f.Partner, t, 2) || !FindVoidSideSuit() || !LastPartnerSideSingleton(CurSeat))
        return Below::NotFired;
    if (ChosenSuit != LeadCard.Suit || !HasMasterIn(ChosenSuit) || CombinedChosenSuitLen() >= 7) return Below::NotFired;
    if (PartnerTopIsWinner(true) || FindPartnerEntry(false)) return Below::NotFired;
    // A rule that leaves the chain leaves it with a card.
    if (!DecideHeldTop(Done)) return Below::NotFired;
    return Below::LeaveChain;
}

Below FinessePlanInDummysLongSuit(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (Prefs.Basic || ContractLevelChar() >= '6' || f.CardsPlayed != 1 || !f.IsDecl || SideTrumpHonourCount() != 5) return Below::NotFired;
    if (SideTrumpLen != 9 || PlayedAtLeast(t, 1) || !OwnHoldsAtLeast(t, 6) || Partners(f, t, 2) < kNine) return Below::NotFired;
    if (!RankAccountedForInSuit(t, kNine) || Partners(f, t, 1) < kTen || !FindPartnerEntry(false)) return Below::NotFired;
    if (!IsSuit(d) || !PartnerHoldsMasterIn(d) || Partners(f, d, 2) != kQueen || CombinedSuitLenOf(d) <= 6) return Below::NotFired;
    if (!PartnerLacksMasterOutside(d, false) || !FindFinesseTowardPartner(true) || ChooseTopCard(true) == 0) return Below::NotFired;
    Done = true;
    PlanHoldF = false;
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
    SetDeclarerLeadPlan(f.Partner, CurSuit, false);
    return Below::LeaveChain;
}

// The side's plan moves to the chosen suit, led by the leader.
void PlanOnChosenSuit()
{
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
}

// The trump to lead once the declarer has settled on trumps: step d's cards
// in order; the last leads the lowest trump.
void TrumpBelowDummysTop(const Fact& f)
{
    const i32 t = f.Trumps, p = f.Partner;
    const i32 mineLen = BidSeatTrumpLen();
    CurSuit = ChosenSuit = t;
    TCallRec opp;
    OppFirstBid(opp);
    const bool oppsBidHigh = (opp.Level > '2' && OppFirstBidByRHO()) || (LeadDirDbl && !LhoMadePenaltyDbl());
    const bool partnerOneWinner = PartnerTopIsWinner(false) && !PartnerTopTwoAreWinners();
    const bool fourSmallFourth = OwnHoldsAtLeast(t, 4) && OwnTop(t, 4) < kJack;
    if (SolidTrumps && !PlayedAtLeast(t, 1) && (ContractLevelChar() == '4' || ContractLevelChar() == '5') && oppsBidHigh && partnerOneWinner
        && OwnTop(t, 2) >= kQueen && fourSmallFourth && HoldsAtLeast(p, t, 4) && Partners(f, t, 2) < kJack) {
        ChosenCardIdx = 1;
        return;
    }
    if (SolidTrumps && partnerOneWinner && OwnTop(t, 2) >= kQueen && OwnTop(t, mineLen) < Partners(f, t, 2) && fourSmallFourth
        && HoldsAtLeast(p, t, 3) && Partners(f, t, 2) < kJack && mineLen >= 2) {
        ChosenCardIdx = mineLen - 1;
        return;
    }
    if (ContractLevelChar() == '6' && !PlayedAtLeast(t, 1) && !RankAccountedFor(kAce) && !RankAccountedFor(kTen)
        && SideTrumpHonourCount() == 3 && DealtRankOf(t, 1) >= kQueen && SideTrumpLen == 9 && FindSideSingleton()
        && Partners(f, ChosenSuit, 1) == kAce && DealtRankOf(ChosenSuit, 1) < kJack && ChooseTopCard(true) != 0) {
        ChosenCardIdx = 1;
        return;
    }
    CurSuit = ChosenSuit = t;
    if (ContractLevelChar() < '6' && f.CardsPlayed == 1 && !PlayedAtLeast(t, 1) && DealtCountOf(t) == 5 && RankAccountedFor(kNine)
        && SideTrumpHonourCount() == 5 && SideTrumpLen == 9 && FindVoidSideSuit() && HoldsAtLeast(p, ChosenSuit, 1)
        && Partners(f, ChosenSuit, 1) < kQueen && FindSharedSuitNoMaster() && DealtRankOf(ChosenSuit, 1) == kKing
        && DealtCountOf(ChosenSuit) == 4 && DealtRankOf(ChosenSuit, 2) < kTen && HoldsExactly(p, ChosenSuit, 2)
        && Partners(f, ChosenSuit, 1) < kTen && OwnHoldsAtLeast(t, 4) && CombinedChosenSuitLen() == 6 && ChooseLowestCd()) {
        PlanOnChosenSuit();
        return;
    }
    CurSuit = t;
    const auto ruffingSuitLow = [&] {
        return LdForPartnerRuff() && ChosenSuit != t && !HasMasterIn(ChosenSuit)
               && PartnerTrumpCount() >= BidSeatChosenSuitLen() && !OppsDefeatWith(1, false) && IsOneOfTopFiveOut(t);
    };
    if (SolidTrumps && partnerOneWinner && ContractLevelChar() < '6' && ruffingSuitLow() && ChooseLowestCd()) return;
    CurSuit = t;
    if (draw_terms::TricksCompleted() < 4 && !SolidTrumps && SideTrumpHonourCount() == 4 && !RankAccountedFor(kAce) && ContractLevelChar() == '4'
        && LdForPartnerRuff() && ChosenSuit != t && OwnHoldsAtLeast(ChosenSuit, 2) && !HasMasterIn(ChosenSuit)
        && PartnerTrumpCount() >= BidSeatChosenSuitLen() && !OppsDefeatWith(1, false) && IsOneOfTopFiveOut(t)
        && SideUsedStayman() && PartnerLacksMasterOutside(ChosenSuit, false) && ChooseLowestCd()) {
        PlanOnChosenSuit();
        return;
    }
    CurSuit = t;
    const i32 d = DummyShape.LongSuit;
    if (draw_terms::TricksCompleted() <= 5 && SolidTrumps && f.IsDecl && SideTrumpLen == 8 && SideTrumpHonourCount() == 5
        && RankAccountedFor(kNine) && ContractLevelChar() == '4' && Partners(f, t, 1) >= kQueen && Partners(f, t, 2) < kNine
        && HoldsAtLeast(p, t, 3) && PartnerShorterInSuit() && IsSuit(d) && HoldsAtLeast(p, d, 5) && DealtCountOf(d) <= 2
        && Partners(f, d, 2) >= kQueen && FindPartnerWinnerSuitExcept(d, t) == 0 && CombinedSuitLenOf(d) == 7
        && ChooseTopCard(true) != 0) {
        SetDeclarerLeadPlan(CurSeat, t, false);
        PlanSuits[0] = t;
        return;
    }
    ChosenSuit = t;
    ChosenCardIdx = BidSeatChosenSuitLen();
}

Below DeclarerBelowDummysTopTrump(bool& Done, const Fact& f)
{
    if (!TrumpsAreLongFit(f) || !f.IsDecl || LowestCdOverDummyTop(true) || ChooseLowOrTopCd() == 0) return Below::NotFired;
    for (auto leave : {FinesseTowardPartnersAceQueen, SlamCashMasterOfSuitLed, FinessePlanInDummysLongSuit})
        if (leave(Done, f) == Below::LeaveChain) return Below::LeaveChain;
    Done = true;
    const i32 suit = ChosenSuit, slot = ChosenCardIdx, cur = CurSuit;
    TrumpBelowDummysTop(f);
    // A trump slot the leader no longer fills names no card: the card the
    // guard chose is led instead.
    if (!IsSuit(ChosenSuit) || RankOf(CurSeat, ChosenSuit, ChosenCardIdx) == 0) {
        ChosenSuit = suit;
        ChosenCardIdx = slot;
        CurSuit = cur;
    }
    return Below::Decided;
}

// --- Low leads beside partner's short trumps and voids.

bool LowUnderPartnersTouchingSingleton(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !CoverLedCd(true) || !IsSuit(CurSuit)) return false;
    if (Partners(f, CurSuit, 1) != OwnTop(CurSuit, 1) - 1 || Partners(f, CurSuit, 2) != 0) return false;
    return Decide(Done, ChooseLowestCard(true) != 0);
}

// Equal tops with partner short and the leader holding three.
bool EqualTopsPartnerShort(const Fact& f)
{
    const i32 c = CurSuit;
    return IsSuit(c) && AreRanksEquivalent(OwnTop(c, 1), Partners(f, c, 1)) && Partners(f, c, 3) == 0 && OwnHoldsAtLeast(c, 3);
}

bool LowOrTopWithEqualTops(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !CoverLedCd(true) || !EqualTopsPartnerShort(f)) return false;
    return Decide(Done, ChooseLowOrTopCd() != 0);
}

bool TowardPartnersVoidJackFourthTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!SolidTrumps || SideTrumpLen != 8 || DealtCountOf(t) != 4 || DealtRankOf(t, 4) != kJack) return false;
    if (!TrumpsAreLongFit(f) || !CoverLedCd(true) || Partners(f, t, 1) == 0 || !PartnerLacksMasterOutside(t, false)) return false;
    if (EqualTopsPartnerShort(f) || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    return DecideLowestCard(Done);
}

bool SlamLateTowardPartnersEntry(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() != '6' || f.CardsPlayed < 7 || PlayedAtLeast(t, 5) || SideTrumpLen != 9) return false;
    if (OwnTop(t, 1) != kAce || OwnTop(t, 2) < kJack || !OwnHoldsAtLeast(t, 3) || DealtCountOf(t) != 5) return false;
    if (!TrumpsAreLongFit(f) || !HoldsAtLeast(f.Partner, t, 3) || !EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 s = ChosenSuit;
    if (PlayedAtLeast(s, 2) || !HoldsAtLeast(f.Partner, s, 2) || !HasMasterIn(s) || !PartnerTopIsWinner(true)) return false;
    if (!RhoOutOfTrumps() || PlanHoldF || RankAccountedForInSuit(t, kKing) || !DecideLowestCard(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

// A side suit to lead for partner's ruff: the leader holds it and either
// lacks its master or holds two cards without two top winners.
bool RuffingSuitQualifies()
{
    if (!OwnHoldsAtLeast(ChosenSuit, 1)) return false;
    return !HasMasterIn(ChosenSuit) || (OwnHoldsAtLeast(ChosenSuit, 2) && !HasTwoTopWinnersInChosenSuit());
}

bool LeadForRuffPartnerTwoSuited(bool& Done, Fact& f)
{
    i32 x = 0;
    if (!TrumpsAreLongFit(f) || f.CardsPlayed <= 5 || ContractLevelChar() >= '6' || SideTrumpLen < 9 || !SolidTrumps) return false;
    if (!PartnerTrumpsAndOneSuit(x) || PlanSuits[0] != x || PlanActiveF || PlayedAtLeast(x, 8)) return false;
    if (SideDealtTopHonours(x, false) || !HoldsTopTrump(false) || !HoldsTopTrump(true)) return false;
    const bool found = (FindSideSuitPartnerVoid() && RuffingSuitQualifies())
                       || (HasTwoSideVoids(true, true) && RuffingSuitQualifies());
    return found && DecideLowestCard(Done);
}

bool DuckIntoPartnersQueen(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, last = LastTrick[1].Suit;
    if (!TrumpsAreLongFit(f) || f.CardsPlayed >= 4 || !IsGameReached() || !HoldsExactly(f.Partner, t, 1)) return false;
    if (Partners(f, t, 1) >= kEight || ContractLevelChar() >= '7' || SideTrumpLen != 8) return false;
    if (OwnTop(t, 3) != kQueen || OwnTop(t, 4) >= kJack || OwnTop(t, 5) != kEight || PlayedAtLeast(t, 3)) return false;
    if (!FindVoidSideSuit() || ChosenSuit != last || !HoldsAtLeast(f.Partner, ChosenSuit, 2)) return false;
    if (LhoOutOfChosenSuit() || !OppOutOfSuitOf(ChosenSuit) || PartnerTopIsWinner(true) || LongestSideLongSuit(true) != 0) return false;
    const i32 s = FindSuitToCash(t);
    if (s == 0 || !SideDealtTopHonours(s, false) || PartnerLacksMasterOutside(s, true)) return false;
    if (Partners(f, ChosenSuit, 2) != kQueen || !HoldsExactly(CurSeat, ChosenSuit, 2) || OwnTop(ChosenSuit, 1) >= kTen) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanRecFlag = true;
    LeadPlan.DeclSuit = last;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

bool TowardPartnersVoidContractInDanger(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !CoverLedCd(true) || !EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 s = ChosenSuit;
    if (!OwnHoldsAtLeast(s, 1) || PlayedAtLeast(s, 9) || OppOutOfSuitOf(s) || HasMasterIn(s)) return false;
    if (Partners(f, s, 1) != 0 || CombinedChosenSuitLen() >= 6 || !HoldsExactly(f.Partner, f.Trumps, 1)) return false;
    if (!OppsDefeatWith(1, false)) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kLowLeadRules[] = {
    LowUnderPartnersTouchingSingleton,
    LowOrTopWithEqualTops,
    TowardPartnersVoidJackFourthTrumps,
    SlamLateTowardPartnersEntry,
    LeadForRuffPartnerTwoSuited,
    DuckIntoPartnersQueen,
    TowardPartnersVoidContractInDanger,
};

template <std::size_t N>
bool FirstThatDecides(const RuleFn<Fact> (&rules)[N], bool& Done, Fact& f)
{
    for (RuleFn<Fact> rule : rules)
        if (rule(Done, f) && Done) return true;
    return Done;
}

} // namespace

DrawStep TopTrumpLeadsSlamPlans(bool& Decided, TDrawTrumpFacts& f)
{
    if (Decided) return DrawStep::Next;
    ChosenSuit = f.Trumps;
    if (FirstThatDecides(kTopTrumpRules, Decided, f)) return DrawStep::Next;
    switch (DeclarerBelowDummysTopTrump(Decided, f)) {
    case Below::LeaveChain: return DrawStep::Return;
    case Below::Decided: return DrawStep::Next;
    case Below::NotFired: break;
    }
    FirstThatDecides(kLowLeadRules, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
