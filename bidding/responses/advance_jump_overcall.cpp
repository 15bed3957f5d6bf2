// The advancer's answers to partner's jump overcall, weak or intermediate as
// the side's card says: raises by losing tricks, playing tricks, aces and
// shortness, game in notrump, the bidder's own long suit, the double of
// their game, or a pass. Hands of sixteen or more half losers always get
// their call here.
#include "bidding/competitive/entries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/response_helpers.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/rule_module.h"

namespace kestrix::advance {

namespace {

bool FitTest(const AdvanceFrame& f) { return f.Len >= 3 || (f.Len == 2 && HandRank(f.SideFirstSuitNo, 1) >= kJack); }
bool RaiseAllowed(const AdvanceFrame& f) { return ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < f.SideLast.Strain); }
bool PartnerWeakJumped() { return WeakJumpOvercaller != ' ' && WeakJumpOvercaller == PartnerLetter(); }
bool Weak() { return IsConvOn("weak_OvercallF"); }
bool Intermediate() { return IsConvOn("int_OvercallF"); }
bool GameRaise(AdvanceFrame& f)
{
    f.GameRaise = true;
    return BidPartnerStrain(f);
}

bool PassedHandRaisesOrPasses(AdvanceFrame& f)
{
    const bool notrumpBySame = f.OppFirst.By == f.OppSecond.By && f.OppSecond.Strain == 't';
    if (f.OppWeakTwo || notrumpBySame || Intervener != PartnerLetter() || !IsPassedHand() || !FitTest(f)) return false;
    f.SubDone = false;
    RaiseToGameOrPass(f.SubDone, f.Strain);
    if (f.SubDone) return Pass();
    return true;
}

bool NotrumpWithStoppers(AdvanceFrame& f)
{
    if (!Intermediate() || !OppsMadeNoSecondBid(f) || f.OppWeakTwo || HCP < 14 || IsPassedHand() || PartnerIsPassedHand() || f.Len >= 3) return false;
    if (!StopsOppSuit(true) || !PartnerHolds() || ContractLevelChar() != '3' || HasVoid() || HasSingleton() || !FirstUnshownSuitStopped()) return false;
    return Bid(f, 't', '1', false);
}

bool IntermediateMajorRaise(AdvanceFrame& f)
{
    if (!Intermediate() || f.OppWeakTwo || TotalPts < 8 || !FitTest(f) || f.SideFirstSuitNo >= 3) return false;
    if (ContractLevelChar() < '4' && HalfPlayingTricks(false) >= 3) {
        f.GameRaise = true;
        JumpShiftAlert = false;
        if (Prefs.AIntJumpOvercall) IntmJumpOvercallAlert = true;
        return BidPartnerStrain(f);
    }
    if (f.Len < 4 && f.OppSecond.Strain == 't' && f.OppSecond.Level >= '2' && IsBidLevel(f.OppSecond.Level)) return Pass();
    if (f.Len >= 3 && CurSuit < 3 && ContractLevelChar() < '4' && LosingTricksX2() <= 18) f.GameRaise = true;
    return BidPartnerStrain(f);
}

bool StrongHandOppositeWeakMajor(AdvanceFrame& f)
{
    if (!Weak() || TotalPts <= 15 || !IsMajorStrain(f.SideLast.Strain) || f.Len < 2 || f.LongSuitLen >= 7 ||
        !(f.LongSuitNo == 0 || f.LongSuitNo >= 3))
        return false;
    const bool otherAceMissing = (f.SideLast.Strain == 'h' && HandRank(kSpades, 1) != kAce) || (f.SideLast.Strain == 's' && HandRank(kHearts, 1) != kAce);
    if (!Prefs.Basic && AdjPts >= 23 && CountAces() == 3 && otherAceMissing && (HasVoid() || !HasSingletonKQJ())) f.FiveLevelRaise = true;
    else f.GameRaise = true;
    return BidPartnerStrain(f);
}

bool ContractForOwnSuit(const AdvanceFrame& f) { return ContractLevelChar() == '2' || (ContractLevelChar() == '3' && ContractStrain() < f.LongSuitCh); }
bool GoodOwnSuit(const AdvanceFrame& f)
{
    return f.LongSuitCh != OppLastSuit() && HandRank(f.LongSuitNo, 1) >= kQueen && HandRank(f.LongSuitNo, 2) >= kTen;
}

bool RaiseWithOwnGoodSuit(AdvanceFrame& f)
{
    if (!Weak() || f.LongSuitLen <= 0 || !ContractForOwnSuit(f) || f.OppWeakTwo || TotalPts < 16 || f.LongSuitLen > 6 || !GoodOwnSuit(f) ||
        f.Len < 3 || CurSuitRank(2) < kQueen)
        return false;
    return BidPartnerStrain(f);
}

bool OwnLongSuit(AdvanceFrame& f)
{
    if (!ContractForOwnSuit(f) || f.OppWeakTwo || !Weak() || TotalPts < 16 || f.LongSuitLen < 6 || !GoodOwnSuit(f)) return false;
    f.Strain = f.LongSuitCh;
    Auction.NewLevel = '1';
    if (f.LongSuitLen >= 7) {
        SetLevelAboveContract(ContractStrain() <= f.LongSuitCh ? 1 : 2);
        MarkJumpShift(f.Strain);
    }
    return BidAndStoreSecondBid(f);
}

bool RaiseOfPartnersMinor(AdvanceFrame& f)
{
    if (!Weak() || f.OppWeakTwo || f.Len < 3 || f.SideLast.Strain > 'd' || PartnerHolds() || !(ContractLevelChar() < '4' || (ContractLevelChar() == '4' && f.Len >= 4)))
        return false;
    if (f.Len == 4 && AdjPts < 15 && !IsSideVul() && !IsOppVul()) {
        if (ContractLevelChar() <= '3') return GameRaise(f);
        if (HasLengthInContractStrain() && HasGoodHoldingInBidSuit() && HasFirmStopper(true)) {
            MarkPenaltyDbl();
            MakeDoubleCall();
            FinishCall();
            StoreSideSecondBid(Auction.Contract);
            return true;
        }
        return Pass();
    }
    if (f.Len >= 4 && AdjPts >= 16) f.FiveLevelRaise = true;
    else f.GameRaise = true;
    return BidPartnerStrain(f);
}

bool FiveCardFit(AdvanceFrame& f)
{
    if (!Weak() || f.Len < 5) return false;
    if (ContractLevelChar() < '4') {
        f.GameRaise = true;
        if (IsMinorStrain(f.SideLast.Strain) && !IsSideVul()) {
            f.FiveLevelRaise = true;
            f.GameRaise = false;
        }
    } else if (PartnerHolds()) {
        MarkSideJumpBid();
    }
    return BidPartnerStrain(f);
}

bool NotrumpWithSixteen(AdvanceFrame& f)
{
    if (!Weak() || f.Len < 4 || HCP < 16 || f.OppWeakTwo || ContractLevelChar() != '2') return false;
    f.Strain = 't';
    return BidAndStoreSecondBid(f);
}

bool RaiseWithFifteen(AdvanceFrame& f)
{
    if (!Weak() || f.Len < 4 || AdjPts < 15 || f.OppWeakTwo || !(ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < f.SideLast.Strain))) return false;
    if (ContractLevelChar() == '2' || (ContractLevelChar() == '3' && ContractStrain() < f.SideLast.Strain)) f.JumpRaise = true;
    return BidPartnerStrain(f);
}

