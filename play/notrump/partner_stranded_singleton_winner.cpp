#include "core/play_state.h"
#include "play/notrump/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// Partner's last side singleton (ChosenSuit) is a winner in a suit CurSeat
// cannot lead: partner must be reached elsewhere to cash it.
bool PartnerStrandedSingletonWinner()
{
    if (!IsSeat(CurSeat) || !LastPartnerSideSingleton(CurSeat)) return false;
    return !HoldsAtLeast(CurSeat, ChosenSuit, 1) && PartnerTopIsWinner(true);
}

} // namespace kestrix
