// The first lead chain of the declaring side after its trumps-drawn block:
// the seat that began a plan continues it (a solid trump plan, the last
// trump, a side suit after the trumps, a short suit to ruff), then the
// noted suit, a discard at trick eleven, the safety plays, and the early
// slam plans around a fresh singleton ace. The rules only choose.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_chain_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/discards/entries.h"
#include "play/predicates/plan_memory.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using namespace chain_a;

// ---- The seat that began the plan ----

bool ContinueASolidTrumpPlan(const TChainAValues& v, bool& Done)
{
    if (LeadPlan.DeclSuit != v.Trump || LeadPlan.DeclSeat != CurSeat || SideTrumpLen < 10 || !SolidTrumps ||
        !FindRuffingSuit() || !PartnerTopTrumpIsWinner())
        return false;
    CurSuit = v.Trump;
    if (ChooseLowOrTopCd() == 0) return false;
    PlanLeadF = true;
    Done = true;
    return true;
}

bool DrawTheLastTrump(const TChainAValues& v, bool& Done)
{
    const i32 ps = PlanSuits[0];
    if (!OppsHoldTrumpCount(1) || !HasMasterCard()) return false;
    if (IsSuit(ps) && ps != v.Trump && LeadPlan.DeclSeat == v.Partner && LeadPlan.DeclSuit == ps &&
        LeadPlan.DeclMark && PHeld(v, ps) > 0)
        return false;
    ChosenSuit = v.Trump;
    ChooseTopCd(Done);
    return true;
}

bool PlanASideSuitAfterTrumps(const TChainAValues& v, bool& Done)
{
    if (!v.TrumpsDrawn || !PlanSuitAfterTrumpLead()) return false;
    ChooseTopCd(Done);
    return true;
}

bool RuffAndPlanAShortSideSuit(const TChainAValues& v, bool& Done)
{
    const i32 before = ChosenSuit;
    if (BelowSlamContract() && SideTrumpLen >= 10 && SolidTrumps && EitherHandTrumpsAndOneSideSuit()) {
        const i32 c = ChosenSuit;
        if (PHeld(v, c) == 0 && PHeld(v, v.Trump) > 0 && !OppOutOfSuitOf(c) && PartnerTrumpCount() >= LHeld(c) &&
            CombinedSuitLenOf(c) < 5 && DecideLowestCard(Done)) {
            PlanHoldF = false;
            PlanSuits[0] = c;
            PlanActiveF = true;
            return true;
        }
    }
    ChosenSuit = before;
    return false;
}

bool LowTrumpUnderPartnersTopTrump(const TChainAValues& v, bool& Done)
{
    if (!LowCardUnderPartnerTop()) return false;
    if (RhoOutOfTrumps() && !HasMasterCard() && !OppsHoldTopTrump() && CanEstablishSuit() && PartnerTopIsWinner(false))
        return false;
    // The card was found in CurSuit: lead it from there.
    ChosenSuit = CurSuit;
    SeatSuitMemo.Seat = v.Partner;
    SeatSuitMemo.Suit = CurSuit;
    Done = true;
    return true;
}

void PlanLeaderBlock(const TChainAValues& v, bool& Done)
{
    if (Done || PlanLeaderSeat != CurSeat) return;
    CurSuit = v.Trump;
    ChosenSuit = v.Trump;
    if (ContinueASolidTrumpPlan(v, Done) || DrawTheLastTrump(v, Done) || PlanASideSuitAfterTrumps(v, Done)) return;
    if (!PartnerTopIsWinner(false) && OppsDefeatWith(1, false)) {
        CurSuit = LastLedSuit;
        return;
    }
    if (RuffAndPlanAShortSideSuit(v, Done) || LowTrumpUnderPartnersTopTrump(v, Done)) return;
    if (!PartnerTopIsWinner(false) && v.TrumpsDrawn) PlanLeaderSeat = 0;
    else DecideLowestCard(Done);
}

// ---- After the plan leader ----

void BackToTheNotedSuit(bool& Done)
{
    const i32 ps = PlanSuits[0], n = NotedSuit;
    if (Done || !IsSuit(ps) || LHeld(ps) != 0 || !IsSuit(n) || LHeld(n) == 0) return;
    CurSuit = n;
    if (ChooseLowestCard(true) != 0) Done = true;
}

