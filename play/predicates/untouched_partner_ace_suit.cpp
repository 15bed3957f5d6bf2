#include "play/predicates/untouched_partner_ace_suit.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindUntouchedPartnerAceSuit()
{
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == DealState.TrumpSuit) continue;
        if (PlayedRankOf(s, 1) != 0) continue;
        if (RankOf(partner, s, 1) != kAce || RankOf(partner, s, 2) == 0 || RankOf(partner, s, 2) >= kKing) continue;
        if (RankOf(CurSeat, s, 2) == 0 || RankOf(CurSeat, s, 1) >= kKing) continue;
        if (DealtRankOf(s, 3) != 0) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
