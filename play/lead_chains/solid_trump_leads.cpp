// The third lead chain's leads when the side's solid trumps are its long
// suit: a low trump toward a planned ruff, a suit partner is void in, the
// side's short honour suit as a plan for the later rules, a trump lead with
// a ruffing plan, the master doubleton opposite partner's singleton, and the
// plans for a king facing J-9-8 and a K-Q-J suit. The rules only choose.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/lead_chains/king_opposite_jack_nine_plan.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_c.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_ruffs_plan_suit.h"
#include "play/predicates/partner_top_suit_no_tenace.h"
#include "play/predicates/plan_short_honour_suit_seven_fit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/solid_trumps_and_side_suit.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// Solid trumps that are the side's long suit.
bool SolidLongTrumps() { return IsTrumpSideLongSuit() && SolidTrumps; }

// No second touching suit and no solid side suit beside long solid trumps:
// the tests most of these rules share.
bool NoTouchNoSolidSideSuit() { return !NoSecondTouchSuit() && !SolidTrumpsAndSideSuit(); }

// The leader holds trumps and one other suit, `s` being one of the two.
bool TrumpsAndOnlySuit(i32 s)
{
    i32 a = 0, b = 0;
    return FindTwoSuitsHeld(a, b) && EitherIsTrump(a, b) && (s == 0 || s == a || s == b);
}

bool GrandSlamLowTrumpTowardPartnersKingSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (!Prefs.Advanced || !SolidLongTrumps() || !RankAccountedForInSuit(t, kJack) || ContractLevelLetter() != '7' ||
        v.TrumpsDrawn || Played(t, 4) != 0 || Dealt(t, 2) == 0 || Top(v.P, t, 2) < kQueen || OwnTop(t, 2) >= kTen)
        return false;
    i32 singleton = 0;
    if (!PlanVoidSuitPartnerKing(singleton) || !LeadLow(t, Done)) return false;
    SetLeadPlan(v.P, PlanSuits[0], false);
    return true;
}

bool SixLevelCashWithTheLeaderOutOfTrumps(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (v.TrumpsDrawn || !SolidLongTrumps() || SideTrumpLen <= 7 || !NoTouchNoSolidSideSuit() || ContractLevelLetter() != '6' ||
        OwnTop(t, 1) != 0 || SideTrumpHonourCount() <= 3 || t == RuffPlanSuit)
        return false;
    const i32 c = FindSuitToCash(t);
    if (c <= 0 || Top(v.P, c, 1) != 0) return false;
    LeadTop(c, Done);
    return true;
}

bool LateTwoSuiterPlansTrumps(const TChainCValues& v, bool& Done)
{
    if (v.N <= 5 || v.TrumpsDrawn || !SolidLongTrumps() || SideTrumpLen <= 7 || OppsHoldTopTrump() ||
        !NoTouchNoSolidSideSuit() || !PlanShortHonourSuitSevenFit())
        return false;
    if (!TrumpsAndOnlySuit(ChosenSuit)) return false;
    PlanSuits[0] = v.T;
    ClearPlanRec(1);
    LaterLeadRules(Done);
    return true;
}

bool GrandSlamLowTowardPartnersAceKingQueen(const TChainCValues& v, bool& Done)
{
    if (v.N >= 3 || v.TrumpsDrawn || !SolidLongTrumps() || SideTrumpLen != 8 || !NoTouchNoSolidSideSuit() ||
        ContractLevelLetter() != '7' || SideTrumpHonourCount() != 5 || v.T == RuffPlanSuit || !PlanShortHonourSuitSevenFit() ||
        !FindLowToPartnerAKQ())
        return false;
    LeadTop(ChosenSuit, Done);
    return true;
}

