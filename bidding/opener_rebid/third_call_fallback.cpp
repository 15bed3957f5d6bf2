// The third call's sub-decider: its entry and prologue values, the rules
// while the opponents opened at the three level or higher, and its exit,
// which makes the call.
#include "bidding/opener_rebid/third_call_fallback.h"

#include "bidding/opener_rebid/third_call_sub_frame.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace third_call_sub {

namespace {

void BidAndStop(SubDecider& d, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    d.Strain = strain;
    SetSideAgreedSuit(strain);
    MakeBid(strain);
    StoreSideThirdBid();
    d.Stopped = true;
}

bool MakesTheirPreemptCall(SubDecider& d)
{
    if (d.OppFirst.Level == '4' && d.First.Strain >= 'h' && d.Last.Strain <= 'd' && AdjPts >= 17 && LhoIsPassedHand() &&
        RankAt(d.LastSuit, 2) == kKing && d.LastLen >= 3) {
        BidAndStop(d, d.Last.Strain, '1');
        return true;
    }
    if (d.OppFirst.Level >= '4' && Auction.Contract.By != 'Z' && AdjPts >= 19 && HasVoid() &&
        SuitOfLength(0) == d.OppFirst.Strain && d.Longest > 0 && RankAt(d.Longest, 3) == kQueen && d.FirstLen >= 6) {
        BidAndStop(d, d.First.Strain, '6');
        return true;
    }
    if (d.OppFirst.Level >= '4' && Auction.Contract.By != 'Z' &&
        !(Auction.Contract.By == 'D' && PartnerPenaltyDoubled())) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        // A double that could not be made leaves the turn to the rules below.
        if (CallFlags[0]) {
            FinishCall();
            d.Stopped = true;
            return true;
        }
    }
    return false;
}

void PreemptRules(SubDecider& d)
{
    if (MakesTheirPreemptCall(d)) return;
    const WideChar oppLast = OppLastSuit();
    const WideChar second5 = SecondFiveCardSuit();
    if (d.OppFirst.Level == '3' && d.LongLen >= 6 && (d.Longest <= 2 || TotalPts >= 16) && d.Last.Strain != 'b') {
        d.Bid(d.First.Strain, '1');
    } else if (TopOfEqualLongSuits() != '0' && second5 > oppLast) {
        d.Bid(second5, '1');
    } else if (d.LastLen >= 3 && d.LongLen < 6 && d.Last.Strain > d.OppFirst.Strain && d.First.Strain > 'd' &&
               AdjPts >= 14 && ContractLevelChar() == '3') {
        d.Bid(d.Last.Strain, '1');
        SetSideAgreedSuit(d.Last.Strain);
    } else if (d.OppFirst.Level == '3' && d.LongLen < 6 && d.Last.Strain < d.OppFirst.Strain && d.First.Strain <= 'd' &&
               d.First.Strain < d.OppFirst.Strain && AdjPts >= 19 &&
               ((SpadeLen >= 4 && RankAt(kSpades, 2) >= kQueen) || (HeartLen >= 4 && RankAt(kHearts, 2) >= kQueen))) {
        Auction.NewLevel = '1';
        if (HeartLen >= 4 && SpadeLen <= 4)
            d.Strain = 'h';
        else if (SpadeLen >= 4 && HeartLen < 4)
            d.Strain = 's';
        // With five spades and four hearts no strain is named: the hand
        // shows its spades.
        else
            d.Strain = 's';
        d.Decided = true;
    } else if (d.OppFirst.Level == '3' && d.LongLen < 6 && AdjPts >= 16) {
        d.Bid(d.First.Strain, '1');
    } else if (d.OppFirst.Level == '3' && d.First.Strain >= 'h' && d.First.By == PartnerLetter() && AdjPts >= 14 &&
               RankAt(d.FirstSuit, 3) != 0) {
        d.Bid(d.First.Strain, '1');
        SetSideAgreedSuit(d.First.Strain);
    } else if (d.OppFirst.Level == '3' && d.First.Strain >= 'h' && d.First.By == PartnerLetter() && HCP >= 12 &&
               RankAt(d.FirstSuit, 3) == 0 && d.OppSecond.By == ' ' && StopsOppSuit(true) && !HasVoid()) {
        d.Strain = 't';
        d.Decided = true;
    } else if (d.LongLen < 7 && TotalPts < 16) {
        d.ChoosePass();
    }
}

} // namespace

void PrepareSplinter(SubDecider& d)
{
    d.Strain = HasVoid() ? SuitOfLength(0) : SuitOfLength(1);
    const i32 step = (d.Strain > d.First.Strain && d.Strain > Auction.Contract.Strain) ? 1 : 2;
    Auction.NewLevel = ContractLevelPlus(step);
    SplinterBid.Bidder = BidLetter;
    SplinterBid.Strain = d.Strain;
    if (Prefs.ASplintB) SplinterAlert = true;
    SetSideAgreedSuit(d.Last.Strain);
}

namespace {

void Exit(SubDecider& d)
{
    if (!d.Decided) PassChosenF = true;
    if (!SideDblF && d.Last.Level == '4' && (d.Last.Strain == 'h' || d.Last.Strain == 's')) PassChosenF = true;
    if (PassChosenF || IsGameReached()) {
        PassBid();
        CountPass();
        return;
    }
    MakeBid(d.Strain);
    if (d.Strain != d.Last.Strain && d.Strain != d.First.Strain) SetSideCallFlag();
}

} // namespace

} // namespace third_call_sub

void ThirdCallSubDecider(bool decided, WideChar strain, i32 unbidStopped, i32 unbidConsidered)
{
    using namespace third_call_sub;
    SubDecider d;
    d.Decided = decided;
    d.Strain = strain;
    d.UnbidStopped = unbidStopped;
    d.UnbidConsidered = unbidConsidered;
    d.Longest = LongestSuit();
    d.LongLen = LongestSuitLen();
    SideFirstBid(d.First);
    d.FirstSuit = SideFirstBidSuit();
    d.FirstLen = LenInSideFirstBidSuit();
    SideLastCall(d.Last);
    d.LastSuit = SideLastCallSuit();
    LenInSideLastCallSuit(d.LastLen);
    OppFirstBid(d.OppFirst);
    OppSecondBid(d.OppSecond);
    GetSideFlag(d.SideFlag);
    if (CallFlags[3] && LastDoubler != PartnerLetter()) d.ChoosePass();
    ClearSideCallFlag();
    if (d.OppFirst.Level >= '3' && d.LastLen < 4) {
        PreemptRules(d);
        if (d.Stopped) return;
    }
    StrongHandsAndSlamTries(d);
    SixCardSuitsAndTwoSuiters(d);
    PassedPartnerAndClosingRules(d);
    Exit(d);
}

} // namespace kestrix
