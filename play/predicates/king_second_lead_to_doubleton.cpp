#include "play/predicates/king_second_lead_to_doubleton.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_marks.h"

namespace kestrix {

bool KingSecondLeadToDoubleton()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || !HoldsExactly(p, s, 2)) continue;
        const i32 third = RankOf(CurSeat, s, 3);
        if (RankOf(CurSeat, s, 2) != kKing || third == 0 || third >= kQueen || RankOf(p, s, 1) == kQueen)
            return false;
        ChosenSuit = s;
        ChosenSuitMarkOf(CurSeat, s) = true;
        return true;
    }
    return false;
}

} // namespace kestrix
