#include "bidding/opener_rebid/slam_hand_tests.h"

#include "bidding/common/hand_predicates.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

bool GrandSlamForceHand()
{
    const i32 aces = CountAces();
    const i32 score = AceKingCount();
    const bool shape = (HasVoid() && score == 2) || score == 3 || (HasSingleton() && aces == 3 && score == 2);
    if (!shape) return false;
    return AdjPts >= 26 || (AdjPts >= 25 && RankAt(SideAgreedSuitNum(), 1) >= kQueen);
}

bool LongSuitJackSecond() { return RankAt(LongestSuit(), 2) >= kJack; }

} // namespace kestrix
