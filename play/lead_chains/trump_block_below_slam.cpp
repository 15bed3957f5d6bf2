// The trump-lead block below slam (the long-trump sub-block, then the
// finesses toward partner and the lone high trump), and the part-score
// hand-overs after it.
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using Fact = TLeadFacts;

// Partner's top trump beats the opponents' (read with CurSuit on trumps).
bool PartnerTopTrumpWins(const Fact& f)
{
    CursorScope keep(CurSuit);
    CurSuit = f.Trumps;
    return PartnerTopIsWinner(false);
}

// The left-hand opponent made the opponents' first bid at the one or two
// level, and it was not a weak two: the finesses toward partner wait.
bool LhoBidVeto(const Fact& f)
{
    return OppFirstBidByLHO() && (f.OppFirst.Level == '1' || f.OppFirst.Level == '2') && !OppOpenedWeakTwo();
}

// A card in the trump suit by ChooseLowOrTopCd / ChooseTopCard.
bool LowOrTopTrump(const Fact& f, bool& Done)
{
    CurSuit = f.Trumps;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool TopTrumpCard(const Fact& f, bool& Done)
{
    CurSuit = f.Trumps;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// --- The long-trump sub-block: the first rule that fires ends it (rules
// two, seven and fourteen once their guard passes).

bool BelowGameDrawFromTheTop(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || IsGameReached() || Pard(f, t, 1) < kKing || Mine(t, 1) < kKing || SideSuitLenOf(t) < 9) return false;
    if (IHold(t, 3) || !MakesContractWith(7) || !LeadTopIn(t, Done)) return false;
    PlanSuits[0] = t;
    PlanHoldF = true;
    return true;
}

bool DeclarerTouchingTopTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!f.IsDecl || !FindSuitPartnerCanRun() || f.TrumpsGone || !RanksTouch(Pard(f, t, 1), Mine(t, 1))) return false;
    if (!PardHolds(f, t, 2) || !IHold(t, 2)) return false;
    const bool a = !PardHolds(f, t, 3) && Pard(f, t, 2) == Pard(f, t, 1) - 2 && Pard(f, t, 1) == Mine(t, 1) + 1 && IHold(t, 3);
    const bool b = Pard(f, t, 1) >= kKing && Mine(t, 1) >= kKing && Out(t, kQueen) && Pard(f, t, 2) == kJack &&
                   DealtRankOf(t, 5) != 0 && !PlayedAtLeast(t, 1) && SideTrumpLen == 8;
    if (a || b) LowOrTopTrump(f, Done);
    else LeadTopIn(t, Done);
    return true;
}

bool TopTrumpAfterLhoBid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Pard(f, t, 2) != kJack || !PartnerTopTrumpWins(f) || PlayedAtLeast(t, 1) || Mine(t, 1) < kKing) return false;
    if (NegDoubler != ' ' || SideDealtTopHonours(t, false) || !OppFirstBidByLHO()) return false;
    return TopTrumpCard(f, Done);
}

// The ace of one of partner's two singleton suits, untouched, the leader's
// dealt ten fourth there.
bool AceOfSingletonSuit(i32 s)
{
    return IsSuit(s) && Mine(s, 1) == kAce && SuitUntouched(s) && DealtRankOf(s, 4) == kTen;
}

bool CashAceOfPartnersSingletonSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!PartnerTopTrumpWins(f) || SolidTrumps || SideTrumpLen != 8 || !SideDealtTopHonours(t, true)) return false;
    const i32 s2 = OtherSingletonSuit(true);
    if (!IsSuit(s2)) return false;
    if (!(LastPartnerSideSingleton(CurSeat) && AceOfSingletonSuit(ChosenSuit))) {
        if (!AceOfSingletonSuit(s2)) return false;
        ChosenSuit = s2;
    }
    if (!LeadTopIn(ChosenSuit, Done)) return false;
    lead_terms::RecordPlan(ChosenSuit);
    PlanHoldF = false;
    return true;
}

bool TopTrumpMatchingPartnersTwoWinners(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!PartnerTopTrumpWins(f) || !PartnerTopTwoAreWinners() || !PardHolds(f, t, 3) || IHold(t, 3)) return false;
    if (!AreRanksEquivalent(Pard(f, t, 1), Mine(t, 1))) return false;
    return TopTrumpCard(f, Done);
}

