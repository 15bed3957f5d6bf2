// The takeout-double rebid, main rules, first half: the jump shifts and the
// side's doubled second bid, the answers to partner's 2NT, the passes and
// preferences after the side's doubles, and the agreed suits, slam tries and
// long suits. CurSuit holds the suit of partner's last call.
#include "bidding/common/ace_asks.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/takeout_double_rebid_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::competitive {

namespace {

using Rule = RuleOf<TkOutDblRebidFrame>;


bool PartnerBidTwoNotrump(const TkOutDblRebidFrame& f) { return IsTwoNotrump(f.PartnerLast); }
bool PartnerNeitherDoubledNorPassed(const TkOutDblRebidFrame& f)
{
    return f.PartnerLast.By != 'D' && !f.PartnerPassedLast();
}
// The side's fifth-bid cell shows the contract doubled.
bool FifthBidMarkedDoubled()
{
    TCallRec fifth = kEmptyCall;
    SideFifthBid(fifth);
    return fifth.By == 'D';
}

// ---- Jump shifts and the side's double.
bool PassAfterOwnJumpShift(TkOutDblRebidFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || !f.AgreedIsPartners() || f.AgreedSuit == f.SecondStrain() ||
        !HasJumpShifted() || f.PartnerStrain() == 't' || AdjPts >= 19 || !OppHasNoSecondBid() || SideJumpBid())
        return false;
    return f.PassWithoutClosing();
}

bool RaisePartnersMajorAfterOwnJumpShift(TkOutDblRebidFrame& f)
{
    if (IsGameReached() || !HasJumpShifted() || !IsMajorStrain(f.PartnerStrain()) || f.PartnerSuitLen < 3 ||
        TotalPts < 6)
        return false;
    return f.AgreeBidAt('1', f.PartnerStrain());
}

bool JumpInLongSuitAfterDoubledSecondBid(TkOutDblRebidFrame& f)
{
    if (!ContractAtMost('3') || !f.SecondBidMarkedDoubled() || !f.PartnerRepeatsSecondStrain() || AdjPts < 16 ||
        f.LongestLen < 6 || f.LongestCard(3) != kQueen)
        return false;
    if (ContractAt('2') && f.LongestLetter > ContractStrain() && !PartnerHoldsContract() && !ContractRedoubled())
        MarkJumpShift(f.LongestLetter);
    return f.BidAt('3', f.LongestLetter);
}

bool RaiseAfterDoubledSecondBid(TkOutDblRebidFrame& f)
{
    if (IsGameReached() || !f.SecondBidMarkedDoubled() || !f.PartnerRepeatsSecondStrain() || AdjPts < 16) return false;
    if (!(f.PartnerSuitLen >= 3 || (f.PartnerSuitLen == 2 && CurSuitRank(1) >= kJack))) return false;
    const bool longMinor = IsMinorStrain(f.PartnerStrain()) && f.PartnerSuitLen >= 5;
    return f.AgreeBidAt(longMinor ? '5' : '1', f.PartnerStrain());
}

bool LongestSuitAfterPartnersJumpShift(TkOutDblRebidFrame& f)
{
    if (!PartnerJumpShifted() || TotalPts < 21 || f.Longest == 0) return false;
    return f.BidAt('1', f.LongestLetter);
}

// ---- Partner's 2NT.
bool NotrumpWithSixCardMinor(TkOutDblRebidFrame& f)
{
    if (!ContractAt('2') || !PartnerBidTwoNotrump(f) || !NoNegativeDouble() || TotalPts < 19 ||
        !f.LongestIsMinor() || f.LongestLen != 6 || HasVoid())
        return false;
    return f.BidAt('1', 't');
}

bool GameJumpInLongSuit(TkOutDblRebidFrame& f)
{
    if (!PartnerBidTwoNotrump(f) || !NoNegativeDouble() || f.LongestLetter == 'c' || TotalPts < 16 ||
        f.LongestLen < 6 || !HasShortSuit() || LongSuitScore(f.LongestLen) < 8)
        return false;
    f.BidAt('4', f.LongestLetter);
    MarkSideJumpBid();
    return true;
}

bool StrongLongSuitOverTwoNotrump(TkOutDblRebidFrame& f)
{
    if (!NoNegativeDouble() || !ContractAt('2') || !PartnerBidTwoNotrump(f) || f.LongestLen >= 7 || AdjPts < 22 ||
        f.SecondBidSuitLen >= 4 || !MadeByPartner(f.SideSecond) || f.Longest == 0 ||
        LongSuitScore(f.LongestLen) < 8)
        return false;
    return f.BidKept(f.LongestLetter);
}

bool NotrumpOverTwoNotrump(TkOutDblRebidFrame& f)
{
    if (!PartnerBidTwoNotrump(f) || TotalPts < 16 || f.LongestLen >= 7 || (HasVoid() && HCP < 15)) return false;
    return f.BidAt('1', f.PartnerStrain());
}

