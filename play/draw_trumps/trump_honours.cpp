// The trump-drawing chain from the convergence point: an early lead toward
// dummy's long suit, the two-suited hand with the trump queen third, the top
// trumps cashed in order when the honours are split, and, once nothing has
// been decided, the slam rules and the group where partner holds the trump
// ace of an eight-card long fit. A decision taken before the slam rules goes
// straight to the hand-over.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/current_suit_lead_services.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/long_fit_plan_finders.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;

i32 OwnLowestTrump(const Fact& f) { return OwnRank(f.Trumps, OwnHeld(f.Trumps)); }
void OnTrumps(const Fact& f) { CurSuit = ChosenSuit = f.Trumps; }
// The declarer's trumps outnumber dummy's; dummy on lead holds more.
bool LongTrumpHandLeads(const Fact& f)
{
    return f.IsDecl ? BidSeatTrumpLen() > DummyTrumpLen() : BidSeatTrumpLen() < DummyTrumpLen();
}

// --- Before the hand-over test.

enum class Early { NotFired, Fired };

Early FirstLeadLowInDummysLongSuit(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps, d = DummyLongSuit();
    if (!AdvancedLevel() || !BelowSlamContract() || f.CardsPlayed != 1 || !IsTrumpSideLongSuit() || !f.MoreTrumps) return Early::NotFired;
    if (SideTrumpLen < 9 || !HasVoidInCountedHands() || !IsSuit(d) || d == t || PartnerHoldsAtLeast(d, 2)) return Early::NotFired;
    DecideLowestOf(d, Done);
    return Early::Fired;
}

// The top-trump steps on the suit S beside the trumps; each true ends the rule.
bool TopTrumpFromLongTrumpHand(bool& Done, const Fact& f, i32 s)
{
    const i32 t = f.Trumps;
    if (f.LongSuit != t || HasMasterIn(s) || LongestSuitLen() < 7 || PartnerHasMasterIn(s)) return false;
    if (PartnerLacksMasterOutside(s, false) || !PartnerHoldsAtLeast(t, 2) || OwnLowestTrump(f) >= PartnerRankOf(t, 1)) return false;
    if (!HoldsTopTrump(true)) return false;
    ChosenSuit = t;
    if (!DecideHeldTop(Done)) return false;
    SetDeclarerLeadPlan(CurSeat, t, true);
    return true;
}

bool SideSuitNearlyRun(const Fact& f, i32 s)
{
    if (PlayedCountOf(s) + SideSuitLenOf(s) < 12 || !HasMasterIn(s)) return false;
    OnTrumps(f);
    return true;
}

bool HoldSolidTrumpsForRuffs(bool& Done, const Fact& f, i32 s)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || f.CardsPlayed >= 5 || !SolidTrumps || SideTrumpLen < 9 || !RankAccountedForInSuit(t, kJack)) return false;
    if (PartnerRankOf(t, 1) < kJack || OwnLowestTrump(f) >= kTen || PartnerLacksMasterOutside(s, false)) return false;
    PlanHoldF = true;
    PlanSuits[0] = t;
    PlanActiveF = true;
    RuffPlanF = true;
    RuffPlanSuit = t;
    LaterLeadRules(Done);
    return true;
}

bool LowInSideSuit(bool& Done, i32 s)
{
    if (PlayedCountOf(s) >= 8 || OppOutOfCurSuit() || (HasMasterIn(s) && !PartnerHoldsAtLeast(s, 2))) return false;
    if (OppsDefeatWith(1, false) && !PartnerTopIsWinner(true)) return false;
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

void TwoSuitedHandQueenThirdTrumps(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps, c = CurSuit;
    if (!f.MoreTrumps || (!BelowSlamContract() && f.CardsPlayed < 6) || !IsTrumpSideLongSuit() || !IsSuit(c)) return;
    if (OwnRank(c, 3) != kQueen || !PartnerHoldsAtLeast(c, 1) || !LongTrumpHandLeads(f)) return;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (a != t && b != t)) return;
    const i32 s = a == t ? b : a;
    CurSuit = s;
    if (TopTrumpFromLongTrumpHand(Done, f, s) || SideSuitNearlyRun(f, s) || HoldSolidTrumpsForRuffs(Done, f, s)) return;
    if (!LowInSideSuit(Done, s)) OnTrumps(f);
}

