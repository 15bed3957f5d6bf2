// The declaring side's second lead chain, the slam group around a cashable
// master suit and a suit partner can run: a trump toward a long side suit,
// the leader's one side suit, a low trump to partner's run, ruffing plans,
// masters where partner follows, then the trump-drawing positions with
// dummy's long suit, the bare trump honours, the grand slam on a long suit
// and the singleton plans. The rules only choose.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/lead_chains/partner_has_two_top_trumps.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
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

// ---- the first choice ----

bool TrumpTowardALongSideSuit(const TChainBValues& v, i32 run, bool& Done)
{
    const i32 t = v.Tr;
    if (OwnHeld(run) != 0 || v.TrumpsDrawn || Top(v.Pd, run, 3) <= kNine || Played(run, 4) == 0 ||
        SideSuitLenOf(run) < 3 || Top(v.Pd, t, 3) != kQueen || OwnTop(t, 3) < kEight ||
        !EitherHandTrumpsAndOneSideSuit())
        return false;
    const i32 s1 = ChosenSuit;
    if (RankAccountedForInChosen(kQueen) || OwnTop(s1, 2) != kKing || Top(v.Pd, s1, 1) >= kNine || Dealt(s1, 5) == 0 ||
        PlayedCountChecked(s1) != 0 || SideSuitLenOf(s1) < 8)
        return false;
    CurSuit = t;
    if (ChooseLowOrTopCd() != 0) Done = true;
    PlanSuits[0] = run;
    PlanActiveF = true;
    return true;
}