// ---- Passes and preferences after the side's doubles.
bool PassDoubledFitWithStopper(TkOutDblRebidFrame& f)
{
    if (AdjPts >= 25 || !f.ThisSeatMadeFirstCall() || !f.AgreedIsPartners() || !f.PartnerBidLast() ||
        !PartnerIsPassedHand() || !f.SecondBidMarkedDoubled() || !FifthBidMarkedDoubled() || HasJumpShifted() ||
        TotalPts < 19 || IsGameReached() || !StopsOppSuit(false) || HasVoid())
        return false;
    return f.Pass();
}

bool ThreeNotrumpOverAgreedMajor(TkOutDblRebidFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || HasJumpShifted() || TotalPts < 19 || IsGameReached() || !StopsOppSuit(false) ||
        HasVoid())
        return false;
    const bool longAgreedMajor = f.LongestLetter == f.AgreedSuit && f.LongestLen >= 5;
    if (longAgreedMajor) return false;
    return f.BidAt('3', 't');
}

bool PartnersStrainOverAgreedMajor(TkOutDblRebidFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || AdjPts < 19 || IsGameReached()) return false;
    return f.BidAt('1', f.PartnerStrain());
}

bool PassWhenTheyOutbidPassedPartner(TkOutDblRebidFrame& f)
{
    if (IsGameReached() || !f.ThisSeatDoubledFirst() || !f.SecondBidMarkedDoubled() ||
        !PartnerNeitherDoubledNorPassed(f) || OppFirstBidSuit() != f.SecondBidSuit)
        return false;
    const WideChar theirs = OppAgreedSuit();
    if (theirs == 'b' || theirs <= f.PartnerStrain() || AdjPts >= 22 || !RhoHasPassed() || ContractDoubled() ||
        !PartnerIsPassedHand() || OppPenaltyDoubled())
        return false;
    return f.Pass();
}

bool RaiseAfterCueInTheirSuit(TkOutDblRebidFrame& f)
{
    if (IsGameReached() || !PartnerNeitherDoubledNorPassed(f) || OppFirstBidSuit() != f.SecondBidSuit) return false;
    const WideChar p = f.PartnerStrain();
    const bool enough = ((IsMajorStrain(p) || p == 't') && AdjPts >= 12) || (IsMinorStrain(p) && AdjPts >= 15);
    if (!enough || ContractDoubled() || OppPenaltyDoubled()) return false;
    return f.AgreeBidAt('1', p);
}

bool RaisePartnersRepeatUnderSideFlag(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || IsGameReached() || !f.SideFlag || !f.PartnerRepeatsSecondStrain() ||
        f.PartnerSuitLen < 4)
        return false;
    const WideChar p = f.PartnerStrain();
    if (!IsMinorStrain(p)) return f.AgreeBidAt('1', p);
    f.AgreeBidAt('5', p);
    if (f.PartnerLast.Level == '3') MarkSideJumpBid();
    return true;
}

bool AdvancedRaiseOfPassedPartner(TkOutDblRebidFrame& f)
{
    if (!AdvancedLevel() || f.AgreedSuit != 'b' || IsGameReached() || !f.SecondBidMarkedDoubled() ||
        !PartnerIsPassedHand() || !FifthBidMarkedDoubled())
        return false;
    if (!(f.PartnerSuitLen >= 4 || (f.PartnerSuitLen == 3 && CurSuitRank(1) >= kJack))) return false;
    return f.AgreeBidAt('1', f.PartnerStrain());
}

bool ThreeNotrumpGameByPassedPartner(const TkOutDblRebidFrame& f)
{
    return f.AgreedSuit == 'b' && IsGameReached() && ContractAt('3') && PartnerIsPassedHand() &&
           f.PartnerStrain() == 't';
}

bool PassThreeNotrumpWithShortnessInTheirSuit(TkOutDblRebidFrame& f)
{
    if (!ThreeNotrumpGameByPassedPartner(f) || HasVoid() || !HasSingleton() || FirstSingletonStrain() != OppFirstStrain() ||
        f.SecondBidSuitLen >= 4)
        return false;
    return f.PassWithoutClosing();
}

bool OwnSuitOverThreeNotrumpWithoutStoppers(TkOutDblRebidFrame& f)
{
    if (!ThreeNotrumpGameByPassedPartner(f) || !f.SecondBidInSuit() || f.SecondBidSuitLen < 3 ||
        RankAt(f.SecondBidSuit, 2) < kQueen || StopsOppSuit(false) || CountStoppedSuits(true) >= 3)
        return false;
    return f.AgreeBidAt('1', f.SecondStrain());
}

