// The declaring side's second lead chain, the long-trump section's ruff and
// singleton leads: low in a suit for partner's ruff or a singleton, with
// its refinements (a trump instead, a ruffing plan for later, the five-level
// plays around dummy's long suit, a finesse toward partner); low toward
// partner's honours in the planned suit; and the slam lead in the long suit
// the opponents guard. The rules only choose.
#include "core/play_state.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/lead_chains/pick_singleton_suit.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// The leader's lowest card of s by its counted length; nothing is decided
// when it no longer holds the suit.
bool LowIn(i32 s, bool& Done)
{
    ChosenSuit = s;
    ChosenCardIdx = OwnHeld(s);
    if (ChosenCardIdx < 1) return false;
    Done = true;
    return true;
}

bool OppsAgreedSuitIs(i32 s) { return OppAgreedSuit() != 'b' && IsSuit(s) && SuitToLetter(s) == OppAgreedSuit(); }

// ---- the refinements of the ruff or singleton lead ----

bool TrumpInsteadTowardASuitToCash(const TChainBValues& v, i32 s13, bool& Done)
{
    if (v.NPlayed != 1 || v.TrumpsDrawn || s13 == v.Tr || LdForPartnerRuff() || SideTrumpLen < 10 || SolidTrumps ||
        Dealt(s13, 2) == 0 || Dealt(s13, 3) != 0 || Dealt(s13, 2) < kQueen || Top(v.Pd, s13, 2) != kJack ||
        Held(v.Pd, s13) < 3)
        return false;
    const i32 c = FindSideSuitToCash(s13);
    if (c <= 0 || RankAccountedForInSuit(c, kKing) || Dealt(c, 3) != kJack || !HoldsTopTrump(true)) return false;
    return LowIn(v.Tr, Done);
}

bool TopTrumpQueenUnderPartnersAce(const TChainBValues& v)
{
    if (LdForPartnerRuff() || !PickSingletonSuit() || v.SideFirst.Level < '3' || v.SideFirst.By != BidLetter ||
        SolidTrumps || Top(v.Pd, v.Tr, 1) != kAce || OwnTop(v.Tr, 1) != kQueen)
        return false;
    ChosenSuit = v.Tr;
    ChosenCardIdx = 1;
    return true;
}

bool PlanALaterRuffInPartnersHand(const TChainBValues& v, i32 s13)
{
    if (LdForPartnerRuff() || !PickSingletonSuit()) return false;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (!v.TrumpsDrawn && first.Level >= '3' && OppOvercaller() != ' ') return false;
    const i32 s = ChosenSuit;
    PlanSuits[0] = s;
    SetLeadPlan(v.Pd, s, true);
    ChosenSuit = s13;  // the card of the ruff or singleton lead stands
    return true;
}

bool TrumpForALongAceKingSuit(const TChainBValues& v, bool& Done)
{
    const i32 h = SideTrumpHonourCount();
    const bool honours = h == 5 || (h == 4 && RuffPlanF && RuffPlanSuit == v.Tr && Played(v.Tr, 1) >= kJack);
    if (!honours || !FindLongSuitSideAKNoQ()) return false;
    CurSuit = v.Tr;
    RuffPlanF = true;
    RuffPlanSuit = v.Tr;
    ChooseTrumpLeadCard(Done);
    return true;
}

bool TopOfAShortHonourSuit(const TChainBValues& v, bool& Done)
{
    if (v.NPlayed != 1 || ContractLevelLetter() >= '6' || !FindShortHonourSuitAceOut() || !SideDealtTopHonours(v.Tr, true))
        return false;
    ChooseTopCd(Done);
    return true;
}

// The five-level holdings the two plays around dummy's ace share.
bool FiveLevelDummyHolding(const TChainBValues& v, i32 d)
{
    const i32 last = LastLeadSuit();
    return ContractLevelLetter() == '5' && OppsAgreedAStrain() && !FindShortHonourSuitAceOut() && SideTrumpHonourCount() == 5 &&
           OpeningLd.Suit != v.Tr && !v.IsDecl && IsSuit(d) && d != last && d != v.Tr &&
           FindSuitToCash(d) == v.Tr && Held(v.Pd, last) == 0;
}

