// The declaring side's second lead chain, the section for ten or more
// trumps early in the play (Advanced level only), its opening rules: the
// trump plan continued, low toward partner's long king-queen suit or a long
// side suit after a trump lead, trumps toward partner's honours or before
// partner's ruff, and two leads after the side's overcall. The rules only
// choose.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/lead_chains/find_jack_under_partner_akx.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_long_suit_low_card.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {

namespace {

using namespace lead_terms;

bool OppsMadeNoSecondBid()
{
    TCallRec second{' ', ' ', ' '};
    OppSecondBid(second);
    return second.By == ' ';
}

// ---- the trump plan continued ----

bool TowardPartnersKingThirdFromTheJack(bool& Done)
{
    if (!FindJackUnderPartnerAKx() || (Slam() && SolidTrumps && SideTrumpHonourCount() >= 4 && HasVoid())) return false;
    LdToPartnerF = true;
    ChooseTopCd(Done);
    return true;
}

// The leader's own unmarked trump plan, trumps led last.
bool OwnTrumpPlanLedLast(const TChainBValues& v)
{
    return CurSuit == v.Tr && CurSuit == LeadPlan.DeclSuit && LeadPlan.DeclSeat == CurSeat && !LeadPlan.DeclMark;
}

bool LowToASideAceKingQueenAfterTheTrumps(const TChainBValues& v, bool& Done)
{
    if (v.TrumpsDrawn || Held(v.Pd, v.Tr) != 1 || Top(v.Pd, v.Tr, 1) < kQueen || !OwnTrumpPlanLedLast(v) ||
        PlayedCount(true) + SideSuitLen() != 12 || !BothTopsAboveOpps() || !FindSideAKQSuitUnder(7))
        return false;
    const i32 s = ChosenSuit;
    if (Top(v.Pd, s, 1) < kQueen || Top(v.Pd, s, 2) >= kQueen || !LeadLow(s, Done)) return false;
    RecordPlan(s);
    PlanHoldF = false;
    SideAKQSuitF = false;
    return true;
}

// Keeps the leader's bare queen singleton opposite partner's long ace suit
// in place of the trump.
bool SingletonQueenOppositePartnersAce(const TChainBValues& v, i32& s)
{
    const i32 t = v.Tr;
    if (ContractLevelLetter() >= '6' || v.NPlayed > 4 || Dealt(t, 7) == 0 || Held(v.Pd, t) < 2 || Top(v.Pd, t, 1) < kKing ||
        FindSuitToCash(t) != 0 || SideTrumpHonourCount() != 4 || Played(t, 4) != 0 || Played(t, 1) < kKing ||
        !FindSideSingleton() || ChosenSuit == t)
        return false;
    s = ChosenSuit;
    return PlayedCountChecked(s) == 0 && OwnTop(s, 1) == kQueen && Top(v.Pd, s, 1) == kAce && Top(v.Pd, s, 2) >= kTen &&
           Top(v.Pd, s, 2) <= kQueen && Held(v.Pd, s) >= 4 && RhoOutOfTrumps() && !FindSuitPartnerTopWins(s);
}

bool ContinueTheTrumpPlan(const TChainBValues& v, bool& Done)
{
    if (!OwnTrumpPlanLedLast(v)) return false;
    i32 s = 0;
    ChosenSuit = SingletonQueenOppositePartnersAce(v, s) ? s : v.Tr;
    const i32 n = OwnHeld(v.Tr);
    if (!v.TrumpsDrawn && RhoOutOfTrumps() && HoldsTopTrump(true) && HoldsTopTrump(false) && n >= 2 &&
        AreRanksEquivalent(Top(v.Pd, v.Tr, 2), OwnTop(v.Tr, n)) && AreRanksEquivalent(OwnTop(v.Tr, 1), OwnTop(v.Tr, n - 1)) &&
        DecideLowestCard(Done))
        return true;
    ChooseTopCd(Done);
    return true;
}

bool FinesseTrumpsThroughTheRightHandOpponent(const TChainBValues& v, bool& Done)
{
    if (v.TrumpsDrawn || CurSuit != v.Tr || !RhoOutOfSuit() || !FindFinesseTowardPartner(false) || CurSuit != v.Tr ||
        ChooseLowestCard(true) == 0)
        return false;
    Done = true;
    return true;
}

void TrumpPlanContinuation(const TChainBValues& v, bool& Done)
{
    if (TowardPartnersKingThirdFromTheJack(Done) || LowToASideAceKingQueenAfterTheTrumps(v, Done) ||
        ContinueTheTrumpPlan(v, Done) || FinesseTrumpsThroughTheRightHandOpponent(v, Done))
        return;
    CurSuit = LeadCard.Suit;
}

// ---- the rules after it ----

void LowToPartnersLongKingQueenSuit(const TChainBValues& v, bool& Done)
{
    const i32 n = OwnHeld(v.Tr);
    if (Done || ContractLevelLetter() >= '6' || n == 0 || Top(v.Pd, v.Tr, n) != 0 || !FindPartnerKQTenFiveSuit()) return;
    DecideLowestCard(Done);
}

void LowInALongSideSuitAfterATrumpLead(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (Done || LeadCard.Suit != t || Held(v.Pd, t) == 0 || ContractLevelLetter() >= '6' || v.TrumpsDrawn || !LhoOutOfTrumps() ||
        Top(v.Pd, t, 1) >= OwnTop(t, 1) || !SideHasMasterCard() || !OppTopTrumpJackPlus() || !SideLongSuitLowCard())
        return;
    const i32 s = ChosenSuit;
    if (!PartnerMatchesLengthIn(s) || OwnHeld(s) < 2) return;
    DecideLowestCard(Done);
}

void TopTrumpToPartnersHonours(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (Done || v.TrumpsDrawn || ContractLevelLetter() >= '6' || SideTrumpLen < 10 || !RhoOutOfTrumps() || OwnHeld(t) == 0 ||
        OwnTop(t, 1) >= kJack || Top(v.Pd, t, 1) < kJack || OppsHoldTopTrump())
        return;
    DecideTopOf(t, Done);
}

void TrumpBeforePartnersRuff(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (Done || ContractLevelLetter() >= '6' || !LdForPartnerRuff()) return;
    const i32 s = ChosenSuit;
    if (s == t || Played(s, 8) != 0 || OwnHeld(s) != 1 || Held(v.Pd, t) < 2 || OwnHeld(t) == 0 || !SolidTrumps ||
        !OppOutOfSuitOf(s) || !OppsHoldTrumpCount(1))
        return;
    DecideTopOf(t, Done);
}

void LowTrumpTowardPartnersAceAfterTheirOneBid(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    TCallRec second{' ', ' ', ' '};
    OppSecondBid(second);
    if (Done || ContractLevelLetter() >= '6' || !LdForPartnerRuff() || Top(v.Pd, t, 1) != kAce || RankAccountedForInSuit(t, kKing) ||
        OwnHeld(t) == 0 || !(second.By == ' ' || second.By == SavedCall.By) || SavedCall.Level != '1' ||
        !OppFirstBidByRHO() || SideHCPOfCurSeat() != 21 || SideOvercaller() == ' ')
        return;
    ChosenSuit = t;
    if (ChooseLowestCd()) Done = true;
    PlanRecFlag = true;
}

void ElevenTrumpsLowToPartnersQueenJack(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (v.NPlayed != 1 || v.TrumpsDrawn || Done || ContractLevelLetter() >= '6' || !IsGameReached() || SideTrumpLen != 11 ||
        FindSuitToCash(t) != 0 || SideHCPOfCurSeat() >= 25 || RankAccountedForInSuit(t, kKing) ||
        !RankAccountedForInSuit(t, kAce) || !OppsMadeNoSecondBid() || !OppFirstBidByLHO() || SideOvercaller() == ' ' ||
        !FindSuitPartnerQJx())
        return;
    DecideLowestCard(Done);
}

} // namespace

void ChainBLongTrumpSectionLater(const TChainBValues& v, bool& Done)
{
    if (!ChainBRuffAndSingletonLeads(v, Done)) ChainBVoidPlanAndSignalRules(v, Done);
    ChainBLongTrumpSectionFromFinesses(v, Done);
}

void ChainBLongTrumpSection(const TChainBValues& v, bool& Done)
{
    if (!Done && Prefs.Advanced && v.NPlayed <= 4 && SideTrumpLen >= 10 && IsTrumpSideLongSuit()) {
        TrumpPlanContinuation(v, Done);
        LowToPartnersLongKingQueenSuit(v, Done);
        LowInALongSideSuitAfterATrumpLead(v, Done);
        TopTrumpToPartnersHonours(v, Done);
        TrumpBeforePartnersRuff(v, Done);
        LowTrumpTowardPartnersAceAfterTheirOneBid(v, Done);
        ElevenTrumpsLowToPartnersQueenJack(v, Done);
        ChainBLongTrumpSectionLater(v, Done);
    }
    ChainBClosingRules(v, Done);
}

} // namespace kestrix
