#include "bidding/common/hand_tests.h"

#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "core/auction_position.h"
#include "bidding/common/auction_suits.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

bool Filled(i32 suit, i32 slot) { return HandRank(suit, slot) != 0; }
i32 SuitOfCall(const TCallRec& c) { return LetterToSuit(c.Strain); }

} // namespace

bool WantsTakeoutDouble()
{
    const i32 sp = HCPWithShortPts();
    TCallRec ofb;
    OppFirstBid(ofb);
    const i32 ofs = SuitOfCall(ofb);
    const bool fourFourFourOne = !IsNot4441();
    if (!HasPassed() && CanDoubleForTakeout()) {
        if (HasTakeoutDblPoints() && (sp >= 16 || (HasThreeSuitSupport() && (sp >= 13 || TotalPts >= 12))))
            return true;
        if (sp >= 12 && sp <= 15 && fourFourFourOne && IsSuit(ofs) && HandSuitLen(ofs) <= 1) return true;
        const WideChar partner = SeatToLetter(PartnerOf(BidSeat));
        if (IsPassedHand() && Intervener != partner && Intervener != BidLetter && Intervener != '0' &&
            HasTakeoutDblPoints() &&
            (sp >= 16 || ((sp >= 10 || (sp == 9 && fourFourFourOne)) && sp <= 15 && HasThreeSuitSupport())))
            return true;
        return IsPassedHand() && HCP >= 9 && HCP <= 11 && HasThreeSuitSupport() && HasTakeoutDblPoints();
    }
    if (IsPassedHand() || sp < 12) return false;
    if (IsBalanced() && LongestSuit() != ofs) return true;
    return fourFourFourOne && IsSuit(ofs) && HandSuitLen(ofs) <= 1;
}

bool HasBothMajorsForEntry()
{
    const i32 s = SpadeLen, h = HeartLen;
    if (s == 5 && h == 5) return true;
    if (s >= 5 && h == 4 && TotalPts < 16) return false;
    if (h >= 5 && s >= 4) return true;
    if (HCP >= 16 && HCP <= 18 && HasFirmStopper(true) && s >= 4 && h >= 3 && HandRank(2, 2) >= kQueen) return false;
    if (s >= 3 && HandRank(1, 2) >= kQueen && h >= 4 && LongestSuitLen() < 6 && HCPWithShortPts() >= 16) return false;
    return s >= 4 && h >= 3 && HandRank(2, 2) >= kQueen && LongestSuitLen() < 6 && HCPWithShortPts() >= 16;
}

bool HasFiveOfOppsOtherMajor()
{
    TCallRec ofb;
    OppFirstBid(ofb);
    return (ofb.Strain == 's' && HeartLen >= 5) || (ofb.Strain == 'h' && SpadeLen >= 5);
}

bool HasFourInOtherMajorOfOppSecond()
{
    TCallRec ofb, osb;
    OppFirstBid(ofb);
    OppSecondBid(osb);
    return (osb.Strain == 's' && ofb.Strain != 'h' && HeartLen >= 4) ||
           (osb.Strain == 'h' && ofb.Strain != 's' && SpadeLen >= 4);
}

i32 SecondMajorLength() { return LongestSuit() == kSpades ? HeartLen : SpadeLen; }

bool HasLengthInContractStrain()
{
    const TCallRec& c = Auction.Contract;
    const i32 level = LevelNum(c.Level);
    if (c.Strain == 't') return level == 4 || level == 5;
    const i32 s = LetterToSuit(c.Strain);
    if (!IsSuit(s) || level < 1 || level > 5) return false;
    return HandSuitLen(s) >= 6 - level;
}

i32 LenInSideThirdBidSuit()
{
    TCallRec third;
    SideThirdBid(third);
    const i32 s = SuitOfCall(third);
    return IsSuit(s) ? HandSuitLen(s) : 0;
}

bool FirstUnshownSuitStopped()
{
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs})
        if (!SideShownSuit(s)) return HasStopperOrJxxx(s);
    return false;
}

bool PoorLongSuit()
{
    const i32 ls = LongestSuit();
    if (ls == 0) return false;
    const i32 len = HandSuitLen(ls), r1 = HandRank(ls, 1), r2 = HandRank(ls, 2);
    return (len >= 7 && r1 < kQueen) || (len == 6 && r1 < kQueen && r2 < kTen) || (len == 5 && r2 < kQueen);
}

i32 SuitQualityCount(i32 suit)
{
    if (!IsSuit(suit) || HandRank(suit, 1) < kQueen) return 0;
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k)
        if (HandRank(suit, k) >= kTen) ++n;
    return n;
}

