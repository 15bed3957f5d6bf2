// The round-four rules after the side's two-over-one response, mostly with
// a major opened and rebid by partner: the raise over their interference,
// the pass of a minimum, the game raise, the ace ask, the control cue bids,
// the notrump game with stoppers, and the raise block that settles between
// a cue bid, a grand-slam force and four of the major.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/late_rounds/round4_two_over_one_steps.h"
#include "bidding/responses/entries.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Frame = Round4Frame;

bool MajorAgreed(const Frame& f) { return IsMajorStrain(f.Agreed); }

// Partner's rebid of the first suit named a major or notrump.
bool PartnerRebidHighFirstSuit(const Frame& f) { return PartnerRebidFirstSuit(f) && f.Last.Strain >= 'h'; }

// Their undoubled contract at the three or four level, in a strain below the
// agreed suit.
bool TheirLowContractBelowAgreed(const Frame& f)
{
    return IsBetween(ContractLevelChar(), '3', '4') && ContractStrain() < f.Agreed && OpponentsHoldUndoubled();
}

bool OneSuitPlayedThrice(const Frame& f) { return FirstIsThird(f) && f.Agreed == f.Last.Strain; }

// The alerts of a control cue bid are taken back when another call is made.
void DropCueBid()
{
    CueBidAlert = false;
    ClearSideCueBid();
}

// ---- Over their interference, and the minimum.

bool RaiseOverTheirSuitWithShortness(Frame& f)
{
    const bool forcingNotrump = IsOneNotrump(f.Second) && ForcingNotrumpOn();
    if (!(f.TwoOverOne || forcingNotrump) || !MajorAgreed(f) || !OneSuitPlayedThrice(f)) return false;
    if (!TheirLowContractBelowAgreed(f) || AdjPts < 16 || AdjPts >= 18 || f.PartnerSuitLen < 6) return false;
    if (SuitOfLength(1) != ContractStrain() && SuitOfLength(0) != ContractStrain()) return false;
    return f.BidKept(f.Agreed);
}

bool CompeteInTheMajor(Frame& f)
{
    if (!f.TwoOverOne || !PartnerRebidFirstSuit(f) || f.Last.Level != '3' || !FirstIsThird(f)) return false;
    if (!MajorAgreed(f) || !IsBetween(ContractLevelChar(), '3', '4') || ContractStrain() >= f.Agreed) return false;
    if (CallIsBlank(f.OppFirst) || f.CallFlag || ForcingNotrumpOn() || AdjPts < 15) return false;
    return f.BidKept(f.Agreed);
}

bool PassMinimumAfterTheirBid(Frame& f)
{
    if (!f.TwoOverOne || !PartnerRebidFirstSuit(f) || !f.SuitAgreed() || CallIsBlank(f.OppFirst)) return false;
    if (f.CallFlag || (f.SideFlag && !IsGameReached()) || TotalPts > 15) return false;
    return f.Pass();
}

// ---- Partner a passed hand.

bool GameWithPassedPartner(Frame& f)
{
    if (!f.TwoOverOne || IsGameReached() || !f.SuitAgreed() || !PartnerIsPassedHand()) return false;
    if (f.Last.Strain != f.Third.Strain || AdjPts >= 21 || !HasSingleton()) return false;
    return f.BidAt('4', f.Agreed);
}

bool RaiseWithHonourSingleton(Frame& f)
{
    if (!f.TwoOverOne || !f.SuitAgreed() || f.Agreed != ContractStrain() || !PartnerIsPassedHand()) return false;
    if (f.Last.Strain != f.Third.Strain || !HasSingletonKQJ()) return false;
    const bool values = IsMinorStrain(f.Agreed) ? AdjPts <= 22 : AdjPts < 20;
    return values && f.BidKept(f.Agreed);
}

// ---- Slam tries.

bool AceAskWithSingleton(Frame& f)
{
    if (!f.TwoOverOne || !f.SuitAgreed() || f.Last.Strain != f.Third.Strain) return false;
    if (HCP < 17 || !(AdjPts >= 22 || (MajorAgreed(f) && AdjPts >= 19))) return false;
    if (!HasSingleton() || (HasSingletonKQJ() && HCP < 20) || AceAskUnsuitable()) return false;
    return AskForAces(f);
}

