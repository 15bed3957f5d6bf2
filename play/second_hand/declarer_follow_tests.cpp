#include "play/second_hand/declarer_follow_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/discards/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/lead_state.h"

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

bool PartnerHasTwoInSuit()
{
    return IsSeat(CurSeat) && IsSuit(CurSuit) && HoldsAtLeast(PartnerOf(CurSeat), CurSuit, 2);
}

bool FindUnblockDiscard()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    CursorScope keep(CurSuit);
    if (!ChooseDiscard()) return false;
    const i32 d = ChosenSuit, t = DealState.TrumpSuit, partner = PartnerOf(CurSeat);
    if (!IsSuit(d) || HoldsAtLeast(partner, d, 1) || !HoldsAtLeast(partner, t, 2)) return false;
    if (!HoldsAtLeast(CurSeat, d, 4) || RankOf(CurSeat, d, 3) < kJack) return false;
    if (!TrumpsAllAccounted() && SideTrumpLen < 9) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == d || s == t || !SuitMarkedLong(s)) continue;
        CurSuit = s;
        if (RankAccountedFor(kQueen) || !HasMasterCard() || !PartnerTopIsWinner(false)) continue;
        const i32 n = HeldCount(partner, s);
        if (n == 0 || RankOf(partner, s, n) > kNine) continue;
        ChosenSuit = s;
        ChosenCardIdx = HeldCount(CurSeat, s);
        return true;
    }
    return false;
}

} // namespace kestrix