i32 EqualSuitsQuality(WideChar& suit)
{
    const WideChar twoSuiter = TwoSuiterLongSuit();
    const WideChar topEq = TopOfEqualLongSuits();
    i32 m = LetterToSuit(twoSuiter != '0' ? twoSuiter : topEq);
    const WideChar otherLetter = OtherFourCardSuitOrNT();
    const i32 o = LetterToSuit(otherLetter);
    const i32 q = SuitQualityCount(m);
    TCallRec ofb, osb;
    OppFirstBid(ofb);
    OppSecondBid(osb);
    const bool noSecond = osb.By == ' ' || osb.By == 0;
    const bool oSuit = IsSuit(o);
    auto rate = [](i32 suit) { return SuitQualityCount(suit) + (HandSuitLen(suit) >= 6 ? 6 : 5); };
    if (q >= 2 && oSuit && otherLetter > ofb.Strain && noSecond && (HandRank(o, 1) < kQueen || HandRank(o, 2) < kTen))
        return rate(m);
    if (twoSuiter == '0' && IsMajorSuit(m) && IsMinorSuit(o)) {
        suit = topEq;
        return rate(m);
    }
    if (IsMajorStrain(twoSuiter) && IsMinorSuit(o) && twoSuiter != ofb.Strain && twoSuiter != osb.Strain)
        return rate(m);
    const bool upOne = q >= 2 && oSuit && otherLetter != 'h' && otherLetter > ofb.Strain && noSecond;
    const bool freshOne = q == 0 && oSuit && otherLetter != ofb.Strain && otherLetter != osb.Strain;
    if (upOne || freshOne) {
        suit = otherLetter;
        m = o;
    }
    return rate(m);
}

i32 CountJT9Suits()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        for (i32 k = 2; k <= 3; ++k)
            if (HandRank(s, k) == kJack && HandRank(s, k + 1) == kTen && HandRank(s, k + 2) == kTen - 1) {
                ++n;
                break;
            }
    }
    return n;
}

bool IsClubDiamondHeartSequence()
{
    TCallRec fb, sb, tb;
    SideFirstBid(fb);
    SideSecondBid(sb);
    SideThirdBid(tb);
    return fb.Strain == 'c' && sb.Strain == 'd' && tb.Strain == 'h';
}

WideChar FourthSuitStrain(bool flag)
{
    MarkSuitsShownBySide();
    if (OppFirstBidSuit() != -1 || SideJumpBid()) return 'b';
    if (HasJumpShifted() && flag) return 'b';
    if (PartnerJumpShifted() && !(!flag && LevelNum(HumanBid.Level) == 4 && HumanBid.Strain < 's')) return 'b';
    if (SideTwoOverOne() && Auction.Contract.Level != '2' && Auction.Contract.Strain >= 'h' &&
        !(LevelNum(HumanBid.Level) == 3 && HumanBid.Strain < 'h'))
        return 'b';
    const bool s = SideShownSuit(kSpades), h = SideShownSuit(kHearts), d = SideShownSuit(kDiamonds),
               c = SideShownSuit(kClubs);
    if (!s && h && d && c) {
        if (SpadeLen < 4 && IsClubDiamondHeartSequence()) {
            Auction.NewLevel = '2';
            MarkJumpShift('s');
        }
        return 's';
    }
    if (s && !h && d && c) return 'h';
    if (s && h && !d && c) return 'd';
    if (s && h && d && !c) return 'c';
    return 'b';
}

bool HasVoidInUnbidSuit()
{
    MarkSuitsShownBySide();
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs})
        if (!SideShownSuit(s) && HandSuitLen(s) == 0) return true;
    return false;
}

bool HasUnguardedOppSuit()
{
    CollectOppBidSuits();
    const WideChar partner = SeatToLetter(PartnerOf(BidSeat));
    for (i32 s : {AuctionSuit1, AuctionSuit2, AuctionSuit3, AuctionSuit4}) {
        if (!IsSuit(s) || HandSuitLen(s) < 2 || HandRank(s, 1) >= kKing) continue;
        if (s == CurSuit || !UncuedSuit(s) || s == SideAgreedSuitNum()) continue;
        if (SplinterBid.Bidder == partner && LetterToSuit(SplinterBid.Strain) == s) continue;
        return true;
    }
    return false;
}

bool AceAskUnsuitable()
{
    if (Auction.Contract.Level >= '5' && LevelNum(Auction.Contract.Level) != 0) return true;
    if (HasVoidInUnbidSuit() || HasWeakDoubletonInUnbidSuit() || HasUnguardedOppSuit()) return true;
    return Auction.Contract.Level > '3' && LevelNum(Auction.Contract.Level) != 0 && IsConvOn("GerberF");
}

i32 SecondSuitNum()
{
    i32 main = 0;
    if (TopOfEqualLongSuits() != '0') main = kSpades;
    else if (LongestSuitLen() >= 5) main = LongestSuit();
    for (i32 s = 1; s <= 4; ++s)
        if (s != main && HandRank(s, 1) >= kJack && Filled(s, 4)) return s;
    return 0;
}

