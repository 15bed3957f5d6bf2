// The third call's sub-decider, first run after the pre-empt rules: strong
// hands that ask for aces, splinter, jump in their own suit, show a second
// suit or bid notrump by range, and the longest unbid suit of a strong hand.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/new_suit_rebid_choosers.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/opener_rebid/third_call_sub_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::third_call_sub {

namespace {


void AskForAces(SubDecider& d)
{
    SetSideAgreedSuit(d.Last.Strain);
    StartAceAsk(d.Decided, d.Strain);
}

bool MinimumTwoSuiterRebidsFirstSuit(SubDecider& d)
{
    if (TwoSuiterLongSuit() != '0' && d.LastLen < 3 && HCP < 12 && d.SideFlag && !(SpadeLen >= 6 && HeartLen >= 5))
        d.BidKeptLevel(d.First.Strain);
    return d.Decided;
}

bool AceAskOverTwoHeartsWithShortness(SubDecider& d)
{
    if (AdjPts >= 18 && d.Last.Strain == 'h' && d.LastLen >= 4 && d.Last.Level == '2' && HasShortSuit() &&
        !AceAskUnsuitable())
        AskForAces(d);
    return d.Decided;
}

bool AceAskWithAceDoubleton(SubDecider& d)
{
    if (!(AdjPts >= 19 && d.LastLen >= 4 && d.Last.Level == '2' && !HasShortSuit() && HasTwoDoubletons())) return d.Decided;
    bool aceDoubleton = false;
    {
        // The side-suit test moves the chosen-suit mark that the card play
        // reads; the auction leaves it as it found it.
        CursorScope keep(ChosenSuit);
        aceDoubleton = FindAceDoubletonSideSuit();
    }
    if (aceDoubleton && CountAces() >= 3 && RankAt(d.LastSuit, 2) >= kQueen) AskForAces(d);
    return d.Decided;
}

bool SixSpadesOverTwoHearts(SubDecider& d)
{
    if (AdjPts >= 17 && d.Last.Strain == 'h' && d.LastLen >= 4 && d.Last.Level == '2' && d.Longest == kSpades &&
        d.LongLen >= 6) {
        MarkSideJumpBid();
        d.Bid('s', '3');
    }
    return d.Decided;
}

bool SplinterInSupportOfPartnersMinor(SubDecider& d)
{
    if (!(IsConvOn("SplinterF") && PartnerHoldsContract() && d.First.Strain != 't' && OppLastSuit() == ' ' &&
          d.Last.Strain < 'h' && d.LastLen >= 4 && RankAt(d.LastSuit, 2) >= kQueen && HCP >= 16 && HasShortSuit()))
        return d.Decided;
    SetSideAgreedSuit(d.Last.Strain);
    d.Strain = HasVoid() ? SuitOfLength(0) : SuitOfLength(1);
    // The splinter record names the short suit the bid shows.
    SplinterBid.Bidder = BidLetter;
    SplinterBid.Strain = d.Strain;
    if (Prefs.ASplintB) SplinterAlert = true;
    Auction.NewLevel = '4';
    d.Decided = true;
    return d.Decided;
}

bool JumpRaiseOfTwoLevelResponse(SubDecider& d)
{
    if (!(!IsConvOn("Forcing1NTF") && (AdjPts >= 19 || (AdjPts >= 17 && d.Last.Strain >= 'h')) && d.LastLen >= 4 &&
          d.Last.Level == '2'))
        return d.Decided;
    SetJumpLevel();
    if (Auction.NewLevel == '4') MarkSideJumpBid();
    d.Strain = d.Last.Strain;
    SetSideAgreedSuit(d.Strain);
    SetSideFlag(true);
    SetSideCallFlag();
    d.Decided = true;
    return d.Decided;
}

bool StrongTwoSuiterShowsSecondSuit(SubDecider& d)
{
    const WideChar second = SecondFiveCardSuit();
    // A two-suiter always holds its second five-card suit; without one there
    // is no strain to bid.
    if (!(TotalPts >= 19 && d.LongLen >= 6 && d.LastLen < 4 && TwoSuiterLongSuit() != '0' && second != '0')) return d.Decided;
    d.Bid(second, '1');
    if (!IsConvOn("Forcing1NTF") || PartnerIsPassedHand()) {
        SetNextLevel();
        MarkJumpShift(second);
        SetSideFlag(true);
        SetSideCallFlag();
    }
    return d.Decided;
}

bool StrongLongSuitRebid(SubDecider& d)
{
    if (TotalPts >= 19 && ((d.LongLen >= 7 && d.Longest <= 2 && SecondSuitChar() == 'b') || d.LongLen >= 8) &&
        d.LastLen < 4) {
        SetNextLevel();
        d.BidKeptLevel(LongestLetter(d));
        MarkSideJumpBid();
    }
    return d.Decided;
}

bool StrongBalancedShape(const SubDecider& d)
{
    const bool strength = (HCP >= 18 && HCP <= 19 && (Shape4333() || IsConvOn("Forcing1NTF"))) ||
                          (TotalPts >= 19 && TotalPts <= 20 && IsBalanced() && !IsConvOn("ACOLF"));
    const bool longSuit = d.Longest <= kHearts || (d.Longest == kDiamonds && d.LastLen < 4);
    return strength && longSuit && !PartnerIsPassedHand();
}

bool StrongBalancedHand(SubDecider& d)
{
    if (!StrongBalancedShape(d)) return d.Decided;
    if (d.LongLen >= 6 && d.Last.Strain <= 'h' &&
        (!d.SideFlag || RankAt(d.Longest, 4) == kJack ||
         (RankAt(d.Longest, 1) == kKing && RankAt(d.Longest, 4) == kTen))) {
        d.Bid(d.First.Strain, '3');
        if (d.SideFlag && IsConvOn("Forcing1NTF")) SetSideAgreedSuit(d.First.Strain);
        MarkSideJumpBid();
        return d.Decided;
    }
    const WideChar newSuit = NewBiddableSuit();
    if (d.LongLen >= 5 && d.SideFlag && newSuit != 'b') {
        d.BidKeptLevel(newSuit);
        return d.Decided;
    }
    if ((d.UnbidStopped >= 2 && d.UnbidConsidered == 2) || (d.UnbidStopped >= 3 && d.UnbidConsidered == 3)) {
        d.Strain = 't';
        if (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && !IsConvOn("Forcing1NTF"))) {
            MarkJumpShift('t');
            Auction.NewLevel = '3';
        } else if (d.First.Strain == 's' && newSuit == 'h' && d.Last.Strain == 'd') {
            d.Strain = 'h';
        }
        d.Decided = true;
    }
    return d.Decided;
}

