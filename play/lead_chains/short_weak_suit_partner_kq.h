// The leader holds the short weak suit below the king opposite partner's
// three or more headed by the king and queen, and partner's ace in a long
// suit faces the opponents' king; LdToPartnerF is then cleared.
#pragma once

#include "core/state.h"

namespace kestrix {

bool ShortWeakSuitPartnerKQ();

} // namespace kestrix