bool SlamLowInTheLeadersOneSideSuit(const TChainBValues& v, bool& Done)
{
    if (ContractLevelLetter() != '6' || Top(v.Pd, v.Tr, 2) < kJack || !SolidTrumps || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s2 = ChosenSuit;
    if (!SideDealtTopHonours(s2, true) || SideDealtTopHonours(s2, false) || Held(v.Pd, s2) > 1 ||
        Played(s2, 4) == 0 || Played(s2, 1) < kKing || OwnTop(s2, 1) < kKing || CombinedChosenSuitLen() != 8 ||
        !LeadLow(s2, Done))
        return false;
    RecordPlan(s2);
    SetLeadPlan(CurSeat, s2, true);
    return true;
}

bool LowTrumpToARunInPartnersHand(const TChainBValues& v, bool& Done)
{
    if (!v.TrumpsDrawn || !v.IsDecl || !FindShortSuitOneWinner() || OwnHeld(ChosenSuit) > 2 || !FindSuitPartnerCanRun())
        return false;
    return LowIn(v.Tr, Done);
}

// ---- when the first choice left the lead open ----

bool RuffPlanWithSolidTrumps(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr, c = ChosenSuit;
    if (v.NPlayed >= 4 || !IsSuit(c) || c == t || OwnHeld(c) != 0 || Played(t, 1) >= kQueen || !SolidTrumps ||
        SideTrumpLen <= 8 || OwnHeld(t) < 3 || Held(v.Pd, t) < 3 || Top(v.Pd, t, 1) < kQueen || !OppsDefeatWith(1, false))
        return false;
    PlanHoldF = true;
    RecordPlan(t);
    RuffPlanF = true;
    LaterLeadRules(Done);
    return true;
}

bool CashAMasterWherePartnerFollows(const TChainBValues& v, bool& Done)
{
    if (OwnHeld(ChosenSuit) != 0 || !FindCashableMasterSuit() || Held(v.Pd, ChosenSuit) == 0) return false;
    ChooseTopCd(Done);
    return true;
}

bool TrumpLeadToPartnersPlannedSuit(const TChainBValues& v, bool& Done)
{
    const i32 ps = PlanSuits[0];
    if (v.TrumpsDrawn || !SolidTrumps || TrickMargin <= 0 || !PlanActiveF || ps <= 0 || Held(v.Pd, ps) == 0 ||
        OwnHeld(ps) != 0 || OwnHeld(v.Tr) == 0)
        return false;
    CurSuit = v.Tr;
    if (ChooseLowOrTopCd() != 0) {
        SetLeadPlan(CurSeat, ps);
        Done = true;
    }
    return true;
}

bool TopOfALongSuitMissingAnHonour(const TChainBValues& v, bool& Done)
{
    if (!LongSuitMissingHonour()) return false;
    const i32 s5 = ChosenSuit;
    if (PlayedCountChecked(s5) != 0 || !(OwnTop(s5, 1) == kAce || (OwnTop(s5, 1) >= kKing && Top(v.Pd, s5, 1) >= kKing))) return false;
    ChooseTopCd(Done);
    if (Held(v.Pd, s5) >= 2 && Top(v.Pd, s5, 2) < kJack) SetLeadPlan(v.Pd, s5);
    return true;
}

bool DummysLongSuitWithATrumpEntry(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr, d = DummyShape.LongSuit;
    if (ContractLevelLetter() != '6' || PlanKeepF || OwnHeld(CurSuit) == 0 || v.TrumpsDrawn || SideTrumpLen <= 8 || !v.IsDecl ||
        !IsSuit(d) || d == t || !SideDealtTopHonours(d, false) || PlayedCountChecked(d) != 0 || Dealt(d, 3) == 0 ||
        Dealt(d, 4) != 0 || Dealt(d, 3) >= kTen || Dealt(d, 2) < kQueen || Top(v.Pd, d, 1) < kQueen ||
        !PartnerTopIsWinner(false) || !AreRanksEquivalent(Top(v.Pd, t, 1), OwnTop(t, 1)) || PartnerTopTwoAreWinners() ||
        !HasTwoTopWinners() || !FindSuitPartnerCanRun())
        return false;
    const i32 s6 = ChosenSuit;
    if (Played(t, 5) == 0) {
        ChosenSuit = t;
    } else {
        SetLeadPlan(CurSeat, s6, false);
        RecordPlan(s6);
        PlanHoldF = false;
    }
    ChooseTopCd(Done);
    return true;
}

bool SlamFromTheBareTrumpHonours(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (!Prefs.Advanced || ContractLevelLetter() != '6' || PlayedCountChecked(t) != 0 || v.NPlayed > 4 || !SolidTrumps || OwnTop(t, 3) > kTen ||
        Held(v.Pd, t) != 2 || Top(v.Pd, t, 1) < kQueen || Top(v.Pd, t, 2) > kTen || SideTrumpHonourCount() != 4 ||
        !FindDealtAKFourPartnerDoubleton())
        return false;
    const i32 s = ChosenSuit;
    CurSuit = s;
    ChooseTopCd(Done);
    PlanHoldF = false;
    RecordPlan(s);
    SetLeadPlan(CurSeat, s);
    return true;
}

bool GrandSlamOnTheLeadersLongSuit(const TChainBValues& v, bool& Done)
{
    if (!Prefs.Advanced || !SolidTrumps || ContractLevelLetter() != '7' || MasterSuitPartnerCanRuff() || !FindSuitPartnerCanRun() ||
        OwnHeld(ChosenSuit) == 0)
        return false;
    const i32 ls = LongestSuit();
    if (!IsSuit(ls) || ls == v.Tr || LongestSuitLen() < 6 || OwnTop(ls, 2) != kKing || Held(v.Pd, ls) > 1 ||
        Top(v.Pd, ls, 1) == kQueen)
        return false;
    ChosenSuit = ls;
    ChooseTopCd(Done);
    PlanHoldF = false;
    RecordPlan(ls);
    SetLeadPlan(CurSeat, ls);
    return true;
}

bool TrickTwoWithSixTrumps(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (v.NPlayed != 1 || PlayedCountChecked(t) != 0 || MasterSuitPartnerCanRuff() || PlanSuits[0] != 0 ||
        !FindSuitPartnerCanRun() || ContractLevelLetter() != '6' || SideTrumpLen != 8 || Dealt(t, 6) == 0 || Dealt(t, 7) != 0 ||
        Top(v.Pd, t, 2) <= kSix || !SideDealtTopHonours(t, true) || SolidTrumps || Top(v.Pd, t, 1) < kKing ||
        OwnTop(t, 5) < kSeven || !OppTopTrumpJackPlus() || !LastPartnerSideSingleton(CurSeat) || ChosenSuit != CurSuit ||
        Dealt(CurSuit, 4) == 0 || Dealt(CurSuit, 5) != 0 || !HasMasterCard() || !FindAxSideSuit() ||
        ChooseTopCard(true) == 0)
        return false;
    PlanHoldF = false;
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
    Done = true;
    return true;
}

// Low in the suit led last for partner to ruff; true when the group ends.
bool LowInTheSuitLedLastForPartnersRuff(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr, c = CurSuit, w = ShortWeakSuit;
    if (MasterSuitPartnerCanRuff() || !FindSuitPartnerCanRun()) return false;
    const i32 s8 = ChosenSuit;
    if (v.NPlayed >= 5 || !SolidTrumps || SideTrumpLen != 8) return false;
    if (OwnHeld(t) != PartnerTrumpCount() || v.TrumpsDrawn || OwnHeld(s8) == 0 || !Slam() || Played(t, 7) == 0 ||
        !LhoOutOfTrumps() || PlanSuits[0] != 0 || !IsSuit(c) || c == t || Held(v.Pd, c) != 0 ||
        Top(v.Pd, t, 1) < kQueen || Dealt(t, 3) != kJack || w <= 0 || OwnHeld(w) == 0 || HasMasterIn(w) ||
        PartnerHoldsMasterIn(w) || !LowIn(c, Done))
        return false;
    SeatSuitMemo.Seat = v.Pd;
    SeatSuitMemo.Suit = t;
    PlanRecFlag = true;
    return true;
}

// The plan already under way in a slam for the leader's own suit.
bool SlamPlanUnderWay(const TChainBValues& v, i32 s9)
{
    return ContractLevelLetter() == '6' && Played(v.Tr, 2) == 0 && v.NPlayed <= 4 && SolidTrumps && PlanSuits[0] >= 1 &&
           PlanActiveF && LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclSuit != s9;
}

bool GrandSlamSingletonQueenUnderPartnersAce(const TChainBValues& v, i32 s9, bool& Done)
{
    const i32 c = CurSuit;
    if (v.NPlayed >= 3 || ContractLevelLetter() != '7' || OwnHeld(s9) != 1 || OwnTop(s9, 1) != kQueen || OwnHeld(c) != 0 || c == v.Tr ||
        PlayedCountChecked(s9) != 0 || !SolidTrumps || SideTrumpLen <= 8 || Top(v.Pd, s9, 1) != kAce)
        return false;
    ChosenSuit = s9;
    if (RankAccountedForInChosen(kKing) || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s10 = ChosenSuit;
    if (OwnTop(s10, 2) != kKing || OwnTop(s10, 3) >= kJack || Top(v.Pd, s10, 1) >= kJack || Top(v.Pd, v.Tr, 2) < kJack)
        return false;
    ChooseTopCd(Done);
    PlanHoldF = false;
    RecordPlan(s10);
    return true;
}

bool SlamTopTrumpOverTheirOvercall(const TChainBValues& v, bool& Done)
{
    TCallRec second{' ', ' ', ' '};
    OppSecondBid(second);
    if (ContractLevelLetter() != '6' || OppOvercaller() != LhoLetter() || second.By != ' ' || !FindSuitPartnerCanRun() ||
        !OppsHoldTrumpCount(1) || !HoldsTopTrump(false) || !LastPartnerSideSingleton(CurSeat) ||
        ChosenSuit != OppFirstBidSuit())
        return false;
    const i32 s = ChosenSuit;
    if (OwnTop(s, 1) != kKing || OwnTop(s, 2) != kJack || Played(s, 1) >= kJack) return false;
    ChosenSuit = v.Tr;
    ChooseTopCd(Done);
    return true;
}

void PartnersRunningSuitLeads(const TChainBValues& v, bool& Done)
{
    if (MasterSuitPartnerCanRuff() || !FindSuitPartnerCanRun()) return;
    const i32 s9 = ChosenSuit;
    if (OwnHeld(s9) == 0 || SlamPlanUnderWay(v, s9)) return;
    if (GrandSlamSingletonQueenUnderPartnersAce(v, s9, Done) || SlamTopTrumpOverTheirOvercall(v, Done)) return;
    if (FindSuitPartnerCanRun()) ChooseTopCd(Done);
}

void TheTrumpDrawingPositions(const TChainBValues& v, bool& Done)
{
    const bool drawn = CanDrawTrumpsForLongSuit();
    if (drawn && TopOfALongSuitMissingAnHonour(v, Done)) return;
    if (DummysLongSuitWithATrumpEntry(v, Done)) return;
    if (!v.TrumpsDrawn && OwnHeld(v.Tr) > 1 && PartnerHasTwoTopTrumps()) return;
    if (SlamFromTheBareTrumpHonours(v, Done) || GrandSlamOnTheLeadersLongSuit(v, Done)) return;
    if (TrickTwoWithSixTrumps(v, Done) || LowInTheSuitLedLastForPartnersRuff(v, Done)) return;
    PartnersRunningSuitLeads(v, Done);
}

} // namespace

bool ChainBSlamMasterSuitGroup(const TChainBValues& v, bool& Done)
{
    const i32 run = ChosenSuit;
    if (AllAcesKingsPlanTestTrumps(1)) return true;
    if (!TrumpTowardALongSideSuit(v, run, Done) && !SlamLowInTheLeadersOneSideSuit(v, Done) &&
        !LowTrumpToARunInPartnersHand(v, Done))
        ChosenSuit = run;
    if (Done) return false;
    if (RuffPlanWithSolidTrumps(v, Done) || CashAMasterWherePartnerFollows(v, Done) ||
        TrumpLeadToPartnersPlannedSuit(v, Done))
        return false;
    TheTrumpDrawingPositions(v, Done);
    return false;
}

} // namespace kestrix
