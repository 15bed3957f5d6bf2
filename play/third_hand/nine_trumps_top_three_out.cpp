#include "play/third_hand/nine_trumps_top_three_out.h"

#include "core/cursor_scope.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool NineTrumpsTopThreeOut()
{
    if (!SuitContract || !IsSuit(DealState.TrumpSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = DealState.TrumpSuit;
    if (SideSuitLen() < 9) return false;
    if (RankAccountedFor(kAce) || RankAccountedFor(kKing) || RankAccountedFor(kQueen)) return false;
    return RankAccountedFor(kJack) && RankAccountedFor(kTen);
}

} // namespace kestrix
