#include "play/third_hand/top_master_gap_card_out.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool TopMasterGapCardOut()
{
    CurSuit = CurrentTrick[1].Suit;
    if (SuitContract && !TrumpsAllAccounted()) return false;
    if (!HasMasterCard()) return false;
    const i32 top = RankOf(CurSeat, CurSuit, 1);
    if (RankOf(CurSeat, CurSuit, 2) != top - 3 || OppsDefeatWith(1, false)) return false;
    const i32 a = top - 1, b = top - 2;
    return (IsRankPlayed(a) && !RankAccountedFor(b)) || (IsRankPlayed(b) && !RankAccountedFor(a));
}

} // namespace kestrix
