#include "play/predicates/honour_suit_and_ace_out_elsewhere.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool HonourSuitAndAceOutElsewhere()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    CursorScope keep(CurSuit);
    if (CardsPlayedByCurSeat() >= 5 || !HoldsAtLeast(CurSeat, CurSuit, 2) || RankOf(CurSeat, CurSuit, 1) < kTen) return false;
    if (SideHasMasterCard() || !IsOneTopHonourOut(true, false)) return false;
    return FindOtherMarkedSuitOppsHoldAce() || FindSuitMissingOnlyAce();
}

} // namespace kestrix
