// The first lead chain of the declaring side with the opponents out of
// trumps, continued: partner's last side suit by the honours the two hands
// hold when the leader has only trumps and that suit, then the late cashing
// rules (the cashing-suit choice, the four-level ten-card fit, divided
// honours, cashing before partner's doubleton or a master partner can ruff,
// toward partner's ruff after its opening lead, the slam plan in partner's
// A-Q-x and the low card toward partner's entry). They only choose.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace chain_a;

bool Acc(i32 rank) { return RankAccountedForInChosen(rank); }

bool Idx(i32 slot, bool& Done)
{
    ChosenCardIdx = slot;
    Done = true;
    return true;
}

// ---- Partner's last side suit by honour holdings ----

bool AceTenOppositeTen(const TChainAValues& v, bool& Done)
{
    const i32 c = ChosenSuit;
    return L(c, 1) == kAce && L(c, 2) >= kTen && P(v, c, 1) >= kTen && !Acc(kQueen) && !Acc(kKing) && DecideLowestCard(Done);
}

// A-Q over small cards with the king out.
bool AceQueenOverSmall(const TChainAValues& v)
{
    const i32 c = ChosenSuit;
    return L(c, 1) == kAce && L(c, 2) == kQueen && P(v, c, 1) <= kNine && !Acc(kKing);
}

bool QueenThroughTheKing(const TChainAValues& v, bool& Done)
{
    if (!AceQueenOverSmall(v) || !OppFirstBidByLHO() || LhoOutOfSuitOf(ChosenSuit) || OppsDefeatWith(1, false))
        return false;
    return Idx(2, Done);
}

// True when the rule ended here, with or without a card.
bool TrumpBeforeTheAceQueen(const TChainAValues& v, bool& Done)
{
    if (!AceQueenOverSmall(v) || P(v, v.Trump, 1) <= LLow(v.Trump)) return false;
    CurSuit = v.Trump;
    if (ChooseLowOrTopCd() != 0) {
        Done = true;
        PlanRecFlag = true;
    }
    return true;
}

bool LowToPartnersAceQueenSixCards(const TChainAValues& v, bool& Done)
{
    const i32 c = ChosenSuit;
    return DealtRankOf(c, 1) >= kEight && PlayedIn(c) == 0 && P(v, c, 1) == kAce && P(v, c, 2) == kQueen &&
           PHeld(v, c) <= 3 && P(v, c, 3) >= kEight && !Acc(kKing) && !Acc(kJack) && !Acc(kTen) &&
           CombinedChosenSuitLen() == 6 && DecideLowestCard(Done);
}

bool LowToPartnersAceQueenLong(const TChainAValues& v, bool& Done)
{
    const i32 c = ChosenSuit;
    if (P(v, c, 1) != kAce || P(v, c, 2) != kQueen || PlayedIn(c) != 0 || DealtRankOf(c, 1) > kTen ||
        DealtRankOf(c, 3) == 0 || PHeld(v, c) < 3 || Acc(kKing) || Acc(kJack) || !DecideLowestCard(Done))
        return false;
    PlanRecFlag = true;
    return true;
}

bool SlamLowTrumpWithStayman(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (ContractLevelLetter() != '6' || v.NPlayed != 9 || LLow(t) >= P(v, t, 1) || LeadPlan.DeclSeat != CurSeat ||
        LeadPlan.DeclSuit != t || !LeadPlan.DeclMark || PlanSuits[0] != ChosenSuit || !PlanActiveF || Acc(kKing) ||
        !SideUsedStayman())
        return false;
    ChosenSuit = t;
    Idx(LHeld(t), Done);
    ClearPlanRec(1);
    PlanSuits[0] = 0;
    return true;
}

bool QueenAfterTheAce(const TChainAValues& v, bool& Done)
{
    const i32 c = ChosenSuit;
    if (L(c, 1) != kQueen || PlayedIn(c) < 4 || PlayedRankOf(c, 1) != kAce || PHeld(v, c) != 2 || P(v, c, 1) > kTen ||
        Acc(kKing) || Acc(kJack) || ChooseTopCard(true) == 0)
        return false;
    Done = true;
    return true;
}

