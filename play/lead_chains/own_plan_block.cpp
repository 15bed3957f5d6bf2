// The plans while the top trumps are out, then the own-plan block (where
// the cascade resumes after the middle lead rules): cashing a suit whose
// king has fallen, a new plan suit from two suits, carrying on, dropping or
// replacing the recorded plan, and the leads once trumps are drawn.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/lead_chains/declarer_plan_finders.h"
#include "play/lead_chains/lead_dispatcher_finders.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_suit_lead_finders.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/side_honour_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;

i32 LowestTrump(const Facts& f) { return Mine(f.Trumps, OwnLowestSlot(f.Trumps)); }
i32 PartnersLowestTrump(const Facts& f) { return Pard(f, f.Trumps, LowestSlotOf(f.Partner, f.Trumps)); }
// The leader holds a trump below partner's top trump.
bool LowTrumpUnderPartner(const Facts& f) { return IHold(f.Trumps, 1) && LowestTrump(f) < Pard(f, f.Trumps, 1); }
i32 DeclPlanSuit() { return LeadPlan.DeclSuit; }
void DropDeclPlan()
{
    LeadPlan.DeclSuit = 0;
    LeadPlan.DeclSeat = 0;
}

// --- The top trumps out.

bool PlanPreviousSuitForPartner(bool& Done, Facts& f)
{
    const i32 l = f.LedSuit;
    if (Done || ContractLevelChar() >= '6' || f.CardsPlayed != 1 || !TrumpTopThreeOutNineFit() || !FindSharedSuitLackingMaster(false)) return false;
    if (!SideDealtTopHonours(l, false) || CombinedSuitLenOf(l) != 6 || DealtCountOf(l) > 2) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    SetDeclarerLeadPlan(f.Partner, l, false);
    LaterLeadRules(Done);
    return true;
}

bool CashOpeningLeadSuitLeaveSharedSuit(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, l = f.LedSuit;
    if (Done || ContractLevelChar() >= '6' || !NoTrumpPlayed(f) || f.CardsPlayed >= 4 || !IsSuit(o) || Plan() != o || !PlanActiveF) return false;
    if (LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != CurSuit || LeadPlan.DeclMark) return false;
    if (!TrumpTopThreeOutNineFit() || !FindSharedSuitLackingMaster(true)) return false;
    if (!SideDealtTopHonours(l, false) || CombinedSuitLenOf(l) != 6 || PardHolds(f, l, 2)) return false;
    const i32 shared = ChosenSuit;
    if (!LeadTopOf(o, Done)) return false;
    FollowUpLead.Suit = shared;
    FollowUpLead.Seat = f.Partner;
    return true;
}

bool HoldTrumpPlanBelowGame(bool& Done, Facts& f)
{
    if (Done || f.CardsPlayed >= 5 || IsGameReached() || !TrumpTopThreeOutNineFit()) return false;
    PlanHoldF = true;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
    return true;
}

// --- The recorded plan carried on, dropped or replaced: the first rule that
// decides, drops the plan or stops ends the block; so does a failed card
// pick unless the rule says otherwise.

bool SecondCardFromTenHighLength(bool& Done, Facts& f)
{
    const i32 c = CurSuit;
    if (Mine(c, 1) != kTen || !IHold(c, 2) || Pard(f, c, 1) >= kTen) return false;
    if (PlayedCountOf(c) + BidSeatCurSuitLen() + PartnerSuitLenCounted(false) >= 12) return false;
    Done = true;
    ChosenSuit = c;
    ChosenCardIdx = 2;
    return true;
}

bool PlanSuitNearlyPlayedOut(bool& Done, Facts& f)
{
    const i32 d = DeclPlanSuit();
    if (f.TrumpsGone || !PlayedAtLeast(d, 8) || d != Plan() || PlanHoldF || !PlanActiveF) return false;
    if (PardHolds(f, d, 1) || !IHold(d, 1) || OppsDefeatWith(1, false)) return false;
    ChosenSuit = d;
    if (LeadPlan.DeclMark && LeadLowInChosen(Done)) return true;
    LeadTopOf(d, Done);
    return true;
}

