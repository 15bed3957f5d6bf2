// The third call's sub-decider, middle run: six-card suits, the second suit
// of 6-4 and 5-4 hands, raises of partner's major, notrump rebids by
// strength and stoppers, and the continuations after a two-level response.
#include "bidding/common/hand_tests.h"
#include "bidding/common/other_four_card_suit.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/opener_rebid/third_call_sub_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "bidding/common/four_card_suit.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::third_call_sub {

namespace {

bool LastIsMajorSuit(const SubDecider& d) { return d.LastSuit == kSpades || d.LastSuit == kHearts; }
bool SplinterBidderIsOpponent()
{
    const WideChar by = SplinterBid.Bidder;
    return by != 0 && by != ' ' && by != PartnerLetter() && by != BidLetter;
}

bool SixFourJumpRebid(SubDecider& d)
{
    if (TotalPts >= 16 && TotalPts <= 18 && HCP < 15 && d.LongLen == 6 && RankAt(d.Longest, 5) >= kNine &&
        IsSixFour() && d.LastLen < 3) {
        d.Bid(d.First.Strain, '3');
        MarkSideJumpBid();
    }
    return d.Decided || d.SkipToClosing;
}

bool SixFourShowsFourCardSuit(SubDecider& d)
{
    if (!(TotalPts >= 15 && TotalPts <= 18 && d.LongLen == 6 && IsSixFour() && d.LastLen < 3)) return d.Decided || d.SkipToClosing;
    Auction.NewLevel = '1';
    bool found = false;
    d.Strain = FourCardSuitToBid(false, found);
    SetSideCallFlag();
    const bool firstMajor = IsMajorStrain(d.First.Strain);
    const bool strainMajor = IsMajorStrain(d.Strain);
    if (firstMajor && !strainMajor && !IsConvOn("Forcing1NTF")) {
        if ((d.Last.Strain < d.First.Strain && d.Last.Strain > d.Strain) ||
            (RankAt(d.Longest, 3) >= kTen && RankIn(d.Strain, 2) < kTen)) {
            d.Strain = d.First.Strain;
            ClearSideCallFlag();
        }
    } else if (d.First.Strain < 'h' && strainMajor && HCP < 16) {
        d.Strain = d.First.Strain;
        ClearSideCallFlag();
    } else if (firstMajor && !strainMajor && RankAt(d.Longest, 3) >= kTen) {
        d.Strain = d.First.Strain;
        ClearSideCallFlag();
    }
    // Only a four-card suit found decides; otherwise the level and call flag
    // stay for the rules below.
    d.Decided = found;
    if (d.Decided && d.Strain == d.OppFirst.Strain && d.LongLen >= 6) d.Strain = LongestLetter(d);
    return d.Decided || d.SkipToClosing;
}

bool WeakBalancedPassesPassedPartnersMajor(SubDecider& d)
{
    if (!IsConvOn("ACOLF") && LastIsMajorSuit(d) && HCP < 14 && d.LastLen == 2 && BalancedOr5422() &&
        PartnerIsPassedHand())
        d.ChoosePass();
    return d.Decided || d.SkipToClosing;
}

bool NotrumpOverPartnersMajor(SubDecider& d)
{
    if (!IsConvOn("ACOLF") && LastIsMajorSuit(d) && HCP >= 12 && HCP <= 13 && d.LastLen < 4 && BalancedOr5422())
        d.Bid('t', '1');
    return d.Decided || d.SkipToClosing;
}

bool RaisePartnersMajor(SubDecider& d)
{
    if (LastIsMajorSuit(d) && AdjPts >= 13 && AdjPts <= 16 && d.LastLen >= 4) {
        d.Bid(d.Last.Strain, '1');
        SetSideAgreedSuit(d.Last.Strain);
    }
    return d.Decided || d.SkipToClosing;
}

bool StrongMajorMinorTwoSuiterJumps(SubDecider& d)
{
    const WideChar other = OtherFiveCardSuit();
    if (TwoSuiterLongSuit() != '0' && d.OppFirst.By == ' ' && RankAt(d.Longest, 3) == kQueen && d.LastLen < 3 &&
        d.First.Strain >= 'h' && AdjPts >= 19 && IsConvOn("Forcing1NTF") && (other == 'c' || other == 'd')) {
        d.Bid(d.First.Strain, '3');
        MarkSideJumpBid();
    }
    return d.Decided || d.SkipToClosing;
}

bool TwoSuiterShowsOtherFiveCardSuit(SubDecider& d)
{
    const WideChar other = OtherFiveCardSuit();
    if (TwoSuiterLongSuit() != '0' && d.LastLen < 3 && (AdjPts >= 15 || IsConvOn("Forcing1NTF")) && other != 'b')
        d.Bid(other, '1');
    return d.Decided || d.SkipToClosing;
}

bool RaiseWithTopSupportOverWeakSuit(SubDecider& d)
{
    if (d.LastSuit > 0 && d.OppFirst.By == ' ' && d.LongLen < 7 && d.FirstSuit > 0 && RankAt(d.FirstSuit, 1) < kQueen &&
        RankAt(d.FirstSuit, 2) < kTen && RankAt(d.LastSuit, 2) == kKing && AdjPts >= 14 && d.SideFlag) {
        d.BidKeptLevel(d.Last.Strain);
        SetSideAgreedSuit(d.Last.Strain);
    }
    return d.Decided || d.SkipToClosing;
}

bool SixCardMajorMinimumRebid(SubDecider& d)
{
    if (!(d.First.Strain != 't' && d.FirstSuit < kClubs && TotalPts >= 12 && TotalPts <= 15 &&
          RankAt(d.FirstSuit, 6) != 0))
        return d.Decided || d.SkipToClosing;
    Auction.NewLevel = '1';
    const WideChar newSuit = NewBiddableSuit();
    if (AdjPts >= 13 && newSuit >= 'h' && newSuit != 'b') {
        d.Strain = newSuit;
    } else if (AdjPts >= 19 && d.LastLen < 3 && newSuit != 'b') {
        d.Strain = newSuit;
    } else if (d.First.Level == '1' && d.First.Strain == 's' && d.Last.Level == '2' && d.Last.Strain == 'h' &&
               d.LastLen >= 3 && d.OppFirst.By == ' ') {
        d.Strain = 'h';
        SetSideAgreedSuit('h');
    } else {
        d.Strain = d.First.Strain;
    }
    d.Decided = true;
    const WideChar single = SuitOfLength(1);
    const bool singletonAce = single != 'b' && RankIn(single, 1) == kAce;
    if (d.Strain == d.First.Strain && d.LongLen >= 7 && RankAt(d.Longest, 4) == kJack && HCP < 15 &&
        LongestLetter(d) > d.Last.Strain && CountAces() < 2 && !HasVoid() && KingDoubletonSuit() == '0' &&
        !singletonAce && IsConvOn("Forcing1NTF")) {
        Auction.NewLevel = '4';
    } else if (d.Strain != d.First.Strain && d.FirstLen == 6 && TopOfEqualLongSuits() != '0' && AdjPts >= 19) {
        Auction.NewLevel = '4';
    } else if (d.Strain == d.First.Strain && d.LongLen >= 6 && RankAt(d.Longest, 3) == kQueen && AdjPts >= 16 &&
               LongestLetter(d) > d.Last.Strain) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        if (IsConvOn("Forcing1NTF")) SetSideAgreedSuit(d.Strain);
    }
    return d.Decided || d.SkipToClosing;
}

