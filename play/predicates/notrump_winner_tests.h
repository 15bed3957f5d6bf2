// Tests on the side's sure winners, entries, blocked suits and the opponents' running suits in notrump.
#pragma once

#include "core/vocabulary.h"

namespace kestrix {

// ---- declared ahead by s55-n3 ----
// The opponents hold at least as many cards of CurSuit (ChosenSuit with
// `useChosen`) as partner does.
bool OppsHoldAtLeastPartnerLen(bool useChosen);

} // namespace kestrix
