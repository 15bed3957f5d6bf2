#include "play/suit_leads/partner_winner_suit_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

bool FindSuitRhoShowedOutPartnerWins()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (LhoOutOfSuitOf(s) || BothOppsOutOfSuit() || !HoldsAtLeast(CurSeat, s, 1) || !OppOutOfSuitOf(s)) continue;
        if (AllHonoursOursOrPlayed() || !PartnerTopIsWinner(false)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
