#include "play/predicates/last_resort_suit_tests.h"

#include "core/cursor_scope.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool TrumpTopThreeOutNineFit()
{
    if (!SuitContract || !IsSuit(DealState.TrumpSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = DealState.TrumpSuit;
    if (SideSuitLen() < 9) return false;
    if (RankAccountedFor(kAce) || RankAccountedFor(kKing) || RankAccountedFor(kQueen)) return false;
    return RankAccountedFor(kJack) && RankAccountedFor(kTen);
}

} // namespace kestrix