bool FourteenPointsWithSupport(SubDecider& d)
{
    if (!(TotalPts >= 14 && TotalPts <= 15 &&
          (d.LastLen >= 4 || (d.LastLen == 3 && d.Last.Strain >= 'h' && !IsConvOn("ACOLF")))))
        return d.Decided || d.SkipToClosing;
    if (ContractLevelChar() == '2' && d.SideFlag && (AdjPts >= 18 || (AdjPts >= 15 && d.Last.Strain > 'd')) && HasShortSuit() &&
        IsConvOn("SplinterF")) {
        d.Decided = true;
        PrepareSplinter(d);
        return d.Decided || d.SkipToClosing;
    }
    if (d.Last.Strain < 'h' && PickUnbidSuit(d.First.Strain, d.Strain)) {
        d.Decided = true;
        if (d.Strain == d.Last.Strain) SetSideAgreedSuit(d.Strain);
        return d.Decided || d.SkipToClosing;
    }
    d.Bid(d.Last.Strain, '1');
    SetSideAgreedSuit(d.Last.Strain);
    return d.Decided || d.SkipToClosing;
}

bool PassOverTheirSplinter(SubDecider& d)
{
    if (SplinterBidderIsOpponent()) d.ChoosePass();
    return d.Decided || d.SkipToClosing;
}

