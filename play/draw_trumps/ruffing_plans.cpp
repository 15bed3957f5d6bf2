// The trump-drawing chain's ruffing plans, trump tenaces and slam entries:
// the plays before the convergence point that cash through partner's entry,
// give partner a ruff, or plan the trumps around the slam's side suits.
#include "core/play_state.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_terms.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_plan_tests.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/solid_trumps_and_side_suit.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;
using namespace draw_terms;

bool SlamLevel() { return SlamContract(); }
bool LongerTrumpsWithLeader() { return BidSeatTrumpLen() >= DummyTrumpLen(); }

// The slam plans' shared guard: early, the trumps the side's long suit and
// more trumps than the opponents.
bool EarlySlamTrumps(const Fact& f)
{
    return f.CardsPlayed < 5 && IsTrumpSideLongSuit() && f.MoreTrumps;
}

// The trump slot the seat on lead names as its lowest; its lowest held
// trump when that slot is empty, so no card is named from an empty slot.
void LeadTrumpSlot(const Fact& f, i32 slot)
{
    ChosenSuit = f.Trumps;
    ChosenCardIdx = slot >= 1 && OwnRank(f.Trumps, slot) != 0 ? slot : OwnLowestSlot(f.Trumps);
}

// --- Before the group.

bool CashAKSuitThroughPartnersEntry(bool& Done, Fact& f)
{
    if (Done || !NoSafetyPlan() || SkipLongFitF || f.CardsPlayed != 5 || !f.MoreTrumps || !OppsHoldTrumpCount(2)) return false;
    if (OppsDefeatWith(1, false) || !OnlyLhoOutOfTrumps() || !FindVoidSideSuit()) return false;
    if (HasTwoTopWinners() || PartnerTopTwoAreWinners() || !OppOutOfCurSuit() || !HasMasterCard()) return false;
    if (!FindPartnerEntry(false) || !ConfirmAceKingSuitBothHold()) return false;
    DecideHeldTop(Done);
    PlanSuits[0] = ChosenSuit;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    PlanHoldF = false;
    return true;
}

bool PartnerRuffsTrumpsPlannedFromPartner(bool& Done, Fact& f)
{
    if (Done || !f.MoreTrumps || f.CardsPlayed >= 5 || ContractLevelChar() >= '6' || !NoSafetyPlan()) return false;
    if (!PartnerHoldsAtLeast(f.Trumps, 1) || !HasMasterTrump() || !LhoOutOfTrumps() || !FindSideSuitPartnerVoid()) return false;
    const i32 v = ChosenSuit;
    if (!DecideLowestCard(Done)) return false;
    if (OwnHoldsAtLeast(v, 2)) {
        PlanSuits[0] = f.Trumps;
        PlanActiveF = true;
        SetDeclarerLeadPlan(f.Partner, f.Trumps, true);
    }
    return true;
}