bool PlanTheKingQueenJackTenSuit(const TChainCValues& v, bool& Done)
{
    if (Prefs.Basic || Played(v.T, 1) != 0 || !SolidLongTrumps() || SideTrumpLen != 8 || !NoTouchNoSolidSideSuit() ||
        (ContractLevelLetter() == '7' && SideTrumpHonourCount() <= 4) || v.T == RuffPlanSuit || !PlanShortHonourSuitSevenFit() ||
        !FindKQJTSuitAceOut())
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanHoldF = false;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool TrickThreeTrumpWithARuffPlan(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, w = WinnerMemo.Suit;
    if (v.N != 2 || DummySeat() != v.P || v.TrumpsDrawn || OwnTop(t, 1) == 0 || Dealt(t, 5) != kTen || !IsSuit(w) ||
        w == t || OwnTop(w, 1) <= kQueen || Top(v.P, w, 1) <= kQueen || Top(v.P, w, 2) == 0 || OwnTop(w, 2) == 0 ||
        WinnerMemo.Seat != CurSeat || WinnerMemo.Flag || !HasWinnersForContract(1))
        return false;
    ChosenSuit = t;
    PlanSuits[0] = t;
    RuffPlanF = true;
    TrumpLeadRules(Done);
    PlanActiveF = true;
    return true;
}

bool LowFromTheMasterDoubletonInTheirSuit(const TChainCValues&, bool& Done)
{
    if (Prefs.Basic || !SolidLongTrumps() || SideTrumpLen <= 8 || !NoTouchNoSolidSideSuit() || PartnerRuffsPlanSuit() ||
        !FindMasterDoubletonPartnerSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (OppFirstBidSuit() != s || OppOvercaller() != ' ' || !ChosenSuitLongTrumpsSafe() || !LeadLow(s, Done)) return false;
    SetLeadPlan(CurSeat, s, true);
    return true;
}

bool TwoSuiterLowFromTheMasterDoubleton(const TChainCValues& v, bool& Done)
{
    if (!Prefs.Advanced || v.N >= 5 || v.TrumpsDrawn || Top(v.P, v.T, 1) <= kQueen || SideTrumpHonourCount() != 5 ||
        NoSecondTouchSuit() || FindPartnerTopSuitNoTenace() || SolidTrumpsAndSideSuit() || PartnerRuffsPlanSuit() ||
        OppsDefeatWith(1, false) || !TrumpsAndOnlySuit(0) || !FindMasterDoubletonPartnerSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (Dealt(s, 6) == 0) return false;
    return LeadLow(s, Done);
}

bool LowFromKingJackOverThePlayedAce(const TChainCValues& v, bool& Done)
{
    if (Prefs.Basic || Played(v.T, 1) != 0 || !SolidLongTrumps() || SideTrumpHonourCount() <= 3 ||
        PartnerRuffsPlanSuit() || !FindMasterDoubletonPartnerSingleton() || !HasTrumpsAndOneSideSuit(false))
        return false;
    const i32 h = ChosenSuit;
    if (Played(h, 4) == 0 || Played(h, 5) != 0 || OwnTop(h, 4) == 0 || Played(h, 1) < kKing || OwnTop(h, 1) < kKing ||
        OwnTop(h, 2) != kJack || Top(v.P, h, 1) == 0 || RankAccountedForInChosen(kQueen))
        return false;
    return LeadLow(h, Done);
}

bool SlamCashesTheMasterDoubleton(const TChainCValues& v, bool& Done)
{
    if (Prefs.Basic || !Slam() || !(v.TrumpsDrawn || IsTrumpSideLongSuit()) || NoSecondTouchSuit() ||
        FindPartnerTopSuitNoTenace() || SolidTrumpsAndSideSuit() || PartnerRuffsPlanSuit())
        return false;
    if (FindOtherMarkedSuitOppsHoldAce() && ChosenSuit == v.T) return false;
    if (!FindMasterDoubletonPartnerSingleton()) return false;
    LeadTop(ChosenSuit, Done);
    return true;
}

bool PlanTheKingOppositeJackNine(const TChainCValues& v, bool& Done)
{
    if (!Prefs.Advanced || v.TrumpsDrawn || v.N >= 5 || Top(v.P, v.T, 1) == 0 || !SolidLongTrumps() ||
        !PlanKingOppositeJackNineSuit())
        return false;
    LaterLeadRules(Done);
    return true;
}

bool SixLevelCashTheKingQueenJackSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, q = LeadPlan.DeclSuit;
    if (v.TrumpsDrawn || v.N >= 5 || ContractLevelLetter() != '6' || SideTrumpLen <= 8 || !SolidTrumps ||
        SideTrumpHonourCount() <= 3 || Played(t, 5) != 0 || !OppOutOfSuitOf(t) || !IsSuit(q) ||
        LeadPlan.DeclSeat != CurSeat || OwnTop(q, 1) == 0 || !FindKQxSuit())
        return false;
    const i32 k = ChosenSuit;
    if (Dealt(k, 3) != kJack || Dealt(k, 1) >= kAce) return false;
    LeadTop(k, Done);
    return true;
}

} // namespace

bool ChainCSolidTrumpLeads(const TChainCValues& v, bool& Done)
{
    return GrandSlamLowTrumpTowardPartnersKingSuit(v, Done) || SixLevelCashWithTheLeaderOutOfTrumps(v, Done) ||
           LateTwoSuiterPlansTrumps(v, Done) || GrandSlamLowTowardPartnersAceKingQueen(v, Done) ||
           PlanTheKingQueenJackTenSuit(v, Done) || TrickThreeTrumpWithARuffPlan(v, Done) ||
           LowFromTheMasterDoubletonInTheirSuit(v, Done) || TwoSuiterLowFromTheMasterDoubleton(v, Done) ||
           LowFromKingJackOverThePlayedAce(v, Done) || SlamCashesTheMasterDoubleton(v, Done) ||
           PlanTheKingOppositeJackNine(v, Done) || SixLevelCashTheKingQueenJackSuit(v, Done);
}

} // namespace kestrix
