#include "play/suit_leads/singleton_ruff_rules.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {

namespace {

// CurSeat's top card of CurSuit. The seat examined is the one on lead, so
// the top card is read from it directly rather than from SavedSeat.
bool LeadTopOfCurSuit(bool& Done)
{
    if (!IsSuit(CurSuit) || HeldCount(CurSeat, CurSuit) == 0) return false;
    ChosenSuit = CurSuit;
    ChooseTopCd(Done);
    return true;
}

bool LeadLowestOfCurSuit(bool& Done)
{
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

bool DummyToPlay() { return IsSeat(BidSeat) && BidSeat == DummySeat(); }

} // namespace

void LeadTowardPartnerVoidRule(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    const i32 entry = CurSuit;
    if (!FindSideSuitPartnerVoid()) return;
    const i32 v = ChosenSuit;
    CurSuit = v;
    if (FindTouchingTopsPartnerVoid() && (TrumpsAllAccounted() || !OppOutOfCurSuit()) && LeadTopOfCurSuit(Done))
        return;
    CurSuit = v;
    if (LeadLowestOfCurSuit(Done)) return;
    CurSuit = entry;
}

void SingletonRuffRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    const i32 entry = CurSuit;
    const i32 v = FirstPartnerVoidSuit();
    CurSuit = v;
    const bool gate = !Done && v != 0 && DummyToPlay() && Prefs.Advanced != 0 && !TrumpsAllAccounted() &&
                      SkipLongFitF;
    if (gate && FindSideSingleton() && ChosenSuit != v && CardsPlayedByCurSeat() == 10 && HasMasterIn(entry)) {
        ChosenSuit = entry;
        ChooseTopCd(Done);
    }
    if (!Done && gate && HeldCount(CurSeat, v) > 0) {
        CurSuit = v;
        if (LeadLowestOfCurSuit(Done) && HasMasterIn(v)) ChosenCardIdx = 1;
    }
    if (!Done) {
        const i32 f = FirstSingletonSuit();
        CurSuit = f;
        if (IsSuit(f) && DummyToPlay() && PartnerTopIsWinner(false) &&
            RankOf(PartnerOf(CurSeat), f, 1) > RankOf(CurSeat, f, 1))
            LeadLowestOfCurSuit(Done);
        // Rule four leads the top card of that same first singleton suit.
        if (!Done && TrumpFitHoldBackTest() && PickSingletonSuit()) {
            CurSuit = f;
            if (LeadTopOfCurSuit(Done)) PlanSuits[0] = f;
        }
    }
    CurSuit = entry;
}

} // namespace kestrix
