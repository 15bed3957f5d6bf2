// The third lead chain's block that carries on the leader's own lead plan
// in a slam with solid trumps (it ends the chain, in the trump-drawing rules
// when neither of its plays fits), then the honour doubleton beside a queen
// suit, the endings where both hands hold trumps and one suit, the master
// of the suit just led, a ruffing plan when one more loser defeats, and a
// suit partner can ruff with low trumps. The rules only choose.
#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_chains/both_hands_trumps_and_one_suit.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_c.h"
#include "play/lead_chains/long_master_suit_with_weak_suit.h"
#include "play/lead_chains/ruff_suit_partner_low_trumps.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/honour_doubleton_beside_queen_suit.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

bool LeaderIsDummy() { return DummyLetter == BidLetter; }

// ---- the leader's own plan in a slam ----

bool OwnPlanInASlam(const TChainCValues& v)
{
    const i32 q = LeadPlan.DeclSuit;
    return !v.TrumpsDrawn && v.N < 5 && Slam() && IsTrumpSideLongSuit() && SolidTrumps && IsSuit(q) &&
           LeadPlan.DeclSeat == CurSeat && OwnTop(q, 1) != 0;
}

bool DummyCashesTheKingQueenSuitPartnerIsOutOf(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (t != CurSuit || v.N >= 5 || !LeaderIsDummy() || ContractLevelLetter() != '6' || SideTrumpLen != 8 || !SolidTrumps ||
        Played(t, 7) != 0 || OppsDefeatWith(1, false) || DummyShape.LongSuit != 0 || !FindKQxSuit())
        return false;
    const i32 k = ChosenSuit;
    if (Top(v.P, k, 1) != 0 || FindSuitToCash(k) != 0) return false;
    LeadTop(k, Done);
    SetLeadPlan(CurSeat, k);
    return true;
}

bool DummyCashesTheOpeningLeadSuitUnderThreat(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit, o = OpeningLd.Suit;
    if (t == CurSuit || v.N >= 4 || !LeaderIsDummy() || ContractLevelLetter() != '6' || SideTrumpLen <= 8 || !SolidTrumps ||
        Played(t, 1) != 0 || !OppsDefeatWith(1, false) || !IsSuit(d) || d != CurSuit || !IsSuit(o) ||
        LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark || !HasMasterIn(o) || d == t || d == o ||
        Top(v.P, d, 1) != kAce || Top(v.P, d, 2) != 0)
        return false;
    ChosenSuit = o;
    SetLeadPlan(v.P, d, false);
    LeadTop(o, Done);
    return true;
}

bool OwnPlanBlock(const TChainCValues& v, bool& Done)
{
    if (!OwnPlanInASlam(v)) return false;
    if (DummyCashesTheKingQueenSuitPartnerIsOutOf(v, Done) || DummyCashesTheOpeningLeadSuitUnderThreat(v, Done))
        return true;
    DrawTrumpRules(Done);
    return true;
}

// ---- single rules ----

bool HonourDoubletonBesideAQueenSuit(bool& Done)
{
    if (!FindHonourDoubletonBesideQueenSuit()) return false;
    const i32 s = ChosenSuit;
    LeadTop(s, Done);
    SetLeadPlan(CurSeat, s);
    return true;
}

bool EarlyHonourDoubletonBesideAQueenSuit(const TChainCValues& v, bool& Done)
{
    if (v.N >= 5 || !(v.TrumpsDrawn || SideTrumpLen < 9 || !SolidTrumps) || ContractLevelLetter() >= '6' || Prefs.Basic ||
        !IsTrumpSideLongSuit())
        return false;
    return HonourDoubletonBesideAQueenSuit(Done);
}

bool DrawnHonourDoubletonBesideAQueenSuit(const TChainCValues& v, bool& Done)
{
    if (!v.TrumpsDrawn || SideTrumpLen <= 8 || !SolidTrumps || ContractLevelLetter() >= '6' || Prefs.Basic) return false;
    return HonourDoubletonBesideAQueenSuit(Done);
}

bool LateTrumpWhenBothHandsHoldOneSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (!Prefs.Advanced || v.N <= 6 || SideTrumpLen <= 7 || OwnTop(t, 2) == 0 || !HoldsTopTrump(false) || v.TrumpsDrawn ||
        ContractLevelLetter() >= '6' || !IsTrumpSideLongSuit() || !SolidTrumps || !BothHandsTrumpsAndOneSuit())
        return false;
    const i32 x = ChosenSuit;
    if (!HasMasterIn(x) || Played(x, 8) == 0 || !HasTrumpsAndOneSideSuit(true) || HasMasterIn(ChosenSuit))
        return false;
    ChosenSuit = t;
    if (!(HoldsTopTrump(true) && LeadLow(t, Done))) LeadTop(t, Done);
    return true;
}

