// Where the doubling side's and the two-level openings' rules come
// together: the answer to the opponents' take-out double (reverse Drury by a
// passed hand, else the take-out double decider), strong long suits and
// two-suiters of a bidder who made the side's call himself, and the first
// rule of that bidder's own second call, the shapely strong hand.
#include "bidding/common/hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/slam_calls.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool MadeSideCallHimself() { return SideOvercaller() == BidLetter || Intervener == BidLetter; }
bool HeadedKingJack(i32 suit) { return HandRank(suit, 1) >= kKing && HandRank(suit, 2) >= kJack; }

// True when the take-out double decider made the call.
bool AnswerTheirTakeoutDouble(SecondCallFrame& f)
{
    if (PassChosenF || f.Done || IsPartnerLetter(WeakJumpOvercaller) || LastDoubler == BidLetter) return false;
    if (!OppMadeTakeoutDbl() || !CallFlags[1]) return false;
    const bool fourCardValues = HCP >= 10 || (HCP == 9 && f.LenInSideLastSuit >= 4);
    if (Auction.Contract.Level == '1' && f.LenInSideLastSuit >= 3 && IsConvOn("DruryF") &&
        (f.SideLast.Strain == 'h' || f.SideLast.Strain == 's') && !IsPartnerLetter(SideOvercaller()) && fourCardValues &&
        HCP <= 11 && IsPassedHand() && !PartnerIsPassedHand() && (RhoIsPassedHand() || LhoIsPassedHand()))
        DruryResponse(f.Done, f.Strain);
    if (f.Done) return false;
    TakeoutDblDecision();
    // A hand-over that made no call leaves the choice to the later rules.
    f.Ended = CallAlreadyMade();
    return f.Ended;
}

void LongSuitOverTheirCue(SecondCallFrame& f)
{
    if (f.Done || Auction.Contract.Level > '3' || TotalPts < 16 || f.SideFirst.Strain != f.OppLastSuitCh) return;
    if (!OpenedBySelf(f) || f.LongSuitLen < 6 || !HeadedKingJack(f.LongSuitNo) || !MadeSideCallHimself()) return;
    f.Strain = f.LongSuitCh;
    Auction.NewLevel = '1';
    f.Done = true;
}

void JumpShiftIfBelow(WideChar strain)
{
    const TCallRec& c = Auction.Contract;
    if (c.Level == '3' && c.Strain < strain) MarkJumpShift(strain);
}

void TwoStrongSuits(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || c.Level > '3' || f.LongSuitLen < 6 || !HeadedKingJack(f.LongSuitNo)) return;
    const i32 second = SecondSuitNum();
    if (second == 0 || !HeadedKingJack(second) || !MadeSideCallHimself()) return;
    const bool sideNotrumpTwo = f.SideFirst.Strain == 't' && f.SideFirst.Level == '2';
    if (OpenedBySelf(f) && (f.SideFirst.Strain == f.OppLastSuitCh || sideNotrumpTwo)) return;
    const WideChar secondCh = SuitToLetter(second);
    f.Strain = secondCh;
    if (secondCh == f.OppFirst.Strain || secondCh == f.OppSecond.Strain || secondCh == f.OppLastSuitCh ||
        f.OppFirst.Strain == f.OppLastSuitCh)
        return;
    const bool major = f.Strain == 'h' || f.Strain == 's';
    if (f.LongSuitLen >= 7 && LongSuitQL(f) >= 10 && major && OppAgreedSuit() != 'b') {
        Auction.NewLevel = '4';
        f.Strain = f.LongSuitCh;
        JumpShiftIfBelow(f.Strain);
    } else if (f.LongSuitLen >= 7 && IsOppVul() && major) {
        Auction.NewLevel = '4';
        JumpShiftIfBelow(f.Strain);
    } else if (c.Level == '3' && c.Strain > f.Strain && AdjPts < 19) {
        DecidePass(f);
    } else {
        Auction.NewLevel = '1';
    }
    f.Done = true;
}

bool LongSuitFourthCardTen(const SecondCallFrame& f) { return f.LongSuitNo != 0 && HandRank(f.LongSuitNo, 4) >= kTen; }

