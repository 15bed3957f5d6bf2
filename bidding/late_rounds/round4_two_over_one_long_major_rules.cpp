// The round-four rules after the side's two-over-one response when no suit
// is agreed and this hand's strictly longest suit is a major of six cards
// or more: the major rebid or raised to game, partner's suits supported,
// notrump with the unshown suits stopped, the ace asks, and the passes.
// Once entered the block always ends the turn: with no rule acting, the
// first-bid strain is bid at the cheapest level.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/late_rounds/round4_two_over_one_steps.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Frame = Round4Frame;

// ---- Reads of the block.

bool AtMostSixInLongSuit(const Frame& f) { return f.LongLen <= 6; }
// A-K-Q-J-10 on top: the fifth card is the ten.
bool LongSuitSolidToTen(const Frame& f) { return RankAt(f.LongSuit, 5) == kTen; }
bool ContractInSuitAtMost(WideChar level) { return ContractAtMost(level) && IsSuitStrain(ContractStrain()); }
bool ContractIsThreeNotrump() { return CallIs(CurrentContract(), '3', 't'); }
// The call strain is still this hand's long major.
bool CallStrainIsLongMajor(const Frame& f) { return f.Strain >= 'h' && f.Strain == f.LongLetter; }


// ---- The rules.

bool FiveOverThreeNotrumpWithSlamValues(Frame& f)
{
    return !Prefs.Basic && AdjPts >= 23 && CallIs(f.Last, '3', 't') && f.BidAt('5', f.Strain);
}

bool HeartsBesideSpadesWithDoubletonHonour(Frame& f)
{
    if (SecondIsPartners(f) || !FirstIsThird(f) || f.LongLen != 6 || TotalPts < 16) return false;
    if (f.SecondSuitLen != 2 || RankAt(f.SecondSuit, 1) < kJack || f.First.Strain != 's' || f.Second.Strain != 'h')
        return false;
    return AgreeAndBidAt(f, '1', 'h');
}

bool PassPartnersHeartGame(Frame& f)
{
    if (!IsGameReached() || !SecondIsPartners(f) || TotalPts > 18 || !FirstIsThird(f)) return false;
    const bool sixCards = f.LongLen == 6 && TotalPts >= 16 && f.SecondSuitLen == 2 && RankAt(f.SecondSuit, 1) >= kJack;
    const bool sevenCards = f.LongLen == 7 && TotalPts >= 15 && f.SecondSuitLen >= 1;
    if (!(sixCards || sevenCards) || f.First.Strain != 's' || f.Second.Strain != 'h') return false;
    return f.PartnerCallIsContract() && f.Pass();
}

bool ThirdSuitOfTwoSuiter(Frame& f)
{
    if (TotalPts < 16 || !HasTwoLongSuits()) return false;
    return NamesABidStrain(f.Third.Strain) && f.BidAt('1', f.Third.Strain);
}

bool RebidSolidMajorWithoutStopper(Frame& f)
{
    if (!f.CallFlag || RankAt(f.LongSuit, 4) < kJack || f.First.Strain < 'h' || !FirstIsThird(f)) return false;
    if (f.SecondSuitLen > 3 || f.Second.Strain >= 'h' || FirstUnshownSuitStopped()) return false;
    return f.BidKept(f.Strain);
}

bool HeartsOverPartnersNotrumpGame(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || AdjPts < 17 || !IsGameReached() || !PartnerLastInNotrump(f)) return false;
    if (f.Second.Strain != 'h' || !SideJumpBid() || !FirstIsThird(f)) return false;
    if (f.SecondSuitLen >= 4) return AgreeAndBidAt(f, '1', 'h');
    return f.Pass();
}

// The side's call flag up, the major rebid, and no void: partner's minor
// and the side's minor both short here.
bool ForcingWithMinorsShort(const Frame& f)
{
    return f.CallFlag && AtMostSixInLongSuit(f) && FirstIsThird(f);
}

