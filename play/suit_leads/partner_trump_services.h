// Tests on the trumps and the dummy's long suit that the trump-drawing
// chain reads: a suit for partner's ruff with its one low trump, the
// ace-queen of trumps split for a finesse, and the dummy's long suit cut
// off from its entries.
#pragma once

#include "core/state.h"

namespace kestrix {

// With partner's one trump below the ten, the first suit where the leader
// holds two or more, fewer than nine are gone, the suit is not marked long
// for the side, the leader lacks two top winners, partner is void and no
// opponent has shown out: ChosenSuit := it. CurSuit restored.
bool FindRuffSuitForPartnerLowTrump();

// The leader's top trump is the ace, with partner's top trump the queen
// and two or more trumps in the leader's hand, or with the queen second
// and partner holding trumps.
bool TrumpAceQueenForFinesse();

// The dummy's long suit, headed by top honours, cannot be reached: one more
// trick does not defeat the contract, the leader is void there and partner
// holds it, the jack of CurSuit is partner's top card or the leader's second
// or third, and partner has no entry. ChosenSuit is left on the long suit.
bool DummyLongSuitNoEntry();

} // namespace kestrix
