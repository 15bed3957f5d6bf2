// The side's strong suit, the middle lead rules (which may resume the
// cascade at the own-plan block), and the slam rules on trump control and
// cashing: holding the plan while trumps are out, low trumps from a ten-card
// fit, cashing a master side suit or turning to a ruffing plan.
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/notrump/entries.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;

// --- Trumps still out at a slam after the trump ace has gone.

bool SlamTrumpAceGone(const Facts& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || ContractLevelChar() < '6' || SideTrumpLen < 9 || PlayedRankOf(t, 1) != kAce) return false;
    if (Pard(f, t, 2) == kQueen || Mine(t, 2) == kQueen) return true;
    return Mine(t, 1) >= kQueen && Pard(f, t, 1) >= kQueen && (IHold(t, 2) || PardHolds(f, t, 2));
}

bool GrandSlamDummyLowTowardPlanSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, d = LeadPlan.DeclSuit;
    if (f.IsDecl || f.CardsPlayed >= 4 || ContractLevelChar() != '7' || SideTrumpLen != 9) return false;
    if (LeadPlan.DeclSeat != CurSeat || !IsSuit(d) || d == t || !LeadPlan.DeclMark || PlanHoldF) return false;
    if (Plan() != d || !PlanActiveF || !FindSideSuitPartnerVoid() || ChosenSuit != Plan() || !LhoOutOfChosenSuit()) return false;
    if (DummyLongSuit() != ChosenSuit || !HasMasterIn(ChosenSuit) || HasTwoTopWinnersInChosenSuit()) return false;
    return LeadLowInChosen(Done);
}

// --- A ten-card fit at a slam with the leader's trump ten fourth.

bool TenFitTrumpTenFourth(const Facts& f)
{
    return !TenFitTwoTopF && ContractLevelChar() >= '6' && Mine(f.Trumps, 4) == kTen && Pard(f, f.Trumps, 1) <= kNine;
}

bool UnblockFromAKSixth(bool& Done, Facts& f)
{
    if (f.CardsPlayed >= 4 || !AKSixUnblockLead()) return false;
    Done = true;
    return true;
}

bool FourthTrumpForThePlan(bool& Done, Facts& f)
{
    if (f.CardsPlayed < 4 || !AllAcesKingsPlanTest(1)) return false;
    ChosenCardIdx = 4;
    ChosenSuit = f.Trumps;
    Done = true;
    PlanLeadF = true;
    return true;
}

bool SolidMidFitSuitToTheLaterRules(bool& Done, Facts& f)
{
    const i32 l = f.LedSuit;
    if (f.CardsPlayed != 1 || RankAccountedForInSuit(f.Trumps, kAce) || !IHold(l, 1) || !PardHolds(f, l, 1)) return false;
    if (SideSuitLenOf(l) >= 6 || HasMasterIn(l) || PartnerLacksMasterOutside(l, false) || !FindSolidMidFitSuit()) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = ChosenSuit;
    LaterLeadRules(Done);
    return true;
}

bool TopTrump(bool& Done, Facts&)
{
    if (ChooseTopCard(true) != 0) Done = true;
    return true;
}

constexpr RuleFn<Facts> kTenFitRules[] = {
    UnblockFromAKSixth,
    FourthTrumpForThePlan,
    SolidMidFitSuitToTheLaterRules,
    TopTrump,
};

// --- Cashing, ruffing plans and the short king.

bool TenFitAllAcesKingsLowOrTopTrump(bool& Done, Facts& f)
{
    if (Done || TenFitTwoTopF || ContractLevelChar() < '6' || !AllAcesKingsPlanTestTrumps(2)) return false;
    CurSuit = f.Trumps;
    return LowOrTopInCurSuit(Done);
}

bool LowInMasterSuitForPartnersRuff(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (Done || !NoTrumpPlayed(f) || f.TrumpsGone || Mine(t, 1) != kAce || !AdvancedLevel()) return false;
    if (!ChooseCashingSuit(false) || ChosenSuit == t || PardHolds(f, ChosenSuit, 1) || !ChooseCashingSuit(true)) return false;
    if (!LhoOutOfTrumps() || !OppTopTrumpJackPlus()) return false;
    return LeadLowInChosen(Done);
}

