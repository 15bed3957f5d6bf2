// The second lead chain of the declaring side in a suit contract: its entry
// values and first rules (dummy's long suit for a singleton, a low card to
// partner's entry, the side's long suit led last, a slam short suit with
// one winner) and the order of its sections. The chain only chooses:
// ChosenSuit and ChosenCardIdx with Done set; the dispatcher plays the card.
#include "play/lead_chains/lead_rules_b.h"

#include "core/auction_tests.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/entries.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/lead_chain_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

bool SingletonWithLongTrumpsAndOneTrumpOut()
{
    return IsTrumpSideLongSuit() && OppsHoldTopTrump() && OppsHoldTrumpCount(1) && OppsDefeatWith(2, false) &&
           FirstSharedSuitLackingMaster(true) != 0;
}

// Declarer with a void dummy in trumps runs dummy's long suit for the
// singleton it holds.
bool DummysLongSuitForASingleton(const TChainBValues& v, bool& Done)
{
    if (Done || !Prefs.Advanced || !v.IsDecl || Top(v.Pd, v.Tr, 1) != 0 ||
        !SingletonWithLongTrumpsAndOneTrumpOut() || !PlanDummyLongSuitEntry())
        return false;
    ChooseTopCd(Done);
    return true;
}

void LowToPartnersEntry(const TChainBValues&, bool& Done)
{
    if (Done || !Prefs.Advanced || !SingletonWithLongTrumpsAndOneTrumpOut()) return;
    if (LeadPlan.DeclSeat == CurSeat && Top(CurSeat, LeadPlan.DeclSuit, 1) != 0) return;
    if (SingletonLackingMasterPartnerEntry() && ChooseLowestCd()) Done = true;
}

// The long-suit lead of the last trick is a lone master (or the side's
// tops win) and has room to run.
bool LoneMasterOfTheLongSuitLedLast()
{
    return Top(CurSeat, CurSuit, 2) == 0 && (HasMasterCard() || SideTopsAreWinners(false)) &&
           Played(CurSuit, 7) == 0 && !OppOutOfCurSuit();
}

// Opponents' agreed suit is the short weak suit and both hands are void in
// it: the later lead rules take over. True when that hand-over ran.
bool LaterRulesOverTheOpponentsVoidSuit(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (StrongSideSuit != 0 || PlanHoldF || PlanSuits[0] == 0 || SideTrumpLen != 7 || PlanSuits[0] == t ||
        PlanSuits[0] != LeadPlan.DeclSuit || CurSuit != t || ContractLevelLetter() >= '6' || !IsGameReached() || !SolidTrumps ||
        Played(t, 9) == 0 || Played(t, 10) != 0 || OppOutOfCurSuit() || v.NPlayed >= 5 || Top(CurSeat, t, 1) == 0 ||
        OppsHoldTopTrump())
        return false;
    const WideChar agreed = OppAgreedSuit();
    if (agreed == 'b') return false;
    const i32 w = LetterToSuit(agreed);
    if (!IsSuit(w) || w != ShortWeakSuit || Played(w, 8) != 0 || Top(CurSeat, w, 1) != 0 || Top(v.Pd, w, 1) != 0)
        return false;
    LaterLeadRules(Done);
    return true;
}

bool SingletonUnderPartnersAceInDummysSuit(const TChainBValues& v, bool& Done)
{
    if (StrongSideSuit != 0 || !v.IsDecl || !SolidTrumps) return false;
    if (!FindVoidSideSuit() || Top(v.Pd, ChosenSuit, 1) != 0) return false;
    if (!FindSideSingleton() || ChosenSuit == v.Tr || Top(v.Pd, ChosenSuit, 1) != kAce ||
        ChosenSuit != DummyShape.LongSuit)
        return false;
    ChooseTopCd(Done);
    return true;
}

