#include "bidding/common/rebid_tools.h"

#include "core/cursor_scope.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

namespace {
bool SuitStopped(i32 suit)
{
    CurSuit = suit;
    return CurSuitStopped();
}
} // namespace

bool OtherMajorMinorStopped()
{
    const i32 first = SideFirstBidSuit();
    const i32 partner = PartnerLastCallSuit();
    CursorScope keep(CurSuit);
    // The minor is looked at only when the major is stopped.
    if (!SuitStopped(first == kSpades ? kHearts : kSpades)) return false;
    return SuitStopped(partner == kClubs ? kDiamonds : kClubs);
}

WideChar StopperShowStrain()
{
    CursorScope keep(CurSuit);
    const WideChar agreed = SideAgreedSuit();
    if (agreed == 'c' && SuitStopped(kDiamonds)) return 'd';
    if (agreed != 'c' && agreed != 'd') return '0';
    if (SuitStopped(kHearts)) return 'h';
    if (SuitStopped(kSpades)) return 's';
    return '0';
}

} // namespace kestrix
