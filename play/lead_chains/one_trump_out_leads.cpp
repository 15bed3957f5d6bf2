// The first lead chain of the declaring side with the opponents holding one
// trump: a kept plan after a trump lead, the safety play in trumps, and the
// steps that cash, ruff or keep a plan while the side holds the master
// trump. The rules only choose: ChosenSuit and ChosenCardIdx with Done set.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace chain_a;

i32 Pl(i32 s, i32 k) { return IsSuit(s) ? PlayedCards[s][k].Rank : 0; }

void Top(bool& Done) { ChooseTopCd(Done); }

bool LowOrTopInTrumps(const TChainAValues& v, bool& Done)
{
    CurSuit = v.Trump;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

// After a trump lead the plan suit is kept when partner is short in it.
void KeptPlanAfterTrumpLead(const TChainAValues& v, bool& Done)
{
    const i32 s = LeadPlan.DeclSuit;
    if (LeadPlan.DeclSeat != CurSeat || s == v.Trump || !IsSuit(s)) return;
    const bool shortThere = (LHeld(s) >= 2 && PHeld(v, s) <= 1) || (LHeld(s) > 0 && PHeld(v, s) == 0);
    if (!shortThere || PlanSuits[0] != s || PHeld(v, v.Trump) == 0) return;
    ChosenSuit = s;
    Top(Done);
}

// Without the master trump or the tricks to cash: only the planned safety
// play in trumps.
void SafetyPlayInTrumps(const TChainAValues& v, bool& Done)
{
    if (SafePlayPlan.Suit == v.Trump && OppsDefeatWith(1, false) && !OppsHoldTopTrump()) {
        CurSuit = v.Trump;
        if (HasMasterCard()) {
            ChosenSuit = v.Trump;
            Top(Done);
        } else {
            LowOrTopInTrumps(v, Done);
        }
        return;
    }
    CurSuit = LastLedSuit;
}

// A ruffing suit partner can win twice after most of it has gone: a trump.
// True when the rule ended here.
bool TrumpBeforePartnersRuffingSuit(const TChainAValues& v, bool& Done)
{
    if (!HoldsTopTrump(true) || LLow(v.Trump) >= P(v, v.Trump, 1) || !FindRuffingSuit() || !PartnerTopIsWinner(true))
        return false;
    const i32 c = ChosenSuit;
    if (LHeld(c) != 0 || !PartnerHasTwoTopWinnersInChosenSuit() || PlayedIn(c) < 8) return false;
    if (!MakesContractWith(SideSuitLenOf(c) + LHeld(v.Trump))) return false;
    if (!(v.NPlayed > 3 || SideTrumpLen < 10 || SideTrumpHonourCount() < 4 || !SolidTrumps || !FindVoidSideSuit() ||
          !FindSideSingleton()))
        return false;
    LowOrTopInTrumps(v, Done);
    return true;
}

bool LowToTheLastWinnersSuit(const TChainAValues& v, bool& Done)
{
    const i32 w = WinnerMemo.Suit;
    if (WinnerMemo.Seat != CurSeat || w == v.Trump || !IsSuit(w) || PHeld(v, w) == 0 || P(v, w, 1) > kTen) return false;
    if (L(w, 1) != kAce || L(w, 2) < kJack || Pl(w, 1) == kKing || OppsDefeatWith(1, false)) return false;
    if (FindPartnerEntry(false) || !FindLoneMasterSuit()) return false;
    return DecideLowestCard(Done);
}

bool DummyTrumpOverDeclarersLow(const TChainAValues& v, bool& Done)
{
    if (!DummyIsToPlay() || PHeld(v, v.Trump) < 2 || LHeld(v.Trump) < 2 || !DummyTopTrumpOverLowTrump()) return false;
    if (HasEntrySuitOutside(false) || !HasMasterInAnySuit(true)) return false;
    CurSuit = v.Trump;
    if (!(!HasMasterCard() || !HasTrumpsAndOneSideSuit(false) || DummyShape.LongSuit != ChosenSuit ||
          !HasTwoTopWinnersInChosenSuit()))
        return false;
    CurSuit = v.Trump;
    if (HasMasterCard() && P(v, v.Trump, 1) > LLow(v.Trump)) return false;
    if (HasMasterCard() && OppsHoldTrumpCount(1)) return false;
    CurSuit = v.Trump;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// Partner, the dummy, holds one low trump: the start of a ruffing suit.
bool DummyOneTrumpRuffStart(const TChainAValues& v)
{
    return PartnerIsTheDummy() && PHeld(v, v.Trump) == 1 && !DummyTopTrumpOverLowTrump() && FindRuffingSuit() &&
           PartnerTopIsWinner(true);
}

bool TwoWinnersBesidePartnersDoubleton(const TChainAValues& v, bool& Done)
{
    if (!DummyOneTrumpRuffStart(v) || !FindTwoWinnerSuitPartnerDoubleton() || PlayedIn(ChosenSuit) != 0) return false;
    Top(Done);
    PlanHoldF = false;
    SetDeclPlan(CurSeat, ChosenSuit, LeadPlan.DeclMark);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool MasterBesidePartnersSingleton(const TChainAValues& v, bool& Done)
{
    if (!DummyOneTrumpRuffStart(v) || !FindMasterSuitPartnerSingleton() || PlayedIn(ChosenSuit) >= 5) return false;
    Top(Done);
    return true;
}

bool PlannedSuitAgain(const TChainAValues& v, bool& Done)
{
    const i32 ls = LastLedSuit;
    if (!PartnerIsTheDummy() || PHeld(v, v.Trump) == 0 || DummyTopTrumpOverLowTrump() || !FindRuffingSuit() ||
        !PartnerTopIsWinner(true))
        return false;
    if (PlanHoldF || ChosenSuit == ls || PlayedIn(ChosenSuit) >= 9 || PHeld(v, ls) != 0) return false;
    if (LeadPlan.DeclSuit != ls || LeadPlan.DeclSeat != CurSeat || !PlanActiveF || PlanSuits[0] != ls) return false;
    ChosenSuit = ls;
    Top(Done);
    return true;
}

bool TowardPartnersAceQueen(bool& Done)
{
    return FindPartnerAQDoubletonKingOut() && !OppsDefeatWith(1, false) && DecideLowestCard(Done);
}

// The dummy's long suit in a slam, ruffed out with the trumps kept for it.
bool SlamRuffingPlanInDummysSuit(const TChainAValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (!DummyIsToPlay() || !SolidTrumps || L(v.Trump, 1) < kJack || ContractLevelLetter() != '6' || !IsSuit(d) || d == v.Trump)
        return false;
    if (DummyStartSuitLenOf(d) <= 5 || L(d, 3) != kJack || L(d, 4) > kEight || Pl(d, 2) > kEight || PHeld(v, d) != 0)
        return false;
    if (PlayedIn(d) < 4 || Pl(d, 1) < kJack || PHeld(v, v.Trump) < 2 || P(v, v.Trump, PHeld(v, v.Trump)) >= L(v.Trump, 1))
        return false;
    if (!PartnerTopTrumpIsWinner() || !OppsDefeatWith(1, false) || !FindSharedSuitNoMaster()) return false;
    ChosenSuit = d;
    DecideLowestCard(Done);
    PlanSuits[0] = v.Trump;
    PlanLeadF = false;
    PlanActiveF = true;
    SetDeclPlan(v.Partner, v.Trump, true);
    RuffPlanF = true;
    return true;
}

bool KeptPlanSuit(const TChainAValues& v, bool& Done, bool marked)
{
    const i32 s = LeadPlan.DeclSuit;
    if (ContractLevelLetter() >= '6' || !PlanActiveF || PlanHoldF || !IsSuit(s) || LeadPlan.DeclSeat != CurSeat) return false;
    if (LeadPlan.DeclMark != marked || PlanSuits[0] != s) return false;
    if (marked) {
        if (LHeld(s) == 0 || PHeld(v, s) < 3 || OppsDefeatWith(3, false) || OppsHoldTopTrump() || !HoldsTopTrump(true))
            return false;
        ChosenSuit = s;
        DecideLowestCard(Done);
        if (PartnerTopIsWinner(true)) {
            LeadPlan.DeclSeat = v.Partner;
            LeadPlan.DeclMark = false;
            PlanRecFlag = true;
        }
        return true;
    }
    if (LHeld(s) < 3 || !OppsHoldExactly(1, s) || HasMasterIn(s) || OppsDefeatWith(3, false) || OppsHoldTopTrump())
        return false;
    if (!FindSharedSuitNoMaster() || !HoldsTopTrump(false)) return false;
    ChosenSuit = s;
    DecideLowestCard(Done);
    return true;
}

// The opponents' queen fell under the ace: low from K-J toward partner.
bool LowFromKingJackAfterTheQueen(const TChainAValues& v, bool& Done)
{
    const i32 ls = LastLedSuit;
    if (ls == v.Trump || !IsSuit(ls) || LeadCard.Rank != kAce || L(ls, 1) != kKing || L(ls, 2) != kJack) return false;
    if (PHeld(v, ls) == 0 || P(v, ls, 1) > kNine || DealtRankOf(ls, 5) == 0 || PlayedIn(ls) >= 5) return false;
    if (v.NPlayed < 1 || v.NPlayed > 13) return false;
    const TCardRec& second = AllTricks.Tricks[v.NPlayed][2];
    if (second.Rank != kQueen || second.Seat == v.Partner) return false;
    if (OppsDefeatWith(1, false) || !HoldsTopTrump(true) || !RhoOutOfTrumps()) return false;
    ChosenSuit = ls;
    DecideLowestCard(Done);
    return true;
}

bool TopOfDealtTopHonours(const TChainAValues& v, bool& Done)
{
    const i32 s = LeadPlan.DeclSuit;
    if (LastLedSuit == v.Trump || PlanHoldF || OppsDefeatWith(1, false) || OppsHoldTopTrump()) return false;
    if (LeadPlan.DeclSeat != CurSeat || !IsSuit(s) || L(s, 1) < kQueen || DealtRankOf(s, 3) < kQueen ||
        DealtRankOf(s, 4) == 0)
        return false;
    if (PHeld(v, s) == 0 || P(v, s, 1) > kTen || PlanSuits[0] != s || !PlanActiveF || PlanSuits[0] != LastLedSuit ||
        !HoldsTopTrump(true))
        return false;
    ChosenSuit = PlanSuits[0];
    Top(Done);
    return true;
}

bool MasterDoubletonForPartnersRuff(bool& Done)
{
    if (!OppsDefeatWith(1, false) || !HasMasterIn(DealState.TrumpSuit) || !PartnerTopTrumpIsWinner() ||
        !FindMasterDoubletonPartnerSingleton())
        return false;
    Top(Done);
    SetDeclPlan(CurSeat, ChosenSuit, LeadPlan.DeclMark);
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

// ---- The slam and plan steps ----
// Each step answers true when it ended the rule (decided or not).

i32 Ls() { return LastLedSuit; }
bool LeaderPlan(bool marked) { return LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclMark == marked; }

// A fixed slot of ChosenSuit. Some steps name a suit their guard does not
// show the leader to hold: an empty slot ends the rule without a card
// rather than hand the dispatcher nothing to play.
bool Idx(i32 slot, bool& Done)
{
    ChosenCardIdx = slot;
    if (slot >= 1 && L(ChosenSuit, slot) != 0) Done = true;
    return true;
}

// The dummy as partner in a small slam with one more trick to lose
// beating it: the common ground of several slam steps.
bool SmallSlamDummyOneTrickToSpare()
{
    return ContractLevelLetter() == '6' && OppsDefeatWith(1, false) && PartnerIsTheDummy();
}

// The held plan suit, partner ruffing short: keep it going in a slam.
bool SlamHeldPlanAfterATrump(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (Ls() != t || CurSuit != t || !SmallSlamDummyOneTrickToSpare() || !FindSharedSuitLackingMaster(false) ||
        LHeld(t) == 0 || !PartnerTopTrumpIsWinner() || LLow(t) >= P(v, t, 1) || !FindRuffingSuit() ||
        !PartnerTopIsWinner(true) || !PlanHoldF || ChosenSuit == Ls() || PHeld(v, ChosenSuit) > 1 || !PlanActiveF ||
        PlanSuits[0] != ChosenSuit)
        return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// The side's other A-K-Q suit after a trump, the plan released.
bool SlamOtherTopHonourSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (Ls() != t || !PlanHoldF || CurSuit != t || !SmallSlamDummyOneTrickToSpare() ||
        FindSharedSuitLackingMaster(false) || !HasMasterIn(t) || !PartnerTopTrumpIsWinner() ||
        !FindAKxPartnerThreeSuit() || PartnerTopIsWinner(true) || !FindOtherSideAKQSuit() || !RhoOutOfTrumps())
        return false;
    PlanHoldF = false;
    Idx(1, Done);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool SlamMasterWherePartnerIsVoid(const TChainAValues& v, bool& Done)
{
    const i32 ls = Ls();
    if (ls == v.Trump || !IsSuit(ls) || PHeld(v, ls) != 0 || !HasMasterIn(ls) || PlanSuits[0] != ls || !PlanActiveF ||
        PlanHoldF || !SmallSlamDummyOneTrickToSpare() || FindSharedSuitLackingMaster(false) ||
        !HasMasterIn(v.Trump) || !PartnerTopTrumpIsWinner() || !FindOtherSideAKQSuit() ||
        !FindAKxPartnerThreeSuit() || PartnerTopIsWinner(true) || !RhoOutOfTrumps())
        return false;
    FollowUpLead.Suit = ChosenSuit;
    FollowUpLead.Seat = v.Partner;
    PlanSuits[0] = ChosenSuit;
    ChosenSuit = ls;
    Idx(1, Done);
    return true;
}

bool SlamPlanSuitBothVoidInLast(const TChainAValues& v, bool& Done)
{
    const i32 ls = Ls();
    if (ls == v.Trump || !IsSuit(ls) || PHeld(v, ls) != 0 || LHeld(ls) != 0 || PlanSuits[0] < 1 || PlanSuits[0] == ls ||
        !PlanActiveF || PlanHoldF || !SmallSlamDummyOneTrickToSpare() || FindSharedSuitLackingMaster(false) ||
        !PartnerTopTrumpIsWinner() || !FindOtherSideAKQSuit() || !RhoOutOfTrumps())
        return false;
    ChosenSuit = PlanSuits[0];
    Idx(1, Done);
    return true;
}

bool SlamUnequalMastersInPlanSuit(const TChainAValues& v, bool& Done)
{
    const i32 ls = Ls();
    if (ls == v.Trump || !IsSuit(ls) || !HasMasterIn(ls) || PHeld(v, ls) > 1 || LHeld(ls) < 2 ||
        AreRanksEquivalent(L(ls, 1), L(ls, 2)) || PlanSuits[0] != ls || !PlanActiveF || PlanHoldF ||
        !SmallSlamDummyOneTrickToSpare() || FindSharedSuitLackingMaster(false) || !PartnerTopTrumpIsWinner() ||
        !FindOtherSideAKQSuit() || !RhoOutOfTrumps())
        return false;
    ChosenSuit = PlanSuits[0];
    Idx(1, Done);
    return true;
}

// Eight trumps: low in the plan suit partner ruffs, partner's trumps over
// the leader's.
bool LowInThePlanSuitForPartnersRuff(const TChainAValues& v, bool& Done)
{
    const i32 ls = Ls(), t = v.Trump;
    if (ContractLevelLetter() >= '6' || SideTrumpLen != 8 || ls == t || !IsSuit(ls) || PlanSuits[0] != ls || !PlanActiveF || PlanHoldF ||
        PHeld(v, ls) != 0 || !HasMasterIn(ls) || PHeld(v, t) < 2 || PLow(v, t) >= L(t, 1) ||
        !PartnerTopTrumpIsWinner() || LeadPlan.DeclSuit != ls || !LeaderPlan(true))
        return false;
    ChosenSuit = PlanSuits[0];
    DecideLowestCard(Done);
    return true;
}

// The overcaller's slam over their three-level opening: a low trump to
// partner's king second in the leader's void suit.
bool TrumpTowardPartnersKingAfterTheirPreempt(const TChainAValues& v, bool& Done)
{
    if (ContractLevelLetter() != '6' || SideTrumpLen != 10 || PHeld(v, v.Trump) != 0 || !SolidTrumps ||
        SideOvercaller() != BidLetter)
        return false;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (first.Level != '3' || first.Strain == 't') return false;
    const i32 s = OppFirstBidSuit();
    if (!IsSuit(s) || SideSuitLenOf(s) + PlayedCountOf(s) + 7 - v.NPlayed != 13 || !FindVoidSideSuit() ||
        P(v, ChosenSuit, 2) != kKing || !PartnerLacksMasterOutside(ChosenSuit, false))
        return false;
    ChosenSuit = v.Trump;
    DecideLowestCard(Done);
    return true;
}

// After a trump with solid trumps: the singleton honour of the plan suit
// partner holds three of, most of it gone.
bool SingletonHonourOfThePlanSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, ps = PlanSuits[0];
    if (Ls() != t || ContractLevelLetter() >= '6' || ps < 1 || ps == t || !SolidTrumps || !PlanActiveF || SideTrumpLen <= 7 ||
        !PartnerTopIsWinner(false) || L(t, 2) < kTen)
        return false;
    if (LLow(t) >= P(v, t, 1) || LHeld(t) < 2 || PlayedIn(ps) < 8 || PHeld(v, ps) != 3 || L(ps, 1) < kQueen ||
        LHeld(ps) != 1 || LeadPlan.DeclSuit != ps || !LeaderPlan(false) || OppOutOfSuitOf(ps))
        return false;
    ChosenSuit = ps;
    Idx(1, Done);
    return true;
}

// Early in a slam with solid trumps: the master of dummy's long suit
// beside partner's one trump.
bool MasterOfDummysLongSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, d = DummyLongSuit();
    if (Ls() != t || v.NPlayed < 2 || v.NPlayed > 4 || ContractLevelLetter() <= '5' || PlanSuits[0] != 0 || !SolidTrumps ||
        SideTrumpLen <= 9 || !PartnerTopIsWinner(false) || L(t, 2) < kTen)
        return false;
    if (LLow(t) >= P(v, t, 1) || PHeld(v, t) != 1 || !PartnerIsTheDummy() || !IsSuit(d) || PHeld(v, d) < 6 ||
        LHeld(d) > 1 || !HasMasterIn(d) || PlayedIn(d) != 0 || !PartnerLacksMasterOutside(d, false))
        return false;
    ChosenSuit = d;
    Idx(1, Done);
    return true;
}

// Advanced: four of a ten-card trump fit, the leader's low trump toward
// partner when the singleton last led is partner's to win.
bool LowTrumpBesideTheSingletonLed(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, ls = Ls(), ps = PlanSuits[0];
    if (ls == t || v.NPlayed >= 5 || !Prefs.Advanced || ContractLevelLetter() != '4' || !SolidTrumps || SideTrumpLen != 10 ||
        LHeld(ls) > 1 || WinningCard.Suit == t || !PlanActiveF)
        return false;
    if (ps < 1 || LHeld(ps) != 0 || ps == t || PHeld(v, ps) == 0 || ps == ls || PHeld(v, t) == 0 || LHeld(t) < 3 ||
        !(v.TrumpsDrawn || OppsHoldTrumpCount(1)))
        return false;
    if (LLow(t) >= P(v, t, 1) || OppsDefeatWith(2, false) || !FindSideSingleton() || ChosenSuit != ls ||
        HasMasterIn(ChosenSuit) || PHeld(v, ChosenSuit) == 0 || PartnerTopIsWinner(true))
        return false;
    ChosenSuit = t;
    return Idx(LHeld(t), Done);
}

// Late, the leader down to one trump: the top of the planned long suit of
// dummy's that partner ruffs.
bool TopOfPlannedDummySuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, ps = PlanSuits[0], d = DummyLongSuit();
    if (!HoldsTopTrump(true) || Ls() != t || v.NPlayed <= 5 || LHeld(t) > 1 || ps < 1 || ps != LeadPlan.DeclSuit ||
        !LeaderPlan(false) || LHeld(ps) < 2 || ps != d || ps == t || PHeld(v, ps) != 0 || ps == Ls() ||
        PHeld(v, t) == 0 || !(v.TrumpsDrawn || OppsHoldTrumpCount(1)))
        return false;
    if (LLow(t) >= P(v, t, 1) || OppsDefeatWith(1, false) || !FindSideSingleton() || ChosenSuit == Ls() ||
        HasMasterIn(ChosenSuit) || PHeld(v, ChosenSuit) == 0 || PartnerTopIsWinner(true) ||
        CurSeatSuitLenOf(d) + PlayedCountOf(d) != 13)
        return false;
    ChosenSuit = ps;
    return Idx(1, Done);
}

// The dummy leading its marked long suit again, partner void there.
bool LowInDummysMarkedLongSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, ls = Ls();
    if (!HoldsTopTrump(true) || !HoldsTopTrump(false) || ls == t || !IsSuit(ls) || v.NPlayed <= 5 || DummyLongSuit() != ls ||
        PHeld(v, ls) != 0 || PlanSuits[0] != ls || LeadPlan.DeclSuit != ls || !LeaderPlan(true) || !DummyIsToPlay())
        return false;
    if (PLow(v, t) >= L(t, 1) || !OppsDefeatWith(1, false) || !SideDealtTopHonours(ls, false) ||
        !HasTrumpsAndOneSideSuit(true) || HasMasterIn(ChosenSuit) || LHeld(ChosenSuit) == 0 ||
        PartnerTopIsWinner(true))
        return false;
    ChosenSuit = PlanSuits[0];
    return Idx(LHeld(ChosenSuit), Done);
}

// The dummy's master in its long suit, no plan yet: start it.
bool StartTheDummysLongSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, d = DummyLongSuit();
    if (!HoldsTopTrump(true) || HoldsTopTrump(false) || Ls() != t || v.NPlayed <= 5 || !IsSuit(d) || d == Ls() ||
        PHeld(v, d) != 0)
        return false;
    if (!HasMasterIn(d) || PlanSuits[0] != 0 || LeadPlan.DeclSeat != 0 || !DummyIsToPlay() || ContractLevelLetter() >= '6' ||
        !OppsDefeatWith(1, false) || !SideDealtTopHonours(d, false) || PlayedIn(d) >= 5 || OppOutOfSuitOf(d) ||
        FindSuitToCash(d) != 0)
        return false;
    ChosenSuit = d;
    PlanSuits[0] = d;
    PlanActiveF = true;
    PlanHoldF = false;
    return Idx(1, Done);
}

