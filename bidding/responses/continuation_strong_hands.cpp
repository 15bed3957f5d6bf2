// The continuation's group for hands of ten or more high-card points that
// no earlier group decided: the bidder's own second call after partner
// passed (new suits, the long suit at any level, notrump, doubles and
// passes over pre-emptive and competitive bids), then the answers after
// doubles, weak twos and passed hands, then raises over interference at the
// four level, splinters, Drury, the unbid-suit chooser and the balanced
// notrump answers. A rule ends the group either with the corrections or
// with the routine's return.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/continuation_readings.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_predicates.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix {

namespace {

using namespace continuation;

enum class Outcome { None, Corrections, Return };
using Rule = Outcome (*)(ContinuationFrame&);

bool FirstVoidIs(WideChar strain) { return SuitOfLength(0) == strain; }
bool TheirFirstBidTwoNotrump(const ContinuationFrame& f) { return f.OppFirst.Level == '2' && f.OppFirst.Strain == 't'; }
// The bidder made the side's first bid and partner has passed since.

Outcome Bid(ContinuationFrame& f, WideChar strain, WideChar level, Outcome outcome = Outcome::Corrections)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
    return outcome;
}

Outcome ReturnNow(ContinuationFrame& f)
{
    f.Ended = true;
    return Outcome::Return;
}

Outcome PassNow(ContinuationFrame& f)
{
    f.PassWanted = true;
    return ReturnNow(f);
}

Outcome Raised(ContinuationFrame& f, WideChar strain, WideChar level)
{
    Bid(f, strain, level);
    f.RaiseMade = true;
    return ReturnNow(f);
}

// ---- The bidder's own second call after partner passed.

Outcome SpadesOverTheirTwoNotrump(ContinuationFrame& f)
{
    if (ContractLevelChar() > '3' || f.SideFirst.Strain >= 'h' || SpadeLen < 4 || HandRank(kSpades, 3) < kJack || ContractStrain() == 's' || !NotBiddersContract())
        return Outcome::None;
    if (!TheirFirstBidTwoNotrump(f) || !OppsOvercalled()) return Outcome::None;
    return Bid(f, 's', '1');
}

Outcome OverWeakJumpOvercallAtGame(ContinuationFrame& f)
{
    if (WeakJumpOvercaller == ' ' || !SideHasNoOvercaller() || ContractLevelChar() < '4' || !NotBiddersContract()) return Outcome::None;
    if (TotalPts < 20 || !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain()) return PassNow(f);
    MakePenaltyDouble(f.Done);
    return Outcome::Corrections;
}

Outcome StrongTwoSuiterShowsSecondSuit(ContinuationFrame& f)
{
    if (AdjPts < 20 || HCP >= 26 || (ContractLevelChar() != '3' && ContractLevelChar() != '4') || !NotBiddersContract()) return Outcome::None;
    // The long suit the test names stays in Strain even when the rule
    // goes no further.
    if (!StrongLongSuitBid(f.Strain)) return Outcome::None;
    const WideChar biddable = NewBiddableSuit();
    if (TwoSuiterLongSuit() != f.Strain || !IsMinorStrain(f.Strain) || !IsMajorStrain(biddable) ||
        HandRank(LetterToSuit(biddable), 2) < kJack || biddable <= ContractStrain())
        return Outcome::None;
    return Raised(f, biddable, '1');
}

Outcome LongSuitOverTakeoutDouble(ContinuationFrame& f)
{
    if (!OppMadeTakeoutDbl() || HCP >= 26 || ContractLevelChar() < '3' || !NotBiddersContract()) return Outcome::None;
    if (PartnerIsPassedHand() && RhoIsPassedHand() && OppAgreedSuit() != 'b') return Outcome::None;
    if (PartnerIsPassedHand() && IsGameReached()) return Outcome::None;
    if (!StrongLongSuitBid(f.Strain)) return Outcome::None;
    Auction.NewLevel = '1';
    f.Done = true;
    return Outcome::Corrections;
}

Outcome NotrumpWithStopperOverThreeLevel(ContinuationFrame& f)
{
    if (!((HCP >= 18 && StopsOppSuit(true)) || (HCP == 17 && HasFirmStopper(true))) || ContractLevelChar() != '3' || !NotBiddersContract())
        return Outcome::None;
    if (HasVoid() || HasSingleton() || f.LongSuitNo == kSpades || f.LongSuitNo == kHearts || TransferDoneF || !RhoHasPassed())
        return Outcome::None;
    return Bid(f, 't', '1');
}

