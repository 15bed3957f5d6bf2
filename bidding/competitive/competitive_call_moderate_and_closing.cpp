// The competitive call with a moderate hand, and the closing notrump rules.
// The moderate block: two equal majors over partner's minor, the intervener's
// other major, notrump with their suits stopped, the intervener's cue bid,
// raises of partner (or the pass, or a double of their jump), the major after
// their minor preempt and the passes facing a passed partner. The closing
// stage: 3NT with their suits stopped, then the raise that ends the search
// with four trumps, the long minor, 2NT, new suits, ace asks and the last
// notrump. Each rule is tried while nothing is decided.
#include "bidding/competitive/competitive_call_reads.h"
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

#include "bidding/common/bidding_markers.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/other_suits.h"
#include "bidding/common/response_marks.h"
#include "bidding/common/rule_module.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::competitive {
namespace {

using Frame = CompetitiveTkOutDblFrame;

// ---- Reads of this block.
bool LongestShared(const Frame& f) { return f.LongSuit == 0; }
bool LongestSharedOrMinor(const Frame& f) { return LongestShared(f) || f.LongestIsMinor(); }
bool TheirSecondDiffers(const Frame& f) { return f.TheirSecond.Strain != f.TheirFirst.Strain; }
bool TheirSecondMadeElsewhere(const Frame& f) { return f.TheyHaveSecondBid() && TheirSecondDiffers(f); }
bool DoublerBlank() { return IsBlankLetter(Doubler); }
// Two or more aces, or one with the king on top of the examined suit.
bool AcesOrOneWithExaminedKing(i32 many) { return CountAces() >= many || (CountAces() == many - 1 && KingFirstOrSecond(CurSuit)); }
// Over a level-one contract a bid of notrump at two is a jump.
bool TwoNotrumpMarkingJumpOverOne(Frame& f)
{
    if (ContractAtOneLevel()) MarkJumpShift('t');
    return f.BidAt('2', 't');
}
// A passed partner who bid a suit, the right-hand opponent passed, the side's
// second call a double: the block for their minor preempt.
bool PassedPartnerAfterSideDouble(const Frame& f)
{
    return BelowGame() && PartnerLastCallSuit() > 0 && f.CompPts <= 24 && PartnerIsPassedHand() && RhoHasPassed() &&
           SideSecondBidNow().By == 'D';
}

// ---- The moderate block, in the order tried.
bool EqualMajorsOverPartnersMinor(Frame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (TotalPts < 16 || (top != 'h' && top != 's') || !f.PartnerMinor()) return false;
    return f.BidAt('1', top);
}

bool IntervenersOtherMajor(Frame& f)
{
    if (!BidderIsIntervener() || SideLastLevel() > '2' || f.TheirFirst.Strain < 'h') return false;
    if (f.CompPts < 16 || f.LosersX2 > 11 || IsGameReached() || f.SideLen >= 4) return false;
    const WideChar major = OtherMajorThanOppFirst();
    return f.FreshSuit == major && f.BidAt('1', major);
}

bool NotrumpFacingPassedPartnersMinor(Frame& f)
{
    if (f.SideLen >= 4 || !ContractBelow('4') || f.PartnerStrain == 'b' || !TheirSecondDiffers(f)) return false;
    if (!f.PartnersContract() || !BidderIsIntervener() || LongestShared(f) || f.LosersX2 > 12) return false;
    if (f.CompPts > 18 || IsGameReached() || !f.PartnerMinor() || !PartnerIsPassedHand()) return false;
    if (!Frame::StopperInTheirFirst() || !Frame::StopperInTheirLast() || HasVoid()) return false;
    return f.BidAt('1', 't');
}

bool IntervenersCueBid(Frame& f)
{
    if (f.PartnerStrain == 'b' || HCP < 16 || !f.PartnersContract() || !BidderIsIntervener()) return false;
    if (LongestShared(f) || f.LosersX2 > 12 || f.CompPts > 19 || IsGameReached()) return false;
    return f.CueBidTheirLastSuit('1', false);
}

// Support with no long suit of its own: a raise, a pass, or the double of
// their jump in their own suit. Once entered it always ends the search.
bool RaiseOrPassWithSupport(Frame& f)
{
    const bool room = ContractBelow('4') || (ContractAt('4') && f.PartnerStrain > ContractStrain());
    const bool support = f.SideLen >= 4 || (f.SideLen == 3 && PartnerSuitTopJackOrBetter());
    if (!room || !LongestShared(f) || f.LosersX2 > 12 || f.CompPts > 18 || !support) return false;
    // A side's last call in their doubled suit is no strain of partner's to
    // raise: the rule does not apply.
    if (!f.PartnerBidSuit()) return false;
    if (DoublerBlank() && ContractBelow('3') && f.PartnersContract() && !SideJumpBid() && f.CompPts >= 16) {
        if (AdjPts >= 19 && f.PartnerMajor() && PartnerIsPassedHand()) return f.AgreeAt('4');
        return f.AgreeLevelKept();
    }
    if (DoublerIsAnOpponent()) {
        const bool low = ContractAtOneLevel() || (ContractAt('2') && f.PartnerStrain >= ContractStrain());
        if (!f.PartnersContract() && !ContractRedoubled() && low && f.SideLen >= 4 && f.CompPts >= 17 &&
            HasShortSuit())
            return f.AgreeAt('1');
        return f.Pass();
    }
    if (f.PartnersContract() && !SideJumpBid() && AdjPts < 19) return f.Pass();
    if (Prefs.Advanced && ContractBelow('4') && OpponentsHoldUndoubled() && DoublerBlank() && f.CompPts >= 17 &&
        ContractStrain() == f.TheirFirst.Strain && ContractByLetter() == f.TheirFirst.By && OppJumpBid() &&
        !HasFirmStopper(true) && f.AtMostInTheirFirstSuit(2) && f.DoubleTheirs(false, true))
        return true;
    return f.AgreeAt('1');
}

bool MajorAfterTheirMinorPreempt(Frame& f)
{
    if (IsConvOn("NegDblF") || f.TheirFirst.Level < '3' || !IsMinorStrain(f.TheirFirst.Strain)) return false;
    if (f.SideLen >= 3 || !PassedPartnerAfterSideDouble(f)) return false;
    return f.BidAt('1', f.PartnerStrain == 'h' ? 's' : 'h');
}

bool PassFacingPassedPartnerAfterDouble(Frame& f) { return PassedPartnerAfterSideDouble(f) && f.Pass(); }

bool SpadesOverPartnersHeartsAtThree(Frame& f)
{
    if (!ContractAt('3') || StrainIsBlank(f.TheirSecond) || !IsMinorStrain(f.TheirFirst.Strain)) return false;
    if (!IsBetween(f.CompPts, 17, 22) || f.SideLen != 3 || PartnerLastCallSuit() != kHearts) return false;
    if (SpadeLen < 5 || RankAt(kSpades, 3) < kTen) return false;
    return f.BidAt('1', 's');
}

bool PassThreeCardSupportAtThree(Frame& f)
{
    if (!ContractAt('3') || StrainIsBlank(f.TheirSecond) || f.CompPts > 22 || f.SideLen != 3) return false;
    return PartnerSuitTopJackOrBetter() && f.Pass();
}

const RuleOf<Frame> kModerateRules[] = {
    EqualMajorsOverPartnersMinor,
    IntervenersOtherMajor,
    NotrumpFacingPassedPartnersMinor,
    IntervenersCueBid,
    RaiseOrPassWithSupport,
    MajorAfterTheirMinorPreempt,
    PassFacingPassedPartnerAfterDouble,
    SpadesOverPartnersHeartsAtThree,
    PassThreeCardSupportAtThree,
};

// ---- The closing stage, in the order tried.
bool GameInNotrumpWithTheirSuitsStopped(Frame& f)
{
    if (PartnerLastCallSuit() <= 0 || f.StoppedSuits < 3 || !IsCallStrainLetter(f.TheirSecond.Strain)) return false;
    if (!ContractAtMost('3') || !IsBalanced()) return false;
    if (f.CompPts < 19 && !(f.CompPts == 18 && Shape4333())) return false;
    if (!Frame::StopperInTheirFirst() || !Frame::StopperInTheirLast()) return false;
    if (ContractAt('3') && ContractStrain() == 't') return false;
    return f.BidAt(ContractBelow('3') ? '3' : '1', 't');
}

bool PassTheirMajorJumpRebid(Frame& f)
{
    if (f.SideLen >= 5 || !f.LongestIsMinor() || !SameOpponentBidTwice(f) || TheirSecondDiffers(f)) return false;
    if (f.TheirFirst.Strain < 'h' || f.PartnerStrain == f.TheirFirst.Strain || ContractAtMost('2')) return false;
    return f.CompPts <= 22 && BelowGame() && PartnerIsPassedHand() && OppJumpBid() && f.Pass();
}

// The raise already chosen gives way to the pass (the agreement stands).
bool PassInsteadOfRaise(Frame& f)
{
    f.Decided = false;
    return f.Pass();
}

// Four trumps below game: the raise always ends the search, a jump, game or
// a pass where the hand says so.
bool RaiseWithFourTrumps(Frame& f)
{
    // Only a suit partner named can be raised.
    if (IsGameReached() || f.SideLen < 4 || !f.PartnerBidSuit()) return false;
    f.AgreeAt('1');
    const bool highOrUndoubled = !ContractBelow('3') || DoublerBlank();
    if (AdjPts >= 19 && f.PartnerMajor() && highOrUndoubled) {
        Auction.NewLevel = '4';
        return true;
    }
    if (!ContractBelow('3') && OpponentsHoldUndoubledOrRedoubled() && f.CompPts < 18 && SideLastLevel() == '3' &&
        f.PartnerStrain < ContractStrain() && !OppOpenedWeakTwo())
        return PassInsteadOfRaise(f);
    if (AdjPts >= 19 && !(f.LosersX2 > 10 && f.PartnerMinor()) && highOrUndoubled) {
        JumpRaisePartner(f);
        return true;
    }
    if (f.SideLen >= 5 && ContractAtOneLevel() && f.PartnerMajor() && f.CompPts >= 17 && f.PartnersContract() &&
        Frame::StopperInTheirFirst()) {
        JumpRaisePartner(f);
        return true;
    }
    if (ContractAt('4') && !StrainIsBlank(f.TheirSecond) && f.PartnersContract() && AdjPts < 18 && f.PartnerMinor() &&
        !OppOpenedWeakTwo())
        return PassInsteadOfRaise(f);
    if (!ContractBelow('3') && f.PartnersContract() && f.CompPts < 18 && SideLastLevel() == '3' && OppOpenedWeakTwo())
        return PassInsteadOfRaise(f);
    if (ContractAtOneLevel() && f.SideLen < 5 && f.PartnersContract() && f.CompPts < 17) return PassInsteadOfRaise(f);
    if (ContractBelow('3') && f.PartnerMinor() && f.CompPts >= 18 && f.PartnersContract() && !f.TheyHaveSecondBid() &&
        (Frame::StopperInTheirFirst() || f.AtMostInTheirFirstSuit(1))) {
        JumpRaisePartner(f);
        return true;
    }
    return true;
}

bool IntervenersLongMinor(Frame& f)
{
    if (!BidderIsIntervener() || f.SideLen >= 4 || f.LongLen < 5 || !f.LongestIsMinor()) return false;
    if (f.TheyHaveSecondBid() || f.PartnerStrain == 'b' || f.CompPts < 16 || SideLastLevel() > '2') return false;
    if (RankAt(f.LongSuit, 4) < kTen || HasFirmStopper(true)) return false;
    return f.BidLevelKept(f.LongStrain);
}

// No fit, no major of its own, a balanced hand over their one bid: the pass
// below 16 points, 2NT with 16 or more and their suit stopped.
bool NoFitBalanced(const Frame& f)
{
    return f.SideLen < 4 && LongestSharedOrMinor(f) && !f.TheyHaveSecondBid() && f.PartnerStrain != 'b' && IsBalanced();
}

bool PassBalancedMinimum(Frame& f)
{
    return NoFitBalanced(f) && TotalPts < 16 && SideLastLevel() == '1' && f.Pass();
}

bool TwoNotrumpWithTheirSuitStopped(Frame& f)
{
    if (!NoFitBalanced(f) || f.CompPts < 16 || SideLastLevel() > '2' || !Frame::StopperInTheirFirst()) return false;
    return TwoNotrumpMarkingJumpOverOne(f);
}

bool PassFlatOverPartnersContract(Frame& f)
{
    if (LongestShared(f) || f.PartnerStrain == 'b' || !f.PartnersContract() || f.CompPts > 19) return false;
    return Shape4333() && ContractStrain() > f.LongStrain && f.Pass();
}

bool IntervenersNotrumpOverOne(Frame& f)
{
    if (!BidderIsIntervener() || LongestShared(f) || !DiffersFromTheirStrains(f, f.LongStrain)) return false;
    if (f.PartnerStrain == 'b' || !IsBetween(HCP, 15, 17) || !ContractAtOneLevel()) return false;
    if (!Frame::StopperInTheirFirst() || !IsBalanced()) return false;
    return f.BidLevelKept('t');
}

bool PassMinorBelowPartnersMajor(Frame& f)
{
    if (f.SideLen < 3 || !f.LongestIsMinor() || f.TheyHaveSecondBid() || f.LongStrain == f.TheirFirst.Strain) return false;
    if (f.PartnerStrain == f.TheirFirst.Strain || !f.PartnerMajor() || !ContractAtMost('2')) return false;
    return ContractStrain() > f.LongStrain && f.CompPts <= 16 && BelowGame() && f.Pass();
}

bool LongSuitOfItsOwn(Frame& f)
{
    if (LongestShared(f) || !DiffersFromTheirStrains(f, f.LongStrain)) return false;
    if (!ContractBelow('2') && f.TheirFirst.Strain == 't' && f.PartnerMajor() &&
        f.LongestIsMinor())
        return false;
    const bool partnerSilent = f.PartnerStrain == 'b';
    if (partnerSilent && (!ContractAtMost('2') || (ContractAt('2') && ContractStrain() >= f.LongStrain))) return false;
    if (!IsBetween(f.CompPts, 16, 19) || IsGameReached()) return false;
    if (partnerSilent && OppsOvercalled() && f.TheirSecond.By == 'Z' && f.TheirSecond.Strain < 'h' &&
        ContractAtMost('2') && OppRound() == 2 && IsEnemyConvOn("NegDblF"))
        return false;
    if (partnerSilent) ContSuitCheckF = true;
    return f.BidAt('1', f.LongStrain);
}

bool HigherOfEqualLongSuits(Frame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    return top != '0' && DiffersFromTheirStrains(f, top) && f.BidAt('1', top);
}

bool SecondFiveCarderBesideTheirs(Frame& f)
{
    const WideChar second = SecondFiveCardSuit();
    if (TopOfEqualLongSuits() != f.TheirFirst.Strain || second == '0' || second == f.TheirSecond.Strain) return false;
    return f.BidAt('1', second);
}

bool FreshSuitWithTheirOtherMajor(Frame& f)
{
    if (f.FreshSuit == '0' || f.TheirFirst.Strain < 'h' || f.CompPts < 16 || IsGameReached()) return false;
    if (f.SideLen >= 4 || !HasFourOfOppsOtherMajor() || f.FreshSuit == OtherMajorThanOppFirst()) return false;
    return f.BidAt('1', f.FreshSuit);
}

bool TheirOtherMajorAtThree(Frame& f)
{
    if (SideLastLevel() != '3' || f.TheirFirst.Strain < 'h' || f.CompPts < 16 || IsGameReached()) return false;
    const WideChar major = OtherMajorThanOppFirst();
    if (f.SideLen >= 4 || !HasFourOfOppsOtherMajor() || f.FreshSuit != major) return false;
    return f.BidAt('1', major);
}

bool NotrumpWithAllSuitsStopped(Frame& f)
{
    if (!f.PartnerMinor() || SideLastLevel() != '3' || f.CompPts < 16 || !ContractAtMost('3')) return false;
    return CountStoppedSuits(true) == 4 && f.BidAt('1', 't');
}

bool TwoNotrumpWithFirmStopper(Frame& f)
{
    if (!NoFitBalanced(f) || f.CompPts < 16 || SideLastLevel() > '2' || !HasFirmStopper(true)) return false;
    if (IsGameReached()) return false;
    return TwoNotrumpMarkingJumpOverOne(f);
}

bool JumpInLongMajor(Frame& f)
{
    if (f.LongLen < 5 || !f.LongestIsMajor() || f.PartnerStrain == 'b' || f.SideLen >= 4 || f.CompPts < 17) return false;
    if (!DiffersFromTheirStrains(f, f.LongStrain)) return false;
    if (ContractAtOneLevel()) {
        MarkJumpShift(f.LongStrain);
        return f.BidAt(ContractStrain() >= f.LongStrain ? '3' : '2', f.LongStrain);
    }
    if (ContractAt('2') && ContractStrain() < f.LongStrain) return f.BidLevelKept(f.LongStrain);
    return false;
}

bool AceAskInPartnersLongSuit(Frame& f)
{
    if (f.LongLen < 5 || f.PartnerStrain != f.LongStrain) return false;
    if (f.CompPts < 22 && !(IsBetween(f.CompPts, 18, 21) && HasSingletonNotHonour())) return false;
    if (!AcesOrOneWithExaminedKing(2) || AceAskUnsuitable()) return false;
    return f.AskForAces();
}

// Their first strain counts as the opponents' weak two in a suit their card
// does not make strong: above clubs without Acol, above diamonds with
// Benjamin twos.
bool TheirWeakTwoSuitAbove(const Frame& f)
{
    return (!IsEnemyConvOn("ACOLF") && f.TheirFirst.Strain > 'c') || (IsEnemyConvOn("BenjF") && f.TheirFirst.Strain > 'd');
}

bool AceAskOverPartnersGameAfterWeakTwo(Frame& f)
{
    if (f.PartnerStrain == 'b' || f.SideLen < 4 || f.CompPts < 17 || !f.PartnersContractAt('4')) return false;
    if (!OppOpenedWeakTwo() || !TheirWeakTwoSuitAbove(f) || FirstSingletonStrain() != f.TheirFirst.Strain) return false;
    if (HasSingletonKQJ() && f.CompPts < 19) return false;
    if (!AcesOrOneWithExaminedKing(3) || AceAskUnsuitable()) return false;
    return AgreeAndAskForAces(f);
}

bool OtherBiddableSuit(Frame& f)
{
    if (f.PartnerStrain == 'b' || f.SideLen >= 4 || f.CompPts < 17 || !ContractBelow('4') || f.PartnersContract())
        return false;
    const WideChar other = OtherBiddableSuitChar();
    if (other == 'b' || !DiffersFromTheirStrains(f, other) || other == OppLastSuit()) return false;
    return f.BidLevelKept(other);
}

bool NotrumpOverTheirRebid(Frame& f)
{
    if (!IsBetween(HCP, 16, 18) || f.PartnerStrain == 'b' || !LongestShared(f) || TheirSecondDiffers(f)) return false;
    if (!f.PartnersContract() || f.SideLen >= 4 || !ContractAtMost('2') || !IsBalanced()) return false;
    if (!HasFirmStopper(true) || f.StoppedSuits < 3) return false;
    return f.BidLevelKept('t');
}

bool LongSuitFacingSilentPartner(Frame& f)
{
    if (f.CompPts < 16 || f.PartnerStrain != 'b' || f.LongLen < 5 || LongSuitScore(f.LongLen) < 8) return false;
    if (!ContractAt('2') || !TheirSecondMadeElsewhere(f) || FirstSingletonStrain() != f.TheirFirst.Strain) return false;
    return LhoIsPassedHand() && f.BidAt('1', f.LongStrain);
}

bool RaiseShortInTheirFirst(Frame& f)
{
    if (f.LongLen > 5 || f.PartnerStrain == 'b' || f.SideLen < 3 || !ExaminedSecondQueenOrBetter()) return false;
    if (f.CompPts < 18 || !ContractAtMost('2') || !TheirSecondMadeElsewhere(f)) return false;
    if (!Frame::StopperInTheirLast() || !ShortInStrain(f.TheirFirst.Strain)) return false;
    return f.AgreeAt('1');
}

bool IntervenerRaisesOverTheirRedoubledRebid(Frame& f)
{
    if (f.PartnerStrain == 'b' || f.SideLen < 3 || !BidderIsIntervener() || f.CompPts < 16) return false;
    if (!ContractAtMost('2') || f.TheirSecond.By != 'Z' || TheirSecondDiffers(f)) return false;
    return Frame::StopperInTheirLast() && f.AgreeAt('1');
}

bool IntervenersSecondFiveCarder(Frame& f)
{
    if (f.SideLen >= 3 || f.PartnerStrain == 'b' || !BidderIsIntervener() || f.CompPts < 16) return false;
    if (!SameOpponentBidTwice(f) || !TheirSecondDiffers(f)) return false;
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0' || LengthOfStrain(top) < 6 || top != f.TheirSecond.Strain) return false;
    const WideChar second = SecondFiveCardSuit();
    if (second == '0' || !DiffersFromTheirStrains(f, second) || second <= ContractStrain()) return false;
    return f.BidAt('1', second);
}

bool NotrumpInTheirLongSuit(Frame& f)
{
    if (f.LongLen >= 8 || f.PartnerStrain == 'b' || f.SideLen >= 4 || f.CompPts < 16 || !ContractBelow('3')) return false;
    if (f.TheyHaveSecondBid() || f.TheirFirst.Strain != f.LongStrain || !Frame::StopperInTheirFirst()) return false;
    return f.BidAt('1', 't');
}

const RuleOf<Frame> kClosingRules[] = {
    GameInNotrumpWithTheirSuitsStopped,
    PassTheirMajorJumpRebid,
    RaiseWithFourTrumps,
    IntervenersLongMinor,
    PassBalancedMinimum,
    TwoNotrumpWithTheirSuitStopped,
    PassFlatOverPartnersContract,
    IntervenersNotrumpOverOne,
    PassMinorBelowPartnersMajor,
    LongSuitOfItsOwn,
    HigherOfEqualLongSuits,
    SecondFiveCarderBesideTheirs,
    FreshSuitWithTheirOtherMajor,
    TheirOtherMajorAtThree,
    NotrumpWithAllSuitsStopped,
    TwoNotrumpWithFirmStopper,
    JumpInLongMajor,
    AceAskInPartnersLongSuit,
    AceAskOverPartnersGameAfterWeakTwo,
    OtherBiddableSuit,
    NotrumpOverTheirRebid,
    LongSuitFacingSilentPartner,
    RaiseShortInTheirFirst,
    IntervenerRaisesOverTheirRedoubledRebid,
    IntervenersSecondFiveCarder,
    NotrumpInTheirLongSuit,
};

} // namespace

void CompetitiveModerateHandRules(CompetitiveTkOutDblFrame& f) { RunWhileOpen(f, FrameOpen, kModerateRules); }

void CompetitiveClosingNotrumpRules(CompetitiveTkOutDblFrame& f) { RunWhileOpen(f, FrameOpen, kClosingRules); }

} // namespace kestrix::competitive
