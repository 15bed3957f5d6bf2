// The second half of the early lead rules' middle group: leads under a ruff
// plan, the development suit, the leads around partner's one side suit,
// the single side suit that runs, grand-slam singletons and honour suits,
// the plan suit with one card out, the side's long suit after a noted win,
// a finesse toward partner's master suit, singletons for partner to ruff,
// and last the trump-lead plan with the plan-lead flag as it came in.
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/early_suit_lead_frame.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Facts = TEarlyLeadFacts;

bool LowTowardPartnersSingletonOverAKQSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || ContractLevelChar() != '5' || RuffPlanSuit != t || SolidTrumps || IsTrumpSideLongSuit()) return false;
    if (SideTrumpLen != 8 || PlayedRankOf(t, 1) < kKing || OwnRank(t, 1) < kKing) return false;
    if (!FindSideAKQSuitUnder(7) || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 c = ChosenSuit;
    if (RankOf(f.Partner, c, 1) < kQueen || OwnRank(c, 1) < kQueen || RankAccountedForInSuit(c, kAce)) return false;
    if (PlayedAtLeast(c, 1) || BidSeatChosenSuitLen() < 5 || HoldsAtLeast(f.Partner, t, 2) || !ChooseLowestCd())
        return false;
    Done = true;
    return true;
}

bool TrumpRulesUnderRuffPlan(bool& Done, Facts& f)
{
    if (ContractLevelChar() > '5' || RuffPlanSuit != f.Trumps) return false;
    TrumpLeadRules(Done);
    return true;
}

bool PlanLongAceKingSuit(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || f.CardsPlayed < 3 || ContractLevelChar() > '5' || SideTrumpLen < 9 || !ChooseDevSuit()) return false;
    if (!FindLongSuitSideAKNoQ() || PlayedAtLeast(ChosenSuit, 5) || OppOutOfSuitOf(ChosenSuit)) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    LaterLeadRules(Done);
    return true;
}

// One trump out and partner with nothing but trumps: the master trump, or
// low or top.
bool LastTrumpOutPartnerOnlyTrumps(bool& Done)
{
    if (OwnRank(DealState.TrumpSuit, 1) == 0 || OppsHoldTopTrump() || PlayedCount(false) + SideSuitLen() != 12 ||
        !HoldsOnlyTrumps(true))
        return false;
    Done = true;
    if (HasMasterCard()) {
        ChosenSuit = DealState.TrumpSuit;
        ChosenCardIdx = 1;
    } else {
        ChooseLowOrTopCd();
    }
    return true;
}

// Solid trumps, partner shorter in them and one more trick beats the
// contract: a trump plan for the later rules.
bool TrumpPlanWhilePartnerIsShorter(bool& Done, const Facts& f)
{
    const i32 t = f.Trumps;
    if (OwnRank(t, 1) == 0 || !SolidTrumps || SideTrumpLen < 9 || OppsHoldTopTrump()) return false;
    if (13 - (SideSuitLenOf(t) + PlayedCount(true)) >= PartnerTrumpCount()) return false;
    if (RankOf(f.Partner, t, BidSeatTrumpLen()) != 0 || !HasMasterIn(t) || !OppsDefeatWith(1, false)) return false;
    PlanSuits[0] = t;
    PlanHoldF = true;
    LaterLeadRules(Done);
    return true;
}

// The development suit, headed below the jack, is one partner can ruff:
// trumps first when they serve, else the suit itself. Decided whenever the
// test holds (the leader holds the suit).
bool DevelopmentSuitPartnerCanRuff(bool& Done, Facts& f)
{
    const i32 d = DevSuit;
    if (!Prefs.Advanced || f.CardsPlayed < 3 || ContractLevelChar() > '5' || d <= 0) return false;
    if (OwnRank(d, 1) == 0 || OwnRank(d, 1) >= kJack || RankOf(f.Partner, d, 1) != 0 || !HoldsAtLeast(f.Partner, f.Trumps, 1))
        return false;
    CurSuit = f.Trumps;
    if (LastTrumpOutPartnerOnlyTrumps(Done) || TrumpPlanWhilePartnerIsShorter(Done, f)) return true;
    CurSuit = d;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

bool TopOfAceDoubletonOverPartnersFive(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!PlayedExactly(t, 4) || !SolidTrumps || SideTrumpLen < 9 || RankOf(f.Partner, t, 2) < kJack) return false;
    if (OwnRank(t, 1) < kQueen || !HoldsAtLeast(f.Partner, t, 2) || !HoldsAtLeast(CurSeat, t, 4)) return false;
    if (!FindSharedSuitNoMaster() || !FindAxDoubletonPartnerFive()) return false;
    ChooseTopCd(Done);
    return true;
}

