#include "play/predicates/find_other_fit_suit_with_entry.h"

#include "core/cursor_scope.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindOtherFitSuitWithEntry()
{
    const i32 d = DummyShape.LongSuit;
    ChosenSuit = d;
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == d) continue;
        CurSuit = s;
        if (IsCurSuitSideLong() || CombinedSuitLen() < 7 || OwnRank(s, 1) < kQueen || PartnerTop(s, 1) < kQueen ||
            RankAccountedFor(kAce))
            continue;
        ChosenSuit = d;
        if (FindPartnerEntry(true)) return true;
    }
    ChosenSuit = d;
    return false;
}

} // namespace kestrix
