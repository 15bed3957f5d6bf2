// The takeout-double rebid, main rules, second half: partner's minor at
// the four and five levels and the slams, new suits after the side's double
// and partner's pass, partner's four-level minor after the side's notrump,
// and the other situations (the negative doubler's notrump, escapes from a
// redoubled contract, the intervener's penalty double). CurSuit holds the
// suit of partner's last call.
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/takeout_double_rebid_frame.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::competitive {

namespace {

using Rule = RuleOf<TkOutDblRebidFrame>;


// Most rules here: this seat made the side's first call and no negative
// double has been recorded.
bool OwnFirstCallNoNegDouble(const TkOutDblRebidFrame& f) { return f.ThisSeatMadeFirstCall() && NoNegativeDouble(); }
bool PartnerLastAt(const TkOutDblRebidFrame& f, WideChar level) { return f.PartnerLast.Level == level; }
bool TheirSecondBidNoneOrOneLevel()
{
    const TCallRec second = OppSecondBidNow();
    return !HasCall(second) || second.Level == '1';
}
// Their weak-two opening ranks above clubs.
bool TheyOpenedWeakTwoAboveClubs() { return OppOpenedWeakTwo() && OppFirstStrain() > 'c'; }
// Their first bid was in a suit in which the hand holds at most one card.
bool ShortInTheirFirstSuit()
{
    const WideChar theirs = OppFirstStrain();
    return IsSuitStrain(theirs) && LengthOfStrain(theirs) <= 1;
}

// ---- Partner's minor at the four and five levels, and slams.
bool RaisePartnersFourLevelMinor(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !ContractAt('4') || !PartnerHoldsContract() || IsGameReached() || f.PartnerSuitLen < 2 ||
        !f.PartnerRepeatsSecondStrain() || !IsMinorStrain(f.PartnerStrain()) || AdjPts < 25)
        return false;
    return f.AgreeBidAt('1', f.PartnerStrain());
}

bool SmallSlamWithAcesAndShortness(TkOutDblRebidFrame& f)
{
    if (!f.AgreedIsPartners() || f.AgreedSuit == f.SecondStrain() || AdjPts < 23 || !f.ThisSeatDoubledFirst() ||
        !f.PartnerBidLast() || SideJumpBid() || HCP < 21 || CountAces() < 3 || !MadeByPartner(f.SideSecond) ||
        !ShortnessForSlam(25))
        return false;
    if (ContractAt('4') && PartnerHoldsContract()) MarkSideJumpBid();
    return f.BidAt('6', f.AgreedSuit);
}

// ---- New suits after the side's double and partner's pass.
bool NewSuitAfterTheirPenaltyDouble(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !ContractBelow('5') || !NoNegativeDouble() || !f.HasSecondBid() ||
        f.SecondStrain() == 't' || !MadeByPartner(f.SideSecond) || !SideMadeTakeoutDbl() ||
        !f.ThisSeatMadeFirstCall() || f.PartnerSuitLen >= f.SecondBidSuitLen || !f.PartnerPassedLast())
        return false;
    if (!(IsMinorStrain(f.SecondStrain()) || f.SecondBidSuitLen < 4) || !OppPenaltyDoubled()) return false;
    const WideChar cheapest = CheapestNewSuit();
    const WideChar fourCard = NewFourCardSuit();
    if (cheapest == 'b' && fourCard == 'b') return false;
    return f.BidKept(cheapest != 'b' && cheapest != OppLastSuit() ? cheapest : fourCard);
}

bool RepeatOwnSecondBidSuit(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !ContractBelow('5') || !NoNegativeDouble() || !f.HasSecondBid() ||
        f.SecondStrain() == 't' || f.SideSecond.By == 'D' || !f.ThisSeatMadeFirstCall() ||
        f.PartnerSuitLen >= f.SecondBidSuitLen)
        return false;
    if (CallIs(f.PartnerLast, '3', 't') && !(IsMajorStrain(f.SecondStrain()) && f.SecondBidSuitLen >= 4)) return false;
    if (OppPenaltyDoubled() && ContractStrain() == f.SecondStrain() && ContractDoubled()) return false;
    if (AdjPts >= 21) return f.AgreeBidAt('4', f.SecondStrain());
    return f.AgreeBidKept(f.SecondStrain());
}