Outcome SecondFiveCardSuitOverTwoNotrump(ContinuationFrame& f)
{
    const WideChar second = SecondFiveCardSuit();
    if (f.SideFirst.Strain <= 'd' || AdjPts < 19 || ContractLevelChar() != '3' || !NotBiddersContract() || !TheirFirstBidTwoNotrump(f) ||
        !OppsOvercalled() || second == '0' || second < 'h')
        return Outcome::None;
    return Bid(f, second, '1');
}

Outcome LongSuitWithAcesOverHighPreempt(ContinuationFrame& f)
{
    if (f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 11 || (ContractLevelChar() != '4' && ContractLevelChar() != '5') || f.OppFirst.Level <= '2') return Outcome::None;
    if (!NotBiddersContract() || ContractDoubled() || !OppsOvercalled() || !IsEnemyConvOn("int_OvercallF")) return Outcome::None;
    if (!IsConvOn("TwoStrongBidF") || !(HasSingleton() || HasVoid()) || CountAces() < 3) return Outcome::None;
    return Bid(f, f.LongSuitCh, '1');
}

Outcome LongSuitAtFourOrSix(ContinuationFrame& f)
{
    if (AdjPts < 22 || (ContractLevelChar() != '4' && ContractLevelChar() != '5') || !NotBiddersContract() || f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 11) return Outcome::None;
    if (!(f.LongSuitCh > f.OppLastSuitCh || CountAces() >= 3) || f.OppFirst.Strain == 't' || !AtMost(f.OppLastSuitNo, 1))
        return Outcome::None;
    return Bid(f, f.LongSuitCh, CountAces() >= 3 ? '6' : '1');
}

Outcome LongSuitOverGameAfterOneLevelOpenings(ContinuationFrame& f)
{
    if (ContractDoubled() || AdjPts < 19 || ContractLevelChar() != '4' || !NotBiddersContract() || f.SideFirst.Level != '1' || f.OppFirst.Level != '1')
        return Outcome::None;
    if (!SideHasNoOvercaller() || f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 11) return Outcome::None;
    return Raised(f, f.LongSuitCh, '1');
}

Outcome LongSuitWithVoidInPreemptSuit(ContinuationFrame& f)
{
    if (HCP < 13 || (ContractLevelChar() != '4' && ContractLevelChar() != '5') || f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 10 || ContractStrain() >= f.LongSuitCh) return Outcome::None;
    if (f.OppFirst.Level < '4' || !OppsOvercalled() || !NotBiddersContract() || !FirstVoidIs(f.OppFirst.Strain) || !RhoHasPassed())
        return Outcome::None;
    return Raised(f, f.LongSuitCh, '1');
}

Outcome LongSuitAndReturn(ContinuationFrame& f)
{
    Bid(f, f.LongSuitCh, '1');
    return ReturnNow(f);
}

Outcome LongSuitWithVoidOverOneLevelOpening(ContinuationFrame& f)
{
    if (AdjPts < 20 || ContractLevelChar() != '4' || !NotBiddersContract() || f.LongSuitLen < 7 || f.OppFirst.Level != '1' || LongSuitScore(f.LongSuitLen) < 10)
        return Outcome::None;
    if (!SideHasNoOvercaller() || !HasVoid() || !IsSuit(f.OppLastSuitNo) || Holds(f.OppLastSuitNo, 3)) return Outcome::None;
    return LongSuitAndReturn(f);
}

Outcome LongSuitWithVoidAfterTheirTwoNotrump(ContinuationFrame& f)
{
    if (ContractLevelChar() < '4' || !NotBiddersContract() || PartnersContract() || ContractDoubled() || f.LongSuitLen < 7) return Outcome::None;
    if (!TheirFirstBidTwoNotrump(f) || LongSuitScore(f.LongSuitLen) < 11 || !SideHasNoOvercaller() || !FirstVoidIs(f.OppLastSuitCh)) return Outcome::None;
    return LongSuitAndReturn(f);
}

Outcome LongSuitOverThreeLevelOpening(ContinuationFrame& f)
{
    if (f.SideFirst.Level != '1' || AdjPts < 19 || !(ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < f.LongSuitCh)) || !NotBiddersContract())
        return Outcome::None;
    if (f.OppFirst.Level != '3' || f.OppFirst.Strain == 't' || f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 9 || !SideHasNoOvercaller())
        return Outcome::None;
    if (Holds(f.OppLastSuitNo, 3) || !IsEnemyConvOn("int_OvercallF")) return Outcome::None;
    return LongSuitAndReturn(f);
}

Outcome BalancingWithVoid(ContinuationFrame& f)
{
    if (TotalPts < 20 || (ContractLevelChar() != '4' && ContractLevelChar() != '5') || !NotBiddersContract() || f.LongSuitLen < 5 || ContractStrain() >= f.LongSuitCh)
        return Outcome::None;
    if (HandRank(f.LongSuitNo, 3) < kJack || !OppsOvercalled() || f.OppFirst.Level < '4' || !IsBalancingSeat() || IsOppVul() ||
        !FirstVoidIs(f.OppFirst.Strain))
        return Outcome::None;
    return LongSuitAndReturn(f);
}

