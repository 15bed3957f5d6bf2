#include "play/notrump/find_unbid_qk_suit_vs_dummy_jack.h"

#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindUnbidQKSuitVsDummyJack()
{
    const i32 dummy = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(dummy)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4) continue;
        if (PlayedRankOf(s, 1) != 0 || RankOf(CurSeat, s, 3) == 0) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if ((top == kQueen || top == kKing) && RankOf(dummy, s, 1) <= kJack) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
