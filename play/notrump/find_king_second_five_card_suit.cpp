#include "play/notrump/find_king_second_five_card_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/side_suit_finders.h"

namespace kestrix {

bool FindKingSecondFiveCardSuit(bool usePartner)
{
    CursorScope keep(CurSeat);
    if (!IsSeat(CurSeat)) return false;
    if (usePartner) CurSeat = PartnerOf(CurSeat);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (PlayedCountOf(s) != 0 || RankOf(CurSeat, s, 5) < kSix || RankOf(CurSeat, s, 2) != kKing ||
            RankOf(CurSeat, s, 3) >= kQueen)
            continue;
        if (RankOf(p, s, 3) < kSix || RankOf(p, s, 1) >= kQueen) continue;
        ChosenSuit = s;
        if (!HasEntrySuitOutside(true)) continue;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

} // namespace kestrix
