// The cash-and-ruff leads' first rules: draw trumps or cash first, a long
// suit with an entry, cashing where partner is void, partner's suit when he
// holds trumps and one suit, a trump lead when one more trick defeats, the
// early two-suiter ruff, the passed-over long fit, and the low card toward
// partner's singleton.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_ace_long_fit_suit.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/void_and_honour_counts.h"
#include "play/suit_leads/cash_and_ruff_frame.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/predicates/suit_contract_lead_services.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TCashAndRuffFacts;

// A suit to cash where the leader holds the master, other than trumps:
// ChosenSuit.
bool CashingSuit(const F& f) { return ChooseCashingSuit(false) && ChosenSuit != f.Trumps; }

bool DrawTrumpsOrCashFirst(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (Done || f.Played < 7 || f.AllTrumpsOut || LongFitSuit != t || !CashingSuit(f) || !TwoOtherVoidSuits()) return false;
    const i32 k = ChosenSuit;
    PlanHoldF = true;
    CurSuit = k;
    if (HasThreeTopWinners() && MakesContractWith(HeldLenRef(k) + BidSeatTrumpLen())) {
        RuffPlanF = PlanActiveF = true;
        PlanSuits[0] = t;
        TrumpLeadRules(Done);
    } else {
        DrawTrumpRules(Done);
    }
    return true;
}

bool LongSuitWithEntryVoidInTrumps(bool& Done, F& f)
{
    if (Done || f.AllTrumpsOut || IHold(f.Trumps, 1) || !CashingSuit(f) || !LongSuitSequenceWithEntry()) return false;
    return DecideLowestCard(Done);
}

bool CashWherePartnerVoid(bool& Done, F& f)
{
    return !Done && f.AllTrumpsOut && Prefs.Advanced && FindCashSuitPartnerVoid() && DecideHeldTop(Done);
}

bool PartnersOneSideSuit(bool& Done, F& f)
{
    i32 side = 0;
    if (Done || !f.AllTrumpsOut || !PartnerTrumpsAndOneSuit(side) || HasMasterInAnySuit(false)) return false;
    if (!PartnerSideSuitEstablishable() || !DecideLowestCard(Done)) return false;
    if (Mine(ChosenSuit, 1) >= kNine && His(ChosenSuit, 1) >= kNine) ChosenCardIdx = 1;
    return true;
}

bool PartnersDoubletonForTheContract(bool& Done, F& f)
{
    if (Done || !f.AllTrumpsOut || IHold(f.Trumps, 1) || !PartnerTrumpsAndOneSuit(ChosenSuit) || PartnerTopIsWinner(true)) return false;
    if (PartnerSuitLen(true) != 2 || !MakesContractWith(2 + PartnerTrumpCount()) || !FindMasterCardSuit()) return false;
    if (!HasTwoTopWinnersInChosenSuit() && !IsSuit(FindSuitToCash(CurSuit))) return false;
    return DecideHeldTop(Done);
}

bool SuitPartnerRuffsLast(bool& Done, F& f)
{
    if (Done || !f.AllTrumpsOut || !Prefs.Advanced || !FindSuitPartnerRuffsLast() || HasMasterOrEntrySuit()) return false;
    return DecideLowestCard(Done);
}

// A suit to cash that has run out or that an opponent can ruff, while the
// leader's top trump is over partner's low one and trumps are still out.
bool CashSuitInDanger(const F& f)
{
    const i32 t = f.Trumps;
    if (!CashingSuit(f) || !IHold(t, 1) || !HeHolds(t, 1) || His(t, DeclSideTrumpLen()) >= Mine(t, 1) || f.AllTrumpsOut) return false;
    return PlayedCountOf(ChosenSuit) >= 8 || OppOutOfSuitOf(ChosenSuit);
}

