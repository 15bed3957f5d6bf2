// The first lead chain of the declaring side, the long-trump branch after
// its honour-suit rules: leads toward partner's K-Q-J, an ace over small
// cards with a singleton to cash, singletons after the opponents' bidding,
// the last trump toward partner's running suit, and early plans around an
// ace doubleton or partner's entry. The rules only choose; each that fires
// ends the chain.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/lead_chain_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace chain_a;

bool SafeWithoutTopTrumps(const TChainAValues& v)
{
    return !OppsDefeatWith(1, false) && !SideDealtTopHonours(v.Trump, true);
}

bool TowardPartnersKQJThenASecondHonourSuit(const TChainAValues& v, bool& Done)
{
    if (!SafeWithoutTopTrumps(v) || !FindFreshSuitPartnerKQJ() || !FindSecondFreshHonourSuit()) return false;
    PlanSuits[0] = ChosenSuit;
    LaterLeadRules(Done);
    return true;
}

bool TrickTwoWithTrumpHonours(const TChainAValues& v, bool& Done)
{
    return v.NPlayed == 1 && TrickMargin > 0 && !RankAccountedForInSuit(v.Trump, kAce) &&
           SideTrumpHonourCount() == 4 && SideTrumpLen == 10 && FindFreshSuitPartnerKQJ() &&
           FindSharedSuitLackingMaster(false) && FindSplitTopsQueenOut() && DecideLowestCard(Done);
}

bool LowTowardPartnersKQJ(const TChainAValues& v, bool& Done)
{
    return SafeWithoutTopTrumps(v) && DealtRankOf(v.Trump, 8) == 0 && FindFreshSuitPartnerKQJ() && DecideLowestCard(Done);
}

bool AceWithSmallCardsAndASingletonToCash(const TChainAValues& v, bool& Done)
{
    if (!SafeWithoutTopTrumps(v) || !FindAceWithSmallCardsSuit() || !FindMasterSingletonNoEntry()) return false;
    ChooseTopCd(Done);
    return true;
}

bool SingletonAfterTheirTwoNotrump(const TChainAValues& v, bool& Done)
{
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (OppOvercaller() == ' ' || OppOpenedWeakTwo() || first.Level != '2' || first.Strain != 't' ||
        (CurSuit != kClubs && CurSuit != kDiamonds) || PlayedRankOf(CurSuit, 8) == 0 || !FindSideSingleton() ||
        ChosenSuit == v.Trump)
        return false;
    const i32 s = ChosenSuit, other = OtherSingletonSuit(false);
    if (L(s, 1) == kAce && (!IsSuit(other) || L(other, 1) == kAce)) return false;
    if (L(s, 1) == kAce) {
        SuitMemo = s;
        ChosenSuit = other;
    } else if (other > 0) {
        SuitMemo = other;
    }
    ChooseTopCd(Done);
    return true;
}

bool AceWherePartnerIsVoid(bool& Done)
{
    if (!AceSuitPartnerVoid()) return false;
    ChooseTopCd(Done);
    return true;
}

bool LowFromASingletonInAnAceKingSuit(const TChainAValues& v, bool& Done)
{
    if (ContractLevelLetter() >= '6' || v.NPlayed >= 5 || OpeningLd.Rank < kEight || !FindSingletonInAKSuit() ||
        ChosenSuit == OpeningLd.Suit)
        return false;
    // The exclusion's tests stop at the first that fails; a singleton it
    // found stays in ChosenSuit for the low card.
    if (v.NPlayed == 1 && !RankAccountedForInSuit(v.Trump, kAce) && SideTrumpHonourCount() == 3 &&
        SideTrumpLen >= 10 && FindSideSingleton() && P(v, ChosenSuit, 4) == kJack)
        return false;
    return DecideLowestCard(Done);
}

bool LastTrumpTowardPartnersRunningSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (v.NPlayed >= 5 || DummySeat() != v.Partner || LHeld(t) < 2 || PHeld(v, t) < 2 || !OppsHoldTrumpCount(1) ||
        !FindSuitPartnerCanRun())
        return false;
    ChosenSuit = t;
    ChooseTopCd(Done);
    return true;
}

bool TrickThreeSingletonOppositeAnAce(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed != 2 || PlayCounts.TricksNS != 1 || OpeningLd.Suit == LeadCard.Suit || v.Trump == LeadCard.Suit ||
        !OppFirstBidByLHO() || !FindSingletonOppositeAce())
        return false;
    const i32 s = ChosenSuit;
    if (L(s, 1) == kAce) {
        LeadPlan.DeclSeat = CurSeat;
        ChooseTopCd(Done);
    } else if (DecideLowestCard(Done)) {
        LeadPlan.DeclSeat = v.Partner;
    }
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclMark = false;
    return true;
}

bool TrickFourBackToThePlannedSuit(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed != 3 || LeadPlan.DeclSuit <= 0 || LeadPlan.DeclMark || PlayCounts.TricksNS != 2 ||
        v.Trump == OpeningLd.Suit || OpeningLd.Suit == LeadCard.Suit || PHeld(v, LeadCard.Suit) != 0 ||
        !OppFirstBidByLHO())
        return false;
    ChosenSuit = LeadPlan.DeclSuit;
    ChooseTopCd(Done);
    return true;
}

bool EarlyAceDoubletonOppositePartnersThree(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (v.NPlayed >= 3 || L(t, 1) == kAce || P(v, t, 1) == kAce || PlayedRankOf(t, 1) == kAce ||
        !FindAceDoubletonPartnerThree())
        return false;
    ChooseTopCd(Done);
    return true;
}

bool LowToPartnersEntryWithTheTrumpsSplit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    return OppFirstBidByRHO() && L(t, 1) == kKing && P(v, t, 1) == kJack && PlayedRankOf(t, 1) < kQueen &&
           PlayedRankOf(t, 3) == 0 && FindPartnerEntry(false) && DecideLowestCard(Done);
}

} // namespace

void ChainALongTrumpBranchLater(const TChainAValues& v, bool& Done)
{
    if (TowardPartnersKQJThenASecondHonourSuit(v, Done) || TrickTwoWithTrumpHonours(v, Done) ||
        LowTowardPartnersKQJ(v, Done) || AceWithSmallCardsAndASingletonToCash(v, Done) ||
        SingletonAfterTheirTwoNotrump(v, Done) || AceWherePartnerIsVoid(Done) ||
        LowFromASingletonInAnAceKingSuit(v, Done) || LastTrumpTowardPartnersRunningSuit(v, Done) ||
        TrickThreeSingletonOppositeAnAce(v, Done) || TrickFourBackToThePlannedSuit(v, Done) ||
        EarlyAceDoubletonOppositePartnersThree(v, Done) || LowToPartnersEntryWithTheTrumpsSplit(v, Done))
        return;
    ChainALongTrumpBranchRuffs(v, Done);
}

} // namespace kestrix