// The notrump range of the three-notrump rebid follows the side's opening
// ranges: weak twos with the notrump range, else strong twos.
bool InThreeNotrumpRange()
{
    if (IsConvOn("TwoWeakBidF")) {
        if (IsConvOn("T12_14")) return HCP >= 20 && HCP <= 22;
        if (IsConvOn("T15_17")) return HCP >= 20 && HCP <= 21;
        if (IsConvOn("T16_18")) return HCP >= 21 && HCP <= 22;
    }
    if (IsConvOn("TwoStrongBidF")) return HCP >= 19 && HCP <= 21;
    return false;
}

bool ThreeNotrumpWithBothUnbidSuitsStopped(SubDecider& d)
{
    if (!(!IsConvOn("ACOLF") && d.LastLen < 4 && d.UnbidStopped == 2 && d.UnbidConsidered == 2 &&
          ((d.First.Strain <= 'd' && StopsOppSuit(false)) || d.OppFirst.By == ' ') && InThreeNotrumpRange() &&
          d.Last.Strain <= 'd' && d.Last.Strain != d.First.Strain && !HasShortSuit() &&
          !(d.LongLen >= 6 && LongSuitScore(d.LongLen) >= 10 && AdjPts >= 22 && d.Longest <= kHearts)))
        return d.Decided;
    d.Bid('t', '3');
    if (d.SideFlag && d.OppFirst.By == ' ')
        Auction.NewLevel = '1';
    else if (ContractLevelChar() == '2')
        MarkJumpShift('t');
    return d.Decided;
}

