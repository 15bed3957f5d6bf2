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

WideChar TwoStepsAboveContract()
{
    switch (Auction.Contract.Strain) {
    case 'c': return 'h';
    case 'd': return 's';
    case 'h': return 'c';
    case 's': return 'd';
    default: return 'b';
    }
}

WideChar StepAboveContract(i32 n)
{
    if (n != 1 && n != 2) return 'b';
    const bool one = n == 1;
    switch (Auction.Contract.Strain) {
    case 'd': return one ? 'h' : 's';
    case 'h': return one ? 's' : 't';
    case 's': return one ? 't' : 'c';
    case 't': return one ? 'c' : 'd';
    default: return 'b';
    }
}

} // namespace kestrix