bool LowThroughThePassedOpeningLeader(const TChainAValues& v, bool& Done)
{
    const i32 c = ChosenSuit;
    return L(c, 1) >= kKing && L(c, 2) == kJack && PlayedIn(c) < 3 && PHeld(v, c) >= 2 && P(v, c, 1) >= kKing &&
           LHeld(c) >= 3 && !Acc(kQueen) && LhoLetter() == OpeningLd.Leader && LhoPointsShown() >= 11 &&
           LhoIsPassedHand() && DecideLowestCard(Done);
}

// True when the rule ended here.
bool HonoursWithTrumpsToRuff(const TChainAValues& v, bool& Done)
{
    if (OppsDefeatWith(1, false)) return false;
    const i32 c = ChosenSuit;
    const bool leadersHonours = L(c, 2) >= kQueen && PHeld(v, c) <= 2 && PartnerTrumpCount() >= LHeld(c) - 1;
    const bool partnersHonours =
        P(v, c, 2) >= kQueen && LHeld(c) <= 2 && PartnerSuitLenCounted(true) - 1 <= LHeld(v.Trump);
    if (!leadersHonours && !partnersHonours) return false;
    if (L(c, 2) <= kJack) return Idx(LHeld(c), Done);
    ChooseTopCd(Done);
    return true;
}

// Each honour step asks first that the leader holds trumps and partner's
// suit alone.
bool LeaderHoldsPartnersSuit(i32 b) { return HasTrumpsAndOneSideSuit(false) && ChosenSuit == b; }

void PartnersLastSideSuit(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || !HoldsTwoSuitsWithTrumps()) return;
    i32 b = 0;
    if (!PartnerTrumpsAndOneSuit(b)) return;
    PlanSuits[0] = b;
    if (LeaderHoldsPartnersSuit(b) && AceTenOppositeTen(v, Done)) return;
    if (LeaderHoldsPartnersSuit(b) && QueenThroughTheKing(v, Done)) return;
    if (LeaderHoldsPartnersSuit(b) && TrumpBeforeTheAceQueen(v, Done)) return;
    if (LeaderHoldsPartnersSuit(b) && LowToPartnersAceQueenSixCards(v, Done)) return;
    if (LeaderHoldsPartnersSuit(b) && LowToPartnersAceQueenLong(v, Done)) return;
    if (LeaderHoldsPartnersSuit(b) && SlamLowTrumpWithStayman(v, Done)) return;
    if (LeaderHoldsPartnersSuit(b) && QueenAfterTheAce(v, Done)) return;
    if (LeaderHoldsPartnersSuit(b) && LowThroughThePassedOpeningLeader(v, Done)) return;
    if (LeaderHoldsPartnersSuit(b) && HonoursWithTrumpsToRuff(v, Done)) return;
    if (v.TrumpsDrawn && PartnerHoldsMasterIn(b) && HasTrumpsAndOneSideSuit(false) && ChosenSuit != b &&
        PHeld(v, ChosenSuit) == 0 && !HasMasterIn(ChosenSuit) && PHeld(v, v.Trump) > 0 && DecideLowestCard(Done))
        return;
    LaterLeadRules(Done);
}

// ---- Late cashing ----

// The side's masters with partner's entries reach the contract, the first
// of them a side suit.
bool SideMastersReachTheContract(const TChainAValues& v)
{
    return CashWinnersForContract(true, 0) && ChosenSuit != v.Trump;
}

// A marked plan suit of the leader's, fresh enough, with a long suit to set
// up and partner's honour there: the plan is kept and nothing is cashed.
bool KeepsTheMarkedPlan(const TChainAValues& v)
{
    const i32 s = LeadPlan.DeclSuit;
    return IsSuit(s) && v.TrumpsDrawn && TrickMargin == 0 && ContractLevelLetter() <= '5' && s != v.Trump &&
           LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclMark && PlayedIn(s) < 5 && FollowUpLead.Suit == 0 &&
           FindFreshLongSuitNoMaster() && P(v, ChosenSuit, 1) >= kQueen;
}

void CashByTheCashingSuitChoice(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || !SideMastersReachTheContract(v) || FindPartnerEntry(true) || v.NPlayed <= 3 ||
        TwoSuiterToPartnerSingleton() || !ChooseCashingSuit(false))
        return;
    ChooseTopCd(Done);
}

