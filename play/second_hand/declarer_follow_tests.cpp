#include "play/second_hand/declarer_follow_tests.h"

#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool TopTwoAboveWinnerGapPlayed()
{
    const i32 led = CurrentTrick[1].Suit;
    if (!IsSeat(CurSeat) || !IsSuit(led)) return false;
    const i32 top = RankOf(CurSeat, led, 1);
    return top != 0 && top == WinningCard.Rank + 2 && RankPlayedIn(led, top - 1);
}

bool QueenLedAgainstAceKing()
{
    const i32 s = CurSuit;
    if (!IsSuit(s) || s != OpeningLd.Suit || OpeningLd.Rank != kQueen) return false;
    if (DealtRankOf(s, 2) != kKing || DealtRankOf(s, 3) > kNine || CombinedSuitLen() >= 7) return false;
    return WinningCard.Rank >= kTen && !(RankAccountedFor(kTen) && RankAccountedFor(kJack));
}

} // namespace kestrix