bool NotrumpBetweenTwoMinors(Frame& f)
{
    if (!ForcingWithMinorsShort(f) || !ContractAtMost('3') || HCP > 15 || SecondIsPartners(f)) return false;
    if (f.Second.Strain >= 'h' || f.Last.Strain >= 'h' || f.PartnerSuitLen > 3 || HasVoid()) return false;
    const bool stopped = FirstUnshownSuitStopped();
    const bool shortSecond = f.SecondSuitLen <= 3 && !stopped;
    const bool stoppedAndSilent = f.SecondSuitLen <= 4 && stopped && OppsHaveNotBid(f);
    return (shortSecond || stoppedAndSilent) && f.BidKept('t');
}

bool SupportTheSecondSuitWithoutStopper(Frame& f)
{
    if (!ForcingWithMinorsShort(f) || FirstUnshownSuitStopped()) return false;
    if (!(f.SecondSuitLen >= 3 || (f.SecondSuitLen == 2 && f.Second.Strain >= 'h'))) return false;
    if (!IsSuitStrain(f.Second.Strain)) return false;
    const WideChar strain = f.Second.Strain;
    if (TotalPts <= 15) return AgreeAndBidAt(f, '1', strain);
    MarkJumpShift(strain);
    return AgreeAndBidAt(f, '5', strain);
}

bool OwnSuitOverThreeNotrump(Frame& f)
{
    if (!CallIs(f.Last, '3', 't') || !IsBetween(AdjPts, 15, 18) || FirstIsThird(f)) return false;
    return f.BidKept(f.Strain);
}

bool RaisePartnersReturnInGameForce(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || !f.SideFlag || IsGameReached() || !FirstIsThird(f)) return false;
    if (f.SecondSuitLen < 3 || !SecondIsPartners(f)) return false;
    return AgreeAndBidAt(f, '1', f.Last.Strain);
}

bool RaisePartnersMinorAfterJump(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || !IsBetween(AdjPts, 19, 22) || IsGameReached()) return false;
    if (!SecondIsPartners(f) || f.Last.Strain >= 'h' || !SideJumpBid() || !FirstIsThird(f) || f.PartnerSuitLen < 2)
        return false;
    const bool fewAces = (f.Last.Strain == 'c' && CountAces() <= 2) || (f.Last.Strain == 'd' && CountAces() <= 1);
    return fewAces && AgreeAndBidAt(f, '1', f.Last.Strain);
}

bool CueMinorAceForHearts(Frame& f)
{
    if (f.First.Strain != 's' || !FirstIsThird(f) || f.SecondSuitLen != 2) return false;
    if (f.Second.Strain != 'h' || f.Last.Strain != 'h' || AdjPts < 18 || CountAces() < 2) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0' || cue >= 'h') return false;
    SetSideAgreedSuit('h');
    MarkSideCueBid();
    return f.BidKept(cue);
}

bool RaisePartnersReturnAfterJump(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || !FirstIsThird(f) || f.SecondSuitLen < 2 || !SecondIsPartners(f)) return false;
    if (IsGameReached() || !SideJumpBid() || RankAt(f.PartnerSuit, 2) < kJack || !ForcingNotrumpOn()) return false;
    return AgreeAndBidAt(f, '1', f.Last.Strain);
}

bool PassThreeLevelWithPassedPartner(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || !ContractAt('3') || !IsSuitStrain(ContractStrain()) || !OppsHaveNotBid(f)) return false;
    if (!IsBetween(AdjPts, 16, 18) || !FirstIsThird(f) || !SecondIsPartners(f) || f.SecondSuitLen < 2) return false;
    return PartnerIsPassedHand() && f.Pass();
}

bool NotrumpWithDoubletonInPartnersSuit(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || !ContractInSuitAtMost('3') || !OppsHaveNotBid(f)) return false;
    if (!IsBetween(TotalPts, 15, 18) || !FirstIsThird(f) || f.SecondSuitLen > 2 || !SecondIsPartners(f)) return false;
    return NoShortSuit() && FirstUnshownSuitStopped() && f.BidAt('1', 't');
}

// The pass of a natural spot. A strong six-card major that outranks
// partner's suit goes on to the slam try below.
bool PassTheNaturalSpot(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || (f.SideFlag && !IsGameReached())) return false;
    if (IsGameReached() && PartnerLastInNotrump(f) && !CallIs(f.Last, '3', 't') && IsBetween(TotalPts, 15, 18) &&
        !FirstIsThird(f))
        return f.Pass();
    if (!FirstIsThird(f) || f.SecondSuitLen < 2 || !SecondIsPartners(f)) return false;
    const bool strongMajor =
        f.LongLen == 6 && LongSuitScore(f.LongLen) >= 10 && f.First.Strain > f.Last.Strain && f.First.Strain >= 'h';
    return !strongMajor && f.Pass();
}

