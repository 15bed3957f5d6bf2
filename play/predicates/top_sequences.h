// Top sequences and equivalence with the dummy's cards: measures of the
// touching cards at the top of CurSeat's holding of CurSuit, of the run of
// played cards, and of partner's sequence above CurSeat's top card. Each
// reads CurSeat and CurSuit and writes nothing.
#pragma once

#include "core/state.h"

namespace kestrix {

// High and Low of CurSuit are equivalent when every rank between them is
// CurSeat's, played or the dummy's (the dummy stands in for partner).
bool AreRanksEquivalentWithDummy(i32 high, i32 low);
// CurSeat's top rank; `low` the bottom of its top sequence when that
// sequence has two or more cards, else 0.
i32 TopCardAndSequenceLow(i32& low);
// The bottom of the run of played cards from the highest played card; when
// that run is one card: 13 if it is the ace, else 0.
i32 PlayedTopRunLow();
// Partner holds a sequence of two or more top cards ending just above
// CurSeat's top card.
bool TopJoinsPartnerSequence();

} // namespace kestrix
