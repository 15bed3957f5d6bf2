// The last inline leads: the side's bid-suit rules, an unblock after the
// king fell, the long fit suit's rules, the long-suit-mark block and the
// strong-suit rules, a four-level set-up plan and the set-up rules.
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using Fact = TLeadFacts;

bool LowFromAceTowardJackKingFallen(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || f.CardsPlayed >= 6 || TrickMargin != 0) return false;
    if (!FindAceSuitKingFallen()) {
        CurSuit = f.LedSuit;
        return false;
    }
    CurSuit = ChosenSuit;
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

// The leader holds trumps and one side suit, the long fit suit, with the
// trumps drawn and one more trick not beating the contract.
bool TrumpsAndLongFitSuitLeft(const Fact& f)
{
    return f.TrumpsGone && HasTrumpsAndOneSideSuit(false) && !OppsDefeatWith(1, false) && IsSuit(LongFitSuit) &&
           LongFitSuit != f.Trumps;
}

bool RuffOrLeadTrumpsWithLongFitSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !TrumpsAndLongFitSuitLeft(f) || !IHold(t, 2) || !IHold(LongFitSuit, 1) || !LongFitRuffTest()) return false;
    if (HasTrumpsAndOneSideSuit(false) && PardHolds(f, t, 1) && !PardHolds(f, ChosenSuit, 2))
        return lead_terms::LeadLow(ChosenSuit, Done);
    CurSuit = t;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool LongFitSuitRulesTrumpsDrawn(bool& Done, Fact& f)
{
    if (Done || !TrumpsAndLongFitSuitLeft(f) || !IHold(LongFitSuit, 1)) return false;
    LongFitSuitRules(Done);
    return Done;
}

// Rules five and six: early, eight solid trumps with the trump plan not
// held, an opponent out of trumps and the other holding four.
bool FourTrumpsOutEarly(const Fact& f)
{
    return f.CardsPlayed < 5 && SideAnyLongSuitMark() && !f.TrumpsGone && IsTrumpSideLongSuit() && !IsGameReached() &&
           SideTrumpLen == 8 && SolidTrumps && !PlanHoldF && IsSuit(LongFitSuit) && LongFitSuit != f.Trumps &&
           OppsHoldTrumpCount(4);
}

// True when its guard passed: the long-suit-mark block is passed over.
bool DummyDropsTrumpPlanForLongFitSuit(bool& Done, Fact& f)
{
    if (Done || f.IsDecl || !FourTrumpsOutEarly(f) || PlanSuits[0] != f.Trumps || !LhoOutOfTrumps()) return false;
    PlanSuits[0] = 0;
    LongFitSuitRules(Done);
    return true;
}

bool DeclarerTopUnderPartnersJack(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (Done || !f.IsDecl || !IsSuit(c) || !IHold(c, 1) || Pard(f, c, 2) != kJack || !PardHolds(f, c, 3)) return false;
    if (!Out(c, kAce) || !Out(c, kKing) || !FourTrumpsOutEarly(f) || LongFitSuit == c || !RhoOutOfTrumps()) return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// --- The long-suit-mark block. False when rule seven sends the cascade on
// to the four-level rule.

bool CashAceInPartnersVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!f.TrumpsGone && !PlanKeepF && IsTrumpSideLongSuit() && IHold(t, 1)) {
        const bool planWaits = SolidTrumps && BelowSlamContract() && !PlanHoldF && PlanActiveF && !RuffPlanF && IsSuit(PlanSuits[0]) &&
                               HoldsTopTrump(false) && PartnerTrumpsAndOneSuit(f.Suit2) && f.Suit2 == PlanSuits[0] &&
                               SideTrumpLen < 9 && OppOutOfSuitOf(t);
        if (!planWaits) {
            f.LedSuit = CurSuit;
            CurSuit = t;
            CashAcePartnerVoid(Done);
            if (!Done) CurSuit = f.LedSuit;
            return true;
        }
    }
    const i32 l = LongestSideLongSuit(true);
    if (!f.TrumpsGone || !IsSuit(l)) return false;
    f.LedSuit = CurSuit;
    CurSuit = l;
    CashAcePartnerVoid(Done);
    return true;
}

