// The first lead chain of the declaring side, its last section: the plan
// made at trick one is followed up, a long trump holding leads toward
// partner's top suits or the planned suit, and the chain forks on the long
// trumps. The long-trump branch first leads from short honour suits and
// continues the planned suit. The rules only choose; each that fires ends
// the chain.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/lead_chain_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

using namespace chain_a;

// The opponents hold the ace of trumps.
bool TrumpAceFree(const TChainAValues& v)
{
    return L(v.Trump, 1) != kAce && P(v, v.Trump, 1) != kAce && PlayedRankOf(v.Trump, 1) != kAce;
}

bool LongTrumpsWithTheAceOut(const TChainAValues& v, i32 minLen)
{
    return IsTrumpSideLongSuit() && TrumpAceFree(v) && SideTrumpLen >= minLen && LHeld(v.Trump) > 0;
}

// ---- Plan follow-up and long-trump leads ----

bool FollowUpThePlanAtTrickTwo(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed != 1 || LeadPlan.DeclSeat != CurSeat) return false;
    ChosenSuit = LeadPlan.DeclSuit;
    if (!(LeadPlan.DeclMark && DecideLowestCard(Done))) ChooseTopCd(Done);
    LeadPlan.DeclSuit = 0;
    LeadPlan.DeclSeat = 0;
    return true;
}

bool ShortSuitToPartnersAKQ(const TChainAValues& v, bool& Done)
{
    if (!LongTrumpsWithTheAceOut(v, 9) || !FindShortSuitToPartnerAKQ()) return false;
    ChooseTopCd(Done);
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool LongSideSuitWithThreeSuitsExposed(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed >= 5 || !LongTrumpsWithTheAceOut(v, 10) || !ThreeSuitsLackMasterAtRisk() || !FindVoidSideSuit() ||
        !FindHonourSuitToUnblock())
        return false;
    Done = true;
    return true;
}

bool MasterWherePartnerIsVoidOrThePlannedSuit(const TChainAValues& v, bool& Done)
{
    const i32 ds = LeadPlan.DeclSuit;
    if (v.NPlayed >= 5 || !LongTrumpsWithTheAceOut(v, 10) || LeadPlan.DeclSeat != CurSeat || ds <= 0 || LHeld(ds) == 0)
        return false;
    ChosenSuit = FindMasterPartnerVoid() ? CurSuit : ds;
    ChooseTopCd(Done);
    return true;
}

bool LowFromJackThirdTowardPartnersSingleton(const TChainAValues& v, bool& Done)
{
    return v.NPlayed == 1 && IsTrumpSideLongSuit() && !SolidTrumps && ShortWeakSuit > 0 &&
           FindPartnerRuffSuitWeakSuitAce() && DecideLowestCard(Done);
}

bool LowTowardPartnersKingQueen(const TChainAValues& v, bool& Done)
{
    const i32 w = ShortWeakSuit;
    if (v.NPlayed != 1 || ContractLevelLetter() >= '6' || !IsTrumpSideLongSuit() || !IsSuit(w) || PHeld(v, w) == 0 ||
        LHeld(w) == 0 || P(v, w, 1) >= kJack || L(w, 1) >= kJack || SuitMemo == v.Trump ||
        !LongTrumpsWithTheAceOut(v, 9) || !FindAceWithPartnerKQ() || DealtRankOf(ChosenSuit, 2) != kJack ||
        !DecideLowestCard(Done))
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

// Nine trumps in a small slam with the trump ace out, no defeat threat,
// a void, and a long A-K suit S of CurSeat's opposite a short low holding.
bool SlamLongAceKingSuit(const TChainAValues& v)
{
    return ContractLevelLetter() == '6' && IsTrumpSideLongSuit() && SuitMemo != v.Trump && TrumpAceFree(v) && SideTrumpLen == 9 &&
           LHeld(v.Trump) > 0 && !DefeatThreatWithTopTrump() && FindVoidSideSuit() && FindLongSuitSideAKNoQ();
}

bool SlamStartTheLongAceKingSuit(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed != 1 || !SlamLongAceKingSuit(v)) return false;
    const i32 s = ChosenSuit;
    if (P(v, s, 3) != 0 || P(v, s, 1) >= kTen || L(s, 5) == 0 || L(s, 3) >= kTen) return false;
    ChooseTopCd(Done);
    PlanHoldF = false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    SetDeclPlan(CurSeat, s, false);
    return true;
}

bool SlamContinueThePlannedSuit(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed < 2 || ContractLevelLetter() != '6' || LeadPlan.DeclMark || PlanSuits[0] < 1 || LeadPlan.DeclSeat != CurSeat ||
        !PlanActiveF || PlanHoldF || !SlamLongAceKingSuit(v))
        return false;
    const i32 s = ChosenSuit;
    if (P(v, s, 2) != 0 || P(v, s, 1) >= kTen || DealtRankOf(s, 5) == 0 || DealtRankOf(s, 3) >= kTen) return false;
    ChosenSuit = PlanSuits[0];
    ChooseTopCd(Done);
    return true;
}

// ---- The long-trump branch: honour suits and the planned suit ----

bool AceKingQueenTripleton(bool& Done)
{
    if (!FindWeakSideSuit() || !FindFreshAKQTripletonSuit()) return false;
    ChooseTopCd(Done);
    return true;
}

