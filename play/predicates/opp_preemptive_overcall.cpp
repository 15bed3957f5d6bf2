#include "play/predicates/opp_preemptive_overcall.h"

#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/sides.h"

namespace kestrix {

bool OppPreemptiveOvercall()
{
    if (OppOvercaller() == ' ') return false;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (first.Level >= '3' && first.Level <= '7') return true;
    if (first.Level != '2') return false;
    if (first.Strain != 'c' && IsEnemyConvOn("TwoWeakBidF")) return true;
    return WeakJumpOvercaller != ' ';
}

} // namespace kestrix
