// The declaring side's planned-suit rules, first group: a low card from the
// ace toward partner's jack, the marked plan suit continued, its master
// cashed before partner ruffs, a king-doubleton plan, a turn to trumps in a
// small slam, an unblocking singleton, a suit partner ruffs, and the suit
// of the leader's noted win. Many rules drop the declaring plan as they go.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/suit_leads/auxiliary_lead_finders.h"
#include "play/suit_leads/decl_plan_suit_frame.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TDeclPlanFacts;



// The opponents can still ruff or overruff the plan suit: the trumps are
// not known, an opponent has shown out and one more trick defeats us.
bool SafeToContinue(const F& f) { return f.TrumpsKnown || !OppOutOfCurSuit() || !OppsDefeatWith(1, false); }

// Partner holds trumps, is void in the plan suit and fewer than eight of
// its cards have gone.
bool PartnerRuffsPlanSuit(const F& f)
{
    return HeHolds(TrumpSuitNow(), 1) && PlayedCountChecked(f.PlanSuit) < 8 && HeIsVoid(f.PlanSuit);
}

bool LowFromAceTowardJackThird(bool& Done, F& f)
{
    const i32 ps = f.PlanSuit;
    if (!LeadPlan.DeclMark || !IsSuit(ps) || PlayedCountChecked(ps) != 0 || Mine(ps, 1) != kAce) return false;
    if (!HeHoldsExactly(ps, 3) || His(ps, 2) != kJack || CombinedSuitLen() != 7 || RankAccountedFor(kKing)) return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    ClearPlanRec(1);
    return true;
}

// The plan is kept after the marked suit's lead only in a small slam with
// a top trump in hand, the suit still the side's plan and that plan held.
bool KeepMarkedPlan(const F& f)
{
    const i32 t = TrumpSuitNow();
    if (Level() != '6' || Mine(t, 1) < kKing) return false;
    const bool planSuit = CurSuit == PlanSuits[0] || (PlanSuits[0] != t && CurSuit != t && TrickMargin > 1 &&
                                                      SideTrumpHonourCount() == 5 && f.PlanSuit == CurSuit);
    return planSuit && PlanActiveF && PlanHoldF;
}

bool ContinueMarkedPlanSuit(bool& Done, F& f)
{
    const i32 ps = f.PlanSuit, t = TrumpSuitNow();
    if (!LeadPlan.DeclMark || !IsSuit(ps) || PlayedCountChecked(ps) >= 8 || !IHold(ps, 1)) return false;
    if (!HeHolds(t, 1) || His(t, PartnerTrumpCount()) >= kNine) return false;
    // The slot is the dummy's counted length for the dummy on lead, the
    // held length for the declarer.
    const i32 slot = f.LeaderIsDeclarer ? BidSeatCurSuitLen() : DummyLedSuitLen(true);
    if (Mine(ps, slot) >= kJack || !SafeToContinue(f) || !LowOrTopInCurSuit(Done)) return false;
    if (!KeepMarkedPlan(f)) ClearPlanRec(1);
    return true;
}

bool CashMasterBeforePartnerRuffs(bool& Done, F& f)
{
    const i32 ps = f.PlanSuit;
    if (!IsSuit(ps) || !HeHolds(TrumpSuitNow(), 1) || !HasMasterCard() || !HeIsVoid(ps) || !IHold(ps, 2)) return false;
    if (PlayedCountChecked(ps) >= 5 && !f.TrumpsKnown) return false;
    ChosenSuit = CurSuit;
    return TopOfChosenFires(Done);
}

bool KingDoubletonPlan(bool& Done, F&)
{
    if (!Prefs.Advanced || !FindKingDoubletonPlanSuit()) return false;
    return TopOfChosenFires(Done);
}

// The plan suit's master with partner void there, the leader down to
// trumps and this one side suit.
bool MasterWithOneSideSuitLeft(const F& f)
{
    const i32 ps = f.PlanSuit;
    return IsSuit(ps) && IsTrumpSideLongSuit() && HasMasterCard() && PlayedCountChecked(ps) < 8 && HeIsVoid(ps) && IHold(ps, 2) &&
           !OppOutOfCurSuit() && HasTrumpsAndOneSideSuit(false);
}

bool TurnToTrumpsInSmallSlam(bool& Done, F& f)
{
    const i32 t = TrumpSuitNow();
    if (f.TrumpsKnown || Level() != '6' || RankAccountedForInSuit(t, kAce)) return false;
    if (!MasterWithOneSideSuitLeft(f)) return false;
    i32 x = 0;
    if (!PartnerTrumpsAndOneSuit(x) || ChosenSuit == x || !PartnerLacksMasterOutside(x, false)) return false;
    ClearPlanRec(1);
    PlanHoldF = true;
    PlanSuits[0] = t;
    PlanActiveF = true;
    if (Mine(t, 1) > His(t, 1) && Mine(t, PartnerTrumpCount()) == 0 && HasMasterIn(ChosenSuit)) {
        CurSuit = t;
        LowOrTopInCurSuit(Done);
    } else {
        LaterLeadRules(Done);
    }
    return true;
}

bool CashMasterWithOneSideSuitLeft(bool& Done, F& f)
{
    if (!Prefs.Advanced || !MasterWithOneSideSuitLeft(f)) return false;
    ChosenSuit = CurSuit;
    return TopOfChosenFires(Done);
}

