// Tests on the fits of CurSeat's side that the dummy's first card reads.
// Each restores the cursors it moves.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit with no card played where the side holds six cards, three
// or more in each hand, partner's top card a sure winner while neither
// CurSeat's two top cards nor partner's two are winners; ChosenSuit := it.
bool FindSixCardFitPartnerWinner();
// A side suit (not trumps) that can feed the tricks the suit led lacks: its
// third card with CurSeat the queen, partner at most one card, the side
// seven or more cards and the suit led six or fewer; or its third card the
// jack or higher, partner at most two headed by the jack or higher, the side
// six or more and the suit led four or fewer.
bool HasLongSuitSource();
// The side was dealt three of the ace, king and queen of trumps with the
// jack accounted for, and in the dummy's long side suit partner is void
// while CurSeat's top card is not the master.
bool TrumpsSolidLongSuitNoMaster();

} // namespace kestrix
