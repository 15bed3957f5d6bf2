// Suit choices and tests that the responses and the opener's rebid read:
// a good three-card suit, hearts or the other minor, the next higher side
// suit, the passed table, and the splinter builder.
#pragma once

#include "bidding/common/auction_predicates.h"
#include "bidding/common/michaels_tests.h"
#include "core/state.h"

namespace kestrix {

// The first suit (S, H, C, D), other than the longest suit and the suit of
// the side's last call, holding exactly three cards with the jack or better
// second; 0 when none.
i32 GoodThreeCardSuit();
// After the opponents' minor opening: hearts or the other minor, the longer
// (ties by honours); 'b' when their first bid was no minor. Moves CurSuit.
WideChar HeartsOrOtherMinor();
// Partner and both opponents are passed hands and nobody has intervened.
bool OthersPassedNoIntervener();

// The lowest suit, from clubs up, above the longest suit, the side's first
// bid and the contract's strain, other than the opponents' first-bid suit,
// in which the hand holds four or more cards; 'b' when none.
WideChar NextHigherSideSuit();

// A splinter raise of partner's suit when the hand and the convention allow
// it: the level, the strain and the splinter marks, with Done set.
void TrySplinterBid(bool& done, WideChar& strain);

} // namespace kestrix
