// The raise of partner's last suit used by the third call's continuation.
#pragma once

#include "core/state.h"

namespace kestrix {

// Always decides: partner's last strain, agreed, at the cheapest level, or
// two above the contract with a jump mark for a strong minor raise of
// partner's jump shift.
void RaisePartnerLastSuit(bool& decided, WideChar& strain);

} // namespace kestrix