void PassWithRunningSuitOverThreeNT(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || !LongSuitFourthCardTen(f) || f.SideFirst.Level != ' ' || TotalPts < 16 || c.Level >= '4') return;
    if (SideOvercaller() != BidLetter || f.LongSuitLen < 8 || HandRank(f.LongSuitNo, 3) != kQueen) return;
    if (c.Level != '3' || c.Strain != 't') return;
    DecidePass(f);
}

void GoodLongSuitWithoutFirstBid(SecondCallFrame& f)
{
    if (Prefs.Basic || f.Done || !LongSuitFourthCardTen(f) || f.SideFirst.Level != ' ' || TotalPts < 16) return;
    if (Auction.Contract.Level >= '4' || !MadeSideCallHimself()) return;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    f.Done = true;
}

// The strain of the shapely hand; 'b' when it passes. True when a penalty
// double was made instead.
bool ShapelyHandStrain(SecondCallFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0') {
        f.Strain = f.LongSuitCh;
        return false;
    }
    const WideChar other = OtherFiveCardSuit();
    if (other != 'b' && OpenedBySelf(f) && f.SideFirst.Strain == f.OppFirst.Strain && top != f.OppFirst.Strain) {
        f.Strain = top;
        return false;
    }
    if (other != 'b') {
        f.Strain = other;
        return false;
    }
    const bool sideNotrump = f.SideFirst.Strain == 't' && (f.SideFirst.Level == '1' || f.SideFirst.Level == '2');
    if (HCP >= 18 && Auction.Contract.Level >= '3' && sideNotrump && f.OppFirst.Strain == 'd' && top == 'h' &&
        ClubLen >= 5 && (StopsOppSuit(true) || DiamondLen < 2)) {
        MakePenaltyDouble(f.Done);
        return true;
    }
    DecidePass(f);
    return false;
}

OwnCallNext ShapelyStrongHand(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const i32 sp = ShortnessPoints() + TotalPts;
    const WideChar top = TopOfEqualLongSuits();
    const bool tried = (top != '0' && c.Level <= '3' && sp >= 15) || (f.LongSuitLen >= 6 && c.Level <= '2' && sp >= 16);
    if (!tried || sp < 16 || !(HasSingleton() || HasVoid())) return OwnCallNext::OwnSecondCall;
    if ((top != '0' && SecondSuitChar() == f.SideFirst.Strain) || (OpenedBySelf(f) && IsGameReached()) ||
        (OpenedBySelf(f) && f.OppLastSuitCh == f.SideFirst.Strain && c.Level >= '3')) {
        DecidePass(f);
        return OwnCallNext::LastGroups;
    }
    if (ShapelyHandStrain(f)) {
        f.Ended = true;
        return OwnCallNext::Ended;
    }
    if (f.LongSuitCh >= 'h' && f.LongSuitLen >= 7 && sp >= 25) {
        Auction.NewLevel = '4';
    } else if (IsConvOn("NaturalF") && AdjPts >= 22 && f.OppFirst.Strain == 't' && c.Level <= '2' &&
               f.SideFirst.By == 'D' && OppFirstBidByRHO() && PartnerIsPassedHand()) {
        Auction.NewLevel = '3';
        MarkJumpShift(f.Strain);
    } else {
        Auction.NewLevel = '1';
    }
    if (f.SideLast.Strain == 'b' && RhoHasPassed()) Intervener = BidLetter;
    // A pass chosen above is entered by the call maker as a pass.
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    f.Ended = true;
    return OwnCallNext::Ended;
}

} // namespace

OwnCallNext TakeoutAnswerAndLongSuits(SecondCallFrame& f)
{
    if (AnswerTheirTakeoutDouble(f)) return OwnCallNext::Ended;
    LongSuitOverTheirCue(f);
    TwoStrongSuits(f);
    PassWithRunningSuitOverThreeNT(f);
    GoodLongSuitWithoutFirstBid(f);
    if (f.Done || !MadeSideCallHimself()) return OwnCallNext::EntryAnswers;
    if (Prefs.Advanced && !OppJumpShifted()) return ShapelyStrongHand(f);
    return OwnCallNext::OwnSecondCall;
}

} // namespace kestrix
