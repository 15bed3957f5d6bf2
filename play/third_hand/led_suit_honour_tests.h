// Holding tests in the suit led for a seat following on the declaring side.
// Each moves CurSuit to the suit led and leaves it there.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's second card is the king and its third the jack, the queen is
// still out, and one more trick does not defeat the contract.
bool AKJOverMissingQueen();
// The side holds seven or eight cards, CurSeat's second card is the king
// and its third the jack, partner is void and fewer than three cards have
// been played.
bool AKJSevenEightFitPartnerVoid();
// In notrump or with the trumps all accounted for: CurSeat's master and
// its second card three ranks below it, with one of the two cards between
// them played and the other still out.
bool TenaceOneCardOut();

} // namespace kestrix
