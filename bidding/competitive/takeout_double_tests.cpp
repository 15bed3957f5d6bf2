#include "bidding/competitive/takeout_double_tests.h"

#include "bidding/common/reads.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix {

namespace {

bool FourWithJackTop(i32 suit) { return HandSuitLen(suit) >= 4 && HandRank(suit, 1) >= kJack; }

// Six cards, five headed by the jack or better, or four with the jack or
// better second.
bool ShowableSuit(i32 suit)
{
    const i32 len = HandSuitLen(suit);
    return len >= 6 || (len >= 5 && HandRank(suit, 1) >= kJack) || (len >= 4 && HandRank(suit, 2) >= kJack);
}

bool Unshown(i32 suit) { return !SideShownSuit(suit); }

} // namespace

bool HasUnbidGoodMajor()
{
    const WideChar topEqual = TopOfEqualLongSuits();
    const i32 refSuit = topEqual != '0' ? LetterToSuit(topEqual) : SideFirstBidSuit();
    const i32 oppLast = LetterToSuit(OppLastSuit());
    const i32 oppFirst = OppFirstBidSuit();
    for (const i32 major : {kSpades, kHearts}) {
        if (HandSuitLen(major) < 5 && !FourWithJackTop(major)) continue;
        if (major != refSuit && major != oppLast && major != oppFirst) return true;
    }
    return false;
}

bool SideSecondBidDoubled()
{
    TCallRec oppLast;
    OppLastCall(oppLast);
    TCallRec second;
    SideSecondBid(second);
    return oppLast.By == 'D' && oppLast.Strain == second.Strain && LhoIsPassedHand();
}

bool SideBidTkOutDoubled()
{
    TCallRec oppLast;
    OppLastCall(oppLast);
    TCallRec sideLast;
    SideLastCall(sideLast);
    return oppLast.By == 'D' && oppLast.Level == sideLast.Level && oppLast.Strain == sideLast.Strain &&
           !OppPenaltyDoubled();
}

WideChar BestUnshownSuit()
{
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    const WideChar ob = oppFirst.Strain;
    const i32 longest = LongestSuit();
    const bool noLongest = longest == 0;

    // A passed hand with a long minor and four cards in a major shows the
    // major when the opponents have found their fit.
    const bool passedMinorHand =
        IsPassedHand() && LongestSuitLen() < 8 && longest > kHearts && OppAgreedSuit() != 'b';
    if (Unshown(kSpades) && passedMinorHand && SpadeLen >= 4) return 's';
    if (Unshown(kHearts) && passedMinorHand && HeartLen >= 4) return 'h';

    if (Unshown(kSpades) && (ShowableSuit(kSpades) || (noLongest && SpadeLen == 4 && HeartLen == 4) ||
                             (SpadeLen == 5 && HeartLen == 5)))
        return 's';
    if (Unshown(kHearts) && ShowableSuit(kHearts)) return 'h';

    if (Unshown(kDiamonds) && DiamondLen == 4 && HandRank(kDiamonds, 1) >= kJack && noLongest) {
        const WideChar major = OtherMajor();
        if (HandSuitLen(LetterToSuit(major)) >= 4) return major;
    }
    if (Unshown(kDiamonds) && (ShowableSuit(kDiamonds) || (noLongest && DiamondLen == 4 && ClubLen == 4) ||
                               (DiamondLen == 5 && ClubLen == 5))) {
        if (ob == 'c' && Unshown(kSpades) && SpadeLen == DiamondLen) return 's';
        if (ob == 'c' && Unshown(kHearts) && HeartLen == DiamondLen) return 'h';
        return 'd';
    }
    if (Unshown(kClubs) && ShowableSuit(kClubs)) {
        if (ob == 'd' && Unshown(kSpades) && SpadeLen == ClubLen) return 's';
        if (ob == 'd' && Unshown(kHearts) && HeartLen == ClubLen) return 'h';
        return 'c';
    }
    return 'b';
}

void CancelResponderCall(bool& decided)
{
    SpecialCallF = false;
    decided = false;
}

void PreferMajorResponse(bool decided, WideChar& strain, WideChar sideFirstStrain)
{
    if (!decided || Auction.Contract.Level != '1' || HCP >= 16) return;
    const bool majorOverDiamonds =
        (SpadeLen >= 4 && DiamondLen <= SpadeLen) || (HeartLen >= 4 && DiamondLen <= HeartLen);
    const bool majorOverClubs = (SpadeLen >= 4 && ClubLen <= SpadeLen) || (HeartLen >= 4 && ClubLen <= HeartLen);
    if (!((strain == 'd' && majorOverDiamonds) || (strain == 'c' && majorOverClubs))) return;
    strain = HeartLen >= 4 ? 'h' : 's';
    // A heart response over partner's spades keeps the two-over-one mark.
    if (!(sideFirstStrain == 's' && strain == 'h')) ClearSideTwoOverOne();
}

} // namespace kestrix
