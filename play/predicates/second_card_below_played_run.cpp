// CurSeat's second card just below the run of played cards.
#include "play/predicates/second_card_below_played_run.h"

#include "play/predicates/card_ranks.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool SecondCardBelowPlayedRunNoEntry()
{
    if (HasEntryOutsideLedSuit()) return false;
    CurSuit = WinningCard.Suit;
    if (!IsSuit(CurSuit) || !IsSeat(CurSeat)) return false;
    i32 runLow = PlayedRankOf(CurSuit, 1);
    for (i32 k = 2; runLow > 1 && PlayedRankOf(CurSuit, k) == runLow - 1; ++k) runLow = PlayedRankOf(CurSuit, k);
    const i32 second = RankOf(CurSeat, CurSuit, 2);
    if (second == 0 || runLow == 0 || runLow != second + 1) return false;
    LeadPlan.DefSuit = CurSuit;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

} // namespace kestrix
