#include "bidding/competitive/entries.h"

#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "bidding/common/auction_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {


bool PartnerMadeSideBid()
{
    const WideChar p = PartnerLetter();
    TCallRec first, last, second, third;
    SideFirstBid(first);
    SideLastCall(last);
    SideSecondBid(second);
    SideThirdBid(third);
    return first.By == p || last.By == p || second.By == p || third.By == p;
}

// The seat opposite the dealer (dealer North: South, and so on).
WideChar DealersPartnerLetter()
{
    return IsSeat(Auction.Dealer) ? SeatToLetter(PartnerOf(Auction.Dealer)) : ' ';
}

bool PartnerOpenedThirdSeat()
{
    TCallRec first;
    SideFirstBid(first);
    return SideOvercaller() == ' ' && IsPassedHand() && LhoIsPassedHand() && first.By == DealersPartnerLetter() &&
           first.By == PartnerLetter();
}

bool CanRuffOutsideTrumps()
{
    const i32 trumps = LetterToSuit(Auction.Contract.Strain);
    if (!IsSuit(trumps) || HandSuitLen(trumps) == 0) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != trumps && HandSuitLen(s) == 0) return true;
    return false;
}

bool VoidInOppSideSuit()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    const TCallRec& c = Auction.Contract;
    WideChar side = 'b';
    if (c.By != first.By && c.Strain != first.Strain) side = first.Strain;
    else if (c.By != second.By && c.Strain != second.Strain) side = second.Strain;
    const i32 s = LetterToSuit(side);
    return IsSuit(s) && HandSuitLen(s) == 0;
}

bool ContractBelowGame()
{
    const WideChar l = Auction.Contract.Level, s = Auction.Contract.Strain;
    if (s == 'c' || s == 'd') return l == '3' || l == '4';
    if (s == 'h' || s == 's') return l == '2' || l == '3';
    return s == 't' && l == '2';
}

bool MadeSideFirstBid()
{
    TCallRec first;
    SideFirstBid(first);
    return first.By == BidLetter;
}

bool SideHasRebid() { return SideRound() > 1; }

bool EnoughDefensiveTricks(i32 trickMode)
{
    GetBidderQuickTricks(QuickTricks);
    if (QuickTricks == 0) return false;
    const i32 level = LevelNum(Auction.Contract.Level);
    const i32 allowance = IsGameReached() ? 3 : ContractBelowGame() ? 1 : 0;
    i32 bonus = 0;
    switch (trickMode) {
    case 0: bonus = 0; break;
    case 1: bonus = 1; break;
    case 2: bonus = 3; break;
    default: return false;
    }
    return QuickTricks - allowance + bonus >= 7 - level;
}

void DoublePenaltyNow(bool& made)
{
    made = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
}

void DoubleIfDefensiveTricks(i32 trickMode, bool& made)
{
    if (EnoughDefensiveTricks(trickMode) && !made && LastDoubler != PartnerLetter()) DoublePenaltyNow(made);
}

// A slam: top trumps, or a ruff with a void in their other suit.
void SlamDouble(bool& made)
{
    const i32 trumps = LetterToSuit(Auction.Contract.Strain);
    if (made) return;
    if (IsSuit(trumps) && HandRank(trumps, 1) == kAce && HandRank(trumps, 2) == kKing) DoublePenaltyNow(made);
    else if (IsSuit(trumps) && Auction.Contract.Level == '7' && HandRank(trumps, 1) == kAce) DoublePenaltyNow(made);
    else if (CanRuffOutsideTrumps() && VoidInOppSideSuit()) DoublePenaltyNow(made);
}

// Trump length and a good holding when partner has shown values.
bool DoubleOnPartnersValues()
{
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    if (SideOpenedWeakTwo() || HCP < 8 || !IsSuitStrain(OppLastSuit()) || first.Level >= '3' ||
        LastDoubler == PartnerLetter() || !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain())
        return false;
    if (PartnerHasPassed() && MadeSideFirstBid() && SideHasRebid() && HCP < 14 && second.Level == '1') return false;
    const WideChar level = Auction.Contract.Level;
    if (level >= '4' && !(MadeSideFirstBid() && HCP < 12 && OppOvercaller() != ' ')) return true;
    const bool partnerBid = PartnerMadeSideBid(), thirdSeat = PartnerOpenedThirdSeat();
    if (level == '3' && partnerBid && !thirdSeat && PartnerMadeSideFirstBid()) return true;
    if (partnerBid && !thirdSeat && ShortInPartnersSuit()) return true;
    return partnerBid && thirdSeat && TotalPts >= 11;
}

} // namespace

void ConsiderCompetitiveDouble(i32& trickMode, bool& made)
{
    if (CallFlags[2] || PartnerHoldsContract()) return;
    // Our own contract, or one already doubled, cannot be doubled: the rules
    // would otherwise book an illegal call.
    const WideChar by = Auction.Contract.By;
    if (by == BidLetter || by == 'D' || by == 'Z' || !IsSeat(LetterToSeat(by))) return;
    TCallRec last;
    SideLastCall(last);
    const WideChar oppLast = OppLastSuit();
    const bool fit = last.By == PartnerLetter() && IsSuitStrain(oppLast) && last.Strain == oppLast;
    if (Auction.Contract.Level >= '6') {
        SlamDouble(made);
        return;
    }
    // A call already made this turn is never followed by a second one.
    if (!made && DoubleOnPartnersValues()) {
        DoublePenaltyNow(made);
        return;
    }
    const bool points = TotalPts >= 8 || (TotalPts == 7 && !IsNot4333());
    if (SideOpenedWeakTwo() || !points || !(fit || LongestSuitLen() < 6) || PartnerHoldsContract() ||
        (RhoHasPassed() && LhoHasPassed()) || !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain())
        return;
    if (MadeSideFirstBid() && SideHasRebid() && TotalPts >= 15) {
        trickMode = 2;
        DoubleIfDefensiveTricks(trickMode, made);
    } else if (MadeSideFirstBid() || OppRound() > 0) {
        trickMode = 0;
        DoubleIfDefensiveTricks(trickMode, made);
    }
}

} // namespace kestrix
