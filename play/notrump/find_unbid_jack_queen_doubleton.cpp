#include "play/notrump/find_unbid_jack_queen_doubleton.h"

#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindUnbidJackQueenDoubleton()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if ((top == kJack || top == kQueen) && DealtCountOf(s) <= 2 && RankOf(CurSeat, s, 2) != kJack) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