bool EarlyCashTopTrumpSplitHonours(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !f.MoreTrumps || f.CardsPlayed >= 3 || !IsTrumpSideLongSuit() || SideTrumpLen != 9) return false;
    if (OwnRank(t, 2) != kKing && (OwnRank(t, 1) < kKing || PartnerRankOf(t, 1) < kKing)) return false;
    if (!HoldsExactly(CurPartner(), t, 2) || !FindAKLengthSuitBesideWeakSuit()) return false;
    return DecideHeldTop(Done);
}

// The declarer's guard of the trump-ten-fourth rules.
bool TenFourthDummyLongSuitVoid(const Fact& f)
{
    const i32 t = f.Trumps, d = DummyLongSuit();
    if (!f.MoreTrumps || !f.IsDecl || OwnRank(t, 4) != kTen || !OppsHoldTopTrump() || !IsTrumpSideLongSuit()) return false;
    return SideTrumpLen >= 9 && IsSuit(d) && d != t && !OwnHoldsAtLeast(d, 1);
}

bool CashDummysSingletonMasterSuit(bool& Done, Fact& f)
{
    if (Done || !TenFourthDummyLongSuitVoid(f) || !DummySingletonMasterBesideLongSuit()) return false;
    const i32 m = CurSuit;
    ChosenSuit = m;
    LeadPlan.DeclSuit = m;
    LeadPlan.DeclSeat = CurSeat;
    return DecideHeldTop(Done);
}

bool ReturnToRecordedPlanSuit(bool& Done, Fact& f)
{
    if (Done || !IsSuit(LeadPlan.DeclSuit) || LeadPlan.DeclSeat != CurSeat || !TenFourthDummyLongSuitVoid(f)) return false;
    if (!HasNoSideWinners()) return false;
    ChosenSuit = LeadPlan.DeclSuit;
    LeadPlan.DeclSuit = 0;
    LeadPlan.DeclSeat = 0;
    return DecideHeldTop(Done);
}

bool LowAfterNotingPartnersHonourSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    bool fired = false;
    if (!Done && f.MoreTrumps) {
        const bool tenFifth = OwnRank(t, 5) == kTen && PartnerRankOf(t, 1) == kNine;
        const bool jackFourth = OwnRank(t, 4) == kJack && PlayedRankOf(t, 1) == kTen && PartnerRankOf(t, 1) == kEight;
        fired = (tenFifth || jackFourth) && SolidTrumps && SideTrumpLen >= 9 && NotePartnerHonourSuitPlan() && DecideLowestCard(Done);
    }
    if (!fired && !Done) OnTrumps(f);
    return fired;
}

// The guard of the one-trump-out rules.
bool OneTrumpOutNoneHigher(const Fact& f)
{
    return f.MoreTrumps && !Prefs.Basic && OppsHoldTrumpCount(1) && !OppsHoldTopTrump();
}

bool CashMasterWherePartnerVoid(bool& Done, Fact& f)
{
    i32 p = 0;
    if (Done || !OneTrumpOutNoneHigher(f) || !PartnerTrumpsAndOneSuit(p) || !HoldsTopTrump(true)) return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit == p || !HasMasterIn(ChosenSuit) || OppOutOfSuitOf(ChosenSuit)) return false;
    return DecideHeldTop(Done);
}

bool CashSingletonMasterLhoOut(bool& Done, Fact& f)
{
    if (Done || !OneTrumpOutNoneHigher(f) || !FindSideSingleton()) return false;
    const i32 x = ChosenSuit;
    CurSuit = x;
    if (HasMasterCard() && LhoShowedOutOfSuit() && !BothOppsOutOfSuit() && PairedOppOutOfTrumps()) {
        ChosenSuit = x;
        if (DecideHeldTop(Done)) return true;
    }
    OnTrumps(f);
    return false;
}

constexpr RuleFn<Fact> kBeforeHandOver[] = {
    EarlyCashTopTrumpSplitHonours,
    CashDummysSingletonMasterSuit,
    ReturnToRecordedPlanSuit,
    LowAfterNotingPartnersHonourSuit,
    CashMasterWherePartnerVoid,
    CashSingletonMasterLhoOut,
};

// --- The slam rules and the long-fit group: the first that fires ends them.

bool SlamTopTrumpAceGoneRuffPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || !f.IsDecl || !SmallSlamContract() || !f.MoreTrumps || PlayedRankOf(t, 1) != kAce) return false;
    if (DealtRankOf(t, 2) < kQueen || OwnRank(t, 1) < kQueen || PartnerRankOf(t, 1) < kQueen) return false;
    if (BidSeatTrumpLen() < DummyTrumpLen() || RuffPlanSuit != t) return false;
    if (!IsSuit(LeadPlan.DeclSuit) || LeadPlan.DeclSuit == t || LeadPlan.DeclSeat != f.Partner) return false;
    return DecideHeldTop(Done);
}

bool SlamCashOneSuitersMaster(bool& Done, Fact& f)
{
    if (f.CardsPlayed >= 6 || !SmallSlamContract() || !f.IsDecl || !PlanHoldF || !f.MoreTrumps || OppsHoldTopTrump()) return false;
    if (SideTrumpHonourCount() != 5 || !EitherHandTrumpsAndOneSideSuit() || !HasMasterIn(ChosenSuit)) return false;
    return DecideHeldTop(Done);
}

bool SlamTopWherePartnerRunsDummysSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || !SlamContract() || !f.IsDecl) return false;
    const bool early = t == LongFitSuit && !PlayedAtLeast(t, 2);
    if (!early && !(PlayedAtLeast(t, 4) && f.MoreTrumps)) return false;
    if (!HasTrumpsAndOneSideSuit(false) || !FindSuitPartnerCanRun() || !TwoTopWinnersWithLength(true)) return false;
    if (DummyLongSuit() != ChosenSuit || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool SlamLowTrumpTowardPartnersQueen(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!AdvancedLevel() || !f.IsDecl || !SlamContract() || !f.MoreTrumps || PlayedRankOf(c, 1) != kAce) return false;
    if (OwnRank(c, 1) != kKing || PartnerRankOf(c, 1) != kQueen || BidSeatTrumpLen() < DummyTrumpLen()) return false;
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

bool SlamTopTrumpOverPartnersKing(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!AdvancedLevel() || !SlamContract() || !f.MoreTrumps || PlayedRankOf(c, 1) != kAce) return false;
    if (PartnerRankOf(c, 1) != kKing || PartnerRankOf(c, 2) == kQueen || OwnRank(c, 1) < kTen || OwnRank(c, 1) == kQueen) return false;
    if (PlayedRankOf(c, 2) == kQueen || !RankAccountedFor(kTen) || SideTrumpLen >= 9) return false;
    // The top card of ChosenSuit (the trumps), named only when held.
    return DecideHeldTop(Done);
}

// The steps of the group on partner's trump ace; each true ends them.
bool TopTrumpTouchingPartnersSecond(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps, p2 = PartnerRankOf(t, 2);
    if (!AreRanksEquivalentIn(p2, OwnRank(t, 1), t) || RankAccountedForInSuit(t, p2 + 1) || !PartnerTopIsWinner(false)) return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    // The second trump goes first when it is as good and partner's third
    // covers it.
    if (AreRanksEquivalentIn(p2, OwnRank(t, 2), t) && PartnerRankOf(t, 3) > OwnRank(t, 2)) ChosenCardIdx = 2;
    return true;
}

bool QueenTowardPartnersFinesse(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps;
    if (!FindFinesseTowardPartner(false) || !PartnerTopIsWinner(false) || PartnerRankOf(t, 2) < kTen) return false;
    if (OwnRank(t, 1) != kQueen || OwnRank(t, 2) >= kTen) return false;
    if (f.IsDecl ? BidSeatTrumpLen() <= DummyTrumpLen() : BidSeatTrumpLen() >= PartnerTrumpCount()) return false;
    return DecideHeldTop(Done);
}

bool SecondTrumpTowardPartnersFinesse(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps;
    if (!FindFinesseTowardPartner(false) || !PartnerTopIsWinner(false)) return false;
    if (!AreRanksEquivalentIn(OwnRank(t, 2), PartnerRankOf(t, 2), t) || PartnerRankOf(t, 2) < kTen || OwnRank(t, 1) < kTen) return false;
    // The second card of ChosenSuit, named only when held.
    if (!IsSuit(ChosenSuit) || OwnRank(ChosenSuit, 2) == 0) return false;
    ChooseTopCd(Done);
    ChosenCardIdx = 2;
    return true;
}

bool SlamCardInPartnersFourHonourSuit(bool& Done, const Fact&)
{
    if (!SmallSlamContract() || SideTrumpHonourCount() != 4 || !FindSideSuitPartnerVoid() || !FindSideSuitFourHonours()) return false;
    if (PartnerRankOf(ChosenSuit, 4) != kJack || !FindFinesseTowardPartner(false) || !TrumpSuitIs(CurSuit)) return false;
    if (!FindFinesseTowardPartner(true)) return false;
    LeadCdInSuitRules(Done);
    return true;
}

