// The round-four rules after the side's two-over-one response, first block:
// mostly after partner rebid the side's first suit. An ace ask or a control
// cue bid with slam values, five of an agreed minor, a pass with too little,
// notrump or a penalty double with a stopper in the unbid suits, the ace
// cue or game raise in the side's majors, and 3NT over partner's diamonds.
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_call_steps.h"
#include "bidding/late_rounds/round4_two_over_one_steps.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

namespace {

using Frame = Round4Frame;

// Partner's rebid of the first suit three levels above the side's first
// bid (1S, then partner's 4S).
bool PartnerRebidThreeLevelsUp(const Frame& f)
{
    return PartnerRebidFirstSuit(f) && f.Last.Level == f.First.Level + 3;
}
bool PartnerRebidAtFour(const Frame& f) { return PartnerRebidFirstSuit(f) && f.Last.Level == '4'; }
bool WeakOppositePassedHand() { return AdjPts < 22 && PartnerIsPassedHand(); }
// Clubs agreed with three aces, or a major agreed with enough aces.
bool AcesForAgreedClubsOrMajor(const Frame& f)
{
    return (f.Agreed == 'c' && CountAces() >= 3) || (IsMajorStrain(f.Agreed) && AcesForSlamWithTrumpKing());
}
// A singleton, not a bare king, queen or jack unless the points reach `strong`.
bool UsefulSingletonBelow(i32 strong) { return HasSingleton() && (AdjPts >= strong || !HasSingletonKQJ()); }

bool AceAskAfterAcolDiamonds(Frame& f)
{
    if (f.Agreed != 'd' || !IsTwoNotrump(f.Third) || !ContractAt('4') || !PartnerRebidFirstSuit(f)) return false;
    if (!IsConvOn("ACOLF") || !PartnerJumpShifted()) return false;
    if (AdjPts < 19 || CountAces() < 2 || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

bool FiveOfAgreedMinor(Frame& f)
{
    if (!IsMinorStrain(f.Agreed) || !ContractAtMost('4') || !PartnerRebidThreeLevelsUp(f)) return false;
    if (!IsBetween(AdjPts, 18, 21)) return false;
    return f.BidAt('5', f.Agreed);
}

bool AceAskAfterJumps(Frame& f)
{
    if (!AdvancedLevel() || !PartnerRebidFirstSuit(f) || !f.SuitAgreed()) return false;
    const bool afterTwoNotrump = f.JumpShifted && IsTwoNotrump(f.Third) && AdjPts >= 19;
    const bool afterJump = (SideJumpBid() || f.JumpShifted) && AdjPts >= 22;
    if ((!afterTwoNotrump && !afterJump) || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

bool AceAskWithTwoSingletons(Frame& f)
{
    if (!PartnerRebidThreeLevelsUp(f) || !OppsHaveNotBid(f) || f.SideCue) return false;
    if (AdjPts < 16 || !HasTwoSingletons() || f.LongLen < 7 || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

bool AceAskAfterJumpAndTwoNotrump(Frame& f)
{
    if (!ContractAtMost('4') || !PartnerRebidFirstSuit(f) || !SideJumpBid() || !IsTwoNotrump(f.Third) || f.SideCue)
        return false;
    if (AdjPts < 19 || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

// Partner rebid the first suit at the four level after a jump, with no
// Gerber and no bid or cue bid in the way.
bool FourLevelRebidAfterJump(const Frame& f)
{
    return f.SuitAgreed() && PartnerRebidAtFour(f) && (SideJumpBid() || PartnerJumpShifted()) &&
           !IsConvOn("GerberF") && OppsHaveNotBid(f) && !f.SideCue;
}

bool AceAskWithSecondSuit(Frame& f)
{
    if (!FourLevelRebidAfterJump(f) || PartnerIsPassedHand()) return false;
    if (!UsefulSingletonBelow(18) || AdjPts < 15 || !AcesForAgreedClubsOrMajor(f) || SecondFiveCardSuit() == '0')
        return false;
    return AskForAces(f);
}

bool ControlCueWithVoid(Frame& f)
{
    if (!FourLevelRebidAfterJump(f) || ForcingNotrumpOn()) return false;
    if (AdjPts < 19 || !AcesForAgreedClubsOrMajor(f) || SecondFiveCardSuit() == '0' || !HasVoid()) return false;
    return CueNextAceControl(f);
}

bool ReverserAceAsk(Frame& f)
{
    if (!ReverseMade || !PartnerRebidFirstSuit(f) || f.SideCue) return false;
    const bool values = AdjPts >= 22 || (AdjPts >= 19 && PartnerRebidThreeLevelsUp(f)) ||
                        (ForcingNotrumpOn() && f.Last.Level == '3' && f.Last.Strain == f.Agreed && AdjPts >= 19);
    if (!values || !AcesForSlamWithTrumpKing() || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

bool AceAskAfterJumpInFirstSuit(Frame& f)
{
    if (!f.SuitAgreed() || f.Agreed != f.Last.Strain || f.Agreed != f.First.Strain || !SideJumpBid()) return false;
    if (!OppsHaveNotBid(f) || !PartnerRebidThreeLevelsUp(f) || f.SideCue) return false;
    if (BidderIsIntervener() && AdjPts < 22 && f.LongLen < 7 && f.Agreed == f.First.Strain) return false;
    if (AdjPts < 19 || !UsefulSingletonBelow(22) || !AcesForSlamWithTrumpKing() || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

// The agreed suit is the hand's longest and partner rebid the first suit
// three levels up.
bool LongAgreedSuitRebidThreeUp(const Frame& f)
{
    return f.SuitAgreed() && f.Agreed == f.LongLetter && PartnerRebidThreeLevelsUp(f) && !f.SideCue;
}

bool AceAskWithLongAgreedSuit(Frame& f)
{
    if (!LongAgreedSuitRebidThreeUp(f) || WeakOppositePassedHand()) return false;
    const i32 aces = CountAces();
    const bool acesEnough = aces >= 2 || (aces == 1 && HasTrumpKing() && f.Agreed != 'c');
    if (f.LongLen < 6 || AdjPts < 18 || !UsefulSingletonBelow(20) || !acesEnough || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

bool AceAskWithThreeAcesAndTrumpKing(Frame& f)
{
    if (!LongAgreedSuitRebidThreeUp(f)) return false;
    if (f.LongLen < 6 || AdjPts < 21 || CountAces() < 3 || !HasTrumpKing() || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

// Partner rebid the first suit three levels up with the contract still at
// the four level, a suit agreed and no cue bid.
bool RebidThreeUpBelowFive(const Frame& f)
{
    return ContractAtMost('4') && PartnerRebidThreeLevelsUp(f) && !f.SideCue && f.SuitAgreed();
}

bool AceAskWithKingSecondInPartnersSuit(Frame& f)
{
    if (!RebidThreeUpBelowFive(f) || WeakOppositePassedHand()) return false;
    if (CurSuitRank(2) != kKing || AdjPts < 18 || HCP < 15 || CountAces() < 2) return false;
    if (!UsefulSingletonBelow(21) || HasVoid()) return false;
    return AskForAces(f);
}

bool AceAskWithThreeAcesFlat(Frame& f)
{
    if (!RebidThreeUpBelowFive(f) || f.Second.Strain == 't') return false;
    if (CurSuitRank(2) != kKing || AdjPts < 20 || CountAces() != 3 || !NoShortSuit()) return false;
    if (CardOfStrain(f.Second.Strain, 1) == kAce || f.SecondSuitLen >= 3) return false;
    return AskForAces(f);
}

bool PassThreeUpUnlessShortInSecondSuit(Frame& f)
{
    if (!PartnerRebidThreeLevelsUp(f) || f.SideCue || (f.SuitAgreed() && AdjPts >= 22)) return false;
    const WideChar singleton = SuitOfLength(1);
    const bool bareHonourInSecondSuit = singleton == f.Second.Strain && IsBetween(CardOfStrain(singleton, 1), kJack, kKing);
    if (AdjPts >= 18 && CountAces() >= 2 && bareHonourInSecondSuit && !HasVoid()) return false;
    return f.Pass();
}

bool PassFirstSuitRepeated(Frame& f)
{
    if (f.Last.Strain != f.First.Strain || f.Third.Strain != f.First.Strain || f.First.Strain == f.Second.Strain)
        return false;
    if (f.SideFlag && !IsGameReached()) return false;
    const bool weak = !f.SuitAgreed() || (IsMinorStrain(f.Agreed) && AdjPts < 16) ||
                      (IsMajorStrain(f.Agreed) && AdjPts < 15);
    return weak && f.Pass();
}

// ---- The stopper block after the second-bid suit was rebid.

// The side's first bid in a major or notrump, not the second-bid strain.
bool HighFirstBidUnlikeSecond(const Frame& f) { return f.First.Strain >= 'h' && f.First.Strain != f.Second.Strain; }

void StopperBlock(Frame& f, WideChar stopped)
{
    if (AdjPts < 15 && (stopped == f.Last.Strain || HighFirstBidUnlikeSecond(f))) {
        f.Pass();
        return;
    }
    const bool majorBelowGame = ContractAtMost('3') && HighFirstBidUnlikeSecond(f) && IsMajorStrain(f.Agreed);
    if (HCP < 14 && !f.SideCue && !ForcingNotrumpOn() && !IsBalanced() && majorBelowGame) {
        f.Pass();
        return;
    }
    if (AdjPts > 14 && majorBelowGame) {
        if (f.SideCue && ChooseCueBid(false, false) != '0')
            f.BidKept(ChooseCueBid(true, true));
        else
            f.BidKept(f.Agreed);
        return;
    }
    // A redoubled contract is not doubled again: that is no legal call.
    if ((ContractAt('4') || ContractAt('5')) && OpponentsHoldUndoubled()) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        f.Decided = true;
        FinishCall();
        f.Exit = Round4Exit::Close;
        return;
    }
    f.BidAt('1', stopped);
}

bool StopperAfterSecondSuitRebid(Frame& f)
{
    if (!PartnerRebidFirstSuit(f) || f.Third.Strain != f.Second.Strain || TotalPts < 13) return false;
    const WideChar stopped = FirstUnbidStoppedSuit();
    if (!NamesABidStrain(stopped)) return false;
    StopperBlock(f, stopped);
    return true;
}

bool AceCueOrGameRaiseInMajors(Frame& f)
{
    if (!f.SuitAgreed() || !IsMajorStrain(f.First.Strain) || !IsMajorStrain(f.Second.Strain) || !PartnerRebidFirstSuit(f))
        return false;
    if (CountAces() < 1 || AdjPts < 22) return false;
    return AceCueOrRaise(f);
}

bool ThreeNotrumpOverDiamonds(Frame& f)
{
    if (!ContractAtMost('3') || f.First.Strain != 'd' || f.Agreed != 'd' || f.Last.Strain != 'd') return false;
    if (DiamondLen >= 4 || !IsBalanced()) return false;
    return f.BidAt('3', 't');
}

bool PassPartnersSlamRebid(Frame& f) { return PartnerRebidFirstSuit(f) && f.Last.Level >= '6' && f.Pass(); }

const RuleOf<Frame> kTwoOverOneSlamTryRules[] = {
    AceAskAfterAcolDiamonds,
    FiveOfAgreedMinor,
    AceAskAfterJumps,
    AceAskWithTwoSingletons,
    AceAskAfterJumpAndTwoNotrump,
    AceAskWithSecondSuit,
    ControlCueWithVoid,
    ReverserAceAsk,
    AceAskAfterJumpInFirstSuit,
    AceAskWithLongAgreedSuit,
    AceAskWithThreeAcesAndTrumpKing,
    AceAskWithKingSecondInPartnersSuit,
    AceAskWithThreeAcesFlat,
    PassThreeUpUnlessShortInSecondSuit,
    PassFirstSuitRepeated,
    StopperAfterSecondSuitRebid,
    AceCueOrGameRaiseInMajors,
    ThreeNotrumpOverDiamonds,
    PassPartnersSlamRebid,
};

} // namespace

void Round4TwoOverOneSlamTryRules(Round4Frame& f)
{
    if (f.TwoOverOne) RunWhileOpen(f, Round4Open, kTwoOverOneSlamTryRules);
}

} // namespace kestrix::late_rounds
