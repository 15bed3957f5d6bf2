#include "play/notrump/find_partner_kj_finesse_suit.h"

#include "core/cursor_scope.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool FindPartnerKJFinesseSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (CombinedSuitLen() < 7 || !HoldsAtLeast(CurSeat, s, 1) || DealtRankOf(s, 3) != 0) continue;
        if (RankOf(p, s, 1) != kKing || RankOf(p, s, 2) != kJack) continue;
        if (RankAccountedFor(kAce) || RankAccountedFor(kQueen)) continue;
        ChosenSuit = s;
        FinesseSuit = s;
        LdToPartnerF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