bool AceAskInPartnersMajorGame(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || AdjPts < 20 || !IsGameReached()) return false;
    if (!SecondIsPartners(f) || f.Last.Strain < 'h' || !SideJumpBid() || FirstIsThird(f)) return false;
    // With partner and the side's second bid both in notrump there is no
    // suit whose second card could be read: the test fails.
    if (RankAt(f.PartnerSuit, 2) < kQueen) return false;
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && RankAt(f.PartnerSuit, 1) == kKing);
    if (!aces || IsBalanced() || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    return AskForAces(f);
}

bool PassPartnersMajorGame(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || AdjPts < 16 || !IsGameReached()) return false;
    if (!SecondIsPartners(f) || f.Last.Strain < 'h' || !SideJumpBid() || FirstIsThird(f) || f.PartnerSuitLen < 1)
        return false;
    return f.Pass();
}

bool LongSuitOverThreeNotrumpWithShortness(Frame& f)
{
    if (!PartnerLastInNotrump(f) || f.LongLen != 6 || RankAt(f.LongSuit, 3) != kQueen || !ContractIsThreeNotrump()) return false;
    if (!IsBetween(AdjPts, 15, 18) || !FirstIsThird(f) || SecondIsPartners(f) || !HasShortSuit()) return false;
    return f.BidAt('1', f.LongLetter);
}

bool PassTwoNotrumpWithHonourSingleton(Frame& f)
{
    if (!CallIs(f.Last, '2', 't') || !AtMostSixInLongSuit(f) || AdjPts > 15 || !FirstIsThird(f)) return false;
    return !SecondIsPartners(f) && HasSingletonKQJ() && f.Pass();
}

bool SupportSecondSuitWithTopHonour(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || f.SecondSuitLen != 3 || RankAt(f.SecondSuit, 1) < kQueen) return false;
    if (!ContractBelow('3') || PartnerLastInNotrump(f) || TotalPts < 18 || !FirstIsThird(f) || SecondIsPartners(f)) return false;
    if (LongSuitScore(f.LongLen) > 9 || !ForcingNotrumpOn() || !IsSuitStrain(f.Second.Strain)) return false;
    return AgreeAndBidKept(f, f.Second.Strain);
}

bool GameInSolidMajor(Frame& f)
{
    if (AdjPts < 15 || !FirstIsThird(f) || SecondIsPartners(f) || IsGameReached() || !LongSuitSolidToTen(f)) return false;
    if (!OppsHaveNotBid(f) && !FirstUnshownSuitStopped()) return false;
    if (ContractBelow('4')) MarkSideJumpBid();
    return f.BidAt('4', f.LongLetter);
}

// ---- The strain choice of the strong hand below game: the first of its
// steps that holds picks the strain (and sometimes the level).

bool NotrumpOverTwoNotrumpMinimum(Frame& f)
{
    if (!PartnerLastInNotrump(f) || !CallIs(CurrentContract(), '2', 't') || AdjPts > 16 || HCP > 12) return false;
    if (!FirstUnshownSuitStopped() || HasVoid()) return false;
    f.Strain = 't';
    return true;
}

bool SecondSuitInGameForce(Frame& f)
{
    if (AdjPts < 18 || SecondIsPartners(f) || PartnerLastInNotrump(f) || f.Second.Strain == 't') return false;
    if (f.PartnerSuitLen > 3 || f.SecondSuitLen < 3 || !f.SideFlag) return false;
    f.Strain = f.Second.Strain;
    return true;
}