// The development suit's queen opposite partner's shortness after its top
// has gone, with a losing singleton beside it: the long ace-king suit is
// noted and nothing is led.
bool DevelopmentQueenWaits(const Facts& f, i32 c)
{
    const i32 p = f.Partner;
    if (ContractLevelChar() >= '6' || PlayedAtLeast(c, 6) || PlayedRankOf(c, 1) < kKing || PlanSuits[0] != c) return false;
    if (OwnRank(c, 1) != kQueen || !HoldsAtLeast(CurSeat, c, 2) || HoldsAtLeast(p, c, 2) || !HoldsAtLeast(f.Partner, f.Trumps, 1))
        return false;
    if (HasMasterCard() || !FindSideSingleton() || !HoldsExactly(p, ChosenSuit, 1) || HasMasterIn(ChosenSuit)) return false;
    return !PartnerTopIsWinner(true) && FindLongestSuitSideAKNoQ();
}

bool DevelopmentSuit(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || DevSuit == 0 || EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 c = DevSuit;
    CurSuit = c;
    if (PartnerTopIsWinner(false) && ChooseLowOrTopCd() != 0) {
        Done = true;
        return true;
    }
    if (DevelopmentQueenWaits(f, c)) return true;
    if (RankOf(f.Partner, c, 1) != 0 && FindPartnerEntry(false)) {
        CurSuit = ChosenSuit;
        if (ChooseLowOrTopCd() != 0) Done = true;
    } else {
        f.ToClosing = true;
    }
    return true;
}