bool RaiseWithFewLosers(AdvanceFrame& f)
{
    if (!Weak() || f.OppWeakTwo || AdjPts < 15 || !FitTest(f) || LosingTricksX2() > 16 || f.SideFirstSuitNo >= 3) return false;
    return BidPartnerStrain(f);
}

bool RaiseWithShortnessInTheirSuit(AdvanceFrame& f)
{
    if (!Weak() || f.Len < 3 || f.OppWeakTwo || AdjPts < 13 || ContractLevelChar() > '4' || !PartnerWeakJumped() || OppAgreedSuit() == 'b') return false;
    const bool short_ = SuitOfLength(0) == f.OppFirst.Strain || SuitOfLength(1) == f.OppFirst.Strain;
    if (!short_ || IsSideVul() || LosingTricksX2() > 16) return false;
    return BidPartnerStrain(f);
}

bool FourCardRaiseOfWeakJump(AdvanceFrame& f)
{
    if (f.Len < 4 || f.OppWeakTwo || !RaiseAllowed(f) || !PartnerWeakJumped()) return false;
    return BidPartnerStrain(f);
}

bool GameRaiseWithKingSecond(AdvanceFrame& f)
{
    if (!Weak() || f.Len < 3 || f.OppWeakTwo || CurSuitRank(2) < kKing || !RaiseAllowed(f) || !PartnerWeakJumped() || IsSideVul())
        return false;
    return GameRaise(f);
}

