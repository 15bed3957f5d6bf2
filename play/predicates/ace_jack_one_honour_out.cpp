#include "play/predicates/ace_jack_one_honour_out.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool AceJackOneHonourOut()
{
    if (RankOf(CurSeat, CurSuit, 1) != kAce || RankOf(CurSeat, CurSuit, 2) != kJack || kJack <= WinningCard.Rank)
        return false;
    const i32 top = PlayedRankOf(CurSuit, 1);
    if (!((top == kQueen && !RankAccountedFor(kKing)) || (top == kKing && !RankAccountedFor(kQueen)))) return false;
    return !HasEntryOutsideLedSuit() && !OppsDefeatWith(1, false);
}

} // namespace kestrix