Outcome SixCardSuitWithVoidOverFourLevel(ContinuationFrame& f)
{
    if (ContractStrain() >= f.LongSuitCh || HCP >= 26 || ContractLevelChar() < '4' || !NotBiddersContract() || f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 8) return Outcome::None;
    if (AdjPts < 20 || f.OppFirst.Level != '4' || !FirstVoidIs(f.OppLastSuitCh)) return Outcome::None;
    return LongSuitAndReturn(f);
}

Outcome SecondFiveCardSuitOverFourLevel(ContinuationFrame& f)
{
    const WideChar other = OtherFiveCardSuit();
    if (AdjPts < 21 || ContractLevelChar() != '4' || !NotBiddersContract() || ContractDoubled() || f.OppFirst.Level != '4') return Outcome::None;
    if (TopOfEqualLongSuits() == '0' || other == 'b' || other == '0' || other <= ContractStrain()) return Outcome::None;
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    if (oppSecond.By != ' ') return Outcome::None;
    Bid(f, other, '1');
    return ReturnNow(f);
}

Outcome PenaltyDoubleAtFourOrFive(ContinuationFrame& f)
{
    if ((ContractLevelChar() != '4' && ContractLevelChar() != '5') || !NotBiddersContract() || HCP < 20) return Outcome::None;
    MakePenaltyDouble(f.Done);
    return Outcome::Corrections;
}

Outcome NewSuitOverTheirRaisedTwoNotrump(ContinuationFrame& f)
{
    const WideChar biddable = NewBiddableSuit();
    if (HCP < 18 || AdjPts < 22 || ContractLevelChar() != '4' || !NotBiddersContract() || PartnersContract() || f.SideFirst.Level != '1') return Outcome::None;
    if (!TheirFirstBidTwoNotrump(f) || !StopsOppSuit(false) || biddable == 'b' || biddable <= ContractStrain() || !PartnerIsPassedHand())
        return Outcome::None;
    return Bid(f, biddable, '1');
}

Outcome PassOverHighContract(ContinuationFrame& f)
{
    if (HCP >= 20 || ContractLevelChar() < '4' || !NotBiddersContract()) return Outcome::None;
    return PassNow(f);
}

Outcome DoubleWithShortnessInPreemptSuit(ContinuationFrame& f)
{
    if (HCP < 19 || ContractLevelChar() >= '4' || !NotBiddersContract() || ContractDoubled() || ContractStrain() == 't' || !OppsOvercalled()) return Outcome::None;
    if (f.OppFirst.Level != '3' || f.LongSuitLen != 5 || !ShortInStrain(f.OppLastSuitCh)) return Outcome::None;
    MakeDoubleCall();
    f.Done = true;
    return Outcome::Corrections;
}

Outcome OwnSecondCallAfterPartnersPass(ContinuationFrame& f)
{
    if (!OwnBidPartnerPassed(f)) return Outcome::None;
    static const Rule kFirst[] = {SpadesOverTheirTwoNotrump, OverWeakJumpOvercallAtGame, StrongTwoSuiterShowsSecondSuit};
    for (Rule rule : kFirst) {
        const Outcome o = rule(f);
        if (o != Outcome::None) return o;
    }
    static const Rule kRules[] = {
        LongSuitOverTakeoutDouble,
        NotrumpWithStopperOverThreeLevel,
        SecondFiveCardSuitOverTwoNotrump,
        LongSuitWithAcesOverHighPreempt,
        LongSuitAtFourOrSix,
        LongSuitOverGameAfterOneLevelOpenings,
        LongSuitWithVoidInPreemptSuit,
        LongSuitWithVoidOverOneLevelOpening,
        LongSuitWithVoidAfterTheirTwoNotrump,
        LongSuitOverThreeLevelOpening,
        BalancingWithVoid,
        SixCardSuitWithVoidOverFourLevel,
        SecondFiveCardSuitOverFourLevel,
        PenaltyDoubleAtFourOrFive,
        NewSuitOverTheirRaisedTwoNotrump,
        PassOverHighContract,
        DoubleWithShortnessInPreemptSuit,
    };
    for (Rule rule : kRules) {
        if (f.Done) return Outcome::None;
        const Outcome o = rule(f);
        if (o != Outcome::None) return o;
    }
    return Outcome::None;
}

// ---- After doubles, weak twos and passed hands.