bool LateSideSuitWhenBothHandsHoldOneSuit(const TChainCValues& v, bool& Done)
{
    if (!Prefs.Advanced || v.N <= 6 || !IsTrumpSideLongSuit() || !BothHandsTrumpsAndOneSuit()) return false;
    const i32 x = ChosenSuit;
    CurSuit = x;
    if (HasMasterCard()) LeadTop(x, Done);
    else LeadLow(x, Done);
    return true;
}

bool LowInTheAceKingSuitPartnerIsOutOf(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (!Prefs.Advanced || v.N >= 6 || !IsTrumpSideLongSuit() || Top(v.P, t, 2) >= kTen) return false;
    if (Top(v.P, t, 3) == 0 && !(Top(v.P, t, 2) != 0 && Played(t, 4) != 0)) return false;
    if (OwnTop(t, 2) != kKing && !(OwnTop(t, 1) >= kKing && Played(t, 1) == kAce)) return false;
    if (!FindAKSuitPartnerVoidQueenOut()) return false;
    return LeadLow(ChosenSuit, Done);
}

// The test looks at CurSuit and plans it; that suit is the one led, from
// the top: the card leads the plan it has just recorded.
bool TheLongMasterSuitBesideAWeakSuit(bool& Done)
{
    if (!Prefs.Advanced || IsTrumpSideLongSuit() || !LongMasterSuitWithWeakSuit()) return false;
    ChosenSuit = CurSuit;
    ChooseTopCd(Done);
    return true;
}

bool SixLevelCashTheSuitJustLed(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, e = LeadCard.Suit;
    if (!Prefs.Advanced || v.N >= 5 || t == CurSuit || ContractLevelLetter() != '6' || !IsSuit(e) || !HasMasterIn(e) ||
        Top(v.P, e, 1) != 0 || FindSuitToCash(e) != 0 || SideTrumpLen != 8 || !IsTrumpSideLongSuit() ||
        v.TrumpsDrawn || !HasTrumpsAndOneSideSuit(true) || Played(t, 1) != 0 || SideTrumpHonourCount() <= 3 ||
        RankAccountedForInSuit(t, kAce) || OwnTop(t, 1) <= kJack || Top(v.P, t, 1) <= kJack || OwnTop(t, 2) == 0)
        return false;
    LeadTop(e, Done);
    return true;
}

bool SixLevelRuffPlanWhenOneLoserDefeats(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, e = LeadCard.Suit;
    if (ContractLevelLetter() != '6' || v.N >= 3 || PlanHoldF || !SolidTrumps || Played(t, 1) != 0 || SideTrumpLen <= 8 ||
        Dealt(t, 4) != 0 || Dealt(t, 1) <= kJack || !IsSuit(e) || t == e || Top(v.P, e, 1) != 0 ||
        Top(v.P, t, 1) == 0 || HasMasterIn(e) || !OppsDefeatWith(1, false))
        return false;
    PlanSuits[0] = t;
    PlanHoldF = true;
    RuffPlanF = true;
    DrawTrumpRules(Done);
    return true;
}

// The opponents' last trumps sit where partner, longer in trumps than the
// leader, can draw them, and the side's long top-honour suit is still
// fresh: the ruff waits.
bool PartnerDrawsTheirLastTrumps(const TChainCValues& v)
{
    const i32 t = v.T, n = BidSeatTrumpLen();
    if (!OppOutOfSuitOf(t) || !OppsHoldTrumpCount(n + 1) || Top(v.P, t, n + 1) == 0 || OppsHoldTopTrump() ||
        !FindLongSuitWithTopHonours())
        return false;
    return Played(ChosenSuit, 1) == 0;
}

bool TopOfASuitPartnerRuffsLow(const TChainCValues& v, bool& Done)
{
    if (!Prefs.Advanced || v.N >= 6 || !IsTrumpSideLongSuit()) return false;
    i32 a = 0, b = 0;
    if (FindTwoSuitsHeld(a, b) && EitherIsTrump(a, b)) return false;
    if (PartnerDrawsTheirLastTrumps(v) || !FindRuffSuitPartnerLowTrumps()) return false;
    LeadTop(ChosenSuit, Done);
    return true;
}

} // namespace

bool ChainCPlanBlockAndMasterLeads(const TChainCValues& v, bool& Done)
{
    return OwnPlanBlock(v, Done) || EarlyHonourDoubletonBesideAQueenSuit(v, Done) ||
           DrawnHonourDoubletonBesideAQueenSuit(v, Done) || LateTrumpWhenBothHandsHoldOneSuit(v, Done) ||
           LateSideSuitWhenBothHandsHoldOneSuit(v, Done) || LowInTheAceKingSuitPartnerIsOutOf(v, Done) ||
           TheLongMasterSuitBesideAWeakSuit(Done) || SixLevelCashTheSuitJustLed(v, Done) ||
           SixLevelRuffPlanWhenOneLoserDefeats(v, Done) || TopOfASuitPartnerRuffsLow(v, Done);
}

} // namespace kestrix