bool ShortHonourSuitWithoutTheAce(const TChainAValues& v, bool& Done)
{
    if (!FindShortHonourSuitNoAce()) return false;
    const i32 s = ChosenSuit;
    ChooseTopCd(Done);
    if (P(v, s, 3) == 0 && P(v, s, 2) >= kJack && L(s, 1) >= kJack) ChosenCardIdx = LHeld(s);
    return true;
}

bool AceKingDoubletonOppositeQueenJack(bool& Done)
{
    if (!FindAKDoubletonPartnerQJ() || PlayedRankOf(ChosenSuit, 1) != 0) return false;
    ChooseTopCd(Done);
    return true;
}

// After a low opening lead in the side's long suit, trumps become the plan
// and the chain ends undecided.
bool SwitchToTrumpsAfterALowOpeningLead(const TChainAValues& v)
{
    const i32 s = CurSuit, t = v.Trump;
    if (v.NPlayed != 1 || t == OpeningLd.Suit || OpeningLd.Rank >= kFive || OpeningLd.Suit != s ||
        !SideDealtTopHonours(s, false) || !IsCurSuitSideLong() || DealtRankOf(s, 3) < kSeven ||
        DealtRankOf(s, 4) != 0 || DealtRankOf(t, 1) == kAce || P(v, s, 4) < kSeven || P(v, t, 1) == kAce)
        return false;
    PlanHoldF = false;
    SuitMemo = t;
    MarkSuitForLastLeader();
    PlanSuits[0] = 0;
    TrumpLedF = true;
    FollowUpLead.Suit = s;
    FollowUpLead.Seat = CurSeat;
    return true;
}

void AdjustThePlannedSuitCard(const TChainAValues& v, bool& Done)
{
    const i32 s = CurSuit, t = v.Trump;
    const bool partnerRuffs = PlanSuits[0] != t && PHeld(v, s) == 0 && PHeld(v, t) > 0 &&
                              !OppsDefeatWith(1, false) && !OppOutOfCurSuit();
    if (PlanActiveF && partnerRuffs && PlayedRankOf(s, 5) != 0 && SideDealtTopHonours(s, false) && L(s, 2) >= kTen &&
        !HasEntrySuitOutside(false)) {
        ChosenCardIdx = 1;
        return;
    }
    i32 only = 0;
    if (PlanActiveF && SlamContract() && PartnerTrumpsAndOneSuit(only) && PartnerLetter() == DummyLetter &&
        FindSuitPartnerCanRun() && LHeld(ChosenSuit) > 0) {
        PlanSuits[0] = ChosenSuit;
        ChooseTopCd(Done);
        return;
    }
    i32 a = 0, b = 0;
    if (SlamContract() && PlanActiveF && partnerRuffs && HasMasterCard() && FindTwoSuitsHeld(a, b) && EitherIsTrump(a, b) &&
        !HasEntrySuitOutside(false)) {
        ChosenCardIdx = 1;
        return;
    }
    if (DealtRankOf(t, 4) >= kTen && PlanSuits[0] == t && PlayedRankOf(t, 2) == 0) {
        ChosenSuit = t;
        ChooseTopCd(Done);
    }
}

// The planned suit was led last: CurSeat's card in it. Once entered, the
// chain ends here.
bool ContinueThePlannedSuit(const TChainAValues& v, bool& Done)
{
    if (PlanSuits[0] < 1 || PlanSuits[0] != CurSuit || ChooseLowOrTopCd() == 0) return false;
    if (SwitchToTrumpsAfterALowOpeningLead(v)) return true;
    AdjustThePlannedSuitCard(v, Done);
    if (PlanSuits[0] != v.Trump && PlanSuits[0] == ChosenSuit && PlanSuits[0] == CurSuit && LHeld(CurSuit) > 0)
        Done = true;
    return true;
}

void LongTrumpBranch(const TChainAValues& v, bool& Done)
{
    PlanHoldF = true;
    if (AceKingQueenTripleton(Done) || ShortHonourSuitWithoutTheAce(v, Done) || AceKingDoubletonOppositeQueenJack(Done) ||
        ContinueThePlannedSuit(v, Done))
        return;
    ChainALongTrumpBranchLater(v, Done);
}

} // namespace

void ChainALastBranches(const TChainAValues& v, bool& Done)
{
    if (Done) return;
    if (FollowUpThePlanAtTrickTwo(v, Done) || ShortSuitToPartnersAKQ(v, Done) ||
        LongSideSuitWithThreeSuitsExposed(v, Done) || MasterWherePartnerIsVoidOrThePlannedSuit(v, Done) ||
        LowFromJackThirdTowardPartnersSingleton(v, Done) || LowTowardPartnersKingQueen(v, Done) ||
        SlamStartTheLongAceKingSuit(v, Done) || SlamContinueThePlannedSuit(v, Done))
        return;
    if (IsTrumpSideLongSuit() && SuitMemo != v.Trump && TrumpAceFree(v) && SideTrumpLen >= 9 && LHeld(v.Trump) > 0 &&
        !DefeatThreatWithTopTrump())
        LongTrumpBranch(v, Done);
    else
        ChainAOtherBranch(v, Done);
}

} // namespace kestrix
