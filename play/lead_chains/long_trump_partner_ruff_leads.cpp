// The first lead chain of the declaring side, the long-trump branch's plans
// around partner's ruffs and the honour suits: the top of a suit partner
// now ruffs, two winners over partner's singleton, an honour doubleton
// planned at trick two, the planned master suit, the side's long suit
// handed to the later rules, and leads toward partner's singletons and
// entries. The rules only choose; each that fires ends the chain.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_chain_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace chain_a;

bool CashTheTopOfTheSuitPartnerRuffs(const TChainAValues& v, bool& Done)
{
    const i32 s = CurSuit;
    if (v.NPlayed >= 3 || !IsSuit(s) || PHeld(v, s) != 0 || PHeld(v, v.Trump) == 0 || PlayedRankOf(s, 4) == 0 ||
        PlayedRankOf(s, 5) != 0 || OppOutOfCurSuit() || !SideDealtTopHonours(s, false) || L(s, 3) < kTen ||
        HasEntrySuitOutside(false))
        return false;
    PlanSuits[0] = s;
    PlanHoldF = false;
    PlanActiveF = true;
    return DecideTopOf(s, Done);
}

bool TwoWinnersOverPartnersSingleton(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed >= 5 || ContractLevelLetter() >= '6' || !FindSideSuitBothSingleton() || !FindTwoWinnersOverPartnerSingleton())
        return false;
    ChooseTopCd(Done);
    return true;
}

bool TrickTwoHonourDoubletonPlan(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed != 1 || ContractLevelLetter() >= '6' || PHeld(v, CurSuit) != 0 || LHeld(CurSuit) != 0 || SideTrumpLen < 10 ||
        SolidTrumps || !FindHonourDoubletonPlanSuit())
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanHoldF = false;
    PlanActiveF = true;
    ChooseTopCd(Done);
    return true;
}

bool CashThePlannedMasterSuit(const TChainAValues& v, bool& Done)
{
    const i32 ps = PlanSuits[0];
    if (v.NPlayed >= 5 || ps <= 0 || ContractLevelLetter() >= '6' || LeadPlan.DeclSuit <= 0 || LeadPlan.DeclSuit != ps ||
        LeadPlan.DeclSeat != CurSeat || !HasMasterIn(ps) || !PlanActiveF || PHeld(v, ps) != 0)
        return false;
    return DecideTopOf(ps, Done);
}

bool TrickTwoLongSuitToTheLaterRules(const TChainAValues& v, bool& Done)
{
    const i32 s = CurSuit;
    if (ContractLevelLetter() >= '6' || SideTrumpLen < 10 || v.NPlayed != 1 || DealtRankOf(v.Trump, 6) == 0 || !IsSuit(s) ||
        s != ShortWeakSuit || DealtRankOf(s, 2) == 0 || DealtRankOf(s, 3) != 0 || PHeld(v, s) != 1 ||
        SideHasMasterCard())
        return false;
    const i32 l = LongestSideLongSuit(true);
    if (l == 0 || !SideDealtTopHonours(l, false)) return false;
    FollowUpLead.Seat = v.Partner;
    FollowUpLead.Suit = s;
    ChosenSuit = l;
    PlanSuits[0] = l;
    PlanActiveF = true;
    PlanHoldF = false;
    LaterLeadRules(Done);
    return true;
}

bool LowFromALongKingSuit(bool& Done) { return FindKingSuitAceQueenOut() && DecideLowestCard(Done); }

// The opponents opened one on CurSeat's right, agreed a suit and made no
// overcall; M is the suit the start-of-play honour table marks for CurSeat.
bool MarkedSuitAfterTheirOneBid(i32& m)
{
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (!OppFirstBidByRHO() || first.Level != '1' || OppOvercaller() != ' ' || OppAgreedSuit() == 'b') return false;
    m = FindMarkedHonourSuit();
    return m > 0;
}

bool SlamKingSecondMarkedSuit(const TChainAValues& v, bool& Done)
{
    i32 m = 0;
    if (v.NPlayed != 1 || ContractLevelLetter() != '6' || !MarkedSuitAfterTheirOneBid(m) || L(m, 2) != kKing || PHeld(v, m) > 2 ||
        LHeld(m) < 5)
        return false;
    return DecideTopOf(m, Done);
}

bool SlamContinueTheMarkedSuit(const TChainAValues& v, bool& Done)
{
    i32 m = 0;
    if (v.NPlayed != 2 || ContractLevelLetter() != '6' || !MarkedSuitAfterTheirOneBid(m) || L(m, 1) < kKing || PHeld(v, m) > 1 ||
        LHeld(m) < 4 || PlayedRankOf(m, 1) < kKing || PlayedRankOf(m, 4) == 0)
        return false;
    return DecideTopOf(m, Done);
}

bool TrumpTopsOut(const TChainAValues& v)
{
    return !RankAccountedForInSuit(v.Trump, kAce) && !RankAccountedForInSuit(v.Trump, kKing);
}

bool SingletonTowardPartnersKingQueen(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed != 1 || ContractLevelLetter() >= '6' || !FindLongSuitSideAKNoQ() || !TrumpTopsOut(v) || !FindSideSingleton() ||
        ChosenSuit == v.Trump)
        return false;
    const i32 s = ChosenSuit;
    if (P(v, s, 1) != kKing || P(v, s, 2) != kQueen || P(v, s, 3) != 0 || PlayedIn(s) != 0) return false;
    DecideLowestCard(Done);
    return true;
}

bool LowToPartnersWinnerWhereVoid(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed >= 5 || ContractLevelLetter() >= '6' || !FindLongSuitSideAKNoQ() || !TrumpTopsOut(v) || !FindVoidSideSuit() ||
        ChosenSuit == v.Trump)
        return false;
    const i32 s = ChosenSuit;
    return PartnerTopIsWinner(true) && PHeld(v, s) <= 1 && PlayedRankOf(s, 8) == 0 && FindPartnerEntry(false) &&
           DecideLowestCard(Done);
}

bool LowTowardPartnersEntryWithTwoSingletons(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (v.NPlayed >= 5 || SideTrumpLen != 9 || ContractLevelLetter() >= '6' || PlayedIn(t) != 0 || SideTrumpHonourCount() != 3 ||
        !LastVoidPartnerSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (!PartnerHasMasterIn(s) || PlayedRankOf(s, 9) != 0 || OppOutOfSuitOf(s) || !FindSideSingleton()) return false;
    const i32 s2 = ChosenSuit;
    return PHeld(v, s2) == 1 && L(s2, 1) < kTen && P(v, s2, 1) < kTen && !RankAccountedForInSuit(t, kAce) &&
           !RankAccountedForInSuit(t, kQueen) && FindPartnerEntry(false) && DecideLowestCard(Done);
}

} // namespace

void ChainALongTrumpBranchRuffs(const TChainAValues& v, bool& Done)
{
    if (CashTheTopOfTheSuitPartnerRuffs(v, Done) || TwoWinnersOverPartnersSingleton(v, Done) ||
        TrickTwoHonourDoubletonPlan(v, Done) || CashThePlannedMasterSuit(v, Done) ||
        TrickTwoLongSuitToTheLaterRules(v, Done) || LowFromALongKingSuit(Done) || SlamKingSecondMarkedSuit(v, Done) ||
        SlamContinueTheMarkedSuit(v, Done) || SingletonTowardPartnersKingQueen(v, Done) ||
        LowToPartnersWinnerWhereVoid(v, Done) || LowTowardPartnersEntryWithTwoSingletons(v, Done))
        return;
    ChainALongTrumpBranchMasters(v, Done);
}

} // namespace kestrix