bool AceAskOverPartnersFourLevelMinor(Frame& f)
{
    if (LongSuitScore(f.LongLen) < 10 || ForcingNotrumpOn() || f.Last.Level != '4' || f.Last.Strain >= 'h') return false;
    if (!f.PartnerCallIsContract() || AdjPts < 20 || HCP < 19 || SecondIsPartners(f)) return false;
    if (!OtherTwoSuitsStopped() || CountAces() < 2 || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    // The asking call is made here: the suit-agreement step of the other
    // choices does not apply to the asking strain.
    return AskForAces(f);
}

bool LongSuitWithShortness(Frame& f)
{
    if (HCP < 12 || IsMajorStrain(f.Last.Strain) || RankAt(f.LongSuit, 1) < kQueen || RankAt(f.LongSuit, 2) < kTen)
        return false;
    if (!HasShortSuit() || IsGameReached()) return false;
    f.Strain = f.LongLetter;
    if (ContractBelow('3')) {
        SetCallLevel('4');
        MarkSideJumpBid();
    }
    return true;
}

// Short in both partner's and the side's second suit, notrump with the
// unshown suit stopped.
bool NotrumpWithBothSuitsShort(const Frame& f)
{
    return f.CallFlag && HCP <= 13 && !SecondIsPartners(f) && f.PartnerSuitLen <= 3 && f.SecondSuitLen <= 3 &&
           !HasVoid() && FirstUnshownSuitStopped() && !PartnerJumpShifted();
}

bool NotrumpShortInBothAtTwoLevel(Frame& f)
{
    if (!ContractAtMost('2') || !NotrumpWithBothSuitsShort(f)) return false;
    f.Strain = 't';
    return true;
}

bool KeepStrongLongSuitShortElsewhere(Frame& f)
{
    return f.SecondSuitLen <= 2 && f.PartnerSuitLen <= 2 && !PartnerLastInNotrump(f) && f.Strain == f.LongLetter &&
           LongSuitScore(f.LongLen) >= 10;
}

bool SecondSuitAtLeastAsLong(Frame& f)
{
    if (f.SecondSuitLen < f.PartnerSuitLen || PartnerLastInNotrump(f)) return false;
    f.Strain = f.Second.Strain;
    return true;
}

bool KeepLongSuitAbovePartners(Frame& f)
{
    if (f.SecondSuitLen > 2 || !OppsHaveNotBid(f) || f.PartnerSuitLen > 3) return false;
    return f.Last.Strain < f.LongLetter && f.Strain == f.LongLetter && LongSuitScore(f.LongLen) >= 10;
}

bool NotrumpOverPartnersMinor(Frame& f)
{
    if (f.Last.Strain >= 'h' || !ContractAtMost('3') || f.SecondSuitLen > 2 || !OppsHaveNotBid(f)) return false;
    if (f.PartnerSuitLen > 3 || HasVoid()) return false;
    f.Strain = 't';
    return true;
}

bool NewSuitWithVoid(Frame& f)
{
    if (!ContractAtMost('2') || f.SecondSuitLen > 2 || !OppsHaveNotBid(f) || f.PartnerSuitLen > 3) return false;
    if (!HasVoid() || f.Strain != f.LongLetter || TotalPts < 16) return false;
    const WideChar side = NewBiddableSuit();
    if (!IsSuitStrain(side) || CardOfStrain(side, 1) < kQueen) return false;
    f.Strain = side;
    return true;
}

bool NotrumpWithSixShortInBoth(Frame& f)
{
    if (f.LongLen != 6 || !FirstIsThird(f) || !ContractAtMost('3') || !NotrumpWithBothSuitsShort(f)) return false;
    f.Strain = 't';
    return true;
}

bool PartnersSuitOtherwise(Frame& f)
{
    // Partner's pass or double names no suit of partner's own: the call
    // strain stays.
    if (IsSuitStrain(f.Last.Strain)) f.Strain = f.Last.Strain;
    return true;
}

const RuleOf<Frame> kStrongHandSteps[] = {
    NotrumpOverTwoNotrumpMinimum,
    SecondSuitInGameForce,
    AceAskOverPartnersFourLevelMinor,
    LongSuitWithShortness,
    NotrumpShortInBothAtTwoLevel,
    KeepStrongLongSuitShortElsewhere,
    SecondSuitAtLeastAsLong,
    KeepLongSuitAbovePartners,
    NotrumpOverPartnersMinor,
    NewSuitWithVoid,
    NotrumpWithSixShortInBoth,
    PartnersSuitOtherwise,
};

bool StrongHandBelowGame(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || AdjPts < 16 || !FirstIsThird(f) || SecondIsPartners(f) || IsGameReached()) return false;
    if (LongSuitSolidToTen(f)) return false;
    for (auto step : kStrongHandSteps)
        if (step(f)) break;
    if (f.Exit != Round4Exit::None) return true;
    if (f.Strain != 't' && (f.Strain == f.Second.Strain || f.Strain == f.Last.Strain)) SetSideAgreedSuit(f.Strain);
    return f.BidKept(f.Strain);
}