WideChar FourCardSideSuit()
{
    if (LongestSuit() == 0) return 'b';
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs})
        if (HandSuitLen(s) == 4) return SuitToLetter(s);
    return 'b';
}

bool HasSuitHeadedByKing()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 1) == kKing) return true;
    return false;
}

bool NoSuitHeadedByKingOrAce()
{
    if (HasVoid() || HasSingleton()) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 1) >= kKing) return false;
    return true;
}

bool SideStrongTwoAuction()
{
    TCallRec fb, sb, tb, b4;
    SideFirstBid(fb);
    SideSecondBid(sb);
    SideThirdBid(tb);
    SideFourthBid(b4);
    const bool benj = IsConvOn("BenjF");
    const bool noSecond = sb.By == ' ' || sb.By == 0;
    auto is = [](const TCallRec& c, WideChar l, WideChar s) { return c.Level == l && c.Strain == s; };
    if (benj && fb.Strain == 'c' && (is(sb, '2', 'd') || noSecond)) return true;
    if (benj && fb.Strain == 'c') return false;
    const WideChar overcaller = OppOvercaller();
    if (noSecond && overcaller != ' ' && overcaller != 0) return true;
    if (!benj) return is(sb, '2', 'd');
    return is(sb, '2', 'h') || (is(sb, '2', 'd') && is(tb, '3', 'c') && is(b4, '3', 't'));
}

bool SideWeakTwoOn() { return SideOpenedWeakTwo() && IsConvOn("TwoWeakBidF"); }

bool StrongTwoClubOpening() { return SideWeakTwoOn() && SideFirstBidStrongTwo(); }

i32 FeatureSuitNum()
{
    const i32 opened = SideFirstBidSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == opened) continue;
        if (HandRank(s, 1) == kAce || (HandRank(s, 1) == kKing && Filled(s, 2)) ||
            (HandRank(s, 1) == kQueen && HandRank(s, 2) == kJack && Filled(s, 3)))
            return s;
    }
    return 0;
}

WideChar OtherMajorThreeCards()
{
    TCallRec fb;
    SideFirstBid(fb);
    if (fb.Strain == 's' && HeartLen >= 3) return 'h';
    if (fb.Strain == 'h' && SpadeLen >= 3) return 's';
    return 'b';
}

WideChar SideSuitForSixFour()
{
    TCallRec sb;
    SideSecondBid(sb);
    const i32 second = SuitOfCall(sb);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == second || s == CurSuit) continue;
        if (Filled(s, 5) || (HandSuitLen(s) == 4 && HandRank(s, 2) >= kJack)) return SuitToLetter(s);
    }
    return 'b';
}

void UnbidSuitsStopped(bool flag, i32& wanted, i32& stopped)
{
    if (flag) {
        stopped = 0;
        return;
    }
    TCallRec fb, last;
    SideFirstBid(fb);
    SideLastCall(last);
    const i32 a = SuitOfCall(fb), b = SuitOfCall(last);
    if (IsSuit(a) && IsSuit(b) && a != b) {
        wanted = 2;
        i32 c = 0, d = 0;
        OtherTwoOfFour(a, b, c, d);
        stopped = (HasStopperOrJxxx(c) ? 1 : 0) + (HasStopperOrJxxx(d) ? 1 : 0);
    } else {
        wanted = 3;
        stopped = CountStoppedSuits(true);
    }
}

bool WeakClubShortHand()
{
    if (HandSuitLen(kClubs) != 1 || !(!IsNot4441() || IsFiveFour())) return false;
    return (IsConvOn("T12_14") && TotalPts <= 10) || (IsConvOn("T15_17") && HCP <= 7) ||
           (IsConvOn("T16_18") && HCP <= 6);
}

namespace {

// The hand's length in the major the opponents opened beside, when they
// have not bid it since; -1 when their first bid was not in a major.
i32 LenInOppsOtherMajor()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    if (first.Strain != 'h' && first.Strain != 's') return -1;
    const WideChar other = first.Strain == 'h' ? 's' : 'h';
    if (second.Strain == other) return -1;
    return HandSuitLen(LetterToSuit(other));
}

} // namespace

bool HasFourOfOppsOtherMajor() { return LenInOppsOtherMajor() >= 4; }
bool HasThreeOfOppsOtherMajor() { return LenInOppsOtherMajor() >= 3; }

i32 TwoSuiterSuitQuality(WideChar& strain)
{
    i32 suit = LetterToSuit(TwoSuiterLongSuit());
    if (!IsSuit(suit)) {
        strain = OtherFourCardSuitOrNT();
        suit = LetterToSuit(strain);
    }
    const i32 q = SuitQualityCount(suit);
    return q + (IsSuit(suit) && HandSuitLen(suit) >= 6 ? 6 : 5);
}

bool FirstVoidIsStrain(WideChar strain) { return HasVoid() && SuitOfLength(0) == strain; }

} // namespace kestrix
