// The round-four continuation after a reverse (the answer to partner's
// fourth suit, the placements and slam moves with a minor agreed), the
// slam push over a game after the seat's jump shift, and the side's
// two-level openings: the weak-two continuations, the strong two within a
// weak-two auction, and the strong-two continuations.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_continuation_frame.h"
#include "bidding/slam/entries.h"
#include "bidding/two_bids/entries.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using F = Round4ContinuationFrame;

// Five or more cards in the agreed suit.
bool AgreedSuitLong() { return LengthOf(SideAgreedSuitNum()) >= 5; }
bool AgreedMinorIsPartners(const F& f) { return IsMinorStrain(f.Agreed) && f.Agreed == f.Last.Strain; }
// Responder's major other than partner's suit, held three times: partner's
// suit is not the one to bid.
bool SupportForOtherResponderMajor(const F& f)
{
    return IsMajorStrain(f.Second.Strain) && f.Second.Strain != f.Last.Strain && f.SecondLen >= 3;
}
// Partner's 1NT response, or a one-level minor response at Acol.
bool NotrumpOrAcolMinorResponse(const F& f)
{
    return f.Second.Strain == 't' || (f.Second.Strain <= 'd' && f.Second.Level == '1' && IsConvOn("ACOLF"));
}
bool BenjaminDiamonds(const F& f) { return BenjaminTwosOn() && f.First.Strain == 'd'; }

bool AgreeAndAskForAces(F& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return f.DecidingAceAsk();
}
// Three notrump; a call over a lower contract is a jump, marked as one.
bool JumpToThreeNotrump(F& f, bool jump)
{
    f.DecideAt('3', 't');
    if (jump) MarkJumpShift('t');
    return true;
}

// ---- After a reverse, partner in the fourth suit ----

bool FourthSuitAfterReverse(const F& f)
{
    return ReverseMade && NothingAgreed(f) && !PartnerIsPassedHand();
}
bool PartnerBidFourthSuit(const F& f) { return f.Last.Strain == SideUnbidSuit(); }
bool FourthSuitNoTwoOverOne(const F& f) { return FourthSuitAfterReverse(f) && !f.TwoOverOne && PartnerBidFourthSuit(f); }

bool OtherFiveCardSuitOverFourthSuit(F& f)
{
    if (!FourthSuitNoTwoOverOne(f) || f.LastLen >= 3 || f.SecondLen >= 3) return false;
    const WideChar other = OtherFiveCardSuit();
    if (!NamesABidStrain(other)) return false;
    return f.DecideAt('1', other);
}

bool ThreeNotrumpOverFourthSuit(F& f)
{
    if (!FourthSuitNoTwoOverOne(f) || !ContractAtMost('3') || f.First.Strain > 'd') return false;
    if (f.Second.Strain == f.Last.Strain || f.Second.Strain == 't' || HCP < 15) return false;
    if (f.LastLen >= 3 || f.SecondLen >= 3 || f.LongLen >= 7 || HasVoid()) return false;
    return JumpToThreeNotrump(f, ContractAt('2'));
}

// No fourth-suit test: partner's major after the reverse.
bool FirstSuitAgainOverPartnersMajor(F& f)
{
    if (!FourthSuitAfterReverse(f) || f.TwoOverOne || f.First.Strain > 'd' || !IsMajorStrain(f.Last.Strain)) return false;
    if (f.Second.Strain == f.Last.Strain || f.Second.Strain == 't' || f.SecondLen >= 3 || f.LastLen >= 4) return false;
    if (f.LongLen < 6 || !ContractBelow('3')) return false;
    return f.DecideKept(f.First.Strain);
}

bool RaiseOfPartnersMajorWithThree(F& f)
{
    if (!FourthSuitNoTwoOverOne(f) || f.First.Strain > 'd' || !IsMajorStrain(f.Last.Strain)) return false;
    if (SupportForOtherResponderMajor(f) || f.LastLen != 3 || CurSuitRank(2) < kJack) return false;
    return f.DecideAndAgreeAt('1', f.Last.Strain);
}

bool ThreeNotrumpWithShortnessInPartnersSuits(F& f)
{
    if (!FourthSuitNoTwoOverOne(f) || f.Second.Strain == f.Last.Strain || !IsMajorStrain(f.Second.Strain)) return false;
    if (f.Last.Strain == 't' || HasVoid() || f.First.Strain > 'd' || f.LongLen >= 6) return false;
    const WideChar singleton = FirstSingletonStrain();
    if (HasSingleton() && singleton != f.Second.Strain && singleton != f.Last.Strain) return false;
    return JumpToThreeNotrump(f, ContractBelow('3'));
}

