#include "bidding/common/side_suit_ace_king.h"

#include "bidding/common/reads.h"
#include "core/sides.h"

namespace kestrix {

bool SideSuitAceKing()
{
    const WideChar agreed = SideAgreedSuit();
    for (i32 suit = 1; suit <= 4; ++suit) {
        if (SuitToLetter(suit) == agreed) continue;
        if (RankAt(suit, 2) == kKing) return true;
    }
    return false;
}

} // namespace kestrix
