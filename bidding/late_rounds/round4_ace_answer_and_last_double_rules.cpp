// The round-four decider's last rules: the answers to partner's 4NT and
// 4C asks, the continuations of auctions in which this seat (mostly) or
// partner jump-shifted, the small slam with a void, and the double of the
// opponents' sacrifice after partner's penalty double.
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

using Frame = Round4Frame;

bool NoSuitAgreed(const Frame& f) { return !f.SuitAgreed(); }
bool FirstAtOne(const Frame& f) { return f.First.Level == '1'; }
bool ThirdInNotrump(const Frame& f) { return f.Third.Strain == 't'; }
// Partner's last call named a real strain other than notrump.
bool PartnerLastNamedSuit(const Frame& f) { return f.Last.Strain != 't' && f.Last.Strain != 'b'; }
bool WeakTwoNotrumpAuction(const Frame& f)
{
    if (!SideOpenedWeakTwo()) return false;
    return PartnerLastInNotrump(f) || (CallIs(f.Third, '3', 't') && PartnerLastNamedSuit(f));
}
bool AcesForSuit(WideChar strain)
{
    const i32 aces = CountAces();
    return aces >= 3 || (aces == 2 && strain != 'c');
}

// The answer service makes the reply itself; the closing step follows.
bool AnswerPartnersAsk(Frame& f)
{
    AnswerAceAsk();
    f.Decided = true;
    f.Exit = Round4Exit::Close;
    return true;
}

// ---- Answers to partner's asks.

bool AnswerQuantitativeFourNotrump(Frame& f)
{
    if (!IsConvOn("ACOLF") || !RangeIs12To14() || f.SuitAgreed() || !IsTwoNotrump(f.Third)) return false;
    if (f.First.Strain == 't' || !f.JumpShifted || !SideJumpBid() || !CallIs(f.Last, '4', 't')) return false;
    if (HCP <= 15 || HasVoid()) return f.Pass();
    return f.BidAt('6', 't');
}

bool AnswerBlackwood(Frame& f)
{
    const bool ownJump = f.JumpShifted && NoSuitAgreed(f) && !ThirdInNotrump(f);
    const bool notrumpWithFit = f.First.Strain == 't' && PartnerJumpShifted() && f.SuitAgreed();
    if (!ownJump && !notrumpWithFit && !SideJumpBid()) return false;
    if (!IsConvOn("BlackWoodF") || !CallIs(f.Last, '4', 't') || BlackwoodAsker == 'b') return false;
    return AnswerPartnersAsk(f);
}

bool AnswerGerber(Frame& f)
{
    const bool ownJump = f.JumpShifted && NoSuitAgreed(f) && !ThirdInNotrump(f);
    if (!ownJump && !SideJumpBid()) return false;
    if (!IsConvOn("GerberF") || f.Second.Strain == 'c' || !CallIs(f.Last, '4', 'c')) return false;
    return AnswerPartnersAsk(f);
}

// ---- This seat has jump-shifted, strong hands.

bool GerberOverThreeNotrump(Frame& f)
{
    if (!CallIs(CurrentContract(), '3', 't') || f.SecondSuitLen < 4 || !f.JumpShifted || !PartnerJumpShifted()) return false;
    if (TotalPts < 21 || f.SuitAgreed() || LacksSupportForSecondBid() || WeakTwoNotrumpAuction(f) || CountAces() < 3)
        return false;
    SwitchSideToGerber();
    StartAceAsk(f.Decided, f.Strain);
    return f.BidKept(f.Strain);
}