bool FirstSuitOverFourthSuit(F& f)
{
    if (!FourthSuitNoTwoOverOne(f) || SupportForOtherResponderMajor(f)) return false;
    return f.DecideAt('1', f.First.Strain);
}

bool NotrumpOverFourthSuitAfterTwoOverOne(F& f)
{
    if (!FourthSuitAfterReverse(f) || !f.TwoOverOne || !PartnerBidFourthSuit(f)) return false;
    if (!ContractAtMost('3') || f.LastLen >= 4 || !NoShortSuit()) return false;
    return f.DecideAt('1', 't');
}

// ---- After a reverse, a minor agreed ----

bool NotrumpWithStopperOverTheirOvercall(F& f)
{
    if (!ReverseMade || f.StoppedSuits < 3 || !AgreedMinorIsPartners(f) || !IsOneNotrump(f.Second)) return false;
    if (!ContractAtMost('3') || f.LongLen >= 6 || f.GameForce || TotalPts >= 21 || !AgreedSuitLong()) return false;
    if (!OppsOvercalled() || !StopsOppSuit(true) || HasVoid()) return false;
    return f.DecideAt('1', 't');
}

bool MinorAgreedWithStoppers(const F& f)
{
    return ReverseMade && f.StoppedSuits >= 3 && ContractAtMost('3') && AgreedMinorIsPartners(f) && !f.GameForce &&
           AgreedSuitLong();
}

bool AceAskWithStoppersAndSingleton(F& f)
{
    if (!MinorAgreedWithStoppers(f) || !NotrumpOrAcolMinorResponse(f) || AdjPts < 20 || CountAces() < 3) return false;
    if (!HasSingleton() || (HasSingletonKQJ() && AdjPts < 22) || AceAskUnsuitable()) return false;
    return f.DecidingAceAsk();
}

bool NotrumpOrPassWithStoppers(F& f)
{
    if (!MinorAgreedWithStoppers(f) || !IsBetween(TotalPts, 19, 21)) return false;
    if (!NotrumpOrAcolMinorResponse(f) && !PartnerIsPassedHand()) return false;
    if (HCP < 19 && LengthOf(SideAgreedSuitNum()) < 6 && f.StoppedSuits == 3) return f.Pass();
    return f.DecideAt('1', 't');
}

bool ReverseMinorAceAsk(F& f)
{
    if (!ReverseMade || f.GameForce || HCP < 20 || AdjPts < 22 || !IsMinorStrain(f.Agreed) || !AgreedSuitLong())
        return false;
    const i32 aces = CountAces();
    if (aces < 2 || (aces == 2 && f.Agreed != 'd') || !HasShortSuit() || AceAskUnsuitable()) return false;
    return f.DecidingAceAsk();
}

bool SlamWithVoidAndThreeAces(F& f)
{
    if (!ReverseMade || CountAces() != 3 || f.LongLen < 6 || IsOneNotrump(f.Second) || !ContractAt('3')) return false;
    if (AdjPts < 23 || NothingAgreed(f) || !HasVoid()) return false;
    return f.DecideAt('6', f.Agreed);
}

bool MinorAgreedAtThreeWithFewLosers(const F& f)
{
    return ReverseMade && CountAces() >= 2 && f.LongLen <= 6 && !IsOneNotrump(f.Second) && FirstUnshownSuitStopped() &&
           ContractAt('3') && IsMinorStrain(f.Agreed) && AgreedSuitLong() && LosingTricksX2() < 10;
}

// Left open: the cue bid is tested for an ace to show before it is made,
// so the second call is expected to find one; with none the frame passes.
bool AceCueWithShortness(F& f)
{
    if (!MinorAgreedAtThreeWithFewLosers(f) || AdjPts < 22) return false;
    const bool shortness = HasSingletonNotHonour() || (HasSingleton() && AdjPts >= 24) || HasVoid();
    if (!shortness || AceControlCueBid() == '0') return false;
    const WideChar cue = AceControlCueBid();
    MarkSideCueBid();
    return f.DecideKept(cue);
}

bool NotrumpWithFewLosers(F& f)
{
    if (!MinorAgreedAtThreeWithFewLosers(f) || TotalPts < 17 || AdjPts >= 26) return false;
    return f.DecideAt('1', 't');
}