bool TurnToRuffingPlan(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || !NineFitTopTrumpsF || !EitherHandTrumpsAndOneSideSuit() || Mine(t, 2) < kJack) return false;
    const i32 c = ChosenSuit;
    if (!HasTwoTopWinnersInChosenSuit() || !AreRanksEquivalentIn(Mine(c, 2), Mine(c, 3), c)) return false;
    CurSuit = t;
    PlanSuits[0] = t;
    PlanActiveF = RuffPlanF = PlanHoldF = true;
    LaterLeadRules(Done);
    return true;
}

// Nothing is led here: the cash waits while the side can ruff or draw.
bool KeepTheCashForLater(bool&, Facts& f)
{
    if (f.TrumpsGone || ContractLevelChar() < '6' || OppsDefeatWith(1, false) || PardHolds(f, f.Trumps, 1)) return false;
    if (!OppsHoldTrumpCount(1) || !OppsHoldTopTrump() || !FindSideSuitPartnerVoid() || !RuffOrDrawTrumps()) return false;
    return IsChosenSuitSideLong();
}

bool CashMasterSideSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || !ChooseCashingSuit(false) || ChosenSuit == t || LeadPlan.DeclSeat == CurSeat) return false;
    if (!TrumpsAllAccounted() ? PlayedAtLeast(ChosenSuit, 12) : IHold(t, 1)) return false;
    const i32 cash = ChosenSuit;
    if (TurnToRuffingPlan(Done, f) || KeepTheCashForLater(Done, f)) return true;
    LeadTopOf(cash, Done);
    return true;
}

bool NineFitTrumpPlanOrShortKing(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || !NineFitTopTrumpsF || f.TrumpsGone || ContractLevelChar() >= '6' || !PlanSideSuitJackThird()) return false;
    if (Pard(f, t, 3) == kQueen && PardHolds(f, t, 5) && IHold(t, 4)) {
        PlanSuits[0] = t;
        PlanHoldF = true;
        LaterLeadRules(Done);
        return true;
    }
    LeadTopOf(ChosenSuit, Done);
    return true;
}

bool LowTowardPartnersKingUntouched(bool& Done, Facts& f)
{
    if (Done || f.CardsPlayed >= 5 || ContractLevelChar() >= '6' || HasMasterInAnySuit(false) || !FindKxDoubletonSuit()) return false;
    if (PlayedAtLeast(ChosenSuit, 1) || Pard(f, ChosenSuit, 1) != kKing) return false;
    return LeadLowInChosen(Done);
}

constexpr RuleFn<Facts> kCashingRules[] = {
    TenFitAllAcesKingsLowOrTopTrump,
    LowInMasterSuitForPartnersRuff,
    CashMasterSideSuit,
    NineFitTrumpPlanOrShortKing,
    LowTowardPartnersKingUntouched,
};

} // namespace

CascadeStep SlamTrumpControlCashing(bool& Decided, TLeadFacts& f)
{
    f.StrongSuit = StrongSideSuit != 0 ? StrongSideSuit : FindStrongSideSuit();
    if (!Decided) {
        bool toOwnPlan = false;
        MidLeadRules(Decided, toOwnPlan);
        if (toOwnPlan) return CascadeStep::ToOwnPlan;
    }
    if (!Decided && f.CardsPlayed < 5 && !f.TrumpsGone && OnlyOppsHaveTrumped()) {
        PlanHoldF = true;
        return CascadeStep::ToClosing;
    }
    CurSuit = f.LedSuit;
    const i32 t = f.Trumps;
    if (!Decided && !TenFitTwoTopF && ContractLevelChar() >= '6' && Pard(f, t, 4) == kTen && Mine(t, 1) <= kNine) {
        ChosenSuit = CurSuit = t;
        if (ChooseLowestCard(true) != 0) Decided = true;
    }
    if (!Decided && SlamTrumpAceGone(f)) {
        if (GrandSlamDummyLowTowardPlanSuit(Decided, f)) return CascadeStep::Next;
        PlanHoldF = true;
        return CascadeStep::ToClosing;
    }
    if (!Decided && TenFitTrumpTenFourth(f)) {
        ChosenSuit = CurSuit = t;
        FirstThatFires(kTenFitRules, Decided, f);
        return CascadeStep::Next;
    }
    for (RuleFn<Facts> rule : kCashingRules) rule(Decided, f);
    return CascadeStep::Next;
}

} // namespace kestrix