bool ThreeNotrumpOverTwoClubs(SubDecider& d)
{
    if (IsBalanced() && d.Last.Strain == 'c' && d.OppFirst.By == ' ' && OtherFourCardSuit() == 'b' && d.LastLen < 4 &&
        ((!IsConvOn("ACOLF") && HCP >= 19) ||
         (IsConvOn("ACOLF") && IsConvOn("T12_14") && HCP >= 18 && HCP <= 19 && !IsNot4333()))) {
        d.Bid('t', '3');
        MarkJumpShift('t');
    }
    return d.Decided || d.SkipToClosing;
}

bool FiveCardSuitOpposingPassedPartnersMajor(SubDecider& d)
{
    if (LastIsMajorSuit(d) && HCP < 14 && d.LastLen < 2 && d.LongLen == 5 && PartnerIsPassedHand())
        d.BidKeptLevel(d.First.Strain);
    return d.Decided || d.SkipToClosing;
}

bool FiveFourShortnessShowsSecondSuit(SubDecider& d)
{
    const WideChar second = SecondSuitChar();
    if (!(IsFiveFour() && d.LastLen < 4 && (HasVoid() || (HasSingleton() && !HasSingletonKQJ())) && second != 'b' &&
          second != d.OppFirst.Strain && (HCP >= 16 || second > d.Last.Strain)))
        return d.Decided || d.SkipToClosing;
    d.Bid(second, '1');
    if (!d.SideFlag && AdjPts >= 19) {
        Auction.NewLevel = ContractLevelPlus(ContractStrain() < second ? 1 : 2);
        MarkJumpShift(second);
    }
    return d.Decided || d.SkipToClosing;
}

bool RaiseOfHeartsOverOneSpade(SubDecider& d)
{
    if (d.LongLen < 6 && d.OppFirst.By == ' ' && d.LastLen >= 3 && d.First.Strain == 's' && d.Last.Strain == 'h') {
        if (HCP >= 15 && !IsConvOn("Forcing1NTF")) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        d.BidKeptLevel('h');
        SetSideAgreedSuit('h');
    }
    return d.Decided || d.SkipToClosing;
}

bool ThreeNotrumpOverGameForce(SubDecider& d)
{
    if (d.First.Strain >= 'h' && d.OppFirst.Level == ' ' && d.SideFlag && OtherFourCardSuit() == 'b' &&
        d.LastLen < 4 && HCP >= 15 && IsBalanced()) {
        d.Bid('t', '3');
        MarkJumpShift('t');
    }
    return d.Decided || d.SkipToClosing;
}

bool AceAskOverGameForceInMinor(SubDecider& d)
{
    if (d.First.Strain < 'h' && d.OppFirst.Level == ' ' && d.SideFlag && OtherFourCardSuit() == 'b' &&
        (d.LastLen >= 4 || (d.LastLen == 3 && RankAt(d.LastSuit, 2) >= kQueen)) && HCP >= 18 && IsBalanced()) {
        SetSideAgreedSuit(d.Last.Strain);
        StartAceAsk(d.Decided, d.Strain);
    }
    return d.Decided || d.SkipToClosing;
}