bool TrumpTenaceSingletonTowardPartner(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, top = OwnRank(t, 1);
    if (Done || !NoSafetyPlan() || !AdvancedLevel() || !OnlyLhoOutOfTrumps() || !f.MoreTrumps || !OppsHoldInCurSuit(2)) return false;
    if (top == 0 || OwnRank(t, 2) != top - 2 || !HasMasterCard() || RankAccountedFor(top - 1)) return false;
    if (!FindPartnerEntry(false)) return false;
    const i32 e = ChosenSuit;
    if (!OwnHoldsAtLeast(e, 2) || !(OwnRank(e, 1) + 1 == PartnerRankOf(e, 1) || HasMasterIn(e))) return false;
    if (HasTwoTopWinnersInChosenSuit() || SolidTrumpsAndSideSuit() || SolidNineFitSideSuit()) return false;
    if (!OppsDefeatWith(1, false) || !SingletonToPartnerWinners() || OppOutOfSuitOf(ChosenSuit)) return false;
    DecideHeldTop(Done);
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

// Tried also when an earlier rule decided: it replaces that choice.
bool SlamCashShortKingBeforeRuff(bool& Done, Fact& f)
{
    if (TrickMargin <= 0 || ContractLevelChar() != '6' || !SolidTrumps || !LhoOutOfTrumps() || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 p = ChosenSuit;
    if (OwnRank(p, 1) < kKing || OwnRank(p, 2) >= kQueen || OwnHoldsAtLeast(p, 3) || PlayedCountOf(p) >= 6) return false;
    if (!PartnerHoldsAtLeast(f.Trumps, 1) || PartnerRankOf(f.Trumps, 1) >= kTen || !HasMasterIn(p)) return false;
    DecideHeldTop(Done);
    return true;
}

constexpr RuleFn<Fact> kBeforeGroup[] = {
    CashAKSuitThroughPartnersEntry,
    PartnerRuffsTrumpsPlannedFromPartner,
    TrumpTenaceSingletonTowardPartner,
    SlamCashShortKingBeforeRuff,
};

// --- The group toward partner's entry E (CurSuit on E): a rule that fires
// ends it, and it always ends decided.

bool TwoSuiterTopOfEntrySuit(Fact&)
{
    const i32 e = CurSuit;
    if (SkipLongFitF || !HoldsTwoSuitsWithTrumps() || !HoldsExactly(CurSeat, e, 3) || !PartnerHoldsAtLeast(e, 3)) return false;
    if (!HasMasterInOtherSideSuit(true, false)) return false;
    ChosenSuit = e;
    ChosenCardIdx = 1;
    PlanSuits[0] = LeadPlan.DeclSuit;
    PlanActiveF = true;
    return true;
}

bool SlamSingletonHighTrump(Fact& f)
{
    if (!SlamLevel() || !HoldsExactly(CurSeat, f.Trumps, 1) || OwnRank(f.Trumps, 1) < kQueen || !SolidTrumps) return false;
    if (FindSuitToCash(f.Trumps) <= 0) return false;
    ChosenSuit = f.Trumps;
    ChosenCardIdx = 1;
    return true;
}

bool SlamCashShortWeakSuitMaster(Fact& f)
{
    const i32 w = ShortWeakSuit, t = f.Trumps;
    if (f.CardsPlayed >= 5 || !SlamLevel() || SideTrumpLen < 9 || PlayedCountOf(t) != 3 || !IsSuit(w)) return false;
    if (!HasMasterIn(w) || !PartnerVoidIn(w) || !PartnerHoldsAtLeast(t, 1) || !OwnHoldsAtLeast(w, 2) || OwnRank(w, 2) >= kJack) return false;
    const i32 l = LongestSideLongSuit(true);
    if (!IsSuit(l) || !HoldsExactly(f.Partner, l, 1) || !OwnHoldsAtLeast(l, 4) || !FindVoidSideSuit()) return false;
    ChosenSuit = w;
    ChosenCardIdx = 1;
    FollowUpLead.Suit = l;
    FollowUpLead.Seat = f.Partner;
    return true;
}

bool SlamLowTowardPartnersKing(Fact& f)
{
    const i32 t = f.Trumps, d = DummyLongSuit();
    if (f.CardsPlayed >= 5 || !f.IsDecl || !SlamLevel() || SideTrumpLen != 8 || PlayedCountOf(t) != 7 || !LhoOutOfTrumps()) return false;
    if (!IsSuit(d) || d == t || PartnerRankOf(d, 2) != kKing || PartnerRankOf(d, 3) >= kJack || PlayedCountOf(d) != 0) return false;
    if (DealtRankOf(d, 2) == 0 || DealtRankOf(d, 1) >= kJack || OppsHoldTopTrump() || OwnLowestSlot(d) < 1) return false;
    // The leader's lowest card of d, read from the cards it holds.
    ChosenSuit = d;
    ChosenCardIdx = OwnLowestSlot(d);
    return true;
}

bool SlamTopTrumpBothVoid(Fact& f)
{
    const i32 t = f.Trumps, e = CurSuit;
    if (ContractLevelChar() != '6' || SideTrumpLen != 9 || SolidTrumps || PlayedRankOf(t, 2) >= kQueen || PlayedCountOf(t) != 6) return false;
    if (PartnerRankOf(t, 1) > kSeven || OwnRank(t, 2) > kSeven || OwnRank(e, 1) < kKing || PartnerRankOf(e, 1) < kKing) return false;
    if (PartnerRankOf(e, 2) < kJack && OwnRank(e, 2) < kJack) return false;
    if (!LhoOutOfTrumps() || OppsHoldTopTrump() || RankAccountedForInSuit(t, kKing) || SideSuitLenOf(e) < 7) return false;
    if (!FindVoidSideSuit() || !PartnerVoidIn(ChosenSuit) || OwnRank(t, 1) == 0) return false;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    return true;
}

bool SlamEightSolidPartnerTrumpless(Fact& f)
{
    const i32 t = f.Trumps, e = CurSuit;
    if (ContractLevelChar() != '6' || SideTrumpLen != 8 || !SolidTrumps || !RankAccountedForInSuit(t, kJack)) return false;
    if (!RankAccountedForInSuit(t, kNine) && !RankAccountedForInSuit(t, kTen)) return false;
    if (PlayedRankOf(t, 2) >= kQueen || PlayedCountOf(t) != 3 || !PartnerVoidIn(t) || OwnRank(t, 3) != kJack) return false;
    if (PartnerRankOf(e, 2) != kQueen || OwnRank(e, 1) != kKing || !LhoOutOfTrumps() || OppsHoldTopTrump()) return false;
    if (!PartnerHasTwoSuitsNoTrump()) return false;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    RuffPlanSuit = t;
    return true;
}

bool RuffPlanSingletonOrTrumpLeads(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!OwnHoldsAtLeast(t, 1) || RuffPlanSuit != t) return false;
    const bool singleton = RankAccountedForInSuit(t, kNine) && !RankAccountedForInSuit(t, kTen) && PlayedCountOf(t) >= 7
                           && LhoOutOfTrumps() && !OppsHoldTopTrump() && PartnerHasTwoSuitsNoTrump() && FindSideSingleton();
    const i32 y = singleton ? OtherSingletonSuit(false) : 0;
    if (y == 0) {
        TrumpLeadRules(Done);
        return true;
    }
    RuffPlanSuit = 0;
    CurSuit = y;
    if (PartnerRankOf(y, 3) != kQueen && FindSideSingleton()) CurSuit = ChosenSuit;
    if (ChooseLowOrTopCd() != 0) {
        PlanRecFlag = true;
        PlanSuits[0] = CurSuit;
        PlanActiveF = true;
        SetDeclarerLeadPlan(f.Partner, CurSuit, false);
    }
    return true;
}

bool SlamEightSolidTwoTrumpsOut(Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() != '6' || SideTrumpLen != 8 || !SolidTrumps || !PartnerVoidIn(t) || OppsHoldTopTrump()) return false;
    // Read in CurSuit, which the group's guard put on the entry suit.
    if (OwnRank(t, 2) == 0 || !AreRanksEquivalent(OwnRank(t, 1), OwnRank(t, 2)) || !OppsHoldTrumpCount(2)) return false;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    RuffPlanSuit = t;
    return true;
}