void DiscardAtTrickEleven(const TChainAValues& v, bool& Done)
{
    if (Done || !SkipLongFitF || !PartnerIsTheDummy() || v.NPlayed != 10 || !OnlyLhoOutOfTrumps()) return;
    if (ChooseDiscard()) Done = true;
}

void KingSecondTowardPartnersSingleton(const TChainAValues& v, bool& Done)
{
    if (Done || !BelowSlamContract() || v.NPlayed < 6 || SkipLongFitF || !OppsHoldTrumpCount(1) || !OppsHoldTopTrump() ||
        !FindVoidSideSuit() || PHeld(v, ChosenSuit) != 0 || !LastPartnerSideSingleton(CurSeat))
        return;
    const i32 s = ChosenSuit;
    if (L(s, 2) != kKing || CombinedChosenSuitLen() >= 6 || OppOutOfSuitOf(s)) return;
    ChooseTopCd(Done);
}

void SafetyPlayInTrumps(const TChainAValues& v, bool& Done)
{
    if (Done || SafePlayPlan.Seat == 0 || v.TrumpsDrawn || CurSuit != v.Trump || !OppOutOfCurSuit()) return;
    SafePlayLowToPartner(Done);
}

void SafetyPlayHighCardFirst(const TChainAValues& v, bool& Done)
{
    const i32 s = SafePlayPlan.Suit, t = v.Trump;
    if (Done || SafePlayPlan.Seat != v.Partner || v.TrumpsDrawn || !IsSuit(s) || s == CurSuit || LHeld(s) == 0 ||
        SafePlayPlan.CardA != 'H')
        return;
    ChosenSuit = s;
    const i32 pLow = P(v, t, PartnerTrumpCount());
    if (!PartnerIsTheDummy() && s == t && pLow < L(t, 1) && PHeld(v, t) >= 2 && LHeld(t) >= 2 && HoldsTopTrump(false) &&
        OppsHoldTrumpCount(2) && PartnerTopTrumpIsWinner() && TwoTopWinnersWithLength(false)) {
        ChosenSuit = t;
        if (DecideLowestCard(Done)) {
            SeatSuitMemo.Seat = v.Partner;
            SeatSuitMemo.Suit = t;
        }
        return;
    }
    ChooseTopCd(Done);
}

// A fresh singleton ace whose king is not the top card played and which
// partner does not hold the king of.
bool FreshSingletonAceKingOut(const TChainAValues& v)
{
    return FindFreshSingletonAce() && P(v, ChosenSuit, 1) != kKing && PlayedRankOf(ChosenSuit, 1) != kKing;
}

void SetUpASideSuitWithEightSolidTrumps(const TChainAValues& v, bool& Done)
{
    if (Done || !BelowSlamContract() || !Prefs.Advanced || v.NPlayed >= 4 || !SolidTrumps || SideTrumpLen != 8 ||
        !FindFreshSingletonAce())
        return;
    const i32 a = ChosenSuit;
    if (P(v, a, 1) > kTen || PHeld(v, a) < 4 || PlayedRankOf(a, 1) == kKing || !FindThreeThreeSuitWithWinner(false) ||
        !FindLongSuitSideAKNoQ() || !DecideLowestCard(Done))
        return;
    PlanHoldF = false;
    PlanLeadF = true;
}

void SlamLowFromDummysSuitTowardPartnersRuff(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (Done || !PartnerIsTheDummy() || !SmallSlamContract() || v.NPlayed >= 4 || !FreshSingletonAceKingOut(v) ||
        ChosenSuit != DummyLongSuit() || LHeld(t) == 0 || ChooseCashingSuit(false) || SideTrumpHonourCount() != 5 ||
        !OppsDefeatWith(1, false) || DummyLongSuit() == t || !FindSideSuitPartnerVoid() || LHeld(ChosenSuit) < 2 ||
        P(v, t, 2) < kTen || !DecideLowestCard(Done))
        return;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
}

void SlamTrumpFirstFinesseLater(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (Done || !SmallSlamContract() || v.TrumpsDrawn || SideTrumpLen != 8 || !Prefs.Advanced || v.NPlayed >= 4 ||
        DealtRankOf(t, 3) != kQueen || !FreshSingletonAceKingOut(v) || ChooseCashingSuit(false) ||
        !FindPartnerAceSixFitSuit() || FindSuitToCash(ChosenSuit) != t)
        return;
    SetDeclPlan(CurSeat, ChosenSuit, false);
    FinesseSuit = ChosenSuit;
    ChosenSuit = t;
    ChooseTopCd(Done);
}

