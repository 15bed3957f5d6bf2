#include "bidding/competitive/two_opening_services.h"

#include "core/conventions.h"
#include "core/sides.h"

namespace kestrix {

namespace {
bool Is(const TCallRec& bid, WideChar level, WideChar strain) { return bid.Level == level && bid.Strain == strain; }
} // namespace

bool SideStrongTwoAuction()
{
    TCallRec first, second, third, fourth;
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    SideFourthBid(fourth);
    const bool benjamin = IsConvOn("BenjF");
    const bool secondMissing = second.By == ' ' || second.By == 0;
    // A Benjamin two clubs: the side's first bid in clubs, its second 2D or none.
    if (benjamin && first.Strain == 'c' && (Is(second, '2', 'd') || secondMissing)) return true;
    if (benjamin && first.Strain == 'c') return false;
    const WideChar overcaller = OppOvercaller();
    if (secondMissing && overcaller != ' ' && overcaller != 0) return true;
    if (!benjamin) return Is(second, '2', 'd');
    return Is(second, '2', 'h') || (Is(second, '2', 'd') && Is(third, '3', 'c') && Is(fourth, '3', 't'));
}

} // namespace kestrix
