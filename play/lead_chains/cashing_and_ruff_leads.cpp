// The first lead chain of the declaring side with the opponents out of
// trumps: cashing masters toward the contract, unblocking toward partner's
// king, leads to partner's tenace or ruffs, a ruffable plan suit handed to
// the later-trick rules, and the side suits when each hand holds trumps and
// one suit. Each rule runs while nothing is decided; they only choose.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace chain_a;

void Lowest(bool& Done)
{
    if (ChooseLowestCd()) Done = true;
}

// The side's masters with partner's entries reach the contract, the first
// of them trumps, and no master elsewhere nor entry to partner.
bool OnlyTrumpsToCash(const TChainAValues& v)
{
    return CashWinnersForContract(true, 0) && ChosenSuit == v.Trump && !HasMasterInAnySuit(true) &&
           !FindPartnerEntry(true);
}

void CashAMasterWherePartnerIsVoid(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || !CashWinnersForContract(true, 0) || !FindMasterPartnerVoid() ||
        MasterSuitPartnerVoidNoEntry())
        return;
    // A master in trumps is not led here.
    if (CurSuit == v.Trump) {
        CurSuit = LastLedSuit;
        return;
    }
    ChosenSuit = CurSuit;
    ChooseTopCd(Done);
}

void UnblockTowardPartnersKing(const TChainAValues& v, bool& Done)
{
    const i32 ls = LastLedSuit;
    if (Done || ContractLevelLetter() >= '6' || ls == v.Trump || !IsSuit(ls) || !v.TrumpsDrawn || WinnerMemo.Seat != CurSeat ||
        WinnerMemo.Suit != ls || !WinnerMemo.Flag)
        return;
    if ((L(ls, 1) != kTen && L(ls, 1) != kJack) || P(v, ls, 1) != kKing || PHeld(v, ls) < 2 ||
        PlayedRankOf(ls, 1) == kAce)
        return;
    ChosenSuit = ls;
    ChooseTopCd(Done);
}

void LowToPartnersAceQueenTen(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || v.NPlayed <= 8 || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark ||
        !FindPartnerAQTenSuit() || LeadPlan.DeclSuit != ChosenSuit)
        return;
    Lowest(Done);
}

void PlanSuitPartnerCanRuff(const TChainAValues& v, bool& Done)
{
    const i32 ps = PlanSuits[0];
    if (Done || !v.TrumpsDrawn || ps == v.Trump || CurSuit != ps || !IsSuit(ps) || !PlanActiveF ||
        PHeld(v, ps) != 0 || LHeld(ps) == 0 || PHeld(v, v.Trump) == 0 || NotedSuit != 0 || HasMasterCard() ||
        !HoldsTwoSuitsWithTrumps())
        return;
    LaterLeadRules(Done);
}

void TowardPartnersRuffOnlyTrumpsToCash(const TChainAValues& v, bool& Done)
{
    if (Done || ContractLevelLetter() >= '6' || !v.TrumpsDrawn || !OnlyTrumpsToCash(v) || TwoSuiterToPartnerSingleton() ||
        !FindVoidSideSuit() || PHeld(v, ChosenSuit) == 0 || !FindSideSuitPartnerVoid() || PHeld(v, v.Trump) == 0)
        return;
    Lowest(Done);
}

void TowardPartnersSingleton(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || !OnlyTrumpsToCash(v)) return;
    if (FindSideSuitPartnerVoid() && PHeld(v, v.Trump) != 0) return;
    if (OppsDefeatWith(1, false) || !FindRuffSuitPartnerSingleton() || TwoSuiterToPartnerSingleton()) return;
    Lowest(Done);
}

// Each hand holds trumps and one side suit after a trump lead: the side
// suit by its honours. The guard reads the last trick's first card against
// the suit led to it, as the rule was given.
void SideSuitsAfterATrumpLead(const TChainAValues& v, bool& Done)
{
    const i32 ls = LastLedSuit, t = v.Trump;
    if (Done || !v.TrumpsDrawn || !HoldsTwoSuitsWithTrumps()) return;
    i32 b = 0;
    if (!PartnerTrumpsAndOneSuit(b) || LHeld(b) == 0 || LastTrick[1].Suit == ls || ls != t) return;
    ChosenSuit = b;
    const i32 f = LastTrick[1].Suit;
    if (LHeld(b) >= 3 && PHeld(v, t) > 0 && LHeld(t) > 0 && P(v, t, 1) > LLow(t) && PHeld(v, b) >= 3 &&
        LongFitSuit == b && L(b, 1) == kAce && L(b, 2) == kQueen && !RankAccountedForInSuit(b, kKing) &&
        PlanSuits[0] == b && PlanActiveF && ContractLevelLetter() == '6' && LeadPlan.DeclSeat == CurSeat &&
        LeadPlan.DeclSuit == b && !LeadPlan.DeclMark && f != t && LhoOutOfSuitOf(f) && SideUsedStayman()) {
        ChooseTopCd(Done);
        LeadPlan.DeclSuit = t;
        LeadPlan.DeclMark = true;
        PlanSuits[0] = t;
        return;
    }
    const i32 c = ChosenSuit;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (LHeld(c) >= 3 && PHeld(v, c) >= 2 && L(c, 2) == kQueen && L(c, 1) >= kKing && P(v, c, 1) >= kKing &&
        PlayedIn(c) == 0 && IsChosenSuitSideLong() && OppFirstBidByLHO() && first.Strain != 'c' && f != b &&
        PHeld(v, f) == 0 && PlayedIn(f) >= 10 && PlayedIn(f) < 11 && IsSuit(f) && HeldCount(RhoOf(CurSeat), f) == 0)
        Lowest(Done);
}

} // namespace

void ChainACashingAndRuffs(const TChainAValues& v, bool& Done)
{
    CashAMasterWherePartnerIsVoid(v, Done);
    UnblockTowardPartnersKing(v, Done);
    LowToPartnersAceQueenTen(v, Done);
    PlanSuitPartnerCanRuff(v, Done);
    TowardPartnersRuffOnlyTrumpsToCash(v, Done);
    TowardPartnersSingleton(v, Done);
    SideSuitsAfterATrumpLead(v, Done);
}

} // namespace kestrix