bool ContinueTheDummysLongSuit(const TChainAValues& v, bool& Done)
{
    const i32 d = DummyLongSuit();
    if (!HoldsTopTrump(true) || HoldsTopTrump(false) || Ls() == v.Trump || v.NPlayed < 7 || !PlanActiveF ||
        PlanHoldF || d != Ls() || !IsSuit(d) || PHeld(v, d) != 0 || !HasMasterIn(d) || PlanSuits[0] != d ||
        LeadPlan.DeclSeat != 0 || !DummyIsToPlay() || ContractLevelLetter() > '5' || !OppsDefeatWith(1, false) ||
        !SideDealtTopHonours(d, false) || OppOutOfSuitOf(d))
        return false;
    if (!HasTrumpsAndOneSideSuit(true) || ChosenSuit == d || L(ChosenSuit, 1) > kNine ||
        !PartnerWinsLowSuit(ChosenSuit) || FindSuitToCash(d) != 0)
        return false;
    ChosenSuit = PlanSuits[0];
    return Idx(1, Done);
}

// The leader's last trump gone: the planned dummy suit's master.
bool PlannedSuitWithTheLastTrump(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, d = DummyLongSuit();
    if (Ls() != t || v.NPlayed <= 5 || LHeld(t) > 1 || ContractLevelLetter() >= '6' || v.TrumpsDrawn || !PlanActiveF ||
        PlanHoldF || !IsSuit(d) || d != PlanSuits[0] || d == Ls() || LeadPlan.DeclSuit != PlanSuits[0] ||
        LeadPlan.DeclSeat != CurSeat || PHeld(v, d) != 0 || LHeld(d) != 1 || !OppsHoldTrumpCount(1) ||
        OppsDefeatWith(2, false) || FindSuitToCash(d) != 0 || OppsHoldTopTrump() ||
        !PartnerLacksMasterOutside(d, false))
        return false;
    ChosenSuit = PlanSuits[0];
    return Idx(1, Done);
}