bool SlamUnblockKingUnderAceQueen(Fact& f)
{
    const i32 c = CurSuit;
    if (ContractLevelChar() != '6' || c == f.Trumps || SideTrumpLen != 8 || !SolidTrumps || !LhoOutOfTrumps() || OppsHoldTopTrump()) return false;
    if (!PartnerHasTwoSuitsNoTrump() || !HoldsTwoSuitsWithTrumps()) return false;
    if (OwnHoldsAtLeast(c, 3) || OwnRank(c, 1) != kKing || PartnerRankOf(c, 1) != kAce || PartnerRankOf(c, 2) != kQueen) return false;
    if (PartnerLacksMasterOutside(c, false)) return false;
    ChosenSuit = c;
    ChosenCardIdx = 1;
    PlanRecFlag = true;
    return true;
}

// The tests the last two group rules share, from partner's trumps and one
// suit S to the count of the opponents' trumps.
bool PartnersSuitRunsAfterTrumps(const Fact& f)
{
    const i32 t = f.Trumps;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s) || !IsSuit(s)) return false;
    const i32 mine = OwnHeld(s);
    if (mine == 0 || OwnRank(s, mine) >= PartnerRankOf(s, 1) || !SideDealtTopHonours(s, false)) return false;
    if (CombinedSuitLenOf(s) < 8 || SideSuitLenOf(s) - mine <= 0 || PlayedCountOf(s) != 0) return false;
    if (!OwnHoldsAtLeast(t, 1) || OppsHoldTopTrump() || !MakesContractWith(SideSuitLenOf(s) + BidSeatTrumpLen() - mine)) return false;
    return OppsHoldTrumpCount(BidSeatTrumpLen()) || OppsHoldTrumpCount(PartnerTrumpCount());
}