bool FiveLevelTrickTwoDummysAce(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (v.NPlayed != 1 || !FiveLevelDummyHolding(v, d) || Held(v.Pd, d) > 1 || OwnTop(d, 1) != kAce ||
        CountSideSuitWinners() >= 2 || !OppsAgreedSuitIs(LastLeadSuit()))
        return false;
    RecordPlan(d);
    PlanHoldF = false;
    ChosenSuit = d;
    ChosenCardIdx = 1;
    Done = true;
    SetLeadPlan(CurSeat, d);
    return true;
}

bool FiveLevelTrickThreeAfterTheAceFell(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (v.NPlayed != 2 || LeadPlan.DeclSuit != d || LeadPlan.DeclSeat != CurSeat || !FiveLevelDummyHolding(v, d) ||
        PlanSuits[0] != d || Held(v.Pd, d) != 0 || Played(d, 1) != kAce || CountSideSuitWinners() != 0 ||
        !OppsAgreedSuitIs(LastLeadSuit()))
        return false;
    i32 x = 0;
    if (!PartnerTrumpsAndOneSuit(x)) return false;
    ChosenSuit = x;
    if (x == d || Held(v.Pd, x) < 4 || Top(v.Pd, x, 1) < kQueen) return false;
    SetLeadPlan(v.Pd, x, true);
    PlanSuits[0] = x;
    LowIn(d, Done);
    return true;
}

bool BareTrumpHonour(const TChainBValues& v, bool& Done)
{
    if (SolidTrumps || ContractLevelLetter() >= '6' || Dealt(v.Tr, 2) != 0 || OwnTop(v.Tr, 1) < kQueen) return false;
    ChosenSuit = v.Tr;
    ChooseTopCd(Done);
    return true;
}

// The ruffing suit LdForPartnerRuff finds, two cards or fewer of the
// leader's, without the master.
bool ShortRuffingSuitWithoutTheMaster()
{
    return LdForPartnerRuff() && OwnHeld(ChosenSuit) <= 2 && !HasMasterIn(ChosenSuit);
}

// The five-level trump holdings the two plays of dummy's long suit share.
bool FiveLevelTrumpsForDummysLongSuit(const TChainBValues& v)
{
    return OppsHoldTrumpCount(1) && Dealt(v.Tr, 4) >= kNine && ContractLevelLetter() == '5' && Played(v.Tr, 4) != 0 &&
           Top(v.Pd, v.Tr, 1) >= kNine;
}

bool TrickThreeDummysLongSuitForARuff(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (v.NPlayed != 2 || SolidTrumps || !v.IsDecl || PlanHoldF || SideTrumpLen != 10 || !IsSuit(d) || d == v.Tr ||
        Held(v.Pd, d) < 6 || Top(v.Pd, d, 1) != kAce || Top(v.Pd, d, 2) >= kQueen || OwnTop(d, 1) >= kQueen ||
        OwnHeld(d) < 2 || !FiveLevelTrumpsForDummysLongSuit(v) || !LdForPartnerRuff() || !OppsAgreedSuitIs(ChosenSuit) ||
        !ShortRuffingSuitWithoutTheMaster())
        return false;
    ChosenSuit = d;
    ChooseTopCd(Done);
    RecordPlan(d);
    SetLeadPlan(CurSeat, d, true);
    PlanLeadF = true;
    return true;
}

bool ContinueDummysLongSuit(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (v.NPlayed >= 5 || SolidTrumps || !v.IsDecl || PlanHoldF || SideTrumpLen != 10 || !PlanActiveF ||
        !IsSuit(d) || d == v.Tr || PlanSuits[0] != d || Held(v.Pd, d) < 5 || Top(v.Pd, d, 1) != kAce ||
        Top(v.Pd, d, 2) >= kQueen || OwnHeld(d) != 1 || OwnTop(d, 1) >= kQueen || LeadPlan.DeclSeat != CurSeat ||
        LeadPlan.DeclSuit != d || !LeadPlan.DeclMark || !FiveLevelTrumpsForDummysLongSuit(v) ||
        !ShortRuffingSuitWithoutTheMaster())
        return false;
    ChosenSuit = d;
    ChooseTopCd(Done);
    RecordPlan(d);
    LeadPlan.DeclSeat = v.Pd;
    return true;
}

