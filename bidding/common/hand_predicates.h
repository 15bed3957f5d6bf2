// Small tests of the hand to act shared by the later rounds' deciders and
// the rebid deciders: stoppers in the minors, a seven-card suit, support for
// the side's first suit and the ace-king count. They read the hand loaded
// for bidding and leave CurSuit as they found it.
#pragma once

#include "core/state.h"

namespace kestrix {

// The hand stops clubs and then diamonds.
bool BothMinorsStopped();

// The first suit of seven or more cards in the order spades, hearts,
// diamonds, clubs; the character '0' when there is none.
WideChar SevenCardSuit();

// The hand lacks support for the side's first bid: four cards of a minor,
// four of a major or three headed by the jack or better. True for a
// notrump or missing first bid.
bool LacksFirstBidSuitSupport();

// Aces plus suits headed by ace and king, halved and rounded down.
i32 AceKingCount();

} // namespace kestrix