bool UnblockSingleton(bool& Done, F& f)
{
    if (!FindUnblockSingletonNoEntry()) return false;
    // The played count is the singleton's suit, the showing out the plan suit's.
    if (!f.TrumpsKnown && (PlayedCountChecked(ChosenSuit) >= 8 || OppOutOfCurSuit())) return false;
    return TopOfChosenFires(Done);
}

bool MasterWherePartnerIsVoid(bool& Done, F& f)
{
    if (f.TrumpsKnown || !PartnerRuffsPlanSuit(f)) return false;
    if (!FindMasterSuitPartnerVoid() || ChosenSuit != CurSuit) return false;
    ChosenSuit = CurSuit;
    TopOfChosenFires(Done);
    if (PlayedCountChecked(CurSuit) >= 4) ClearPlanRec(1);
    return true;
}

bool LowInSingletonSuitForPartnerRuff(bool& Done, F& f)
{
    if (f.CardsPlayed >= 5 || !PartnerRuffsPlanSuit(f)) return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit != CurSuit) return false;
    if (SideTrumpLen < 9 || SideTrumpHonourCount() != 5 || !FindSideSingleton()) return false;
    const i32 c = ChosenSuit;
    if (Mine(c, 1) >= kQueen || His(c, 1) >= kQueen || !HeHolds(c, 4)) return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    ClearPlanRec(1);
    return true;
}

// After the plan suit's lead for partner to ruff: keep the plan and the
// card chosen, switch to the top card, or drop the plan.
void AfterLeadForPartnerRuff(F& f)
{
    const i32 t = TrumpSuitNow(), p0 = PlanSuits[0], c = CurSuit;
    const bool otherPlan = PlanActiveF && p0 != c && p0 != t;
    if (otherPlan && SideTrumpLen >= 10) return;
    if (otherPlan && FollowUpLead.Seat == f.Partner && FollowUpLead.Suit == c && OppsDefeatWith(1, false)) {
        PlanHoldF = false;
        ChosenCardIdx = 1;
        return;
    }
    if (PlanActiveF && p0 == c && p0 != t && HasMasterCard() && PlayedCountChecked(c) < 8 && !LeadPlan.DeclMark) {
        ChosenCardIdx = 1;
        return;
    }
    if (PlanActiveF && IsSuit(p0) && HeIsVoid(p0) && BidHand[p0][4].Rank >= kEight && !f.TrumpsKnown &&
        FindSideSuitToCash(c) == 0 && f.CardsPlayed < 5 && Level() == '6' && p0 == c && p0 != t &&
        p0 == DummyLongSuit() && !f.LeaderIsDeclarer && !HasMasterCard() && PlayedExactly(c, 4) &&
        !LeadPlan.DeclMark) {
        ChosenCardIdx = 1;
        return;
    }
    ClearPlanRec(1);
}

bool LeadPlanSuitForPartnerRuff(bool& Done, F& f)
{
    if (!IsSuit(f.PlanSuit) || !PartnerRuffsPlanSuit(f) || !SafeToContinue(f) || !LowOrTopInCurSuit(Done)) return false;
    AfterLeadForPartnerRuff(f);
    return true;
}

bool SingletonUnderPartnersHonour(bool& Done, F& f)
{
    const i32 ps = f.PlanSuit;
    if (f.CardsPlayed >= 7 || Level() >= '6' || !IsSuit(ps) || His(ps, 1) < kJack || !IHold(TrumpSuitNow(), 1)) return false;
    if (His(ps, 3) == 0 || His(ps, 3) >= kTen || PlayedRankOf(ps, 2) < kJack || PlayedCountChecked(ps) >= 8 || IHold(ps, 2)) return false;
    if (SideHasMasterCard() || !IsTrumpSideLongSuit() || OppsDefeatWith(1, false) || !LowOrTopInCurSuit(Done)) return false;
    ClearPlanRec(1);
    return true;
}

// The top card rather than a low one when the leader's own high card won
// the suit's best trick so far and the suit will not run on low leads.
bool TopAfterOwnHighWin(i32 c)
{
    if (PlayedRankOf(c, 1) < kJack || PlayedCards[c][1].Seat != CurSeat || Mine(c, 1) < kJack) return false;
    return RankAccountedFor(kAce) || His(c, 1) < kJack || BidHand[c][5].Rank == 0 || PlayedCountChecked(c) >= 5 ||
           FindSuitToCash(c) != 0;
}

bool ContinueNotedWinSuit(bool& Done, F& f)
{
    const i32 c = CurSuit;
    if (!IsSuit(c) || WinnerMemo.Suit != c || WinnerMemo.Seat != CurSeat) return false;
    if (!f.TrumpsKnown && (OppOutOfCurSuit() || PlayedCountChecked(c) >= 9)) return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    if (TopAfterOwnHighWin(c)) ChosenCardIdx = 1;
    return true;
}

constexpr RuleFn<F> kFirstRules[] = {
    LowFromAceTowardJackThird,
    ContinueMarkedPlanSuit,
    CashMasterBeforePartnerRuffs,
    KingDoubletonPlan,
    TurnToTrumpsInSmallSlam,
    CashMasterWithOneSideSuitLeft,
    UnblockSingleton,
    MasterWherePartnerIsVoid,
    LowInSingletonSuitForPartnerRuff,
    LeadPlanSuitForPartnerRuff,
    SingletonUnderPartnersHonour,
    ContinueNotedWinSuit,
};

} // namespace

bool DeclPlanSuitFirstRules(bool& Done, TDeclPlanFacts& f) { return FirstThatFires(kFirstRules, Done, f); }

} // namespace kestrix
