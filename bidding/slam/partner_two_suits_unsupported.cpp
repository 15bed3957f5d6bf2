#include "bidding/common/reads.h"
#include "bidding/slam/entries.h"
#include "core/sides.h"

namespace kestrix {

bool PartnerTwoSuitsUnsupported()
{
    TCallRec first{}, second{}, third{}, fourth{}, fifth{};
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    SideFourthBid(fourth);
    SideFifthBid(fifth);
    if (!MadeByPartner(first)) return false;
    const WideChar repeated = third.Strain;
    if (fifth.Strain != repeated || repeated == first.Strain || repeated == second.Strain || repeated == fourth.Strain)
        return false;
    return first.Strain != second.Strain && first.Strain != fourth.Strain;
}

} // namespace kestrix