// Both top trumps and tricks to spare: the lowest trump.
bool LowTrumpWithTricksToSpare(const TChainAValues& v, bool& Done)
{
    if (TrickMargin < 1 || !HoldsTopTrump(true) || !HoldsTopTrump(false) || PlanHoldF || LeadPlan.DeclSeat != 0 ||
        ContractLevelLetter() > '5' || !PartnerLacksMasterOutside(CurSuit, false) || !FindTouchingTopsSuit())
        return false;
    ChosenSuit = v.Trump;
    return Idx(LHeld(v.Trump), Done);
}

bool LowToPartnersLastSingleton(bool& Done)
{
    if (!HoldsTopTrump(true) || !HoldsTopTrump(false) || PlanHoldF || ContractLevelLetter() > '5' || FindSuitToCash(CurSuit) < 1 ||
        !FindVoidSideSuit() || PartnerLacksMasterOutside(CurSuit, false) || !LastSingletonPartnerVoid())
        return false;
    return DecideLowestCard(Done);
}

bool PlanSuitAfterTheMarkedSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, ls = Ls(), ps = PlanSuits[0];
    if (TrickMargin < 1 || v.NPlayed < 9 || !HoldsTopTrump(true) || !HoldsTopTrump(false) ||
        !CashWinnersForContract(false, 1) || !CashWinnersForContract(true, 1) || ls == t ||
        LeadPlan.DeclSuit == ps || LeadPlan.DeclSuit == t || ps < 1 || ps == t || !LeaderPlan(true) ||
        !HasTrumpsAndOneSideSuit(false) || ChosenSuit != ls || PHeld(v, ChosenSuit) != 0)
        return false;
    ChosenSuit = ps;
    return Idx(1, Done);
}

