// The closing rules of the later lead cascade, for the declaring side in a
// suit contract: the long fit's lead beside a trump plan, low leads of the
// plan suit while partner is void there and the trumps are settled, and
// top-card leads in dummy's long suit. Two of them replace a lead an
// earlier rule chose.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/later_plan_terms.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using namespace later_plan;
using F = TLaterLeadFacts;

bool TrumpAcePlayed(i32 t)
{
    for (i32 k = 1; k <= 13; ++k)
        if (PlayedCards[t][k].Rank == kAce) return true;
    return false;
}

// The low card of `s` at the slot a length counter gives. A counter that
// names a slot the leader no longer fills (dummy's counted length run
// ahead of its cards) falls back on the lowest card the leader holds.
void LeadSlot(bool& Done, i32 s, i32 slot)
{
    if (slot < 1 || slot > 13 || OwnRank(s, slot) == 0) slot = OwnHeld(s);
    if (slot < 1) return;
    ChosenSuit = s;
    ChosenCardIdx = slot;
    Done = true;
}

// A trump plan with the side's top trumps drawing the rest and the long
// fit held: low or top toward partner's higher trump, else the top trump;
// the plan is held either way.
bool LongFitBesideTheTrumpPlan(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit, l = LongFitSuit;
    if (Done || !SuitContract || !IsSuit(t) || Plan() != t || f.TrumpsAccounted || !IsSuit(l)) return false;
    if (!SideTopTrumpsDrawRest() || LongestSideLongSuit(false) != l || !IHold(l, 1) || !FindVoidSideSuit()) return false;
    PlanHoldF = true;
    if (Mine(t, 1) < His(t, 1) && LowOrTopInCurSuit(Done)) return true;
    return Top(t, Done);
}

// A game on eight trumps dealt to the eight fourth, the trump ace gone and
// partner's jack second: the plan suit's low card for his ruff.
bool LowForTheRuffOnEightTrumps(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (Done || !SuitContract || PlanHoldF || !SidePlan(f) || f.TrumpsAccounted || !SideTopTrumpsDrawRest()) return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit != p || SideTrumpLen != 8) return false;
    if (BidHand[t][4].Rank != kEight || BidHand[t][5].Rank != 0 || !IsGameReached() || Level() >= '6') return false;
    if (!DeclaredBy(CurSeat, p, true) || !HeIsVoid(p) || !PartnerLacksMasterOutside(ChosenSuit, false)) return false;
    if (FindSuitToCash(t) != 0 || SideTrumpHonourCount() != 4 || !HeHoldsExactly(t, 2) || His(t, 2) != kJack) return false;
    if (PlayedCountOf(t) >= 6 || !TrumpAcePlayed(t)) return false;
    LeadSlot(Done, p, CurSeatSuitLenOf(p));
    return Done;
}

// A slam with one trump out and one card of the plan suit with the
// opponents: low or top toward partner's ruff.
bool SlamTowardTheRuff(bool& Done, F& f)
{
    const i32 p = Plan();
    if (!SuitContract || !DeclaredBy(CurSeat, p, true) || !HeHolds(f.TrumpSuit, 1) || !HeIsVoid(CurSuit)) return false;
    if (!IHold(CurSuit, 2) || Level() != '6' || Done || !PlanActiveF || !OppsHoldTrumpCount(1)) return false;
    if (CurSuit != p || p == f.TrumpSuit || PlayedCount(false) + SideSuitLen() != 12 || !LhoOutOfSuit()) return false;
    return HoldsTopTrump(true) && LowOrTopInCurSuit(Done);
}

// All five trump honours, partner's third trump the nine or better and one
// more trick for the opponents beating the contract: the plan suit's low
// card for partner's ruff, over any earlier choice.
bool LowForTheRuffWithAllTheHonours(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (!SuitContract || !IsSuit(p) || !IHold(p, 1) || !HeIsVoid(p) || His(t, 3) < kNine) return false;
    if (SideTrumpHonourCount() != 5 || !OppsDefeatWith(1, false)) return false;
    LeadSlot(Done, p, CurSeatSuitLenOf(p));
    return Done;
}

