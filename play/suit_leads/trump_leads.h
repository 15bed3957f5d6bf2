// The declaring side's trump leads: whether and how to lead trumps (or,
// with no trump left, which side suit goes to partner), and which trump.
#pragma once

#include "core/state.h"

namespace kestrix {

// With `done` set, ChosenSuit and ChosenCardIdx name the card to lead.
void PartnerTopTrumpLeadRules(bool& done);
// `done` false at entry; true when a trump is chosen.
void TrumpLeadCardRules(bool& done);

} // namespace kestrix