bool ThreeNotrumpFlat(AdvanceFrame& f)
{
    if (ContractLevelChar() > '3' || !Weak() || f.OppWeakTwo || HCP < 17 || !StopsOppSuit(true) || !(HCP >= 20 || CountStoppedSuits(false) >= 3) ||
        IsNot4333())
        return false;
    return Bid(f, 't', '3', false);
}

bool RaiseAfterNegativeDouble(AdvanceFrame& f)
{
    if (!PartnerWeakJumped() || f.Len < 3 || NegDoubler == ' ' || ContractLevelChar() >= '3' || AdjPts < 10) return false;
    const bool stopped = (f.SideLast.Strain == 'h' && (HasStopper(kSpades) || SpadeLen == 0)) ||
                         (f.SideLast.Strain == 's' && (HasStopper(kHearts) || HeartLen == 0));
    if (!stopped) return false;
    return BidPartnerStrain(f);
}

bool RaiseOverTheirPreempt(AdvanceFrame& f)
{
    if (PreemptBidder == ' ' || f.OppFirst.Level != '3' || AdjPts < 13 || f.SideLast.Level != '4' || !IsMajorStrain(f.SideLast.Strain) ||
        f.OppFirst.Strain == 't' || !OppsMadeNoSecondBid(f) || OppOvercaller() != ' ' || f.Len < 3 || CountAces() < 2 || StopsOppSuit(true))
        return false;
    return BidPartnerStrain(f);
}

bool RaiseWithFitAndFewLosers(AdvanceFrame& f)
{
    if (!Weak() || f.OppWeakTwo || TotalPts < 10 || TotalPts > 16 || !FitTest(f) || LosingTricksX2() > 16 || f.SideFirstSuitNo >= 3) return false;
    if (PreemptBidder != ' ' && f.OppFirst.Level >= '3' && OppOvercaller() == ' ') return false;
    return BidPartnerStrain(f);
}

bool OwnSixCardSuit(AdvanceFrame& f)
{
    if (!Weak() || f.OppWeakTwo || !((HCP >= 10 && ContractLevelChar() == '2') || (HCP >= 13 && ContractLevelChar() == '3')) || TotalPts > 16 || f.LongSuitLen < 6 ||
        HandRank(f.LongSuitNo, 1) < kJack || ContractStrain() >= f.LongSuitCh)
        return false;
    return Bid(f, f.LongSuitCh, '1', false);
}

bool RaiseWithTwelve(AdvanceFrame& f)
{
    const bool allowed = ContractLevelChar() == '2' || (ContractLevelChar() == '3' && ContractStrain() < f.SideLast.Strain);
    if (!Weak() || !allowed || f.OppWeakTwo || AdjPts < 12 || f.Len < 3) return false;
    if (CurSuitRank(2) >= kJack) f.GameRaise = true;
    return BidPartnerStrain(f);
}

bool PassedHandRaiseOfTwoLevel(AdvanceFrame& f)
{
    if (!Weak() || f.OppWeakTwo || !IsPassedHand() || AdjPts < 11 || TotalPts > 16 || f.SideFirstSuitNo >= 3 || f.Len < 3 ||
        f.SideLast.Level != '2' || PartnerHolds() || ContractDoubled() || Auction.Contract.By == BidLetter || ContractStrain() >= f.SideLast.Strain)
        return false;
    return BidPartnerStrain(f);
}

bool PassWithModerateMajorValues(AdvanceFrame& f)
{
    if (!Weak() || f.OppWeakTwo || TotalPts < 10 || TotalPts > 16 || f.SideFirstSuitNo >= 3) return false;
    return Pass();
}

bool RaiseOverTheirThreeLevelBid(AdvanceFrame& f)
{
    if (f.Len < 4 || f.OppWeakTwo || ContractLevelChar() != '3' || f.SideLast.Strain <= f.OppSecond.Strain || f.OppSecond.Strain == ' ' ||
        f.SideLast.Level != '3' || !PartnerWeakJumped())
        return false;
    return BidPartnerStrain(f);
}

bool RaiseOverTheirWeakTwo(AdvanceFrame& f)
{
    if (f.Len < 4 || !f.OppWeakTwo) return false;
    const bool benj = IsEnemyConvOn("BenjF");
    if ((f.OppFirst.Strain == 'c' && !benj) || (f.OppFirst.Strain == 'd' && benj)) return false;
    if (ContractLevelChar() != '3' || f.SideLast.Level != '3' || HCP < 9) return false;
    return BidPartnerStrain(f);
}