Outcome NewSuitAfterTakeoutDouble(ContinuationFrame& f)
{
    if (DbledCall.Strain == '0' || TotalPts < 16 || !PickUnbidSuit(DbledCall.Strain, f.Strain)) return Outcome::None;
    f.Done = true;
    return Outcome::Corrections;
}

Outcome NotrumpAfterPartnersRedouble(ContinuationFrame& f)
{
    if (!OppMadeTakeoutDbl() || ContractLevelChar() > '1' || !RhoHasPassed() || !TkOutDblMade || f.SideLast.By != 'Z' || f.LongSuitLen >= 6)
        return Outcome::None;
    if (PickUnbidSuit(f.SideFirst.Strain, f.Strain)) return Outcome::None;
    return Bid(f, 't', '1');
}

Outcome FlatRaiseOfMajorOverOvercall(ContinuationFrame& f)
{
    if (!Shape4333() || TotalPts >= 10 || f.Len < 3 || !IsMajorStrain(f.SideLast.Strain) || !OppsOvercalled()) return Outcome::None;
    if (!(ContractLevelChar() == '1' || (ContractLevelChar() == '2' && f.SideLast.Strain > f.OppLastSuitCh))) return Outcome::None;
    Bid(f, f.SideLast.Strain, '1');
    SetSideAgreedSuit(f.Strain);
    if (AdjPts >= 10 && ContractLevelChar() == '1' && f.SideLast.Strain < f.OppLastSuitCh) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return Outcome::Corrections;
}

bool AfterPartnersWeakTwo(const ContinuationFrame& f)
{
    return SideOpenedWeakTwo() && IsPassedHand() && IsPartnerLetter(f.SideFirst.By) && f.SideFirst.Strain != 'c' && !PartnersContract() &&
           ContractLevelChar() >= '3' && f.SideLast.Strain == 'b';
}

Outcome PenaltyDoubleAfterPartnersWeakTwo(ContinuationFrame& f)
{
    if (!AfterPartnersWeakTwo(f) || TotalPts < 16 || !HasLengthInContractStrain() || !HasGoodHoldingInBidSuit() || !ShortInPartnersSuit())
        return Outcome::None;
    if (IsConvOn("BenjF") && f.SideFirst.Strain == 'd') return Outcome::None;
    MakePenaltyDouble(f.Done);
    return Outcome::Corrections;
}

Outcome PassAfterPartnersWeakTwo(ContinuationFrame& f)
{
    if (!AfterPartnersWeakTwo(f) || TotalPts >= 16 || (IsConvOn("BenjF") && f.SideFirst.Strain == 'd')) return Outcome::None;
    return PassNow(f);
}

Outcome FlatTwelve(ContinuationFrame& f)
{
    if (TotalPts != 12 || f.SideFirst.Strain > 'd' || ContractLevelChar() > '2' || !Shape4333()) return Outcome::None;
    if (!((!TheyBidASuit(f) && HCP < 13) || (TheyBidASuit(f) && StopsOppSuit(false)))) return Outcome::None;
    if (ContractLevelChar() == '1') {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    }
    f.Strain = 't';
    f.Done = true;
    return Outcome::Corrections;
}

Outcome PenaltyDoubleOfFiveLevelSave(ContinuationFrame& f)
{
    if (f.SideLast.Strain != 'b' || ContractLevelChar() != '5' || f.SideFirst.Level < '4' || PartnerIsPassedHand() || Auction.Contract.By == 'Z') return Outcome::None;
    if (!SideHasNoOvercaller() || IsPassedHand() || TotalPts < 11 || f.OppFirst.Strain == 't' || f.SideFirst.By == BidLetter ||
        ContractDoubled())
        return Outcome::None;
    if (!StopsOppSuit(true) || !Holds(f.OppLastSuitNo, 3)) return Outcome::None;
    MakePenaltyDouble(f.Done);
    return Outcome::Corrections;
}

Outcome PassAfterPreempt(ContinuationFrame& f)
{
    if (f.SideLast.Strain != 'b' || f.SideFirst.Level < '3') return Outcome::None;
    return PassNow(f);
}

Outcome RaiseOfLongMinorOverFourLevel(ContinuationFrame& f)
{
    const WideChar sl = f.SideLast.Strain;
    const bool longMinor = IsMinorStrain(sl) && Holds(LetterToSuit(sl), 5) && HandRank(LetterToSuit(sl), 3) >= kTen;
    if (!longMinor || !SideHasNoOvercaller() || f.OppFirst.Level != '4' || !IsMinorStrain(f.OppFirst.Strain) || Holds(OppFirstBidSuit(), 2))
        return Outcome::None;
    f.Done = true;
    f.Strain = sl;
    SetSideAgreedSuit(f.Strain);
    f.RaiseMade = true;
    return Outcome::Corrections;
}

