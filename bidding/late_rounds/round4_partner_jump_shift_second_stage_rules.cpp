// The first half of the second stage after partner's jump shift: a direct
// small slam with a long minor or a long agreed major (which replaces an
// earlier choice), then, while nothing is chosen, the passes of a weak
// hand, the answers when the side has shown all four suits, ace asks and
// control cue bids, the Blackwood reply, the long suit, notrump with the
// suits stopped, the side's second suit, and the slam steps after 2NT.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/turn_reads.h"
#include "bidding/late_rounds/round4_partner_jump_shift.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Block = JumpShiftBlock;

// ---- The adjustments.

void SmallSlamWithLongMinor(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.Decided || !IsMinorStrain(f.First.Strain) || f.LongLen < 7 || f.Last.Strain != 't') return;
    if (!IsGameReached() || TotalPts < 16 || !HasShortSuit()) return;
    ChooseAt(b, '6', f.First.Strain);
}

// Replaces any choice made so far.
void SmallSlamWithLongAgreedMajor(Block& b)
{
    const Round4Frame& f = b.F;
    if (!AdvancedLevel() || f.Agreed < 'h' || AdjPts < 14 || !HasShortSuit()) return;
    if (RankAt(f.LongSuit, 2) != kKing || f.LongLetter != f.Agreed) return;
    if (!((f.LongLen >= 6 && HasVoid()) || f.LongLen >= 7)) return;
    ChooseAt(b, '6', f.First.Strain);
}

// ---- Rules tried while nothing is chosen.

bool PassWeakJumpOvercallersGame(Block& b)
{
    if (!IsGameReached() || TotalPts > 25 || WeakJumpOvercaller != PartnerLetter()) return false;
    return PassNow(b);
}

bool SideShowedAllFourSuits()
{
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit)
        if (!SideShownSuit(suit)) return false;
    return true;
}

// Every suit shown: a choice or a pass, never a hand-on to later rules.
bool AllSuitsShown(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.SuitAgreed() || !SideShowedAllFourSuits() || TotalPts > 18) return false;
    const i32 pLen = f.PartnerSuitLen;
    if (((pLen >= 4 && f.Last.Strain >= 'h') || pLen >= 6) && ContractAtMost('3')) {
        AgreeOnSuit(f.Last.Strain);
        return ChooseAt(b, '1', f.Last.Strain);
    }
    if (pLen <= 1 && f.SecondSuitLen <= 1 && f.LongLen >= 7 && PartnerJumpShifted()) return ChooseAt(b, '1', f.LongLetter);
    if (ContractAt('3') && OppsHaveNotBid(f) && f.First.Strain != f.Third.Strain && f.Third.Strain != 't' && pLen >= 3 &&
        HCP >= 12 && PartnerJumpShifted() && f.Last.Strain != f.Second.Strain && f.Last.Strain != 't' &&
        f.Second.Strain != 't') {
        if (pLen <= 3) return ChooseKept(b, 't');
        AgreeOnSuit(f.Last.Strain);
        return ChooseKept(b, f.Last.Strain);
    }
    const bool weakWithQueenThird =
        f.LongLen <= 5 && ContractAt('3') && HCP <= 11 && pLen == 3 && RankAt(f.PartnerSuit, 1) >= kQueen;
    if (ContractAtMost('3') && !weakWithQueenThird) return ChooseAt(b, '1', 't');
    if (ContractAt('3') && !HasVoid() && TotalPts >= 12 && f.LongLen <= 5 && IsMinorStrain(f.LongLetter) &&
        IsMinorStrain(f.Last.Strain) && pLen <= 3 && RankAt(f.PartnerSuit, 1) >= kQueen)
        return ChooseAt(b, '1', 't');
    return PassNow(b);
}

bool AceAskWithTwoAces(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.First.Strain == 't' || !ContractAtMost('4') || TotalPts < 16) return false;
    const i32 aces = CountAces();
    if (aces < 2 && !(aces == 1 && f.Agreed > 'c' && HasTrumpKing())) return false;
    if (IsConvOn("ACOLF") || AceAskUnsuitable()) return false;
    if (!f.SuitAgreed()) AgreeOnSuit(f.Last.Strain);
    return AskForAces(b);
}