// ---- Partner's four-level minor after the side's notrump, and slam bids.
bool RaiseFourLevelMinorAfterSidesNotrump(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !OwnFirstCallNoNegDouble(f) || f.SecondStrain() != 't' || f.PartnerSuitLen < 4 ||
        AdjPts < 19 || !PartnerLastAt(f, '4') || !IsMinorStrain(f.PartnerStrain()) || f.PartnerLast.By == 'D')
        return false;
    return f.AgreeBidAt('1', f.PartnerStrain());
}

bool SlamWithFourAcesOverWeakTwo(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !OwnFirstCallNoNegDouble(f) || f.PartnerSuitLen < 4 || AdjPts < 24 ||
        !PartnerLastAt(f, '4') || !f.PartnerRepeatsSecondStrain() || CountAces() != 4 || !TheyOpenedWeakTwoAboveClubs())
        return false;
    return f.AgreeBidAt('6', f.PartnerStrain());
}

bool SlamWithVoidInTheirSuit(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit == 'b' || !OwnFirstCallNoNegDouble(f) || f.PartnerSuitLen < 3 || AdjPts < 25 ||
        f.PartnerLast.Level > '5' || !IsGameReached() || !f.PartnerRepeatsSecondStrain() || CountAces() != 3 ||
        !HasVoid())
        return false;
    const WideChar voidStrain = SuitOfLength(0);
    if ((voidStrain != OppFirstStrain() && voidStrain != OppSecondBidNow().Strain) || !HasTrumpKing()) return false;
    return f.BidAt('6', f.AgreedSuit);
}

bool OwnLongSuitAfterPartnersJumpShift(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !OwnFirstCallNoNegDouble(f) || f.PartnerSuitLen >= 3 || !PartnerJumpShifted() ||
        f.LongestLen < 6 || LongSuitScore(f.LongestLen) < 10 || IsGameReached())
        return false;
    return f.BidAt('1', f.LongestLetter);
}

bool AceAskWithSingletonInTheirWeakTwo(TkOutDblRebidFrame& f)
{
    if (!f.AgreedIsPartners() || !OwnFirstCallNoNegDouble(f) || f.LongestLen < 5 || !ContractAt('4') || AdjPts < 22 ||
        !TheyOpenedWeakTwoAboveClubs() || CountAces() != 3 || RankAt(OppFirstBidSuit(), 1) == kAce ||
        !HasSingleton() || FirstSingletonStrain() != OppFirstStrain() || AceAskUnsuitable())
        return false;
    return f.AskAces();
}

// ---- Other situations.
bool NegativeDoublerNotrump(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !IsNegDoubler() || !f.PartnerMadeFirstCall() || !f.PartnerPassedLast() ||
        !ContractAtMost('3') || HCP < 14 || !IsBalanced() || !StopsOppSuit(true))
        return false;
    return f.BidKept('t');
}

bool MajorOverTheirThreeLevelMinor(TkOutDblRebidFrame& f)
{
    TCallRec theirFirst = kEmptyCall;
    OppFirstBid(theirFirst);
    if (f.AgreedSuit != 'b' || !NoNegativeDouble() || !NoAceAskUnderWay() || !f.ThisSeatMadeFirstCall() ||
        f.PartnerSuitLen >= 4 || !OppsFirstBidThreePlus() || theirFirst.Level != '3' ||
        TotalPts + ShortPtsInOppSuits() < 17 || !f.PartnerRepeatsSecondStrain() ||
        f.PartnerStrain() != theirFirst.Strain || !f.SideFlag || !IsMinorStrain(theirFirst.Strain))
        return false;
    return f.BidKept(HeartLen >= 4 ? 'h' : 's');
}

bool RaisePartnersRepeatWithValues(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !OwnFirstCallNoNegDouble(f) || f.PartnerLast.Level < '3' || AdjPts < 20 ||
        IsGameReached() || !f.SideFlag || f.Longest == 0 || f.LongestLen > 6 || f.PartnerSuitLen < 3 ||
        !f.PartnerRepeatsSecondStrain())
        return false;
    return f.AgreeBidKept(f.PartnerStrain());
}