bool DummyContinuesPlannedSuit(bool& Done, Facts& f)
{
    const i32 ps = PlanSuits[0];
    if (!PlanActiveF || ps <= 0 || ps == f.Trumps || f.DeclarerF || OwnRankChecked(ps, 1) == 0) return false;
    if (!HoldsAtLeast(f.Partner, f.Trumps, 1) || SideTrumpLen < 10) return false;
    CurSuit = ps;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

// Solid long trumps, one out below both hands' top trumps, and partner
// holding trumps and one side suit (into `suit`).
bool PartnerOneSuitHead(i32& suit)
{
    return IsTrumpSideLongSuit() && SolidTrumps && SideTrumpLen >= 9 && OppsHoldTrumpCount(1) && HoldsTopTrump(true) &&
           HoldsTopTrump(false) && PartnerTrumpsAndOneSuit(suit);
}

bool PlanPartnersOneSuit(bool& Done, Facts&)
{
    i32 x = 0;
    if (!PartnerOneSuitHead(x) || !EitherHandTrumpsAndOneSideSuit() || ChosenSuit != x) return false;
    const i32 c = ChosenSuit;
    if (!IsChosenSuitSideLong() || RankAccountedForInSuit(c, kKing) || !PlayedAtLeast(c, 4) || OwnRank(c, 1) == 0)
        return false;
    if (CountTopHonours() < 3 || !RankAccountedFor(kAce)) return false;
    PlanSuits[0] = c;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool TopTrumpBeforePartnersOneSuit(bool& Done, Facts& f)
{
    i32 x = 0;
    if (!PartnerOneSuitHead(x) || !EitherHandTrumpsAndOneSideSuit() || ChosenSuit != x) return false;
    ChosenSuit = f.Trumps;
    ChooseTopCd(Done);
    return true;
}

bool LowTowardPartnersOneSuit(bool& Done, Facts& f)
{
    if (!PartnerOneSuitHead(ChosenSuit) || PartnerLacksMasterOutside(f.Trumps, false)) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || HasMasterIn(ChosenSuit)) return false;
    const i32 s = FindSideSuitToCash(ChosenSuit);
    if (s != 0 && RankOf(f.Partner, s, 1) == 0) return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

bool RunSingleSideSuit(bool& Done, Facts&)
{
    if (!IsTrumpSideLongSuit() || !SolidTrumps || SideTrumpLen < 9 || !SingleSideSuitRunsPlan()) return false;
    LaterLeadRules(Done);
    return true;
}

// A grand slam with nine or more trumps and no void in the counted hand.
bool GrandSlamNineTrumpsNoVoid()
{
    return ContractLevelChar() == '7' && IsTrumpSideLongSuit() && SideTrumpLen >= 9 && !HasVoid();
}

bool GrandSlamMasterInPartnersVoidSuit(bool& Done, Facts& f)
{
    if (!GrandSlamNineTrumpsNoVoid() || f.CardsPlayed >= 5 || PlayedAtLeast(f.Trumps, 2)) return false;
    if (!LastPartnerSideSingleton(CurSeat) || PartnerTopIsWinner(true) || !FindSideSuitPartnerVoid()) return false;
    if (!HasMasterIn(ChosenSuit) || PlayedAtLeast(ChosenSuit, 8) || OppOutOfSuitOf(ChosenSuit)) return false;
    ChooseTopCd(Done);
    return true;
}

bool GrandSlamPlanLongHonourSuit(bool& Done, Facts&)
{
    if (!GrandSlamNineTrumpsNoVoid() || !PlanAKQSideSuitJackOut()) return false;
    LaterLeadRules(Done);
    return true;
}

bool PlanSuitWithOneCardOut(bool& Done, Facts& f)
{
    if (!IsTrumpSideLongSuit() || SideTrumpLen < 8 || !SolidTrumps || PlanSuits[0] <= 0 || !HoldsAtLeast(f.Partner, f.Trumps, 1))
        return false;
    if (OppsDefeatWith(1, false) || HasWinnersForContract(0) || !PlanSuitOneCardOut() || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

bool AceOfLongSuitAfterNotedWin(bool& Done, Facts& f)
{
    const i32 c = CurSuit;
    if (!IsCurSuitSideLong() || SideTrumpLen < 9 || !SolidTrumps || c == f.Trumps || !OppsHoldTrumpCount(1)) return false;
    if (WinnerMemo.Suit != c || WinnerMemo.Seat != CurSeat || !WinnerMemo.Flag || !HoldsAtLeast(f.Partner, f.Trumps, 1)) return false;
    if (OwnRank(c, 1) != kAce || HoldsAtLeast(f.Partner, c, 2) || PlayedAtLeast(c, 6) || CombinedSuitLen() < 7)
        return false;
    if (!LhoOutOfTrumps() || SideDealtTopHonours(c, false) || ChooseTopCard(true) == 0) return false;
    Done = true;
    PlanHoldF = false;
    PlanSuits[0] = c;
    LeadPlan.DeclSuit = c;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool SmallSlamPartnersSingletonAce(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    const i32 p = f.Partner;
    if (ContractLevelChar() != '6' || CurSuit != t || HoldsAtLeast(CurSeat, t, 2) || !PartnerTopIsWinner(false)) return false;
    if (!PartnerTopTwoAreWinners() || !PartnerMatchesLength() || RankOf(p, t, PartnerTrumpCount()) >= OwnRank(t, 1))
        return false;
    if (!OppsHoldTrumpCount(2) || !LastVoidPartnerSingleton() || CombinedChosenSuitLen() >= 5) return false;
    if (PlayedAtLeast(ChosenSuit, 8) || OppOutOfSuitOf(ChosenSuit)) return false;
    const i32 s = OtherSingletonSuit(true);
    if (s <= 0 || RankOf(p, s, 1) != kAce) return false;
    ChosenSuit = s;
    // Only a suit the leader still holds is led toward partner's ace.
    return DecideHeldTop(Done);
}

bool StartFinesseTowardPartnersMasterSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    const i32 p = f.Partner;
    if (f.CardsPlayed >= 5 || CurSuit != t || !PlanHoldF || ContractLevelChar() >= '6' || !IsGameReached()) return false;
    if (!IsTrumpSideLongSuit() || SideTrumpLen != 8 || SideTrumpHonourCount() != 5 || !SolidTrumps) return false;
    if (!HoldsAtLeast(p, t, 2) || RankOf(p, t, PartnerTrumpCount() - 1) >= OwnRank(t, 2)) return false;
    if (!FindSharedSuitNoMaster() || !FindSideSuitPartnerVoid() || PartnerLacksMasterOutside(ChosenSuit, true))
        return false;
    if (PlayedAtLeast(ChosenSuit, 1) || RankOf(p, ChosenSuit, 4) != kNine || !ChooseLowestCd()) return false;
    Done = true;
    FinesseSuit = ChosenSuit;
    SetDeclarerLeadPlan(CurSeat, FinesseSuit, true);
    PlanLeadF = true;
    return true;
}

bool GrandSlamSingletonForPartnersRuff(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    const i32 p = f.Partner;
    const i32 os = OpeningLd.Suit;
    if (f.CardsPlayed < 3 || f.CardsPlayed > 4 || ContractLevelChar() != '7' || !LeadPlan.DeclMark) return false;
    if (LeadPlan.DeclSuit == t || LeadPlan.DeclSuit != os || !IsSuit(os) || OppOutOfSuitOf(os)) return false;
    if (SideTrumpLen != 8 || !f.DeclarerF || BidHand[t][7].Rank != kEight) return false;
    const i32 l = DummyShape.LongSuit;
    if (l <= 0 || OwnRank(l, 1) < kKing || RankOf(p, l, 1) < kKing || !HoldsAtLeast(p, l, 6) ||
        !HoldsAtLeast(CurSeat, l, 3))
        return false;
    if (OwnRank(os, 1) != 0 || RankOf(p, os, 1) == 0 || RankOf(p, os, 1) >= kQueen || WinnerMemo.Seat != 0) return false;
    if (!FindSideSingleton() || RankOf(p, ChosenSuit, 1) != 0 || !HoldsAtLeast(f.Partner, f.Trumps, 1)) return false;
    // The counted length names the singleton's slot; a slot the leader no
    // longer fills gives way to its own last card there.
    const i32 k = BidSeatChosenSuitLen();
    ChosenCardIdx = HoldsAtLeast(CurSeat, ChosenSuit, k) ? k : OwnLowestSlot(ChosenSuit);
    Done = true;
    SeatSuitMemo = TSeatSuitMemoRec{p, t};
    RuffPlanSuit = t;
    return true;
}

bool SingletonTowardPartnersRuff(bool& Done, Facts& f)
{
    const i32 p = f.Partner;
    if (f.CardsPlayed < 3 || f.CardsPlayed > 4 || ContractLevelChar() >= '6' || LeadPlan.DeclSuit != 0) return false;
    if (!HoldsAtLeast(f.Partner, f.Trumps, 1) || !OppsHoldTrumpCount(1) || !HoldsExactly(p, f.Trumps, 1) || !f.DeclarerF) return false;
    const i32 l = DummyShape.LongSuit;
    if (l <= 0 || RankOf(p, l, 1) < kKing || WinnerMemo.Seat != 0 || !FindSideSingleton()) return false;
    if (HasMasterIn(ChosenSuit) || RankOf(p, ChosenSuit, 1) != 0 || HoldsTopTrump(true) || !ChooseLowestCd())
        return false;
    Done = true;
    return true;
}

bool TrumpLeadPlanFallback(bool& Done, Facts& f)
{
    PlanLeadF = f.PlanLeadWas;
    TrumpLeadPlanRules(Done);
    return true;
}

constexpr RuleFn<Facts> kRules[] = {
    LowTowardPartnersSingletonOverAKQSuit,
    TrumpRulesUnderRuffPlan,
    PlanLongAceKingSuit,
    DevelopmentSuitPartnerCanRuff,
    TopOfAceDoubletonOverPartnersFive,
    DevelopmentSuit,
    DummyContinuesPlannedSuit,
    PlanPartnersOneSuit,
    TopTrumpBeforePartnersOneSuit,
    LowTowardPartnersOneSuit,
    RunSingleSideSuit,
    GrandSlamMasterInPartnersVoidSuit,
    GrandSlamPlanLongHonourSuit,
    PlanSuitWithOneCardOut,
    AceOfLongSuitAfterNotedWin,
    SmallSlamPartnersSingletonAce,
    StartFinesseTowardPartnersMasterSuit,
    GrandSlamSingletonForPartnersRuff,
    SingletonTowardPartnersRuff,
    TrumpLeadPlanFallback,
};

} // namespace

bool EarlyMiddleRulesSecondHalf(bool& Done, TEarlyLeadFacts& f) { return FirstThatFires(kRules, Done, f); }

} // namespace kestrix
