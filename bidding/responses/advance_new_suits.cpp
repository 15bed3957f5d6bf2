// The second group of the advancer's main run over a suit opening: new
// suits of the bidder's own, the cue bid and the responsive double,
// invitational and game raises, and the hand-overs to the strong-hand and
// notrump groups.
#include "bidding/competitive/entries.h"
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/response_helpers.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::advance {

namespace {

using Rule = RuleOf<AdvanceFrame>;

// The long suit at the level the last call left, not fixed.
bool LongSuitAtLevelLeft(AdvanceFrame& f)
{
    f.Strain = f.LongSuitCh;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}
bool GoodLongSuit(const AdvanceFrame& f) { return HandRank(f.LongSuitNo, 1) >= kQueen && HandRank(f.LongSuitNo, 2) >= kTen; }
bool MajorFit(const AdvanceFrame& f) { return f.Len >= 3 && f.SideFirstSuitNo <= 2; }
bool FourOrJackThree(const AdvanceFrame& f) { return f.Len >= 4 || (f.Len == 3 && HandRank(f.SideFirstSuitNo, 1) >= kJack); }

// The new suit below partner's at the one level; `theirSecond` is the test
// on the opponents' second bid.
bool LowerNewSuitAtOne(const AdvanceFrame& f)
{
    return f.SideLast.Level == '1' && !(f.SideLast.Strain == 't' && f.LongSuitCh == 'c') && HCP >= 10 && AdjPts < 16 &&
           f.LongSuitLen >= 5 && f.Len < 4 && f.LongSuitNo != f.SideFirstSuitNo && GoodLongSuit(f) && ContractLevelChar() == '1' &&
           f.LongSuitCh < f.SideLast.Strain && f.LongSuitCh != f.OppFirst.Strain;
}

bool LowerNewSuitWhenTheyPassed(AdvanceFrame& f)
{
    if (!LowerNewSuitAtOne(f) || f.OppSecond.By != ' ') return false;
    return LongSuitAtLevelLeft(f);
}

bool CueBidWithTen(AdvanceFrame& f)
{
    if (Prefs.Basic || ContractLevelChar() != '1' || HCP < 10 || IsPassedHand() || f.Len < 3 || f.SideFirstSuitNo > 2 || f.OppSecond.Strain != ' ') return false;
    return CueBidOppSuitAndStop();
}

bool ResponsiveDouble(AdvanceFrame& f)
{
    const bool theirs = AtMost(f.OppLastSuitNo, 2) || (HandRank(f.OppLastSuitNo, 1) == kAce && HandRank(f.OppLastSuitNo, 2) == kKing);
    if (!Prefs.Advanced || HCP < 6 || HCP > 8 || !theirs || f.Len != 3 || ContractLevelChar() != '2' || f.SideFirst.Level != '1' ||
        f.SideFirst.Strain != 's' || f.OppFirst.Strain > 'd' || OppAgreedSuit() == 'b' || SpadeLen != 3 || HeartLen != 5 || IsPassedHand())
        return false;
    MakeDoubleCall();
    ResponsiveDblAlert = true;
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool SimpleRaiseBelowThree(AdvanceFrame& f)
{
    if (ContractLevelChar() >= '3' || AdjPts > 11 || !MajorFit(f)) return false;
    return BidPartnerStrain(f);
}

bool PassOverTheirWeakTwo(AdvanceFrame& f)
{
    if (Intervener != PartnerLetter() || AdjPts >= 15 || !f.OppWeakTwo || f.OppFirst.Strain == 'c' || !PartnerHolds()) return false;
    return Pass();
}

bool ThreeCardRaiseWithHonourSingleton(AdvanceFrame& f)
{
    if (AdjPts < 10 || TotalPts > 12 || f.Len != 3 || f.SideFirstSuitNo > 2 || IsConvOn("ACOLF") || !HasSingletonKQJ()) return false;
    return BidPartnerStrain(f);
}

bool GameRaiseWithSixteen(AdvanceFrame& f)
{
    if (AdjPts <= 15 || !MajorFit(f) || ContractLevelChar() >= '3' || f.OppWeakTwo) return false;
    f.GameRaise = true;
    return BidPartnerStrain(f);
}

bool LowerNewSuitAfterTheirBid(AdvanceFrame& f)
{
    if (!LowerNewSuitAtOne(f) || f.LongSuitCh == f.OppSecond.Strain) return false;
    return LongSuitAtLevelLeft(f);
}

bool InvitationalRaiseOrCue(AdvanceFrame& f)
{
    const bool values = (HCP >= 12 && (f.Len >= 4 || IsNot4333())) || AdjPts > 12;
    if (!values || TotalPts > 15 || !MajorFit(f) || ContractLevelChar() >= '3' || f.OppWeakTwo) return false;
    if (Prefs.Advanced && AdjPts == 13 && f.Len < 4 && !IsNot4333()) {
        f.Strain = f.OppFirst.Strain;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideCallFlag();
        MakeBid(f.Strain);
        StoreSideSecondBid(Auction.Contract);
        return true;
    }
    return BidPartnerStrain(f);
}

bool RaiseWithSixteenAtGame(AdvanceFrame& f)
{
    if (f.SideLast.Level != '1' || TotalPts < 16 || !IsGameReached() || !MajorFit(f) || f.OppSecond.Strain >= f.SideLast.Strain) return false;
    return BidPartnerStrain(f);
}

bool ToTheStrongHandGroup(AdvanceFrame& f)
{
    if (f.SideLast.Level != '1' || TotalPts < 16) return false;
    StrongHandGroup(f);
    return true;
}

bool GameRaiseOfOneLevelMajor(AdvanceFrame& f)
{
    if (f.SideLast.Strain < 'h' || f.SideLast.Strain == 't' || f.SideLast.Level != '1' || AdjPts <= 15 || !MajorFit(f)) return false;
    f.GameRaise = true;
    return BidPartnerStrain(f);
}

bool ToTheNotrumpGroup(AdvanceFrame& f)
{
    if (IsNot4333() || !StopsOppSuit(false)) return false;
    if (f.SideLast.Level == '1') {
        NotrumpBidByPoints(f);
        return true;
    }
    if (f.SideLast.Level >= '2' && IsBidLevel(f.SideLast.Level)) {
        NotrumpGroup(f);
        return true;
    }
    return false;
}

bool OwnLongSuitOppositeThreeLevel(AdvanceFrame& f)
{
    if (f.SideLast.Level != '3' || f.LongSuitLen < 7 || f.SideLast.Strain >= f.LongSuitCh || HCP < 12 || AdjPts < 19 || f.Len != 0 ||
        f.LongSuitNo == f.SideFirstSuitNo || LongSuitScore(f.LongSuitLen) < 10 || !PartnerHolds() || f.LongSuitCh == f.OppFirst.Strain || f.OppSecond.By != ' ')
        return false;
    return LongSuitAtLevelLeft(f);
}

bool PassOppositeWeakJumpInMinor(AdvanceFrame& f)
{
    if (!IsConvOn("weak_OvercallF") || TotalPts > 15 || !PartnerJumpShifted() || f.SideLast.Strain >= 'h') return false;
    return Pass();
}

bool PassOverFourLevelOpening(AdvanceFrame& f)
{
    if (f.OppFirst.Level < '4' || !IsBidLevel(f.OppFirst.Level) || TotalPts > 11 || !FourOrJackThree(f)) return false;
    return Pass();
}

bool JumpRaiseOfPartnersLongerSuit(AdvanceFrame& f)
{
    if (AdjPts <= 11) return false;
    const WideChar top = TopOfEqualLongSuits(), two = TwoSuiterLongSuit();
    const WideChar sl = f.SideLast.Strain;
    const bool partnersSuit = sl == top || sl == two || ((top != '0' || two != '0') && sl == SecondFiveCardSuit());
    if (!partnersSuit) return false;
    f.JumpRaise = true;
    return BidPartnerStrain(f);
}

bool MajorOverTheirSuit(AdvanceFrame& f)
{
    const WideChar biddable = NewBiddableSuit();
    if (!Prefs.Advanced || ContractLevelChar() != '1' || f.LongSuitNo != f.OppLastSuitNo || PartnerHolds() || TotalPts < 11 || f.SideLast.Strain > 'd' ||
        f.Len > 3 || !IsMajorStrain(biddable))
        return false;
    return Bid(f, biddable, '1', false);
}

bool JumpRaiseWithTwelveToFifteen(AdvanceFrame& f)
{
    if (ContractLevelChar() > '2' || HCP < 12 || HCP > 15 || !PartnerHolds() || f.Len < 4) return false;
    f.JumpRaise = true;
    return BidPartnerStrain(f);
}

bool HigherNewSuitAtTwo(AdvanceFrame& f)
{
    if (f.SideLast.Level != '2' || HCP < 10 || AdjPts >= 16 || f.LongSuitLen < 5 || f.Len >= 4 || f.LongSuitNo == f.SideFirstSuitNo ||
        !GoodLongSuit(f) || ContractLevelChar() != '2' || f.LongSuitCh <= f.SideLast.Strain || f.LongSuitCh == f.OppFirst.Strain || f.OppSecond.By != ' ')
        return false;
    return LongSuitAtLevelLeft(f);
}

bool CueBidLimitRaiseOfMinor(AdvanceFrame& f)
{
    if (!Prefs.Advanced || ContractLevelChar() != '2' || HCP < 12 || HCP > 14 || !PartnerHolds() || f.SideFirstSuitNo < 3 || !FourOrJackThree(f) ||
        !IsBalanced() || !IsConvOn("LmtRF"))
        return false;
    return CueBidOppSuitAndStop();
}

bool PassOverThreeLevelWithFlatHand(AdvanceFrame& f)
{
    if (ContractLevelChar() != '3' || HCP >= 10 || PartnerHolds() || ContractStrain() <= f.SideLast.Strain || f.Len > 4 || !IsBalanced() || !PartnerIsPassedHand())
        return false;
    return Pass();
}

bool SevenCardSuitOverPartnersMinor(AdvanceFrame& f)
{
    const WideChar by = Auction.Contract.By;
    if (TotalPts < 8 || f.LongSuitNo == f.OppLastSuitNo || by == PartnerLetter() || by == 'D' || f.Len > 3 || f.SideFirstSuitNo < 3 ||
        ContractLevelChar() >= '2' || f.LongSuitLen < 7 || HandRank(f.LongSuitNo, 1) < kJack)
        return false;
    return Bid(f, f.LongSuitCh, '1', false);
}

bool HigherNewSuitWithValues(AdvanceFrame& f)
{
    if (f.SideLast.Level != '1' || AdjPts >= 16 || f.LongSuitLen < 5 || f.Len > 4 || f.LongSuitNo == f.SideFirstSuitNo || !GoodLongSuit(f))
        return false;
    const bool strength = (ContractLevelChar() == '2' && (HCP >= 10 || (HCP == 9 && f.LongSuitLen >= 6))) ||
                          (ContractLevelChar() == '1' && (HCP >= 8 || (HCP == 7 && f.LongSuitLen >= 6)));
    if (!strength || ContractStrain() >= f.LongSuitCh || f.LongSuitCh <= f.SideLast.Strain || f.LongSuitCh == f.OppFirst.Strain ||
        f.LongSuitCh == f.OppSecond.Strain)
        return false;
    return Bid(f, f.LongSuitCh, '1', false);
}

} // namespace

bool NewSuitsAndInvitationalRaises(AdvanceFrame& f)
{
    static const Rule kRules[] = {
        LowerNewSuitWhenTheyPassed,
        CueBidWithTen,
        ResponsiveDouble,
        SimpleRaiseBelowThree,
        PassOverTheirWeakTwo,
        ThreeCardRaiseWithHonourSingleton,
        GameRaiseWithSixteen,
        LowerNewSuitAfterTheirBid,
        InvitationalRaiseOrCue,
        RaiseWithSixteenAtGame,
        ToTheStrongHandGroup,
        GameRaiseOfOneLevelMajor,
        ToTheNotrumpGroup,
        OwnLongSuitOppositeThreeLevel,
        PassOppositeWeakJumpInMinor,
        PassOverFourLevelOpening,
        JumpRaiseOfPartnersLongerSuit,
        MajorOverTheirSuit,
        JumpRaiseWithTwelveToFifteen,
        HigherNewSuitAtTwo,
        CueBidLimitRaiseOfMinor,
        PassOverThreeLevelWithFlatHand,
        SevenCardSuitOverPartnersMinor,
        HigherNewSuitWithValues,
    };
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::advance
