// The trump-drawing chain's groups for the trumps as the side's long fit:
// low trumps toward partner's winners and ruffing leads beside them, then
// the strong trump holdings, the singleton leads and the side's running
// suits.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/double_predicates.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_terms.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/late_lead_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/singleton_trump_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;

using draw_terms::TrumpsAreLongFit;
bool PartnerHasTrumps(const Fact& f) { return RankOf(f.Partner, f.Trumps, 1) != 0; }
bool Decide(bool& Done, bool chosen) { if (chosen) Done = true; return Done; }
// --- The trump suit as the side's long fit.

bool LowTowardPartnersDoubletonWinner(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !f.IsDecl || !LowestCdOverDummyTop(true) || !BothTopsAboveOpps()) return false;
    if (!PartnerTopIsWinner(true) || !OwnHoldsAtLeast(CurSuit, 3)) return false;
    const i32 top = RankOf(f.Partner, CurSuit, 1);
    if (RankOf(f.Partner, CurSuit, 2) != top - 1 || RankOf(f.Partner, CurSuit, 3) != 0) return false;
    return DecideLowestCard(Done);
}

bool LowestTrumpWhileContractInDanger(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || PlayedAtLeast(f.Trumps, 2) || !f.IsDecl || OwnTop(f.Trumps, 2) != kTen) return false;
    if (!SolidTrumps || RankAccountedFor(kJack) || !LowestCdOverDummyTop(true) || SideTrumpLen >= 10) return false;
    if (!OppsDefeatWith(1, false)) return false;
    return Decide(Done, ChooseLowestCard(true) != 0);
}

// The guard two of the ruffing-suit rules share: a side suit for partner's ruff, held three
// times by the leader and not yet run.
bool PartnersRuffingSuitOpen(const Fact& f)
{
    if (!BelowSlamContract() || !TrumpsAreLongFit(f) || !f.IsDecl || !BothTopsAboveOpps() || !LdForPartnerRuff()) return false;
    if (ChosenSuit == f.Trumps || PlayedAtLeast(ChosenSuit, 5) || !OwnHoldsAtLeast(ChosenSuit, 3)) return false;
    return !HasMasterIn(ChosenSuit) && LongestSideLongSuit(true) == 0;
}

bool LowInSharedSuitAfterRhosLowOpening(bool& Done, Fact& f)
{
    if (!PartnersRuffingSuitOpen(f) || !OppFirstBidByRHO() || OppOpenedWeakTwo()) return false;
    TCallRec bid;
    OppFirstBid(bid);
    if (bid.Level > '2' || !HasAxOppositeQxSuit() || !FindSharedSuitNoMaster()) return false;
    return DecideLowestCard(Done);
}

bool LowInPartnersRuffingSuitAsPlan(bool& Done, Fact& f)
{
    if (!PartnersRuffingSuitOpen(f) || !DecideLowestCard(Done)) return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    return true;
}

bool LowInPartnersVoidKeepingSingletonAce(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || !BelowSlamContract() || CurSuit != t || !SolidTrumps || !IsTrumpSideLongSuit()) return false;
    if (OwnTop(t, 3) < kJack || !HoldsAtLeast(f.Partner, t, 2) || RankOf(f.Partner, t, 1) >= kJack) return false;
    if (!f.IsDecl || !LowestCdOverDummyTop(true) || !BothTopsAboveOpps() || !FindVoidSideSuit()) return false;
    if (RankOf(f.Partner, ChosenSuit, 1) >= kJack || !FindSingletonAce(true)) return false;
    if (OppOutOfSuitOf(ChosenSuit) || PlayedAtLeast(ChosenSuit, 9) || !FindLowSuitPartnerVoid()) return false;
    if (CombinedChosenSuitLen() >= 6 || SuitToLetter(ChosenSuit) != OppAgreedSuit() || !ChooseLowestCd()) return false;
    // The card is the one chosen here; the finders run again only to note
    // the plan, so the card chosen is kept.
    const i32 suit = ChosenSuit, slot = ChosenCardIdx;
    if (FindSingletonAce(true)) LeadPlan.DeclSuit = ChosenSuit;
    if (FindLowSuitPartnerVoid()) LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclMark = true;
    ChosenSuit = suit;
    ChosenCardIdx = slot;
    Done = true;
    return true;
}

constexpr RuleFn<Fact> kLongFitRules[] = {
    LowTowardPartnersDoubletonWinner,
    LowestTrumpWhileContractInDanger,
    LowInSharedSuitAfterRhosLowOpening,
    LowInPartnersRuffingSuitAsPlan,
    LowInPartnersVoidKeepingSingletonAce,
};