bool PlanLongAceKingSideSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || PlayedAtLeast(t, 2) || SideTrumpLen != 7 || !SolidTrumps) return false;
    const i32 a = FindAceKingSuitBothHold(t);
    if (!IsSuit(a) || SideDealtTopHonours(a, false) || !IHold(a, 4) || !PardHolds(f, a, 4) || !Out(a, kJack)) return false;
    if (!FindVoidSideSuit() || !PardVoid(f, ChosenSuit)) return false;
    lead_terms::RecordPlan(a);
    PlanHoldF = false;
    LaterLeadRules(Done);
    return true;
}

bool LowInPartnersVoidLedSuit(bool& Done, Fact& f)
{
    const i32 l = f.LedSuit, t = f.Trumps;
    if (!IsSuit(l) || !PardVoid(f, l) || !IHold(l, 2) || l == t || PlayedAtLeast(l, 5) || !IHold(t, 1)) return false;
    if (Mine(t, BidSeatCurSuitLen()) >= kTen || HasMasterIn(l)) return false;
    lead_terms::LeadLow(l, Done);
    return true;
}

bool TopTrumpAfterWeakJumpOvercall(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!PartnerTopTrumpWins(f) || Mine(t, 1) < kKing || PlayedAtLeast(t, 1) || SideTrumpLen != 9 || SolidTrumps) return false;
    if (!Out(t, kJack) || Pard(f, t, 2) < kNine || !PardHolds(f, t, 3) || Mine(t, 3) < kEight) return false;
    if (LhoLetter() != WeakJumpOvercaller) return false;
    return TopTrumpCard(f, Done);
}

bool CashTopTrumpKingSecond(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!PartnerTopTrumpWins(f) || Pard(f, t, 2) >= kJack || !PardHolds(f, t, 3) || Mine(t, 2) != kKing) return false;
    if (!TopTrumpCard(f, Done)) return false;
    if (SideTrumpLen >= 8 && PardHolds(f, t, 5)) lead_terms::RecordPlan(t);
    return true;
}

bool DummyTopTrumpAfterOpenerRebid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, ol = OpeningLd.Suit;
    if (f.CardsPlayed >= 4 || IsGameReached() || CurSuit != t || PlayedAtLeast(t, 2) || Pard(f, t, 2) < kQueen) return false;
    if (!PardHolds(f, t, 4) || DealtRankOf(t, 4) == 0 || Mine(t, 1) < kQueen || f.IsDecl || SideTrumpLen != 8) return false;
    if (DummyShape.LongSuit != 0 || !IsSuit(ol) || !PardHolds(f, ol, 2) || IHold(ol, 1) || !OppFirstBidByLHO()) return false;
    if (!OppOutOfSuitOf(ol) || LhoOutOfSuitOf(ol) || SideOvercaller() != PartnerLetter()) return false;
    TCallRec second;
    OppSecondBid(second);
    if (second.Strain != f.OppFirst.Strain || second.By != f.OppFirst.By || PartnerHoldsMasterIn(ol)) return false;
    if (FindSuitToCash(CurSuit) != 0) return false;
    return TopTrumpCard(f, Done);
}

bool CashSideSuitAfterWeakTwo(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!PartnerTopTrumpWins(f) || Mine(t, 1) < kKing || !OppOpenedWeakTwo() || OppsFirstBidStrongTwo()) return false;
    if (!OppFirstBidByLHO() || f.TrumpsGone || !HasTrumpsAndOneSideSuit(true)) return false;
    const i32 s = ChosenSuit;
    if (!Out(s, kAce) || SolidTrumps) return false;
    const i32 c = FindSuitToCash(t);
    if (!IsSuit(c) || c == s || !IHold(c, 3) || Mine(c, 2) >= kQueen || PlayedAtLeast(c, 5)) return false;
    if (!LeadTopIn(c, Done)) return false;
    PlanSuits[0] = c;
    return true;
}

bool TrumpsTowardPartnersWinningTop(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = f.LedSuit;
    if (!PartnerTopTrumpWins(f)) return false;
    if (!(Pard(f, t, 2) == kKing && PardHolds(f, t, 3)) && Mine(t, 1) < kKing) return false;
    if (OppMadeTakeoutDbl() && NegDoubler == ' ' && OppFirstBidByLHO()) return false;
    CurSuit = t;
    if (IsSuit(l) && PardVoid(f, l) && !PlayedAtLeast(l, 5) && IHold(t, 1) && Mine(t, BidSeatCurSuitLen()) < kTen)
        return false;
    return LowOrTopTrump(f, Done);
}