void OneTrumpOutLaterSteps(const TChainAValues& v, bool& Done)
{
    if (SlamHeldPlanAfterATrump(v, Done) || SlamOtherTopHonourSuit(v, Done) || SlamMasterWherePartnerIsVoid(v, Done) ||
        SlamPlanSuitBothVoidInLast(v, Done) || SlamUnequalMastersInPlanSuit(v, Done) ||
        LowInThePlanSuitForPartnersRuff(v, Done) || TrumpTowardPartnersKingAfterTheirPreempt(v, Done) ||
        SingletonHonourOfThePlanSuit(v, Done) || MasterOfDummysLongSuit(v, Done) ||
        LowTrumpBesideTheSingletonLed(v, Done) || TopOfPlannedDummySuit(v, Done) ||
        LowInDummysMarkedLongSuit(v, Done) || StartTheDummysLongSuit(v, Done) ||
        ContinueTheDummysLongSuit(v, Done) || PlannedSuitWithTheLastTrump(v, Done) ||
        LowTrumpWithTricksToSpare(v, Done) || LowToPartnersLastSingleton(Done) ||
        PlanSuitAfterTheMarkedSuit(v, Done))
        return;
    // Nothing else fits: the top trump.
    ChosenSuit = v.Trump;
    Idx(1, Done);
}

