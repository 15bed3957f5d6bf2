// Two reads of partner's hand for the later lead rules: a suit where
// partner's lone card wins while the leader holds low length, and a long
// suit partner holds headed by the top three.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// The first side suit where partner holds one card and it is a winner,
// partner holds trumps, and CurSeat holds three or more cards headed below
// the ten: ChosenSuit := that suit, true. CurSuit kept.
bool FindSuitToPartnerSingletonWinner();

// Partner holds seven or more cards of a suit whose third card is the queen.
bool PartnerHasLongAKQSuit();

} // namespace kestrix