bool PlanRuffOfLongSuitInPartnersHand(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || f.TrumpsGone || !IHold(t, 1) || OppsHoldTopTrump()) return false;
    i32 a = 0;
    if (!FindTwoSuitsHeld(a, f.Suit2)) return false;
    const i32 l = LongestSideLongSuit(true);
    if (!IsSuit(l) || !((l == a && PardHolds(f, a, 1)) || (l == f.Suit2 && PardHolds(f, f.Suit2, 1)))) return false;
    PlanHoldF = true;
    PlanSuits[0] = t;
    RuffPlanF = true;
    PlanActiveF = true;
    TrumpLeadRules(Done);
    return true;
}

bool KnockOutAceKingInLongSuit(bool& Done, Fact& f)
{
    if (Done || !f.TrumpsGone || !IHold(f.Trumps, 1) || !FindVoidSideSuit()) return false;
    const i32 l = LongestSideLongSuit(true);
    if (!IsSuit(l) || Mine(l, 2) != kKing || !Out(l, kJack) || !Out(l, kTen) || OppsDefeatWith(2, false)) return false;
    if (!FindLongSuitMissingAK() || !lead_terms::LeadLow(ChosenSuit, Done)) return false;
    lead_terms::RecordPlan(ChosenSuit);
    return true;
}

bool LongSuitMarkBlock(bool& Done, Fact& f)
{
    if (!SideAnyLongSuitMark() || !(f.TrumpsGone || IsTrumpSideLongSuit())) return false;
    if (!CashAceInPartnersVoid(Done, f)) return false;
    PlanRuffOfLongSuitInPartnersHand(Done, f);
    KnockOutAceKingInLongSuit(Done, f);
    StrongSuitLeadRules(Done);
    return true;
}

bool FourLevelSetUpByPlan(bool& Done, Fact& f)
{
    if (Done || ContractLevelLetter() != '4' || !f.TrumpsGone || SideTrumpLen != 10 || !AdvancedLevel() || f.CardsPlayed < 7) return false;
    if (OppsDefeatWith(1, false) || !FindSuitToSetUp()) return false;
    const i32 s = ChosenSuit;
    if (Mine(s, 1) < kJack || Pard(f, s, 1) < kJack || !Out(s, kAce) || !Out(s, kQueen) || CombinedChosenSuitLen() > 5) return false;
    if (!FindVoidSideSuit() || ChosenSuit == f.Trumps || !PardVoid(f, ChosenSuit)) return false;
    if ((!HasMasterCard() && !PartnerTopIsWinner(false)) || CombinedSuitLen() > 6) return false;
    PlanSuits[0] = f.LedSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = f.LedSuit;
    LaterLeadRules(Done);
    return true;
}

} // namespace

CascadeStep LongSuitRuleSets(bool& Decided, TLeadFacts& facts)
{
    // The bid-suit rules test the decided flag themselves.
    BidSuitLeadRules(Decided);
    LowFromAceTowardJackKingFallen(Decided, facts);
    RuffOrLeadTrumpsWithLongFitSuit(Decided, facts);
    LongFitSuitRulesTrumpsDrawn(Decided, facts);
    if (DummyDropsTrumpPlanForLongFitSuit(Decided, facts) || DeclarerTopUnderPartnersJack(Decided, facts) ||
        LongSuitMarkBlock(Decided, facts)) {
        if (Decided) return CascadeStep::ToClosing;
    }
    if (FourLevelSetUpByPlan(Decided, facts)) return CascadeStep::ToClosing;
    if (!Decided) SetUpOrRuffLeadRules(Decided);
    return CascadeStep::Next;
}

} // namespace kestrix
