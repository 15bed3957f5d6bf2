#include "bidding/common/later_round_tests.h"

#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

void MarkStrainSeen(WideChar strain, bool (&seen)[5])
{
    if (IsSuitStrain(strain)) seen[LetterToSuit(strain)] = true;
}

// Jack 1, queen 2, king 3, ace 4 over the suit's first four cards; a suit
// that is not there counts nothing.
i32 SuitHonourPoints(i32 suit)
{
    if (!IsSuit(suit)) return 0;
    i32 pts = 0;
    for (i32 k = 1; k <= 4; ++k) pts += RankPoints(HandRank(suit, k));
    return pts;
}

// `upper` is a single jump over `lower`: one level up in a higher strain,
// two levels up in a lower one.
bool SingleJumpOver(const TCallRec& upper, const TCallRec& lower)
{
    if (!HasCall(upper) || !HasCall(lower) || LevelOf(upper) == 0 || LevelOf(lower) == 0) return false;
    if (upper.Strain < lower.Strain) return LevelOf(upper) == LevelOf(lower) + 2;
    if (upper.Strain > lower.Strain) return LevelOf(upper) == LevelOf(lower) + 1;
    return false;
}

} // namespace

WideChar LongerMajor() { return HandSuitLen(kHearts) >= HandSuitLen(kSpades) ? 'h' : 's'; }

WideChar FirstBiddableOtherSuit()
{
    const i32 last = SideLastCallSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == last) continue;
        const i32 len = HandSuitLen(s);
        if (len >= 5 || (len == 4 && (HandRank(s, 1) >= kJack || IsMajorSuit(s)))) return SuitToLetter(s);
    }
    return 'b';
}

bool SideBidAllFourSuits()
{
    bool seen[5] = {};
    TCallRec b;
    SideFirstBid(b);
    MarkStrainSeen(b.Strain, seen);
    SideSecondBid(b);
    MarkStrainSeen(b.Strain, seen);
    SideThirdBid(b);
    MarkStrainSeen(b.Strain, seen);
    SideFourthBid(b);
    MarkStrainSeen(b.Strain, seen);
    SideFifthBid(b);
    MarkStrainSeen(b.Strain, seen);
    return seen[1] && seen[2] && seen[3] && seen[4];
}

bool HasQueenInLongSuits()
{
    const WideChar top = TopOfEqualLongSuits();
    if (top != '0' && HandSuitLen(LetterToSuit(top)) >= 5 && QueenInTopThree(LetterToSuit(top))) return true;
    const WideChar second = SecondFiveCardSuit();
    return second != '0' && QueenInTopThree(LetterToSuit(second));
}

bool PartnerOvercalledAtThree()
{
    TCallRec last, opp;
    SideLastCall(last);
    OppFirstBid(opp);
    const WideChar partner = PartnerLetter();
    if (!(SideOvercaller() == partner && last.By == partner && last.Level == '3' && opp.Level == '1' &&
          !PartnerIsPassedHand()))
        return false;
    const bool interOvercalls = IsConvOn("int_OvercallF");
    return (last.Strain < 'h' && IsMajorStrain(opp.Strain)) || (last.Strain >= 'h' && IsMinorStrain(opp.Strain)) ||
           (interOvercalls && last.Strain == 'h' && opp.Strain == 's') ||
           (interOvercalls && Auction.Contract.By != partner);
}

bool LongHonoursOutweighRest()
{
    const i32 longest = LongestSuit();
    const i32 first = SideFirstBidSuit();
    i32 own = SuitHonourPoints(longest) + (first == longest ? 0 : SuitHonourPoints(first));
    i32 rest = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != longest && s != first) rest += SuitHonourPoints(s);
    // When the long suit is the first-bid suit it is counted once, and the
    // other two suits count nothing.
    if (longest == first && IsSuit(longest)) rest = 0;
    return own > rest;
}

bool OppJumpOvercalled()
{
    TCallRec side, opp;
    SideFirstBid(side);
    OppFirstBid(opp);
    return SingleJumpOver(opp, side);
}

bool SideJumpOvercalled()
{
    TCallRec side, opp;
    SideFirstBid(side);
    OppFirstBid(opp);
    return SingleJumpOver(side, opp);
}

WideChar FiveFourMajorChoice()
{
    const i32 first = SideFirstBidSuit();
    const i32 longest = LongestSuit();
    if (!IsFiveFour() || longest == first) return '0';
    const bool fourMajor = (first != kSpades && HandSuitLen(kSpades) >= 4) ||
                           (first != kHearts && HandSuitLen(kHearts) >= 4);
    if (!fourMajor) return '0';
    if (first != kSpades && HandSuitLen(kSpades) >= 4 && HandRank(kSpades, 1) >= kJack && HandRank(kHearts, 1) < kJack)
        return 's';
    if (first != kHearts && HandSuitLen(kHearts) >= 4 && HandRank(kHearts, 1) >= kJack && HandRank(kSpades, 1) < kJack)
        return 'h';
    return '0';
}

} // namespace kestrix
