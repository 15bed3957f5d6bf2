// Dummy's extra third-hand rules from the third group on: the closing
// group's entry, and the short reads of the hands both groups share.
#pragma once

#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/third_fourth/third_hand_extra.h"

namespace kestrix {

// After the flat rules: either dummy's second card of the suit led, or the
// long branch of discards, ruffs and cashing plays. True when a step acted
// (with or without a card found); false when nothing in the group acted.
bool ThirdHandExtraClosingGroup(bool& Done, const ThirdHandExtraFacts& f);

// Dummy's (CurSeat's) and the declarer's k-th card of a suit, dummy's dealt
// k-th card, the k-th highest card played, and the trick's winning card.
namespace extra_third {
inline i32 Own(i32 suit, i32 k) { return RankOf(CurSeat, suit, k); }
inline i32 Decl(const ThirdHandExtraFacts& f, i32 suit, i32 k) { return RankOf(f.Partner, suit, k); }
inline i32 Dealt(i32 suit, i32 k) { return IsSuit(suit) && k >= 1 && k <= 13 ? BidHand[suit][k].Rank : 0; }
inline i32 Played(i32 suit, i32 k) { return PlayedRankOf(suit, k); }
inline i32 W() { return WinningCard.Rank; }
inline bool DeclWinning(const ThirdHandExtraFacts& f) { return WinningCard.Seat == f.Partner; }
inline bool WinIsTrump(const ThirdHandExtraFacts& f) { return f.Trump != 0 && WinningCard.Suit == f.Trump; }
inline bool Notrump() { return !SuitContract; }
inline bool NtOrCounted(const ThirdHandExtraFacts& f) { return !SuitContract || f.TrumpsCounted; }
inline bool CurIsTrump(const ThirdHandExtraFacts& f) { return f.Trump != 0 && CurSuit == f.Trump; }
inline bool LedIsTrump(const ThirdHandExtraFacts& f) { return f.Trump != 0 && f.LedSuit == f.Trump; }
inline bool HoldsTrump(const ThirdHandExtraFacts& f) { return f.Trump != 0 && Own(f.Trump, 1) != 0; }
inline bool DeclHoldsTrump(const ThirdHandExtraFacts& f) { return f.Trump != 0 && Decl(f, f.Trump, 1) != 0; }
inline WideChar Level() { return Auction.Contract.Level; }
} // namespace extra_third

} // namespace kestrix
