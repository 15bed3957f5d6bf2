// The first fresh side suit of five or more cards in partner's hand headed
// by the jack or lower, where the leader holds one card: ChosenSuit := it
// and the plan is made for it.
#pragma once

#include "core/state.h"

namespace kestrix {

bool PartnerLongSuitLeaderSingleton();

} // namespace kestrix
