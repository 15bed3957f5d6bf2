// The round-four block for a seat whose partner has jump-shifted while the
// side has not cue-bid: its entry (support for partner's suit unless the
// hand has a seven-card suit), its first choices (Stayman follow-ups, slam
// steps and ace asks, the limit-raise answers, minor-suit slam tries, a
// grand or small slam in a suit bid three times, and the passes), then the
// second stage, and the close that makes the chosen call.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/turn_reads.h"
#include "bidding/late_rounds/round4_partner_jump_shift.h"
#include "bidding/slam/entries.h"
#include "bidding/two_bids/entries.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/first_bid_tests.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Block = JumpShiftBlock;

// Four cards in partner's jump-shift suit, or three: in a major when the
// side does not play Acol, or in a minor headed by the jack or better.
bool SupportsPartnersSuit(const Round4Frame& f)
{
    if (!IsSuit(f.PartnerSuit)) return false;
    if (f.PartnerSuitLen >= 4) return true;
    if (f.PartnerSuitLen != 3) return false;
    if (f.Last.Strain >= 'h' && !IsConvOn("ACOLF")) return true;
    return IsMinorStrain(f.Last.Strain) && RankAt(f.PartnerSuit, 1) >= kJack;
}

// After the side's strong two, a three-level second bid in diamonds (or in
// hearts with Benjamin twos) belongs to the strong jump-shifter's rules.
bool LeftToStrongHandRules(const Round4Frame& f)
{
    if (!SideFirstBidStrongTwo() || f.Second.Level != '3') return false;
    return (f.Second.Strain == 'd' && !BenjaminTwosOn()) || (f.Second.Strain == 'h' && BenjaminTwosOn());
}

bool StaymanThenDiamonds(const Round4Frame& f) { return f.StaymanUsed && f.Third.Strain == 'd'; }

bool TwoOpeningAnswersNotrump(Block& b)
{
    Round4Frame& f = b.F;
    if (!SideOpenedWeakTwo() || !SideFirstBidStrongTwo() || !SideStrongTwoAuction() || f.Last.Strain != 't') return false;
    BidAfterTwoOpening();
    if (PassChosenF) {
        b.FirstStageOver = true;
    } else {
        f.Exit = Round4Exit::EndNow;
    }
    return true;
}

bool PassPartnersMajorOverTheirOvercall(Block& b)
{
    const Round4Frame& f = b.F;
    if (!StaymanThenDiamonds(f) || f.Last.Strain < 'h' || f.PartnerSuitLen > 3 || f.SuitAgreed()) return false;
    if (f.Last.Level < '4' || !OppsOvercalled()) return false;
    return PassNow(b);
}

bool RaisePartnersSpadesWithThree(Block& b)
{
    if (!StaymanThenDiamonds(b.F) || b.F.Last.Strain != 's' || b.F.PartnerSuitLen != 3) return false;
    SetSideAgreedSuit('s');
    return ChooseAt(b, '1', 's');
}

bool NotrumpShortInPartnersSpades(Block& b)
{
    if (!StaymanThenDiamonds(b.F) || b.F.Last.Strain != 's' || b.F.PartnerSuitLen > 2 || !ContractAtMost('3')) return false;
    return ChooseAt(b, '1', 't');
}

bool PassOwnNotrumpSlam(Block& b)
{
    const Round4Frame& f = b.F;
    if (!IsOneNotrump(f.First) || !MadeByBidder(f.First) || ContractBelow('6')) return false;
    return PassNow(b);
}

bool SlamConventionGoesOn(Block& b)
{
    const Round4Frame& f = b.F;
    const bool strongTwo = SideOpenedStrongTwo() && SideSlamStage() == '0';
    const bool preempt = f.First.Level >= '3' && !f.SuitAgreed() && SideSlamStage() == '1';
    if (!strongTwo && !preempt) return false;
    ContinueSlamConvEx(false, b.F.Decided);
    b.FirstStageOver = true;
    return true;
}

bool AceAskWithMajorAndPower(Block& b)
{
    if (b.F.Agreed < 'h' || !ContractAtMost('4') || AdjPts < 21 || AceAskUnsuitable()) return false;
    return AskForAces(b);
}

