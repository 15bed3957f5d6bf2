// The second half of the second stage after partner's jump shift, tried
// while nothing is chosen: the side's first suit when solid, the passes of
// partner's game or part score, a major or notrump of the hand's own, the
// long suit, control cue bids and ace asks in an agreed suit, partner's
// suit, the answers after the side's two-level opening, and the slam in a
// major after Stayman when they overcalled.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_partner_jump_shift.h"
#include "bidding/two_bids/entries.h"
#include "core/bid_evaluators.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "core/transfers.h"

namespace kestrix::late_rounds {

namespace {

using Block = JumpShiftBlock;

bool SolidSixCardSuitFirst(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.LongLen != 6 || RankAt(f.LongSuit, 4) != kJack || f.SuitAgreed()) return false;
    if (f.Second.Strain == f.Last.Strain || !IsMinorStrain(f.Last.Strain) || f.Second.Strain < 'h') return false;
    if (f.PartnerSuitLen > 3 || !OppsHaveNotBid(f)) return false;
    return ChooseAt(b, '1', f.First.Strain);
}

// With no transfer suit shown the hand is not judged short in it, so the
// pass is left to the suit lengths of the side's own bids.
bool ShortInTransferSuit()
{
    const WideChar strain = SideTransferStrain();
    return IsSuitStrain(strain) && CardOfStrain(strain, 3) == 0;
}

bool PassPartnersMajorAfterNotrump(Block& b)
{
    const Round4Frame& f = b.F;
    if (!ContractAt('4') || f.PartnerSuitLen < 3) return false;
    const bool jumpTransfers = IsConvOn("JTBF");
    const bool shortSecond = f.SecondSuitLen <= 2 && f.Second.Strain != f.Last.Strain && !jumpTransfers;
    const bool misfitTransfer = jumpTransfers && TransferDoneF && SideTransferStrain() != f.Last.Strain && ShortInTransferSuit();
    if (!shortSecond && !misfitTransfer) return false;
    if (f.SuitAgreed() || f.Last.Strain < 'h' || !IsOneNotrump(f.First) || !OppsHaveNotBid(f)) return false;
    return PassNow(b);
}

bool MajorOrNotrumpBetweenMajors(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.LongLen > 6 || f.SuitAgreed() || f.Second.Strain == f.Last.Strain || f.Second.Strain < 'h' || f.Last.Strain < 'h')
        return false;
    if (!OppsHaveNotBid(f) || f.PartnerSuitLen > 3) return false;
    const bool twoLevelNotrump = f.Third.Level == '2';
    const bool flatOneNotrump = f.Third.Level == '1' && Shape4333() && HCP <= 15 && FirstUnshownSuitStopped();
    WideChar strain = f.SecondSuitLen < f.PartnerSuitLen ? f.Last.Strain : f.Second.Strain;
    if (f.Third.Strain == 't' && ContractAtMost('3') && (twoLevelNotrump || flatOneNotrump)) strain = 't';
    if (strain != 't') AgreeOnSuit(strain);
    const bool jump = IsSuitStrain(strain) && strain != f.Last.Strain && AdjPts >= 16;
    return ChooseAt(b, jump ? '4' : '1', strain);
}

bool PassPartnersMinorAfterTwoNotrump(Block& b)
{
    const Round4Frame& f = b.F;
    if (AdjPts > 15 || f.LongLen > 6 || !OppsHaveNotBid(f) || !IsMinorStrain(f.Agreed) || f.Agreed != f.Last.Strain) return false;
    if (!IsTwoNotrump(f.Second)) return false;
    return PassNow(b);
}

bool NotrumpBalancedMinimum(Block& b)
{
    const Round4Frame& f = b.F;
    if (!ContractAtMost('3') || HCP > 14 || !IsBalanced() || f.PartnerSuitLen > 3 || !IsMinorStrain(f.First.Strain)) return false;
    if (f.Second.Level != '1' || f.Second.Strain == f.Last.Strain || f.SecondSuitLen > 3) return false;
    if (!OppsHaveNotBid(f) && !StopsOppSuit(false)) return false;
    return ChooseAt(b, '1', 't');
}

