// Whether a card will win the trick in progress: the played card just above
// the card now winning, whether that winner is the master, and whether
// CurSeat's top card is a master once this trick is counted. They read
// WinningCard, CurrentTrick, PlayedCards and the hands. PartnerWinsTrick,
// the test of partner's winner, is declared in predicates.h.
#pragma once

#include "core/state.h"

namespace kestrix {

// The rank of the played card of CurSuit one above the winning card (when
// the winner is of CurSuit), CurCardIdx left on its slot; else 0 with
// CurCardIdx at 13.
i32 PlayedCardAboveWinner();
// The winning card is the master: the cards played from the ace down to the
// card just above it form one run. CurSuit restored; CurCardIdx moved.
bool WinnerIsMaster();
// CurSeat's top card of CurSuit (of the winning card's suit, left so, when
// `useCurSuit` is false) is a master with this trick counted. CurCardIdx
// is moved.
bool HasMasterCardWithTrick(bool useCurSuit);
// Partner is winning and CurSeat's cards of CurSuit from its second down
// run in sequence, two cards or more, to just above the winning card.
bool SequenceTouchesWinner();
// The lowest card of the run of touching played cards of CurSuit from the
// highest one played, when the two highest touch; the ace when they do not
// and the ace has gone; else 0.
i32 PlayedTopRunLowest();
// CurSeat and partner hold honours of CurSuit worth keeping apart (see the
// definition); false over an opponent's king with A-Q.
bool TwoSideHonours();
// Every rank above the card led is in sight of CurSeat: held by it or its
// partner, or among the played cards of the suit led.
bool AllHigherThanLedSeen();

} // namespace kestrix
