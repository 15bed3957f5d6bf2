// The suit in which a seat has a sure trick, recorded as the declaring
// side's plan for it.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/following_reads.h"

namespace kestrix {

bool PlanEntrySuitForSeat()
{
    CursorScope keep(CurSuit);
    const i32 led = CurrentTrick[1].Suit;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (RankOf(CurSeat, s, 1) == 0) continue;
        CurSuit = s;
        bool sure = s != led && HasMasterCard();
        if (!sure && HasTwoTopWinners()) sure = !(WinningCard.Rank == kKing && RankOf(CurSeat, s, 1) == kAce);
        if (!sure && (!SuitContract || TrumpsAllAccounted())) sure = PlayedCount(false) + SideSuitLen() == 13;
        if (!sure) sure = SideCardsContinueRun();
        if (!sure) continue;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclMark = false;
        return true;
    }
    return false;
}

} // namespace kestrix