// --- Strong trumps, singleton leads and partner's winners.

bool LowTrumpFromAceTowardKingJack(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || PlayedAtLeast(t, 1) || !f.IsDecl || !LowestCdOverDummyTop(true)) return false;
    if (!BothTopsAboveOpps() || OwnTop(t, 1) != kAce || SideTrumpLen < 9 || SolidTrumps) return false;
    if (RankOf(f.Partner, t, 1) != kKing || RankOf(f.Partner, t, 2) != kJack || RankOf(f.Partner, t, 3) == 0) return false;
    return DecideLowestCard(Done);
}

bool TopWhenTopCardsNotEquals(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !f.IsDecl || !IsSuit(CurSuit)) return false;
    if (AreRanksEquivalent(OwnTop(CurSuit, 1), RankOf(f.Partner, CurSuit, 1))) return false;
    if (!LowestCdOverDummyTop(true) || !BothTopsAboveOpps()) return false;
    return Decide(Done, ChooseTopCard(true) != 0);
}

bool LowToPartnersEntryAfterTrumpTrick(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !PartnerHasTrumps(f) || WinnerMemo.Suit != f.Trumps || WinnerMemo.Seat != CurSeat) return false;
    if (!HasMasterCard() || SolidTrumps || !IsOneTopHonourOut(true, false) || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

bool AnotherTrumpWithThreeOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || PlayedRankOf(t, 1) >= kJack) return false;
    if (!HoldsAtLeast(CurSeat, t, 3) || !HoldsAtLeast(f.Partner, t, 3) || SolidTrumps) return false;
    if (!SideDealtTopHonours(t, true) || SideTrumpLen < 9) return false;
    const i32 by = PlayedCards[t][1].Seat;
    if (!PlayedAtLeast(t, 1) || PlayedAtLeast(t, 2) || by == CurSeat || by == f.Partner) return false;
    if (!OppsHoldTrumpCount(3) || !RankAccountedFor(kJack)) return false;
    if (!(OwnTop(t, 2) == kJack && DecideLowestCard(Done))) DecideHeldTop(Done);
    PlanHoldF = true;
    RuffPlanF = true;
    return true;
}

bool CashMasterTrumpBeforeSingletonRuff(bool& Done, Fact& f)
{
    const i32 s = FirstSingletonSuit();
    i32 a = 0, b = 0;
    if (Prefs.Basic || CurSuit != f.Trumps || !HasMasterCard() || s == 0 || !FindTwoSuitsHeld(a, b)) return false;
    if (s == f.Trumps || HoldsAtLeast(f.Partner, s, 1) || !PartnerHasTrumps(f)) return false;
    const i32 pt = PartnerTrumpCount();
    const bool drawn = (OppsHoldTrumpCount(1) && pt >= 2) || (OppsHoldTrumpCount(2) && HasTwoTopWinners() && pt >= 3)
                       || (OppsHoldTrumpCount(3) && HasThreeTopWinners() && pt >= 4);
    return drawn && DecideHeldTop(Done);
}

// The singleton leads' shared guard: the first singleton is not the weak
// suit, no strong side suit, game bid, a trick to spare, partner's card
// there the two or none, and partner holds trumps.
bool SingletonLeadOpen(const Fact& f, i32 s)
{
    if (s == 0 || s == ShortWeakSuit || FindStrongSideSuit() != 0 || !IsGameReached() || TrickMargin <= 0) return false;
    const i32 top = RankOf(f.Partner, s, 1);
    return (top == kTwo || top == 0) && PartnerHasTrumps(f);
}

bool LowInTwoSuiterTowardPartnersMaster(bool& Done, Fact& f)
{
    const i32 s = FirstSingletonSuit();
    if (!SingletonLeadOpen(f, s) || (f.CardsPlayed <= 6 && SideOwnsSingletonSuitAKQ())) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || EitherIsTrump(a, b) || FindSuitToCash(f.Trumps) != 0) return false;
    const bool viaB = PartnerHasMasterIn(b) && !PlayedAtLeast(b, 4) && OwnHoldsAtLeast(b, 1);
    const bool viaA = PartnerHasMasterIn(a) && OwnHoldsAtLeast(a, 1) && !PlayedAtLeast(a, 4);
    if (!(viaB || viaA) || !PartnerTrumpsAndOneSuit(ChosenSuit) || !FindQJxSuitPartnerVoid()) return false;
    return DecideLowestCard(Done);
}