bool SlamWithVoidAndControls(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit == 'b' || f.AgreedSuit != f.LongestLetter || !OwnFirstCallNoNegDouble(f) ||
        f.PartnerLast.Level > '5' || AdjPts < 23 || !f.SideFlag || SideThirdBidNow().Strain != f.PartnerStrain() ||
        !HasVoid() || CountAces() != 2 || CountKings() != 2)
        return false;
    const bool grand = TwoOrMoreVoids() && HasTrumpQueen();
    return f.BidAt(grand ? '7' : '6', f.AgreedSuit);
}

bool OwnSuitOverPartnersRepeat(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !OwnFirstCallNoNegDouble(f) || !ContractAtMost('4') || !f.SideFlag || f.Longest == 0 ||
        AdjPts < 20 || f.PartnerSuitLen >= 3 || !f.PartnerRepeatsSecondStrain() || f.SideSecond.Level < '3')
        return false;
    return f.BidAt('1', f.LongestLetter);
}

bool AceAskInPartnersLongSuit(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !OwnFirstCallNoNegDouble(f) || !f.SideFlag || f.Longest == 0 ||
        f.LongestLetter != f.PartnerStrain() || AdjPts < 19 || f.PartnerSuitLen < 5 ||
        OppFirstStrain() != f.SecondStrain() || f.SideSecond.Level < '3' || !OppOpenedWeakNotStrongTwo() ||
        AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(f.PartnerStrain());
    return f.AskAces();
}

bool OwnSuitOverPartnersFiveLevelMinor(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !OwnFirstCallNoNegDouble(f) || f.PartnerSuitLen >= 4 ||
        f.PartnerSuitLen > f.SecondBidSuitLen || AdjPts < 20 || !PartnerLastAt(f, '5') ||
        f.PartnerStrain() >= f.SecondStrain() || !OppOpenedWeakNotStrongTwo())
        return false;
    return f.AgreeBidKept(f.SecondStrain());
}

bool IntervenerRaisesLongFit(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !NoNegativeDouble() || !BidderIsIntervener() || !f.ThisSeatMadeFirstCall() ||
        f.PartnerSuitLen < 6 || AdjPts < 16 || !PartnerLastAt(f, '2') || !f.PartnerRepeatsSecondStrain())
        return false;
    return f.AgreeBidKept(f.PartnerStrain());
}

// Their agreed suit has no trick against the slam: none agreed, a void, or
// the ace and king on top.
bool TheirAgreedSuitCovered()
{
    const WideChar theirs = OppAgreedSuit();
    return theirs == 'b' || LengthOfStrain(theirs) == 0 || CardOfStrain(theirs, 2) == kKing;
}

bool PartnersFiveLevelMinorWithTwoVoids(TkOutDblRebidFrame& f)
{
    if (!IsMinorStrain(f.AgreedSuit) || BlackwoodAsker != 'b' || !NoNegativeDouble() || SideCueBid() ||
        !f.ThisSeatMadeFirstCall() || f.PartnerSuitLen < 7 || AdjPts < 26 || !PartnerLastAt(f, '5') ||
        f.PartnerRepeatsSecondStrain() || !TwoOrMoreVoids() || !TheirAgreedSuitCovered())
        return false;
    if (IsSuitStrain(OppFirstStrain()) && !StopsOppSuit(true)) return false;
    return f.BidKept(f.PartnerStrain());
}

bool RaiseJumpShiftedMinorAtFour(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !NoNegativeDouble() || !PartnerHoldsContract() || !OppHasNoSecondBid() ||
        !PartnerJumpShifted() || !NoIntervener() || !f.ThisSeatMadeFirstCall() || f.PartnerSuitLen < 4 ||
        AdjPts < 20 || !PartnerLastAt(f, '4') || !IsMinorStrain(f.PartnerStrain()) ||
        !f.PartnerRepeatsSecondStrain() || !ShortInTheirFirstSuit())
        return false;
    return f.AgreeBidKept(f.PartnerStrain());
}