bool SingletonInDummysSuitTowardKing(bool& Done, Fact& f)
{
    if (SideTrumpLen >= 9 || !f.IsDecl || IsGameReached() || PlayedAtLeast(f.Trumps, 1) || !FindSingletonLacksMaster())
        return false;
    const i32 s = ChosenSuit;
    if (s != DummyShape.LongSuit || !PardHolds(f, s, 2) || Pard(f, s, 1) != kKing || !lead_terms::LeadLow(s, Done))
        return false;
    PlanHoldF = false;
    return true;
}

bool AceKingOfTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    CurSuit = t;
    if (!HasMasterCard() || Mine(t, 2) != kKing) return false;
    ChosenSuit = t;
    if (f.CardsPlayed == 1 && TransferDoneF && BelowSlamContract() && SideTrumpLen >= 9 && !SolidTrumps && !PlayedAtLeast(t, 1) &&
        Out(t, kJack) && Out(t, kTen) && FindSideSuitPartnerVoid() && FindKQJFourAceOut()) {
        const i32 s = ChosenSuit;
        if (!(Pard(f, s, 1) >= kQueen && lead_terms::LeadLow(s, Done))) LeadTopIn(s, Done);
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = Pard(f, s, 2) >= kQueen ? f.Partner : f.Leader;
        return true;
    }
    LeadTopIn(t, Done);
    if (Out(t, kQueen) && Pard(f, t, 1) >= kTen && !PlayedAtLeast(t, 2) && OppFirstBidByLHO())
        lead_terms::SetLeadPlan(f.Leader, t, true);
    return true;
}

// The rules that end the sub-block once their guard passes answer true
// then; the others answer true when they decided.
bool FiredOrDecided(RuleFn<Fact> rule, bool& Done, Fact& f)
{
    if (Done) return true;
    return rule(Done, f) || Done;
}

void LongTrumpSubBlock(bool& Done, Fact& f)
{
    if ((!IsTrumpSideLongSuit() && SideTrumpLen < 9) || PlayedAtLeast(f.Trumps, 4)) return;
    constexpr RuleFn<Fact> kRules[] = {
        BelowGameDrawFromTheTop,      DeclarerTouchingTopTrumps,      TopTrumpAfterLhoBid,
        CashAceOfPartnersSingletonSuit, TopTrumpMatchingPartnersTwoWinners, PlanLongAceKingSideSuit,
        LowInPartnersVoidLedSuit,     TopTrumpAfterWeakJumpOvercall,  CashTopTrumpKingSecond,
        DummyTopTrumpAfterOpenerRebid, CashSideSuitAfterWeakTwo,      TrumpsTowardPartnersWinningTop,
        SingletonInDummysSuitTowardKing, AceKingOfTrumps,
    };
    for (RuleFn<Fact> rule : kRules)
        if (FiredOrDecided(rule, Done, f)) return;
}

// --- The rest of the block: the first of rules fifteen to twenty that
// fires ends it; otherwise the lone high trump's rule closes it.

bool TopTrumpUnderPartnersAce(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || f.TrumpsGone || WinnerMemo.Seat != f.Leader || WinnerMemo.Suit != t || !WinnerMemo.Flag) return false;
    if (OppsHoldTopTrump() || !PartnerAceOneHonourOut()) return false;
    return LeadTopIn(t, Done);
}

bool SolidTrumpsSixPlayedPlanTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !PlayedAtLeast(t, 6) || !SolidTrumps || f.TrumpsGone || !HasTwoTopWinners()) return false;
    if (!FindFinesseTowardPartner(false) || !PartnerLacksMasterOutside(CurSuit, false) || CombinedSuitLen() < 7) return false;
    if (!LeadTopIn(t, Done)) return false;
    lead_terms::RecordPlan(t);
    return true;
}

// The finesse suit toward partner (CurSuit := it), not waiting on the
// left-hand opponent's bid nor on a crossruff; with the trumps out nobody
// has shown out of it. `showOut`: the last test is asked.
bool FinesseTowardPartnerOpen(const Fact& f, bool showOut)
{
    if (!FindFinesseTowardPartner(false) || LhoBidVeto(f)) return false;
    if (showOut && !f.TrumpsGone && OppOutOfSuitOf(CurSuit)) return false;
    return !CrossruffPlan(false);
}

