#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// Partner holds the ace on top of the short weak suit (not ChosenSuit) while
// the declaring plan names ChosenSuit in the leader's hand, unmarked.
bool PartnerAceWeakSuitPlanUnmarked()
{
    if (!IsSuit(ShortWeakSuit) || ShortWeakSuit == ChosenSuit) return false;
    if (RankOf(CurPartner(), ShortWeakSuit, 1) != kAce) return false;
    return LeadPlan.DeclSuit == ChosenSuit && LeadPlan.DeclSeat == CurSeat && !LeadPlan.DeclMark;
}

} // namespace kestrix
