#include "bidding/common/next_suit_above_contract.h"

namespace kestrix {

WideChar NextSuitAboveContract()
{
    switch (Auction.Contract.Strain) {
    case 'c': return 'd';
    case 'd': return 'h';
    case 'h': return 's';
    case 's': return 'c';
    default: return 'b';
    }
}

} // namespace kestrix
