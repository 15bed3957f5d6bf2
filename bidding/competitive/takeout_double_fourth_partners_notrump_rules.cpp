// The fourth call after a takeout-double auction: the answers to partner's
// notrump (one of them always decides), then the rules over partner's suit
// that come before the side's cue-bid and jump auctions.
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/takeout_double_fourth_call_frame.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/doubler.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::competitive {

namespace {

using Rule = RuleOf<TkOutDblFourthFrame>;


bool PartnerBidTwoNotrump(const TkOutDblFourthFrame& f) { return IsTwoNotrump(f.PartnerLast); }

// ---- Partner's notrump.
bool PassTwoSuiterInTheirSuit(TkOutDblFourthFrame& f)
{
    if (TopOfEqualLongSuits() != f.OppFirst.Strain || HCP >= 6) return false;
    return f.Pass();
}

bool NotrumpWithFirmStopperAfterOurOneNotrump(TkOutDblFourthFrame& f)
{
    if (!IsOneNotrump(f.SideSecond) || !ContractBelow('3') || !f.TheyHaveNoSecondBid() || !HasFirmStopper(true) ||
        HasVoid())
        return false;
    return f.BidKept('t');
}

bool TwoSuiterShowsAFourCardSuit(TkOutDblFourthFrame& f)
{
    if (TopOfEqualLongSuits() == '0') return false;
    f.BidKept(OtherFourCardSuitOrNT());
    SetSideCallFlag();
    return true;
}

bool PassedHandPassesTwoNotrump(TkOutDblFourthFrame& f)
{
    if (!PartnerBidTwoNotrump(f) || TotalPts >= 9 || !IsPassedHand() || SideFirstBidSuit() <= 0) return false;
    return f.Pass();
}

bool UnbalancedSuitOverTwoNotrump(TkOutDblFourthFrame& f)
{
    if (!PartnerBidTwoNotrump(f) || HCP >= 11 || IsBalanced()) return false;
    const WideChar suit = UnbidBiddableSuit();
    if (!IsSuitStrain(suit) || suit == f.OppFirst.Strain) return false;
    f.BidKept(suit);
    SetSideCallFlag();
    return true;
}

bool JumpShifterPassesTwoNotrump(TkOutDblFourthFrame& f)
{
    if (HCP >= 10 || !PartnerHoldsContract() || AdjPts < 10 || !PartnerBidTwoNotrump(f) || !HasJumpShifted() ||
        !IsBalanced())
        return false;
    return f.Pass();
}

// Six points or more: the good long suit, a pass of 3NT, or notrump. Over
// partner's one-level notrump still below two, the bid goes to the three
// level.
bool SixPointsOppositeNotrump(TkOutDblFourthFrame& f)
{
    if (HCP < 6) return false;
    WideChar strain = 't';
    if (f.LongestLen >= 6 && ContractBelow('4') && f.LongestHeadedBy(2, kTen) && AdjPts >= 10) {
        strain = f.LongestLetter;
    } else if (CallIs(CurrentContract(), '3', 't')) {
        return f.Pass();
    } else {
        ClearSideCallFlag();
    }
    if (f.PartnerLast.Level == '1' && ContractBelow('2')) return f.BidAt('3', strain);
    return f.BidKept(strain);
}

bool PassWhenOneSeatMadeBothBids(TkOutDblFourthFrame& f)
{
    if (f.SideFirst.By != f.SideSecond.By) return false;
    return f.Pass();
}

bool PassWeakBelowThreeOverTheirWeakTwoOrDouble(TkOutDblFourthFrame& f)
{
    const bool theirWeakTwo = OppOpenedWeakTwo() && f.OppFirst.Strain != 'c';
    if (f.PartnerLast.Level > '2' || !(theirWeakTwo || Doubler != ' ') || TotalPts >= 6 || f.LongestLen >= 6)
        return false;
    return f.Pass();
}

bool LongMajorOverPartnersJumpShift(TkOutDblFourthFrame& f)
{
    if (!IsMajorSuit(f.Longest) || f.LongestLen < 6 || !f.LongestHeadedBy(3, kNine) || !ContractBelow('4') ||
        !PartnerJumpShifted())
        return false;
    if ((TotalPts >= 4 && f.LongestLen >= 7) || (AdjPts >= 4 && PartnerIsIntervener()))
        return f.BidAt('4', f.LongestLetter);
    return f.BidKept(f.LongestLetter);
}

bool PassVeryWeak(TkOutDblFourthFrame& f)
{
    if (TotalPts >= 5) return false;
    return f.Pass();
}

bool NotrumpWithExactlyFive(TkOutDblFourthFrame& f)
{
    if (f.LongestLen >= 5 || TopOfEqualLongSuits() != '0') return false;
    if (HCP == 5) return f.BidKept('t');
    return f.Pass();
}

bool BackToOurSecondBidStrain(TkOutDblFourthFrame& f)
{
    // A second bid with no strain leaves no suit to go back to: pass.
    if (!NamesABidStrain(f.SideSecond.Strain)) return f.Pass();
    if (ContractBelow('4') && PartnerJumpShifted() && PartnerBidTwoNotrump(f))
        return f.BidAt('4', f.SideSecond.Strain);
    return f.BidKept(f.SideSecond.Strain);
}

constexpr Rule kNotrumpBlock[] = {
    PassTwoSuiterInTheirSuit,   NotrumpWithFirmStopperAfterOurOneNotrump, TwoSuiterShowsAFourCardSuit,
    PassedHandPassesTwoNotrump, UnbalancedSuitOverTwoNotrump,             JumpShifterPassesTwoNotrump,
    SixPointsOppositeNotrump,   PassWhenOneSeatMadeBothBids,              PassWeakBelowThreeOverTheirWeakTwoOrDouble,
    LongMajorOverPartnersJumpShift, PassVeryWeak,                         NotrumpWithExactlyFive,
    BackToOurSecondBidStrain,
};

// ---- Partner bid a suit.
bool RaiseAfterOurNotrump(TkOutDblFourthFrame& f)
{
    if (f.SideSecond.Strain != 't' || f.PartnerSuitLen < 3) return false;
    return f.AgreeAndBidAt('1');
}

bool ThreeNotrumpWithDoubletonAndEighteen(TkOutDblFourthFrame& f)
{
    if (HCP < 18 || f.SideSecond.Strain != 't' || f.PartnerSuitLen != 2 || PartnerIsPassedHand()) return false;
    return f.BidAt('3', 't');
}

bool TwoNotrumpWithStopperInOurCueSuit(TkOutDblFourthFrame& f)
{
    if (HCP < 13 || f.LongestLen >= 5 || !ContractAtMost('2') || OppLastSuit() != f.SideSecond.Strain ||
        !StopsOppSuit(false) || !IsBalanced())
        return false;
    return f.BidAt('2', 't');
}

bool ThreeNotrumpStoppingTheirBidOfPartnersSuit(TkOutDblFourthFrame& f)
{
    if (!ContractAt('3') || OppLastSuit() != f.PartnerStrain() || !StopsOppSuit(false) || !IsBalanced()) return false;
    return f.BidAt('3', 't');
}

bool AnswerSuitWithoutStopper(TkOutDblFourthFrame& f)
{
    if (!ContractAtMost('3') || OppLastSuit() != f.PartnerStrain() || StopsOppSuit(false) || !IsBalanced())
        return false;
    FourthCallAnswerSuitTail(f);
    return true;
}

bool PassWhenTheyStayBelowPartner(TkOutDblFourthFrame& f)
{
    if (f.NoAgreedSuit() || !PartnerHoldsContract()) return false;
    TCallRec third = kEmptyCall;
    OppThirdBid(third);
    if (third.Level < '3' || third.Strain >= f.PartnerStrain() || third.Level > f.PartnerLast.Level) return false;
    return f.Pass();
}

bool PassedHandPassesMajorOverTheirPreempt(TkOutDblFourthFrame& f)
{
    const WideChar first = f.SideFirst.Strain;
    const bool doubleOrMinor = StrainIsBlank(f.SideFirst) || IsMinorStrain(first);
    if (IsConvOn("NegDblF") || !f.PartnerMadeFirstCall() || !doubleOrMinor || !IsPassedHand() || TotalPts >= 10 ||
        f.OppFirst.Level < '3' || f.PartnerSuitLen < 3 || !IsMajorStrain(f.PartnerStrain()))
        return false;
    return f.Pass();
}

bool PassOverTheirNotrumpAfterOurCueBid(TkOutDblFourthFrame& f)
{
    if (!f.NoAgreedSuit() || !f.SecondBidInTheirFirstStrain() || f.PartnerSuitLen >= 4 || AdjPts > 13 ||
        PartnerHoldsContract())
        return false;
    TCallRec third = kEmptyCall;
    OppThirdBid(third);
    if (third.Level < '2' || third.Strain != 't') return false;
    return f.Pass();
}

bool PassPartnersMinorWhenTheyHaveAFit(TkOutDblFourthFrame& f)
{
    if (f.NoAgreedSuit() || !f.SecondBidMarkedDoubled() || f.PartnerSuitLen >= 6 || AdjPts > 13 ||
        !PartnerHoldsContract() || !IsMinorStrain(ContractStrain()) || LetterIsNone(OppAgreedSuit()))
        return false;
    return f.Pass();
}

constexpr Rule kAfterNotrumpRules[] = {
    RaiseAfterOurNotrump,          ThreeNotrumpWithDoubletonAndEighteen, TwoNotrumpWithStopperInOurCueSuit,
    ThreeNotrumpStoppingTheirBidOfPartnersSuit, AnswerSuitWithoutStopper, PassWhenTheyStayBelowPartner,
    PassedHandPassesMajorOverTheirPreempt, PassOverTheirNotrumpAfterOurCueBid, PassPartnersMinorWhenTheyHaveAFit,
};

} // namespace

void FourthCallNotrumpBlock(TkOutDblFourthFrame& f) { RunWhileOpen(f, FrameOpen, kNotrumpBlock); }
void FourthCallAfterNotrumpRules(TkOutDblFourthFrame& f) { RunWhileOpen(f, FrameOpen, kAfterNotrumpRules); }

} // namespace kestrix::competitive