// The steps after the chooser; false when the rule ends undecided.
bool AdjustLongestUnbidSuit(SubDecider& d)
{
    const WideChar s = d.Strain;
    const i32 aces = CountAces();
    if (d.LongLen >= 5 && s != d.First.Strain && d.First.Strain < 'h') {
        d.Bid(d.First.Strain, '3');
        MarkSideJumpBid();
        return true;
    }
    if (IsSuitStrain(s) && ContractLevelChar() <= '2' && d.First.Strain >= 'h' && RankIn(s, 4) == 0 && IsBalanced() &&
        Shape4333()) {
        d.Strain = 't';
        if (IsConvOn("ACOLF") && HCP == 19) {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        } else {
            SetSideCallFlag();
        }
        return true;
    }
    if (AdjPts >= 19 && d.LastLen >= 3 && d.SideFlag) {
        d.Strain = d.Last.Strain;
        SetSideAgreedSuit(d.Strain);
        return true;
    }
    if (AdjPts >= 19 && d.First.Strain >= 'h' && s < 'h' && d.LongLen >= 6 && LongSuitScore(d.LongLen) >= 11 &&
        (aces >= 2 || (aces == 1 && (RankAt(d.Longest, 1) == kKing || RankAt(d.Longest, 2) == kKing))) &&
        ((HasSingleton() && (AdjPts >= 22 || !HasSingletonKQJ())) || HasVoid())) {
        d.Bid(d.First.Strain, '3');
        MarkSideJumpBid();
        return true;
    }
    if ((TotalPts >= 19 || (TotalPts >= 16 && d.First.Strain >= 'h')) && s < d.Last.Strain && s != d.First.Strain &&
        RankIn(s, 4) != 0) {
        Auction.NewLevel = '1';
        SetSideCallFlag();
        SetSideFlag(true);
        return true;
    }
    if (d.LongLen == 6 && ContractLevelChar() == '2' && s > d.Last.Strain && s != LongestLetter(d)) return true;
    if (d.LongLen >= 6 && RankAt(d.Longest, 2) >= kTen) {
        Auction.NewLevel = (ContractLevelChar() == '2' && (!d.SideFlag || AdjPts >= 22)) ? '3' : '1';
        if (Auction.NewLevel == '3') MarkSideJumpBid();
        SetSideCallFlag();
        d.Strain = d.First.Strain;
        SetSideFlag(true);
        return true;
    }
    if (s == 'b') return false;
    Auction.NewLevel = '1';
    SetSideCallFlag();
    return true;
}

bool StrongHandLongestUnbidSuit(SubDecider& d)
{
    if (!(HCP >= 19 && !PartnerIsPassedHand())) return d.Decided;
    ChooseLongestUnbidSuit(d.Decided, d.Strain);
    if (!d.Decided) return d.Decided;
    if (!AdjustLongestUnbidSuit(d)) d.Decided = false;
    return d.Decided;
}

bool StrongHandJumpsInUnbidSuit(SubDecider& d)
{
    if (!(HCP >= 19 && !PartnerIsPassedHand())) return d.Decided;
    ChooseLongestUnbidSuit(d.Decided, d.Strain);
    const bool strainOrNotrump = IsSuitStrain(d.Strain) || d.Strain == 't';
    if (d.Strain != d.Last.Strain && strainOrNotrump && d.Last.Strain != 't') {
        if (ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < d.Strain)) {
            Auction.NewLevel = '3';
            d.Decided = true;
        }
    } else {
        d.Decided = false;
    }
    return d.Decided;
}