bool NotrumpAfterOwnJumpShift(Block& b)
{
    const Round4Frame& f = b.F;
    if (!f.JumpShifted || !IsBalanced() || !ContractAtMost('3') || HCP > 22 || f.SuitAgreed() || PartnerIsPassedHand())
        return false;
    if (!IsTwoNotrump(f.Third) || !IsMinorStrain(f.First.Strain) || !IsMajorStrain(f.Second.Strain)) return false;
    if (f.Second.Strain != f.Last.Strain || f.PartnerSuitLen > 2) return false;
    return ChooseAt(b, '1', 't');
}

bool PassPassedPartnersFourLevelMinor(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.LongLen > 6 || f.First.Strain != f.Third.Strain || AdjPts > 16) return false;
    if (f.Last.Strain != f.Second.Strain || !IsMinorStrain(f.Last.Strain) || !MadeByPartner(f.Last) || f.Last.Level != '4')
        return false;
    if (f.SuitAgreed() || f.PartnerSuitLen > 3 || !PartnerIsPassedHand()) return false;
    return PassNow(b);
}

bool NotrumpWithLongMinor(Block& b)
{
    const Round4Frame& f = b.F;
    if (!ContractAtMost('3') || !NoAceAskUnderWay() || f.Last.Strain >= 'h' || f.PartnerSuitLen > 3) return false;
    if (!OppsHaveNotBid(f) || f.SuitAgreed() || f.Second.Level != '1') return false;
    if (f.LongLen > 6 || !IsMinorStrain(f.LongLetter) || HCP < 12 || !IsOneNotrump(f.Third) || HasVoid()) return false;
    if (CountStoppedUnshownSuits() < 1) return false;
    return ChooseKept(b, 't');
}

bool LongSuitVoidInPartners(Block& b)
{
    const Round4Frame& f = b.F;
    if (!NoAceAskUnderWay() || f.Last.Strain == 't' || f.Last.Strain != f.Second.Strain || !ContractAtMost('4')) return false;
    if (f.Last.Strain == f.OppFirst.Strain || f.SuitAgreed() || f.PartnerSuitLen != 0 || AdjPts < 16) return false;
    if (f.Third.Strain == f.First.Strain || f.Third.Strain == 't') return false;
    if (f.LongLen < 7 || LongSuitScore(f.LongLen) < 11) return false;
    return ChooseKept(b, f.LongLetter);
}

bool PassFiveOfMinorWithOneAce(Block& b)
{
    const Round4Frame& f = b.F;
    if (!NoAceAskUnderWay() || f.Last.Strain >= 'h' || f.Last.Level != '5' || f.SuitAgreed() || f.PartnerSuitLen < 1) return false;
    if (f.First.Level != '1' || !SideHasNoOvercaller() || !IsOneNotrump(f.Second) || CountAces() > 1) return false;
    return PassNow(b);
}

bool LongSuitShortInPartners(Block& b)
{
    const Round4Frame& f = b.F;
    if (!NoAceAskUnderWay() || !ContractAtMost('3') || f.Last.Strain == 't' || f.Last.Strain == f.OppFirst.Strain) return false;
    if (f.SuitAgreed() || !BelowGame() || f.PartnerSuitLen > 2 || AdjPts < 16) return false;
    if (f.Second.Strain == f.Last.Strain || !IsMajorStrain(f.Second.Strain) || f.SecondSuitLen > 2) return false;
    if (LongSuitScore(f.LongLen) < 10 || SidePreemptedAlone(f) || !FirstUnshownSuitStopped() || !PartnerJumpShifted()) return false;
    return ChooseKept(b, f.LongLetter);
}