bool FinesseTowardPartner(const TChainBValues& v, bool& Done)
{
    if (SideCueBid() || BlackwoodAsker != 'b' || GerberAsker != 'b' || v.NPlayed >= 4 || !SolidTrumps || !v.IsDecl ||
        PlanHoldF || PlanActiveF || SideTrumpLen < 11 || DummyShape.LongSuit != 0 || PlanSuits[0] != 0 ||
        ContractLevelLetter() != '5' || Played(v.Tr, 2) != 0 || Top(v.Pd, v.Tr, 1) < kNine || !LdForPartnerRuff() ||
        OwnHeld(ChosenSuit) > 2)
        return false;
    const i32 r = ChosenSuit;
    if (Dealt(LastTrick[1].Suit, 1) != 0 || HasMasterIn(r) || !FindFinesseTowardPartner(true)) return false;
    Done = false;
    LeadCdInSuitRules(Done);
    return true;
}

void Refinements(const TChainBValues& v, i32 s13, bool& Done)
{
    if (TrumpInsteadTowardASuitToCash(v, s13, Done) || TopTrumpQueenUnderPartnersAce(v) ||
        PlanALaterRuffInPartnersHand(v, s13) || TrumpForALongAceKingSuit(v, Done) || TopOfAShortHonourSuit(v, Done))
        return;
    if (FiveLevelTrickTwoDummysAce(v, Done) || FiveLevelTrickThreeAfterTheAceFell(v, Done) ||
        BareTrumpHonour(v, Done) || TrickThreeDummysLongSuitForARuff(v, Done) || ContinueDummysLongSuit(v, Done) ||
        FinesseTowardPartner(v, Done))
        return;
    ChosenSuit = s13;
}

// ---- the three leads ----

bool LowInARuffingOrSingletonSuit(const TChainBValues& v, bool& Done)
{
    if (Done || ContractLevelLetter() >= '6' || !(LdForPartnerRuff() || PickSingletonSuit())) return false;
    const i32 s = ChosenSuit;
    if (s == v.Tr || Played(s, 8) != 0 || OwnHeld(s) == 0 || !ChosenSuitShortFit() || !LeadLow(s, Done)) return false;
    Refinements(v, s, Done);
    // A refinement that hands the card to a chooser still to come can leave
    // ChosenSuit on the suit its finder named, with the slot of the low card
    // (a card the leader may not hold): the low card of this suit stands.
    if (Done && (!IsSuit(ChosenSuit) || Top(CurSeat, ChosenSuit, ChosenCardIdx) == 0)) {
        ChosenSuit = s;
        ChosenCardIdx = OwnHeld(s);
    }
    return true;
}

bool LowTowardPartnersHonoursInThePlannedSuit(const TChainBValues& v, bool& Done)
{
    const i32 last = LastLeadSuit();
    if (Done || OwnTop(v.Tr, 1) < kQueen || v.TrumpsDrawn || !Slam() || !IsSuit(last) || Played(last, 6) != 0 ||
        !PlanActiveF || PlanSuits[0] != last || Top(v.Pd, last, 1) < kQueen || OwnTop(last, 1) >= kQueen ||
        Held(v.Pd, last) < 3 || OwnHeld(last) != 1 || OppOutOfSuitOf(last))
        return false;
    CurSuit = last;
    if (ChooseLowestCard(false) == 0) return false;
    Done = true;
    return true;
}

// Tried even after an earlier rule decided; it then replaces that card.
bool SlamLowInTheLongSuitTheyGuard(const TChainBValues& v, bool& Done)
{
    const i32 w = ShortWeakSuit;
    if (v.TrumpsDrawn || ContractLevelLetter() != '6' || w <= 0 || Held(v.Pd, w) != 0 || OwnTop(w, 1) == kAce || Played(w, 1) == kAce ||
        !OppOutOfSuitOf(v.Tr) || !HasNoSideWinners() || !LongestMarkedSuitOppsHoldRank(kKing) || !ChooseLowestCd())
        return false;
    Done = true;
    return true;
}

} // namespace

bool ChainBRuffAndSingletonLeads(const TChainBValues& v, bool& Done)
{
    return LowInARuffingOrSingletonSuit(v, Done) || LowTowardPartnersHonoursInThePlannedSuit(v, Done) ||
           SlamLowInTheLongSuitTheyGuard(v, Done);
}

} // namespace kestrix