bool PassedPartnersTwoOverOne(SubDecider& d)
{
    if (!(TotalPts >= 19 && PartnerIsPassedHand() && SideTwoOverOne())) return d.Decided;
    if (ContractLevelChar() == '2' &&
        ((HCP >= 19 && HCP <= 20 && !IsConvOn("ACOLF")) ||
         (HCP >= 18 && HCP <= 19 && IsConvOn("ACOLF") && Shape4333())) &&
        (d.LongLen < 5 || (d.LongLen == 5 && LongestSuit() >= kClubs)) && !HasVoid()) {
        d.Bid('t', '3');
        MarkJumpShift('t');
        return d.Decided;
    }
    ChooseLongestUnbidSuit(d.Decided, d.Strain);
    if (!d.Decided) return d.Decided;
    const i32 aces = CountAces();
    const WideChar second = SecondSuitChar();
    if (d.LongLen >= 6 && ContractLevelChar() == '2' && RankAt(d.Longest, 4) == kJack && second == 'b') {
        d.Bid(LongestLetter(d), '3');
        MarkSideJumpBid();
    } else if (d.Strain != d.First.Strain && d.Strain != d.Last.Strain && RankIn(d.Strain, 4) == 0 &&
               d.LastLen >= 3 && RankAt(d.LastSuit, 1) >= kQueen && aces >= 3 && AdjPts >= 23 && HasSingleton() &&
               !AceAskUnsuitable()) {
        AskForAces(d);
    } else if (d.LongLen >= 6 && ContractLevelChar() == '2' && RankAt(d.Longest, 3) >= kTen && Intervener == BidLetter &&
               second == 'b') {
        d.Bid(LongestLetter(d), '3');
        MarkSideJumpBid();
    } else if (d.LongLen >= 6 && ContractLevelChar() == '2' && RankAt(d.Longest, 3) >= kJack && d.Longest <= kHearts &&
               IsMinorStrain(second) && aces == 3 && d.LastLen == 0) {
        d.Bid(LongestLetter(d), '3');
        MarkSideJumpBid();
    }
    return d.Decided;
}

// Runs whether or not a call is decided, and replaces it.
void SixCardSuitBesideTheirSuit(SubDecider& d)
{
    const i32 losers = LosingTricksX2();
    if (d.LongLen == 6 && ContractLevelChar() == '2' && ((losers <= 10 && TotalPts >= 13) || (losers <= 8 && TotalPts >= 12)) &&
        OtherFourCardSuitOrNT() == d.OppFirst.Strain)
        d.Bid(LongestLetter(d), '1');
}

bool CueBidWithStrongLongSuit(SubDecider& d)
{
    const WideChar theirs = OppLastSuit();
    if (d.LastLen < 4 && TotalPts >= 18 && d.LongLen >= 7 && RankAt(d.Longest, 2) >= kTen &&
        d.First.Strain >= 'h' && theirs != ' ') {
        d.Bid(theirs, '1');
        SetSideFlag(true);
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideCallFlag();
    }
    return d.Decided;
}

void JumpRebidOfOwnSuit(SubDecider& d)
{
    const bool forcingNotrump = IsConvOn("Forcing1NTF");
    const bool weakDiamondShape =
        d.Last.Strain == 'c' && d.FirstLen == 6 && d.First.Strain == 'd' && !forcingNotrump;
    const bool weakDiamond = weakDiamondShape && LongSuitScore(d.LongLen) < 10;
    const bool solid = ContractLevelChar() == '2' && d.LongLen >= 8 && LongSuitScore(d.LongLen) >= 11 && HasVoid();
    if (!weakDiamond) {
        if (d.First.Strain <= d.Last.Strain || solid)
            SetJumpLevel();
        else
            SetNextLevel();
    }
    d.Strain = d.First.Strain;
    if (!solid && !weakDiamond) MarkSideJumpBid();
    if (PartnerHoldsContract() && d.Longest > 0 && d.FirstLen >= 6 && RankAt(d.Longest, 3) == kQueen &&
        (d.FirstLen >= 7 || RankAt(d.Longest, 4) == kTen) && !weakDiamondShape)
        SetSideAgreedSuit(d.First.Strain);
    if (forcingNotrump) {
        SetSideFlag(true);
    } else if (d.First.Strain > d.Last.Strain && ContractLevelChar() == '2' && d.LongLen >= 6 && LongSuitScore(d.LongLen) < 9 &&
               SecondSuitChar() == 'b' && HasSingletonKQJ() && AdjPts < 19 && d.LastLen < 4) {
        Auction.NewLevel = '1';
        ClearSideJumpBid();
    }
    SetSideCallFlag();
    d.Decided = true;
}