bool AceAskWithLongSuitAfterNotrump(Block& b)
{
    const Round4Frame& f = b.F;
    if (Prefs.Basic || AdjPts < 19 || f.LongLen < 6 || !f.SuitAgreed()) return false;
    if (f.Second.Strain != 't' || f.Second.Level < '2' || AceAskUnsuitable()) return false;
    return AskForAces(b);
}

bool AceAskWithLongMajorAndVoid(Block& b)
{
    const Round4Frame& f = b.F;
    if (Prefs.Basic || f.Agreed != ContractStrain() || f.Agreed != f.LongLetter) return false;
    if (f.LongLen < 6 || !IsMajorStrain(f.LongLetter) || AdjPts < 14 || f.Second.Strain == 't') return false;
    if (!HasVoid() || SuitOfLength(0) != f.Second.Strain) return false;
    if ((CountAces() == 0 && !HasTrumpKing()) || AceAskUnsuitable()) return false;
    return AskForAces(b);
}

// ---- The limit-raise answers: every step ends the first stage.

bool SecondBidNotrumpAboveOne(const Round4Frame& f) { return f.Second.Strain == 't' && f.Second.Level >= '2'; }
bool ShortnessOrNotrumpThird(const Round4Frame& f) { return f.Third.Strain == 't' || HasShortSuit(); }

bool LimitRaiseAceAsk(Block& b)
{
    const Round4Frame& f = b.F;
    if (HCP < 16 || IsConvOn("Jacoby2NT") || CardOfStrain(f.Agreed, 2) < kQueen || !SecondBidNotrumpAboveOne(f)) return false;
    if (!ShortnessOrNotrumpThird(f) || f.First.Strain == f.Third.Strain || AceAskUnsuitable()) return false;
    return AskForAces(b);
}

bool LimitRaiseAceCue(Block& b)
{
    const Round4Frame& f = b.F;
    if (AdjPts < 15 || CountAces() < 1 || !ContractAtMost('3') || !SecondBidNotrumpAboveOne(f)) return false;
    if (!ShortnessOrNotrumpThird(f) || !AceAskUnsuitable()) return false;
    SetSideCallFlag();
    MarkSideCueBid();
    return ChooseAt(b, '1', AceControlCueBid());
}

bool LimitRaisePassOverTheirDouble(Block& b)
{
    const Round4Frame& f = b.F;
    if (AdjPts > 15 || !ContractAt('3') || f.Agreed != f.Last.Strain || !IsTwoNotrump(f.Second)) return false;
    if (PartnerIsPassedHand() || f.Last.Level != '3' || !OppMadeTakeoutDbl() || !IsConvOn("HelpSuitGF")) return false;
    return PassNow(b);
}

bool LimitRaiseRaisePartner(Block& b)
{
    const Round4Frame& f = b.F;
    const bool room = AdjPts >= 14 && ContractBelow('4');
    const bool belowPartner = ContractAt('4') && ContractStrain() < f.Last.Strain;
    if (!room && !belowPartner) return false;
    return ChooseAt(b, '1', f.Last.Strain);
}

bool LimitRaiseAceAskWithAces(Block& b)
{
    if (AdjPts < 14 || !AcesForSlamWithTrumpKing()) return false;
    if (!IsEnemyConvOn("ModernTkOutResponseF") && OppMadeTakeoutDbl()) return false;
    if (PartnerIsPassedHand() && AdjPts <= 19 && SingletonWithoutVoid()) return false;
    if (AceAskUnsuitable()) return false;
    return AskForAces(b);
}

bool LimitRaiseAceAskWithThreeAces(Block& b)
{
    if (AdjPts < 15 || !ContractAtMost('4') || CountAces() < 3 || HasVoid()) return false;
    return AskForAces(b);
}

bool LimitRaiseSlamOverFiveLevel(Block& b)
{
    const Round4Frame& f = b.F;
    if (AdjPts < 19 || !CallIs(f.Second, '3', 't') || f.Last.Level != '5' || f.Last.Strain != f.Agreed) return false;
    if (!OppsHaveNotBid(f) || CountAces() < 2 || !VoidOrSmallSingleton()) return false;
    return ChooseKept(b, f.Last.Strain);
}

bool LimitRaisePass(Block& b) { return PassNow(b); }