bool LeadTheSingleton(bool& Done, Fact& f)
{
    const i32 s = FirstSingletonSuit();
    if (!AdvancedLevel() || s == SuitMemo || !SingletonLeadOpen(f, s)) return false;
    if (f.CardsPlayed <= 6) {
        if (SideOwnsSingletonSuitAKQ()) return false;
        i32 other = 0;
        const bool keepTrumps = SideTrumpLen >= 9 && !PlayedAtLeast(f.Trumps, 2) && OwnHoldsAtLeast(f.Trumps, 1)
                                && SideDealtTopHonours(f.Trumps, true) && PartnerTrumpsAndOneSuit(other)
                                && OppsDefeatWith(1, false) && !MakesContractWith(1);
        if (keepTrumps) return false;
    }
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

bool SingletonWherePartnerIsVoid(bool& Done, Fact& f)
{
    const i32 s = FirstSingletonSuit();
    if (!AdvancedLevel() || !TrumpsAreLongFit(f) || s == 0 || s == ShortWeakSuit || FindStrongSideSuit() != 0) return false;
    if (!IsGameReached() || HoldsAtLeast(f.Partner, s, 1) || !PartnerHasTrumps(f) || SideOwnsSingletonSuitAKQ()) return false;
    CurSuit = s;
    if (OwnHoldsAtLeast(f.Trumps, 1) && SideHasMasterCard()) {
        SingletonMasterTrumpRules(Done);
    } else {
        ChosenSuit = s;
        DecideHeldTop(Done);
    }
    return true;
}

bool HonourSingletonOppositeLengthShortOfGame(bool& Done, Fact& f)
{
    const i32 s = FirstSingletonSuit();
    if (!AdvancedLevel() || IsGameReached() || TrickMargin <= 0 || s == 0) return false;
    if (!HoldsAtLeast(f.Partner, s, 4) || OwnTop(s, 1) < kJack) return false;
    if (RuffPlanSuit == f.Trumps && OppsDefeatWith(1, false) && f.CardsPlayed > 5) return false;
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

// The lead that waits for partner's ruff in a suit that it will win later
// when the opening leader switched at trick two and came back.
bool OpeningSuitSwitchWaits(const Fact& f)
{
    const i32 o = OpeningLd.Suit, led = LeadCard.Suit;
    if (f.CardsPlayed != 3 || !BelowSlamContract() || !SideMadeTakeoutDbl() || SideTrumpHonourCount() != 5) return false;
    if (o == led || !OwnHoldsAtLeast(led, 1) || HoldsAtLeast(f.Partner, led, 1)) return false;
    if (AllTricks.Tricks[2][1].Suit != o || HasMasterIn(o)) return false;
    return !PartnerHoldsMasterIn(o);
}

bool RuffPreparationInPartnersVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || !PartnerHasTrumps(f) || TrickMargin <= 0 || !SolidTrumps || IsGameReached()) return false;
    const i32 v = FirstPartnerVoidSuitHeld();
    if (v == 0 || v == t || OpeningSuitSwitchWaits(f)) return false;
    CurSuit = v;
    if (!SideHasMasterCard() && OppsHoldTrumpCount(1) && HoldsTopTrump(false) && HoldsTopTrump(true)
        && ChooseLowOrTopCd() != 0) {
        Done = true;
        return true;
    }
    if (PlayedAtLeast(v, 8) && IsTrumpSideLongSuit() && OwnHoldsAtLeast(t, 1) && RankOf(f.Partner, t, 1) < kTen) {
        ChosenSuit = t;
        DecideHeldTop(Done);
        return true;
    }
    if (PlayedAtLeast(v, 8) && IsTrumpSideLongSuit() && LongSideSuitMissingAce()) {
        ChooseCardInChosenSuit(Done);
        return true;
    }
    if (!PlayedAtLeast(v, 8) && IsTrumpSideLongSuit() && HasMasterCard() && !OppOutOfCurSuit() && ChooseTopCard(true) != 0) {
        Done = true;
        return true;
    }
    if (!PlayedAtLeast(t, 8) && !IsGameReached() && !FindSuitToPartnerWinner() && !HasMasterInAnySuit(true)
        && !OppOutOfSuitOf(t) && !OppsDefeatWith(2, false))
        return true;
    if (draw_terms::TricksCompleted() > 4 && SideTrumpLen >= 7 && !PlayedAtLeast(t, 2) && SideTrumpHonourCount() == 5) {
        CurSuit = t;
        if (HasMasterCard() && PartnerHasTrumps(f) && RankOf(CurSeat, t, PartnerTrumpCount()) == 0)
            Decide(Done, ChooseTopCard(true) != 0);
        else
            Decide(Done, ChooseLowOrTopCd() != 0);
        return true;
    }
    if (!OppOutOfSuitOf(t) && OppRuffedSuit() == v) return true;
    Decide(Done, ChooseLowestCard(true) != 0);
    return true;
}