bool AceAskOverThreeNotrumpWithLongSuit(Frame& f)
{
    if (!(f.LongLen >= 7 || (f.LongLen == 6 && RankAt(f.LongSuit, 3) >= kTen))) return false;
    if (AdjPts <= 18 && !(AdjPts >= 17 && VoidOrSmallSingleton())) return false;
    if (!CallIs(f.Last, '3', 't')) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && KingFirstOrSecond(f.LongSuit)))) return false;
    if (ContractStrain() == 't') SwitchSideToGerber();
    return AskForAces(f);
}

bool LongMajorOverTwoNotrump(Frame& f)
{
    if (!CallStrainIsLongMajor(f) || AdjPts < 22 || !CallIs(f.Last, '2', 't') || !ContractAt('2')) return false;
    if (f.SecondSuitLen > 3 || FirstIsThird(f) || !OppsHaveNotBid(f)) return false;
    return f.BidKept(f.LongLetter);
}

bool NotrumpWithWeakSixCardSuit(Frame& f)
{
    if (f.LongLen != 6 || RankAt(f.LongSuit, 2) >= kTen || !PartnerLastInNotrump(f) || !ContractAt('2')) return false;
    if (HCP > 14 || f.Second.Strain >= 'h' || !FirstIsThird(f) || !FirstUnshownSuitStopped() || HasVoid()) return false;
    return f.BidAt('1', 't');
}

bool MajorGameOverPartnersNotrump(Frame& f)
{
    if (!CallStrainIsLongMajor(f) || AdjPts < 15 || !PartnerLastInNotrump(f) || !ContractBelow('4')) return false;
    return f.BidAt('4', f.Strain);
}

bool MajorGameWithSevenCards(Frame& f)
{
    if (f.LongLen < 7 || !CallStrainIsLongMajor(f) || AdjPts < 16 || SecondIsPartners(f) || !ContractBelow('4'))
        return false;
    if (f.SecondSuitLen > 2 || f.PartnerSuitLen > 3 || RankAt(f.LongSuit, 2) != kKing) return false;
    // A jump from the three level past the side's own two-level rebid.
    if (ContractAt('3') && f.Third.Strain == f.Strain && ContractStrain() < f.Strain && f.Third.Level == '2')
        MarkSideJumpBid();
    return f.BidAt('4', f.Strain);
}

bool NotrumpOverPartnersMinorWithPassedPartner(Frame& f)
{
    if (!ContractAt('3') || !AtMostSixInLongSuit(f) || f.Last.Level != '3' || f.Last.Strain >= 'h') return false;
    if (!f.PartnerCallIsContract() || !IsBetween(HCP, 15, 17) || FirstIsThird(f) || !SecondIsPartners(f)) return false;
    if (!FirstUnshownSuitStopped() || HasVoid() || LongSuitSolidToTen(f) || !PartnerIsPassedHand()) return false;
    return f.BidAt('1', 't');
}

bool PassThreeNotrumpWithMinimum(Frame& f)
{
    if (!PartnerLastInNotrump(f) || !AtMostSixInLongSuit(f) || !ContractIsThreeNotrump() || HCP > 12) return false;
    return FirstIsThird(f) && !SecondIsPartners(f) && NoShortSuit() && f.Pass();
}

bool NotrumpOverTheirThreeLevelSuit(Frame& f)
{
    if (f.LongLen != 6 || LongSuitSolidToTen(f) || !ContractAt('3') || !IsSuitStrain(ContractStrain())) return false;
    if (TotalPts < 14 || !FirstIsThird(f) || SecondIsPartners(f) || !FirstUnshownSuitStopped() || !NoShortSuit())
        return false;
    return f.BidAt('1', 't');
}

