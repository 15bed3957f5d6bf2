// The competitive call when partner has jump-shifted or the side has made a
// jump bid (partner's last strain not notrump): raise partner, bid game or
// slam in partner's suit, ask for aces, splinter, bid notrump, show a fresh
// five-card suit or pass. Both branches end in a default bid, so the group
// always decides.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"

namespace kestrix::competitive {
namespace {

using Frame = CompetitiveTkOutDblFrame;

// ---- Reads of this group.
bool OpposingTakeoutDouble()
{
    return TkOutDblMade && Doubler != BidLetter && Doubler != PartnerLetter();
}
// Their second bid repeats their first suit by the same opponent at the
// three level or higher, with fewer than three aces and no stopper there.
bool TheyRebidHighWithoutOurControl(const Frame& f)
{
    return f.TheyHaveSecondBid() && f.TheirSecond.By == f.TheirFirst.By && f.TheirSecond.Level >= '3'
           && CountAces() < 3 && !Frame::StopperInTheirFirst();
}
// Partner's strain, to four with the side's jump mark when partner holds
// the contract at the two level, else at the level already held.
bool RaisePartnerFromTwoLevel(Frame& f)
{
    if (f.PartnersContract() && ContractAt('2')) {
        MarkSideJumpBid();
        return f.AgreeAt('4');
    }
    return f.AgreeLevelKept();
}

// ---- All hands.
bool IntervenerPassesPartnersHighContract(Frame& f)
{
    if (BidderIsIntervener() && !ContractBelow('3') && f.PartnersContract() && AdjPts < 16) return f.Pass();
    return false;
}
bool IntervenerRaisesShortInTheirSuit(Frame& f)
{
    if (BidderIsIntervener() && !ContractBelow('3') && !IsGameReached() && f.PartnersContract() && AdjPts >= 16
        && IsShortInOppSuit())
        return f.AgreeAt('1');
    return false;
}
bool BalancedTwoNotrump(Frame& f)
{
    const bool minorExamined = CurSuit == kClubs || CurSuit == kDiamonds;
    const bool majorToShow = (SpadeLen >= 4 && f.TheirFirst.Strain != 's') || (HeartLen >= 4 && f.TheirFirst.Strain != 'h');
    if (Frame::StopperInTheirFirst() && ContractAtMost('2') && IsBalanced() && IsBlankLetter(Doubler) && HCP >= 14
        && !(minorExamined && majorToShow)) {
        SetSideCallFlag();
        return f.BidAt('2', 't');
    }
    return false;
}

// ---- No fresh suit.
bool PassWhenPartnerMadeNoBid(Frame& f) { return f.PartnerStrain == 'b' ? f.Pass() : false; }
bool GameInPartnersMajor(Frame& f)
{
    if (AdjPts < 16 || !f.PartnerMajor()) return false;
    if (!ContractBelow('4')) return f.Pass();
    return f.AgreeAt('4');
}
bool FiveOfPartnersMinorShortInTheirs(Frame& f)
{
    if (f.CompPts >= 18 && f.SideLen >= 3 && f.PartnerMinor() && ContractAtMost('4') && f.AtMostInTheirFirstSuit(1)) {
        SetSideAgreedSuit(f.PartnerStrain);
        if (f.PartnersContract() && ContractAt('3')) MarkSideJumpBid();
        return f.BidAt('5', f.PartnerStrain);
    }
    return false;
}
bool PassAtFiveLevel(Frame& f) { return !ContractBelow('5') ? f.Pass() : false; }
bool PassAtFourLevel(Frame& f)
{
    if (ContractAt('4') && (f.PartnerStrain < ContractStrain() || f.PartnersContract())) return f.Pass();
    return false;
}
bool PassWithFewPoints(Frame& f) { return TotalPts < 14 ? f.Pass() : false; }
bool PassBalancedFacingPassedHand(Frame& f)
{
    if (HCP < 24 && f.SideLen <= 4 && f.PartnerMinor() && !f.TheyHaveSecondBid() && f.TheirFirst.Level == '1'
        && f.PartnersContract() && ContractAt('3') && f.LongLen < 5 && Frame::StopperInTheirFirst() && IsBalanced()
        && PartnerIsPassedHand())
        return f.Pass();
    return false;
}
bool NotrumpWithMinorFit(Frame& f)
{
    if (HCP >= 17 && f.SideLen >= 3 && f.PartnerMinor() && ContractAtMost('3') && f.LongLen < 5
        && Frame::StopperInTheirFirst() && IsBalanced())
        return f.BidAt('1', 't');
    return false;
}
bool SpadesOverPartnersHearts(Frame& f)
{
    if (f.PartnerStrain == 'h' && SpadeLen >= 4 && f.SideLen <= 3 && RankAt(kSpades, 2) >= kJack
        && f.PartnersContract() && ContractAt('2'))
        return f.BidAt('1', 's');
    return false;
}
bool PassWithoutStopperFacingMajor(Frame& f)
{
    if (HCP < 15 && f.SideLen < 4 && f.PartnerMajor() && f.TheyHaveSecondBid() && f.TheirFirst.Level == '1'
        && f.TheirFirst.Strain < 'h' && f.PartnersContract() && ContractAt('3') && f.LongLen == 0
        && !Frame::StopperInTheirFirst() && IsBalanced() && !PartnerIsPassedHand())
        return f.Pass();
    return false;
}
bool PassWhenTheyDoubledTheirGame(Frame& f)
{
    if (AdjPts < 16 && OppPenaltyDoubled() && f.SideLen < 4 && OppAgreedSuit() != 'b' && !ContractBelow('4')
        && ContractDoubled() && !Frame::StopperInTheirFirst())
        return f.Pass();
    return false;
}
bool OtherMajorWithBothStoppers(Frame& f)
{
    const WideChar otherMajor = OtherMajor();
    if (AdjPts >= 16 && f.SideLen < 4 && f.TheyHaveSecondBid() && f.LongLen < 5
        && (f.TheirSecond.Strain == 'h' || f.TheirSecond.Strain == 's') && f.TheirFirst.Level == '1'
        && f.TheirSecond.Level == '1' && f.TheirFirst.Strain < 'h' && f.PartnersContract() && ContractAt('3')
        && Frame::StopperInTheirFirst() && Frame::StopperInTheirLast() && CardOfStrain(otherMajor, 2) >= kJack
        && IsBalanced() && PartnerIsPassedHand())
        return f.BidLevelKept(otherMajor);
    return false;
}
bool PartnersStrainCheapest(Frame& f) { return f.AgreeAt('1'); }

// ---- A fresh suit exists.
bool SixWithSolidSuitAndAllAces(Frame& f)
{
    if (HCP >= 22 && f.LongLen >= 7 && f.LongestSolidToJack() && CountAces() == 4 && HasSingleton()
        && !HasSingletonKQJ())
        return f.BidAt('6', f.LongStrain);
    return false;
}
bool AceAskWithSolidSuitOrFit(Frame& f)
{
    const bool solid = f.LongLen >= 7 && f.LongestSolidToJack();
    const bool fitInFreshMajor = f.PartnerMajor() && f.PartnerStrain == f.FreshSuit;
    if (AdjPts >= 23 && (solid || fitInFreshMajor) && !AceAskUnsuitable()) {
        f.AskForAces();
        SetSideAgreedSuit(f.FreshSuit);
        return true;
    }
    return false;
}
bool PartnersMajorAfterJumpShift(Frame& f)
{
    if (f.PartnersContract() && f.PartnerMajor() && AdjPts >= 15 && TotalPts <= 13 && PartnerJumpShifted()
        && !IsGameReached())
        return f.AgreeLevelKept();
    return false;
}
bool PassWithFreshSuitAndFewPoints(Frame& f)
{
    return f.FreshSuit != f.PartnerStrain && TotalPts <= 13 ? f.Pass() : false;
}
bool PartnersMajorOverTheirFourLevel(Frame& f)
{
    if (ContractAt('4') && f.PartnerStrain > ContractStrain() && !f.PartnersContract() && AdjPts >= 16
        && f.PartnerMajor() && f.SideLen >= 3)
        return f.AgreeAt('1');
    return false;
}
bool SlamInPartnersSuit(Frame& f)
{
    if (AdjPts >= 23 && f.PartnerStrain == f.FreshSuit && IsGameReached()) return f.AgreeAt(AdjPts < 26 ? '6' : '7');
    return false;
}
bool PassOverTheirWeakTwoAtGame(Frame& f)
{
    if (OppOpenedWeakTwo() && f.PartnerStrain == f.FreshSuit && IsGameReached() && f.CompPts < 16) return f.Pass();
    return false;
}
bool SplinterInTheirSuit(Frame& f)
{
    const WideChar theirs = f.TheirFirst.Strain;
    const bool smallSingleton = FirstSingletonStrain() == theirs && CardOfStrain(theirs, 1) < kKing;
    const bool voidThere = SuitOfLength(0) == theirs;
    if (IsConvOn("SplinterF") && AdjPts >= 20 && !IsGameReached() && RhoHasPassed() && f.PartnerMajor()
        && PartnerJumpShifted() && f.SideLen >= 4 && IsSuitStrain(theirs) && (smallSingleton || voidThere))
        return f.Splinter();
    return false;
}
bool GameInPartnersJumpShiftMajor(Frame& f)
{
    const bool gameOpen = !IsGameReached() || (IsOppVul() && !RhoHasPassed());
    if (AdjPts >= 17 && gameOpen && f.PartnerMajor() && PartnerJumpShifted() && f.SideLen >= 4
        && !(OpposingTakeoutDouble() && f.SideLen < 5))
        return f.AgreeAt('4');
    return false;
}
bool AceAskWithLongFitAndShortness(Frame& f)
{
    const i32 aces = CountAces();
    const bool enoughAces = aces >= 2 || (aces == 1 && f.PartnerStrain != 'c' && HasTrumpKing());
    if (f.SideLen >= 5 && AdjPts >= 22 && IsSuitStrain(f.TheirFirst.Strain)
        && FirstSingletonStrain() == f.TheirFirst.Strain && !HasSingletonKQJ() && enoughAces && !AceAskUnsuitable()) {
        SetSideAgreedSuit(f.PartnerStrain);
        return f.AskForAces();
    }
    return false;
}
bool PassAtGameAfterRhoPassed(Frame& f) { return IsGameReached() && RhoHasPassed() ? f.Pass() : false; }
bool RaisePartnersMajorWithFit(Frame& f)
{
    if (AdjPts >= 16 && f.PartnerMajor() && f.SideLen >= 4 && !IsGameReached()
        && !(OpposingTakeoutDouble() && f.SideLen < 5))
        return f.AgreeAt('1');
    return false;
}
// A five-card minor facing partner's major: its own small chain, which
// always ends in a call or the pass.
bool FiveCardMinorFacingMajor(Frame& f)
{
    if (!(f.LongLen == 5 && f.LongestIsMinor() && f.PartnerMajor() && f.SideLen >= 2))
        return false;
    if (TotalPts >= 15 && IsBalanced() && ContractAtMost('3') && Frame::StopperInTheirFirst()) return f.BidAt('1', 't');
    if (TotalPts >= 18 && RankAt(f.LongSuit, 1) >= kQueen && RankAt(f.LongSuit, 2) >= kTen) {
        SetSideCallFlag();
        return f.BidAt('1', f.FreshSuit);
    }
    if (f.SideLen >= 3 && Frame::ExaminedRank(3) >= kJack && AdjPts >= 18) return RaisePartnerFromTwoLevel(f);
    if (f.CompPts < 16 || f.SideLen < 3 || !ContractAtMost('3') || f.LongLen >= 8 || !PartnerJumpShifted())
        return f.Pass();
    return RaisePartnerFromTwoLevel(f);
}
bool PartnersMajorWithModestLongSuit(Frame& f)
{
    if (f.CompPts >= 20 && f.PartnerMajor() && ContractAtMost('3') && IsBetween(f.LongLen, 3, 6)
        && LongSuitScore(f.LongLen) <= 10 && f.SideLen >= 3 && PartnerJumpShifted()
        && !(f.TheirSecond.Strain == f.TheirFirst.Strain && TheyRebidHighWithoutOurControl(f))) {
        if (f.PartnerStrain > ContractStrain()) {
            MarkSideJumpBid();
            return f.AgreeAt('4');
        }
        return f.AgreeLevelKept();
    }
    return false;
}
bool AceAskOverTheirRebidSuit(Frame& f)
{
    const i32 aces = CountAces();
    const bool enoughAces = aces >= 3 || (aces == 2 && f.PartnerStrain > 'c');
    if (AdjPts >= 20 && f.TheyHaveSecondBid() && f.TheirFirst.Strain == f.TheirSecond.Strain && f.SideLen >= 3
        && Frame::ExaminedRank(1) >= kQueen && enoughAces && !TheyRebidHighWithoutOurControl(f)
        && !IsEnemyConvOn("ACOLF") && f.AtMostInTheirFirstSuit(1) && PartnerJumpShifted() && !AceAskUnsuitable()) {
        SetSideAgreedSuit(f.PartnerStrain);
        return f.AskForAces();
    }
    return false;
}
bool PartnersMinorWithLongFit(Frame& f)
{
    if (ContractAtMost('3') && f.PartnerMinor() && f.SideLen >= 5 && AdjPts >= 19 && PartnerJumpShifted())
        return f.AgreeLevelKept();
    return false;
}
bool PassVulnerableOverTheirFit(Frame& f)
{
    if (!ContractBelow('3') && !f.PartnersContract() && f.PartnerMinor() && f.SideLen < 3 && OppAgreedSuit() != 'b'
        && f.FreshSuit < ContractStrain() && f.LongLen < 7 && f.CompPts < 19 && IsSideVul())
        return f.Pass();
    return false;
}
bool NotrumpWithTheirSuitsStopped(Frame& f)
{
    if (!(ContractAtMost('3') && f.PartnerMinor() && f.SideLen < 6 && HCP >= 13 && PartnerJumpShifted()
          && f.TheirFirst.Strain != f.TheirSecond.Strain))
        return false;
    OppFourthBid(f.Scratch);
    const i32 fourthSuit = SuitOfCallOrNone(f.Scratch);
    if (HasCall(f.Scratch) && OppAgreedSuit() == 'b' && !HasVoid() && f.TheirFirst.Strain < 'h'
        && Frame::StopperInTheirLast() && fourthSuit > 0 && HasStopper(fourthSuit))
        return f.BidLevelKept('t');
    return false;
}
bool NotrumpOrFiveOfPartnersMinor(Frame& f)
{
    const bool fit = f.SideLen >= 4 || (f.SideLen == 3 && Frame::ExaminedRank(2) >= kJack);
    if (AdjPts >= 18 && (f.FreshSuit == 'c' || f.FreshSuit == 'd') && f.FreshSuit != f.PartnerStrain
        && ContractAt('3') && f.PartnerMinor() && fit && HCP >= 13 && PartnerJumpShifted() && !f.TheyHaveSecondBid()
        && !HasVoid()) {
        // The strain is agreed either way: notrump is bid on the fit.
        SetSideAgreedSuit(f.PartnerStrain);
        if (Frame::StopperInTheirFirst()) return f.BidLevelKept('t');
        return f.BidAt('5', f.PartnerStrain);
    }
    return false;
}
bool ShowFreshSuit(Frame& f)
{
    SetSideCallFlag();
    return f.BidAt('1', f.FreshSuit);
}

constexpr RuleOf<Frame> kAllHands[] = {
    IntervenerPassesPartnersHighContract,
    IntervenerRaisesShortInTheirSuit,
    BalancedTwoNotrump,
};

constexpr RuleOf<Frame> kNoFreshSuit[] = {
    PassWhenPartnerMadeNoBid,
    GameInPartnersMajor,
    FiveOfPartnersMinorShortInTheirs,
    PassAtFiveLevel,
    PassAtFourLevel,
    PassWithFewPoints,
    PassBalancedFacingPassedHand,
    NotrumpWithMinorFit,
    SpadesOverPartnersHearts,
    PassWithoutStopperFacingMajor,
    PassWhenTheyDoubledTheirGame,
    OtherMajorWithBothStoppers,
    PartnersStrainCheapest,
};

constexpr RuleOf<Frame> kFreshSuit[] = {
    SixWithSolidSuitAndAllAces,
    AceAskWithSolidSuitOrFit,
    PartnersMajorAfterJumpShift,
    PassWithFreshSuitAndFewPoints,
    PartnersMajorOverTheirFourLevel,
    SlamInPartnersSuit,
    PassOverTheirWeakTwoAtGame,
    SplinterInTheirSuit,
    GameInPartnersJumpShiftMajor,
    AceAskWithLongFitAndShortness,
    PassAtGameAfterRhoPassed,
    RaisePartnersMajorWithFit,
    FiveCardMinorFacingMajor,
    PartnersMajorWithModestLongSuit,
    AceAskOverTheirRebidSuit,
    PartnersMinorWithLongFit,
    PassVulnerableOverTheirFit,
    NotrumpWithTheirSuitsStopped,
    NotrumpOrFiveOfPartnersMinor,
    ShowFreshSuit,
};

} // namespace

void CompetitiveCallAfterJump(Frame& f)
{
    RunWhileOpen(f, FrameOpen, kAllHands);
    if (f.FreshSuit == '0')
        RunWhileOpen(f, FrameOpen, kNoFreshSuit);
    else
        RunWhileOpen(f, FrameOpen, kFreshSuit);
}

} // namespace kestrix::competitive
