#include "play/notrump/find_seven_fit_three_card_suit_to_mark.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

// CurSeat's dealt cards of a suit, and the k-th of them (0 past the end).
// Read from the dealt hands: with the dummy on lead the loaded hand is
// declarer's.
i32 DealtCardsOfSeat(i32 seat, i32 suit, i32 k)
{
    i32 n = 0;
    for (i32 i = 1; i <= 13; ++i) {
        const TCardRec& c = DealtHands[seat][i];
        if (c.Suit != suit) continue;
        if (++n == k) return c.Rank;
    }
    return k == 0 ? n : 0;
}

} // namespace

bool FindSevenFitThreeCardSuitToMark(i32& Suit)
{
    Suit = 0;
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (CombinedSuitLenOf(s) != 7 || IsCurSuitSideLong()) continue;
        if (DealtCardsOfSeat(CurSeat, s, 0) != 3 || DealtCardsOfSeat(CurSeat, s, 3) >= kJack) continue;
        if (!SideDealtTopHonours(s, true)) continue;
        MarkSuitForSide();
        Suit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