bool SecondTrumpTowardPartnersKing(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || !f.IsDecl || RankAccountedFor(kAce)) return false;
    if (!OwnHoldsAtLeast(t, 5) || OwnTop(t, 4) != kNine) return false;
    if (!HoldsAtLeast(f.Partner, t, 3) || RankOf(f.Partner, t, 1) != kKing) return false;
    ChosenSuit = t;
    ChosenCardIdx = 2;
    Done = true;
    return true;
}

// Partner ruffs the suit led last: the leader holds two of it and not the
// master, and partner's second trump is the jack or higher.
bool PartnerRuffingLedSuit(const Fact& f)
{
    const i32 led = LeadCard.Suit;
    if (!f.IsDecl || f.CardsPlayed >= 6 || !PartnerTopIsWinner(false) || RankOf(f.Partner, f.Trumps, 2) < kJack) return false;
    return IsSuit(led) && !HoldsAtLeast(f.Partner, led, 1) && OwnHoldsAtLeast(led, 2) && !HoldsMasterInLedSuit();
}

bool RuffPlanThroughTrumpLeads(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !PlanActiveF || !RuffPlanF || !PlanHoldF || PlanSuits[0] != f.Trumps) return false;
    if (!SolidTrumps || !PartnerRuffingLedSuit(f) || !PartnerTrumpsAndOneSuit(ChosenSuit)) return false;
    TrumpLeadRules(Done);
    return true;
}

bool ContinueSuitPartnerRuffs(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !SideHasThreeTrumpJackPlus() || !PartnerRuffingLedSuit(f)) return false;
    CurSuit = LeadCard.Suit;
    Decide(Done, ChooseLowOrTopCd() != 0);
    return true;
}

bool JackHighTopTrumpUnderOpponents(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || !f.IsDecl || OwnTop(t, 1) < kJack || !OppsHoldTopTrump()) return false;
    // The run of touching top trumps (noted in ChosenCardIdx).
    if (!TopTrumpRunFromPlayed()) return false;
    const i32 dummyTrumps = HeldCount(f.Dummy, t);
    if (SideTrumpLen == 8 && (dummyTrumps == 1 || dummyTrumps == 2) && DealtCountOf(t) >= 6 && !PlayedAtLeast(t, 1)
        && FindSideSingleton() && !HoldsAtLeast(f.Partner, ChosenSuit, 1) && !HasMasterIn(ChosenSuit)
        && (!PlayedAtLeast(ChosenSuit, 8) || !OppOutOfSuitOf(ChosenSuit))) {
        DecideHeldTop(Done);
        return true;
    }
    if (RankOf(f.Dummy, t, 1) < kTen && ChooseTopCard(true) != 0) {
        DecideHeldTop(Done);
        return true;
    }
    if (BelowSlamContract() && SideTrumpLen == 8 && RankOf(f.Dummy, t, 1) <= kTen && dummyTrumps <= 2 && !PlayedAtLeast(t, 1)
        && LastPartnerSideSingleton(CurSeat) && HoldsAtLeast(CurSeat, ChosenSuit, 2)
        && RankOf(f.Partner, ChosenSuit, 1) < kJack && !PlayedAtLeast(ChosenSuit, 5) && HasMasterIn(ChosenSuit)
        && !HasTwoTopWinnersInChosenSuit() && BidSeatChosenSuitLen() - 1 <= PartnerTrumpCount()
        && !FindPartnerEntry(false)) {
        DecideHeldTop(Done);
        PlanHoldF = false;
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
        return true;
    }
    Decide(Done, ChooseLowOrTopCd() != 0);
    return true;
}

bool TopUnderPartnersTouchingTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || !f.IsDecl || RankOf(f.Partner, t, 1) != OwnTop(t, 1) + 1) return false;
    if (!PartnerTopIsWinner(false) || LowestCdOverDummyTop(true)) return false;
    if (!HoldsAtLeast(CurSeat, t, 2) || OwnTop(t, BidSeatTrumpLen()) >= RankOf(f.Partner, t, 1)) return false;
    if (!HoldsAtLeast(f.Partner, t, 2) || !DummyLongSuitPlan()) return false;
    return Decide(Done, ChooseTopCard(true) != 0);
}