bool SecondSuitWithoutStoppers(Frame& f)
{
    if (!ContractAt('3') || f.LongLen != 6 || RankAt(f.LongSuit, 2) >= kJack) return false;
    if (f.Last.Level != '3' || f.Last.Strain >= 'h' || f.PartnerCallIsContract()) return false;
    if (AdjPts < 13 || HCP > 17 || !FirstIsThird(f) || SecondIsPartners(f)) return false;
    if (FirstUnshownSuitStopped() || StopsOppSuit(true) || HasVoid() || f.SecondSuitLen < 3) return false;
    return IsSuitStrain(f.Second.Strain) && AgreeAndBidKept(f, f.Second.Strain);
}

bool AceAskInPartnersMinor(Frame& f)
{
    if (!AtMostSixInLongSuit(f) || LongSuitScore(f.LongLen) < 10 || f.PartnerSuitLen < 2 || f.Last.Strain >= 'h') return false;
    if (!f.PartnerCallIsContract() || AdjPts < 20 || HCP < 18 || !FirstIsThird(f) || !SecondIsPartners(f)) return false;
    if (!OtherTwoSuitsStopped() || CountAces() < 3 || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.Last.Strain);
    return AskForAces(f);
}

bool SecondSuitWithHonourSingleton(Frame& f)
{
    if (PartnerLastInNotrump(f) || SecondIsPartners(f) || f.Last.Level != '2' || !f.SideFlag || f.LongLen != 6) return false;
    if (!OppsHaveNotBid(f) || AdjPts < 14 || !FirstIsThird(f) || !HasSingletonKQJ() || f.SecondSuitLen < 3) return false;
    if (LongSuitScore(f.LongLen) > 9 || !IsSuitStrain(f.Second.Strain)) return false;
    return AgreeAndBidKept(f, f.Second.Strain);
}

bool CheapestFirstSuit(Frame& f) { return f.BidAt('1', f.Strain); }

const RuleOf<Frame> kLongMajorRules[] = {
    FiveOverThreeNotrumpWithSlamValues,
    HeartsBesideSpadesWithDoubletonHonour,
    PassPartnersHeartGame,
    ThirdSuitOfTwoSuiter,
    RebidSolidMajorWithoutStopper,
    HeartsOverPartnersNotrumpGame,
    NotrumpBetweenTwoMinors,
    SupportTheSecondSuitWithoutStopper,
    OwnSuitOverThreeNotrump,
    RaisePartnersReturnInGameForce,
    RaisePartnersMinorAfterJump,
    CueMinorAceForHearts,
    RaisePartnersReturnAfterJump,
    PassThreeLevelWithPassedPartner,
    NotrumpWithDoubletonInPartnersSuit,
    PassTheNaturalSpot,
    AceAskInPartnersMajorGame,
    PassPartnersMajorGame,
    LongSuitOverThreeNotrumpWithShortness,
    PassTwoNotrumpWithHonourSingleton,
    SupportSecondSuitWithTopHonour,
    GameInSolidMajor,
    StrongHandBelowGame,
    AceAskOverThreeNotrumpWithLongSuit,
    LongMajorOverTwoNotrump,
    NotrumpWithWeakSixCardSuit,
    MajorGameOverPartnersNotrump,
    MajorGameWithSevenCards,
    NotrumpOverPartnersMinorWithPassedPartner,
    PassThreeNotrumpWithMinimum,
    NotrumpOverTheirThreeLevelSuit,
    SecondSuitWithoutStoppers,
    AceAskInPartnersMinor,
    SecondSuitWithHonourSingleton,
    CheapestFirstSuit,
};

// The block's rules end the turn on their own exit: the decided mark is up
// from the start.

bool BlockApplies(const Frame& f)
{
    if (!f.TwoOverOne || f.Agreed != 'b' || !ContractBelow('6')) return false;
    if (f.LongLen < 6 || (f.LongLetter != 's' && f.LongLetter != 'h')) return false;
    // The closing bid names the first-bid strain: without one there is no
    // call for the block to make.
    return NamesABidStrain(f.First.Strain);
}

} // namespace

void Round4TwoOverOneLongMajorRules(Round4Frame& f)
{
    if (!f.Open() || !BlockApplies(f)) return;
    if (IsConvOn("BlackWoodF") && CallIs(f.Last, '4', 't')) return;
    f.Decided = true;
    f.Strain = f.First.Strain;
    RunWhileOpen(f, NoCallYet, kLongMajorRules);
}

} // namespace kestrix::late_rounds