bool SupportSecondSuitStrongly(Frame& f)
{
    if (!ContractBelow('6') || !f.JumpShifted || TotalPts < 21 || f.Agreed == f.Second.Strain) return false;
    if (f.PartnerSuitLen > 4 || f.Last.Strain == f.First.Strain || LacksSupportForSecondBid() || !NoSlamStep()) return false;
    if (PartnerLastInNotrump(f) && ThirdInNotrump(f) && f.Second.Level == '1' && !HasShortSuit()) return false;
    if (WeakTwoNotrumpAuction(f)) return false;
    const WideChar strain = f.Second.Strain;
    const bool jump = ContractBelow('5') && (f.Last.Level < '3' || (f.Last.Level == '3' && strain > f.Last.Strain));
    if (jump) SetNextLevel();
    else Auction.NewLevel = '1';
    if (ContractBelow('3') || (ContractAt('3') && ContractStrain() < strain)) MarkSideJumpBid();
    return f.BidKept(strain);
}

bool RaisePartnersFourCardSuit(Frame& f)
{
    if (!f.JumpShifted || !FirstAtOne(f) || ThirdInNotrump(f) || f.PartnerSuitLen < 4 || f.SuitAgreed()) return false;
    const WideChar strain = f.Last.Strain;
    SetSideAgreedSuit(strain);
    const bool acesAndRoom = AcesForSuit(strain) && !PartnerIsPassedHand() && !AceAskUnsuitable();
    const bool shortSuitValues = HasSingleton() && ((AdjPts >= 18 && !HasSingletonKQJ()) || AdjPts >= 20);
    if (acesAndRoom && (shortSuitValues || AdjPts >= 26)) {
        StartAceAsk(f.Decided, f.Strain);
        return f.BidKept(f.Strain);
    }
    return f.BidKept(strain);
}

bool ControlOrAskAfterJump(Frame& f)
{
    if (!SideJumpBid() || !FirstAtOne(f) || f.Third.Level != '1' || ThirdInNotrump(f) || !f.SuitAgreed()) return false;
    if (HCP < 18 || PartnerIsPassedHand() || !AcesForSuit(f.Agreed) || !HasShortSuit()) return false;
    if (HasVoid()) {
        WideChar cue = AceControlCueBid();
        if (cue == '0') {
            cue = f.Agreed;
        } else {
            MarkSideCueBid();
        }
        return f.BidKept(cue);
    }
    StartAceAsk(f.Decided, f.Strain);
    return f.BidKept(f.Strain);
}

// This seat jump-shifted and partner went back to the jump-shift suit, in
// which the hand is short.
bool PartnerBackInOwnJumpSuit(const Frame& f)
{
    return f.JumpShifted && FirstAtOne(f) && PartnerLastNamedSuit(f) && !ThirdInNotrump(f) &&
           f.First.Strain != f.Third.Strain && f.Second.Strain == f.Last.Strain && f.PartnerSuitLen <= 1 &&
           !f.SuitAgreed() && !PartnerIsPassedHand();
}

bool FourthSuitWithThreeSuiter(Frame& f)
{
    if (!PartnerBackInOwnJumpSuit(f) || HCP < 19 || !ContractAt('3') || IsNot4441()) return false;
    const WideChar fourth = FourthSuitStrain(false);
    if (fourth == 'b') return false;
    return f.BidKept(fourth);
}

bool SixNotrumpWithThreeSuiter(Frame& f)
{
    if (!PartnerJumpShifted() || !FirstAtOne(f) || !PartnerLastInNotrump(f) || f.Third.Strain >= 'h') return false;
    if (f.Third.Strain == f.First.Strain || f.PartnerSuitLen > 1 || HCP < 19 || !ContractAt('3') || f.SuitAgreed()) return false;
    if (PartnerIsPassedHand() || IsNot4441() || SuitOfLength(1) != f.Second.Strain || !IsConvOn("ACOLF")) return false;
    return f.BidAt('6', 't');
}

bool NotrumpShortInPartnersSuit(Frame& f)
{
    if (!PartnerBackInOwnJumpSuit(f) || HCP < 16 || !ContractAtMost('3') || f.LongLen > 6) return false;
    if (!FirstUnshownSuitStopped() || HasVoid()) return false;
    if (HCP >= 28) Auction.NewLevel = '6';
    return f.BidKept('t');
}

