#include "bidding/common/entry_calls.h"

#include "bidding/common/preemptive_bid.h"
#include "bidding/common/reads.h"
#include "bidding/common/opening_hand_tests.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

void MakeTakeoutDouble(bool& done)
{
    SideDblF = true;
    if (PartnerIsPassedHand() && RhoHasPassed()) Intervener = BidLetter;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    done = true;
    if (IsNorthSouth(BidSeat)) Auction.FirstBidNS.By = BidLetter;
    else if (IsSeat(BidSeat)) Auction.FirstBidEW.By = BidLetter;
}

void MakeUnusualNTOvercall()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    const WideChar cl = Auction.Contract.Level;
    if (cl == '3') {
        Auction.NewLevel = '1';
    } else if (PartnerIsPassedHand() && cl == '1' &&
               (IsPassedHand() || (MajorOrNotrumpStrain(first.Strain) && MajorOrNotrumpStrain(second.Strain) &&
                                   Auction.Contract.Strain != 't' && OppAgreedSuit() == 'b'))) {
        Auction.NewLevel = '1';
    } else {
        Auction.NewLevel = '2';
    }
    RecordSideOvercaller();
    WideChar strain = 't';
    MakeBid(strain);
    StoreSideFirstBid();
    if (Prefs.AUnusual2) UnusualNTAlert = true;
}

void MarkMichaelsBid()
{
    MichaelsBidder = BidLetter;
    if (Prefs.AMichaelsCueBF) MichaelsCueBidAlert = true;
}

bool OppMadeMichaels()
{
    if (IsNorthSouth(BidSeat)) return MichaelsBidder == 'E' || MichaelsBidder == 'W';
    if (IsSeat(BidSeat)) return MichaelsBidder == 'N' || MichaelsBidder == 'S';
    return false;
}

void MakeLeadDirectingDouble(bool& done)
{
    TCallRec last;
    SideLastCall(last);
    LeadDirDbl = true;
    LeadDirDblBid.Suit = LetterToSuit(last.Strain);
    LeadDirDblBid.Level = LevelNum(last.Level);
    done = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
    if (Prefs.ALeadDir) LeadDirDblAlert = true;
}

bool FindLeadDirDouble()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    for (i32 s = 1; s <= 4; ++s) {
        if (HandSuitLen(s) < 5 || HandRank(s, 5) < kTen - 1) continue;
        const WideChar st = SuitToLetter(s);
        const bool dummyBidIt = (second.Strain == st && second.By == DummyLetter) ||
                                (first.Strain == st && first.By == DummyLetter);
        if (!dummyBidIt) continue;
        LeadDirDblBid.Suit = s;
        MarkPenaltyDbl();
        if (Prefs.ALeadDir) LeadDirDblAlert = true;
        LeadDirDbl = true;
        PlanSuits[1] = s;
        return true;
    }
    return false;
}

bool KeepLeadDirDouble()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != LeadDirDblBid.Suit && HandRank(s, 1) == kAce) return true;
    LeadDirDblBid.Suit = 0;
    LeadDirDblAlert = false;
    LeadDirDbl = false;
    PlanSuits[1] = 0;
    PenaltyDblMade = {};
    return false;
}

void SetGameLevel(bool useFirstBid)
{
    TCallRec call;
    if (useFirstBid) SideFirstBid(call);
    else SideLastCall(call);
    const WideChar cl = Auction.Contract.Level;
    if (IsMajorStrain(call.Strain)) {
        if (cl <= '4') Auction.NewLevel = '4';
        else PassChosenF = true;
    } else if (IsMinorStrain(call.Strain)) {
        if (cl <= '5') Auction.NewLevel = '5';
        else PassChosenF = true;
    }
}

} // namespace kestrix
