// The first lead chain of the declaring side, the trump-control rule that
// ends its first section: with the opponents still holding trumps and the
// side's trumps solid enough for their length, a few slam and plan
// positions, else the trump plan is held and the trump-drawing chain
// decides. The rules only choose.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/plan_suit_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace chain_a;

bool LeaderIsDummy() { return DummySeat() == CurSeat; }

bool NoPlanHeldOrKept() { return !PlanHoldF && !PlanKeepF; }

bool SlamLoneMasterWithLongTrumps(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (ContractLevelLetter() != '6' || !FindVoidSideSuit() || P(v, ChosenSuit, 1) != kAce || P(v, t, 1) < kTen ||
        ChosenSuit == t || SideTrumpHonourCount() != 5 || SideTrumpLen != 9 || DealtRankOf(t, 7) == 0 ||
        !FindLoneMasterSuit() || P(v, ChosenSuit, 1) != kQueen || P(v, ChosenSuit, 2) != kJack)
        return false;
    ChooseTopCd(Done);
    SetDeclPlan(CurSeat, t, true);
    PlanSuits[0] = t;
    return true;
}

bool LowBesideDummysMarkedSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, d = DummyLongSuit();
    if (ContractLevelLetter() >= '6' || PartnerLetter() != DummyLetter || d == t || LeadPlan.DeclSeat != v.Partner ||
        LeadPlan.DeclSuit != d || !LeadPlan.DeclMark || P(v, t, 1) < kTen || LLow(t) >= P(v, t, 1) ||
        SideTrumpHonourCount() != 5 || SideTrumpLen <= 8 || LHeld(d) != 0 || OppOutOfSuitOf(d) || !DecideLowestCard(Done))
        return false;
    PlanHoldF = false;
    return true;
}

bool SlamSingletonMasterOfTheOpeningSuit(const TChainAValues& v, bool& Done)
{
    const i32 ol = OpeningLd.Suit;
    if (v.NPlayed >= 4 || ContractLevelLetter() != '6' || !FindSideSuitPartnerVoid() || ChosenSuit != ol) return false;
    const i32 c = ChosenSuit;
    const i32 f = FollowUpLead.Suit;
    if (LHeld(c) != 1 || !HasMasterIn(c) || CombinedChosenSuitLen() >= 5 || FollowUpLead.Seat != v.Partner ||
        f == c || PHeld(v, f) > 1 || SideTrumpHonourCount() != 5 || SideTrumpLen <= 9 || PlanSuits[0] != c ||
        !PlanActiveF || SeatSuitMemo.Seat != CurSeat || SeatSuitMemo.Suit != c)
        return false;
    ChooseTopCd(Done);
    return true;
}

bool SlamLowInTheRuffedSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (ContractLevelLetter() != '6' || !NoPlanHeldOrKept() || P(v, t, 4) != kTen || L(CurSuit, 1) < kJack ||
        SideTrumpHonourCount() != 5 || SideTrumpLen != 8 || FindSuitToCash(t) != PlanSuits[0] || !PlanActiveF ||
        !FindVoidSideSuit() || PHeld(v, ChosenSuit) == 0 || !FindSideSuitPartnerVoid() || LHeld(ChosenSuit) == 0 ||
        !FindOtherSideAKQSuit() || PlayedIn(ChosenSuit) < 8 || PHeld(v, ChosenSuit) > 1)
        return false;
    return DecideLowestCard(Done);
}

bool DummysSevenCardSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, d = DummyLongSuit();
    if (ContractLevelLetter() >= '6' || v.TrumpsDrawn || v.NPlayed >= 5 || !NoPlanHeldOrKept() || SideTrumpLen <= 9) return false;
    if (SideTrumpHonourCount() <= 3 || !SolidTrumps || !LeaderIsDummy() || PlanSuits[0] != 0 || !IsSuit(d) ||
        LHeld(d) < 7 || PHeld(v, d) > 1 || PlayedIn(d) != 0 || !EitherHandTrumpsAndOneSideSuit() ||
        PHeld(v, ChosenSuit) > 1 || L(ChosenSuit, 2) != kKing || PLow(v, t) >= L(t, 1))
        return false;
    ChosenSuit = d;
    ChooseTopCd(Done);
    SetDeclPlan(CurSeat, d, true);
    PlanSuits[0] = d;
    return true;
}

bool SlamLowBesideDummysLongSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, d = DummyLongSuit();
    if (ContractLevelLetter() != '6' || v.TrumpsDrawn || !NoPlanHeldOrKept() || SideTrumpLen != 8) return false;
    return SideTrumpHonourCount() == 5 && !LeaderIsDummy() && IsSuit(d) && d == PlanSuits[0] && PHeld(v, d) >= 5 &&
           LHeld(d) == 0 && PlayedIn(d) < 7 && PHeld(v, t) > 0 && FindSideSuitPartnerVoid() &&
           LHeld(ChosenSuit) > 0 && !HasMasterIn(ChosenSuit) && OppsDefeatWith(1, false) && DecideLowestCard(Done);
}

bool KeptPlanLowToPartnersEntry(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, d = DummyLongSuit();
    return ContractLevelLetter() < '6' && v.NPlayed < 3 && !v.TrumpsDrawn && DealtRankOf(t, 6) != 0 && !PlanHoldF && PlanKeepF &&
           !LeaderIsDummy() && DealtRankOf(t, 4) >= kJack && PHeld(v, t) <= 3 && SideTrumpLen == 9 && SolidTrumps &&
           PlayedIn(t) < 2 && SideTrumpHonourCount() == 5 && PlanSuits[0] == 0 && IsSuit(d) &&
           DealtRankOf(d, 1) <= kTen && DealtRankOf(d, 5) == 0 && PlayedIn(d) == 0 && PHeld(v, d) > 0 &&
           !PartnerHoldsMasterIn(d) && SuitMemo == t && LastPartnerSideSingleton(CurSeat) &&
           FindEntrySuitBesideChosen() && DecideLowestCard(Done);
}

bool SlamUnderPartnersTouchingTop(const TChainAValues& v, bool& Done)
{
    if (!Prefs.Advanced || ContractLevelLetter() != '6' || !PartnerWinnerNoOtherEntry() || PlayedIn(ChosenSuit) >= 4 ||
        !FindTouchingTopsSuit() || P(v, CurSuit, 1) != L(CurSuit, 2) + 1)
        return false;
    Done = true;
    ChosenCardIdx = 2;
    ChosenSuit = CurSuit;
    PlanLeadF = true;
    return true;
}

} // namespace

void ChainATrumpControl(const TChainAValues& v, bool& Done)
{
    if (Done || v.TrumpsDrawn || DummyTopCdPlayed || CurSeatHoldsPlanSuit() || !SolidTrumpsMakeContract()) {
        CurSuit = LastLedSuit;
        return;
    }
    if (SlamLoneMasterWithLongTrumps(v, Done) || LowBesideDummysMarkedSuit(v, Done) ||
        SlamSingletonMasterOfTheOpeningSuit(v, Done) || SlamLowInTheRuffedSuit(v, Done) ||
        DummysSevenCardSuit(v, Done) || SlamLowBesideDummysLongSuit(v, Done) || KeptPlanLowToPartnersEntry(v, Done) ||
        SlamUnderPartnersTouchingTop(v, Done))
        return;
    PlanHoldF = true;
    DrawTrumpRules(Done);
}

} // namespace kestrix