bool RaiseMajorOverTheirBid(Frame& f)
{
    if (!f.JumpShifted || !FirstAtOne(f) || !IsMinorStrain(f.First.Strain) || CallIsBlank(f.OppFirst)) return false;
    if (f.Second.Strain < 'h' || ThirdInNotrump(f) || AdjPts < 19 || IsGameReached() || f.SuitAgreed()) return false;
    if (f.Second.Strain != f.Last.Strain || f.PartnerSuitLen < 3 || PartnerIsPassedHand()) return false;
    const WideChar strain = f.Last.Strain;
    SetSideAgreedSuit(strain);
    const bool values = AdjPts >= 27 || (IsBetween(AdjPts, 22, 26) && HasSingleton());
    if (values && CountAces() == 4 && !AceAskUnsuitable()) {
        StartAceAsk(f.Decided, f.Strain);
        return f.BidKept(f.Strain);
    }
    return f.BidKept(strain);
}

// ---- This seat has jump-shifted, moderate hands.

// This seat jump-shifted at the one level of the side's first bid, and its
// third bid was a suit.
bool OwnJumpAfterOneLevelStart(const Frame& f) { return f.JumpShifted && FirstAtOne(f) && !ThirdInNotrump(f); }

bool PreferenceToSecondMajor(Frame& f)
{
    if (!OwnJumpAfterOneLevelStart(f) || TotalPts > 20 || IsGameReached() || f.SuitAgreed()) return false;
    if (f.Second.Strain == f.Last.Strain || f.Second.Strain == 't' || f.Last.Strain == 't' || f.Second.Strain < 'h') return false;
    if (f.LongLen > 5 || f.PartnerSuitLen > 3 || f.SecondSuitLen < 3 || IsConvOn("ACOLF") || PartnerIsPassedHand()) return false;
    SetSideAgreedSuit(f.Second.Strain);
    return f.BidKept(f.Second.Strain);
}

bool AceAskInPartnersAgreedSuit(Frame& f)
{
    if (!OwnJumpAfterOneLevelStart(f) || AdjPts < 22 || IsGameReached() || f.Agreed != f.Last.Strain || !f.SuitAgreed()) return false;
    if (f.First.Strain <= f.Third.Strain || f.LongLen > 6 || f.PartnerSuitLen != 4 || PartnerIsPassedHand()) return false;
    const i32 aces = CountAces();
    if (!!HasEqualLongSuits() || !(aces >= 3 || (aces == 2 && HasTrumpKing()))) return false;
    if (f.Agreed == 'c' && CardOfStrain('c', 2) < kKing && f.Second.Level == '1') return false;
    if (AceAskUnsuitable()) return false;
    StartAceAsk(f.Decided, f.Strain);
    return f.BidKept(f.Strain);
}

bool NotrumpAfterForcingNotrump(Frame& f)
{
    if (!f.JumpShifted || !FirstAtOne(f) || f.First.Strain < 'h' || !IsOneNotrump(f.Second) || !ForcingNotrumpOn()) return false;
    if (f.Third.Strain >= 'h' || f.Third.Strain == f.First.Strain || TotalPts > 20 || IsGameReached()) return false;
    if (f.SuitAgreed() || PartnerIsPassedHand() || f.LongLen > 5 || !!HasEqualLongSuits() || f.PartnerSuitLen > 2) return false;
    if (!FirstUnshownSuitStopped() || HasShortSuit()) return false;
    return f.BidKept('t');
}

