// The declaring side's second lead chain, its closing rules: leads toward
// partner's honours, the plan in dummy's long suit moved to a void while
// one top trump is still out, the trump card itself in that situation, a
// slam lead from a tenace in the planned suit, and the trump plan kept. The
// rules only choose.
#include "core/play_state.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/lead_chains/lead_to_partner_honour_suit.h"
#include "play/predicates/combined_less_own_len.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/short_side_suit_with_master.h"
#include "play/predicates/side_trumps_strong_with_top_out.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// ---- toward partner's honours ----

bool DeclarerWithSolidLongTrumpsBelowSlam(const TChainBValues& v)
{
    return v.NPlayed < 5 && SolidTrumps && v.IsDecl && !RuffPlanF && IsTrumpSideLongSuit() && ContractLevelLetter() < '6';
}

void LowInASharedSuitPlanningDummysSuitForPartner(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (Done || !Prefs.Advanced || v.TrumpsDrawn || !DeclarerWithSolidLongTrumpsBelowSlam(v) ||
        !LeadToPartnerHonourSuit() || ChosenSuit == v.Tr || !IsSuit(d) || d == ChosenSuit || d == v.Tr ||
        OwnHeld(d) != 0 || !(RankPlayedIn(d, kKing) || RankPlayedIn(d, kAce)) || Top(v.Pd, d, 1) < kKing ||
        Held(v.Pd, d) < 4 || Top(v.Pd, d, 3) < kNine || !OppsHoldTrumpCount(1) || !FindSharedSuitNoMaster() ||
        !ChooseLowestCd())
        return;
    Done = true;
    RecordPlan(d);
    SetLeadPlan(v.Pd, d, false);
}

void TowardPartnersHonours(const TChainBValues& v, bool& Done)
{
    if (Done || !DeclarerWithSolidLongTrumpsBelowSlam(v) || !LeadToPartnerHonourSuit() || ChosenSuit == v.Tr) return;
    Done = true;
}

// ---- one top trump out ----

// The five-level holdings the three re-plans share.
bool FiveLevelWithOneTopTrumpOut(const TChainBValues& v)
{
    return SideTrumpLen == 10 && !SolidTrumps && !PlanHoldF && PlanActiveF && OppsHoldTrumpCount(1) &&
           Dealt(v.Tr, 1) >= kNine && ContractLevelLetter() == '5' && !HasMasterIn(CurSuit);
}

// Low in the planned suit, the plan moved to the void suit.
void LowInThePlanMovedTo(i32 voidSuit, bool& Done)
{
    const i32 p = PlanSuits[0];
    Done = true;
    LeadPlan.DeclSuit = voidSuit;
    ChosenSuit = p;
    ChosenCardIdx = OwnHeld(p);
    PlanSuits[0] = voidSuit;
}

bool DummysLongSuitLowReplanToAVoid(const TChainBValues& v, bool& Done)
{
    const i32 p = PlanSuits[0];
    if (Done || v.IsDecl || !FiveLevelWithOneTopTrumpOut(v) || !IsSuit(p) || p != DummyShape.LongSuit || p == v.Tr ||
        Held(v.Pd, p) != 0 || OwnTop(p, 1) >= kQueen || OwnHeld(p) < 4 || LeadPlan.DeclSeat != CurSeat ||
        LeadPlan.DeclSuit != p || !LeadPlan.DeclMark || OwnHeld(v.Tr) == 0 || Played(v.Tr, 4) == 0 ||
        !FindVoidSideSuit())
        return false;
    LowInThePlanMovedTo(ChosenSuit, Done);
    return true;
}

bool DeclarersPlannedSuitLowReplanToPartnersVoid(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit, p = PlanSuits[0];
    // The leader must hold the planned suit it leads low in.
    if (Done || !v.IsDecl || !FiveLevelWithOneTopTrumpOut(v) || !IsSuit(d) || d == p || d == v.Tr ||
        Held(v.Pd, d) < 3 || OwnHeld(d) != 0 || LeadPlan.DeclSuit == d || LeadPlan.DeclSeat != v.Pd ||
        !LeadPlan.DeclMark || Played(v.Tr, 6) != 0 || OwnTop(v.Tr, 1) < kNine || OwnHeld(p) == 0 || !FindSideSuitPartnerVoid())
        return false;
    LowInThePlanMovedTo(ChosenSuit, Done);
    return true;
}

