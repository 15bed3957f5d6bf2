#include "core/auction_position.h"
#include "core/turn_state.h"

#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"

namespace kestrix {

WideChar Intervener = '0';
const TurnStateEntries kPositionTurnState{Intervener};

namespace {

bool SeatHasPassed(i32 seat) { return PassCounter(seat) > 0; }

bool IsBidStrain(WideChar s) { return s == 'c' || s == 'd' || s == 'h' || s == 'p' || s == 's' || s == 't'; }

WideChar LhoLetter() { return SeatToLetter(BidSeat % 4 + 1); }

} // namespace

bool IsThirdSeatAfterTwoPasses()
{
    if (IsFourthSeatOpening()) return false;
    const i32 d = Auction.Dealer;
    if (d < 1 || d > 4) return false;
    const i32 first = d, second = d % 4 + 1, fourth = (d + 2) % 4 + 1;
    return SeatHasPassed(first) && SeatHasPassed(second) && !SeatHasPassed(fourth) &&
           Auction.Contract.By != SeatToLetter(fourth);
}

bool IsFourthSeatOpening()
{
    if (LhoIsPassedHand() && RhoIsPassedHand() && !IsPassedHand() && FourthSeatAfterThreePasses()) {
        OvercallerLetter = BidLetter;
        return true;
    }
    return false;
}

bool IsBalancingSeat()
{
    TCallRec fb, ofb, osb, last;
    SideFirstBid(fb);
    OppFirstBid(ofb);
    OppSecondBid(osb);
    SideLastCall(last);
    const bool rp = RhoHasPassed(), lp = LhoHasPassed();
    const bool oppsOnce = osb.By == ' ' || osb.By == 0 || osb.By == ofb.By;
    const bool lastPass = last.Level == '0' && last.Strain == 'b';
    const bool fbBlank = fb.Strain == ' ' || fb.Strain == 0;
    if ((IsBidStrain(fb.Strain) && rp && lastPass && oppsOnce) || (fbBlank && rp && oppsOnce))
        return ofb.By == LhoLetter();
    if (IsBidStrain(fb.Strain) && lastPass && rp && !lp) return true;
    const bool noFirst = fb.By == ' ' || fb.By == 0;
    const i32 ls = LongestSuit();
    return noFirst && lastPass && rp && !lp && Auction.Contract.Level == '2' && LongestSuitLen() >= 5 &&
           SuitToLetter(ls) > Auction.Contract.Strain;
}

bool HasPenaltyDoubled()
{
    if (BidSeat < 1 || BidSeat > 4) return false;
    return PenaltyDoubledBy(BidSeat);
}

void RecordSideOvercaller()
{
    if (BidSeat == 1 || BidSeat == 3) OvercallerNS = BidLetter;
    else if (BidSeat == 2 || BidSeat == 4) OvercallerEW = BidLetter;
}

WideChar OppThreeNTBidder()
{
    if (Prefs.Basic) return 'b';
    TCallRec ofb;
    OppFirstBid(ofb);
    if (ofb.Level == '3' && ofb.Strain == 't' && Auction.Contract.Level == '3' && Auction.Contract.Strain == 't')
        return ofb.By;
    return 'b';
}

namespace {

WideChar RhoLetterOfBidSeat() { return SeatToLetter(RhoOf(BidSeat)); }

// The opponents' first call is a bid or a take-out double by that seat.
bool OppFirstCallBy(WideChar letter)
{
    TCallRec ofb;
    OppFirstBid(ofb);
    const bool blank = ofb.Strain == ' ' || ofb.Strain == 0;
    return (IsBidStrain(ofb.Strain) || (blank && OppMadeTakeoutDbl())) && ofb.By == letter;
}

bool IsPass(const TCallRec& c) { return c.Level == '0' && c.Strain == 'b'; }

} // namespace

bool OppFirstBidByLHO() { return IsSeat(BidSeat) && OppFirstCallBy(LhoLetter()); }
bool OppFirstBidByRHO() { return IsSeat(BidSeat) && OppFirstCallBy(RhoLetterOfBidSeat()); }

bool OpenerFacingPassedOpps()
{
    TCallRec fb;
    SideFirstBid(fb);
    return LhoIsPassedHand() && RhoIsPassedHand() && !IsPassedHand() && !OppMadeTakeoutDbl() &&
           OppOvercaller() == ' ' && fb.By == BidLetter;
}

bool DealerBackAfterPasses()
{
    return SeatToLetter(Auction.Dealer) == BidLetter && IsPassedHand() && LhoIsPassedHand();
}

bool OpeningSideWith13()
{
    TCallRec ofb;
    OppFirstBid(ofb);
    return TotalPts >= 13 && SideOvercaller() == ' ' && (LevelNum(ofb.Level) == 0 || OppOvercaller() != ' ');
}

bool OppsHoldAgreedContract()
{
    const TCallRec& c = Auction.Contract;
    TCallRec last;
    SideLastCall(last);
    return c.Level < '6' && OppAgreedSuit() == c.Strain && OppLastSuit() == c.Strain && IsPass(last) &&
           c.By != PartnerLetter() && c.By != BidLetter;
}

bool LhoPenaltyDoubled() { return IsSeat(BidSeat) && PenaltyDoubledBy(LhoOf(BidSeat)); }

} // namespace kestrix
