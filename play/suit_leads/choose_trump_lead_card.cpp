// Which trump the declaring side leads: the top or a low one, by which hand
// holds more trumps, whether the side's top trumps are winners and the
// suit the lead plan names.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/tenaces.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

using namespace lead_terms;

void ChooseTrumpLeadCard(bool& Done)
{
    const i32 t = DealState.TrumpSuit;
    const bool decl = IsDeclarer();
    ChosenSuit = CurSuit = t;
    Done = false;
    if (!IHold(t, 1)) {
        CurSuit = FirstPartnerVoidSuit();
        return;
    }
    const i32 dummyT = DummyTrumpLen(), heldT = BidSeatTrumpLen();
    // The leader holds a trump from here on: the top is always a card.
    const auto top = [&] { ChosenSuit = t; ChooseTopCd(Done); };
    if (decl && dummyT <= heldT && SideTopsAreWinners(false) && LowOrTopInCurSuit(Done)) return;
    if (decl && dummyT > heldT) return top();
    if (!decl && dummyT > heldT && SideTopsAreWinners(false) && LowOrTopInCurSuit(Done)) return;
    if (SkipLongFitF && Mine(t, 1) != kQueen && !TrumpsAllAccounted() && !decl && dummyT <= heldT && LowOrTopInCurSuit(Done))
        return;
    if (!decl && dummyT <= heldT) return top();
    if (decl && dummyT < heldT && DummyRank(t, 1) == kAce && LowOrTopInCurSuit(Done)) return;
    const i32 planned = LeadPlan.DeclSuit;
    if (Level() < '6' && LeadPlan.DeclSeat == CurSeat && IsSuit(planned) && LeadPlan.DeclMark && IHold(planned, 1)) {
        ChosenSuit = planned;
        DecideLowestCard(Done);
        return;
    }
    if (Level() < '6' && HeHolds(t, 1) && His(t, 1) <= kNine && Mine(t, 3) == kQueen && FindCashableMasterSuit() && Top(ChosenSuit, Done)) {
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = ChosenSuit;
        if (!SkipLongFitF) LeadPlan.DeclMark = true;
        return;
    }
    top();
}

} // namespace kestrix