bool IntermediateRaiseOfMinor(AdvanceFrame& f)
{
    if (!Intermediate() || f.OppWeakTwo || !(f.Len >= 4 || (f.Len == 3 && CurSuitRank(2) >= kJack)) || ContractLevelChar() != '4' || PartnerHolds() ||
        Auction.Contract.By == BidLetter || ContractDoubled() || f.SideFirstSuitNo < 3 || HalfPlayingTricks(false) < 3)
        return false;
    return BidPartnerStrain(f);
}

bool PassWithThreeCardMinorSupport(AdvanceFrame& f)
{
    if (HCP >= 13 || f.OppWeakTwo || !Intermediate() || f.LongSuitLen >= 6 || f.Len != 3 || AdjPts >= 16 || f.SideLast.Strain > 'd') return false;
    return Pass();
}

bool FiveLevelCueBid(AdvanceFrame& f)
{
    if (f.Len < 3 || f.SideLast.Strain < 'h' || !f.OppWeakTwo || OppsFirstBidStrongTwo() || ContractLevelChar() != '3' || LosingTricksX2() > 13 ||
        !PartnerJumpShifted() || !OppsMadeNoSecondBid(f) || !AtMost(f.OppLastSuitNo, 2))
        return false;
    const i32 aces = CountAces();
    if (!(aces >= 2 || (aces == 1 && (CurSuitRank(1) == kKing || CurSuitRank(2) == kKing)))) return false;
    Auction.NewLevel = '5';
    f.Strain = f.OppFirst.Strain;
    SetSideAgreedSuit(f.SideLast.Strain);
    SetSideCallFlag();
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    MarkJumpShift(f.Strain);
    return BidAndStoreSecondBid(f);
}

bool RaiseOfMajorOverWeakTwo(AdvanceFrame& f)
{
    if (f.Len < 3 || f.SideLast.Strain < 'h' || !f.OppWeakTwo || OppsFirstBidStrongTwo() ||
        !(ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < f.SideLast.Strain)) || WeakJumpOvercaller != ' ' || LosingTricksX2() > 17 ||
        !PartnerJumpShifted())
        return false;
    return BidPartnerStrain(f);
}

bool IntermediateOverTwoLevel(AdvanceFrame& f)
{
    if (!Intermediate() || f.OppWeakTwo || CurSuit >= 3 || ContractLevelChar() != '2' || !PartnerHolds()) return false;
    if (AdjPts >= 10 && f.Len >= 2) return BidPartnerStrain(f);
    if (f.LongSuitLen >= 5 && HCP >= 8 && ContractStrain() < f.LongSuitCh) return Bid(f, f.LongSuitCh, '1', false);
    return Pass();
}

bool ManyLosers(AdvanceFrame& f)
{
    const i32 losers = LosingTricksX2();
    if (losers < 16) return false;
    if (f.OppWeakTwo && CallIs(f.SideLast, '3', 's') && f.Len >= 3 && losers <= 20) return BidPartnerStrain(f);
    if (Intermediate() && !f.OppWeakTwo && f.Len >= 4 && ContractLevelChar() == '3' && PartnerHolds() && f.SideFirstSuitNo >= 3 &&
        HalfPlayingTricks(false) >= 2 && AdjPts >= 11)
        return BidPartnerStrain(f);
    return Pass();
}

} // namespace

bool AnswersToPartnersJumpOvercall(AdvanceFrame& f)
{
    using Rule = RuleOf<AdvanceFrame>;
    static const Rule kRules[] = {
        PassedHandRaisesOrPasses,
        NotrumpWithStoppers,
        IntermediateMajorRaise,
        StrongHandOppositeWeakMajor,
        RaiseWithOwnGoodSuit,
        OwnLongSuit,
        RaiseOfPartnersMinor,
        FiveCardFit,
        NotrumpWithSixteen,
        RaiseWithFifteen,
        RaiseWithFewLosers,
        RaiseWithShortnessInTheirSuit,
        FourCardRaiseOfWeakJump,
        GameRaiseWithKingSecond,
        ThreeNotrumpFlat,
        RaiseAfterNegativeDouble,
        RaiseOverTheirPreempt,
        RaiseWithFitAndFewLosers,
        OwnSixCardSuit,
        RaiseWithTwelve,
        PassedHandRaiseOfTwoLevel,
        PassWithModerateMajorValues,
        RaiseOverTheirThreeLevelBid,
        RaiseOverTheirWeakTwo,
        IntermediateRaiseOfMinor,
        PassWithThreeCardMinorSupport,
        FiveLevelCueBid,
        RaiseOfMajorOverWeakTwo,
        IntermediateOverTwoLevel,
        ManyLosers,
    };
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::advance
