#include "play/predicates/partner_void_or_queen_under_king.h"

#include "core/seats.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool PartnerVoidOrQueenUnderKing()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (RankOf(p, s, 1) == 0) continue;
        if (RankOf(p, s, 2) != kQueen || RankAccountedForInSuit(s, kKing)) return false;
    }
    return true;
}

} // namespace kestrix