bool SeventeenPointsRebids(SubDecider& d)
{
    if (TotalPts < 17) return d.Decided;
    const bool forcingNotrump = IsConvOn("Forcing1NTF");
    const WideChar second = SecondSuitChar();
    if (d.FirstLen == 6 && PartnerHoldsContract() && second != 'b' && second != d.Last.Strain &&
        (forcingNotrump || second <= d.Last.Strain)) {
        d.Bid(second, '1');
        return d.Decided;
    }
    if (d.FirstLen == 6 && d.LastLen < 3 && HCP >= 15 && HCP <= 17 && !HasShortSuit() && OtherTwoSuitsStopped() &&
        (RankAt(d.Longest, 3) < kJack || second != 'b') && !IsConvOn("ACOLF")) {
        d.Bid('t', '3');
        MarkJumpShift('t');
        return d.Decided;
    }
    if (d.FirstLen >= 6 && forcingNotrump && d.LastLen < 3 && d.Longest > 0 &&
        (LongSuitScore(d.LongLen) < 10 || RankAt(d.Longest, 3) < kJack)) {
        if (ContractStrain() < d.First.Strain && ContractLevelChar() == '2') {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        d.BidKeptLevel(d.First.Strain);
        return d.Decided;
    }
    const bool solidEnough = !forcingNotrump || RankAt(d.Longest, 4) == kJack;
    if (d.FirstLen >= 6 && d.Longest > 0 && solidEnough && HCP >= 15 && second > d.Last.Strain) {
        if (HCP < 16 || (!IsConvOn("ACOLF") && d.SideFlag)) {
            Auction.NewLevel = '3';
            MarkJumpShift(second);
        }
        d.BidKeptLevel(second);
        return d.Decided;
    }
    if (d.FirstLen >= 6 && d.Longest > 0 && solidEnough) {
        JumpRebidOfOwnSuit(d);
        return d.Decided;
    }
    if (d.LastLen >= 5 && CountAces() >= 3 && AdjPts >= 22 && !AceAskUnsuitable()) AskForAces(d);
    return d.Decided;
}

} // namespace

void StrongHandsAndSlamTries(SubDecider& d)
{
    using Rule = RuleOf<SubDecider>;
    static constexpr Rule kBeforeTheReplacingRule[] = {
        MinimumTwoSuiterRebidsFirstSuit,
        AceAskOverTwoHeartsWithShortness,
        AceAskWithAceDoubleton,
        SixSpadesOverTwoHearts,
        SplinterInSupportOfPartnersMinor,
        JumpRaiseOfTwoLevelResponse,
        StrongTwoSuiterShowsSecondSuit,
        StrongLongSuitRebid,
        StrongBalancedHand,
        ThreeNotrumpWithBothUnbidSuitsStopped,
        StrongHandLongestUnbidSuit,
        StrongHandJumpsInUnbidSuit,
        PassedPartnersTwoOverOne,
    };
    if (!d.Decided)
        for (Rule rule : kBeforeTheReplacingRule)
            if (rule(d)) break;
    SixCardSuitBesideTheirSuit(d);
    static constexpr Rule kAfterIt[] = {CueBidWithStrongLongSuit, SeventeenPointsRebids};
    if (!d.Decided)
        for (Rule rule : kAfterIt)
            if (rule(d)) break;
}

} // namespace kestrix::third_call_sub
