// The fourth call after a takeout-double auction: the rules under the
// side's call flag, the answer-suit tail they end in (also reached from
// the earlier groups), and the last rules when the flag is not set.
#include "bidding/common/ace_asks.h"
#include "bidding/common/bidding_choosers.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/slam_calls.h"
#include "bidding/competitive/takeout_answer_suit.h"
#include "bidding/competitive/takeout_double_fourth_call_frame.h"
#include "core/bid_evaluators.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::competitive {

namespace {

using Rule = RuleOf<TkOutDblFourthFrame>;


// ---- Under the side's call flag.
bool PassShortOverTheirStrongTwoDoubled(TkOutDblFourthFrame& f)
{
    if (f.PartnerSuitLen >= 4 || !OppPenaltyDoubled() || !OppOpenedStrongTwo() || AdjPts >= 5) return false;
    return f.Pass();
}

bool RaisePartnersMajorWithThree(TkOutDblFourthFrame& f)
{
    if (!IsMajorStrain(f.PartnerStrain()) || f.PartnerSuitLen < 3 || f.PartnerStrain() == OppLastSuit()) return false;
    return f.AgreeAndBidAt('1');
}

bool ThreeNotrumpWithFirmStopper(TkOutDblFourthFrame& f)
{
    if (!ContractAtMost('3') || !HasFirmStopper(false) || !IsBalanced()) return false;
    return f.BidAt('3', 't');
}

bool PassPassedPartnersMinorInOurSuit(TkOutDblFourthFrame& f)
{
    if (!PartnerIsPassedHand() || !IsMinorStrain(f.PartnerStrain()) || f.PartnerSuitLen != 4 ||
        OppLastSuit() != f.SideSecond.Strain)
        return false;
    return f.Pass();
}

bool BackToPartnersMajor(TkOutDblFourthFrame& f)
{
    const WideChar second = f.SideSecond.Strain;
    if (!BelowGame() || !HasPassed() || f.PartnerStrain() == second || f.PartnerLast.By != f.SideSecond.By ||
        !IsMajorStrain(second) || LengthOfStrain(second) < 3)
        return false;
    return f.BidAt('1', second);
}

bool OtherMajorOverTheirWeakTwo(TkOutDblFourthFrame& f)
{
    if (!IsMinorStrain(f.PartnerStrain()) || !BelowGame() || !Prefs.Advanced || f.PartnerSuitLen >= 4 ||
        !IsConvOn("TwoWeakBidF") || f.OppFirst.Strain != f.SideSecond.Strain)
        return false;
    const bool heartsOverSpades = f.OppFirst.Strain == 's' && HeartLen >= 3 && CardOfStrain('h', 1) >= kJack;
    const bool spadesOverHearts = f.OppFirst.Strain == 'h' && SpadeLen >= 3 && CardOfStrain('s', 1) >= kJack;
    if (heartsOverSpades) return f.BidAt('1', 'h');
    if (spadesOverHearts) return f.BidAt('1', 's');
    return false;
}

bool CueOrRaisePartnersMinor(TkOutDblFourthFrame& f)
{
    if (!IsMinorStrain(f.PartnerStrain()) || f.PartnerSuitLen < 3 || f.PartnerStrain() == OppLastSuit() ||
        f.SecondBidInTheirFirstStrain())
        return false;
    const bool roomBelow =
        ContractAtMost('2') || (ContractAt('3') && OppLastSuit() > ContractStrain());
    if (!HasFirmStopper(false) && roomBelow && IsBalanced() && f.CueTheirLastSuit(true)) return true;
    return f.AgreeAndBidAt('1');
}

bool MajorTwoSuiterOverTheirMinor(TkOutDblFourthFrame& f)
{
    if (f.LongestLen < 6 || !IsMinorStrain(OppLastSuit()) || f.OppFirst.Level != '1' ||
        !IsMinorStrain(f.OppFirst.Strain) || SpadeLen < 5 || HeartLen < 5 || CompetitivePoints() < 10)
        return false;
    const WideChar major = f.SideSecond.Strain == 's' ? 'h' : 's';
    if (LengthOfStrain(f.OppFirst.Strain) > 1) return f.BidKept(major);
    SetSideAgreedSuit(major);
    if (ContractAt('3') && ContractStrain() < major) MarkJumpShift(major);
    return f.BidAt('4', major);
}

// The long suit neither theirs nor the side's second-bid strain.
bool LongSuitOutsideTheirs(const TkOutDblFourthFrame& f)
{
    const WideChar theirLast = OppLastSuit();
    return theirLast != f.SideSecond.Strain && f.LongestLetter != theirLast && f.LongestLetter != f.OppFirst.Strain;
}

bool PassWeakLongSuitAtThree(TkOutDblFourthFrame& f)
{
    const WideChar ps = f.PartnerStrain();
    if (ContractBelow('3') || (f.LongestLen != 6 && f.LongestLen != 7) ||
        f.LongestHeadedBy(1, kJack) || !LongSuitOutsideTheirs(f) || !(IsMajorStrain(ps) || ps == 't') ||
        f.PartnerSuitLen < 1 || AdjPts >= 10)
        return false;
    return f.Pass();
}

bool BidSixCardSuit(TkOutDblFourthFrame& f)
{
    if (f.LongestLen < 6 || !LongSuitOutsideTheirs(f)) return false;
    return f.BidAt('1', f.LongestLetter);
}

bool CueOverTheirThreeLevelOpening(TkOutDblFourthFrame& f)
{
    const WideChar theirs = OppLastSuit();
    if (f.PartnerSuitLen >= 4 || !OppsFirstBidThreePlus() || CompetitivePoints() < 17 || f.PartnerStrain() == 't' ||
        !NamesABidStrain(theirs))
        return false;
    ConsultManualIfOn();
    return f.BidKept(theirs);
}

bool PassedHandMajorOverPartnersFour(TkOutDblFourthFrame& f)
{
    const WideChar longest = f.LongestLetter;
    if (f.LongestLen < 5 || !PartnerHoldsContract() || !IsPassedHand() || OppLastSuit() != f.PartnerStrain() ||
        f.PartnerLast.Level != '4' || !IsMajorStrain(longest) || longest <= ContractStrain() ||
        longest == OppLastSuit() || longest == f.OppFirst.Strain || LongSuitScore(f.LongestLen) < 7)
        return false;
    return f.BidAt('1', longest);
}

constexpr Rule kCallFlagRules[] = {
    PassShortOverTheirStrongTwoDoubled, RaisePartnersMajorWithThree,  ThreeNotrumpWithFirmStopper,
    PassPassedPartnersMinorInOurSuit,   BackToPartnersMajor,          OtherMajorOverTheirWeakTwo,
    CueOrRaisePartnersMinor,            MajorTwoSuiterOverTheirMinor, PassWeakLongSuitAtThree,
    BidSixCardSuit,                     CueOverTheirThreeLevelOpening, PassedHandMajorOverPartnersFour,
};

// ---- The answer-suit tail's passes and notrump turns.
bool PassedHandShortOfPartner(const TkOutDblFourthFrame& f)
{
    return IsPassedHand() && f.PartnerSuitLen < 3 && f.LongestLen < 6;
}

bool TailPassesAboveThree(const TkOutDblFourthFrame& f)
{
    const bool theyAgreedPartnersSuit = PartnerHoldsContract() && OppAgreedSuit() == f.PartnerStrain();
    return ContractLevelChar() > '3' && PassedHandShortOfPartner(f) && !StopsOppSuit(true) &&
           ContractStrain() > f.Strain && !theyAgreedPartnersSuit;
}

bool TailNotrumpAtThree(const TkOutDblFourthFrame& f)
{
    return ContractAt('3') && PassedHandShortOfPartner(f) && StopsOppSuit(true) && ContractStrain() > f.Strain;
}

bool TailNotrumpOverMinorAtTwo(const TkOutDblFourthFrame& f)
{
    return HCP < 10 && IsMinorStrain(f.Strain) && ContractAt('2') && ContractStrain() != 't' && !HasVoid() &&
           StopsOppSuit(true);
}

bool TailPassesInSecondBidStrain(const TkOutDblFourthFrame& f)
{
    const WideChar ps = f.PartnerStrain();
    return !ContractBelow('3') && IsPassedHand() && f.PartnerSuitLen >= 2 && (IsMajorStrain(ps) || ps == 't') &&
           f.LongestLen < 5 && !StopsOppSuit(true) && ContractStrain() > f.Strain &&
           f.Strain == f.SideSecond.Strain;
}

// ---- The last rules, the side's call flag not set.
bool RaisePartnersMinorInOurStrain(TkOutDblFourthFrame& f)
{
    if (!BelowGame() || !IsMinorStrain(f.PartnerStrain()) || f.PartnerStrain() != f.SideSecond.Strain || AdjPts < 16)
        return false;
    return f.AgreeAndBidAt('1');
}

// Partner's new strain, neither the side's second bid nor the major beside
// their opening.
bool PartnersNewStrain(const TkOutDblFourthFrame& f)
{
    return f.PartnerStrain() != f.SideSecond.Strain && f.PartnerStrain() != OtherMajorThanOppFirst();
}

bool PassedHandOverTheirFourLevelFit(TkOutDblFourthFrame& f)
{
    if (!BelowGame() || !ContractAt('4') || PartnerJumpShifted() || LetterIsNone(OppAgreedSuit()) ||
        f.SideSecond.Level != '3' || AdjPts > 9 || !IsPassedHand() || !PartnersNewStrain(f))
        return false;
    if (f.PartnerSuitLen >= 2 && AdjPts >= 7) return f.AgreeAndBidKept();
    return f.Pass();
}

bool PassTheirContractAboveTwo(TkOutDblFourthFrame& f)
{
    if (!OpponentsHoldUndoubledOrRedoubled() || ContractAtMost('2') || HCP >= 6)
        return false;
    return f.Pass();
}

bool PartnerOrOtherMajorOverTheirMajor(TkOutDblFourthFrame& f)
{
    const WideChar theirs = f.OppFirst.Strain;
    if (!BelowGame() || f.SideSecond.Level != '3' || !(IsMajorStrain(theirs) || theirs == 't') ||
        !PartnersNewStrain(f))
        return false;
    WideChar strain = f.PartnerStrain();
    const WideChar other = OtherMajorThanOppFirst();
    const i32 otherLen = LengthOfStrain(other);
    if (f.PartnerSuitLen < 4 && other != f.OppSecond.Strain && otherLen >= 1 && otherLen >= f.PartnerSuitLen)
        strain = other;
    SetSideAgreedSuit(strain);
    return f.BidAt('1', strain);
}

bool RaisePartnersThreeLevelMajor(TkOutDblFourthFrame& f)
{
    if (!BelowGame() || !f.NoAgreedSuit() || AdjPts < 6 || !IsMajorStrain(f.PartnerStrain()) || f.PartnerSuitLen < 3 ||
        f.PartnerLast.Level != '3' || f.TheirSecondStrainBlank() || (AdjPts < 9 && PartnerHoldsContract()))
        return false;
    return f.AgreeAndBidAt('1');
}

bool RaiseMajorOverTheirWeakTwo(TkOutDblFourthFrame& f)
{
    if (HCP < 7 || !f.NoAgreedSuit() || f.PartnerSuitLen < 2 || !IsMajorStrain(f.PartnerStrain()) ||
        f.PartnerStrain() == f.OppFirst.Strain || f.SideSecond.Level != '3' || f.SideSecond.Strain == 't' ||
        !OppOpenedWeakTwo())
        return false;
    return f.AgreeAndBidAt('1');
}

bool NotrumpWithStopperAtTwo(TkOutDblFourthFrame& f)
{
    if (!IsBetween(HCP, 6, 9) || !f.NoAgreedSuit() || !ContractAt('2') || f.PartnerStrain() == f.OppFirst.Strain ||
        f.SideSecond.Strain == 't' || !NoShortSuit() || !StopsOppSuit(true))
        return false;
    return f.BidAt('1', 't');
}

bool MajorOverPartnersMinor(TkOutDblFourthFrame& f)
{
    if (f.PartnerSuitLen >= 4 || f.SideSecond.Strain != 'h' || !f.NoAgreedSuit() ||
        !IsMinorStrain(f.PartnerStrain()) || f.PartnerStrain() == f.OppFirst.Strain ||
        !IsMinorStrain(f.OppFirst.Strain) || AdjPts < 9)
        return false;
    return f.BidAt('1', SpadeLen >= 4 ? 's' : 'h');
}

bool LongSuitOverOneOpponentsTwoBids(TkOutDblFourthFrame& f)
{
    if (f.LongestLen < 6 || !f.LongestHeadedBy(3, kTen) || ContractLevelChar() > '4' || !f.NoAgreedSuit() ||
        f.PartnerSuitLen >= 4 || f.LongestLetter <= f.PartnerStrain() || f.TheyHaveNoSecondBid() ||
        f.OppSecond.By != f.OppFirst.By || f.OppSecond.Level != '3')
        return false;
    return f.BidAt('1', f.LongestLetter);
}

bool ControlCueInPartnersMinor(TkOutDblFourthFrame& f)
{
    const WideChar agreed = f.AgreedSuit;
    const bool singletonAce = CardOfStrain(FirstSingletonStrain(), 1) == kAce;
    if (!ContractBelow('5') || !IsMinorStrain(agreed) || agreed != f.PartnerStrain() || AdjPts < 13 ||
        f.PartnerSuitLen < 4 || f.PartnerLast.Level != '4' || !(HasVoid() || singletonAce))
        return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return f.BidKept(agreed);
    MarkSideCueBid();
    return f.BidKept(cue);
}

bool ThreeCardSuitOutOfTheirPenaltyDouble(TkOutDblFourthFrame& f)
{
    if (!f.NoAgreedSuit() || !ContractDoubled() || OppAgreedSuit() != f.OppFirst.Strain || !OppPenaltyDoubled())
        return false;
    bool found = false;
    const WideChar strain = PickThreeCardSuit(found);
    if (found) return f.BidKept(strain);
    // With no three-card suit to run to the turn still ends in one call.
    return f.Pass();
}

bool PenaltyDoubleAfterPartnersJumpShift(TkOutDblFourthFrame& f)
{
    const WideChar strain = ContractStrain();
    // A redoubled contract cannot be doubled: only their undoubled suit.
    if (!PartnerJumpShifted() || f.LosersX2 >= 18 || !IsSuitStrain(strain) || !OpponentsHoldUndoubled() ||
        AdjPts >= 12 || LengthOfStrain(strain) < 5 || !HasStopper(LetterToSuit(strain)))
        return false;
    if (f.PartnerLast.Level == '4' && ShortSuitPoints() + HCP < 9) return false;
    MakePenaltyDouble(f.Decided);
    f.DoubleMade = true;
    return true;
}

constexpr Rule kLastRules[] = {
    RaisePartnersMinorInOurStrain,  PassedHandOverTheirFourLevelFit,   PassTheirContractAboveTwo,
    PartnerOrOtherMajorOverTheirMajor, RaisePartnersThreeLevelMajor,   RaiseMajorOverTheirWeakTwo,
    NotrumpWithStopperAtTwo,        MajorOverPartnersMinor,            LongSuitOverOneOpponentsTwoBids,
    ControlCueInPartnersMinor,      ThreeCardSuitOutOfTheirPenaltyDouble, PenaltyDoubleAfterPartnersJumpShift,
};

} // namespace