bool ResponderMajorWithShortnessInTheirSuit(F& f)
{
    if (!ReverseMade || !ContractAtMost('3') || f.SecondLen != 3 || !IsMajorStrain(f.Second.Strain)) return false;
    if (CardOfStrain(f.Second.Strain, 1) < kQueen || CountAces() > 2 || f.GameForce || AdjPts > 22) return false;
    if (!AgreedMinorIsPartners(f) || LengthOfStrain(f.Agreed) >= 6) return false;
    if (!IsSuitStrain(f.OppFirst.Strain) || !ShortInStrain(f.OppFirst.Strain)) return false;
    return f.DecideAndAgreeAt('1', f.Second.Strain);
}

bool ReverseAceAskWithLongMinor(F& f)
{
    if (!ReverseMade || CountAces() < 2 || f.GameForce || AdjPts < 22 || !IsMinorStrain(f.Agreed)) return false;
    if (!AgreedSuitLong() || AceAskUnsuitable()) return false;
    return f.DecidingAceAsk();
}

bool SlamAfterJumpWithFit(F& f)
{
    if (!ReverseMade || AdjPts < 22 || !SideJumpBid() || NothingAgreed(f) || PartnerIsPassedHand()) return false;
    return f.DecideAt('6', f.Agreed);
}

// ---- Slam push over a game ----

bool SlamPushOverGame(F& f)
{
    if (!Prefs.Advanced || OppsHaveBid(f) || OppFirstBidSuit() >= 0 || HasPenaltyDoubled() || OppPenaltyDoubled())
        return false;
    if (!ContractAt('4') || BelowGame() || NothingAgreed(f) || !f.JumpShifted || AdjPts < 26 || SideOpenedWeakTwo())
        return false;
    const bool grand = AdjPts >= 34 && HasVoid() && CountAces() == 3 && CountKings() == 3 && CountQueens() == 3;
    return f.DecideAt(grand ? '7' : '6', f.Agreed);
}

// ---- After the side's weak-two opening ----

bool WeakTwoNotClubsNorBenjamin(const F& f)
{
    return SideWeakTwoOn() && f.First.Strain != 'c' && !BenjaminDiamonds(f);
}

