// The early lead rules' first groups. Before the gate: a trump plan below
// game is dropped once the trumps have been led or the opponents won the
// last trick, and with partner void in trumps and a long fit a ruff in
// partner's hand is planned. After it: the Advanced ruff lead while the
// defence threatens, then the leads tried while the long fit suit is passed
// over (draw trumps for the long suit, a singleton, an ace-king doubleton,
// the planned suit's master, partner's entry), which always end the
// routine.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/early_suit_lead_frame.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Facts = TEarlyLeadFacts;

bool PartnerVoidInTrumps(const Facts& f) { return RankOf(f.Partner, f.Trumps, 1) == 0; }

// Below game, a trump plan is dropped once trumps have been led, the
// opponents won the last trick, or an opponent is out of the suit.
bool DropTrumpPlan(bool& Done, Facts& f)
{
    if (Done || IsGameReached() || CurSuit != f.Trumps || f.TrumpsKnown || SideTrumpLen > 8) return false;
    const i32 winner = LeadCard.Seat;
    if (!TrumpLedF && (winner == f.Partner || winner == CurSeat) && !(PlanHoldF && OppOutOfCurSuit())) return false;
    PlanHoldF = false;
    return true;
}

// Early, with partner void in trumps, eight or more of them and nothing
// to cash: plan a ruff in partner's hand while partner holds a side master.
bool PlanRuffInPartnersHand(bool& Done, Facts& f)
{
    if (f.CardsPlayed >= 3 || !BelowSlamContract() || !PartnerVoidInTrumps(f) || SideTrumpLen < 8) return false;
    if (CountSideNinesUp(f.Trumps) < 4 || FindSuitToCash(f.Trumps) != 0) return false;
    if (PartnerLacksMasterOutside(f.Trumps, false)) return false;
    PlanSuits[0] = f.Trumps;
    PlanHoldF = true;
    RuffPlanF = true;
    RuffPlanSuit = f.Trumps;
    PartnerTopTrumpLeadRules(Done);
    return true;
}

constexpr RuleFn<Facts> kBeforeGate[] = {DropTrumpPlan, PlanRuffInPartnersHand};

// At the Advanced level, when one more trick beats the contract and the
// trumps are held back: the singleton-ruff leads, else the closing stage.
bool RuffLeadWhileDefenceThreatens(bool& Done, Facts& f)
{
    if (!Prefs.Advanced || !TrumpFitHoldBackTest() || !OppsDefeatWith(1, false)) return false;
    SingletonRuffLeadRules(Done);
    if (!Done) f.ToClosing = true;
    return true;
}

bool DrawTrumpsForLongSuit(bool& Done, Facts& f)
{
    if (!BelowSlamContract() || !SkipLongFitF || !CanDrawTrumpsForLongSuit()) return false;
    TrumpLeadPlanRules(Done);
    if (!Done) f.ToClosing = true;
    return true;
}

bool SingletonLead(bool& Done, Facts&)
{
    if (!BelowSlamContract()) return false;
    if (!SkipLongFitF && !TrumpFitHoldBackTest()) return false;
    if (CanDrawTrumpsForLongSuit() || !PickSingletonSuit()) return false;
    PlanSuits[0] = ChosenSuit;
    ChooseTopCd(Done);
    return true;
}

// The leader's master in CurSuit and a void side suit (ChosenSuit), solid
// trumps with only the jack out, the right-hand opponent's, partner out of
// trumps.
bool MasterVoidAndJackWithRho(const Facts& f)
{
    return HasMasterCard() && FindVoidSideSuit() && SolidTrumps && !RankAccountedFor(kJack) && LhoOutOfTrumps() &&
           PartnerVoidInTrumps(f);
}

bool CashAceKingDoubletonBeforeRuffing(bool& Done, Facts& f)
{
    if (!SkipLongFitF || CurSuit != f.Trumps || !MasterVoidAndJackWithRho(f)) return false;
    const i32 s = FindAceKingDoubletonSuit();
    if (s == 0) return false;
    ChosenSuit = s;
    ChooseTopCd(Done);
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    return true;
}

bool ContinuePlannedSuitFromSingletonMaster(bool& Done, Facts& f)
{
    if (!SkipLongFitF || PlanSuits[0] != 0 || CurSuit != LeadPlan.DeclSuit || LeadPlan.DeclSeat != CurSeat ||
        LeadPlan.DeclMark || HoldsAtLeast(CurSeat, CurSuit, 2))
        return false;
    if (!MasterVoidAndJackWithRho(f) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool LeadTowardPartnersEntry(bool& Done, Facts& f)
{
    if (!SkipLongFitF || !FindPartnerEntry(false) || !PartnerVoidInTrumps(f)) return false;
    CurSuit = ChosenSuit;
    if (PartnerIsTheDummy() && TopTouchesPartnerSequence()) ChooseTopCd(Done);
    else if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

// The end of the rules tried while the long fit suit is passed over: a
// held trump plan goes to the closing stage, else with the opponents out of
// trumps the singleton ruffs are tried; undecided, the partner-ruff group
// follows on the last trick's suit.
bool EndOfSkipLongFitRules(bool& Done, Facts& f)
{
    if (!SkipLongFitF) return false;
    if (PlanHoldF && PlanSuits[0] == f.Trumps) f.ToClosing = true;
    else if (OppOutOfTrumps()) SingletonRuffRules(Done);
    if (!Done) {
        CurSuit = f.PrevWinSuit;
        f.ToRuff = true;
    }
    return true;
}

constexpr RuleFn<Facts> kAfterGate[] = {
    RuffLeadWhileDefenceThreatens, DrawTrumpsForLongSuit, SingletonLead, CashAceKingDoubletonBeforeRuffing,
    ContinuePlannedSuitFromSingletonMaster, LeadTowardPartnersEntry, EndOfSkipLongFitRules,
};

} // namespace

bool EarlyPlanDropOrRuffRules(bool& Done, TEarlyLeadFacts& f) { return FirstThatFires(kBeforeGate, Done, f); }

bool EarlySkipLongFitRules(bool& Done, TEarlyLeadFacts& f) { return FirstThatFires(kAfterGate, Done, f); }

} // namespace kestrix