bool RaisePartnerAfterGameForcingNotrump(Frame& f)
{
    if (!OwnJumpAfterOneLevelStart(f) || !f.SideFlag || !IsOneNotrump(f.Second) || f.Third.Strain == f.First.Strain) return false;
    if (TotalPts > 20 || IsGameReached() || f.SuitAgreed() || PartnerLastInNotrump(f) || PartnerIsPassedHand()) return false;
    if (f.LongLen > 5 || !!HasEqualLongSuits()) return false;
    const bool support = f.PartnerSuitLen >= 3 || (f.PartnerSuitLen == 2 && RankAt(f.PartnerSuit, 1) >= kQueen);
    if (!support) return false;
    SetSideAgreedSuit(f.Last.Strain);
    return f.BidKept(f.Last.Strain);
}

bool NotrumpWithSingletonInBidSuit(Frame& f)
{
    if (!OwnJumpAfterOneLevelStart(f) || TotalPts > 19 || !ContractAt('3') || !IsSuitStrain(ContractStrain())) return false;
    if (f.SuitAgreed() || f.Second.Strain == f.Last.Strain || f.Second.Level != '1') return false;
    const WideChar single = FirstSingletonStrain();
    if (single != f.Second.Strain && single != f.Last.Strain) return false;
    if (f.First.Strain <= f.Third.Strain || f.LongLen > 5 || f.PartnerSuitLen > 3 || PartnerIsPassedHand()) return false;
    if (!!HasEqualLongSuits() || HasVoid()) return false;
    return f.BidKept('t');
}

bool NotrumpClubsThenDiamonds(Frame& f)
{
    if (!f.JumpShifted || !ContractAt('3') || IsConvOn("SplinterF") || !FirstAtOne(f) || f.First.Strain != 'c') return false;
    if (f.Third.Strain != 'd' || AdjPts > 27 || IsGameReached() || f.SuitAgreed() || f.Second.Strain == f.Last.Strain) return false;
    if (FirstSingletonStrain() != f.Second.Strain || HasVoid() || f.LongLen > 5 || f.PartnerSuitLen != 3) return false;
    if (PartnerIsPassedHand() || !!HasEqualLongSuits()) return false;
    return f.BidKept('t');
}

bool NotrumpBalancedMinorThird(Frame& f)
{
    if (!f.JumpShifted || !FirstAtOne(f) || !IsBlankLetter(SplinterBid.Strain)) return false;
    if (f.Third.Strain >= 'h' || f.Third.Strain == f.First.Strain || HCP > 19 || !ContractAt('3') || f.SuitAgreed()) return false;
    if (f.Second.Strain == 't' || (f.Last.Strain == f.Second.Strain && f.Last.Strain > f.First.Strain)) return false;
    if (HasShortSuit() || f.LongLen > 5 || f.PartnerSuitLen > 3 || PartnerIsPassedHand() || !!HasEqualLongSuits()) return false;
    return f.BidKept('t');
}

bool BackToFirstSuit(Frame& f)
{
    if (!OwnJumpAfterOneLevelStart(f) || TotalPts > 20 || IsGameReached()) return false;
    const bool noFit = !f.SuitAgreed() && !(f.Last.Strain == f.Second.Strain && f.Last.Strain > f.First.Strain) &&
                       !(HasSingleton() && HasVoid());
    const bool longFit = f.SuitAgreed() && f.Agreed == f.Last.Strain && f.First.Strain > f.Third.Strain && f.LongLen == 6 &&
                         f.PartnerSuitLen == 4;
    if (!noFit && !longFit) return false;
    if (PartnerIsPassedHand() || !!HasEqualLongSuits()) return false;
    const bool longMinor = IsMinorStrain(f.LongLetter) && f.LongLen >= 7 && RankAt(f.LongSuit, 2) >= kNine;
    const bool jump = PartnerLastInNotrump(f) && ContractAtMost('4') && f.SideFlag && longMinor;
    return f.BidAt(jump ? '5' : '1', f.First.Strain);
}

