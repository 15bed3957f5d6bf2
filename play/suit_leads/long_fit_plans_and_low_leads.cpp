// The long-fit suit leads' second group: a side singleton for a ruff with
// the trump plan recorded, a long dealt fit run and continued, a trump
// toward dummy's long suit, low leads in the fit, the crossruff, the fit
// under partner's honours, a cash toward partner's winner, and the top of
// the fit when nothing else fires.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/long_fit_frame.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLongFitFacts;


// The opponents hold one trump, the top one.
bool OppsHoldOnlyTheTopTrump() { return OppsHoldTrumpCount(1) && OppsHoldTopTrump(); }

bool SingletonForRuffTrumpPlan(bool& Done, F& f)
{
    if (TrickMargin != 0 || HasMasterCard() || !OppsHoldOnlyTheTopTrump()) return false;
    if (!FindSideSingleton() || ChosenSuit == f.Fit) return false;
    const i32 c = ChosenSuit;
    if (His(c, 1) < kJack || HasMasterIn(c) || PartnerTopIsWinner(true) || OppsDefeatWith(2, false)) return false;
    if (FindSuitToCash(c) != 0 || !OppFirstBidByRHO() || !ChooseLowestCd()) return false;
    Done = true;
    SetDeclarerLeadPlan(CurSeat, TrumpSuitNow(), true);
    PlanSuits[0] = TrumpSuitNow();
    PlanActiveF = true;
    RuffPlanF = true;
    return true;
}

// The leader's trumps and the fit are all it holds, the fit's master not
// in hand, partner's top card of the fit below the leader's, and the fit
// dealt six or more to a queen with its top three solid, enough with the
// trumps to make the contract.
bool LongDealtFitRuns(const F& f, i32 maxPlayed)
{
    const i32 s = f.Fit, c = CurSuit;
    if (!f.TrumpsKnown || !HasTrumpsAndOneSideSuit(false) || ChosenSuit != s) return false;
    if (HasMasterCard() || His(s, 1) >= Mine(s, 1) || PlayedCountOf(s) > maxPlayed) return false;
    if (!IsSuit(c) || BidHand[c][3].Rank != BidHand[c][1].Rank - 2) return false;
    return BidHand[s][6].Rank != 0 && BidHand[s][1].Rank >= kQueen && MakesContractWith(BidSeatTrumpLen() + 4);
}

bool RunLongDealtFit(bool& Done, F& f)
{
    if (!LongDealtFitRuns(f, 0)) return false;
    Top(ChosenSuit, Done);
    SeatSuitMemo = TSeatSuitMemoRec{CurSeat, ChosenSuit};
    return true;
}

bool ContinueNotedFit(bool& Done, F& f)
{
    if (!f.TrumpsKnown || !HasTrumpsAndOneSideSuit(false) || ChosenSuit != f.Fit) return false;
    if (SeatSuitMemo.Seat != CurSeat || SeatSuitMemo.Suit != ChosenSuit || !LongDealtFitRuns(f, 4)) return false;
    Top(ChosenSuit, Done);
    return true;
}

// Partner's fit cards and the leader's trumps make the contract, or one
// more with a suit to cash where partner holds cards.
bool DummyFitAndTrumpsMakeContract()
{
    const i32 n = PartnerSuitLen(true) + BidSeatTrumpLen();
    if (MakesContractWith(n)) return true;
    const i32 cash = FindSuitToCash(ChosenSuit);
    return cash != 0 && HeHolds(cash, 1) && MakesContractWith(n + 1);
}

bool TrumpTowardDummysLongSuit(bool& Done, F& f)
{
    const i32 t = TrumpSuitNow();
    if (TrickMargin != 0 || f.Partner != DummySeat() || !HeIsVoid(t) || DummyLongSuit() != ChosenSuit) return false;
    if (HasMasterCard() || !OppsHoldOnlyTheTopTrump() || !FindSideSingleton() || ChosenSuit != f.Fit) return false;
    if (His(ChosenSuit, 3) < kJack || HasMasterIn(ChosenSuit) || !PartnerTopIsWinner(true)) return false;
    if (!DummyFitAndTrumpsMakeContract()) return false;
    KingSuitNote = ChosenSuit;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, false);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    Top(t, Done);
    return true;
}

bool LowInFitLhoOut(bool& Done, F& f)
{
    const i32 s = f.Fit;
    if (HasMasterCard() || f.CardsPlayed <= 8 || ChosenSuit != s || IHold(s, 4) || !f.TrumpsKnown) return false;
    if (!LhoOutOfChosenSuit() || !IsOneTopHonourOut(true, false) || !AreRanksEquivalent(His(s, 1), Mine(s, 1))) return false;
    if (OppsDefeatWith(1, false) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

bool LowInFit(bool& Done, F& f)
{
    const i32 s = f.Fit;
    if (HasMasterCard() && His(s, 1) <= Mine(s, 1)) return false;
    // Not with a doubleton under partner's winning equal top and the
    // opponents' one trump the top one.
    if (!IHold(s, 3) && PartnerTopIsWinner(false) && OppsHoldOnlyTheTopTrump() && AreRanksEquivalent(His(s, 1), Mine(s, 1)))
        return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

bool Crossruff(bool& Done, F& f)
{
    if (Level() >= '7' || !Prefs.Advanced || !f.TrumpsKnown || !CrossruffPlan(false) || !FindSecondTouchSuit()) return false;
    if (!PartnerTopTrumpIsWinner() && !FindPartnerEntry(false)) return false;
    if (FindPartnerEntry(false) && ChooseLowestCd()) {
        Done = true;
        return true;
    }
    CurSuit = TrumpSuitNow();
    LowOrTopInCurSuit(Done);
    return true;
}

bool QueenSecondWithPartnersHonour(bool& Done, F&)
{
    const i32 c = CurSuit;
    if (Mine(c, 2) < kQueen || His(c, 1) < kQueen || HeHolds(c, 3) || PlayedCountOf(c) >= 3) return false;
    return LowOrTopInCurSuit(Done);
}

bool CashTowardPartnersWinner(bool& Done, F&)
{
    const i32 c = CurSuit;
    if (!HasMasterCard() || !PartnerTopIsWinner(false) || HeHolds(c, 2) || PlayedCountOf(c) >= 3) return false;
    if (FindSuitToCash(0) == 0 || !PartnerLacksMasterOutside(c, false)) return false;
    return LowOrTopInCurSuit(Done);
}

// The top card of the fit. A leader void in the fit leads nothing here:
// the dispatcher's later steps choose.
bool TopOfFitAtLast(bool& Done, F& f)
{
    Top(f.Fit, Done);
    return true;
}

constexpr RuleFn<F> kPlansAndLowLeads[] = {
    SingletonForRuffTrumpPlan,
    RunLongDealtFit,
    ContinueNotedFit,
    TrumpTowardDummysLongSuit,
    LowInFitLhoOut,
    LowInFit,
    Crossruff,
    QueenSecondWithPartnersHonour,
    CashTowardPartnersWinner,
    TopOfFitAtLast,
};

} // namespace

void LongFitPlansAndLowLeads(bool& Done, TLongFitFacts& f) { FirstThatFires(kPlansAndLowLeads, Done, f); }

} // namespace kestrix