// The control block: an ace ask, a cue bid of a held ace, a quiet raise,
// or the ace-cue choice.
bool ControlAceAsk(Frame& f)
{
    return CountAces() >= 2 && !(HCP < 17 && ContractAtMost('3')) && !AceAskUnsuitable() && AskForAces(f);
}

bool ControlAceAskWithTwoSingletons(Frame& f)
{
    if (!f.SuitAgreed() || AdjPts < 22 || !TwoOrMoreSingletons() || HasTwoSingletonKQJ()) return false;
    return !AceAskUnsuitable() && AskForAces(f);
}

bool ControlAceAskWithThreeAces(Frame& f)
{
    if (f.Agreed < 'd' || !f.SuitAgreed() || AdjPts < 19 || !HasSingletonNotHonour() || CountAces() < 3) return false;
    return !AceAskUnsuitable() && !PartnerIsPassedHand() && AskForAces(f);
}

bool CueTheThirdSuitsAce(Frame& f)
{
    const WideChar third = f.Third.Strain;
    if (!IsSuitStrain(third) || third == f.First.Strain || CardOfStrain(third, 1) != kAce) return false;
    const WideChar cue = ChooseCueBid(false, false);
    if (cue == '0') return false;
    // The opener's own first suit, agreed and headed by its ace, is no cue.
    if (cue == f.Agreed && cue == f.First.Strain && MadeByBidder(f.First) && CardOfStrain(cue, 1) == kAce) return false;
    MarkSuitCueBid(third);
    const WideChar shown = ChooseCueBid(true, true);
    MarkSideCueBid();
    // A cue bid is a call in a strain: with none chosen the ace-cue choice
    // below decides.
    return NamesABidStrain(shown) && f.BidKept(shown);
}

bool QuietRaiseAtTheThreeLevel(Frame& f)
{
    return HCP < 17 && f.Agreed == f.Last.Strain && ContractAt('3') && f.BidKept(f.Agreed);
}

const RuleOf<Frame> kControlBlock[] = {
    ControlAceAsk,
    ControlAceAskWithTwoSingletons,
    ControlAceAskWithThreeAces,
    CueTheThirdSuitsAce,
    QuietRaiseAtTheThreeLevel,
    AceCueOrRaise,
};

bool ControlBidTowardSlam(Frame& f)
{
    if (!f.TwoOverOne || IsGameReached() || !PartnerRebidFirstSuit(f)) return false;
    const bool strongMajorOpener =
        f.First.Strain >= 'h' && AdjPts >= 23 && f.PartnerSuitLen < 6 && CurSuitRank(3) == kQueen;
    const bool shortSuitWithFit = f.SuitAgreed() && AdjPts >= 19 && VoidOrSmallSingleton();
    if (!strongMajorOpener && !shortSuitWithFit) return false;
    RunWhileOpen(f, Round4Open, kControlBlock);
    return !f.Open();
}

bool KingCueAfterPartnersJumpShift(Frame& f)
{
    if (!AdvancedLevel() || !f.TwoOverOne || IsGameReached() || !MajorAgreed(f)) return false;
    if (!PartnerRebidHighFirstSuit(f) || !PartnerJumpShifted()) return false;
    if (AdjPts < 16 || f.PartnerSuitLen >= 6 || CountAces() != 2) return false;
    const WideChar cue = SecondRoundCueBid();
    if (cue == 'b') return false;
    MarkSideCueBid();
    return f.BidAt('1', cue);
}

bool AceAskAfterPartnersJumpShift(Frame& f)
{
    if (!f.TwoOverOne || IsGameReached() || !MajorAgreed(f) || f.Agreed != f.Last.Strain) return false;
    if (f.Agreed != f.First.Strain || f.SideFlag || !PartnerJumpShifted()) return false;
    if (AdjPts < 18 || CountAces() < 2 || HCP < 13) return false;
    return AskForAces(f);
}

// ---- Games and part scores.