// Partner can run dummy's long suit with two top winners and length.
bool DummysRunningSuit(const Fact& f)
{
    if (!f.IsDecl || !TrumpsAreLongFit(f) || !FindSuitPartnerCanRun() || !TwoTopWinnersWithLength(true)) return false;
    return ChosenSuit == DummyShape.LongSuit;
}

bool LowTowardDummysRunningSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!SolidTrumps || RankOf(f.Dummy, t, 2) < kJack || RankOf(f.Dummy, t, 3) != 0) return false;
    if (OwnTop(t, 1) < kJack || OwnTop(t, 1) >= RankOf(f.Partner, t, 1) || !HoldsAtLeast(CurSeat, t, 3)) return false;
    if (!DummysRunningSuit(f) || ChooseLowestCard(true) == 0) return false;
    Done = true;
    PlanRecFlag = true;
    return true;
}

bool RunDummysLongSuit(bool& Done, Fact& f)
{
    if (!DummysRunningSuit(f) || ChooseTopCard(true) == 0) return false;
    const i32 s = CurSuit, d = DummyShape.LongSuit, p = f.Partner;
    Done = true;
    if (IsSuit(d) && HoldsExactly(CurSeat, d, 2) && OwnTop(d, 2) == kJack && RankOf(p, d, 2) == kKing && SideTrumpLen >= 9
        && PlayedAtLeast(f.Trumps, 4)) {
        ChosenSuit = d;
        DecideHeldTop(Done);
        LeadPlan.DeclSuit = d;
        LeadPlan.DeclSeat = CurSeat;
        PlanHoldF = false;
        PlanActiveF = true;
        return true;
    }
    if (HoldsExactly(p, s, 1) && AreRanksEquivalent(OwnTop(s, 1), RankOf(p, s, 1))
        && SideSuitLenOf(s) + PlayedCountChosen() < 12) {
        ChosenSuit = s;
        ChosenCardIdx = BidSeatChosenSuitLen();
    } else if (LastPartnerSideSingleton(CurSeat) && HasMasterIn(ChosenSuit)) {
        DecideHeldTop(Done);
        return true;
    } else {
        ChosenSuit = s;
        ChosenCardIdx = 1;
    }
    const i32 suit = ChosenSuit, slot = ChosenCardIdx;
    if (f.CardsPlayed < 4 && SideTrumpHonourCount() == 4 && HoldsExactly(p, f.Trumps, 2) && RankOf(p, f.Trumps, 2) >= kTen
        && !PlayedAtLeast(f.Trumps, 1) && FindSideSuitPartnerVoid() && !HasMasterIn(ChosenSuit)
        && HoldsAtLeast(CurSeat, ChosenSuit, 2) && ChooseLowestCd()) {
        PlanHoldF = false;
        return true;
    }
    ChosenSuit = suit;
    ChosenCardIdx = slot;
    return true;
}

constexpr RuleFn<Fact> kSingletonRules[] = {
    LowTrumpFromAceTowardKingJack,
    TopWhenTopCardsNotEquals,
    LowToPartnersEntryAfterTrumpTrick,
    AnotherTrumpWithThreeOut,
    CashMasterTrumpBeforeSingletonRuff,
    LowInTwoSuiterTowardPartnersMaster,
    LeadTheSingleton,
    SingletonWherePartnerIsVoid,
    HonourSingletonOppositeLengthShortOfGame,
    RuffPreparationInPartnersVoid,
    SecondTrumpTowardPartnersKing,
    RuffPlanThroughTrumpLeads,
    ContinueSuitPartnerRuffs,
    JackHighTopTrumpUnderOpponents,
    TopUnderPartnersTouchingTrump,
    LowTowardDummysRunningSuit,
    RunDummysLongSuit,
};

template <std::size_t N>
void RunGroup(const RuleFn<Fact> (&rules)[N], bool& Done, Fact& f)
{
    if (Done) return;
    ChosenSuit = f.Trumps;
    for (RuleFn<Fact> rule : rules)
        if (Done || rule(Done, f)) return;
}

} // namespace

DrawStep TrumpLongFitGroup(bool& Decided, TDrawTrumpFacts& f)
{
    RunGroup(kLongFitRules, Decided, f);
    return DrawStep::Next;
}

DrawStep StrongTrumpsSingletonGroup(bool& Decided, TDrawTrumpFacts& f)
{
    RunGroup(kSingletonRules, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
