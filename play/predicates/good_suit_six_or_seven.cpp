#include "play/predicates/good_suit_six_or_seven.h"

#include "core/state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_lead_primitives.h"

namespace kestrix {

bool GoodSuitSixOrSevenLong()
{
    if (!IsSuit(CurSuit)) return false;
    if (!GoodTrumpHonours) MarkGoodSuitHonours();
    // Both readings come to the dummy's length at the start of play.
    const i32 n = DummyStartSuitLenOf(CurSuit);
    return GoodTrumpHonours && (n == 6 || n == 7);
}

} // namespace kestrix