bool GameInTheMajor(Frame& f)
{
    if (!f.TwoOverOne || IsGameReached() || !MajorAgreed(f) || !PartnerRebidHighFirstSuit(f)) return false;
    const bool secondRebidOrNotrump = f.Second.Strain == f.Third.Strain || f.Second.Strain == 't';
    if (!PartnerJumpShifted() && !(AdjPts >= 15 && secondRebidOrNotrump)) return false;
    if (f.PartnerSuitLen >= 6) return false;
    return f.BidAt('4', f.Agreed);
}

// Neither a game force nor a jump, and partner back to the first suit.
bool QuietAuctionPartnerRebidHigh(const Frame& f)
{
    return !f.SideFlag && !SideJumpBid() && f.TwoOverOne && PartnerRebidHighFirstSuit(f);
}

bool NotrumpGameWithStoppers(Frame& f)
{
    if (!QuietAuctionPartnerRebidHigh(f) || f.Third.Strain != 't' || f.Third.Strain == f.First.Strain) return false;
    if (!ContractAtMost('3') || !IsConvOn("ACOLF")) return false;
    if (AdjPts >= 16 || f.PartnerSuitLen >= 5 || HCP < 15 || !IsBalanced() || !FirstUnshownSuitStopped()) return false;
    return f.BidKept('t');
}

bool PassAfterOwnNewMajor(Frame& f)
{
    if (!QuietAuctionPartnerRebidHigh(f) || f.Third.Strain < 'h' || f.Third.Strain == f.First.Strain) return false;
    if (AdjPts >= 16 || f.PartnerSuitLen >= 6) return false;
    return f.Pass();
}

// Partner's rebid of the agreed first suit at the two level, with no long
// major of this hand's own and two suits stopped.
bool TwoLevelRebidWithStoppers(const Frame& f)
{
    if (!f.TwoOverOne || !ContractAt('2') || !PartnerRebidFirstSuit(f) || f.Agreed != f.Last.Strain) return false;
    if (f.LongLetter == 's' || f.LongLetter == 'h') return false;
    return LengthOfStrain(f.First.Strain) < 6 && CountStoppedSuits(true) >= 2 && !HasVoid();
}

bool NotrumpGameInTheGameForce(Frame& f)
{
    if (!f.SideFlag || !TwoLevelRebidWithStoppers(f) || HCP >= 15) return false;
    MarkJumpShift('t');
    return f.BidAt('3', 't');
}

bool PassTheTwoLevelWithoutGameForce(Frame& f)
{
    return !f.SideFlag && TwoLevelRebidWithStoppers(f) && HCP < 13 && f.Pass();
}

// ---- The raise block: the ace-cue choice first, then what overrides it.

// An ace ask in place of the choice.
bool RaiseBlockAceAsk(Frame& f)
{
    DropCueBid();
    return AskForAces(f);
}

bool AceAskAfterJumpWithValues(Frame& f)
{
    return AdjPts >= 18 && SideJumpBid() && HasSingletonNotHonour() && !AceAskUnsuitable() && RaiseBlockAceAsk(f);
}

bool AceAskAfterJumpInTheMajor(Frame& f)
{
    if (!MajorAgreed(f) || IsConvOn("Jacoby2NT") || !SideJumpBid() || !HasSingletonNotHonour()) return false;
    return !AceAskUnsuitable() && RaiseBlockAceAsk(f);
}

bool AceAskWithFiveFourAndTrumpKing(Frame& f)
{
    if (!f.SideFlag || HCP < 13 || !MajorAgreed(f) || AdjPts < 17 || CountAces() < 1 || !HasTrumpKing()) return false;
    return IsFiveFour() && HasSingletonNotHonour() && !AceAskUnsuitable() && RaiseBlockAceAsk(f);
}

bool KeepTwoSuitersThirdSuit(Frame& f)
{
    if (f.Strain != f.Third.Strain || HCP < 13 || AdjPts < 17 || CountAces() < 1) return false;
    if (!HasTwoLongSuits() || OtherFiveCardSuit() < 'h') return false;
    DropCueBid();
    return f.BidKept(f.Strain);
}

bool GrandSlamForceWithVoid(Frame& f)
{
    if (HCP >= 15 && f.Strain != f.Third.Strain) return false;
    if (!HasVoid() || AdjPts < 18 || !HasTwoLongSuits()) return false;
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing() && IsConvOn("RKCF"));
    if (!aces) return false;
    DropCueBid();
    ConsultManualIfOn();
    return f.BidAt('5', 't');
}