Outcome TwoEqualLongSuits(ContinuationFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0' || TotalPts < 10 || !TheyBidASuit(f) || ContractLevelChar() >= '4' || top == f.OppLastSuitCh) return Outcome::None;
    if (!(top > f.SideFirst.Strain || (ContractLevelChar() <= '2' && top > f.OppLastSuitCh))) return Outcome::None;
    f.Done = true;
    f.Strain = top;
    if (IsMajorStrain(top) && !PartnersContract() && ContractLevelChar() == '3' && f.OppLastSuitCh <= 'h') {
        SpecialCallF = true;
        LevelFixedF = true;
    }
    return Outcome::Corrections;
}

Outcome BalancedPassedHandWithoutDrury(ContinuationFrame& f)
{
    if (IsConvOn("DruryF") || ContractLevelChar() != '1' || HCP < 11 || HCP > 12) return Outcome::None;
    const i32 stopped = CountStoppedSuits(false);
    if (!(stopped >= 3 || (stopped == 2 && !TheyBidASuit(f))) || !IsBalanced()) return Outcome::None;
    if (f.Len >= 4 && !(f.SideFirst.Strain == 'c' && !IsConvOn("ACOLF"))) return Outcome::None;
    if (LongestSuit() == kSpades || LongestSuit() == kHearts || !IsPassedHand() || PartnerIsPassedHand()) return Outcome::None;
    if (f.Len == 3 && HandRank(CurSuit, 1) >= kJack) return Outcome::None;
    Bid(f, 't', '2');
    MarkJumpShift('t');
    return Outcome::Corrections;
}

Outcome PassedHandRaiseOrDruryInFourthSeat(ContinuationFrame& f)
{
    if (ContractLevelChar() != '1' || HCP < 10 || HCP > 12 || f.SideLast.Strain < 'h' || f.Len < 3 || !TheyMadeNoBid(f)) return Outcome::None;
    if (LetterToSeat(f.SideFirst.By) == Auction.Dealer || TheyBidASuit(f) || !RhoIsPassedHand() || !LhoIsPassedHand() ||
        PartnerIsPassedHand() || !IsPassedHand())
        return Outcome::None;
    if (!IsConvOn("DruryF")) {
        f.Strain = f.SideLast.Strain;
    } else {
        f.Strain = 'c';
        DruryBidder = BidLetter;
        if (Prefs.ADrury) ReverseDruryAlert = true;
    }
    Auction.NewLevel = '1';
    SetSideAgreedSuit(f.SideLast.Strain);
    f.Done = true;
    return Outcome::Corrections;
}

Outcome PassedHandsLongSuit(ContinuationFrame& f)
{
    if (!IsPassedHand() || ContractLevelChar() != '1' || TheyBidASuit(f) || f.Len >= 4 || f.LongSuitLen < 5 || f.LongSuitCh <= ContractStrain()) return Outcome::None;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    return Outcome::Corrections;
}

Outcome PassedHandsNotrump(ContinuationFrame& f)
{
    if (!IsPassedHand() || ContractLevelChar() > '2' || CountStoppedSuits(false) < 3 || !IsBalanced()) return Outcome::None;
    if ((f.Len >= 4 && f.SideFirst.Strain != 'c') || f.LongSuitNo == kSpades || f.LongSuitNo == kHearts) return Outcome::None;
    if (!PartnersContract() && ContractLevelChar() >= '2' && NotBiddersContract() && !ContractDoubled() && f.SideLast.Strain == 'b' &&
        !StopsOppSuit(false) && !StopsOppSuit(true))
        return Outcome::None;
    if (ContractLevelChar() != '1') {
        Auction.NewLevel = '1';
    } else if (HCP >= 13 && TheyMadeNoBid(f)) {
        Auction.NewLevel = '3';
    } else {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    }
    f.Strain = 't';
    f.Done = true;
    return Outcome::Corrections;
}

Outcome GameRaiseWithLongFitAndShortness(ContinuationFrame& f)
{
    if (f.Len < 6 || f.LongSuitNo == 0 || HandRank(f.LongSuitNo, 2) < kTen || HandRank(f.LongSuitNo, 1) < kQueen) return Outcome::None;
    const bool shortness = HasTwoSingletons() || HasTwoVoids() || (HasVoid() && HasSingleton());
    if (!shortness) return Outcome::None;
    f.Done = true;
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    Auction.NewLevel = IsMajorStrain(f.Strain) ? '4' : '5';
    return Outcome::Corrections;
}