bool AceCueInPartnersMinor(Block& b)
{
    const Round4Frame& f = b.F;
    if (!NoAceAskUnderWay() || f.Agreed != f.Last.Strain || !IsMinorStrain(f.Agreed) || !OppsHaveNotBid(f)) return false;
    if (!BelowGame() || !PartnerJumpShifted() || SidePreemptedAlone(f) || f.Agreed == f.Second.Strain) return false;
    const WideChar cue = AceControlCueBid();
    if (cue <= f.Agreed || cue == f.Second.Strain) return false;
    SetSideCallFlag();
    MarkSideCueBid();
    return ChooseKept(b, cue);
}

bool BackToTwoOverOneSuit(Block& b)
{
    const Round4Frame& f = b.F;
    if (!NoAceAskUnderWay() || f.Last.Strain == 't' || !BelowGame() || f.PartnerSuitLen > f.SecondSuitLen) return false;
    if (!f.TwoOverOne || f.LongLen > 5) return false;
    ChooseKept(b, f.Second.Strain);
    AgreeOnSuit(f.Second.Strain);
    return true;
}

bool AceAskOverPartnersSplinter(Block& b)
{
    const Round4Frame& f = b.F;
    if (!NoAceAskUnderWay() || !f.SuitAgreed() || !f.TwoOverOne || !f.SideFlag) return false;
    if (!IsPartnerLetter(SplinterBid.Bidder) || !PartnerJumpShifted() || f.Agreed == f.Second.Strain) return false;
    if (RankAt(CurSuit, 1) >= kAce) return false;
    const i32 aces = CountAces();
    if (aces < 3 && !(aces == 2 && f.Agreed > 'c')) return false;
    if (AdjPts < 17 || FirstSingletonStrain() != f.Second.Strain || RankAt(f.SecondSuit, 1) >= kQueen) return false;
    if (AceAskUnsuitable()) return false;
    return AskForAces(b);
}

bool AceAskWithSingletonInPartners(Block& b)
{
    const Round4Frame& f = b.F;
    if (f.Last.Strain == 't' || !ContractAt('3') || !OppsHaveNotBid(f) || f.SuitAgreed() || f.PartnerSuitLen < 1) return false;
    if (PartnerIsPassedHand() || !IsMinorStrain(f.First.Strain) || AdjPts < 25 || CountAces() < 3) return false;
    if (FirstSingletonStrain() != f.Second.Strain || f.Second.Strain != f.Last.Strain || AceAskUnsuitable()) return false;
    AgreeOnSuit(f.Last.Strain);
    return AskForAces(b);
}

// Partner is the dealer, a passed hand, in a minor-suit auction at the
// four level, and the hand is not worth more.
bool PassedDealerInMinorAtFour(const Round4Frame& f)
{
    if (f.First.Strain != f.Third.Strain || !PartnerIsPassedHand() || !OppsHaveNotBid(f)) return false;
    if (!IsMinorStrain(f.Agreed) || !IsMinorStrain(f.First.Strain)) return false;
    if (ContractBelow('4') || ContractStrain() != f.Agreed || AdjPts > 17) return false;
    return Auction.Dealer == LetterToSeat(PartnerLetter());
}

bool RaisePartnersSuit(Block& b)
{
    const Round4Frame& f = b.F;
    if (!NoAceAskUnderWay() || f.Last.Strain == 't') return false;
    const bool belowSlam =
        ContractBelow('6') && f.Last.Strain != f.OppFirst.Strain && (!f.SuitAgreed() || BelowGame());
    const bool atSlam = ContractAt('6') && (f.SuitAgreed() || (PartnerHoldsContract() && f.PartnerSuitLen >= 1));
    if (!belowSlam && !atSlam) return false;
    if (SidePreemptedAlone(f) || PassedDealerInMinorAtFour(f)) return false;
    if (ContractAt('4') && ContractStrain() == f.First.Strain && AdjPts <= 8) return false;
    ChooseAt(b, '1', f.Last.Strain);
    AgreeOnSuit(f.Last.Strain);
    return true;
}

