#include "play/notrump/longer_tenace_suit_beside_chosen.h"

#include "core/cursor_scope.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/tenaces.h"

namespace kestrix {

bool LongerTenaceSuitBesideChosen()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit);
    const i32 c = ChosenSuit;
    if (FindAQTenaceSuit(c) == 0 || ChosenSuit == c || !IsSuit(ChosenSuit)) return false;
    return SideSuitLenOf(ChosenSuit) > SideSuitLenOf(c);
}

} // namespace kestrix
