#include "core/first_bid_tests.h"

#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

bool SideFirstBidStrongTwo()
{
    TCallRec fb;
    SideFirstBid(fb);
    if (SideOvercaller() != ' ') return false;
    if (fb.Level != '2') return false;
    return fb.Strain == 'c' || (fb.Strain == 'd' && IsConvOn("BenjF"));
}

i32 PreemptTricks()
{
    TCallRec fb;
    SideFirstBid(fb);
    if (fb.By != PartnerLetter() || fb.Level < '3' || fb.Level > '7') return 0;
    const bool major = fb.Strain >= 'h';
    const bool vul = IsSideVul();
    if ((fb.Level == '4' && major) || (fb.Level == '5' && !major)) return vul ? 9 : 8;
    if (fb.Level == '3') return vul ? 7 : 6;
    if (fb.Level == '4') return vul ? 6 : 7;
    return 0;
}

} // namespace kestrix
