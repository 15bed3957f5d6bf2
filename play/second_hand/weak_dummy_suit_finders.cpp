#include "play/second_hand/weak_dummy_suit_finders.h"

#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindTwoHonourSuitOverWeakDummy(i32 excludeSuit)
{
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == excludeSuit || PlayedCountOf(s) != 0 || RankOf(d, s, 1) > kTen) continue;
        if (!HoldsAtLeast(CurSeat, s, 4) || RankOf(CurSeat, s, 2) < kJack || RankOf(CurSeat, s, 1) == kAce) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindUnbidSuitTopRank(i32 rank)
{
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4) continue;
        if (RankOf(CurSeat, s, 1) != rank || PlayedCountOf(s) > 1 || RankOf(CurSeat, s, 2) > kTen) continue;
        if (!HoldsAtLeast(d, s, 2) || RankOf(d, s, 1) > kTen) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