Outcome JumpShiftInSpadesOverHearts(ContinuationFrame& f)
{
    if (f.LongSuitLen < 6 || f.LongSuitNo != kSpades || HandRank(kSpades, 2) < kTen || HandRank(kSpades, 1) < kQueen) return Outcome::None;
    if (f.SideLast.Strain != 'h' || f.Len >= 2 || AdjPts < 19 || TwoSuiterLongSuit() != '0' || TopOfEqualLongSuits() != '0')
        return Outcome::None;
    Bid(f, 's', '2');
    MarkJumpShift('s');
    SetSideCallFlag();
    SetSideFlag(true);
    return Outcome::Corrections;
}

Outcome PassedHandsLongSuitOverPreempt(ContinuationFrame& f)
{
    if (!IsPassedHand() || AdjPts < 13 || f.OppFirst.Level < '3' || !SideHasNoOvercaller() || !LhoIsPassedHand()) return Outcome::None;
    if (f.LongSuitLen < 5 || HandRank(f.LongSuitNo, 3) < kJack) return Outcome::None;
    if (!(ContractLevelChar() == '3' || (ContractLevelChar() == '4' && IsMinorStrain(f.SideLast.Strain) && ContractStrain() < f.LongSuitCh))) return Outcome::None;
    return Bid(f, f.LongSuitCh, '1');
}

Outcome AfterDoublesWeakTwosAndPassedHands(ContinuationFrame& f)
{
    static const Rule kRules[] = {
        NewSuitAfterTakeoutDouble,
        NotrumpAfterPartnersRedouble,
        FlatRaiseOfMajorOverOvercall,
        PenaltyDoubleAfterPartnersWeakTwo,
        PassAfterPartnersWeakTwo,
        FlatTwelve,
        PenaltyDoubleOfFiveLevelSave,
        PassAfterPreempt,
        RaiseOfLongMinorOverFourLevel,
        TwoEqualLongSuits,
        BalancedPassedHandWithoutDrury,
        PassedHandRaiseOrDruryInFourthSeat,
        PassedHandsLongSuit,
        PassedHandsNotrump,
        GameRaiseWithLongFitAndShortness,
        JumpShiftInSpadesOverHearts,
        PassedHandsLongSuitOverPreempt,
    };
    for (Rule rule : kRules) {
        if (f.Done) return Outcome::None;
        const Outcome o = rule(f);
        if (o != Outcome::None) return o;
    }
    return Outcome::None;
}

// ---- Interference at the four level.

Outcome FitAtTheFourLevel(ContinuationFrame& f, WideChar level)
{
    Auction.NewLevel = level;
    f.Done = true;
    SetSideAgreedSuit(f.SideFirst.Strain);
    f.Strain = f.SideLast.Strain;
    SpecialCallF = true;
    LevelFixedF = true;
    return ReturnNow(f);
}

Outcome InterferenceAtTheFourLevel(ContinuationFrame& f)
{
    const WideChar sl = f.SideLast.Strain;
    if (f.Len >= 5) {
        if (AdjPts >= 15 && ContractLevelChar() == '4' && IsMinorStrain(sl)) return FitAtTheFourLevel(f, '5');
        if (AdjPts >= 12 && ContractLevelChar() == '4' && (IsMajorStrain(sl) || sl == 't')) return FitAtTheFourLevel(f, '1');
        if (AdjPts >= 15 && ContractLevelChar() == '5' && IsMinorStrain(sl) && ContractStrain() < sl) return FitAtTheFourLevel(f, '1');
        if (AdjPts >= 11 && ContractLevelChar() == '4' && IsMinorStrain(sl) && !Holds(OppFirstBidSuit(), 3) && ContractStrain() < sl && LhoIsPassedHand())
            return FitAtTheFourLevel(f, '1');
        return PassNow(f);
    }
    if (f.Len == 4 && AdjPts >= 12 && ContractLevelChar() == '4' && sl >= 'h' && ContractStrain() < sl) {
        Bid(f, sl, '1');
        SetSideAgreedSuit(f.SideFirst.Strain);
        SpecialCallF = true;
        LevelFixedF = true;
        return ReturnNow(f);
    }
    if (f.Len >= 3 && AdjPts >= 15 && ContractLevelChar() == '4' && IsMinorStrain(sl) && IsMajorStrain(ContractStrain()) && !Holds(CurSuit, 2) && f.LongSuitNo == 0) {
        Bid(f, sl, '1');
        SetSideAgreedSuit(f.SideFirst.Strain);
        return ReturnNow(f);
    }
    if (f.SideLast.Level == '4' && IsMinorStrain(sl) && OppOpenedWeakTwo() && f.OppFirst.Strain != 'c' && AdjPts >= 10 &&
        (f.Len >= 4 || (f.Len == 3 && HandRank(CurSuit, 1) >= kQueen))) {
        Auction.NewLevel = '1';
        f.Done = true;
        SetSideAgreedSuit(sl);
        // The stronger hands raise too (no cue bid of their suit at this
        // height), with the side's forcing marks.
        f.Strain = sl;
        SpecialCallF = true;
        LevelFixedF = true;
        if (!(AdjPts < 13 && !HasVoid() && (!HasSingleton() || HasSingletonKQJ()))) {
            SetSideCallFlag();
            SetSideFlag(true);
        }
        return ReturnNow(f);
    }
    if (IsPartnerLetter(f.SideFirst.By) && AdjPts >= 14 && ContractLevelChar() == '4' && f.OppFirst.Level == '4' && IsMinorStrain(f.OppFirst.Strain) &&
        !ContractDoubled() && f.LongSuitLen >= 6 && f.LongSuitNo >= 1 && f.LongSuitNo < 3 && LongSuitScore(f.LongSuitLen) >= 9 &&
        !Holds(OppFirstBidSuit(), 3) && f.Len < 4) {
        f.Strain = f.LongSuitCh;
        f.Done = true;
        SpecialCallF = true;
        LevelFixedF = true;
        return Outcome::Corrections;
    }
    const bool raise = IsPartnerLetter(f.SideFirst.By) && AdjPts >= 9 && !PartnersContract() &&
                       (ContractLevelChar() == '4' || (ContractLevelChar() == '5' && ContractStrain() < sl)) && f.OppFirst.Level == '2' && f.OppFirst.Strain != 't' &&
                       !ContractDoubled() && !Holds(OppFirstBidSuit(), 3) && f.Len >= 1 && OppOpenedWeakTwo() &&
                       (IsMajorStrain(f.OppFirst.Strain) || (f.OppFirst.Strain == 'd' && !IsEnemyConvOn("ACOLF")));
    if (!raise) return PassNow(f);
    f.Strain = sl;
    f.Done = true;
    SetSideAgreedSuit(sl);
    SpecialCallF = true;
    LevelFixedF = true;
    f.RaiseMade = true;
    return Outcome::Corrections;
}

