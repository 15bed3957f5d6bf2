// The round-6 call on a long suit: the suit itself (at the five level with
// a long strong minor), partner's major over 3NT, 6NT over partner's 4NT,
// a pass of partner's 3NT, else the preference or notrump by the side's
// fourth bid.
#include "bidding/late_rounds/round6_long_suit.h"

#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/late_rounds/entries.h"

namespace kestrix {

namespace {

i32 Dealt(i32 suit, i32 k) { return IsSuit(suit) && k >= 1 && k <= 13 ? BidHand[suit][k].Rank : 0; }

bool PartnersContract(WideChar level, WideChar strain)
{
    return Auction.Contract.Level == level && Auction.Contract.Strain == strain &&
           Auction.Contract.By == PartnerLetter();
}

void Bid(bool& Decided, WideChar strain)
{
    MakeBid(strain);
    Decided = true;
}

bool LongSuitOfItsOwn(bool& Decided, i32 l, i32 n)
{
    if (n < 7) return false;
    const WideChar strain = SuitToLetter(l);
    const bool solid = Dealt(l, 3) == kQueen && Dealt(l, 2) == kKing && Dealt(l, 1) == kAce;
    const bool aceKing = Dealt(l, 1) == kAce && Dealt(l, 2) == kKing && strain > Auction.Contract.Strain &&
                         LongSuitQuality() + n >= 10 && QuickTricks < 3;
    if (!solid && !aceKing) return false;
    Auction.NewLevel = n >= 8 && IsMinorSuit(l) && n + LongSuitQuality() >= 11 ? '5' : '1';
    Bid(Decided, strain);
    return true;
}

bool MajorOverPartnersNotrump(bool& Decided, i32 l, i32 n)
{
    const i32 f = SideFirstBidSuit();
    if (n < 7 || !PartnersContract('3', 't') || !IsMajorSuit(f) || f == l || !IsMinorSuit(l)) return false;
    if (Dealt(f, 2) < kQueen || LengthOf(f) < 6) return false;
    if (SuitToLetter(l) != OtherFiveCardSuit() || QuickTricks != 2 || !HasVoid() || !TwoOrMoreVoids()) return false;
    Bid(Decided, SuitToLetter(f));
    return true;
}

bool SixNotrumpOverFour(bool& Decided)
{
    if (!PartnersContract('4', 't') || BlackwoodAsker != 'b' || HCP < 14 || QuickTricks < 3 || !IsBalanced())
        return false;
    Auction.NewLevel = '6';
    Bid(Decided, 't');
    MarkSideJumpBid();
    return true;
}

bool PassPartnersNotrump(i32 l)
{
    if (l != 0 || !PartnersContract('3', 't') || HCP >= 15 || QuickTricks != 2 || !HasVoid() || TwoOrMoreVoids())
        return false;
    PassChosenF = true;
    return true;
}

} // namespace

void Round6LongSuitBid(bool& Decided)
{
    const i32 l = LongestSuit();
    const i32 n = LongestSuitLen();
    GetBidderQuickTricks(QuickTricks);
    if (LongSuitOfItsOwn(Decided, l, n) || MajorOverPartnersNotrump(Decided, l, n) || SixNotrumpOverFour(Decided) ||
        PassPartnersNotrump(l))
        return;
    WideChar strain = 'b';
    ChoosePreferenceOrNT(true, Decided, strain);
    if (Decided) MakeBid(strain);
}

} // namespace kestrix
