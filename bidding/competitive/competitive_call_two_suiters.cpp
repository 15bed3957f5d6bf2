// The competitive call of the intervener, of two equal long suits and facing
// a passed partner; then the first rules of the general group: strong
// notrump, two-suiters and jump shifts, the raises after the side's take-out
// double, and the passes of the weaker hands.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "bidding/common/response_marks.h"
#include "bidding/common/rule_module.h"

namespace kestrix::competitive {
namespace {

using Frame = CompetitiveTkOutDblFrame;

// ---- Reads of this file.
// Partner's last call was a bid in a strain other than the longest suit's.
bool PartnerBidOtherThanLongest(const Frame& f) { return f.PartnerStrain != f.LongStrain && f.PartnerStrain != 'b'; }
// Their second bid repeats their first strain by the same opponent.
bool TheyRebidTheirSuit(const Frame& f)
{
    return f.TheyHaveSecondBid() && f.TheirSecond.By == f.TheirFirst.By && f.TheirSecond.Strain == f.TheirFirst.Strain;
}
// Their second bid is in their first strain, made by the other opponent.
bool TheyRaisedTheirSuit(const Frame& f)
{
    return f.TheyHaveSecondBid() && f.TheirSecond.By != f.TheirFirst.By && f.TheirSecond.Strain == f.TheirFirst.Strain;
}
// A level written as a character ('1' to '7'); a blank cell is no level.
bool LevelAtLeast(WideChar level, WideChar least) { return level >= least && level <= '7'; }
// The jump over a one- or two-level contract: one level higher when the
// contract's strain ranks above the bid, the cheaper jump otherwise.
WideChar JumpShiftLevel(WideChar strain, WideChar overOne, WideChar overOneAbove, WideChar overTwo,
                        WideChar overTwoAbove)
{
    const bool above = ContractStrain() > strain;
    if (ContractAtMost('1')) return above ? overOneAbove : overOne;
    return above ? overTwoAbove : overTwo;
}

// ---- The intervener with two equal long suits.
bool IntervenerBidsHigherEqualSuit(Frame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0' || TotalPts < 19 || NoShortSuit()) return false;
    const bool jumpRoom = ContractAt('1') || (ContractAt('2') && ContractStrain() < top);
    if (f.CompPts >= 22 && jumpRoom) {
        MarkJumpShift(top);
        SetSideCallFlag();
        ContSuitCheckF = true;
        return f.BidAt('3', top);
    }
    return f.BidAt('1', top);
}

// ---- Two equal long suits, partner silent.
bool OtherFourCardSuitWithTwoSuiter(Frame& f)
{
    if (TopOfEqualLongSuits() == '0' || TotalPts < 19 || NoShortSuit()) return false;
    return f.BidAt('1', OtherFourCardSuitOrNT());
}

// ---- A passed partner, silent.
bool PassTwoSuiterOverTheirHighContract(Frame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0' || TotalPts >= 19) return false;
    if (!ContractAtMost('3') || (ContractAt('3') && top < ContractStrain())) return f.Pass();
    return false;
}

// ---- The general group, first stage.
bool StrongNotrumpOverOneLevel(Frame& f)
{
    const bool flat = Shape4333();
    if (!(TotalPts >= 22 || (TotalPts == 21 && flat)) || !BalancedOr5422() || !ContractAt('1')
        || !Frame::StopperInTheirFirst())
        return false;
    MarkJumpShift('t');
    return f.BidAt(TotalPts >= 24 || (TotalPts == 23 && flat) ? '3' : '2', 't');
}
bool MajorOverTheirRebidMinorFit(Frame& f)
{
    if (IsBetween(HCP, 19, 21) && !IsBalanced() && f.PartnerMinor() && TheyRebidTheirSuit(f) && ContractAtMost('3')
        && f.SideLen <= 4 && f.LongLen >= 5 && f.LongestIsMajor() && f.LongStrain != f.TheirFirst.Strain
        && CurSuit != f.LongSuit && !HasFirmStopper(true))
        return f.BidLevelKept(f.LongStrain);
    return false;
}
bool PassOverTheirRaisedMajor(Frame& f)
{
    if (HCP < 22 && f.PartnerMinor() && IsBalanced() && f.TheirFirst.Strain >= 'h' && TheyRaisedTheirSuit(f)
        && ContractAt('3') && f.SideLen < 4 && f.LongSuit == 0 && PartnerIsPassedHand() && !HasFirmStopper(true))
        return f.Pass();
    return false;
}
bool NotrumpWithNineteenToTwentyOne(Frame& f)
{
    if (!IsBetween(HCP, 19, 21) || f.PartnerStrain == 'b' || !BalancedOr5422()) return false;
    if (!ContractAtMost('2')) {
        const TCallRec sideSecond = SideSecondBidNow();
        if (!(sideSecond.Level == '3' && TheyRaisedTheirSuit(f) && ContractAt('3'))) return false;
    }
    if (f.PartnerMajor() && !(f.SideLen < 4 && f.LongestIsMinor()) && !(Shape4333() && CurSuit != f.LongSuit))
        return false;
    if (!Frame::StopperInTheirFirst()) return false;
    return f.BidAt('1', 't');
}
bool RaiseOverTheirNotrumpAndFit(Frame& f)
{
    if (Prefs.Advanced && IsOneNotrump(f.TheirFirst) && f.PartnerStrain > ContractStrain()
        && OppAgreedSuit() == ContractStrain() && f.SideLen >= 4 && AdjPts >= 16)
        return f.AgreeAt('1');
    return false;
}
bool CueBidWithSolidMinor(Frame& f)
{
    if (f.LongestIsMinor() && f.CompPts >= 20 && f.TheirFirst.Strain >= 'h' && PartnerBidOtherThanLongest(f)
        && f.LongStrain != f.TheirFirst.Strain && f.SideLen < 3 && f.LongLen < 7 && ContractAtMost('2') && !HasVoid()
        && !Frame::StopperInTheirFirst() && RankAt(f.LongSuit, 5) == kTen) {
        SetSideCallFlag();
        ConsultManualIfOn();
        return f.BidAt('1', f.TheirFirst.Strain);
    }
    return false;
}
bool JumpShiftOverOneLevel(Frame& f)
{
    if (f.CompPts >= 19 && PartnerBidOtherThanLongest(f) && f.LongStrain != f.TheirFirst.Strain
        && !f.TheyHaveSecondBid() && f.LongLen >= 5 && f.SideLen < 4 && ContractAt('1')) {
        MarkJumpShift(f.LongStrain);
        return f.BidAt(ContractStrain() <= f.LongStrain ? '2' : '3', f.LongStrain);
    }
    return false;
}
bool LongSuitWithSixteenToEighteen(Frame& f)
{
    if (IsBetween(HCP, 16, 18) && PartnerBidOtherThanLongest(f) && f.LongStrain != f.TheirFirst.Strain
        && f.LongStrain != f.TheirSecond.Strain && f.LongLen >= 5 && f.SideLen < 4 && ContractAt('1'))
        return f.BidLevelKept(f.LongStrain);
    return false;
}
bool CueBidWithStrongMinor(Frame& f)
{
    if (f.CompPts >= 22 && !f.TheyHaveSecondBid() && PartnerBidOtherThanLongest(f) && f.LongestIsMinor()
        && f.LongLen < 7 && f.SideLen < 4 && ContractAtMost('2') && Frame::StopperInTheirFirst()) {
        SetSideCallFlag();
        ConsultManualIfOn();
        return f.BidLevelKept(f.TheirFirst.Strain);
    }
    return false;
}
bool NotrumpWithMinorFacingPassedHand(Frame& f)
{
    if (TotalPts >= 19 && !f.TheyHaveSecondBid() && PartnerBidOtherThanLongest(f) && f.LongestIsMinor()
        && f.LongLen < 7 && f.SideLen < 4 && ContractAtMost('2') && !HasVoid() && PartnerIsPassedHand()
        && HasFirmStopper(true))
        return f.BidLevelKept('t');
    return false;
}
bool JumpShiftInGoodMajor(Frame& f)
{
    const bool good = (f.LongLen >= 5 && RankAt(f.LongSuit, 3) == kQueen)
                      || (f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 10);
    if (IsBetween(HCP, 19, 21) && !f.TheyHaveSecondBid() && PartnerBidOtherThanLongest(f)
        && f.LongStrain != f.TheirFirst.Strain && f.SideLen < 4 && f.PartnerMinor() && f.LongestIsMajor() && good
        && ContractAtMost('2')) {
        MarkJumpShift(f.LongStrain);
        return f.BidAt(JumpShiftLevel(f.LongStrain, '2', '3', '3', '4'), f.LongStrain);
    }
    return false;
}
bool RaiseOverTheirNotrumpWithTopHonour(Frame& f)
{
    if (IsBetween(TotalPts, 19, 21) && PartnerBidOtherThanLongest(f) && IsOneNotrump(f.TheirFirst) && f.LongLen < 6
        && f.SideLen >= 3 && Frame::ExaminedRank(1) >= kQueen && ContractAtMost('2'))
        return f.AgreeLevelKept();
    return false;
}
// A long suit of its own with 19 to 21: a small chain of its own, which
// always ends in a call once it is entered.
bool OwnLongSuitWithNineteenToTwentyOne(Frame& f)
{
    if (!(IsBetween(TotalPts, 19, 21) && f.LongStrain != f.TheirSecond.Strain && f.LongStrain != f.TheirFirst.Strain
          && PartnerBidOtherThanLongest(f) && f.LongLen >= 5 && !(f.SideLen >= 4 && f.LongestIsMinor())
          && ContractAtMost('2')))
        return false;
    const WideChar strain = f.LongStrain;
    if (IsTwoNotrump(CurrentContract()) && f.TheyHaveSecondBid() && f.TheirSecond.By == f.TheirFirst.By) {
        MarkJumpShift(strain);
        return f.BidAt('1', strain);
    }
    if (ContractStrain() > strain && NoShortSuit() && f.TheirFirst.Strain == 't' && f.LongLen < 6
        && f.StoppedSuits >= 3 && Frame::StopperInTheirLast()) {
        if (!ContractBelow('3')) return f.OwnBid(0, 't');
        MarkJumpShift('t');
        return f.OwnBid('3', 't');
    }
    if (ContractAt('2') && ContractStrain() > strain) {
        MarkJumpShift(strain);
        return f.BidAt('4', strain);
    }
    if (IsBetween(HCP, 16, 18) && !f.TheyHaveSecondBid()) return f.OwnBid('1', strain);
    MarkJumpShift(strain);
    return f.BidAt(JumpShiftLevel(strain, '2', '3', '3', '3'), strain);
}
bool IntervenerNotrumpOverThreeLevel(Frame& f)
{
    if (Prefs.Advanced && ContractAt('3') && SideLastCallNow().Level == '3' && BidderIsIntervener() && f.CompPts >= 15
        && f.StoppedSuits >= 3 && f.PartnerMajor() && IsBalanced())
        return f.BidAt('1', 't');
    return false;
}
bool PassedHandsPassHighAuction(Frame& f)
{
    if (f.CompPts < 16 && LevelAtLeast(SideLastCallNow().Level, '3') && f.SideLen < 6
        && !IsBlankLetter(f.TheirSecond.Level) && BothPassedHands())
        return f.Pass();
    return false;
}
bool PassOverTheirHighSecondBid(Frame& f)
{
    if (f.CompPts < 16 && !SideJumpBid() && LevelAtLeast(f.TheirSecond.Level, '3') && !f.PartnersContract())
        return f.Pass();
    return false;
}
bool FreshSuitAfterPartnersPass(Frame& f)
{
    if (f.CompPts < 16 && f.PartnerStrain == 'b' && f.FreshSuit != '0'
        && (ContractAt('1') || (ContractAt('2') && f.FreshSuit > ContractStrain())) && RhoHasPassed())
        return f.BidAt('1', f.FreshSuit);
    return false;
}
bool PassedHandRaisesPartner(Frame& f)
{
    const WideChar by = ContractByLetter();
    if (IsPassedHand() && f.SideLen >= 4 && f.CompPts >= 10 && f.PartnerStrain != 'b' && !OppsOvercalled()
        && by != BidLetter && by != PartnerLetter()
        && (ContractAt('1') || (ContractAt('2') && f.PartnerStrain > ContractStrain())))
        return f.AgreeAt('1');
    return false;
}
bool NotrumpOverPartnersThreeMinor(Frame& f)
{
    if (f.PartnersContract() && ContractAt('3') && f.SideLen < 5 && f.PartnerMinor() && HCP >= 16 && IsBalanced()
        && HasFirmStopper(true))
        return f.BidAt('1', 't');
    return false;
}
bool DoubleTheirOneNotrump(Frame& f)
{
    if (IsOneNotrump(CurrentContract()) && !f.PartnersContract() && f.TheirFirst.Strain >= 'h' && !OppsOvercalled()
        && HCP >= 16 && f.PartnerStrain == 'b' && IsBalanced())
        return f.DoubleTheirs(false, true);
    return false;
}
bool LongSuitWithVoidInTheirs(Frame& f)
{
    if (f.CompPts >= 15 && f.PartnerStrain == 'b' && f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 9
        && ContractAt('2') && f.TheirSecond.Strain == f.TheirFirst.Strain && SuitOfLength(0) == f.TheirFirst.Strain)
        return f.BidAt('1', f.LongStrain);
    return false;
}
bool PassedPartnersMajorOverTheirMinor(Frame& f)
{
    if (f.CompPts >= 10 && f.PartnerMajor() && f.PartnerStrain == TopOfEqualLongSuits() && PartnerIsPassedHand()
        && f.TheirFirst.Strain < 'h' && f.TheirSecond.Strain == f.TheirFirst.Strain && IsBlankLetter(NegDoubler)
        && !OppsOvercalled() && f.AtMostInTheirFirstSuit(2))
        return f.AgreeLevelKept();
    return false;
}
bool MajorShortInTheirRebidMinor(Frame& f)
{
    if (!(f.CompPts >= 13 && f.PartnerStrain == 'b' && ContractAt('2') && f.TheirSecond.Strain == f.TheirFirst.Strain
          && f.TheirFirst.Strain < 'h' && f.AtMostInTheirFirstSuit(1)
          && (f.LongSuit == 0 || f.LongestIsMajor())))
        return false;
    if (f.LongSuit != 0) return f.BidAt('1', f.LongStrain);
    if (SpadeLen >= HeartLen && SpadeLen >= 4) return f.BidAt('1', 's');
    if (HeartLen >= 4) return f.BidAt('1', 'h');
    return f.Pass();
}
bool RaiseAfterSideTakeoutDouble(Frame& f)
{
    if (f.SideLen >= 4 && f.CompPts >= 12 && !IsBlankLetter(Doubler) && f.PartnerStrain != 'b' && !OppsOvercalled()
        && f.PartnersContract() && ContractAt('1') && SideMadeTakeoutDbl())
        return f.AgreeAt('1');
    return false;
}
bool GameAfterBothTakeoutDoubles(Frame& f)
{
    if (f.SideLen >= 4 && f.CompPts >= 15 && IsBlankLetter(Doubler) && f.PartnerStrain != 'b' && OppMadeTakeoutDbl()
        && ContractDoubled() && ContractAt('1') && SideMadeTakeoutDbl())
        return f.AgreeAt('4');
    return false;
}
bool PassWithFewerThanSixteen(Frame& f) { return f.CompPts < 16 ? f.Pass() : false; }

// With 19 or more points only.
bool PassedPartnerPassesOverTheirOvercall(Frame& f)
{
    if (PartnerIsPassedHand() && !StrainIsBlank(f.TheirSecond) && OppsOvercalled() && f.AgreedStrain != 'b'
        && f.CompPts < 25)
        return f.Pass();
    return false;
}
bool PassedPartnerPassesOverTheirFourthBid(Frame& f)
{
    if (!(PartnerIsPassedHand() && f.PartnersContract() && !StrainIsBlank(f.TheirSecond) && f.AgreedStrain != 'b'
          && f.CompPts < 25))
        return false;
    OppFourthBid(f.Scratch);
    return HasCall(f.Scratch) ? f.Pass() : false;
}
bool PassedPartnerDoubledShortFit(Frame& f)
{
    if (PartnerIsPassedHand() && !StrainIsBlank(f.TheirSecond) && f.AgreedStrain == 'b' && f.PartnerStrain != 'b'
        && f.CompPts < 20 && f.SideLen < 4 && ContractDoubled())
        return f.Pass();
    return false;
}
bool LongMajorOverWeakJumpOvercall(Frame& f)
{
    const WideChar p = f.PartnerStrain;
    if (!IsBlankLetter(WeakJumpOvercaller) && f.LongLen >= 6 && f.LongestIsMajor() && f.AgreedStrain == 'b'
        && (p == 'b' || p == 'c' || p == 'd') && ContractAtMost('4') && !PartnerJumpShifted() && RhoHasPassed())
        return f.BidAt('1', f.LongStrain);
    return false;
}
bool PassOverTheirHighOpening(Frame& f)
{
    if (LevelAtLeast(f.TheirFirst.Level, '3') && AdjPts < 25 && !PartnerJumpShifted() && f.SideLen >= 4
        && RhoHasPassed())
        return f.Pass();
    return false;
}
bool SlamWithAcesKingsAndStoppers(Frame& f)
{
    if (f.CompPts >= 23 && CountAces() >= 3 && CountKings() >= 3 && f.SideLen >= 4 && f.PartnerBidSuit()
        && Frame::ExaminedRank(2) == kKing && NoShortSuit() && Frame::StopperInTheirFirst()
        && SideSecondBidNow().Level == '3' && (!f.TheyHaveSecondBid() || Frame::StopperInTheirLast()))
        return f.AgreeAt('6');
    return false;
}

constexpr RuleOf<Frame> kStageOne[] = {
    StrongNotrumpOverOneLevel,
    MajorOverTheirRebidMinorFit,
    PassOverTheirRaisedMajor,
    NotrumpWithNineteenToTwentyOne,
    RaiseOverTheirNotrumpAndFit,
    CueBidWithSolidMinor,
    JumpShiftOverOneLevel,
    LongSuitWithSixteenToEighteen,
    CueBidWithStrongMinor,
    NotrumpWithMinorFacingPassedHand,
    JumpShiftInGoodMajor,
    RaiseOverTheirNotrumpWithTopHonour,
    OwnLongSuitWithNineteenToTwentyOne,
    IntervenerNotrumpOverThreeLevel,
    PassedHandsPassHighAuction,
    PassOverTheirHighSecondBid,
    FreshSuitAfterPartnersPass,
    PassedHandRaisesPartner,
    NotrumpOverPartnersThreeMinor,
    DoubleTheirOneNotrump,
    LongSuitWithVoidInTheirs,
    PassedPartnersMajorOverTheirMinor,
    MajorShortInTheirRebidMinor,
    RaiseAfterSideTakeoutDouble,
    GameAfterBothTakeoutDoubles,
    PassWithFewerThanSixteen,
};

// 16 to 18 points end the first stage here undecided: the rest of it (and
// the balanced-hand rules after it) is for 19 or more.
bool ModestHandEndsStageOne(const Frame& f) { return f.CompPts <= 18; }

constexpr RuleOf<Frame> kStageOneStrong[] = {
    PassedPartnerPassesOverTheirOvercall,
    PassedPartnerPassesOverTheirFourthBid,
    PassedPartnerDoubledShortFit,
    LongMajorOverWeakJumpOvercall,
    PassOverTheirHighOpening,
    SlamWithAcesKingsAndStoppers,
};

} // namespace

void CompetitiveIntervenerRules(Frame& f) { IntervenerBidsHigherEqualSuit(f); }

void CompetitiveEqualLongSuitRules(Frame& f) { OtherFourCardSuitWithTwoSuiter(f); }

void CompetitivePassedPartnerRules(Frame& f) { PassTwoSuiterOverTheirHighContract(f); }

void CompetitiveTwoSuiterRules(Frame& f)
{
    RunWhileOpen(f, FrameOpen, kStageOne);
    if (!f.Open() || ModestHandEndsStageOne(f)) return;
    RunWhileOpen(f, FrameOpen, kStageOneStrong);
}

} // namespace kestrix::competitive