// ---- Splinters, Drury, the unbid-suit chooser and notrump.

bool SplinterShortness()
{
    if (HasVoid()) return true;
    return HasSingleton() && HandRank(LetterToSuit(SuitOfLength(1)), 1) < kKing;
}

Outcome SplinterOfLongMinor(ContinuationFrame& f)
{
    if (!IsConvOn("SplinterF") || !SplinterShortness() || AdjPts < 15) return Outcome::None;
    const WideChar first = f.SideFirst.Strain;
    const bool fit = (f.Len >= 5 && first == 'd') || (f.Len >= 6 && first == 'c') ||
                     (f.Len == 5 && first == 'c' && HandRank(kClubs, 5) == kNine) || (f.Len >= 5 && IsConvOn("ACOLF"));
    if (!fit || !NoFourCardMajor() || HandRank(CurSuit, 3) < kTen) return Outcome::None;
    TrySplinterBid(f.Done, f.Strain);
    return Outcome::Corrections;
}

Outcome StrongRaiseOfPartnersMinor(ContinuationFrame& f)
{
    const bool inverted = IsConvOn("VelInvMinorR");
    if (!TheyMadeNoBid(f) || AdjPts < (inverted ? 10 : 13) || f.Len < 5 || !IsMinorStrain(f.SideFirst.Strain) || !NoFourCardMajor() ||
        HandRank(CurSuit, 3) < kJack)
        return Outcome::None;
    f.Strain = f.SideLast.Strain;
    f.Done = true;
    SetSideAgreedSuit(f.SideFirst.Strain);
    Auction.NewLevel = '1';
    if (!inverted) {
        MarkSideJumpBid();
        Auction.NewLevel = '3';
        SetSideFlag(true);
    } else if (Prefs.AVelkorIMR) {
        InvMinorRaiseAlert = true;
    }
    SetSideCallFlag();
    return Outcome::Corrections;
}

Outcome PassedHandDrury(ContinuationFrame& f)
{
    if (ContractLevelChar() != '1' || !IsConvOn("DruryF") || !IsMajorStrain(f.SideLast.Strain) || SideOvercaller() == PartnerLetter() || HCP < 10 || HCP > 11)
        return Outcome::None;
    if (!IsPassedHand() || PartnerIsPassedHand() || !(RhoIsPassedHand() || LhoIsPassedHand())) return Outcome::None;
    DruryResponse(f.Done, f.Strain);
    return Outcome::Corrections;
}

Outcome SplinterWithStrongClubFit(ContinuationFrame& f)
{
    if (!IsConvOn("SplinterF") || !SplinterShortness() || AdjPts < 19 || f.Len < 5 || HandRank(kClubs, 2) != kKing || !NoFourCardMajor() ||
        CountAces() < 2)
        return Outcome::None;
    TrySplinterBid(f.Done, f.Strain);
    return Outcome::Corrections;
}