bool TrumpLeadWhenOneTrickDefeats(bool& Done, F& f)
{
    if (Done || !CashSuitInDanger(f) || !OppsDefeatWith(1, false)) return false;
    PlanHoldF = PlanActiveF = true;
    PlanSuits[0] = f.Trumps;
    TrumpLeadRules(Done);
    return true;
}

bool LowInTheCashSuitInDanger(bool& Done, F& f) { return !Done && CashSuitInDanger(f) && DecideLowestCard(Done); }

bool LowWhereRhoEchoed(bool& Done, F& f)
{
    if (Done || !CashingSuit(f) || f.AllTrumpsOut || !PartnerTopTrumpIsWinner()) return false;
    // The right-hand opponent's high-low in the opening lead's suit.
    return RhoHighLowInOpeningLeadSuit() && DecideLowestCard(Done);
}

bool EarlyTwoSuiterRuff(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (Done || f.Played >= 5 || BidHand[t][6].Rank == 0 || His(t, 1) < kKing || !HeHolds(t, 2)) return false;
    return HoldsTwoSuitsWithTrumps() && TwoSuiterRuffPlan() && DecideLowestCard(Done);
}

bool Cash(bool& Done, F& f)
{
    return !Done && CashingSuit(f) && (f.AllTrumpsOut || PlayedCountOf(ChosenSuit) < 12) && DecideHeldTop(Done);
}

bool LongFitPassedOver(bool& Done, F& f)
{
    if (Done || !SkipLongFitF) return false;
    const i32 x = f.LastSuit;
    if (FindAKDoubletonOppositeQxxx() && DecideHeldTop(Done)) return true;
    if (f.Played < 5 && IsSuit(x) && LeadPlan.DeclSuit == x && LeadPlan.DeclSeat == CurSeat && !LeadPlan.DeclMark &&
        Mine(x, 1) == kKing && Top(x, Done))
        return true;
    if (OppFirstBidByLHO() && FindPartnerAceLongFitSuit() && DecideHeldTop(Done)) return true;
    OutstandingTrumpsLeadRules(Done);
    return true;
}

// A lone trump honour with partner short of trumps is led from the top.
bool TopTrumpInstead(const F& f)
{
    const i32 t = f.Trumps;
    if (Level() >= '4' || PlanLeaderSeat != 0 || PlanLeadF || CurSuit != t || SideTrumpLen >= 8 || SolidTrumps) return false;
    if (PlayedCountOf(t) >= 3 || BidHand[t][2].Rank < kJack || Mine(t, 1) < kQueen || PlayedRankOf(t, 1) >= kJack) return false;
    if (f.LastSuit != t || PlanSuits[0] != 0 || OppOutOfSuitOf(t) || RankAccountedForInSuit(t, kAce)) return false;
    return !HeHolds(t, 2) && His(t, 1) < kJack && HoldsOnlyOneSuit();
}

bool LowTowardPartnersSingleton(bool& Done, F& f)
{
    if (Done || !Prefs.Advanced || HasMasterInAnySuit(false) || !FindKingSuitPartnerSingleton()) return false;
    if (!f.AllTrumpsOut && PlayedCountOf(ChosenSuit) >= 8) return false;
    if (!DecideLowestCard(Done)) return false;
    if (TopTrumpInstead(f)) ChosenCardIdx = 1;
    return true;
}

constexpr RuleFn<F> kFirstRules[] = {
    DrawTrumpsOrCashFirst,   LongSuitWithEntryVoidInTrumps, CashWherePartnerVoid, PartnersOneSideSuit,
    PartnersDoubletonForTheContract, SuitPartnerRuffsLast, TrumpLeadWhenOneTrickDefeats, LowInTheCashSuitInDanger,
    LowWhereRhoEchoed,       EarlyTwoSuiterRuff,            Cash,                 LongFitPassedOver,
    LowTowardPartnersSingleton,
};

} // namespace

bool CashAndRuffFirstRules(bool& Done, TCashAndRuffFacts& f) { return FirstThatFires(kFirstRules, Done, f); }

} // namespace kestrix