// A game on nine trumps, dummy's long suit the unmarked plan: its low card
// for partner's ruff once the trumps are settled.
bool LowInDummysLongSuitOnNineTrumps(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (Done || !SuitContract || PlanHoldF || !SidePlan(f) || f.TrumpsAccounted || SideTrumpLen != 9) return false;
    if (BidHand[t][4].Rank != 0 || !IsGameReached() || Level() >= '6' || p != LeadPlan.DeclSuit) return false;
    if (p != DummyShape.LongSuit || !DeclaredBy(CurSeat, p, false) || !HeIsVoid(p)) return false;
    if (!PartnerLacksMasterOutside(ChosenSuit, false) || FindSuitToCash(t) != 0) return false;
    const bool honours = SideTrumpHonourCount() == 5 && Mine(t, 2) >= kNine && PlayedCountOf(t) == 0;
    if (!honours && PlayedCountOf(t) < 4) return false;
    ChosenSuit = p;
    LeadSlot(Done, p, BidSeatChosenSuitLen());
    return Done;
}

// Dummy's long suit on partner's trump plan, the leader's lone trump left:
// its top card while partner's one side suit has no master.
bool TopOfDummysLongSuitOnPartnersPlan(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (Done || !SuitContract || PlanHoldF || !DeclaredBy(f.Partner, t, false) || CurSuit != p || !PlanActiveF) return false;
    if (f.TrumpsAccounted || Level() >= '6' || !SolidTrumps || SideTrumpLen <= 8 || !OwnHoldsExactly(t, 1)) return false;
    if (!HeIsVoid(CurSuit) || PlayedCount(false) != 8 || CurSuit != DummyShape.LongSuit || OppTopTrumpJackPlus()) return false;
    if (!OppOutOfSuitOf(t) || !OppOutOfCurSuit() || FindSuitToCash(CurSuit) != t || HasTwoTopWinners()) return false;
    if (!OppsDefeatWith(1, false) || !PartnerTrumpsAndOneSuit(ChosenSuit) || ChosenSuit == CurSuit) return false;
    if (!IHold(ChosenSuit, 1) || PartnerHoldsMasterIn(ChosenSuit) || HasMasterIn(ChosenSuit)) return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// Dummy's long suit on the leader's own plan with two top winners there:
// its top card, over any earlier choice.
bool TopOfDummysLongSuitOnOwnPlan(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (!SuitContract || PlanHoldF || !DeclaredBy(CurSeat, p, false) || CurSuit != p || !PlanActiveF) return false;
    if (f.TrumpsAccounted || Level() >= '6' || !SolidTrumps || SideTrumpLen != 8 || !OwnHoldsExactly(t, 1)) return false;
    if (PartnerHeldCount(CurSuit) > 1 || PlayedCount(false) != 8 || CurSuit != DummyShape.LongSuit) return false;
    if (OppTopTrumpJackPlus() || !OppOutOfSuitOf(t) || OppOutOfCurSuit() || FindSuitToCash(CurSuit) != 0) return false;
    if (!HasTwoTopWinners() || OppsDefeatWith(1, false) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

} // namespace

LaterStep LaterLeadClosingRules(bool& Done, TLaterLeadFacts& f)
{
    if (f.LeaderOnDefence) return LaterStep::Next;
    LongFitBesideTheTrumpPlan(Done, f);
    LowForTheRuffOnEightTrumps(Done, f);
    SlamTowardTheRuff(Done, f);
    LowForTheRuffWithAllTheHonours(Done, f);
    LowInDummysLongSuitOnNineTrumps(Done, f);
    TopOfDummysLongSuitOnPartnersPlan(Done, f);
    TopOfDummysLongSuitOnOwnPlan(Done, f);
    return LaterStep::Next;
}

} // namespace kestrix