void MasterTrumpSteps(const TChainAValues& v, bool& Done)
{
    if (TrumpBeforePartnersRuffingSuit(v, Done)) return;
    if (LowToTheLastWinnersSuit(v, Done) || DummyTrumpOverDeclarersLow(v, Done) ||
        TwoWinnersBesidePartnersDoubleton(v, Done) || MasterBesidePartnersSingleton(v, Done) ||
        PlannedSuitAgain(v, Done) || TowardPartnersAceQueen(Done))
        return;
    if (SlamRuffingPlanInDummysSuit(v, Done) || KeptPlanSuit(v, Done, true) || KeptPlanSuit(v, Done, false) ||
        LowFromKingJackAfterTheQueen(v, Done))
        return;
    if (TopOfDealtTopHonours(v, Done) || MasterDoubletonForPartnersRuff(Done)) return;
    OneTrumpOutLaterSteps(v, Done);
}

} // namespace

void ChainAOneTrumpOut(const TChainAValues& v, bool& Done)
{
    if (Done || !OppsHoldTrumpCount(1)) return;
    CurSuit = v.Trump;
    if (SuitMemo == v.Trump) {
        KeptPlanAfterTrumpLead(v, Done);
        return;
    }
    const bool noMaster = LHeld(v.Trump) == 0 || !SideHasMasterCard();
    if (noMaster || (!CashWinnersForContract(false, 1) && !CashWinnersForContract(true, 1))) {
        SafetyPlayInTrumps(v, Done);
        return;
    }
    MasterTrumpSteps(v, Done);
}

} // namespace kestrix
