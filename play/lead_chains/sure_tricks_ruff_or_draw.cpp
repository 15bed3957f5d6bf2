// Slams leave the inline cascade here; below them: cash the suits that are
// all ours when the sure winners make the contract exactly, continue the long
// suit while its ace is out, a few trump-management leads, and the
// ruff-or-draw block.
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using Fact = TLeadFacts;

// Cashing is safe from partner's ruff: a game, no ruff lead for partner,
// only a trump one, or a suit the opponents already ruffed.
bool PartnerRuffCheckPasses(const Fact& f)
{
    return IsGameReached() || !LdForPartnerRuff() || ChosenSuit == f.Trumps || OppRuffedSuit() == ChosenSuit;
}

bool KnockOutAceKingWithTopFourTrumps(bool& Done, Fact& f)
{
    if (Done || Mine(f.Trumps, 4) != kJack || SideTrumpLen != 7 || !BelowSlamContract() || !PartnerRuffCheckPasses(f)) return false;
    if (!WinnersExactlyMakeContract() || !FindSuitAllOursToCash() || !FindSuitToKnockOutAK()) return false;
    return LeadTopIn(ChosenSuit, Done);
}

// The three vetoes on cashing, in order; each reads ChosenSuit as the
// earlier tests left it.
bool RuffingInPartnersHandWins(const Fact& f)
{
    const i32 t = f.Trumps;
    if (!f.TrumpsGone || !EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 s = ChosenSuit;
    if (!PardHolds(f, s, 2) || !IHold(s, 2) || HasMasterIn(s) || PartnerTopIsWinner(true) || !OppsDefeatWith(2, false))
        return false;
    if (!IsSuit(PlanSuits[0]) || !PartnerHasMasterIn(PlanSuits[0]) || Mine(t, BidSeatTrumpLen()) >= Pard(f, t, 1))
        return false;
    return MakesContractWith(BidSeatTrumpLen() + BidSeatChosenSuitLen() - 1) &&
           BidSeatChosenSuitLen() - 1 <= PartnerTrumpCount();
}

bool PartnersSingletonWithoutMaster(const Fact& f)
{
    return !OppsDefeatWith(2, false) && PardHolds(f, f.Trumps, 1) && LastPartnerSideSingleton(CurSeat) &&
           !HasMasterIn(ChosenSuit);
}

bool LosingSingletonPartnerVoid(const Fact& f)
{
    return f.TrumpsGone && PardHolds(f, f.Trumps, 1) && OppsDefeatWith(1, false) && IsChosenSuitLosingSingleton() &&
           PardVoid(f, ChosenSuit);
}

bool CashSuitAllOursForExactContract(bool& Done, Fact& f)
{
    if (Done || !PartnerRuffCheckPasses(f) || !WinnersExactlyMakeContract()) return false;
    if (RuffingInPartnersHandWins(f) || PartnersSingletonWithoutMaster(f) || LosingSingletonPartnerVoid(f)) return false;
    if (!FindSuitAllOursToCash()) return false;
    return LeadTopIn(ChosenSuit, Done);
}

bool ContinueLongSuitAceOut(bool& Done, Fact& f)
{
    if (Done || OppsDefeatWith(1, false) || !IsCurSuitSideLong()) return false;
    const i32 c = CurSuit;
    if (!Out(c, kAce) || (!f.TrumpsGone && OppRuffedSuit() == c)) return false;
    if (Mine(c, 1) >= kTen && (Mine(c, 2) < kJack || !IHold(c, 3) || !PlayedAtLeast(c, 4) || OppOutOfCurSuit())) {
        if (ChooseLowestCard(true) == 0) return false;
        Done = true;
        return true;
    }
    if (!f.TrumpsGone && SolidTrumps && !PlayedAtLeast(f.Trumps, 3) && SideTrumpLen >= 7 && OppRuffedSuit() == 0 &&
        EitherHandTrumpsAndOneSideSuit()) {
        PlanHoldF = true;
        PlanSuits[0] = f.Trumps;
        LaterLeadRules(Done);
        return Done;
    }
    return LeadTopIn(c, Done);
}

bool KingJackTenSuitAceQueenOut(bool& Done, Fact& f)
{
    if (Done || OppsDefeatWith(1, false) || !ChooseCardKJTenSuit()) return false;
    const i32 s = ChosenSuit;
    if (!LeadSlotIn(s, ChosenCardIdx, Done)) return false;
    if (Mine(s, 2) >= kEight && Mine(s, 1) < kQueen && Pard(f, s, 3) >= kEight) {
        ChosenCardIdx = 2;
        PlanLeadF = true;
    }
    return true;
}

bool DrawTrumpsByPlanAfterHighBid(bool& Done, Fact& f)
{
    if (Done || f.TrumpsGone || !SolidTrumps || f.OppFirst.Level < '3' || f.OppFirst.Level > '7' || SuitMemo == f.Trumps)
        return false;
    if (f.CardsPlayed < 5 && !OppsDefeatWith(1, false) && Mine(f.Trumps, 1) >= kJack && !OppsHoldTopTrump() &&
        RuffOrDrawTrumps() && !OppOutOfSuitOf(ChosenSuit))
        return false;
    PlanSuits[0] = f.Trumps;
    PlanHoldF = true;
    LaterLeadRules(Done);
    return Done;
}

bool ForceOutLastMasterTrump(bool& Done, Fact& f)
{
    if (Done || OppsDefeatWith(1, false) || !PardVoid(f, f.Trumps) || !IHold(f.Trumps, 2) || !OppsHoldTopTrump()) return false;
    if (!OppsHoldTrumpCount(1) || !RuffOrDrawTrumps()) return false;
    const i32 l = LongestSideLongSuit(true);
    if (!IsSuit(l) || !IHold(l, 2) || !PardHolds(f, l, 2)) return false;
    return LeadTopIn(f.Trumps, Done);
}

bool EarlyLowToPartnersEntryAceQueenTrumps(bool& Done, Fact& f)
{
    if (Done || f.CardsPlayed >= 4 || SideTrumpLen < 10 || !HasVoid() || !AQTrumpsPartnerEntry()) return false;
    return lead_terms::LeadLow(ChosenSuit, Done);
}

// --- The ruff-or-draw block: the first rule that fires ends it; the
// last always fires.

bool LongSuitForPartnerToRuff(bool& Done, Fact& f)
{
    const i32 l = f.LongestSuit, t = f.Trumps;
    if (f.CardsPlayed >= 4 || LongestSuitLen() < 6 || !PlayedAtLeast(l, 3) || DealtRankOf(l, 1) >= kJack) return false;
    if (!PardHolds(f, t, 1) || Pard(f, t, PartnerTrumpCount()) >= kTen || !PardVoid(f, l)) return false;
    if (!LeadCountedLowIn(l, Done)) return false;
    PlanSuits[0] = l;
    lead_terms::SetLeadPlan(f.Leader, l, true);
    return true;
}

bool DummyCashesAceOfLongSuit(bool& Done, Fact& f)
{
    const i32 d = DummyShape.LongSuit;
    if (f.TrumpsGone || SideTrumpLen >= 8 || f.IsDecl || !IsSuit(d) || d == f.Trumps || !SuitUntouched(d)) return false;
    if (Mine(d, 1) != kAce || Mine(d, 2) < kTen || PardHolds(f, d, 2) || Pard(f, d, 1) >= kQueen) return false;
    return LeadSlotIn(d, 1, Done);
}

bool DeclarerDrawsTrumpsByPlanNineFit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || SideTrumpLen < 9 || !f.IsDecl || !BelowSlamContract() || DummyShape.LongSuit != 0) return false;
    if (lead_terms::Played(t, 2) < kTen || !PlayedAtLeast(t, 4) || Mine(t, 1) < kQueen || Pard(f, t, 1) < kTen) return false;
    if (!OppTopTrumpJackPlus()) return false;
    PlanSuits[0] = t;
    PlanHoldF = true;
    LaterLeadRules(Done);
    return true;
}