bool SlamTryValues(const Round4Frame& f)
{
    if (AdjPts < 10 || (AdjPts < 13 && !VoidOrSmallSingleton())) return false;
    if (!AcesForSlamWithTrumpKing()) return false;
    if (PartnerIsPassedHand() && (AdjPts < 19 || (AdjPts < 22 && !HasShortSuit()))) return false;
    if (AdjPts <= 19 && SingletonWithoutVoid()) return false;
    if (!IsConvOn("Jacoby2NT") && !IsConvOn("LmtRF") && AdjPts < 18) return false;
    return f.Agreed > 'c';
}

// An ace ask, or a control cue bid when an ask does not suit the hand.
bool SlamTryInAgreedSuit(Block& b)
{
    Round4Frame& f = b.F;
    if (f.First.Strain == 't' || !f.SuitAgreed() || f.Agreed != ContractStrain() || !ContractAtMost('4')) return false;
    if (!SlamTryValues(f)) return false;
    if (!AceAskUnsuitable()) return AskForAces(b);
    const WideChar cue = ChooseCueBid(true, true);
    if (cue != '0' && cue != f.Third.Strain) {
        MarkSideCueBid();
        return ChooseKept(b, cue);
    }
    const i32 aces = CountAces();
    const bool acolAces = aces >= 2 && AdjPts >= 18 && IsConvOn("ACOLF") && !HasVoid();
    const bool threeAces = OppsHaveNotBid(f) && aces >= 3 && AdjPts >= 22 && IsTwoNotrump(f.Second) && !HasVoid();
    CueBidAlert = false;
    if (f.Third.Strain == cue && (acolAces || threeAces)) return AskForAces(b);
    return ChooseKept(b, f.Agreed);
}

bool AnswerBlackwood(Block& b)
{
    if (!IsConvOn("BlackWoodF") || !CallIs(b.F.Last, '4', 't')) return false;
    BlackwoodReply(b.F.Strain);
    b.F.Decided = true;
    return true;
}

bool NotrumpOverTheirLeadDirectingDouble(Block& b)
{
    const Round4Frame& f = b.F;
    if (!IsTwoNotrump(f.Third) || !PartnerJumpShifted() || f.LongLen < 7 || ContractBelow('6')) return false;
    if (f.OppFirst.By != 'D' || ContractStrain() != f.OppFirst.Strain || !IsMinorStrain(ContractStrain())) return false;
    if (!LeadDirDbl || !NoSlamStep() || HasVoid()) return false;
    return ChooseKept(b, 't');
}

// From here on the cursor stays on the longest suit.
bool LongSuitOfSevenCards(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.LongLen < 7) return false;
    if (f.LongLen == 7 && PartnerJumpShifted() && ContractAt('5') && IsMinorStrain(ContractStrain()) && f.PartnerSuitLen >= 1)
        return false;
    CurSuit = f.LongSuit;
    if (ContractByPartnerIs('3', 't') && f.LongSuit == kClubs) {
        SwitchSideToGerber();
        return AskForAces(b);
    }
    if (CurSuitHCP() >= 9) return ChooseKept(b, f.First.Strain);
    return false;
}

bool NotrumpShortInMajors(Block& b)
{
    const Round4Frame& f = b.F;
    if (OppFirstBidSuit() >= 0 || !ContractAt('3') || f.Last.Strain != 'h' || !IsMinorStrain(f.First.Strain)) return false;
    if (f.Second.Strain != 's' || !IsOneNotrump(f.Third) || !IsBalanced() || SpadeLen > 2 || HeartLen > 3) return false;
    return ChooseAt(b, '1', 't');
}

bool BackToSecondMajor(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.SuitAgreed() || f.SecondSuitLen < 3 || f.Second.Strain < 'h' || f.LongLen > 5) return false;
    if (!ContractBelow('4') && !(ContractAt('4') && f.Last.Strain < f.Second.Strain)) return false;
    if (f.Third.Strain != 't' || !f.CallFlag) return false;
    AgreeOnSuit(f.Second.Strain);
    return ChooseAt(b, '1', f.Second.Strain);
}

bool NotrumpBalancedAfterCallFlag(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.SuitAgreed() || !ContractAt('3') || f.LongLen > 5 || f.Third.Strain != 't') return false;
    if (f.Last.Strain == f.Second.Strain || f.Last.Strain == 't' || !f.CallFlag) return false;
    if (f.Second.Level != '1' || f.Second.Strain == 't' || f.PartnerSuitLen > 3) return false;
    if (!FirstUnshownSuitStopped() || !IsBalanced()) return false;
    return ChooseAt(b, '1', 't');
}