bool FinesseTowardPartnersTenace(bool& Done, Fact& f)
{
    if (Done || !FinesseTowardPartnerOpen(f, true)) return false;
    const i32 s = CurSuit;
    if (Pard(f, s, 1) != Mine(s, 1) + 2) return false;
    const i32 n = CombinedSuitLen();
    const bool a = (n == 8 || n == 9) && Pard(f, s, 1) == kAce && Pard(f, s, 2) >= kJack && Mine(s, 1) >= kJack &&
                   Out(s, kKing) && Out(s, kTen);
    const bool b = !a && !PardHolds(f, s, 3) && RanksTouch(Pard(f, s, 2), Mine(s, 1));
    CurSuit = s;
    if ((a || b) && ChooseLowestCard(true) != 0) Done = true;
    else LeadTopIn(s, Done);
    // With the two top cards touching the second is led; either way the
    // suit is the finesse suit.
    if (Mine(s, 2) != 0 && Mine(s, 2) == Mine(s, 1) - 1) ChosenCardIdx = 2;
    ChosenSuit = s;
    FinesseSuit = s;
    return Done;
}

bool DummyLowInLongSuitAfterTopsFell(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (Done || CurSuit != t || f.IsDecl || SolidTrumps || !IsBlankCallLetter(f.OppFirst.By) || CrossruffPlan(false)) return false;
    if (!BelowSlamContract() || f.CardsPlayed >= 5 || SideTrumpLen != 8 || !FindVoidSideSuit() || !IsSuit(d) || !PardVoid(f, d))
        return false;
    if (!IHold(t, 1) || IHold(t, 3) || Mine(t, 1) >= kJack || SideDealtTopHonours(d, false)) return false;
    if (lead_terms::Played(d, 1) < kKing || Mine(d, 1) < kKing || !LeadCountedLowIn(d, Done)) return false;
    lead_terms::RecordPlan(d);
    return true;
}

bool CashShortHonourInFinesseSuit(bool& Done, Fact& f)
{
    if (Done || !FinesseTowardPartnerOpen(f, false)) return false;
    const i32 s = CurSuit;
    if (!IHold(s, 1) || IHold(s, 3) || Mine(s, 1) < kTen || LhoOutOfSuit()) return false;
    FinesseSuit = s;
    return LeadTopIn(s, Done);
}

bool LowInFinesseSuit(bool& Done, Fact& f)
{
    if (Done || !FinesseTowardPartnerOpen(f, true)) return false;
    const i32 s = CurSuit;
    if (ChooseLowestCard(true) == 0) return false;
    if (Pard(f, s, 2) == Mine(s, 1) + 1 && PartnerMatchesLength()) {
        LdToPartnerF = true;
        return LeadTopIn(s, Done);
    }
    Done = true;
    return true;
}

void LoneHighTrumpAgainstTopTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (OppsHoldTopTrump() && IsTrumpSideLongSuit() && !PlayedAtLeast(t, 4) && IHold(t, 1) && !IHold(t, 2) &&
        Mine(t, 1) >= kTen) {
        LeadTopIn(t, Done);
        return;
    }
    CurSuit = f.LedSuit;
}

} // namespace

CascadeStep TrumpBlockBelowSlam(bool& Decided, TLeadFacts& facts)
{
    if (!AdvancedLevel() || !BelowSlamContract() || SuitMemo == facts.Trumps) return CascadeStep::Next;
    CurSuit = facts.Trumps;
    if (!Decided) LongTrumpSubBlock(Decided, facts);
    constexpr RuleFn<Fact> kRest[] = {
        TopTrumpUnderPartnersAce,        SolidTrumpsSixPlayedPlanTrumps, FinesseTowardPartnersTenace,
        DummyLowInLongSuitAfterTopsFell, CashShortHonourInFinesseSuit,   LowInFinesseSuit,
    };
    for (RuleFn<Fact> rule : kRest)
        if (rule(Decided, facts)) return CascadeStep::Next;
    // Tried whether or not a lead is decided: it can replace the
    // sub-block's lead.
    LoneHighTrumpAgainstTopTrump(Decided, facts);
    return CascadeStep::Next;
}

CascadeStep PartScoreTrumpHandOvers(bool& Decided, TLeadFacts& facts)
{
    if (Decided || Prefs.Basic || ContractLevelLetter() >= '4' || facts.TrumpsGone) return CascadeStep::Next;
    if (IHold(facts.Trumps, 1) && SideTrumpLen >= 7 && SideTrumpHonourCount() >= 3) PartnerTopTrumpLeadRules(Decided);
    if (Decided || SideTrumpLen < 9) return CascadeStep::Next;
    PlanHoldF = true;
    return CascadeStep::ToClosing;
}

} // namespace kestrix