bool DeclarerLowTrumpBeforePartnersSuit(Fact& f)
{
    if (!f.IsDecl || !LhoOutOfTrumps() || !LowestCdOverDummyTop(true) || !BothTopsAboveOpps()) return false;
    if (CurSuit == f.Trumps || SideTrumpLen < 9 || !SolidTrumps || !PartnersSuitRunsAfterTrumps(f)) return false;
    if (!HoldsTopTrump(true) || !SecondCardBeatsOpps(false, f.Trumps)) return false;
    LeadTrumpSlot(f, BidSeatTrumpLen());
    return true;
}

bool TopTrumpBeforePartnersSuit(Fact& f)
{
    if (CurSuit == f.Trumps || SideTrumpLen < 9 || !SolidTrumps || !PartnersSuitRunsAfterTrumps(f)) return false;
    ChosenSuit = f.Trumps;
    ChosenCardIdx = 1;
    RuffPlanSuit = f.Trumps;
    return true;
}

bool EntryGroupGuard(const Fact& f)
{
    if (!NoSafetyPlan() || !AdvancedLevel() || !OnlyLhoOutOfTrumps() || !f.MoreTrumps) return false;
    if (PlayedCount(true) + SideSuitLen() >= 12 || !HasMasterCard() || !FindPartnerEntry(false)) return false;
    if (!OwnHoldsAtLeast(ChosenSuit, 2) || SolidTrumpsAndSideSuit() || SolidNineFitSideSuit()) return false;
    // ChooseLowestCd puts CurSuit on the entry suit with ChosenSuit.
    return !PartnerWinnerTwoBelowOut() && ChooseLowestCd();
}

void EntryGroup(bool& Done, Fact& f)
{
    const i32 e = ChosenSuit, low = ChosenCardIdx;
    const bool fired = TwoSuiterTopOfEntrySuit(f) || SlamSingletonHighTrump(f) || SlamCashShortWeakSuitMaster(f)
                       || SlamLowTowardPartnersKing(f) || SlamTopTrumpBothVoid(f) || SlamEightSolidPartnerTrumpless(f)
                       || RuffPlanSingletonOrTrumpLeads(Done, f) || SlamEightSolidTwoTrumpsOut(f)
                       || SlamUnblockKingUnderAceQueen(f) || DeclarerLowTrumpBeforePartnersSuit(f) || TopTrumpBeforePartnersSuit(f);
    if (!fired) {
        ChosenSuit = e;
        ChosenCardIdx = low;
    }
    // The group ends decided, on a card the leader holds.
    if (IsSuit(ChosenSuit) && ChosenCardIdx >= 1 && OwnRank(ChosenSuit, ChosenCardIdx) != 0) Done = true;
    else DecideLowestCard(Done);
}

// --- After the group; tried also when an earlier rule decided, replacing
// that choice.

bool SlamTowardQueenHighTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!OppsDefeatWith(2, false) || !SlamLevel() || !EarlySlamTrumps(f) || !SolidTrumps || RankAccountedFor(kJack)) return false;
    if (!f.IsDecl || BidSeatTrumpLen() != DummyTrumpLen() || StrongSideSuit != 0 || OwnRank(t, 2) != kTen) return false;
    if (PartnerRankOf(t, 1) < kQueen || PlayedCountOf(t) < 4 || PlayedRankOf(t, 1) < kQueen || !FewShortOrKingSuits()) return false;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

