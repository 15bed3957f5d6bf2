// The trump leads when nothing better is marked: one that keeps the
// declarer's plan, and one when the dummy shows no long suit.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

using namespace lead_terms;

bool LeadTrumpForPlanKeep()
{
    const i32 t = DealState.TrumpSuit;
    if (!Prefs.Advanced || !SuitContract || !IsSuit(t) || BidSeat != Auction.DeclarerSeat || !PlanKeepF) return false;
    if (TrumpsAllAccounted() || !IHold(t, 1) || !HeHolds(t, 1)) return false;
    CurSuit = t;
    return ChooseLowOrTopCd() != 0;
}

bool LeadTrumpNoLongSuit()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || CountedHandLongestSuit() != 0 || DummyTwoLongSuits() || !IHold(t, 1)) return false;
    CurSuit = t;
    if (HasMasterCard()) return ChooseTopCard(true) != 0;
    // The bare king, or the king with one more, is not led.
    if (Mine(t, 1) == kKing && !IHold(t, 3)) return false;
    return ChooseLowOrTopCd() != 0;
}

} // namespace kestrix