bool SlamOnDummysLongSuit(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr, d = DummyShape.LongSuit;
    if (!Prefs.Advanced || ContractLevelLetter() != '6' || Dealt(t, 3) != 0 || Dealt(t, 1) < kQueen || v.IsDecl || !SolidTrumps ||
        !RankAccountedForInSuit(t, kJack) || SideTrumpLen != 7 || !IsSuit(d) || d == t || Top(v.Pd, d, 1) != 0 ||
        Played(d, 5) != 0 || Played(d, 1) < kJack || Top(CurSeat, d, 2) != kKing || CountSideNinesUp(d) != 3 ||
        !IsSuit(OpeningLd.Suit) || Top(CurSeat, OpeningLd.Suit, 1) != 0 || FindSuitToCash(d) == 0)
        return false;
    ChosenSuit = d;
    ChosenCardIdx = Held(CurSeat, d);
    Done = true;
    return true;
}

// The side's long suit was led last, with few trumps and a short weak
// suit: cash its lone master, lead a trump toward a long ace suit, or let
// the later rules continue with the trumps planned.
void ContinueTheLongSuitLedLast(const TChainBValues& v, bool& Done)
{
    if (Done || !Prefs.Advanced || v.NPlayed < 3 || v.NPlayed > 5 || !IsCurSuitSideLong() || v.TrumpsDrawn ||
        SideTrumpLen >= 8 || ShortWeakSuit == 0)
        return;
    if (StrongSideSuit == 0 && LoneMasterOfTheLongSuitLedLast()) {
        ChosenSuit = CurSuit;
        ChooseTopCd(Done);
        return;
    }
    if (StrongSideSuit == 0 && CurSuit == v.Tr && HoldsTopTrump(true) && PartnerQDoubletonAceSuit() &&
        ChooseLowOrTopCd() != 0) {
        Done = true;
        return;
    }
    if (LaterRulesOverTheOpponentsVoidSuit(v, Done) || SingletonUnderPartnersAceInDummysSuit(v, Done) ||
        SlamOnDummysLongSuit(v, Done))
        return;
    if (StrongSideSuit == 0) {
        PlanSuits[0] = v.Tr;
        LaterLeadRules(Done);
        return;
    }
    if (LoneMasterOfTheLongSuitLedLast()) {
        ChosenSuit = CurSuit;
        ChooseTopCd(Done);
    }
}

bool DeclarerInSlamWithTrumpsOpposite(const TChainBValues& v, bool Done)
{
    return !Prefs.Basic && PartnerLetter() == DummyLetter && !Done && Slam() && v.NPlayed < 5 && !RuffPlanF &&
           Top(v.Pd, v.Tr, 1) != 0;
}

// Slam: trumps are a cashable master suit, partner can run a suit, and a
// short suit with one winner has partner void: cash it and plan it.
void SlamShortSuitWithOneWinner(const TChainBValues& v, bool& Done)
{
    if (!DeclarerInSlamWithTrumpsOpposite(v, Done) || !FindCashableMasterSuit() || ChosenSuit != v.Tr ||
        !FindSuitPartnerCanRun() || !FindShortSuitOneWinner() || !FindShortTopSuitPartnerVoid())
        return;
    ChooseTopCd(Done);
    RecordPlan(ChosenSuit);
    SetLeadPlan(CurSeat, ChosenSuit);
    PlanHoldF = false;
}

} // namespace

void LeadRulesB(bool& Done)
{
    TChainBValues v;
    v.IsDecl = IsDeclarer();
    v.TrumpsDrawn = TrumpsAllAccounted();
    v.Pd = PartnerSeat();
    v.Tr = DealState.TrumpSuit;
    v.NPlayed = CardsPlayedByCurSeat();
    v.LhoSeat = LetterToSeat(LhoLetter());
    SideFirstBid(v.SideFirst);
    CurSuit = LeadCard.Suit;

    if (!DummysLongSuitForASingleton(v, Done)) LowToPartnersEntry(v, Done);
    ContinueTheLongSuitLedLast(v, Done);
    SlamShortSuitWithOneWinner(v, Done);
    if (DeclarerInSlamWithTrumpsOpposite(v, Done) && FindCashableMasterSuit() && FindSuitPartnerCanRun() &&
        !OppFlaggedChosenSuit()) {
        if (ChainBSlamMasterSuitGroup(v, Done)) return;
    }
    ChainBLongTrumpSection(v, Done);
}

} // namespace kestrix
