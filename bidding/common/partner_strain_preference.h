// The strain the seat prefers to play in among the side's first and third
// bids and partner's last call, or notrump.
#pragma once

#include "core/state.h"

namespace kestrix {

// 's', 'h', 'c', 'd' or 't'; a suit it returns is also recorded as the
// side's agreed suit.
WideChar PartnerStrainPreference();

} // namespace kestrix