const RuleOf<Block> kLimitRaiseSteps[] = {
    LimitRaiseAceAsk,
    LimitRaiseAceCue,
    LimitRaisePassOverTheirDouble,
    LimitRaiseRaisePartner,
    LimitRaiseAceAskWithAces,
    LimitRaiseAceAskWithThreeAces,
    LimitRaiseSlamOverFiveLevel,
    LimitRaisePass,
};

bool LimitRaiseAnswers(Block& b)
{
    if (!IsConvOn("LmtRF") || AdjPts > 21 || b.F.Agreed < 'h') return false;
    for (const auto step : kLimitRaiseSteps)
        if (step(b)) break;
    b.FirstStageOver = true;
    return true;
}

// ---- Minor-suit slam tries.

bool JumpToFiveOfAgreedMinor(Block& b)
{
    const Round4Frame& f = b.F;
    if (!AdvancedLevel() && !PartnerIsPassedHand()) return false;
    if (TotalPts < 16 || AdjPts > 21 || !IsMinorStrain(f.First.Strain) || !IsTwoNotrump(f.Second)) return false;
    if (!ContractAtMost('4') || !IsMinorStrain(f.Agreed)) return false;
    return ChooseAt(b, '5', f.Agreed);
}

bool ReverserBidsSixWithThreeAces(Block& b)
{
    const Round4Frame& f = b.F;
    if (!ReverseMade || !f.SuitAgreed() || f.Agreed != f.First.Strain || AdjPts < 22 || CountAces() < 3) return false;
    if (SuitOfLength(0) != f.Second.Strain) return false;
    return ChooseAt(b, '6', f.Agreed);
}

bool PassedPartnersMinorOverTheirFit(Block& b)
{
    const Round4Frame& f = b.F;
    if (!IsBetween(AdjPts, 18, 22) || !IsMinorStrain(f.Agreed) || f.Agreed != f.First.Strain || f.Agreed != f.Last.Strain) return false;
    if (f.Last.Level != '4' || !ContractAt('4') || f.First.Strain == f.Third.Strain) return false;
    if (!PartnerIsPassedHand() || OppAgreedSuit() == 'b') return false;
    return ChooseAt(b, '1', f.Agreed);
}

bool ReverserAsksForAces(Block& b)
{
    const Round4Frame& f = b.F;
    if (!ReverseMade || !ContractAtMost('4') || !f.SuitAgreed() || f.Agreed != f.First.Strain || AdjPts < 19) return false;
    const i32 aces = CountAces();
    const bool oneWithKing = aces == 1 && HasTrumpKing() && (f.Agreed != 'c' || FirstSingletonStrain() == f.Second.Strain);
    if (aces < 2 && !oneWithKing) return false;
    return AskForAces(b);
}

bool AcolAceAskInPartnersMinor(Block& b)
{
    const Round4Frame& f = b.F;
    if (HCP < 17 || !ContractAtMost('4') || !IsMinorStrain(f.Agreed) || f.Agreed != f.Last.Strain) return false;
    const i32 aces = CountAces();
    if (aces < 2 && !(aces == 1 && HasTrumpKing() && f.Agreed == 'd')) return false;
    if (!IsConvOn("ACOLF") || !RangeIs12To14() || AceAskUnsuitable()) return false;
    return AskForAces(b);
}

bool AceAskOverPartnersSplinter(Block& b)
{
    const Round4Frame& f = b.F;
    if (AdjPts < 25 || !ContractAtMost('4') || !IsMinorStrain(f.Agreed) || CountAces() < 3) return false;
    if (!IsPartnerLetter(SplinterBid.Bidder) || AceAskUnsuitable()) return false;
    return AskForAces(b);
}

bool AceCueInAgreedMinor(Block& b)
{
    if (TotalPts < 16 || !ContractAtMost('4') || !IsMinorStrain(b.F.Agreed) || CountAces() < 1) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return false;
    SetSideCallFlag();
    MarkSideCueBid();
    WideChar level = '1';
    if (IsMajorStrain(cue) && ((ContractAt('4') && ContractStrain() > cue) || (ContractAt('3') && ContractStrain() == cue)))
        level = '5';
    return ChooseAt(b, level, cue);
}

// ---- Partner's suit bid three times by the side.