// ---- Agreed suits, slam tries and long suits.
bool LongMinorOverAgreedSuit(TkOutDblRebidFrame& f)
{
    if (!ContractAtMost('4') || !f.AgreedIsPartners() || !f.LongestIsMinor() || f.LongestLen < 7 ||
        f.PartnerSuitLen >= 5 || AdjPts < 22)
        return false;
    return f.BidAt('1', f.LongestLetter);
}

bool LongestAfterOwnJumpShiftOverMinor(TkOutDblRebidFrame& f)
{
    if (!IsMinorStrain(f.AgreedSuit) || !f.AgreedIsPartners() || f.AgreedSuit == f.SecondStrain() ||
        !ContractBelow('5') || !HasJumpShifted() || AdjPts < 19 || f.PartnerLast.Level != '4')
        return false;
    return f.BidAt('1', f.LongestLetter);
}

bool LebensohlOverTheirWeakTwo(TkOutDblRebidFrame& f)
{
    if (!IsConvOn("LebensohlF") || f.SecondStrain() != 't' || !ContractAt('3') || f.PartnerStrain() != 't' ||
        !OppOpenedWeakTwo() || OppFirstBidSuit() >= 3)
        return false;
    const bool minorGame = IsMinorStrain(f.LongestLetter) && f.LongestLen >= 7 &&
                           LengthOfStrain(OtherMajorThanOppFirst()) <= 4 && AdjPts >= 22;
    return f.BidAt(minorGame ? '5' : '1', f.LongestLetter);
}

bool SlamTryAfterPartnersJumpShift(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit == 'b' || AdjPts < 19 || !ContractAtMost('4') || !PartnerJumpShifted() ||
        !AcesForSlamWithTrumpKing())
        return false;
    if (HCP >= 18 && (f.AgreedSuit != 'c' || CountAces() >= 3) && !AceAskUnsuitable()) return f.AskAces();
    f.Strain = AceControlCueBid();
    MarkSideCueBid();
    f.Decided = true;
    return f.BidKept(f.Strain);
}

bool SlamInAgreedMajorOverWeakTwo(TkOutDblRebidFrame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || f.AgreedSuit == f.SecondStrain() || AdjPts < 22 || f.SideSecond.Level != '3' ||
        f.LongestLen < 6 || f.LongestCard(4) != kJack || !OppOpenedWeakTwo() || !HasShortSuit() || CountAces() < 3)
        return false;
    f.Decided = true;
    return f.BidAt('6', f.AgreedSuit);
}

bool RaiseSolidMajorOverTheirMajor(TkOutDblRebidFrame& f)
{
    if (CurSuit <= 0 || OppFirstBidSuit() >= 3 || !ContractBelow('4') || f.PartnerRepeatsSecondStrain() ||
        !PartnerHoldsContract() || AdjPts < 16 || CurSuitRank(4) != kJack || f.SideSecond.Level != '3' ||
        !IsMajorStrain(f.PartnerStrain()) || !ShortnessForSlam(19) || CountAces() < 2)
        return false;
    f.Decided = true;
    return f.AgreeBidAt('1', f.PartnerStrain());
}

bool LongMajorOverPartnersNotrump(TkOutDblRebidFrame& f)
{
    if (HCP < 19 || f.PartnerStrain() != 't' || !f.LongestIsMajor() || f.LongestLen < 6 || f.LongestCard(1) < kJack ||
        !ContractBelow('4'))
        return false;
    f.Decided = true;
    return f.BidAt('1', f.LongestLetter);
}

constexpr Rule kMainFirstHalf[] = {
    PassAfterOwnJumpShift,
    RaisePartnersMajorAfterOwnJumpShift,
    JumpInLongSuitAfterDoubledSecondBid,
    RaiseAfterDoubledSecondBid,
    LongestSuitAfterPartnersJumpShift,
    NotrumpWithSixCardMinor,
    GameJumpInLongSuit,
    StrongLongSuitOverTwoNotrump,
    NotrumpOverTwoNotrump,
    PassDoubledFitWithStopper,
    ThreeNotrumpOverAgreedMajor,
    PartnersStrainOverAgreedMajor,
    PassWhenTheyOutbidPassedPartner,
    RaiseAfterCueInTheirSuit,
    RaisePartnersRepeatUnderSideFlag,
    AdvancedRaiseOfPassedPartner,
    PassThreeNotrumpWithShortnessInTheirSuit,
    OwnSuitOverThreeNotrumpWithoutStoppers,
    LongMinorOverAgreedSuit,
    LongestAfterOwnJumpShiftOverMinor,
    LebensohlOverTheirWeakTwo,
    SlamTryAfterPartnersJumpShift,
    SlamInAgreedMajorOverWeakTwo,
    RaiseSolidMajorOverTheirMajor,
    LongMajorOverPartnersNotrump,
};

} // namespace

void RebidMainRulesFirstHalf(TkOutDblRebidFrame& f) { RunWhileOpen(f, FrameOpen, kMainFirstHalf); }

} // namespace kestrix::competitive