bool DummysLongSuitLowToAPlannedRuff(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (Done || v.IsDecl || !FiveLevelWithOneTopTrumpOut(v) || !IsSuit(d) || d == PlanSuits[0] || Held(v.Pd, d) != 0 ||
        OwnTop(d, 1) >= kQueen || OwnHeld(d) < 3 || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark || d == v.Tr ||
        Played(v.Tr, 6) == 0 || OwnTop(v.Tr, 1) < kNine || !FindVoidSideSuit())
        return false;
    const i32 vs = ChosenSuit;
    if (Held(v.Pd, vs) == 0 || LeadPlan.DeclSuit != vs || HasMasterIn(vs) || OppsDefeatWith(1, false)) return false;
    ChosenSuit = d;
    ChosenCardIdx = OwnHeld(d);
    Done = true;
    return true;
}

// The leader's queen-high trumps with the nine third, five or more,
// opposite partner's one trump from the nine to the queen.
bool QueenHighTrumpsOppositeOne(const TChainBValues& v)
{
    const i32 t = v.Tr;
    return OwnTop(t, 1) == kQueen && OwnTop(t, 3) >= kNine && OwnHeld(t) >= 5 && HoldsExactly(v.Pd, t, 1) &&
           Top(v.Pd, t, 1) >= kNine && Top(v.Pd, t, 1) <= kQueen;
}

bool LowInTheLongFit(const TChainBValues& v, bool& Done)
{
    const i32 f = LongFitSuit;
    if (v.NPlayed >= 4 || ContractLevelLetter() >= '6' || SideTrumpLen != 8 || !QueenHighTrumpsOppositeOne(v) || !IsSuit(f) ||
        f == v.Tr || !HoldsExactly(v.Pd, f, 2) || Top(v.Pd, f, 1) < kQueen || OwnTop(f, 1) < kQueen || OwnTop(f, 3) < kNine ||
        Played(f, 1) != 0 || RankAccountedForInSuit(f, kAce))
        return false;
    ChosenSuit = f;
    ChosenCardIdx = OwnHeld(f);
    RecordPlan(f);
    Done = true;
    return true;
}