void FourLevelTenCardFit(const TChainAValues& v, bool& Done)
{
    if (Done || v.NPlayed != 8 || !v.TrumpsDrawn || !CashWinnersForContract(true, 0) || ContractLevelLetter() != '4' ||
        SideTrumpLen != 10 || !FindVoidSideSuit() || PHeld(v, ChosenSuit) != 0 || !FindSharedSuitNoMaster() ||
        !PlanActiveF || LeadPlan.DeclSuit != LastLedSuit)
        return;
    DecideLowestCard(Done);
}

void DividedHonoursOneMoreTrick(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || !EitherHandTrumpsAndOneSideSuit() || !ChosenSuitHonoursDivided()) return;
    if (MakesContractWith(LHeld(v.Trump) + 1)) DecideLowestCard(Done);
}

void CashBeforePartnersDoubleton(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || !CashWinnersForContract(true, 0)) return;
    const i32 x = FindSuitToCash(v.Trump);
    if (x < 1) return;
    if (PHeld(v, x) != 0 || !HasTrumpsAndOneSideSuit(true) || !PartnerTopIsWinner(true)) return;
    const i32 c = ChosenSuit;
    if (LHeld(c) == 0 || L(c, 1) > kNine || PartnerHasTwoTopWinnersInChosenSuit() || PHeld(v, c) != 2) return;
    ChosenSuit = x;
    ChooseTopCd(Done);
}

void CashAMasterPartnerCanRuff(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || !SideMastersReachTheContract(v) || TwoSuiterToPartnerSingleton() ||
        KeepsTheMarkedPlan(v) || !MasterSuitPartnerCanRuff())
        return;
    ChooseTopCd(Done);
}

void TowardPartnersRuffAfterItsLead(const TChainAValues& v, bool& Done)
{
    const i32 ol = OpeningLd.Suit;
    if (Done || !v.TrumpsDrawn || !SideMastersReachTheContract(v) || v.NPlayed < 6 || v.NPlayed > 8 ||
        ContractLevelLetter() >= '6' || LeadPlan.DeclSuit != 0 || TrickMargin <= 0 || TwoSuiterToPartnerSingleton() || !IsSuit(ol))
        return;
    if (PlayedIn(ol) >= 5 || P(v, ol, 1) < kKing || PHeld(v, ol) < 3 || P(v, ol, 2) != kTen || LHeld(ol) < 3 ||
        OpeningLd.Seat != v.Partner || PlayedRankOf(ol, 2) > kTen)
        return;
    if (!FindVoidSideSuit() || PHeld(v, ChosenSuit) != 0 || !FindSharedSuitLackingMaster(true)) return;
    DecideLowestCard(Done);
}

void SlamPlanInPartnersAceQueen(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || !CashWinnersForContract(true, 0) || v.NPlayed >= 3 || ContractLevelLetter() != '6' ||
        SideTrumpLen <= 9)
        return;
    const i32 x = FindSuitToCash(CurSuit);
    if (x < 1 || P(v, x, 2) != kQueen || PHeld(v, x) != 3 || L(x, 1) != kAce || LHeld(x) != 2) return;
    PlanSuits[0] = x;
    ChosenSuit = x;
    Idx(LHeld(x), Done);
    SetDeclPlan(v.Partner, x, false);
}

void LowTowardPartnersEntry(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (Done || !v.TrumpsDrawn || !CashWinnersForContract(true, 0)) return;
    if (ChosenSuit == t && (HasMasterInAnySuit(true) || FindPartnerEntry(true) || v.NPlayed <= 3 ||
                            (FindSideSuitPartnerVoid() && PHeld(v, t) != 0)))
        return;
    if (TwoSuiterToPartnerSingleton() || KeepsTheMarkedPlan(v)) return;
    const i32 x = FindSuitToCash(ChosenSuit);
    if (!(x < 1 || PHeld(v, x) > 0 || HasEntrySuitOutside(false))) return;
    DecideLowestCard(Done);
}

} // namespace

void ChainAPartnersSuitAndLateCashing(const TChainAValues& v, bool& Done)
{
    PartnersLastSideSuit(v, Done);
    CashByTheCashingSuitChoice(v, Done);
    FourLevelTenCardFit(v, Done);
    DividedHonoursOneMoreTrick(v, Done);
    CashBeforePartnersDoubleton(v, Done);
    CashAMasterPartnerCanRuff(v, Done);
    TowardPartnersRuffAfterItsLead(v, Done);
    SlamPlanInPartnersAceQueen(v, Done);
    LowTowardPartnersEntry(v, Done);
}

} // namespace kestrix
