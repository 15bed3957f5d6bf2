// The first suit where partner's ace heads three or more with the nine or
// higher third, CurSeat's top card is the nine or higher, the opponents hold
// king and queen, seven or more together and partner the longer hand: the
// plan suit, LeadPlan.DeclSuit and ChosenSuit := it, the plan active.
// CurSuit restored.
#pragma once

#include "core/state.h"

namespace kestrix {

bool FindPartnerAceSuitKQOut();

} // namespace kestrix