bool SlamQueenTowardPartnersAce(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || !f.IsDecl || OppsDefeatWith(1, false) || !SlamLevel() || !EarlySlamTrumps(f)) return false;
    if (!LongerTrumpsWithLeader() || StrongSideSuit != 0 || OwnRank(t, 1) != kQueen || PartnerRankOf(t, 1) != kAce) return false;
    if (!PartnerHoldsAtLeast(t, 3) && PartnerRankOf(t, 2) == kKing) return false;
    if (!FewShortOrKingSuits() || !OwnHoldsAtLeast(CurSuit, 1)) return false;
    // The top of CurSuit, for the seat on lead.
    ChosenSuit = CurSuit;
    return DecideHeldTop(Done);
}

bool SlamCrossTowardTouchingSuit(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !f.IsDecl || PlayedCountOf(f.Trumps) < 5 || OppsDefeatWith(1, false) || !SlamLevel()) return false;
    if (!EarlySlamTrumps(f) || !LongerTrumpsWithLeader() || StrongSideSuit != 0 || !FindSecondTouchSuit()) return false;
    if (PlayedCount(false) >= 8 || (!OppsHoldTopTrump() && OppsHoldTrumpCount(1))) return false;
    if (!FindPartnerEntry(false) || !OwnHoldsAtLeast(ChosenSuit, 2)) return false;
    DecideLowestCard(Done);
    return true;
}

bool CashSingletonHonourDummysLongSuit(bool& Done, Fact& f)
{
    const i32 d = DummyLongSuit();
    if (!f.IsDecl || !IsSuit(d) || !HoldsExactly(CurSeat, d, 1) || OwnRank(d, 1) < kQueen || PlayedCountOf(d) != 0) return false;
    if (!DummyLongSuitRuffPlan()) return false;
    DecideHeldTop(Done);
    return true;
}

// Chooses the top trump without deciding: the convergence point's rules
// run on it.
bool SlamPresetTopTrumpRuffPlan(bool&, Fact& f)
{
    const i32 t = f.Trumps;
    if (!f.IsDecl || ContractLevelChar() != '6' || !EarlySlamTrumps(f) || !LongerTrumpsWithLeader() || DealtRankOf(t, 4) != kJack) return false;
    if (!FindVoidSideSuit()) return false;
    const i32 v = ChosenSuit;
    if (PartnerRankOf(v, 1) < kKing || !PartnerHoldsAtLeast(v, 4) || SideDealtTopHonours(v, false) || OwnRank(t, 1) == 0) return false;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    RuffPlanSuit = t;
    return true;
}

bool SlamFinesseInSingletonSuit(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !f.IsDecl || ContractLevelChar() != '6' || !EarlySlamTrumps(f) || !LongerTrumpsWithLeader()) return false;
    if (!FindFinesseTowardPartner(false)) return false;
    const i32 c = CurSuit;
    if (!FindSideSingleton() || ChosenSuit != c || (CombinedSuitLen() < 6 && PlayedCount(false) >= 4)) return false;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

constexpr RuleFn<Fact> kAfterGroup[] = {
    SlamTowardQueenHighTrumps,
    SlamQueenTowardPartnersAce,
    SlamCrossTowardTouchingSuit,
    CashSingletonHonourDummysLongSuit,
    SlamPresetTopTrumpRuffPlan,
    SlamFinesseInSingletonSuit,
};

} // namespace

DrawStep RuffingPlansSlamEntries(bool& Decided, TDrawTrumpFacts& f)
{
    for (RuleFn<Fact> rule : kBeforeGroup)
        if (rule(Decided, f)) return DrawStep::Convergence;

    if (!Decided && EntryGroupGuard(f)) {
        EntryGroup(Decided, f);
        return DrawStep::Convergence;
    }

    for (RuleFn<Fact> rule : kAfterGroup)
        if (rule(Decided, f)) return DrawStep::Convergence;
    if (!Decided) CurSuit = ChosenSuit = f.Trumps;
    return DrawStep::Next;
}

} // namespace kestrix