bool LowInPartnersVoidForRuff(bool& Done, Fact& f)
{
    const i32 v = FirstPartnerVoidSuit(), t = f.Trumps;
    if (!IsSuit(v) || !IHold(v, 1) || v == t || HasMasterIn(v) || f.TrumpsGone || !BelowSlamContract() || SolidTrumps) return false;
    if (SideTrumpLen < 9 || PardHolds(f, t, 3) || PardLowest(f, t) >= kJack) return false;
    return LeadCountedLowIn(v, Done);
}

bool BothVoidLowToPartnersMaster(bool& Done, Fact& f)
{
    const i32 v = FirstPartnerVoidSuit();
    if (!f.TrumpsGone || !IsSuit(v) || IHold(v, 1) || v == f.Trumps || !IHold(f.Trumps, 1)) return false;
    if (!FindOppSuitLeaderCanRuff() || !HasMasterInOtherSideSuit(true, true)) return false;
    return lead_terms::LeadLow(ChosenSuit, Done);
}

bool SecondCardOfLongFitSuitOneTrumpLeft(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!f.TrumpsGone || !IHold(t, 1) || IHold(t, 2) || !PardHolds(f, t, 1)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    // The top card second best (one higher card still out) and above
    // partner's top card there.
    const auto qualifies = [&](i32 s) {
        if (!IsSuit(s) || s == t || s != LongFitSuit || PardHolds(f, s, 2) || Pard(f, s, 1) >= Mine(s, 1)) return false;
        CursorScope keep(CurSuit);
        CurSuit = s;
        return TopIsSecondBest();
    };
    const bool qa = qualifies(a);
    if ((!qa && !qualifies(b)) || OppsDefeatWith(1, false)) return false;
    return LeadSlotIn(qa ? a : b, 2, Done);
}

