#include "play/predicates/partner_singleton_and_long_suits.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindSuitToPartnerSingletonWinner()
{
    const i32 t = TrumpSuitNow();
    if (!IsSeat(CurSeat) || !SuitContract || PartnerVoidIn(t)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || PartnerHeldCount(s) != 1 || OwnHeldCount(s) < 3 || OwnTop(s, 1) >= kTen) continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool PartnerHasLongAKQSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (PartnerHeldCount(s) >= 7 && PartnerTop(s, 3) == kQueen) return true;
    return false;
}

} // namespace kestrix
