// The declaring side's plan-suit decision in notrump: keep running the suit
// the side planned, cash a suit, or set up the side's ace-king-queen suit,
// keeping the plan records up to date. The rules only choose.
#include "core/play_state.h"
#include "play/notrump/entries.h"
#include "play/notrump/find_suit_to_concede_last_card.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_long_suit_finders.h"
#include "play/predicates/suit_runs_to_contract.h"

namespace kestrix {

namespace {

// The leader's own declaring plan in a suit both hands still hold, partner
// two or more cards of it.
bool OwnPlanSuitLive()
{
    const i32 d = LeadPlan.DeclSuit;
    return IsSuit(d) && PartnerHoldsAtLeast(d, 2) && OwnHoldsAtLeast(d, 1) && LeadPlan.DeclSeat == CurSeat;
}

// Both hands good enough to finesse for the ace still out: the queen or
// higher on top of each, the seven or higher as partner's fourth card and
// the leader's second, fewer than four cards gone.
bool FinesseForAceOut(i32 d)
{
    return PlanSuits[0] == d && !SuitContract && PlanActiveF && PlayedCountOf(d) < 4 && PartnerTop(d, 4) >= kSeven &&
           PartnerTop(d, 1) >= kQueen && OwnTop(d, 2) >= kSeven && OwnTop(d, 1) >= kQueen && !RankAccountedForInSuit(d, kAce);
}

// Continues the leader's live plan suit: drops the plan once the leader's
// won trick in it found no honour second in either hand, else leads the top
// card (an unmarked plan) or low, noting a finesse for the ace.
void ContinueOwnPlan(bool& Done)
{
    const i32 d = LeadPlan.DeclSuit;
    ChosenSuit = d;
    if (WinnerMemo.Seat == CurSeat && WinnerMemo.Suit == d && WinnerMemo.Flag && PlayedCountOf(d) < 5 &&
        OwnTop(d, 2) < kQueen && PartnerTop(d, 2) < kQueen) {
        LeadPlan.DeclSuit = 0;
        LeadPlan.DeclSeat = 0;
        return;
    }
    if (!LeadPlan.DeclMark || !ChooseLowestCd()) {
        ChosenSuit = d;
        DecideHeldTop(Done);
        return;
    }
    Done = true;
    if (FinesseForAceOut(d)) {
        PlanLeadF = true;
        FinesseSuit = d;
    }
}

} // namespace

bool NTPlanSuitRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return false;
    // The side's long suit runs to the contract: it becomes the plan suit.
    if (IsSuit(CurSuit) && IsCurSuitSideLong() && SuitRunsToContract()) {
        PlanSuits[0] = CurSuit;
        return true;
    }
    // Below a slam a long suit missing an honour is left to the later rules.
    if (!Done && LongSuitMissingHonour() && ContractLevelChar() < '6') return false;
    // A suit to cash: with tricks to spare and dummy opposite, first give up
    // the last card still out in a suit only the leader holds.
    if (ChooseCashingSuit(false)) {
        if (TrickMargin > 1 && PartnerIsTheDummy() && FindSuitToConcedeLastCard() && ChooseLowestCd()) Done = true;
        else DecideHeldTop(Done);
        return false;
    }
    // The leader's longest suit runs from the top beside its live plan suit.
    if (!Done && !WinnerMemoOnPlanSuit() && OwnPlanSuitLive() && LongestSuitRunsFromTop()) {
        DecideHeldTop(Done);
        return false;
    }
    if (!Done && OwnPlanSuitLive() && !WinnerMemoOnPlanSuit()) {
        ContinueOwnPlan(Done);
        return false;
    }
    // With no trick to spare, the side's long ace-king-queen suit, other
    // than its five-card suit, becomes the plan suit.
    if (TrickMargin == 0 && FindLongSideAKQSuit() && FiveCdSuit > 0 && FiveCdSuit != ChosenSuit) {
        PlanSuits[0] = ChosenSuit;
        return true;
    }
    return false;
}

} // namespace kestrix
