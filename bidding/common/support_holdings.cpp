#include "bidding/common/support_holdings.h"

#include "bidding/common/reads.h"
#include "core/bid_evaluators.h"
#include "core/sides.h"

namespace kestrix {

bool EnoughKingsForAgreed()
{
    const i32 kings = CountKings();
    const WideChar agreed = SideAgreedSuit();
    if (kings >= 2) return true;
    if (kings == 1) return agreed == 'c' || agreed == 'd' || agreed == 'b';
    return agreed == 'c';
}

bool HasAJxOrKJxInOppSuit()
{
    const WideChar their = OppLastSuit();
    if (!IsSuitStrain(their)) return false;
    const i32 suit = LetterToSuit(their);
    const i32 top = RankAt(suit, 1);
    return LengthOf(suit) == 3 && (top == kAce || top == kKing) && RankAt(suit, 2) == kJack;
}

} // namespace kestrix
