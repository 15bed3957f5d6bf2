// Ace-jack over the partner's queen with a way back to the partner.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's two top cards of CurSuit are the ace and the jack, its
// partner's top card is the queen, the partner has an entry
// (FindPartnerEntry sets ChosenSuit) and one more trick for the opponents
// does not defeat the contract.
bool AceJackUnderDummyQueen();

} // namespace kestrix
