#include "bidding/competitive/other_major_of_opp_first.h"

#include "core/sides.h"

namespace kestrix {

WideChar OtherMajorOfOppFirst()
{
    TCallRec first;
    OppFirstBid(first);
    return first.Strain == 's' ? 'h' : 's';
}

} // namespace kestrix
