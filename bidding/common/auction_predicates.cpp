#include "bidding/common/auction_predicates.h"

#include "bidding/common/auction_suits.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

bool BenjTwoClubAuction()
{
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    return IsConvOn("BenjF") && first.Strain == 'c' && (CallIs(second, '2', 'd') || !HasCall(second));
}

bool IsNextSuitUpResponse()
{
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    return (first.Strain == 'd' && CallIs(second, '2', 'h')) || (first.Strain == 'h' && CallIs(second, '2', 's')) ||
           (first.Strain == 's' && CallIs(second, '3', 'c'));
}

bool SideLastCallIsGame()
{
    TCallRec last;
    SideLastCall(last);
    return ContractLevel() < 6 && (CallIs(last, '4', 'h') || CallIs(last, '4', 's') || CallIs(last, '5', 'c') ||
                                   CallIs(last, '5', 'd') || CallIs(last, '3', 't'));
}

bool AtMostThreeOfOtherMajor()
{
    const WideChar last = OppLastSuit();
    return (last == 'h' && SpadeLen <= 3) || (last == 's' && HeartLen <= 3);
}

// A notrump contract has no suit: its length counts nothing.
i32 ContractStrainLength()
{
    const i32 s = LetterToSuit(Auction.Contract.Strain);
    return IsSuit(s) ? HandSuitLen(s) : 0;
}

WideChar LongerSideSuitStrain()
{
    TCallRec first, third;
    SideFirstBid(first);
    SideThirdBid(third);
    const i32 f = LetterToSuit(first.Strain), t = LetterToSuit(third.Strain);
    const i32 fl = IsSuit(f) ? HandSuitLen(f) : 0, tl = IsSuit(t) ? HandSuitLen(t) : 0;
    return tl > fl ? third.Strain : first.Strain;
}

bool ShortInPartnersSuit()
{
    if (!PartnerMadeSideFirstBid()) return false;
    const i32 s = SideFirstBidSuit();
    if (!IsSuit(s)) return false;
    return HandSuitLen(s) <= 2 || (s == SideAgreedSuitNum() && ContractLevel() >= 5);
}

bool LastCallSuitUnstopped()
{
    const i32 s = SideLastCallSuit();
    return IsSuit(s) && !HasStopperOrJxxx(s);
}

WideChar SuitWithFourTopCards()
{
    const i32 s = TopFiveTens(kSpades), h = TopFiveTens(kHearts), d = TopFiveTens(kDiamonds);
    if (s == 4 && s >= h && s >= d) return 's';
    if (h == 4 && h > s && h >= d) return 'h';
    if (d == 4 && d > s && d > h) return 'd';
    return '0';
}

void SetJumpShiftLevel(WideChar strain)
{
    if (strain > Auction.Contract.Strain) SetNextLevel();
    else SetJumpLevel();
    MarkJumpShift(strain);
}

} // namespace kestrix
