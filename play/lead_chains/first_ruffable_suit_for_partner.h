// The first suit the leader holds, dealt without the king or ace, that the
// side holds four or more of and partner is void in while holding trumps;
// 0 when none, and always 0 in notrump. CurSuit comes back.
#pragma once

#include "core/state.h"

namespace kestrix {

i32 FirstRuffableSuitForPartner();

} // namespace kestrix
