#include "bidding/common/suit_hcp.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"

namespace kestrix {

i32 SuitHCP(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return CurSuitHCP();
}

} // namespace kestrix
