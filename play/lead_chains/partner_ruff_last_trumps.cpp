// Partner's ruff (a safer lead or the ruff itself), the last trumps, a trump
// toward partner's Q-10, a suit the opponents are nearly out of, and the
// leader's bid suit by plan.
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using Fact = TLeadFacts;

// --- The partner-ruff block: the first rule that fires ends it; the ruff
// lead itself closes it.

bool TopOfKingQueenSplitSevenFit(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !IHold(f.Trumps, 1) || !PardHolds(f, f.Trumps, 1) || !FindKQSplitSevenFit()) return false;
    return LeadTopIn(ChosenSuit, Done);
}

bool LowToPartnersWinnerTrumpsAndOneSuit(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || HasMasterInAnySuit(true)) return false;
    i32 a = 0;
    if (!FindTwoSuitsHeld(a, f.Suit2) || EitherIsTrump(a, f.Suit2) || !PartnerTrumpsAndOneSuit(f.Suit2)) return false;
    if (!IHold(f.Suit2, 1) || !FindSuitToPartnerWinner()) return false;
    // The opponents' cards of the suit: as many more tricks for them must
    // not beat the contract.
    const i32 theirs = 13 - (SideSuitLenOf(ChosenSuit) + PlayedCountChosen());
    if (OppsDefeatWith(theirs, false)) return false;
    return lead_terms::LeadLow(ChosenSuit, Done);
}

bool TopOfAceKingAfterPassedOpener(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !FindLongSuitSideAKNoQ()) return false;
    const i32 s = ChosenSuit;
    if (FindSuitToCash(s) != 0 || OppsPointsShown() - LhoPointsShown() < 11 || !OppFirstBidByRHO() || !RhoIsPassedHand())
        return false;
    return LeadTopIn(s, Done);
}

bool SideSuitRulesForFinesseTowardPartner(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !BelowSlamContract() || !FindFinesseTowardPartner(false)) return false;
    MoreExtraLdRules(Done);
    return true;
}

bool HighSingletonTowardPartnersHonour(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (s == f.Trumps || Mine(s, 1) < kQueen || Pard(f, s, 1) < kQueen || !SuitUntouched(s) || !Out(s, kAce)) return false;
    if (OppsDefeatWith(1, false) || CombinedSuitLenOf(s) < 5) return false;
    return lead_terms::LeadLow(s, Done);
}

bool TheRuffLead(bool& Done, Fact& f)
{
    LdForPartnerRuff();
    const i32 c = CurSuit = ChosenSuit;
    const bool loneMasterLate = PlayedAtLeast(c, 8) && !f.TrumpsGone && IHold(c, 1) && !IHold(c, 2) && HasMasterCard();
    if (IHold(c, 1) && !HoldsStopper() && !OppOutOfCurSuit() && !loneMasterLate && (!f.TrumpsGone || !HasTwoTopWinners())) {
        // The card the ruff finder chose, never its ace.
        LeadSlotIn(c, ChosenCardIdx, Done);
        return true;
    }
    if (f.TrumpsGone) {
        CurSuit = c;
        if (HasMasterCard() ? ChooseTopCard(true) != 0 : ChooseLowestCard(true) != 0) Done = true;
        return true;
    }
    if (OpeningLd.Suit == c && !PlayedAtLeast(c, 5) && !OppOutOfCurSuit()) {
        if (ChooseLowestCard(true) != 0) Done = true;
        return true;
    }
    CurSuit = f.LedSuit;
    return true;
}

void PartnerRuffBlock(bool& Done, Fact& f)
{
    if (Done || IsTrumpSideLongSuit() || !LdForPartnerRuff()) return;
    const i32 s = ChosenSuit;
    if (s == f.Trumps || OppRuffedSuit() == s) return;
    constexpr RuleFn<Fact> kRules[] = {
        TopOfKingQueenSplitSevenFit,          LowToPartnersWinnerTrumpsAndOneSuit, TopOfAceKingAfterPassedOpener,
        SideSuitRulesForFinesseTowardPartner, HighSingletonTowardPartnersHonour,   TheRuffLead,
    };
    for (RuleFn<Fact> rule : kRules)
        if (rule(Done, f)) return;
}

// --- After the block.

