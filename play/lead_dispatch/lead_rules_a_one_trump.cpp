// The first lead chain of the declaring side with the opponents holding one
// trump: a kept plan after a trump lead, the safety play in trumps, and the
// steps that cash, ruff or keep a plan while the side holds the master
// trump. The rules only choose: ChosenSuit and ChosenCardIdx with Done set.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/lead_dispatch/lead_rules_a.h"
#include "play/lead_dispatch/suit_choice_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/entries.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/suit_lead_services.h"

namespace kestrix {

namespace {

i32 L(i32 s, i32 k) { return IsSuit(s) ? RankOf(CurSeat, s, k) : 0; }
i32 LHeld(i32 s) { return IsSuit(s) ? HeldCount(CurSeat, s) : 0; }
i32 LLow(i32 s) { return L(s, LHeld(s)); }
i32 P(const TChainAValues& v, i32 s, i32 k) { return IsSuit(s) ? RankOf(v.Partner, s, k) : 0; }
i32 PHeld(const TChainAValues& v, i32 s) { return IsSuit(s) ? HeldCount(v.Partner, s) : 0; }
i32 Pl(i32 s, i32 k) { return IsSuit(s) ? PlayedCards[s][k].Rank : 0; }
i32 PlayedIn(i32 s) { return IsSuit(s) ? PlayedCountOf(s) : 0; }
bool LeaderIsDummy() { return BidLetter == DummyLetter; }
bool PartnerIsDummy() { return PartnerLetter() == DummyLetter; }
WideChar Level() { return Auction.Contract.Level; }

bool Lowest(bool& Done)
{
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

void Top(bool& Done) { ChooseTopCd(Done); }

bool LowOrTopInTrumps(const TChainAValues& v, bool& Done)
{
    CurSuit = v.Trump;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

void SetDeclPlan(i32 seat, i32 suit, bool mark)
{
    LeadPlan.DeclSeat = seat;
    LeadPlan.DeclSuit = suit;
    LeadPlan.DeclMark = mark;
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
    return Lowest(Done);
}

bool DummyTrumpOverDeclarersLow(const TChainAValues& v, bool& Done)
{
    if (!LeaderIsDummy() || PHeld(v, v.Trump) < 2 || LHeld(v.Trump) < 2 || !DummyTopTrumpOverLowTrump()) return false;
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
    return PartnerIsDummy() && PHeld(v, v.Trump) == 1 && !DummyTopTrumpOverLowTrump() && FindRuffingSuit() &&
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
    if (!PartnerIsDummy() || PHeld(v, v.Trump) == 0 || DummyTopTrumpOverLowTrump() || !FindRuffingSuit() ||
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
    return FindPartnerAQDoubletonKingOut() && !OppsDefeatWith(1, false) && Lowest(Done);
}

// The dummy's long suit in a slam, ruffed out with the trumps kept for it.
bool SlamRuffingPlanInDummysSuit(const TChainAValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (!LeaderIsDummy() || !SolidTrumps || L(v.Trump, 1) < kJack || Level() != '6' || !IsSuit(d) || d == v.Trump)
        return false;
    if (DummyStartSuitLenOf(d) <= 5 || L(d, 3) != kJack || L(d, 4) > kEight || Pl(d, 2) > kEight || PHeld(v, d) != 0)
        return false;
    if (PlayedIn(d) < 4 || Pl(d, 1) < kJack || PHeld(v, v.Trump) < 2 || P(v, v.Trump, PHeld(v, v.Trump)) >= L(v.Trump, 1))
        return false;
    if (!PartnerTopTrumpIsWinner() || !OppsDefeatWith(1, false) || !FindSharedSuitNoMaster()) return false;
    ChosenSuit = d;
    Lowest(Done);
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
    if (Level() >= '6' || !PlanActiveF || PlanHoldF || !IsSuit(s) || LeadPlan.DeclSeat != CurSeat) return false;
    if (LeadPlan.DeclMark != marked || PlanSuits[0] != s) return false;
    if (marked) {
        if (LHeld(s) == 0 || PHeld(v, s) < 3 || OppsDefeatWith(3, false) || OppsHoldTopTrump() || !HoldsTopTrump(true))
            return false;
        ChosenSuit = s;
        Lowest(Done);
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
    Lowest(Done);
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
    Lowest(Done);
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

// The later steps with the master trump held come with the rest of the
// one-trump-out rules; until then they decide nothing.
void OneTrumpOutLaterSteps(const TChainAValues&, bool&) {}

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