bool SuitBidThreeTimes(const Round4Frame& f)
{
    return f.Last.Strain == f.Second.Strain && f.Last.Strain == f.Third.Strain && f.First.Strain != 't';
}

bool SlamInSuitBidThreeTimes(Block& b)
{
    if (AdjPts < 18 || !SuitBidThreeTimes(b.F)) return false;
    return ChooseAt(b, PartnerIsPassedHand() ? '6' : '7', b.F.Last.Strain);
}

bool RaiseSuitBidThreeTimes(Block& b)
{
    const Round4Frame& f = b.F;
    if (AdjPts < 15 || !SuitBidThreeTimes(f) || f.Last.By == f.First.By) return false;
    return ChooseAt(b, '1', f.Last.Strain);
}

bool PassMinimumOverThirdSuit(Block& b)
{
    if (AdjPts > 14 || b.F.Last.Strain != b.F.Third.Strain) return false;
    return PassNow(b);
}

bool NotrumpWithSixCardMinor(Block& b)
{
    const Round4Frame& f = b.F;
    if (!ContractAtMost('3') || !IsBetween(HCP, 13, 15) || HasVoid() || f.LongLen != 6) return false;
    if (f.First.Strain != f.Third.Strain || !IsMinorStrain(f.First.Strain)) return false;
    if (f.Second.Strain == f.Last.Strain || f.Second.Strain == 't' || f.Last.Strain == 't' || f.Last.Strain < 'h') return false;
    if (!FirstUnshownSuitStopped() || f.SuitAgreed() || f.PartnerSuitLen > 3) return false;
    return ChooseAt(b, '1', 't');
}

bool OnToSecondStage(Block& b)
{
    b.FirstStageOver = true;
    return true;
}

const RuleOf<Block> kFirstChoices[] = {
    TwoOpeningAnswersNotrump,
    PassPartnersMajorOverTheirOvercall,
    RaisePartnersSpadesWithThree,
    NotrumpShortInPartnersSpades,
    PassOwnNotrumpSlam,
    SlamConventionGoesOn,
    AceAskWithMajorAndPower,
    AceAskWithLongSuitAfterNotrump,
    AceAskWithLongMajorAndVoid,
    LimitRaiseAnswers,
    JumpToFiveOfAgreedMinor,
    ReverserBidsSixWithThreeAces,
    PassedPartnersMinorOverTheirFit,
    ReverserAsksForAces,
    AcolAceAskInPartnersMinor,
    AceAskOverPartnersSplinter,
    AceCueInAgreedMinor,
    SlamInSuitBidThreeTimes,
    RaiseSuitBidThreeTimes,
    PassMinimumOverThirdSuit,
    NotrumpWithSixCardMinor,
    OnToSecondStage,
};

// The close: a call a service already made this turn stands; otherwise
// the chosen call is made, or the seat passes with nothing chosen.
void CloseBlock(Round4Frame& f)
{
    // A service that has called for the seat, a pass or a double as well
    // as a bid, is not followed by a second call.
    if (SlamConvUsedF || CalledThisTurn()) {
        f.Exit = Round4Exit::Close;
        return;
    }
    // A chooser that found no cue bid leaves no strain to bid: the seat
    // passes instead of making a call without one.
    if (!f.Decided || !NamesABidStrain(f.Strain)) {
        f.Pass();
        return;
    }
    // A pass wished by a service before the choice is dropped by the call
    // maker's level check, so the closing step does not pass as well.
    f.BidKept(f.Strain);
}

} // namespace

void Round4PartnerJumpShiftRules(Round4Frame& f)
{
    if (f.SideCue || !PartnerJumpShifted()) return;
    if (f.LongLen <= 6 && !SupportsPartnersSuit(f)) return;
    if (LeftToStrongHandRules(f)) return;
    // A rule of the second stage may move the cursor to the longest suit
    // for the rest of the decision.
    CursorScope keep(CurSuit);
    JumpShiftBlock b{f};
    RunWhileOpen(b, FirstStageOpen, kFirstChoices);
    if (f.Exit != Round4Exit::None) return;
    JumpShiftSecondStageFirstHalf(b);
    JumpShiftSecondStageSecondHalf(b);
    if (f.Exit != Round4Exit::None) return;
    CloseBlock(f);
}

} // namespace kestrix::late_rounds
