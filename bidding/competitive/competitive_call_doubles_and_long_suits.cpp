// The competitive call, first blocks tried while nothing is decided: a strong
// hand after partner's pass or double (take-out and penalty doubles, a fresh
// long suit, a Michaels cue bid), the other major of two equal suits, the
// raises and ace asks of a hand without one longest suit, and the long-suit
// and cue-bid rules of strong hands.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/response_marks.h"
#include "bidding/common/rule_module.h"

namespace kestrix::competitive {
namespace {

using Frame = CompetitiveTkOutDblFrame;

// ---- Reads of this file.
// Their contract, neither doubled, redoubled nor partner's.
bool TheirPlainContract(const Frame& f) { return ContractUndoubled() && !f.PartnersContract(); }

// ---- Block A: strong, partner silent, their contract at three or lower.
bool OpensStrongHandBlock(const Frame& f)
{
    return f.CompPts >= 19 && f.PartnerStrain == 'b' && ContractAtMost('3') && BidderDoesNotHoldContract()
           && !PartnerPenaltyDoubled();
}

// Without a five-card suit.
bool PenaltyDoubleOfTheirWeakTwoChange(Frame& f)
{
    const WideChar first = f.TheirFirst.Strain;
    const bool benjaminDiamonds = IsEnemyConvOn("BenjF") && first == 'd';
    if (SideMadeTakeoutDbl() && first != f.TheirSecond.Strain && f.TheyHaveSecondBid() && PartnerIsPassedHand()
        && !ContractRedoubled() && OppOpenedWeakTwo() && first != 'c' && !benjaminDiamonds
        && HasGoodHoldingInBidSuit() && HasLengthInContractStrain())
        return f.DoubleTheirs(true, false);
    return false;
}
bool HigherEqualSuitOverTheirRebid(Frame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (SideMadeTakeoutDbl() && f.TheyHaveSecondBid() && f.TheirFirst.Strain == f.TheirSecond.Strain
        && PartnerIsPassedHand() && top != '0' && top > ContractStrain()
        && (f.AtMostInTheirFirstSuit(1) || HasFirmStopper(true)))
        return f.OwnBid('1', top);
    return false;
}
bool TakeoutDoubleUnlessRedoubled(Frame& f) { return ContractRedoubled() ? f.Pass() : f.TakeoutDouble(); }

constexpr RuleOf<Frame> kStrongWithoutLongSuit[] = {
    PenaltyDoubleOfTheirWeakTwoChange,
    HigherEqualSuitOverTheirRebid,
    TakeoutDoubleUnlessRedoubled,
};

// With a five-card suit or longer.
bool FewLosersCueJumpOrDouble(Frame& f)
{
    const bool fewLosers = (f.LosersX2 <= 8 && f.LongestIsMajor()) || (f.LosersX2 <= 7 && f.LongestIsMinor());
    if (!fewLosers) return false;
    f.Strain = f.FreshSuit;
    Auction.NewLevel = '1';
    if (IsConvOn("MichaelsCueBF") && f.LosersX2 <= 6 && ContractBelow('4')) {
        SetSideFlag(true);
        SetSideCallFlag();
        ConsultManualIfOn();
        f.BidAt('1', f.TheirFirst.Strain);
    } else if (ContractAt('3')) {
        // Their undoubled contract only; over any other the seat passes.
        return f.DoubleTheirs(false, true) || f.Pass();
    } else {
        JumpInLongestSuit(f);
    }
    if (!f.PartnersContract()) ContSuitCheckF = true;
    return true;
}
// The fresh suit is the suit bid: without one (a long suit in their strain
// and no other five-card suit) the rule does not apply.
bool SevenCardFreshSuit(Frame& f)
{
    if (f.FreshSuit != '0' && f.LongLen >= 7 && (ContractAt('2') || f.FreshSuit > ContractStrain()))
        return f.BidAt('1', f.FreshSuit);
    return false;
}
bool PenaltyDoubleAfterSideNotrump(Frame& f)
{
    if (ContractAt('3') && f.TheyHaveSecondBid() && f.TheirSecond.By == f.TheirFirst.By && f.FreshSuit != '0'
        && SideSecondBidNow().Strain == 't' && !IsPassedHand() && !f.PartnersContract())
        return f.DoubleTheirs(true, false);
    return false;
}
bool JumpInSolidFreshSuit(Frame& f)
{
    if (f.CompPts >= 21 && ContractAt('2') && f.FreshSuit != '0' && f.FreshSuit > ContractStrain()
        && !ContractDoubled() && !f.PartnersContract() && f.LongestSolidToJack()) {
        MarkJumpShift(f.FreshSuit);
        return f.BidAt('3', f.FreshSuit);
    }
    return false;
}
bool SixCardFreshSuitAbove(Frame& f)
{
    const i32 score = LongSuitScore(f.LongLen);
    const bool strongEnough = (ContractAt('2') && score >= 8) || (ContractAt('3') && f.CompPts >= 22 && score >= 9);
    if (f.LongLen >= 6 && f.FreshSuit != '0' && f.FreshSuit > ContractStrain() && TheirPlainContract(f) && strongEnough)
        return f.BidAt('1', f.FreshSuit);
    return false;
}
bool JumpInGoodSixCardSuit(Frame& f)
{
    if (f.LongLen >= 6 && f.FreshSuit != '0' && TheirPlainContract(f) && ContractAt('1')
        && LongSuitScore(f.LongLen) >= 10) {
        MarkJumpShift(f.FreshSuit);
        ContSuitCheckF = true;
        return f.BidAt(f.FreshSuit >= ContractStrain() ? '2' : '3', f.FreshSuit);
    }
    return false;
}
bool PassOverTheirTwoNotrump(Frame& f)
{
    if (f.LongLen < 6 && TheirPlainContract(f) && IsTwoNotrump(CurrentContract()) && f.CompPts < 20) return f.Pass();
    return false;
}
bool TakeoutDoubleBelowThree(Frame& f) { return ContractAt('3') ? f.Pass() : TakeoutDoubleUnlessRedoubled(f); }

constexpr RuleOf<Frame> kStrongWithLongSuit[] = {
    FewLosersCueJumpOrDouble,
    SevenCardFreshSuit,
    PenaltyDoubleAfterSideNotrump,
    JumpInSolidFreshSuit,
    SixCardFreshSuitAbove,
    JumpInGoodSixCardSuit,
    PassOverTheirTwoNotrump,
    TakeoutDoubleBelowThree,
};

// ---- Block B.
bool OtherMajorOfEqualSuits(Frame& f)
{
    const WideChar first = f.TheirFirst.Strain, top = TopOfEqualLongSuits();
    const bool overHearts = first == 'h' && top == 's' && ContractStrain() != 's';
    const bool overSpades = first == 's' && top == 'h' && ContractStrain() != 'h';
    if (ContractAtMost('2') && (overHearts || overSpades) && f.SideLen < 4 && IsBetween(HCP, 16, 18))
        return f.BidLevelKept(overHearts ? 's' : 'h');
    return false;
}

// ---- Block C: no single longest suit, few losers, a fit with partner.
bool OpensFitBlock(const Frame& f)
{
    const bool fit = f.SideLen >= 4 || (f.SideLen == 3 && PartnerSuitTopJackOrBetter());
    // The block raises partner: it needs partner's bid suit.
    return f.LongSuit == 0 && f.LosersX2 <= 8 && f.CompPts >= 19 && fit && f.PartnerBidSuit();
}
bool AceAskOverPartnersFourLevel(Frame& f)
{
    if (OppOpenedWeakTwo() && f.SideLen >= 5 && f.TheirFirst.Strain != 'c' && f.PartnersContractAt('4')
        && HasShortSuit() && !AceAskUnsuitable()) {
        f.AskForAces();
        SetSideAgreedSuit(f.PartnerStrain);
        return true;
    }
    return false;
}
bool AceAskWithSingletonInTheirSuit(Frame& f)
{
    const i32 aces = CountAces();
    const bool enoughAces = aces >= 3 || (aces == 2 && f.PartnerStrain > 'c');
    if (OppOpenedWeakTwo() && f.SideLen >= 4 && !OppsFirstBidStrongTwo() && f.PartnersContractAt('3')
        && HasSingleton() && FirstSingletonStrain() == f.TheirFirst.Strain && f.CompPts >= 21 && enoughAces
        && !AceAskUnsuitable()) {
        SetSideAgreedSuit(f.PartnerStrain);
        return f.AskForAces();
    }
    return false;
}
bool RaisePartnerWithFit(Frame& f)
{
    const i32 partnerSuit = PartnerLastCallSuit();
    if (f.PartnerMajor() && LengthOf(partnerSuit) >= 5 && RankAt(partnerSuit, 3) >= kJack) return f.AgreeAt('4');
    if (ContractAtMost('2')) {
        SetSideAgreedSuit(f.PartnerStrain);
        JumpRaisePartner(f);
        return true;
    }
    return f.AgreeAt('1');
}

constexpr RuleOf<Frame> kFitWithoutLongSuit[] = {
    AceAskOverPartnersFourLevel,
    AceAskWithSingletonInTheirSuit,
    RaisePartnerWithFit,
};

// ---- Blocks D.
bool SlamWithVoidAndThreeAces(Frame& f)
{
    if (!f.PartnersContract() && f.CompPts >= 23 && HasVoid() && f.SideLen >= 5 && CountAces() == 3
        && f.PartnerBidSuit())
        return f.AgreeAt('6');
    return false;
}
bool GameInPartnersMajorWithOwnMajor(Frame& f)
{
    if (!f.PartnersContract() && f.LongestIsMajor() && f.PartnerMajor() && AdjPts >= 25 && !IsBalanced())
        return f.AgreeAt('4');
    return false;
}
bool JumpWithFewLosers(Frame& f)
{
    if (f.CompPts >= 22 && f.LosersX2 <= 4 && f.LongSuit != 0) {
        JumpInLongestSuit(f);
        return true;
    }
    return false;
}
bool JumpInLongMinorWithoutStopper(Frame& f)
{
    if (f.LongLen >= 7 && f.CompPts >= 25 && f.LongestIsMinor() && LongSuitScore(f.LongLen) >= 11 && ContractAtMost('3')
        && f.LongStrain != f.TheirFirst.Strain && f.LosersX2 <= 8 && !Frame::StopperInTheirFirst()) {
        JumpInLongestSuit(f);
        return true;
    }
    return false;
}
bool SevenCardSuitWithoutStopper(Frame& f)
{
    if (f.CompPts >= 22 && f.LosersX2 <= 8 && f.LongLen >= 7 && !Frame::StopperInTheirFirst())
        return f.BidAt('1', f.LongStrain);
    return false;
}
bool SolidSuitOverTheirWeakTwo(Frame& f)
{
    const bool shortness = HasVoid() || (HasSingleton() && !HasSingletonKQJ()) || (HasSingleton() && f.CompPts >= 25);
    if (SideLastCallNow().Level == '3' && f.TheirFirst.Strain >= 'h' && ContractBelow('4') && f.CompPts >= 22
        && f.LosersX2 <= 6 && f.LongLen >= 6 && f.LongestSolidToJack() && OppOpenedWeakTwo() && shortness)
        return f.BidAt('1', f.LongStrain);
    return false;
}
bool JumpInSixCardSuitWithFewLosers(Frame& f)
{
    const bool fewLosers = (f.LosersX2 <= 6 && f.LongestIsMajor()) || (f.LosersX2 <= 4 && f.LongestIsMinor());
    if (f.LongSuit != 0 && f.LongLen >= 6 && ContractBelow('3') && HCP < 21 && fewLosers) {
        JumpInLongestSuit(f);
        return true;
    }
    return false;
}
bool CueBidUnbalancedStrongHand(Frame& f)
{
    if (ContractBelow('4') && f.CompPts >= 22 && f.LosersX2 <= 6 && !IsBalanced()
        && (f.PartnersContract() || ContractBelow('3')))
        return f.CueBidTheirLastSuit(0, true);
    return false;
}
bool CueBidWithFewLosers(Frame& f) { return f.LosersX2 <= 4 ? f.CueBidTheirLastSuit(0, true) : false; }
bool PartnersMajorAboveOwnMajor(Frame& f)
{
    if (!ContractBelow('3') && !IsGameReached() && f.SideLen >= 4 && f.LongestIsMajor() && f.PartnerMajor()
        && f.LosersX2 <= 8 && f.CompPts >= 19 && ContractStrain() > f.LongStrain)
        return f.AgreeAt('1');
    return false;
}

constexpr RuleOf<Frame> kStrongHandBlocks[] = {
    SlamWithVoidAndThreeAces,
    GameInPartnersMajorWithOwnMajor,
    JumpWithFewLosers,
    JumpInLongMinorWithoutStopper,
    SevenCardSuitWithoutStopper,
    SolidSuitOverTheirWeakTwo,
    JumpInSixCardSuitWithFewLosers,
    CueBidUnbalancedStrongHand,
    CueBidWithFewLosers,
    PartnersMajorAboveOwnMajor,
};

} // namespace

void CompetitiveDoubleAndLongSuitRules(Frame& f)
{
    // Block A always ends in a call.
    if (OpensStrongHandBlock(f)) {
        if (f.LongLen < 5)
            RunWhileOpen(f, FrameOpen, kStrongWithoutLongSuit);
        else
            RunWhileOpen(f, FrameOpen, kStrongWithLongSuit);
        return;
    }
    OtherMajorOfEqualSuits(f);
    if (f.Open() && OpensFitBlock(f)) RunWhileOpen(f, FrameOpen, kFitWithoutLongSuit);
    RunWhileOpen(f, FrameOpen, kStrongHandBlocks);
}

} // namespace kestrix::competitive