bool TopOfThePlannedSuit(const TChainBValues& v, bool& Done)
{
    const i32 p = PlanSuits[0];
    if (v.NPlayed >= 5 || ContractLevelLetter() >= '6' || SideTrumpLen != 8 || !QueenHighTrumpsOppositeOne(v) || !IsSuit(p) ||
        p == v.Tr || !PlanActiveF || Held(v.Pd, p) != 0 || OwnTop(p, 2) < kNine || OwnHeld(p) < 3 || Played(p, 8) == 0)
        return false;
    ChosenSuit = p;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool TopTrumpFromQueenJack(const TChainBValues& v, bool& Done)
{
    if (SideTrumpLen < 8 || OwnTop(v.Tr, 1) != kQueen || OwnTop(v.Tr, 2) != kJack || OwnHeld(v.Tr) < 3 ||
        Top(v.Pd, v.Tr, 1) > kTen || ChooseTopCard(true) == 0)
        return false;
    Done = true;
    return true;
}

bool LowTrump(const TChainBValues& v, bool& Done)
{
    if (OwnTop(v.Tr, 1) < kJack || !(OwnTop(v.Tr, 2) >= kNine || OwnTop(v.Tr, 3) >= kNine) || ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

bool PlanTheLongSuit(const TChainBValues& v, bool& Done)
{
    if (OwnHeld(v.Tr) > 1 || SideHasMasterCard() || !FindSmallSingletonSuit() || CombinedMinusOwnLen(true) <= 3)
        return false;
    const i32 l = LongestSideLongSuit(true);
    if (l == 0) return false;
    PlanSuits[0] = l;
    LaterLeadRules(Done);
    return true;
}

bool CashTheAceOfThePlannedSuit(const TChainBValues& v, bool& Done)
{
    const i32 p = LeadPlan.DeclSuit;
    if (!PlanActiveF || PlanSuits[0] == 0 || PlanSuits[0] == v.Tr || LeadPlan.DeclSeat != CurSeat || !IsSuit(p) ||
        p == v.Tr || Held(v.Pd, p) != 0 || OwnTop(p, 1) != kAce || Held(v.Pd, v.Tr) == 0 || OppOutOfSuitOf(p) ||
        !FindSideSuitPartnerVoid() || !LastPartnerSideSingleton(CurSeat))
        return false;
    ChosenSuit = p;
    ChooseTopCd(Done);
    return true;
}

void TheTrumpCardWithOneTopTrumpOut(const TChainBValues& v, bool& Done)
{
    if (Done || v.TrumpsDrawn || !SideTrumpsStrongWithTopOut()) return;
    CurSuit = v.Tr;
    PlanHoldF = true;
    if (Prefs.Advanced && SideTrumpLen >= 9 && ShortSideSuitWithMaster()) {
        const i32 c = ChosenSuit;
        if (Top(v.Pd, c, 1) >= kKing && ChooseLowestCd()) {
            Done = true;
            return;
        }
        // The top card is the leader's own: nothing is led from a void.
        ChosenSuit = c;
        if (OwnHeld(c) != 0) ChooseTopCd(Done);
        return;
    }
    if (LowInTheLongFit(v, Done) || TopOfThePlannedSuit(v, Done) || TopTrumpFromQueenJack(v, Done) ||
        LowTrump(v, Done) || PlanTheLongSuit(v, Done) || CashTheAceOfThePlannedSuit(v, Done))
        return;
    CurSuit = v.Tr;
    if (ChooseTopCard(true) != 0) Done = true;
}

// ---- the last two ----

void SlamLowFromATenaceInThePlannedSuit(const TChainBValues& v, bool& Done)
{
    const i32 s = CurSuit;
    if (Done || v.NPlayed < 5 || Top(v.Pd, v.Tr, 1) < kQueen || !Slam() || v.TrumpsDrawn || !SolidTrumps ||
        SideTrumpLen != 10 || !IsSuit(s) || Played(s, 8) == 0 || !PlanActiveF || PlanSuits[0] != s ||
        Held(v.Pd, s) != 0 || OwnTop(s, 1) < kQueen || OwnTop(s, 2) >= kQueen || ChooseLowestCard(false) == 0)
        return;
    Done = true;
}

void KeepTheTrumpPlan(const TChainBValues& v, bool& Done)
{
    if (Done || v.NPlayed < 3 || !Slam() || v.TrumpsDrawn || !IsTrumpSideLongSuit() || SideTrumpLen < 9) return;
    CurSuit = v.Tr;
    bool found = false;
    if (SideHoldsAKQ(false, found))
        PlanHoldF = true;
    else
        CurSuit = LastLeadSuit();
}

} // namespace

void ChainBClosingRules(const TChainBValues& v, bool& Done)
{
    LowInASharedSuitPlanningDummysSuitForPartner(v, Done);
    TowardPartnersHonours(v, Done);
    const bool oneTopTrumpOut = !Done && !v.TrumpsDrawn && SideTrumpsStrongWithTopOut();
    if (oneTopTrumpOut) {
        DummysLongSuitLowReplanToAVoid(v, Done);
        DeclarersPlannedSuitLowReplanToPartnersVoid(v, Done);
        DummysLongSuitLowToAPlannedRuff(v, Done);
    }
    TheTrumpCardWithOneTopTrumpOut(v, Done);
    SlamLowFromATenaceInThePlannedSuit(v, Done);
    KeepTheTrumpPlan(v, Done);
}

} // namespace kestrix
