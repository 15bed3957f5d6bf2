#include "play/predicates/find_cross_void_suits.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindCrossVoidSuits()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 trump = DealState.TrumpSuit;
    const i32 partner = PartnerOf(CurSeat);
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == trump || HeldCount(CurSeat, s) != 0) continue;
        CurSuit = s;
        if (CountedSuitLen(true) < 4 || !OppsOutOfLedSuit()) continue;
        for (i32 o = 1; o <= 4; ++o) {
            if (o == trump || o == s || HeldCount(partner, o) != 0) continue;
            CurSuit = o;
            if (SideHasMasterCard()) continue;
            ChosenSuit = o;
            found = true;
            break;
        }
    }
    return found;
}

} // namespace kestrix