Outcome UnbidSuitChooserAndAfter(ContinuationFrame& f)
{
    if (IsConvOn("LmtRF") || !PickUnbidSuit('0', f.Strain)) return Outcome::Corrections;
    if (f.LongSuitLen > 0 && HCP >= 16 && f.Strain != f.LongSuitCh) return Outcome::Corrections;
    if (HCP < 16 && f.Strain != f.SideFirst.Strain && ContractLevelChar() >= '3' && f.SideFirst.By == BidLetter) return Outcome::Corrections;
    f.Done = true;
    if (TheyMadeNoBid(f) && !IsConvOn("VelInvMinorR") && HCP >= 18 && f.SideLast.Strain < 'h' && Auction.Contract.By == f.SideLast.By &&
        f.Len < 5 && !AceAskUnsuitable()) {
        StartAceAsk(f.Done, f.Strain);
        return Outcome::Corrections;
    }
    if (f.SideFirst.By == BidLetter && (ContractLevelChar() > '3' || (ContractLevelChar() == '3' && HCP < 19 && f.Strain < ContractStrain()))) return PassNow(f);
    const bool sideSuitKing = HandRank(SideFirstBidSuit(), 1) == kKing || HandRank(SideFirstBidSuit(), 2) == kKing;
    const i32 aces = CountAces();
    if (HCP >= 13 && HasSingleton() && f.Len >= 4 && (AdjPts >= 18 || (AdjPts >= 15 && !HasSingletonKQJ())) &&
        f.Strain == f.SideLast.Strain && PartnersContract() && SideHasNoOvercaller() && (aces >= 2 || (aces == 1 && sideSuitKing))) {
        StartAceAsk(f.ContF9, f.Strain);
        SetSideAgreedSuit(f.SideFirst.Strain);
        f.Done = true;
        return Outcome::Corrections;
    }
    if (((HCP >= 11 && HCP <= 12) || (HCP >= 13 && HCP <= 15 && Shape4333())) && f.SideLast.Strain < 'h' && CountStoppedSuits(false) == 3 &&
        PartnersContract() && TheyMadeNoBid(f) && SideHasNoOvercaller() && IsBalanced() && IsConvOn("ACOLF")) {
        f.Strain = 't';
        if (HCP > 12) {
            Auction.NewLevel = '3';
        } else {
            Auction.NewLevel = '2';
            MarkJumpShift('t');
        }
        return ReturnNow(f);
    }
    if (TheyMadeNoBid(f) && NoFourCardMajor() && HCP >= 13 && HCP <= 18 && f.SideLast.Strain < 'h' && CountStoppedSuits(false) == 3 &&
        PartnersContract() && SideHasNoOvercaller() && IsBalanced() && !IsConvOn("ACOLF")) {
        f.Strain = 't';
        if (HCP > 15) {
            Auction.NewLevel = '3';
        } else {
            Auction.NewLevel = '2';
            MarkJumpShift('t');
        }
        return ReturnNow(f);
    }
    if ((HCP >= 13 || AdjPts >= 13) && f.Strain == f.SideLast.Strain && PartnersContract() && SideHasNoOvercaller()) {
        MarkSideJumpBid();
        Auction.NewLevel = '3';
        SetSideAgreedSuit(f.Strain);
        SetSideCallFlag();
        if (HCP >= 13 && !Prefs.Advanced) SetSideFlag(true);
    }
    return Outcome::Corrections;
}

Outcome RaisesOverHighInterferenceAndNotrump(ContinuationFrame& f)
{
    if (f.Done) return Outcome::Corrections;
    if (f.OppLastSuitCh != ' ' && f.OppLastSuitCh != f.SideLast.Strain && ContractLevelChar() >= '4') return InterferenceAtTheFourLevel(f);
    static const Rule kRules[] = {SplinterOfLongMinor, StrongRaiseOfPartnersMinor, PassedHandDrury, SplinterWithStrongClubFit};
    for (Rule rule : kRules) {
        const Outcome o = rule(f);
        if (o != Outcome::None) return o;
    }
    return UnbidSuitChooserAndAfter(f);
}

} // namespace

void HandsWithTenOrMore(ContinuationFrame& f)
{
    if (f.Done || HCP < 10) return;
    Outcome o = OwnSecondCallAfterPartnersPass(f);
    if (o == Outcome::None) o = AfterDoublesWeakTwosAndPassedHands(f);
    if (o == Outcome::None) o = RaisesOverHighInterferenceAndNotrump(f);
    if (o == Outcome::Return || f.Ended) return;
    CorrectionsOfTheChosenCall(f);
}

} // namespace kestrix
