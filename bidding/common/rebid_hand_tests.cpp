#include "bidding/common/rebid_tools.h"

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"

namespace kestrix {

bool HasAKQJOtherSuit()
{
    const i32 last = SideLastCallSuit();
    // The jack fourth means the ace, king and queen above it.
    for (i32 s = 1; s <= 4; ++s)
        if (s != last && HandRank(s, 4) == kJack) return true;
    return false;
}

bool HasWeakUnbidSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (HandRank(s, 1) <= kJack && HandSuitLen(s) >= 3 && !IsCurSuitSideLong() && IsUnbidSuit(s)) return true;
    }
    return false;
}

bool ControlsBetweenSuits()
{
    TCallRec fourth, last;
    SideFourthBid(fourth);
    SideLastCall(last);
    const auto ace = [](i32 suit) { return HandRank(suit, 1) == kAce; };
    switch (fourth.Strain) {
    case 'c':
        if (last.Strain == 'd') return true;
        if (last.Strain == 'h') return ace(kDiamonds);
        if (last.Strain == 's') return ace(kHearts) && ace(kDiamonds);
        return false;
    case 'd':
        if (last.Strain == 'h') return true;
        if (last.Strain == 's') return ace(kHearts);
        return false;
    case 'h': return last.Strain == 's';
    default: return false;
    }
}

} // namespace kestrix