bool LongTrumpsLate(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || f.TrumpsGone || f.CardsPlayed < 5 || IsTrumpSideLongSuit() || Prefs.Basic || !f.MoreTrumps || SideTrumpLen < 9)
        return false;
    CurSuit = t;
    if (Mine(t, 1) > Pard(f, t, 1)) {
        if (ChooseTopCard(true) != 0) Done = true;
        return true;
    }
    if (OppsHoldTopTrump() && OppsHoldTrumpCount(1) && HasTrumpsAndOneSideSuit(false)) {
        PlanSuits[0] = ChosenSuit;
        LaterLeadRules(Done);
        return true;
    }
    if (!OppsHoldTopTrump() && !SolidTrumps && HasTrumpsAndOneSideSuit(false)) {
        const i32 s = ChosenSuit;
        if (HasMasterIn(s) && !PlayedAtLeast(s, 2) && !PardHolds(f, s, 3) && PardHolds(f, t, 3)) {
            LeadTopIn(s, Done);
            return true;
        }
    }
    CurSuit = t;
    if (ChooseLowestCard(true) != 0) Done = true;
    else CurSuit = f.LedSuit;
    return true;
}

bool TrumpTowardPartnersQueenTen(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !PlayedAtLeast(t, 4) || lead_terms::Played(t, 1) < kKing || Pard(f, t, 2) != kQueen || Pard(f, t, 3) != kTen)
        return false;
    if (OppsDefeatWith(1, false) || SideTrumpLen != 7 || !FindSharedSuitNoMaster()) return false;
    CurSuit = t;
    if (ChooseLowOrTopCd() != 0) Done = true;
    else CurSuit = f.LedSuit;
    return true;
}

bool RunSuitOppsNearlyOut(bool& Done, Fact& f)
{
    if (Done) return false;
    if (!f.TrumpsGone && !(SuitContract && OppsHoldTrumpCount(1) && OppsHoldTopTrump())) return false;
    if (OppsDefeatWith(1, false) || !FindSuitOppsNearlyOut()) return false;
    const i32 only = PartnerOnlySuit();
    if (IsSuit(only) && only == LongestSideLongSuit(true) && IHold(only, 1)) return false;
    if (!ChooseLowestCd()) return false;
    const i32 s = ChosenSuit, low = ChosenCardIdx;
    if (!f.TrumpsGone && PartnerTrumpsAndOneSuit(f.Suit2) && PardHolds(f, s, 1) && IHold(s, 1) && HasMasterIn(s) &&
        MakesContractWith(PartnerTrumpCount() + 1) && HoldsOnlyOneSuit() && LeadTopIn(ChosenSuit, Done))
        return true;
    if (HasTrumpsAndOneSideSuit(false) && HasMasterIn(ChosenSuit) && SideSuitLenOf(ChosenSuit) + PlayedCountChosen() >= 12 &&
        LeadTopIn(ChosenSuit, Done))
        return true;
    if (!FindSuitOppsNearlyOut()) return false;
    return LeadSlotIn(s, low, Done);
}

bool BidSuitByPlan(bool& Done, Fact& f)
{
    const i32 l = f.LedSuit, t = f.Trumps;
    if (Done || !BelowSlamContract() || !IsSuit(l) || l == t || !IHold(l, 2) || !PardHolds(f, l, 2) || !f.TrumpsGone) return false;
    if (!PartnerTopIsWinner(false) || !PardHolds(f, t, 1)) return false;
    const i32 v = FirstPartnerVoidSuit();
    if (!IsSuit(v) || v == t || IHold(v, 1)) return false;
    TCallRec call;
    FindSideBidSuitWithHonour(call);
    const i32 b = SuitOfStrainLetter(call.Strain);
    if (!IsSuit(b) || call.By != BidLetter || TrickMargin <= 0 || !SideHasMoreTrumps() || SideSuitLenOf(b) < 8 || !SuitUntouched(b))
        return false;
    if (!lead_terms::LeadLow(b, Done)) return false;
    lead_terms::RecordPlan(b);
    lead_terms::SetLeadPlan(f.Partner, b, true);
    return true;
}

} // namespace

CascadeStep PartnerRuffLastTrumps(bool& Decided, TLeadFacts& facts)
{
    PartnerRuffBlock(Decided, facts);
    constexpr RuleFn<Fact> kRules[] = {LongTrumpsLate, TrumpTowardPartnersQueenTen, RunSuitOppsNearlyOut, BidSuitByPlan};
    for (RuleFn<Fact> rule : kRules) rule(Decided, facts);
    return CascadeStep::Next;
}

} // namespace kestrix
