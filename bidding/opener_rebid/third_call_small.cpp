// Small routines of the third-call decider: how a rule ends, the other
// minor, and the rebid strain after partner doubled the opponents.
#include "bidding/common/strain_length.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/pass_and_mark.h"

namespace kestrix {

void PassNow(ThirdCallState& s)
{
    PassAndCount();
    s.Ended = true;
}

void BidAt(ThirdCallState& s, WideChar strain, WideChar level)
{
    NameCallAt(s.Decided, s.CallStrain, strain, level);
}

void BidNoLevel(ThirdCallState& s, WideChar strain)
{
    NameCallStrain(s.Decided, s.CallStrain, strain);
}

void DoubleCall(ThirdCallState& s)
{
    MakeDoubleCall();
    if (CallFlags[0]) {
        s.Decided = true;
        FinishCall();
    } else {
        // A double that is not a legal call leaves the seat a pass, so the
        // turn still ends with one call.
        PassAndCount();
    }
    s.Ended = true;
}

void PenaltyDoubleCall(ThirdCallState& s)
{
    MarkPenaltyDbl();
    DoubleCall(s);
}

i32 OtherMinorSuitNum()
{
    TCallRec first;
    SideFirstBid(first);
    return first.Strain == 'd' ? kClubs : kDiamonds;
}

namespace {

// Clubs or diamonds with four cards, or with three when the contract
// stands doubled and partner's double asks for a suit.
WideChar MinorChoice(bool doubled)
{
    if (ClubLen >= DiamondLen && (ClubLen >= 4 || doubled)) return 'c';
    if (ClubLen < DiamondLen && (DiamondLen >= 4 || doubled)) return 'd';
    return 'b';
}

WideChar AfterMajorOpeningOverMinor(WideChar own, bool doubled)
{
    WideChar strain = 'b';
    if (own == 's' && (HeartLen >= 3 || doubled))
        strain = 'h';
    else if (own == 'h' && (SpadeLen >= 3 || doubled))
        strain = 's';
    else
        strain = MinorChoice(doubled);
    if (strain != 'b' && AdjPts >= 17 && StrainLength(strain, 0) >= 4 && RankIn(strain, 2) >= kTen &&
        RankIn(strain, 1) >= kQueen)
        Auction.NewLevel = '4';
    return strain;
}

WideChar AfterMinorOpening(WideChar own, const TCallRec& opp)
{
    const bool oppWeakTwo = OppOpenedWeakTwo();
    if (oppWeakTwo && opp.Strain >= 'h') {
        if (ClubLen < DiamondLen && DiamondLen >= 4) return 'd';
        if (ClubLen >= DiamondLen && ClubLen >= 4) return 'c';
        if (own != ' ' && IsMinorSuit(LongestSuit())) return 'h';
        return opp.Strain == 'h' ? 's' : 'h';
    }
    if (oppWeakTwo && opp.Strain == 'd') {
        if (LongestSuit() == kClubs && ClubLen >= 5) return 'c';
        return SpadeLen >= HeartLen ? 's' : 'h';
    }
    if (Auction.Contract.Level <= '3' && (opp.Strain == 'c' || opp.Strain == 'd') && OppAgreedSuit() <= 'd' &&
        (SpadeLen >= 3 || HeartLen >= 3) && opp.Level == '1' && SideOvercaller() == BidLetter) {
        const WideChar strain = SpadeLen >= HeartLen ? 's' : 'h';
        const WideChar by = Auction.Contract.By;
        if (by != PartnerLetter() && by != 'Z' && by != BidLetter) SetSideAgreedSuit(strain);
        return strain;
    }
    return 'b';
}

} // namespace

WideChar PickRebidStrain()
{
    TCallRec own, opp;
    SideFirstBid(own);
    OppFirstBid(opp);
    const bool doubled = Auction.Contract.By == 'D';
    if (own.Strain >= 'h' && opp.Strain >= 'h') return MinorChoice(doubled);
    if (own.Strain >= 'h') return AfterMajorOpeningOverMinor(own.Strain, doubled);
    return AfterMinorOpening(own.Strain, opp);
}

} // namespace kestrix
