// The declaring side's second lead chain, the long-trump section's rules
// after its ruff and singleton leads: at trick 4 with eleven trumps, low in
// the singleton partner can ruff; the second-lowest trump toward a side suit
// the two hands hold touching; a trump to a suit partner can run. The rules
// only choose.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holds_all_but_king_nine_up.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

using namespace lead_terms;

bool OppsMadeNoSecondBid()
{
    TCallRec second{' ', ' ', ' '};
    OppSecondBid(second);
    return second.By == ' ';
}

// True when it decided: the section's rules after it are then passed over.
bool TrickFourLowInPartnersVoidSuit(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (v.NPlayed != 3 || v.TrumpsDrawn || Done || ContractLevelLetter() >= '6' || !IsGameReached() || SideTrumpLen != 11 ||
        Played(t, 1) != 0 || FindSuitToCash(t) != 0 || SideHCPOfCurSeat() >= 25 || RankAccountedForInSuit(t, kKing) ||
        OwnTop(t, 1) != kAce || Top(v.Pd, t, 1) != kQueen || !OppsMadeNoSecondBid())
        return false;
    if (LhoPointsShown() + SideHCPOfCurSeat() <= 27 || !FirstSingletonPartnerVoid() || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// The suit FindSecondTouchSuit left in CurSuit is worth the trump lead.
bool TouchingSuitWorthATrump()
{
    return (IsCurSuitSideLong() || IsSolidMidFitSuit() || SideHoldsAllButKingNineUp()) && !RankAccountedFor(kQueen);
}

// True when it decided: the section's rules after it are then passed over.
bool SecondLowestTrumpTowardATouchingSuit(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (v.TrumpsDrawn || !HasNoSideWinners() || OwnHeld(t) == 0) return false;
    const i32 lowest = v.IsDecl ? OwnTop(t, BidSeatTrumpLen()) : OwnTop(t, DummyTrumpLen());
    if (lowest == 0 || lowest >= Top(v.Pd, t, 1)) return false;
    if (!FindSecondTouchSuit() || !TouchingSuitWorthATrump()) return false;
    ChosenSuit = CurSuit = t;
    SetCardIdxToSuitLen();
    ChosenCardIdx = CurCardIdx - 1;
    // A single trump has no second-lowest card: nothing is decided then.
    if (ChosenCardIdx < 1) return false;
    Done = true;
    return true;
}

bool TrumpToARunInPartnersHand(const TChainBValues& v, bool& Done)
{
    if (Done || OwnHeld(v.Tr) == 0 || !v.IsDecl || !OppsHoldTrumpCount(1) || !FindSuitPartnerCanRun() ||
        !PartnerTopTrumpIsWinner())
        return false;
    CurSuit = v.Tr;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

} // namespace

void ChainBVoidPlanAndSignalRules(const TChainBValues& v, bool& Done)
{
    if (TrickFourLowInPartnersVoidSuit(v, Done) || SecondLowestTrumpTowardATouchingSuit(v, Done)) return;
    if (TrumpToARunInPartnersHand(v, Done)) return;
    ChainBLeaderVoidPlanAndSignalLeads(v, Done);
}

} // namespace kestrix