void FourthCallAnswerSuitTail(TkOutDblFourthFrame& f)
{
    f.Strain = TkOutAnswerSuit(f.Decided);
    if (f.Decided) {
        TCallRec third = kEmptyCall;
        SideThirdBid(third);
        if (third.Strain == f.Strain && PickUnbidSuit(third.Strain, f.Strain)) f.Decided = true;
        if (f.Strain == f.SideSecond.Strain && PickUnbidSuit(f.SideSecond.Strain, f.Strain)) f.Decided = true;
        if (TailPassesAboveThree(f)) {
            f.Pass();
            return;
        }
        if (TailNotrumpAtThree(f) || TailNotrumpOverMinorAtTwo(f)) {
            f.Strain = 't';
        } else if (TailPassesInSecondBidStrain(f)) {
            f.Pass();
            return;
        }
    } else {
        f.Strain = PickThreeCardSuit(f.Decided);
    }
    if (!f.Decided) f.Pass();
}

void FourthCallCallFlagBlock(TkOutDblFourthFrame& f)
{
    ClearSideCallFlag();
    RunWhileOpen(f, FrameOpen, kCallFlagRules);
    if (f.Open()) FourthCallAnswerSuitTail(f);
}

void FourthCallLastRules(TkOutDblFourthFrame& f) { RunWhileOpen(f, FrameOpen, kLastRules); }

} // namespace kestrix::competitive
