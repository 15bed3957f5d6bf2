#include "play/predicates/find_partner_singleton_winner_suit.h"

#include "play/predicates/short_reads.h"
#include "core/cursor_scope.h"

namespace kestrix {

bool FindPartnerSingletonWinnerSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 found = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (!PartnerHoldsAtLeast(s, 1) || PartnerHoldsAtLeast(s, 2) || !OwnHoldsAtLeast(s, 2)) continue;
        if (SuitContract && !TrumpsAllAccounted() && OppOutOfCurSuit()) continue;
        if (!PartnerTopIsWinner(false)) continue;
        const i32 gap = OwnRank(s, 1) - PartnerTop(s, 1);
        if (!HasMasterCard() && gap != 1 && gap != -1) continue;
        bool masterElsewhere = false;
        for (i32 t = 1; t <= 4 && !masterElsewhere; ++t) masterElsewhere = t != s && HasMasterIn(t);
        if (masterElsewhere) found = s;
    }
    if (found == 0) return false;
    ChosenSuit = found;
    return true;
}

} // namespace kestrix