bool ShowSecondSuitStopper(Frame& f)
{
    if (f.Agreed != f.First.Strain || f.SecondSuitLen < 3 || RankAt(f.SecondSuit, 1) < kKing) return false;
    if (HCP < 12 || AdjPts < 16 || CountAces() < 1 || OtherFiveCardSuit() != 'b' || HasTwoLongSuits()) return false;
    if (!IsSuitStrain(f.Second.Strain)) return false;
    // The Part names no level: the cheapest bid in the suit, which keeps the
    // auction low for partner's answer.
    return f.BidAt('1', f.Second.Strain);
}

// The chosen call stands on its values.
bool ChoiceStandsOnValues(const Frame& f)
{
    const bool twoAces = CountAces() >= 2 || (CountAces() == 1 && HCP >= 13 && OtherFiveCardSuit() >= 'h');
    return (HCP >= 15 && f.Strain != f.Third.Strain && f.Strain != 't') ||
           (HCP == 14 && AdjPts >= 17 && CountAces() >= 3 && IsFiveFour()) ||
           (HCP >= 12 && AdjPts >= 17 && twoAces && HasTwoLongSuits());
}

// After the side's 2NT and partner's three-level rebid a balanced hand
// under 18 settles for game even where the values would keep the choice.
bool BalancedGameAfterTwoNotrump(const Frame& f)
{
    return IsTwoNotrump(f.Third) && f.Last.Level == '3' && AdjPts < 18 && IsBalanced() && IsConvOn("ACOLF");
}

bool KeepTheChoiceOrGame(Frame& f)
{
    if (ChoiceStandsOnValues(f) && !BalancedGameAfterTwoNotrump(f)) {
        if (f.ReplyA) return f.Pass();
        if (NamesABidStrain(f.Strain)) return f.BidKept(f.Strain);
    }
    CueBidAlert = false;
    BlackwoodAlert = false;
    GerberAlert = false;
    ClearSideCueBid();
    return f.BidAt('4', f.Agreed);
}

const RuleOf<Frame> kRaiseBlock[] = {
    AceAskAfterJumpWithValues,
    AceAskAfterJumpInTheMajor,
    AceAskWithFiveFourAndTrumpKing,
    KeepTwoSuitersThirdSuit,
    GrandSlamForceWithVoid,
    ShowSecondSuitStopper,
    KeepTheChoiceOrGame,
};

// The block's calls replace the choice's own: they are made while the
// choice's decided mark is up, so the block runs on its own exit test.

bool RaiseOrCueWithFit(Frame& f)
{
    if (!f.TwoOverOne || ReverseMade || !ContractAtMost('3') || !f.SuitAgreed()) return false;
    if (!IsMajorStrain(f.First.Strain) || f.Second.Strain == 't' || !PartnerRebidFirstSuit(f)) return false;
    if (OppMadeTakeoutDbl() || !AcesForSlamWithTrumpKing() || AdjPts < 16 || AdjPts >= 19) return false;
    AceCueBidChoice(f.Decided, f.ReplyA, f.ReplyB, f.Strain);
    // A bid of the block overrides a pass the choice asked for.
    if (f.ReplyA) PassChosenF = false;
    RunWhileOpen(f, NoCallYet, kRaiseBlock);
    return true;
}

const RuleOf<Frame> kMajorGameRules[] = {
    RaiseOverTheirSuitWithShortness,
    CompeteInTheMajor,
    PassMinimumAfterTheirBid,
    GameWithPassedPartner,
    RaiseWithHonourSingleton,
    AceAskWithSingleton,
    ControlBidTowardSlam,
    KingCueAfterPartnersJumpShift,
    AceAskAfterPartnersJumpShift,
    GameInTheMajor,
    NotrumpGameWithStoppers,
    PassAfterOwnNewMajor,
    NotrumpGameInTheGameForce,
    PassTheTwoLevelWithoutGameForce,
    RaiseOrCueWithFit,
};

} // namespace

void Round4TwoOverOneMajorGameRules(Round4Frame& f) { RunWhileOpen(f, Round4Open, kMajorGameRules); }

} // namespace kestrix::late_rounds