bool CardInSuitLedLast(bool& Done, Fact& f)
{
    ChosenSuit = f.LedSuit;
    ChosenSuitCardRules(Done, f);
    return true;
}

void RuffOrDrawBlock(bool& Done, Fact& f)
{
    if (Done || OppsDefeatWith(1, false) || !RuffOrDrawTrumps()) return;
    if (!f.TrumpsGone && SideTrumpLen < 8 && PartnerHasTwoSuitsNoTrump() && FindFinesseTowardPartner(false) &&
        FinesseSuit == CurSuit)
        return;
    constexpr RuleFn<Fact> kRules[] = {
        LongSuitForPartnerToRuff,    DummyCashesAceOfLongSuit,
        DeclarerDrawsTrumpsByPlanNineFit, LowInPartnersVoidForRuff,
        BothVoidLowToPartnersMaster, SecondCardOfLongFitSuitOneTrumpLeft,
        CardInSuitLedLast,
    };
    for (RuleFn<Fact> rule : kRules)
        if (rule(Done, f)) return;
}

} // namespace

CascadeStep SureTricksRuffOrDraw(bool& Decided, TLeadFacts& facts)
{
    // Slams go straight to the closing rules, decided or not.
    if (AdvancedLevel() && facts.MoreTrumps && lead_terms::Slam() && !PlanKeepF) return CascadeStep::ToClosing;
    constexpr RuleFn<Fact> kRules[] = {
        KnockOutAceKingWithTopFourTrumps, CashSuitAllOursForExactContract, ContinueLongSuitAceOut,
        KingJackTenSuitAceQueenOut,       DrawTrumpsByPlanAfterHighBid,    ForceOutLastMasterTrump,
        EarlyLowToPartnersEntryAceQueenTrumps,
    };
    for (RuleFn<Fact> rule : kRules) rule(Decided, facts);
    RuffOrDrawBlock(Decided, facts);
    return CascadeStep::Next;
}

} // namespace kestrix
