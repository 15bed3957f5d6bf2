// Test fixture: a shuffled pack from a seed, and a pack put into the deck
// the next deal takes its cards from.
#pragma once

#include <vector>

#include "core/state.h"

namespace kestrix::test {

// The 52 cards in an order given by `seed`.
std::vector<TCardRec> MakeDeck(unsigned seed);
// Deck[1..52] := the pack, in order.
void LoadDeck(const std::vector<TCardRec>& pack);
// New Hand with `pack` as the next deal's cards and South dealing, as the
// Qt tests do in the window's first wait to play a chosen deal.
void RedealBySouth(const std::vector<TCardRec>& pack);

} // namespace kestrix::test
