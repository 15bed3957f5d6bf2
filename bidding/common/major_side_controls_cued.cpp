#include "bidding/common/major_side_controls_cued.h"

#include "core/sides.h"
#include "core/state.h"

namespace kestrix {

bool MajorSideControlsCued()
{
    const auto shown = [](i32 s) { return !NoKingCueSuit(s); };
    const WideChar agreed = SideAgreedSuit();
    if (agreed == 'h') return shown(kDiamonds) && shown(kClubs);
    if (agreed == 's') return shown(kHearts) && shown(kDiamonds) && shown(kClubs);
    return false;
}

} // namespace kestrix