// Out of their redoubled contract after partner's double: a major, or the
// other minor, at need; else the pass.
bool EscapeFromRedouble(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !NoNegativeDouble() || !NoIntervener() || !ContractRedoubled() ||
        !ContractAtMost('3') || f.PartnerLast.By != 'D' || !f.ThisSeatMadeFirstCall() || AdjPts < 16)
        return false;
    const WideChar theirs = OppAgreedSuit();
    const bool majorEscape = (IsMajorStrain(theirs) && f.LongestLetter == OtherMajor()) ||
                             (theirs < 'h' && f.LongestIsMajor());
    if (majorEscape) return AdjPts >= 19 ? f.BidAt('4', f.LongestLetter) : f.BidKept(f.LongestLetter);
    if (f.LongestLetter == theirs) return f.Pass();
    if (theirs == 'c' && f.Longest == kDiamonds) return f.BidKept('d');
    if (theirs == 'd' && f.Longest == kClubs) return f.BidKept('c');
    return f.Pass();
}

// The intervener's double after partner's pass; the penalty mark only
// above the two level.
bool IntervenerPenaltyDouble(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !NoNegativeDouble() || !BidderIsIntervener() || !f.ThisSeatMadeFirstCall() ||
        ContractRedoubled() || !f.PartnerPassedLast() || HCP < 20)
        return false;
    if (ContractLevelChar() > '2') MarkPenaltyDbl();
    MakeDoubleCall();
    FinishCall();
    f.Decided = true;
    f.Ended = true;
    return true;
}

bool RaisePartnersThreeLevelMajor(TkOutDblRebidFrame& f)
{
    if (f.AgreedSuit != 'b' || !NoNegativeDouble() || !PartnerHoldsContract() || !TheirSecondBidNoneOrOneLevel() ||
        PartnerJumpShifted() || !NoIntervener() || !f.ThisSeatMadeFirstCall() || f.PartnerSuitLen < 3 ||
        AdjPts < 19 || !PartnerLastAt(f, '3') || !IsMajorStrain(f.PartnerStrain()) ||
        !f.PartnerRepeatsSecondStrain() || !IsMinorStrain(OppFirstStrain()) || !ShortInTheirFirstSuit() ||
        OppAgreedSuit() != 'b')
        return false;
    return f.AgreeBidKept(f.PartnerStrain());
}

bool PartnersJumpShiftedMinorToSlamZone(TkOutDblRebidFrame& f)
{
    if (!f.AgreedIsPartners() || !NoNegativeDouble() || !PartnerHoldsContract() || !TheirSecondBidNoneOrOneLevel() ||
        !PartnerJumpShifted() || !NoIntervener() || !f.ThisSeatMadeFirstCall() || f.PartnerSuitLen < 5 ||
        AdjPts < 22 || !PartnerLastAt(f, '5') || !IsMinorStrain(f.PartnerStrain()) || OppFirstBidSuit() >= 3 ||
        !HasFirmStopper(true) || OppAgreedSuit() != 'b' || CountAces() < 3 || CurSuitRank(2) != kKing)
        return false;
    return f.BidKept(f.AgreedSuit);
}

constexpr Rule kMainSecondHalf[] = {
    RaisePartnersFourLevelMinor,
    SmallSlamWithAcesAndShortness,
    NewSuitAfterTheirPenaltyDouble,
    RepeatOwnSecondBidSuit,
    RaiseFourLevelMinorAfterSidesNotrump,
    SlamWithFourAcesOverWeakTwo,
    SlamWithVoidInTheirSuit,
    OwnLongSuitAfterPartnersJumpShift,
    AceAskWithSingletonInTheirWeakTwo,
    NegativeDoublerNotrump,
    MajorOverTheirThreeLevelMinor,
    RaisePartnersRepeatWithValues,
    SlamWithVoidAndControls,
    OwnSuitOverPartnersRepeat,
    AceAskInPartnersLongSuit,
    OwnSuitOverPartnersFiveLevelMinor,
    IntervenerRaisesLongFit,
    PartnersFiveLevelMinorWithTwoVoids,
    RaiseJumpShiftedMinorAtFour,
    EscapeFromRedouble,
    IntervenerPenaltyDouble,
    RaisePartnersThreeLevelMajor,
    PartnersJumpShiftedMinorToSlamZone,
};

} // namespace

void RebidMainRulesSecondHalf(TkOutDblRebidFrame& f) { RunWhileOpen(f, FrameOpen, kMainSecondHalf); }

} // namespace kestrix::competitive