bool CashSuitBesidePartnersOneSuiter(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps;
    if (!HasTrumpsAndOneSideSuit(true) || PartnerLacksMasterOutside(t, false) || HasMasterIn(ChosenSuit)) return false;
    if (PartnerHasTwoTopWinnersInChosenSuit()) return false;
    const i32 c = FindSuitToCash(t);
    if (!IsSuit(c) || OppOutOfSuitOf(c) || CombinedSuitLenOf(c) >= 6) return false;
    if (!FindFinesseTowardPartner(false) || !TrumpSuitIs(CurSuit)) return false;
    ChosenSuit = c;
    return DecideHeldTop(Done);
}

bool PartnersTrumpAceGroupGuard(const Fact& f)
{
    const i32 t = f.Trumps;
    if (t != LongFitSuit || !OwnHoldsAtLeast(t, 1) || SideTrumpLen != 8) return false;
    if (RankAccountedForInSuit(t, kKing) || !RankAccountedForInSuit(t, kQueen)) return false;
    if (PartnerRankOf(t, 1) != kAce || !PartnerHoldsAtLeast(t, 2)) return false;
    const bool wonByUs = (WinnerMemo.Seat == f.Partner || WinnerMemo.Seat == CurSeat) && WinnerMemo.Suit == t;
    return !PlayedAtLeast(t, 1) || wonByUs;
}

void PartnersTrumpAceGroup(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps;
    const bool fired = TopTrumpTouchingPartnersSecond(Done, f) || QueenTowardPartnersFinesse(Done, f)
                       || SecondTrumpTowardPartnersFinesse(Done, f) || SlamCardInPartnersFourHonourSuit(Done, f)
                       || CashSuitBesidePartnersOneSuiter(Done, f);
    if (!fired) ChosenSuit = t;
    if (!Done && PartnerRankOf(t, 2) >= kJack) {
        if (ChooseLowestCard(true) != 0) Done = true;
    } else if (!Done && OwnRank(t, 1) >= kJack) {
        DecideHeldTop(Done);
    }
    LdToPartnerF = true;
}

bool FirstLeadRuffPlanThroughTrumpLeads(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps, c = CurSuit;
    if (t != LongFitSuit || f.CardsPlayed != 1 || PlayedAtLeast(t, 2) || !f.IsDecl || !IsSuit(c)) return false;
    if (OwnRank(c, 4) < kTen || OwnRank(c, 5) >= PartnerRankOf(c, 1) || BidSeatTrumpLen() <= DummyTrumpLen()) return false;
    if (PartnerRankOf(c, 1) < kTen || !PartnerHoldsAtLeast(c, 2) || !FindSideSingleton()) return false;
    const i32 x = ChosenSuit;
    if (PartnerRankOf(x, 4) < kTen || OwnRank(x, 1) != kAce) return false;
    PlanSuits[0] = t;
    RuffPlanF = true;
    TrumpLeadRules(Done);
    RuffPlanSuit = t;
    return true;
}

constexpr RuleFn<Fact> kSlamRules[] = {
    SlamTopTrumpAceGoneRuffPlan,
    SlamCashOneSuitersMaster,
    SlamTopWherePartnerRunsDummysSuit,
    SlamLowTrumpTowardPartnersQueen,
    SlamTopTrumpOverPartnersKing,
};

} // namespace

DrawStep TrumpHonoursLongTrumpFit(bool& Decided, TDrawTrumpFacts& f)
{
    if (Decided) return DrawStep::HandOver;
    if (FirstLeadLowInDummysLongSuit(Decided, f) == Early::NotFired) TwoSuitedHandQueenThirdTrumps(Decided, f);
    for (RuleFn<Fact> rule : kBeforeHandOver)
        if (rule(Decided, f) && Decided) break;
    if (Decided) return DrawStep::HandOver;

    ChosenSuit = f.Trumps;
    for (RuleFn<Fact> rule : kSlamRules)
        if (rule(Decided, f)) return DrawStep::Next;
    if (PartnersTrumpAceGroupGuard(f)) {
        PartnersTrumpAceGroup(Decided, f);
        return DrawStep::Next;
    }
    FirstLeadRuffPlanThroughTrumpLeads(Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
