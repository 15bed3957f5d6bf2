#include "bidding/common/hand_predicates.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

bool BothMinorsStopped()
{
    CursorScope keep(CurSuit);
    CurSuit = kClubs;
    if (!CurSuitStopped()) return false;
    CurSuit = kDiamonds;
    return CurSuitStopped();
}

WideChar SevenCardSuit()
{
    if (SpadeLen >= 7) return 's';
    if (HeartLen >= 7) return 'h';
    if (DiamondLen >= 7) return 'd';
    if (ClubLen >= 7) return 'c';
    return '0';
}

bool LacksFirstBidSuitSupport()
{
    TCallRec first;
    SideFirstBid(first);
    switch (first.Strain) {
    case 'c': return ClubLen < 4;
    case 'd': return DiamondLen < 4;
    case 'h': return !(HeartLen >= 4 || (HeartLen == 3 && HandRank(kHearts, 1) >= kJack));
    case 's': return !(SpadeLen >= 4 || (SpadeLen == 3 && HandRank(kSpades, 1) >= kJack));
    default: return true;
    }
}

i32 AceKingCount()
{
    i32 aceKingSuits = 0;
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit)
        if (HandRank(suit, 2) == kKing) ++aceKingSuits;
    return (CountAces() + aceKingSuits) / 2;
}

} // namespace kestrix