// The answer after the side's two-level opening makes the call itself:
// the decided flag stays clear and the close makes no second call.
bool TwoOpeningAnswersSplinter(Block& b)
{
    const Round4Frame& f = b.F;
    if (!IsPartnerLetter(SplinterBid.Bidder) || !f.SuitAgreed() || f.Last.Strain == 't' || !NoAceAskUnderWay()) return false;
    if (!PartnerHoldsContract() || ContractStrain() != SplinterBid.Strain) return false;
    if (!SideOpenedWeakTwo() || !SideFirstBidStrongTwo() || !SideStrongTwoAuction()) return false;
    BidAfterTwoOpening();
    return false;
}

bool GrandOrSmallSlamWithVoid(Block& b)
{
    const Round4Frame& f = b.F;
    if (RankAt(CurSuit, 4) < kTen || !f.SuitAgreed() || !ContractAt('5') || f.Agreed != f.Last.Strain) return false;
    if (!NoAceAskUnderWay() || !PartnerHoldsContract()) return false;
    if (!SideOpenedWeakTwo() || !SideFirstBidStrongTwo() || SideStrongTwoAuction()) return false;
    if (!HasVoid() || SuitOfLength(0) != f.Second.Strain || CountAces() < 2 || CountKings() < 2) return false;
    if (AdjPts < 25 || !HasTrumpKing()) return false;
    if (HasTrumpQueen() && AdjPts >= 28) return ChooseAt(b, '7', f.Agreed);
    return ChooseKept(b, f.Agreed);
}

bool MajorSlamOverTheirOvercall(Block& b)
{
    const Round4Frame& f = b.F;
    if (!f.StaymanUsed || !OppsOvercalled() || f.Last.Strain != f.OppFirst.Strain || f.SuitAgreed()) return false;
    if (!PartnerHoldsContract() || f.Last.Level != '4' || f.LongLetter == f.OppFirst.Strain || !PartnerJumpShifted())
        return false;
    const WideChar theirs = f.OppFirst.Strain;
    WideChar strain = f.Last.Strain;
    if (IsMajorStrain(theirs)) strain = f.Last.Strain == 's' ? 'h' : 's';
    const bool rangeAllows = AtLeastForTheRange(AdjPts, 14, 17, 18);
    const bool bottomOfRange = !IsNot4432() && ExactlyForTheRange(HCP, 12, 15, 16);
    const bool majorKingSecond = f.LongLen >= 5 && IsMajorStrain(f.LongLetter) && RankAt(f.LongSuit, 2) == kKing;
    if (rangeAllows && !bottomOfRange && CountAces() >= 2 && majorKingSecond) Auction.NewLevel = '6';
    return ChooseKept(b, strain);
}

const RuleOf<Block> kSecondHalfRules[] = {
    SolidSixCardSuitFirst,
    PassPartnersMajorAfterNotrump,
    MajorOrNotrumpBetweenMajors,
    PassPartnersMinorAfterTwoNotrump,
    NotrumpBalancedMinimum,
    NotrumpAfterOwnJumpShift,
    PassPassedPartnersFourLevelMinor,
    NotrumpWithLongMinor,
    LongSuitVoidInPartners,
    PassFiveOfMinorWithOneAce,
    LongSuitShortInPartners,
    AceCueInPartnersMinor,
    BackToTwoOverOneSuit,
    AceAskOverPartnersSplinter,
    AceAskWithSingletonInPartners,
    RaisePartnersSuit,
    TwoOpeningAnswersSplinter,
    GrandOrSmallSlamWithVoid,
    MajorSlamOverTheirOvercall,
};

} // namespace

void JumpShiftSecondStageSecondHalf(JumpShiftBlock& b) { RunWhileOpen(b, SecondStageOpen, kSecondHalfRules); }

} // namespace kestrix::late_rounds