bool LongMajorOverPartnersMinor(Block& b)
{
    const Round4Frame& f = b.F;
    if (!ContractAtMost('4') || f.Last.Strain >= 'h' || f.LongLetter < 'h' || f.LongLen < 5) return false;
    if (f.Third.Strain != 't' || !f.CallFlag || f.Second.Level != '1') return false;
    return ChooseAt(b, '1', f.LongLetter);
}

bool WeakPreferenceToSecondMajor(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.SuitAgreed() || !ContractAtMost('3') || f.Last.Strain >= 'h' || f.Second.Strain < 'h') return false;
    if (f.SecondSuitLen < 3 || f.SecondSuitLen < f.PartnerSuitLen || AdjPts > 12) return false;
    AgreeOnSuit(f.Second.Strain);
    return ChooseAt(b, '1', f.Second.Strain);
}

bool NotrumpBalancedAndStopped(Block& b)
{
    const Round4Frame& f = b.F;
    if (!ContractAtMost('3') || f.Last.Strain >= 'h' || f.LongLen > 4 || !IsBalanced()) return false;
    const bool unbidStopped = OppsHaveNotBid(f) && FirstUnbidStoppedSuit() != '0';
    const bool theirsStopped = IsSuitStrain(f.OppFirst.Strain) && StopsOppSuit(false);
    if (!unbidStopped && !theirsStopped) return false;
    return ChooseAt(b, '1', 't');
}

bool PassAfterTransferSlamConvention(Block& b)
{
    if (!SlamConvUsedF || b.F.First.Strain != 't' || !TransferDoneF) return false;
    return PassNow(b);
}

bool PassPartnersNotrumpGame(Block& b)
{
    const Round4Frame& f = b.F;
    if (!IsGameReached() || f.Last.Strain != 't' || f.Last.Level > '3' || f.LongLen > 7 || TotalPts > 15) return false;
    return PassNow(b);
}

bool SlamStepZeroGoesOn(Block& b)
{
    if (SideSlamStage() != '0') return false;
    ContinueSlamConvEx(false, b.F.Decided);
    return true;
}

bool AgreedMajorAfterTwoNotrump(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.Agreed < 'h' || !IsTwoNotrump(f.Second) || !OppsHaveNotBid(f)) return false;
    if (AdjPts >= 19 && ContractAt('4') && !AceAskUnsuitable() && !(PartnerIsPassedHand() && AdjPts <= 19 && SingletonWithoutVoid()))
        return AskForAces(b);
    if (GerberAsker == BidLetter) {
        ContinueSlamConvEx(false, b.F.Decided);
        return true;
    }
    if (AdjPts >= 15 && CountAces() >= 1 && ContractAtMost('3') && (f.Third.Strain == 't' || HasShortSuit()) &&
        AceAskUnsuitable()) {
        SetSideCallFlag();
        MarkSideCueBid();
        return ChooseAt(b, '1', AceControlCueBid());
    }
    if (AdjPts <= 11 || IsGameReached()) return PassNow(b);
    return ChooseAt(b, '4', f.Agreed);
}

const RuleOf<Block> kFirstHalfRules[] = {
    PassWeakJumpOvercallersGame,
    AllSuitsShown,
    AceAskWithTwoAces,
    SlamTryInAgreedSuit,
    AnswerBlackwood,
    NotrumpOverTheirLeadDirectingDouble,
    LongSuitOfSevenCards,
    NotrumpShortInMajors,
    BackToSecondMajor,
    NotrumpBalancedAfterCallFlag,
    LongMajorOverPartnersMinor,
    WeakPreferenceToSecondMajor,
    NotrumpBalancedAndStopped,
    PassAfterTransferSlamConvention,
    PassPartnersNotrumpGame,
    SlamStepZeroGoesOn,
    AgreedMajorAfterTwoNotrump,
};

} // namespace

void JumpShiftSecondStageFirstHalf(JumpShiftBlock& b)
{
    SmallSlamWithLongMinor(b);
    SmallSlamWithLongAgreedMajor(b);
    RunWhileOpen(b, SecondStageOpen, kFirstHalfRules);
}

} // namespace kestrix::late_rounds