// Support for partner's new major: responder's first major where it is
// held nearly as long, else partner's last one.
bool SupportForPartnersMajorAfterWeakTwo(F& f)
{
    if (!SideWeakTwoOn() || SideFirstBidStrongTwo() || f.Second.Strain == f.Last.Strain || f.Last.Strain < 'h')
        return false;
    if (!MadeByPartner(f.Last) || f.LastLen < 3 || AdjPts < 9 || !BelowGame()) return false;
    const WideChar second = f.Second.Strain;
    if (second < 't' && f.SecondLen + 1 >= f.LastLen && second >= 'h') {
        const bool jump = ContractAt('2') || (ContractAt('3') && ContractStrain() < second);
        if (jump) {
            f.DecideAt('4', second);
            MarkSideJumpBid();
        } else {
            f.DecideKept(second);
        }
        SetSideAgreedSuit(second);
        return true;
    }
    f.DecideKept(f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool OwnMajorOverPartnersThreeNotrump(F& f)
{
    if (!SideWeakTwoOn() || !IsMajorStrain(f.First.Strain) || f.Second.Strain != 't') return false;
    if (!CallIs(f.Last, '3', 't') || !MadeByPartner(f.Last) || CardOfStrain(f.First.Strain, 3) < kJack || AdjPts < 9)
        return false;
    if (AdjPts >= 16 && !AceAskUnsuitable()) return AgreeAndAskForAces(f, f.First.Strain);
    return f.DecideAt('1', f.First.Strain);
}

// After partner's notrump response: partner's new higher suit, the own
// major, notrump, or a pass.
bool AnswerOverPartnersNotrumpResponse(F& f)
{
    if (!WeakTwoNotClubsNorBenjamin(f) || OppsHaveBid(f) || !NothingAgreed(f) || f.Second.Strain != 't') return false;
    if (f.LastLen >= 3) return false;
    Auction.NewLevel = '1';
    if (f.Last.Strain > f.First.Strain && f.Last.Strain != 't' && IsTwoNotrump(f.Second)) {
        if (f.LastLen < 2 || AdjPts < 10) return f.Pass();
        f.DecideKept(f.Last.Strain);
        SetSideAgreedSuit(f.Last.Strain);
        return true;
    }
    if (f.First.Strain >= 'h' && !CallIs(f.Last, '3', 't')) return f.DecideKept(f.First.Strain);
    if (ContractLevelChar() > '3' || CallIs(f.Last, '3', 't')) return f.Pass();
    return f.DecideKept('t');
}

bool AgreedApartAfterTwoNotrumpAsk(const F& f)
{
    return ContractAtMost('4') && f.First.Strain != 'c' && IsTwoNotrump(f.Second) && f.Agreed != f.Last.Strain &&
           f.Agreed != f.Third.Strain && f.Third.Strain != f.Last.Strain && !BenjaminDiamonds(f);
}

bool AceAskAfterTwoNotrumpAsk(F& f)
{
    if (!SideWeakTwoOn() || !AgreedApartAfterTwoNotrumpAsk(f) || OppsHaveBid(f) || f.Agreed < 'h') return false;
    if (AdjPts < 12 || (AdjPts < 16 && !HasShortSuit()) || !AcesForSlamWithTrumpKing()) return false;
    return f.DecidingAceAsk();
}

bool AgreedSuitAfterTwoNotrumpAsk(F& f)
{
    if (!SideWeakTwoOn() || !AgreedApartAfterTwoNotrumpAsk(f) || NothingAgreed(f)) return false;
    if (AdjPts >= 12 && f.Agreed == 'd') return f.DecideAt('5', f.Agreed);
    return f.DecideAt('1', f.Agreed);
}

bool ResponderMajorAfterOwnTwoNotrump(F& f)
{
    if (!WeakTwoNotClubsNorBenjamin(f) || !NothingAgreed(f) || !IsTwoNotrump(f.Third)) return false;
    if (f.Last.Strain == f.Second.Strain || f.Second.Strain == 't' || !PartnerHoldsContract()) return false;
    if (f.LastLen != f.SecondLen || f.Second.Strain < 'h' || f.Last.Strain > 'd') return false;
    f.DecideKept(f.Second.Strain);
    SetSideAgreedSuit(f.Second.Strain);
    return true;
}

bool NotrumpAfterWeakTwoDiamonds(F& f)
{
    if (!SideWeakTwoOn() || OppsHaveBid(f) || SideFirstBidStrongTwo() || f.First.Strain != 'd') return false;
    if (f.SecondLen > 3 || f.LastLen >= 3 || BlackwoodAsker != 'b' || !ContractAtMost('3')) return false;
    if (f.Second.Strain == f.Last.Strain || !NothingAgreed(f) || !SideCallFlag() || HasVoid()) return false;
    return f.DecideKept('t');
}

bool PassAfterWeakTwo(F& f)
{
    if (!WeakTwoNotClubsNorBenjamin(f)) return false;
    if (BlackwoodAsker == BidLetter || IsPartnerLetter(BlackwoodAsker)) return false;
    return f.Pass();
}

// A strong two within the weak-two auction: every path ends the routine.
bool StrongTwoInWeakTwoAuction(F& f)
{
    if (!SideWeakTwoOn() || !SideFirstBidStrongTwo()) return false;
    const i32 before = RecordedCallCount();
    f.Decided = true;
    if (!NoSlamStep()) {
        ContinueSlamConvEx(false, f.Decided);
        f.Decided = true;
        return f.EndAfterHandOver(before);
    }
    if (f.Last.By == f.First.By) return f.Pass();
    const bool partnerOpened = MadeByPartner(f.First);
    const bool noSecondBid = CallIsBlank(f.Second);
    if (partnerOpened && CallIs(f.Third, '3', 't') && noSecondBid && ContractDoubled() && PartnerPenaltyDoubled() &&
        f.LongLen >= 7 && (ContractBelow('5') || (ContractAt('5') && ContractStrain() < f.LongLetter)))
        return f.BidAt('1', f.LongLetter);
    if (IsPartnerLetter(GerberAsker) && f.Third.Strain == 't' && CallIs(f.Last, '4', 'c')) {
        BlackwoodReply(f.Strain);
        return f.BidKept(f.Strain);
    }
    if (f.Last.By == 'D' && ContractDoubled() && SideStrongTwoAuction() && PartnerPenaltyDoubled()) return f.Pass();
    const WideChar by = ContractByLetter();
    if (MadeByBidder(f.First) && !NothingAgreed(f) && AdjPts >= 26 && noSecondBid && by != 'D' && by != BidLetter &&
        !IsPartnerLetter(by) && (ContractBelow('6') || (ContractAt('6') && ContractStrain() < f.Agreed)))
        return f.BidAt('1', f.Agreed);
    BidAfterTwoOpening();
    return f.EndAfterHandOver(before);
}

// ---- After a strong two ----

bool StrongTwoAuction() { return IsConvOn("TwoStrongBidF"); }

bool SlamInLongSuitOverNotrump(F& f)
{
    if (!StrongTwoAuction() || f.LongLen < 6 || f.First.Level != '2' || f.Last.Strain != 't') return false;
    if (f.Second.Strain > 'd' || IsBlankLetter(f.Second.Strain)) return false;
    return f.DecideAt('6', f.LongLetter);
}

// Left open: no other biddable suit gives 'b', and the frame then passes
// rather than make a call with no strain.
bool AnotherSuitOverPartnersJumpShift(F& f)
{
    if (!StrongTwoAuction() || f.LongLen < 6 || f.First.Level != '2' || !PartnerJumpShifted()) return false;
    if (f.Last.Strain != 't') return false;
    return f.DecideAt('1', AnotherBiddableSuit());
}

bool RebidOverTwoNotrumpResponse(F& f)
{
    if (!StrongTwoAuction() || TotalPts >= 32 || !SideOpenedStrongTwo() || !IsTwoNotrump(f.Second)) return false;
    if (f.Last.Strain == 't') return false;
    Auction.NewLevel = '1';
    const bool fit = f.LastLen >= 3 || (f.LastLen == 2 && CurSuitRank(2) >= kJack);
    if (Prefs.Advanced && ContractAtMost('3') && f.LongLen == 5 && RankAt(f.LongSuit, 1) < kKing && TotalPts < 25 &&
        f.First.Strain <= 'd' && IsMajorStrain(f.Last.Strain) && fit) {
        f.DecideKept(f.Last.Strain);
        SetSideAgreedSuit(f.Last.Strain);
        return true;
    }
    if (ContractAtMost('3') && TotalPts >= 25) return f.DecideKept('t');
    return f.DecideKept(f.First.Strain);
}

bool AceAskOverNotrumpResponse(F& f)
{
    if (!StrongTwoAuction()) return false;
    const bool strongTwo = SideOpenedStrongTwo();
    if (strongTwo && (f.Last.Strain != 't' || LenInSideFirstBidSuit() < 6 || CountAces() < 3 || !HasShortSuit()))
        return false;
    if (!ContractAtMost('4') || TotalPts < 21 || f.Second.Strain != 't' || f.Second.Level < '2') return false;
    if (OppsHaveBid(f) || AceAskUnsuitable()) return false;
    if (strongTwo) SetSideAgreedSuit(f.First.Strain);
    return f.DecidingAceAsk();
}

bool SlamStepAfterStrongTwo(F& f)
{
    if (!StrongTwoAuction() || !SideOpenedStrongTwo() || NoSlamStep()) return false;
    const i32 before = RecordedCallCount();
    ContinueSlamConvEx(false, f.Decided);
    return f.EndAfterHandOver(before);
}

} // namespace

void Round4ContinuationReverseAndTwoBidRules(Round4ContinuationFrame& f)
{
    static constexpr RuleOf<Round4ContinuationFrame> kRules[] = {
        OtherFiveCardSuitOverFourthSuit,
        ThreeNotrumpOverFourthSuit,
        FirstSuitAgainOverPartnersMajor,
        RaiseOfPartnersMajorWithThree,
        ThreeNotrumpWithShortnessInPartnersSuits,
        FirstSuitOverFourthSuit,
        NotrumpOverFourthSuitAfterTwoOverOne,
        NotrumpWithStopperOverTheirOvercall,
        AceAskWithStoppersAndSingleton,
        NotrumpOrPassWithStoppers,
        ReverseMinorAceAsk,
        SlamWithVoidAndThreeAces,
        AceCueWithShortness,
        NotrumpWithFewLosers,
        ResponderMajorWithShortnessInTheirSuit,
        ReverseAceAskWithLongMinor,
        SlamAfterJumpWithFit,
        SlamPushOverGame,
        SupportForPartnersMajorAfterWeakTwo,
        OwnMajorOverPartnersThreeNotrump,
        AnswerOverPartnersNotrumpResponse,
        AceAskAfterTwoNotrumpAsk,
        AgreedSuitAfterTwoNotrumpAsk,
        ResponderMajorAfterOwnTwoNotrump,
        NotrumpAfterWeakTwoDiamonds,
        PassAfterWeakTwo,
        StrongTwoInWeakTwoAuction,
        SlamInLongSuitOverNotrump,
        AnotherSuitOverPartnersJumpShift,
        RebidOverTwoNotrumpResponse,
        AceAskOverNotrumpResponse,
        SlamStepAfterStrongTwo,
    };
    RunWhileOpen(f, ContinuationOpen, kRules);
}

} // namespace kestrix::late_rounds
