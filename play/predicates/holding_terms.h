// The words the lead and discard rules use about a holding: the dealt
// hand's k-th card and length, touching cards, and the seat's length of a
// suit. Reads only; a seat, suit or slot out of range reads as empty.
#pragma once

#include "core/state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

// The k-th card of a suit in the dealt hand loaded for the seat to act.
inline i32 DealtRankOf(i32 suit, i32 k) { return IsSuit(suit) && k >= 1 && k <= 13 ? BidHand[suit][k].Rank : 0; }

// The number of cards of a suit in the dealt hand loaded for the seat to act.
inline i32 DealtCountOf(i32 suit)
{
    i32 n = 0;
    while (n < 13 && DealtRankOf(suit, n + 1) != 0) ++n;
    return n;
}

// The seat's top two cards of a suit touch (the second one rank below the
// top); false when it holds fewer than two cards.
inline bool TopTwoTouch(i32 seat, i32 suit)
{
    const i32 r2 = RankOf(seat, suit, 2);
    return r2 != 0 && RankOf(seat, suit, 1) == r2 + 1;
}

// The seat's top three cards of a suit touch.
inline bool TopThreeTouch(i32 seat, i32 suit)
{
    const i32 r3 = RankOf(seat, suit, 3);
    return r3 != 0 && RankOf(seat, suit, 1) == r3 + 2;
}

// The slot of the seat's lowest card of a suit (its length), 0 when void.
inline i32 LowestSlotOf(i32 seat, i32 suit)
{
    i32 n = 0;
    while (n < 13 && RankOf(seat, suit, n + 1) != 0) ++n;
    return n;
}

// One of the suits the opponents bid naturally (AuctionSuit1..4).
inline bool IsAuctionSuit(i32 suit)
{
    return IsSuit(suit) &&
           (suit == AuctionSuit1 || suit == AuctionSuit2 || suit == AuctionSuit3 || suit == AuctionSuit4);
}

// A letter cell of the auction record that names nobody or nothing.
inline bool IsBlankCallLetter(WideChar c) { return c == ' ' || c == 0; }

// CurSeat's strictly longest dealt suit, 0 on a tie.
inline i32 StrictlyLongestDealtSuit()
{
    i32 best = 0, len = 0;
    bool tie = false;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 n = DealtCountOf(s);
        if (n > len) {
            best = s;
            len = n;
            tie = false;
        } else if (n == len) {
            tie = true;
        }
    }
    return tie ? 0 : best;
}

} // namespace kestrix
