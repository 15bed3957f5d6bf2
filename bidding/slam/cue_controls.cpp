// Reads of the deal's cue-bid record against the hand's controls: the suits
// whose first-round control nobody has cue-bid yet, the kings and voids
// held, and the second-round controls the side has cue-bid.
#include "bidding/common/reads.h"
#include "bidding/slam/entries.h"

namespace kestrix {

namespace {

// The suits still marked as having had no first-round control cue-bid.
i32 CountUncuedSuits()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (UncuedSuit(s)) ++n;
    return n;
}

bool HoldsKing(i32 suit) { return KingFirstOrSecond(suit); }

} // namespace

i32 SoleUncuedSuit()
{
    if (CountUncuedSuits() != 1) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (UncuedSuit(s)) return s;
    return 0;
}

bool OneUncuedSuitLeft()
{
    const i32 s = SoleUncuedSuit();
    return s != 0 && s != SideAgreedSuitNum();
}

bool ClearControlledUncuedSuits()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 0 || HandRank(s, 1) == kAce) UncuedSuit(s) = false;
    return CountUncuedSuits() == 0;
}

bool KingOrVoidInEverySuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) != 0 && !HoldsKing(s)) return false;
    return true;
}

bool KingsInOtherThreeSuits()
{
    for (i32 cued = 1; cued <= 4; ++cued) {
        if (UncuedSuit(cued)) continue;
        bool kings = true;
        for (i32 s = 1; s <= 4; ++s)
            if (s != cued && !HoldsKing(s)) kings = false;
        if (kings) return true;
    }
    return false;
}

bool KingCueBidInSuit(i32 suit) { return IsSuit(suit) && !NoKingCueSuit(suit); }

bool KingCuesBelowTrumps()
{
    const WideChar agreed = SideAgreedSuit();
    const bool minors = KingCueBidInSuit(kClubs) && KingCueBidInSuit(kDiamonds);
    if (agreed == 'h') return minors;
    return agreed == 's' && minors && KingCueBidInSuit(kHearts);
}

bool PartnerKingCuedSuitWithoutAce()
{
    const i32 suit = PartnerLastCallSuit();
    return IsSuit(suit) && HandRank(suit, 1) != kAce && KingCueBidInSuit(suit);
}

bool HasSideAceKing()
{
    const i32 agreed = SideAgreedSuitNum();
    for (i32 s = 1; s <= 4; ++s)
        if (s != agreed && HandRank(s, 2) == kKing) return true;
    return false;
}

i32 FirstSuitWithoutAce()
{
    if (HasVoid()) return 0;
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds})
        if (HandRank(s, 1) != kAce) return s;
    return 0;
}

bool QueenOrVoidInThreeSuits()
{
    i32 suits = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 0 || HandRank(s, 2) == kQueen || HandRank(s, 3) == kQueen) ++suits;
    const i32 agreed = SideAgreedSuitNum();
    const bool agreedThirdLow = !IsSuit(agreed) || HandRank(agreed, 3) < kQueen;
    return suits == 3 && agreedThirdLow;
}

} // namespace kestrix