// The balanced jump-shifter after its 2NT rebid and partner's return to
// the major it jump-shifted in.
bool BalancedBackInJumpMajor(const Frame& f)
{
    return f.JumpShifted && IsBalanced() && ContractAt('3') && HCP <= 22 && !f.SuitAgreed() &&
           !PartnerIsPassedHand() && IsTwoNotrump(f.Third) && IsMinorStrain(f.First.Strain) &&
           IsMajorStrain(f.Second.Strain) && f.Second.Strain == f.Last.Strain;
}

bool RaiseJumpMajorBalanced(Frame& f)
{
    if (!BalancedBackInJumpMajor(f) || f.PartnerSuitLen < 3) return false;
    const bool values = AdjPts >= 19 || (AdjPts == 18 && f.LongLen <= 4 && RankAt(f.PartnerSuit, 1) >= kJack);
    if (!values) return false;
    SetSideAgreedSuit(f.Last.Strain);
    return f.BidKept(f.Last.Strain);
}

bool NotrumpBalancedWithStoppers(Frame& f)
{
    if (!BalancedBackInJumpMajor(f) || f.PartnerSuitLen > 3 || CountStoppedSuits(false) < 3) return false;
    return f.BidAt('1', 't');
}

// ---- Slam with a void; the last penalty double.

bool SlamWithVoidInTheirSuit(Frame& f)
{
    if (!f.SuitAgreed() || !FirstAtOne(f) || AdjPts < 16 || !HasVoid()) return false;
    const WideChar voidSuit = SuitOfLength(0);
    const bool afterSplinter = IsPartnerLetter(SplinterBid.Bidder) && ContractAt('4') && voidSuit != f.Last.Strain;
    const bool overTheirSuit = f.Last.Strain == OppLastSuit() && ContractAt('3') && !IsConvOn("SplinterF");
    if (!afterSplinter && !overTheirSuit) return false;
    if (f.SideCue || f.Agreed != f.Second.Strain || f.Agreed != f.Third.Strain || f.Agreed == f.First.Strain) return false;
    if (f.Third.By != 'Z' || voidSuit != OppLastSuit() || CountAces() < 2) return false;
    return f.BidAt('6', f.Agreed);
}

bool DoubleTheirSacrifice(Frame& f)
{
    if (f.SideCue || SplinterBid.Bidder != BidLetter || !MadeByBidder(f.First) || ContractBelow('4') || !f.SuitAgreed()) return false;
    if (f.First.Strain == f.Second.Strain || !PartnerPenaltyDoubled() || !OpponentsHoldUndoubled()) return false;
    if (HCP <= 13) {
        PassChosenF = true;
        f.Exit = Round4Exit::Close;
        return true;
    }
    MarkPenaltyDbl();
    MakeDoubleCall();
    f.Decided = true;
    FinishCall();
    f.Exit = Round4Exit::Close;
    return true;
}

} // namespace

void Round4AceAnswerAndLastDoubleRules(Round4Frame& f)
{
    static constexpr RuleOf<Frame> kRules[] = {
        AnswerQuantitativeFourNotrump,
        AnswerBlackwood,
        AnswerGerber,
        GerberOverThreeNotrump,
        SupportSecondSuitStrongly,
        RaisePartnersFourCardSuit,
        ControlOrAskAfterJump,
        FourthSuitWithThreeSuiter,
        SixNotrumpWithThreeSuiter,
        NotrumpShortInPartnersSuit,
        RaiseMajorOverTheirBid,
        PreferenceToSecondMajor,
        AceAskInPartnersAgreedSuit,
        NotrumpAfterForcingNotrump,
        RaisePartnerAfterGameForcingNotrump,
        NotrumpWithSingletonInBidSuit,
        NotrumpClubsThenDiamonds,
        NotrumpBalancedMinorThird,
        BackToFirstSuit,
        RaiseJumpMajorBalanced,
        NotrumpBalancedWithStoppers,
        SlamWithVoidInTheirSuit,
        DoubleTheirSacrifice,
    };
    RunWhileOpen(f, Round4Open, kRules);
}

} // namespace kestrix::late_rounds