void SlamBothSingletonAces(const TChainAValues& v, bool& Done)
{
    if (Done || v.TrumpsDrawn || !SmallSlamContract() || TrickMargin < 2 || LongFitSuit != v.Trump ||
        SideTrumpHonourCount() != 5 || v.NPlayed != 2 || !FindSideSingleton() || L(ChosenSuit, 1) != kAce ||
        P(v, ChosenSuit, 1) >= kKing || !PartnerTopTrumpIsWinner() || PlanHoldF || !LastPartnerSideSingleton(CurSeat))
        return;
    const i32 s = ChosenSuit;
    if (P(v, s, 1) != kAce || CombinedChosenSuitLen() <= 4 || !SideDealtTopHonours(s, true) || PlayedIn(s) != 0 ||
        !DecideLowestCard(Done))
        return;
    if (FindSideSingleton()) SetDeclPlan(v.Partner, ChosenSuit, true);
    ChosenSuit = s;
    PlanSuits[0] = s;
    PlanActiveF = true;
}

void SlamLowInThePlanSuitForPartnersRuff(const TChainAValues& v, bool& Done)
{
    const i32 p = PlanSuits[0], ds = LeadPlan.DeclSuit;
    if (Done || !SmallSlamContract() || TrickMargin < 2 || !SuitContract || !IsSuit(p) || !PlanActiveF || PHeld(v, p) != 0 ||
        !HasMasterIn(p) || LHeld(p) < 2 || L(p, 2) > kTen || CurSeatSuitLenOf(p) - 1 > PartnerTrumpCount() ||
        OppOutOfSuitOf(p) || !PartnerTopTrumpIsWinner() || !IsSuit(ds) || ds == p || !LeadPlan.DeclMark ||
        LeadPlan.DeclSeat != v.Partner || LHeld(ds) != 0)
        return;
    ChosenSuit = p;
    ChosenCardIdx = LHeld(p);
    FollowUpLead.Suit = p;
    FollowUpLead.Seat = CurSeat;
    Done = true;
}

void CashAFreshSingletonAce(const TChainAValues& v, bool& Done)
{
    if (Done || !Prefs.Advanced || v.TrumpsDrawn || v.NPlayed >= 4 || !SolidTrumps || !FreshSingletonAceKingOut(v) ||
        LHeld(v.Trump) == 0 || ChooseCashingSuit(false) || OppFlaggedChosenSuit())
        return;
    ChooseTopCd(Done);
}

void RuffingPlanTowardDummysLongSuit(const TChainAValues& v, bool& Done)
{
    if (Done || !Prefs.Advanced || v.NPlayed >= 4 || !SolidTrumps || !FindFreshSingletonAce() || SideTrumpLen < 9 ||
        CountedHandVoidSuit() == 0)
        return;
    const i32 a = ChosenSuit, d = DummyLongSuit();
    if (P(v, a, 1) == kKing || PlayedRankOf(a, 1) == kKing || LHeld(v.Trump) == 0 || ChooseCashingSuit(false) ||
        !IsSuit(d) || d == v.Trump || d != LongestSideLongSuit(true))
        return;
    PlanHoldF = true;
    RuffPlanF = true;
    PlanSuits[0] = v.Trump;
    LaterLeadRules(Done);
}

} // namespace

void ChainAAfterTrumpsDrawnBlock(const TChainAValues& v, bool& Done)
{
    PlanLeaderBlock(v, Done);
    BackToTheNotedSuit(Done);
    DiscardAtTrickEleven(v, Done);
    KingSecondTowardPartnersSingleton(v, Done);
    SafetyPlayInTrumps(v, Done);
    SafetyPlayHighCardFirst(v, Done);
    SetUpASideSuitWithEightSolidTrumps(v, Done);
    SlamLowFromDummysSuitTowardPartnersRuff(v, Done);
    SlamTrumpFirstFinesseLater(v, Done);
    SlamBothSingletonAces(v, Done);
    SlamLowInThePlanSuitForPartnersRuff(v, Done);
    CashAFreshSingletonAce(v, Done);
    RuffingPlanTowardDummysLongSuit(v, Done);
    if (!Done && CurSuit == v.Trump && v.TrumpsDrawn && !HoldsOnlyOneSuit()) ChainAAfterATrumpTrick(v, Done);
    ChainATrumpSafetyLowLead(v, Done);
    ChainALastBranches(v, Done);
}

} // namespace kestrix