bool TrumpPlanKingSecondPlanShortAKQ(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (PlanKeepF || f.TrumpsGone || DeclPlanSuit() != t || Mine(t, 2) != kKing || !OppsHoldTrumpCount(2)) return false;
    if (!FindSideAKQSuitUnder(7)) return false;
    const i32 s = ChosenSuit;
    if (!IHold(s, 2) || !PardHolds(f, s, 2) || PlayedAtLeast(s, 4) || PlayedRankOf(s, 1) >= kQueen) return false;
    PlanSuits[0] = s;
    LeadTopOf(t, Done);
    return true;
}

// Passes on when no card is found.
bool CashPlanSuitTopOppsTwoTrumps(bool& Done, Facts& f)
{
    const i32 d = DeclPlanSuit(), c = CurSuit;
    if (PlanKeepF || f.TrumpsGone || d == f.Trumps || d != c || IHold(d, 2) || !PlayedAtLeast(d, 8)) return false;
    if (!OppsHoldTrumpCount(2) || SkipLongFitF || PlanHoldF || Plan() != c || LongestSideLongSuit(true) != c) return false;
    if (Mine(c, 1) <= Pard(f, c, 1) || !PartnerMatchesLength() || ContractLevelChar() >= '6' || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (OppsHoldTopTrump() || !OppOutOfSuitOf(f.Trumps) || FindSuitToCash(c) != 0 || !PartnerLacksMasterOutside(c, false))
        return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// Drops a lapsed plan (ending the block) unless it still serves a ruff.
bool DropLapsedPlan(bool&, Facts& f)
{
    const i32 d = DeclPlanSuit();
    if (PlanKeepF || f.TrumpsGone || !IsGameReached() || !PlayedAtLeast(d, 8) || SkipLongFitF) return false;
    const bool stillRuffing = IHold(d, 2) && !PardHolds(f, d, 1) && PardHolds(f, f.Trumps, 1) && SideTrumpLen >= 10 &&
                              d == Plan() && !PlanHoldF && PlanActiveF;
    if (stillRuffing) return false;
    DropDeclPlan();
    return true;
}

bool RunMasterSuitAndRecordIt(bool& Done, Facts& f)
{
    if (!f.TrumpsGone || !FindMasterSuitToRun()) return false;
    if (!LeadTopOf(ChosenSuit, Done)) return true;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

// Drops a finished trump plan (ending the block) unless a ruffing plan on
// trumps still runs.
bool DropFinishedTrumpPlan(bool&, Facts& f)
{
    const i32 t = f.Trumps;
    if (DeclPlanSuit() != t || !f.TrumpsGone || LeadPlan.DeclMark) return false;
    const bool ruffing = RuffPlanSuit == t && RuffPlanF && PlanActiveF && Plan() == t && IHold(t, 1) &&
                         (PartnerHasTwoSuitsNoTrump() || PartnerOnlySuit() != 0);
    if (ruffing) return false;
    DropDeclPlan();
    return true;
}

bool SlamCashTowardPartnersSingletonKingSecond(bool& Done, Facts& f)
{
    if (ContractLevelChar() < '6' || DeclPlanSuit() == f.Trumps || !f.TrumpsGone || LeadPlan.DeclMark || !FindWeakSideSuit()) return false;
    const i32 s = FindPartnerSingleton();
    if (!IsSuit(s) || Mine(s, 2) != kKing) return false;
    if (!LeadTopOf(s, Done)) return true;
    SetDeclarerLeadPlan(CurSeat, s, LeadPlan.DeclMark);
    PlanSuits[0] = s;
    return true;
}

bool CrossToPartnersTrumpOverFallenAce(bool& Done, Facts& f)
{
    const i32 d = DeclPlanSuit();
    if (TrickMargin <= 0 || ContractLevelChar() >= '6' || d == f.Trumps || !f.TrumpsGone || Mine(d, 1) != kKing || Mine(d, 2) != kJack) return false;
    if (Pard(f, d, 1) >= kJack || PlayedRankOf(d, 1) != kAce || PlayedRankOf(d, 2) >= kQueen || !LowTrumpUnderPartner(f)) return false;
    if (OppOutOfSuitOf(d)) return false;
    CurSuit = f.Trumps;
    PlanSuits[0] = d;
    PlanActiveF = true;
    LowOrTopInCurSuit(Done);
    return true;
}

bool CrossToPartnersTrumpForFinesse(bool& Done, Facts& f)
{
    const i32 d = DeclPlanSuit();
    if (!f.TrumpsGone || TrickMargin <= 0 || ContractLevelChar() >= '6' || d == f.Trumps || PlayedAtLeast(d, 1)) return false;
    if (Mine(d, 1) != kAce || Mine(d, 2) < kJack || d != FinesseSuit || !LowTrumpUnderPartner(f)) return false;
    CurSuit = f.Trumps;
    LowOrTopInCurSuit(Done);
    return true;
}

// Stops (ending the block undecided) while partner's follow-up lead is due.
bool StopForPartnersFollowUp(bool&, Facts& f)
{
    const i32 d = DeclPlanSuit();
    if (!f.TrumpsGone || TrickMargin != 0 || ContractLevelChar() >= '6' || d == f.Trumps || Pard(f, d, 1) != kAce) return false;
    if (!IHold(d, 2) || PlayedAtLeast(d, 5) || d != FollowUpLead.Suit) return false;
    return LeadPlan.DeclSeat == FollowUpLead.Seat;
}

// Partner's last side singleton that is not trumps (ChosenSuit).
bool PartnersSideSingleton(const Facts& f) { return LastPartnerSideSingleton(CurSeat) && ChosenSuit != f.Trumps; }

bool SmallSlamPlanAndCashTowardVoid(bool& Done, Facts& f)
{
    if (!f.TrumpsGone || TrickMargin <= 0 || ContractLevelChar() != '6' || !PartnersSideSingleton(f)) return false;
    if (!IHold(ChosenSuit, 2) || HasMasterIn(ChosenSuit) || !PardHolds(f, f.Trumps, 1) || PartnersLowestTrump(f) >= Mine(f.Trumps, 1))
        return false;
    if (SideSuitLenOf(ChosenSuit) + PlayedCountOf(CurSuit) < 12 || !FindMasterSuitPartnerVoid()) return false;
    if (LastPartnerSideSingleton(CurSeat)) {
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
    }
    if (FindMasterSuitPartnerVoid()) LeadTopOf(ChosenSuit, Done);
    return true;
}

// Passes on when no card is found.
bool SmallSlamLowTowardPartnersVoid(bool& Done, Facts& f)
{
    if (f.TrumpsGone || TrickMargin <= 0 || ContractLevelChar() != '6' || !PartnersSideSingleton(f) || IHold(ChosenSuit, 1)) return false;
    if (!PardHolds(f, f.Trumps, 2) || PartnersLowestTrump(f) >= Mine(f.Trumps, 1)) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    return LeadLowInChosen(Done);
}

// What the small-slam tests share: partner's side singleton that
// does not win, the leader's single card there without the master, nine
// trumps or more not solid, and `trumpsGone` of them played.
bool SlamSingletonNineTrumps(const Facts& f, i32 trumpsGone)
{
    if (f.TrumpsGone || TrickMargin <= 0 || ContractLevelChar() != '6' || !PartnersSideSingleton(f)) return false;
    const i32 s = ChosenSuit;
    if (PartnerTopIsWinner(true) || HasMasterIn(s) || !HoldsExactly(CurSeat, s, 1)) return false;
    return SideTrumpLen >= 9 && !SolidTrumps && PlayedAtLeast(f.Trumps, trumpsGone);
}

bool SmallSlamTopTrumpBeforeLongAKQ(bool& Done, Facts& f)
{
    if (!SlamSingletonNineTrumps(f, 4) || !FindLongSideAKQSuit() || !HoldsTopTrump(false)) return false;
    LeadTopOf(f.Trumps, Done);
    return true;
}

bool SmallSlamPlanAndCashShortAKQ(bool& Done, Facts& f)
{
    if (!SlamSingletonNineTrumps(f, 7) || !OppTopTrumpJackPlus() || !FindLongSideAKQSuit() || !PlanShortAKQSuit()) return false;
    LeadTopOf(ChosenSuit, Done);
    return true;
}

bool SmallSlamCashShortMasterTowardVoid(bool& Done, Facts& f)
{
    if (!SlamSingletonNineTrumps(f, 7) || !OppTopTrumpJackPlus() || !FindLongSideAKQSuit() || !FindSideSuitPartnerVoid()) return false;
    const i32 s = ChosenSuit;
    if (!HasMasterIn(s) || OppOutOfSuitOf(s) || CombinedSuitLenOf(s) >= 6) return false;
    LeadTopOf(s, Done);
    return true;
}

bool SmallSlamLowestOfJackHighPlanSuit(bool& Done, Facts& f)
{
    const i32 d = DeclPlanSuit();
    if (!f.TrumpsGone || TrickMargin <= 0 || ContractLevelChar() != '6' || d == f.Trumps || Mine(d, 1) != kJack) return false;
    if (RankAccountedForInSuit(d, kQueen) || !HoldsExactly(f.Partner, d, 1) || PlayedRankOf(d, 2) != kKing) return false;
    if (!PlayedAtLeast(d, 8) || SideTrumpLen != 10 || CombinedSuitLenOf(d) != 7 || !HoldsTopTrump(true)) return false;
    LeadLowestOf(d, Done);
    return true;
}

bool OutOfTrumpsCashMasterOfTwoSuits(bool& Done, Facts& f)
{
    const i32 c = CurSuit, t = f.Trumps;
    if (!f.TrumpsGone || !FindTwoSuitsHeld(f.Suit1, f.Suit2) || IHold(t, 1) || !PardHolds(f, t, 1) || Mine(c, 2) != kKing) return false;
    if (ContractLevelChar() >= '6' || PlayedAtLeast(c, 5) || c != StrongSideSuit || c != SuitMemo || c == t || !IsSuit(StrongSideSuit)) return false;
    if (DeclPlanSuit() != StrongSideSuit || CombinedSuitLen() <= 7 || !SideHasMasterCard()) return false;
    ChosenSuit = HasMasterIn(f.Suit1) ? f.Suit1 : f.Suit2;
    SuitMemo = 0;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool OwnPlanRulesRest(bool& Done, Facts&)
{
    DeclPlanSuitRules(Done);
    return true;
}

constexpr RuleFn<Facts> kRecordedPlanRules[] = {
    SecondCardFromTenHighLength,
    PlanSuitNearlyPlayedOut,
    TrumpPlanKingSecondPlanShortAKQ,
    CashPlanSuitTopOppsTwoTrumps,
    DropLapsedPlan,
    RunMasterSuitAndRecordIt,
    DropFinishedTrumpPlan,
    SlamCashTowardPartnersSingletonKingSecond,
    CrossToPartnersTrumpOverFallenAce,
    CrossToPartnersTrumpForFinesse,
    StopForPartnersFollowUp,
    SmallSlamPlanAndCashTowardVoid,
    SmallSlamLowTowardPartnersVoid,
    SmallSlamTopTrumpBeforeLongAKQ,
    SmallSlamPlanAndCashShortAKQ,
    SmallSlamCashShortMasterTowardVoid,
    SmallSlamLowestOfJackHighPlanSuit,
    OutOfTrumpsCashMasterOfTwoSuits,
    OwnPlanRulesRest,
};

// --- The own-plan block's first rules.

bool CashSuitWhoseKingFellForPartnersRuff(bool& Done, Facts& f)
{
    const i32 c = CurSuit;
    if (Done || !AdvancedLevel() || c == f.Trumps || !f.TrumpsGone || OppsDefeatWith(1, false)) return false;
    if (PardHolds(f, c, 1) || !PardHolds(f, f.Trumps, 1) || Mine(c, 2) != kJack || PlayedRankOf(c, 1) < kKing) return false;
    return LeadTopOf(c, Done);
}

bool DeclarersNewPlanSuitFromTwoSuits(bool& Done, Facts& f)
{
    if (Done || Plan() != 0 || DeclPlanSuit() == 0 || !IHold(DeclPlanSuit(), 1) || !f.IsDecl) return false;
    if (!FindTwoSuitsHeld(f.Suit1, f.Suit2) || !PartnerHasTwoSuitsNoTrump()) return false;
    // The shape finder clears ChosenSuit first and picks a suit into it.
    ChosenSuit = 0;
    TwoSuitShapeSuit();
    if (ChosenSuit != 0) return false;
    const bool m1 = HasMasterIn(f.Suit1), m2 = HasMasterIn(f.Suit2);
    if (m1 && !m2) PlanSuits[0] = f.Suit1;
    else if (m2 && !m1) PlanSuits[0] = f.Suit2;
    else return true;
    PlanActiveF = true;
    ClearPlanRec(1);
    LaterLeadRules(Done);
    return true;
}

// --- Trumps drawn.

bool FinesseTowardPartnersKing(bool& Done, Facts& f)
{
    if (Done || f.CardsPlayed >= 5 || !AdvancedLevel() || !f.TrumpsGone || !FindJackFinesseUnderPartnerKing()) return false;
    return LeadTopOf(ChosenSuit, Done);
}

bool CashSingletonAceOppositeLongSuit(bool& Done, Facts& f)
{
    if (Done || !f.TrumpsGone || f.CardsPlayed >= 5 || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (PlayedAtLeast(s, 1) || s == f.Trumps || Mine(s, 1) != kAce || !PardHolds(f, s, 5) || Pard(f, s, 3) != kJack) return false;
    if (!LeadTopOf(s, Done)) return false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool DeclarerLowestTowardDummysLongSuit(bool& Done, Facts& f)
{
    const i32 l = DummyLongSuit();
    if (Done || !f.TrumpsGone || !f.IsDecl || ContractLevelChar() >= '6' || !IsSuit(l) || PlayedAtLeast(l, 2)) return false;
    if (CombinedSuitLenOf(l) < 7 || !PardHolds(f, l, 5) || Pard(f, l, 2) != kJack || !IHold(l, 2) || SideDealtTopHonours(l, true))
        return false;
    return LeadLowestOf(l, Done);
}

bool AKFiveCardSuitThenLongerThenHoldUp(bool& Done, Facts& f)
{
    if (Done || !f.TrumpsGone || !FindAKFiveCardSuitBothHold()) return false;
    const i32 five = ChosenSuit, fiveLen = SideSuitLenOf(five);
    if (!(Mine(five, 1) >= kKing && Pard(f, five, 1) >= kKing && IHold(five, 3) && LeadLowInChosen(Done))) LeadTopOf(five, Done);
    bool longer = false;
    if (OppFirstBidByRHO() && FindVoidSideSuit() && ChosenSuit != f.Trumps && FindLongestSuitSideAKNoQ()) {
        const i32 s = ChosenSuit;
        longer = DealtRankOf(s, 2) == kKing && Mine(s, 1) >= kKing && SideSuitLenOf(s) > fiveLen && LeadTopOf(s, Done);
    }
    if (!longer) ChosenSuit = five;
    // A possible hold-up: the opponents' few points sit over the leader.
    if (40 - SideHCPOfCurSeat() <= 12 && OppFirstBidByRHO() && ContractLevelChar() >= '5' && FindFinesseTowardPartner(false) &&
        IHold(CurSuit, 3)) {
        Done = false;
        SuitMemo = CurSuit;
        FollowUpLead.Suit = CurSuit;
        FollowUpLead.Seat = CurSeat;
        CurSuit = f.LedSuit;
    }
    return true;
}

bool SingletonToPartnersWinnersInLongSuit(bool& Done, Facts& f)
{
    const i32 c = CurSuit;
    if (Done || !f.TrumpsGone || !FindTwoSuitsHeld(f.Suit1, f.Suit2) || !SingletonToPartnerWinners()) return false;
    if (!PardHolds(f, ChosenSuit, 1) || IsChosenSuitSideLong() || !IsCurSuitSideLong()) return false;
    const i32 top = Pard(f, c, 1);
    if (Pard(f, c, 2) != top - 2 || RankAccountedForInSuit(c, top - 1) || PlayedAtLeast(c, 5) || PardHolds(f, c, 3)) return false;
    return LowOrTopInCurSuit(Done);
}

bool SingletonToPartnersWinners(bool& Done, Facts& f)
{
    if (Done || !f.TrumpsGone || !SingletonToPartnerWinners() || IsChosenSuitSideLong()) return false;
    const i32 s = ChosenSuit;
    i32 hisOther = 0;
    if (PardHolds(f, s, 1) && !PartnerTopIsWinner(true) && PartnerTrumpsAndOneSuit(hisOther) &&
        FindTwoSuitsHeld(f.Suit1, f.Suit2) && f.Suit1 != f.Trumps && f.Suit2 != f.Trumps)
        PartnerVoidSuitRhoOut(f.Suit1, f.Suit2);
    return LeadTopOf(ChosenSuit, Done);
}

// Exactly one of the suit's five top cards is still out.
bool OneTopCardOut(i32 s)
{
    i32 out = 0;
    for (i32 r = kTen; r <= kAce; ++r)
        if (!RankAccountedForInSuit(s, r)) ++out;
    return out == 1;
}

bool SlamKnockOutAcePartnerCannotRuff(bool& Done, Facts& f)
{
    if (Done || !AdvancedLevel() || !f.TrumpsGone || !FindFinesseTowardPartner(false) || CurSuit == f.Trumps || ContractLevelChar() != '6') return false;
    if (CurSuit == SuitMemo && OppFirstBidByRHO()) return false;
    if (CrossruffPlan(false)) return false;
    if (LdForPartnerRuff() && ChosenSuit != f.Trumps && OneTopCardOut(ChosenSuit) && Mine(ChosenSuit, 1) >= kTen &&
        !OppsDefeatWith(1, false))
        return false;
    if (!FindSideSuitPartnerVoid() || !FindSuitToKnockOutAce()) return false;
    const i32 s = ChosenSuit;
    if (PlayedAtLeast(s, 1) || Pard(f, s, 1) < kJack || PardHolds(f, s, 3)) return false;
    const i32 cash = FindSuitToCash(s);
    if (!IsSuit(cash) || PardHolds(f, cash, 1)) return false;
    return LeadLowInChosen(Done);
}

bool SlamTenTrumpsLowFromKJxxTowardK98(bool& Done, Facts& f)
{
    const i32 l = LongFitSuit;
    if (Done || !AdvancedLevel() || !f.TrumpsGone || SideTrumpLen != 10 || !FindFinesseTowardPartner(false)) return false;
    if (CurSuit == f.Trumps || CurSuit == SuitMemo || ContractLevelChar() != '6' || CrossruffPlan(false) || LdForPartnerRuff()) return false;
    if (!FindVoidSideSuit() || ChosenSuit == f.Trumps || !IsSuit(l) || l == f.Trumps || PlayedAtLeast(l, 1)) return false;
    if (Mine(l, 1) < kKing || Pard(f, l, 1) < kKing || !IHold(l, 4) || Mine(l, 2) != kJack) return false;
    if (Pard(f, l, 2) != kNine || Pard(f, l, 3) != kEight || RankAccountedForInSuit(l, kTen) || OppsDefeatWith(1, false)) return false;
    ChosenSuit = l;
    return LeadLowInChosen(Done);
}

constexpr RuleFn<Facts> kTrumpsDrawnRules[] = {
    FinesseTowardPartnersKing,
    CashSingletonAceOppositeLongSuit,
    DeclarerLowestTowardDummysLongSuit,
    AKFiveCardSuitThenLongerThenHoldUp,
    SingletonToPartnersWinnersInLongSuit,
    SingletonToPartnersWinners,
    SlamKnockOutAcePartnerCannotRuff,
    SlamTenTrumpsLowFromKJxxTowardK98,
};

} // namespace

CascadeStep TopTrumpsOutPlans(bool& Decided, TLeadFacts& f)
{
    PlanPreviousSuitForPartner(Decided, f);
    CashOpeningLeadSuitLeaveSharedSuit(Decided, f);
    HoldTrumpPlanBelowGame(Decided, f);
    return CascadeStep::Next;
}

CascadeStep OwnPlanBlock(bool& Decided, TLeadFacts& f)
{
    CashSuitWhoseKingFellForPartnersRuff(Decided, f);
    DeclarersNewPlanSuitFromTwoSuits(Decided, f);
    const i32 d = DeclPlanSuit();
    if (!Decided && IsSuit(d) && IHold(d, 1) && (LeadPlan.DeclSeat == CurSeat || LeadPlan.DeclSeat == f.Partner)) {
        FirstThatFires(kRecordedPlanRules, Decided, f);
        if (!Decided || CurSuit == 0) CurSuit = f.LedSuit;
    }
    for (RuleFn<Facts> rule : kTrumpsDrawnRules) rule(Decided, f);
    return CascadeStep::Next;
}

} // namespace kestrix