bool SixteenToEighteenNotrump(SubDecider& d)
{
    if (!(d.LongLen < 6 && d.OppFirst.Level == ' ' && OtherFourCardSuit() == 'b' && d.LastLen < 4 && HCP >= 16 &&
          HCP <= 18 && TopOfEqualLongSuits() == '0'))
        return d.Decided || d.SkipToClosing;
    d.Strain = 't';
    if (IsBalanced() && OtherTwoSuitsStopped()) {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
        d.Decided = true;
        return d.Decided || d.SkipToClosing;
    }
    Auction.NewLevel = '1';
    // After the seat's own jump shift the notrump stays chosen but open.
    if (!HasJumpShifted()) {
        SetSideCallFlag();
        d.Decided = true;
    }
    return d.Decided || d.SkipToClosing;
}

bool MinimumBalancedShowsHeartsOrNotrump(SubDecider& d)
{
    if (!(HCP >= 12 && HCP <= 14 && BalancedOr5422() && OtherTwoSuitsStopped())) return d.Decided || d.SkipToClosing;
    if (d.OppFirst.Strain != 'h' && d.OppSecond.Strain != 'h' && d.First.Strain == 's' && HeartLen >= 4 &&
        AdjPts >= 15) {
        d.Bid('h', '1');
    } else if ((d.OppFirst.Strain == ' ' && !IsConvOn("ACOLF")) || (d.OppFirst.Strain != ' ' && StopsOppSuit(true))) {
        d.Bid('t', '2');
    }
    return d.Decided || d.SkipToClosing;
}

bool OtherFourCardSuitAtTwoLevel(SubDecider& d)
{
    const WideChar other = OtherFourCardSuit();
    // A hand with no other four-card suit has nothing to show here.
    if (ContractLevelChar() == '2' && other != 'b' && d.LongLen >= 1 && d.LongLen <= 5 && d.Last.Strain <= 'd' &&
        d.LastLen < 4 && HCP < 19 && (TotalPts >= 16 || (AdjPts >= 16 && other >= 'h')) && other < d.First.Strain &&
        other > d.Last.Strain && other != d.OppFirst.Strain)
        d.BidKeptLevel(other);
    return d.Decided || d.SkipToClosing;
}

bool StrongFlatHandOverTwoClubs(SubDecider& d)
{
    if (ContractLevelChar() == '2' && d.LastLen < 5 && TotalPts >= 17 && d.Longest == 0 && TopOfEqualLongSuits() == '0' &&
        d.Last.Strain == 'c' && (SpadeLen >= 4 || HeartLen >= 4))
        d.SkipToClosing = true;
    return d.Decided || d.SkipToClosing;
}

bool NotrumpWithFiveThreeThreeTwo(SubDecider& d)
{
    if (d.LastLen < 4 && ContractLevelChar() < '3' && d.Longest < kClubs && HCP <= 15 && d.OppFirst.By == ' ' &&
        Shape5332() && CountStoppedSuits(false) >= 3 && IsConvOn("Forcing1NTF") && !IsConvOn("ACOLF")) {
        d.Bid('t', '1');
        SetSideCallFlag();
    }
    return d.Decided || d.SkipToClosing;
}

bool AcolNotrumpRebid(SubDecider& d)
{
    if (ContractLevelChar() == '2' && d.LastLen < 4 && d.Longest < kClubs && HCP >= 15 && IsBalanced() &&
        FirstUnshownSuitStopped() && (d.OppFirst.By == ' ' || (d.OppFirst.Strain != ' ' && StopsOppSuit(true))) &&
        IsConvOn("ACOLF")) {
        d.Bid('t', '1');
        SetSideCallFlag();
    }
    return d.Decided || d.SkipToClosing;
}

bool NotrumpWithThreeThreeMinors(SubDecider& d)
{
    if (ContractLevelChar() == '2' && ClubLen == 3 && DiamondLen == 3 && d.Longest < kClubs && HCP < 16 && d.Last.Strain < 'h' &&
        Shape5332())
        d.BidKeptLevel('t');
    return d.Decided || d.SkipToClosing;
}

bool FiveThreeThreeTwoRebidsOwnSuit(SubDecider& d)
{
    if (ContractLevelChar() == '2' && d.LastLen < 4 && d.Longest < kClubs && HCP >= 14 && HCP <= 15 && Shape5332())
        d.BidKeptLevel(d.First.Strain);
    return d.Decided || d.SkipToClosing;
}

