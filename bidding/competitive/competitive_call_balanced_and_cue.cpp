// The competitive call with 19 or more points: two rules for any hand, then
// the balanced hand's notrump bids by range and stoppers, raises of partner,
// a solid major, cue bids in their suit and penalty doubles.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"

namespace kestrix::competitive {
namespace {

using Frame = CompetitiveTkOutDblFrame;

// ---- Reads of this file.
// Partner's last call was no bid, or a bid in a minor.
bool PartnerSilentOrMinor(const Frame& f) { return f.PartnerStrain == 'b' || f.PartnerMinor(); }
// A suit headed by A-K-Q-J (its fourth card is the jack).
bool SolidToJack(i32 suit) { return RankAt(suit, 4) == kJack; }
bool TheirFirstAndSecondSameStrain(const Frame& f) { return f.TheyHaveSecondBid() && f.TheirSecond.Strain == f.TheirFirst.Strain; }
// The ace ask over partner's game: when no ask is prepared the first stage
// ends undecided, and the later blocks are tried.
bool AceAskOrEndStage(Frame& f)
{
    SetSideAgreedSuit(f.PartnerStrain);
    StartAceAsk(f.Decided, f.Strain);
    return true;
}

// ---- Any hand.
bool PenaltyDoubleOfTheirGame(Frame& f)
{
    if (PartnerIsPassedHand() && f.SideLen < 4 && HCP >= 19 && IsGameReached()) return f.DoubleTheirs(true, false);
    return false;
}
bool LongSuitOverTheirWeakTwo(Frame& f)
{
    // A notrump contract has no suit of its own to be short in: that half of
    // the rule is not met then.
    const i32 contractSuit = SuitOfCallOrNone(CurrentContract());
    const bool shortInContract = contractSuit > 0 && LengthOf(contractSuit) <= 1;
    const bool shortness = (Frame::StopperInTheirFirst() && shortInContract)
                           || (Frame::StopperInTheirLast() && f.AtMostInTheirFirstSuit(1));
    const WideChar theirSecondBy = f.TheirSecond.By;
    if (f.CompPts >= 23 && f.PartnerStrain == 'b' && ContractAtMost('2') && BidderDoesNotHoldContract()
        && !PartnerPenaltyDoubled() && !HasPenaltyDoubled() && !IsBlankLetter(theirSecondBy) && theirSecondBy != 'D'
        && f.LongLen >= 6 && LongSuitScore(f.LongLen) >= 10 && OppOpenedWeakNotStrongTwo() && shortness)
        return f.BidAt('1', f.LongStrain);
    return false;
}

// ---- Balanced hands.
bool NotrumpOrPassWithNineteenOrTwenty(Frame& f)
{
    const bool weakTwoOrDouble = (OppOpenedWeakTwo() && f.TheirFirst.Strain != 'c') || !IsBlankLetter(Doubler);
    if (!(ContractAtMost('2') && weakTwoOrDouble && f.PartnerStrain != f.LongStrain && IsBetween(TotalPts, 19, 20)))
        return false;
    if (RhoHasPassed() && Frame::StopperInTheirLast()) return f.BidAt('1', 't');
    return f.Pass();
}
bool SpadesOverPartnersHeartsOverTheirMinor(Frame& f)
{
    if (f.TheirFirst.Strain < 'h' && f.TheirFirst.Level == '1' && f.PartnerStrain == 'h' && f.FreshSuit == 's'
        && f.SideLen <= 3 && RankAt(kSpades, 2) >= kJack)
        return f.BidAt('1', 's');
    return false;
}
bool NotrumpOverTheirWeakTwo(Frame& f)
{
    if (OppOpenedWeakTwo() && ContractAtMost('3') && f.TheirFirst.Strain != 'c'
        && (f.LongSuit == 0 || f.LongestIsMinor()) && f.LosersX2 <= 8
        && Frame::StopperInTheirLast())
        return f.BidAt('1', 't');
    return false;
}
bool LongSuitWithoutStopperAtOneLevel(Frame& f)
{
    if (ContractAt('1') && f.LongLen >= 5 && HCP >= 16 && !Frame::StopperInTheirLast())
        return f.BidAt('1', f.LongStrain);
    return false;
}
bool NotrumpOverOneLevel(Frame& f)
{
    if (ContractAt('1') && HCP < 22 && Frame::StopperInTheirFirst()) return f.BidAt('1', 't');
    return false;
}
bool NotrumpAfterSideTakeoutDouble(Frame& f)
{
    if (AdjPts < 22 && Frame::StopperInTheirLast() && !f.PartnersContract() && ContractAt('2')
        && OppAgreedSuit() != 'b' && OppRound() == 3 && SideMadeTakeoutDbl() && SideSecondBidNow().Level == '1'
        && PartnerIsPassedHand())
        return f.BidLevelKept('t');
    return false;
}
bool GameInPartnersMajorWithFewStoppers(Frame& f)
{
    if (ContractAtMost('3') && f.StoppedSuits < 3 && f.CompPts >= 22 && f.PartnerMajor() && f.SideLen >= 4) {
        if (ContractAt('2')) MarkSideJumpBid();
        return f.BidAt('4', f.PartnerStrain);
    }
    return false;
}
bool NotrumpWithStoppers(Frame& f)
{
    if (!(ContractAtMost('3') && Frame::StopperInTheirFirst() && !(HCP == 18 && f.LongLen < 5)
          && (OppAgreedSuit() == 'b' || HasFirmStopper(false))))
        return false;
    if (f.PartnerStrain == 'b') return f.BidLevelKept('t');
    MarkJumpShift('t');
    if (ContractAtMost('1')) return f.BidAt(ContractLevelPlus(2), 't');
    if (ContractAt('2')) return f.BidAt(ContractLevelPlus(1), 't');
    return f.BidAt('1', 't');
}
bool JumpInSingleLongestSuit(Frame& f)
{
    if (f.LongSuit != 0 && RhoHasPassed() && f.LosersX2 <= 8) {
        JumpInLongestSuit(f);
        return true;
    }
    return false;
}
bool FreshSuitOverTheirMinorFacingMajor(Frame& f)
{
    if (f.FreshSuit != '0' && f.TheirFirst.Strain < 'h' && f.TheirFirst.Level == '1' && f.PartnerMajor()
        && f.SideLen < 3)
        return f.BidAt('1', f.FreshSuit);
    return false;
}
bool AceAskOverPartnersGame(Frame& f)
{
    const bool fit = f.SideLen >= 4 || (f.SideLen == 3 && Frame::ExaminedRank(1) >= kQueen);
    if (AdjPts >= 21 && RhoHasPassed() && f.PartnerMajor() && f.PartnersContractAt('4') && fit
        && Frame::StopperInTheirLast() && CountAces() >= 2 && f.AtMostInTheirFirstSuit(2) && !AceAskUnsuitable())
        return AceAskOrEndStage(f);
    return false;
}
bool AceAskOverPartnersGameAfterWeakTwo(Frame& f)
{
    if (AdjPts >= 20 && RhoHasPassed() && f.PartnerMajor() && f.PartnersContractAt('4') && f.SideLen >= 3
        && Frame::StopperInTheirLast() && CountAces() >= 3 && f.TheirFirst.Strain != 'c' && f.AtMostInTheirFirstSuit(3)
        && OppOpenedWeakTwo() && !AceAskUnsuitable())
        return AceAskOrEndStage(f);
    return false;
}
bool RestOverPartnersGame(Frame& f)
{
    if (!(AdjPts < 22 && f.PartnersContract() && !ContractBelow('4'))) return false;
    if (f.SideLen < 4 || f.PartnerMajor()) return f.Pass();
    return f.BidAt('1', f.PartnerStrain);
}
bool LongSuitOverPartnersMinor(Frame& f)
{
    if (!(f.SideLen < 4 && f.PartnersContract() && ContractBelow('4') && f.PartnerMinor() && Frame::StopperInTheirLast()
          && f.StoppedSuits >= 3 && f.LongLen >= 5 && f.LongStrain != f.TheirFirst.Strain
          && f.LongStrain > f.TheirSecond.Strain && f.LongStrain > f.PartnerStrain))
        return false;
    return AdjPts >= 22 ? f.BidLevelKept(f.LongStrain) : f.Pass();
}
bool NotrumpOverPartnersThreeMinorWithStoppers(Frame& f)
{
    if (AdjPts < 22 && f.SideLen < 4 && f.PartnersContractAt('3') && f.PartnerMinor() && Frame::StopperInTheirLast()
        && f.StoppedSuits >= 3)
        return f.BidAt('1', 't');
    return false;
}
bool PassedPartnersMinorOverTheirRebid(Frame& f)
{
    if (!(f.PartnersContractAt('3') && f.PartnerMinor() && PartnerIsPassedHand() && f.SideLen >= 4
          && TheirFirstAndSecondSameStrain(f)))
        return false;
    if (f.AtMostInTheirFirstSuit(2) || HasFirmStopper(true)) {
        MarkSideJumpBid();
        return f.AgreeAt('5');
    }
    return f.AgreeLevelKept();
}
bool PassPassedPartnersMinorWithoutStoppers(Frame& f)
{
    if (f.PartnersContractAt('3') && AdjPts < 25 && f.PartnerMinor() && PartnerIsPassedHand() && f.SideLen < 6
        && f.StoppedSuits < 3 && TheirFirstAndSecondSameStrain(f) && !Frame::StopperInTheirFirst())
        return f.Pass();
    return false;
}
bool PartnersMajorOverTheirWeakTwo(Frame& f)
{
    if (AdjPts < 22 && ContractAt('3') && f.SideLen >= 4 && PartnerSuitTopJackOrBetter() && f.PartnerMajor()
        && OppOpenedWeakNotStrongTwo())
        return f.AgreeLevelKept();
    return false;
}
bool PassFacingPassedPartnerOverTheirFit(Frame& f)
{
    if (PartnerIsPassedHand() && f.PartnersContract() && OppAgreedSuit() != 'b' && !HasFirmStopper(true)
        && f.AgreedStrain == 'b' && f.CompPts < 22)
        return f.Pass();
    return false;
}
bool JumpRaiseWithFit(Frame& f)
{
    const bool fit = f.SideLen >= 4 || (f.SideLen == 3 && PartnerSuitTopJackOrBetter() && f.PartnerMajor());
    const bool theirMajorFitUnstopped = ContractAt('3') && f.PartnerMajor() && OppAgreedSuit() != 'b'
                                        && !HasFirmStopper(false);
    bool passedPartnerBars = false;
    if (PartnerIsPassedHand()) {
        passedPartnerBars = (RhoHasPassed() && !f.TheyHaveSecondBid())
                            || (!RhoHasPassed() && TheirFirstAndSecondSameStrain(f));
    }
    // A raise needs partner's bid suit: after partner's double there is
    // none to raise.
    if (AdjPts < 22 && ContractBelow('4') && fit && !theirMajorFitUnstopped && !passedPartnerBars && f.PartnerBidSuit()) {
        JumpRaisePartner(f);
        return true;
    }
    return false;
}
bool FreshSuitWithTheirLastStopped(Frame& f)
{
    if (Frame::StopperInTheirLast() && f.FreshSuit != '0' && PartnerSilentOrMinor(f) && f.SideLen < 3
        && f.FreshSuit != OppLastSuit() && f.LongSuit != 0 && RhoHasPassed())
        return f.BidAt('1', f.FreshSuit);
    return false;
}
bool FreshMajorAfterBothPassed(Frame& f)
{
    if (PartnerSilentOrMinor(f) && f.SideLen < 4 && IsMajorStrain(f.FreshSuit) && AdjPts < 25 && LhoIsPassedHand()
        && Frame::StopperInTheirLast() && RhoHasPassed())
        return f.BidAt('1', f.FreshSuit);
    return false;
}
bool DoubleWithTheirLastStopped(Frame& f)
{
    if (Frame::StopperInTheirLast() && (ContractAt('2') || (ContractAt('3') && AdjPts >= 25)) && f.PartnerStrain == 'b'
        && BidderDoesNotHoldContract())
        return f.DoubleTheirs(false, true);
    return false;
}
bool NotrumpByRange(Frame& f)
{
    if (!(Frame::StopperInTheirLast() && ContractBelow('4'))) return false;
    if (OppAgreedSuit() != 'b' && !HasFirmStopper(false)) return false;
    if (!RhoHasPassed() && TheirFirstAndSecondSameStrain(f) && f.CompPts < 24 && !HasFirmStopper(false)) return false;
    if (TotalPts < 22) return f.BidAt('1', 't');
    if (TotalPts >= 24) return f.BidAt('3', 't');
    if (f.PartnersContract() && ContractBelow('3')) {
        // Notrump two levels above the contract, with the side's jump mark.
        JumpRaisePartner(f);
        f.Strain = 't';
        return true;
    }
    return f.BidLevelKept('t');
}
bool PassAtTheirGame(Frame& f)
{
    return IsGameReached() && f.CompPts < 24 && f.PartnerStrain == 'b' ? f.Pass() : false;
}
bool SolidUnshownMajor(Frame& f)
{
    const WideChar first = f.TheirFirst.Strain, second = f.TheirSecond.Strain;
    const bool hearts = SolidToJack(kHearts) && (first == 's' ? second != 'h' : first < 'h');
    const bool spades = SolidToJack(kSpades) && (first == 'h' ? second != 's' : first < 'h');
    // The bid is the solid major they have not shown: hearts first when both
    // qualify.
    if (hearts) return f.BidLevelKept('h');
    if (spades) return f.BidLevelKept('s');
    return false;
}
bool GameInPartnersMajorWithGoodFit(Frame& f)
{
    if (f.SideLen >= 4 && IsBetween(AdjPts, 23, 25) && f.PartnerMajor() && Frame::ExaminedRank(2) >= kQueen
        && Frame::ExaminedRank(3) >= kTen && f.AtMostInTheirFirstSuit(2))
        return f.AgreeAt('4');
    return false;
}

// Over their weak two without Lebensohl: the pass with a fit, else the
// longest suit. A shared longest suit ends the first stage undecided.
enum class WeakTwoAnswer { NotMet, Decided, StageEnds };
WeakTwoAnswer AnswerTheirWeakTwo(Frame& f)
{
    if (!(HCP < 22 && OppOpenedWeakNotStrongTwo() && !f.TheyHaveSecondBid() && !IsConvOn("LebensohlF")))
        return WeakTwoAnswer::NotMet;
    const bool fit = f.SideLen >= 4 || (f.SideLen == 3 && Frame::ExaminedRank(2) >= kJack);
    if (f.LongLen < 6 && fit) {
        f.Pass();
        return WeakTwoAnswer::Decided;
    }
    if (f.LongSuit == 0) return WeakTwoAnswer::StageEnds;
    f.BidLevelKept(f.LongStrain);
    return WeakTwoAnswer::Decided;
}

bool PassedHandsRaisePartner(Frame& f)
{
    if (!(f.SideLen >= 4 && BothPassedHands() && AdjPts < 22 && f.PartnersContract())) return false;
    if (AdjPts < 19) return f.Pass();
    return f.AgreeLevelKept();
}
bool FreshSuitOverTheirRebidAtThree(Frame& f)
{
    if (f.FreshSuit != '0' && f.SideLen < 3 && f.TheyHaveSecondBid() && f.TheirSecond.By == f.TheirFirst.By
        && ContractAt('3') && f.CompPts < 22 && !PartnerIsPassedHand())
        return f.BidLevelKept(f.FreshSuit);
    return false;
}
// Below game: passes over their fit, a long major, a penalty double over
// their weak two, and otherwise the cue bid in their last suit.
bool BelowGameCueBidOrDouble(Frame& f)
{
    if (IsGameReached()) return false;
    const bool passedPartnerTheirFit = OppAgreedSuit() != 'b' && PartnerIsPassedHand();
    if (!f.PartnersContract() && !ContractDoubled() && BidderDoesNotHoldContract() && ContractAt('3')
        && passedPartnerTheirFit && (ContractStrain() == 's' || ContractStrain() == 't'))
        return f.Pass();
    if (f.PartnersContract() && !ContractBelow('3') && passedPartnerTheirFit && ContractStrain() >= 'h'
        && f.SideLen >= 3 && f.CompPts >= 16)
        return f.Pass();
    if (IsBlankLetter(WeakJumpOvercaller) && f.LongLen >= 5 && IsMajorStrain(f.LongStrain) && f.AgreedStrain == 'b'
        && f.PartnerStrain == 'b' && ContractAtMost('2') && f.LongStrain != OppLastSuit()
        && f.LongStrain != f.TheirFirst.Strain && f.LongStrain != f.TheirSecond.Strain && !RhoHasPassed())
        return f.BidAt('1', f.LongStrain);
    if (!Frame::StopperInTheirLast() && !ContractAtMost('2') && HCP >= 20 && f.PartnerStrain == 'c'
        && BidderDoesNotHoldContract() && !IsConvOn("LebensohlF") && OppOpenedWeakNotStrongTwo()
        && f.DoubleTheirs(true, true))
        return true;
    return f.CueBidTheirLastSuit('1', false);
}
bool PenaltyDoubleAtGame(Frame& f)
{
    if (!IsGameReached()) return false;
    if (HCP < 20 || !Frame::StopperInTheirLast()) return f.Pass();
    // Only their undoubled game can be doubled; otherwise the seat passes.
    if (f.DoubleTheirs(true, false)) return true;
    return f.Pass();
}

constexpr RuleOf<Frame> kAnyHand[] = {
    PenaltyDoubleOfTheirGame,
    LongSuitOverTheirWeakTwo,
};

constexpr RuleOf<Frame> kBalancedFirst[] = {
    NotrumpOrPassWithNineteenOrTwenty,
    SpadesOverPartnersHeartsOverTheirMinor,
    NotrumpOverTheirWeakTwo,
    LongSuitWithoutStopperAtOneLevel,
    NotrumpOverOneLevel,
    NotrumpAfterSideTakeoutDouble,
    GameInPartnersMajorWithFewStoppers,
    NotrumpWithStoppers,
    JumpInSingleLongestSuit,
    FreshSuitOverTheirMinorFacingMajor,
    AceAskOverPartnersGame,
    AceAskOverPartnersGameAfterWeakTwo,
    RestOverPartnersGame,
    LongSuitOverPartnersMinor,
    NotrumpOverPartnersThreeMinorWithStoppers,
    PassedPartnersMinorOverTheirRebid,
    PassPassedPartnersMinorWithoutStoppers,
    PartnersMajorOverTheirWeakTwo,
    PassFacingPassedPartnerOverTheirFit,
    JumpRaiseWithFit,
    FreshSuitWithTheirLastStopped,
    FreshMajorAfterBothPassed,
    DoubleWithTheirLastStopped,
    NotrumpByRange,
    PassAtTheirGame,
    SolidUnshownMajor,
    GameInPartnersMajorWithGoodFit,
};

constexpr RuleOf<Frame> kBalancedLast[] = {
    PassedHandsRaisePartner,
    FreshSuitOverTheirRebidAtThree,
    BelowGameCueBidOrDouble,
    PenaltyDoubleAtGame,
};

// Tries the rules in order until one fires. A rule can fire and leave the
// frame open (an ace ask that found none): the first stage then ends and the
// later blocks are tried.
template <std::size_t N>
bool FirstThatFires(Frame& f, const RuleOf<Frame> (&rules)[N])
{
    for (RuleOf<Frame> rule : rules)
        if (!f.Open() || rule(f)) return true;
    return false;
}

} // namespace

void CompetitiveBalancedAndCueRules(Frame& f)
{
    // 16 to 18 points ended the first stage before this (fewer passed).
    if (f.CompPts < 19) return;
    if (FirstThatFires(f, kAnyHand)) return;
    // An unbalanced hand leaves the first stage undecided.
    if (!IsBalanced()) return;
    if (FirstThatFires(f, kBalancedFirst)) return;
    if (AnswerTheirWeakTwo(f) != WeakTwoAnswer::NotMet) return;
    FirstThatFires(f, kBalancedLast);
}

} // namespace kestrix::competitive