bool CueBidOfTheirSuit(SubDecider& d)
{
    // A cue bid needs a suit of theirs to name.
    if (ContractLevelChar() == '2' && !PartnerHoldsContract() && Auction.Contract.By != 'D' && d.OppFirst.By != ' ' &&
        d.LongLen < 6 && HCP >= 18 && d.LastLen < 4 && d.Last.Strain < 'h' && d.OppSecond.By == ' ' &&
        RhoIsPassedHand()) {
        d.BidKeptLevel(d.OppFirst.Strain);
        SetSideCallFlag();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    }
    return d.Decided || d.SkipToClosing;
}

bool NewSuitBelowFirstWithValues(SubDecider& d)
{
    const WideChar newSuit = NewBiddableSuit();
    if (ContractLevelChar() == '2' && TotalPts >= 16 && AdjPts >= 19 && d.LongLen <= 6 && d.LastLen <= 3 && newSuit != 'b' &&
        newSuit < d.First.Strain) {
        d.BidKeptLevel(newSuit);
        SetSideCallFlag();
    }
    return d.Decided || d.SkipToClosing;
}

bool RaiseOfTwoLevelResponse(SubDecider& d)
{
    const bool shape = (d.Longest == 0 && TopOfEqualLongSuits() == '0') ||
                       ((d.Longest == kSpades || d.Longest == kHearts) && d.LongLen != 6);
    if (!(ContractLevelChar() == '2' && shape && AdjPts >= 16 && d.LongLen <= 6 && d.LastLen >= 3)) return d.Decided || d.SkipToClosing;
    d.BidKeptLevel(d.Last.Strain);
    SetSideAgreedSuit(d.Last.Strain);
    const bool quietShape = !HasVoid() && (!HasSingleton() || HasSingletonKQJ());
    if (TotalPts < 19 && quietShape) {
        Auction.NewLevel = '1';
    } else if (d.Last.Strain < 'h' && ((HCP < 13 && d.LastLen < 5) || (HCP < 16 && d.LastLen == 3))) {
        Auction.NewLevel = '1';
    } else if (!d.SideFlag) {
        SetJumpLevel();
        MarkSideJumpBid();
    }
    return d.Decided || d.SkipToClosing;
}

} // namespace

void SixCardSuitsAndTwoSuiters(SubDecider& d)
{
    using Rule = RuleOf<SubDecider>;
    static constexpr Rule kRules[] = {
        SixFourJumpRebid,
        SixFourShowsFourCardSuit,
        WeakBalancedPassesPassedPartnersMajor,
        NotrumpOverPartnersMajor,
        RaisePartnersMajor,
        StrongMajorMinorTwoSuiterJumps,
        TwoSuiterShowsOtherFiveCardSuit,
        RaiseWithTopSupportOverWeakSuit,
        SixCardMajorMinimumRebid,
        FourteenPointsWithSupport,
        PassOverTheirSplinter,
        ThreeNotrumpOverTwoClubs,
        FiveCardSuitOpposingPassedPartnersMajor,
        FiveFourShortnessShowsSecondSuit,
        RaiseOfHeartsOverOneSpade,
        ThreeNotrumpOverGameForce,
        AceAskOverGameForceInMinor,
        SixteenToEighteenNotrump,
        MinimumBalancedShowsHeartsOrNotrump,
        OtherFourCardSuitAtTwoLevel,
        StrongFlatHandOverTwoClubs,
        NotrumpWithFiveThreeThreeTwo,
        AcolNotrumpRebid,
        NotrumpWithThreeThreeMinors,
        FiveThreeThreeTwoRebidsOwnSuit,
        CueBidOfTheirSuit,
        NewSuitBelowFirstWithValues,
        RaiseOfTwoLevelResponse,
    };
    if (d.Decided || d.SkipToClosing) return;
    for (Rule rule : kRules)
        if (rule(d)) return;
}

} // namespace kestrix::third_call_sub
