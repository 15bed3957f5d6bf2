#include "bidding/notrump/notrump_rounds.h"
#include "bidding/notrump/entries.h"

#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/nt_helpers.h"
#include "bidding/notrump/nt_responder.h"
#include "bidding/notrump/nt_services.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// ---- Round 1 ----

struct TRound1 {
    i32 StoppedCount = 0;
    TCallRec FirstBid;
    i32 Longest = 0;
    TCallRec OppFirst, OppSecond;
};

// The seat's own rules in round 1 when partner's notrump hands it to no
// responder: 3NT or a penalty double over a preempt, then the 1NT opener's
// rebid after a Brozel interference.
bool NotrumpOverPreempt(const TRound1& v)
{
    if (!(Auction.Contract.Level <= '3' && v.OppFirst.Level == '3' && TotalPts >= 21 && v.StoppedCount == 4))
        return false;
    Auction.NewLevel = '3';
    WideChar strain = 't';
    MakeBid(strain);
    return true;
}

bool PenaltyDoubleOverPreempt(const TRound1& v)
{
    if (!(v.OppFirst.Level >= '3' && v.OppFirst.Level <= '7' && HCP >= 20 && v.StoppedCount >= 3)) return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    FinishCall();
    return true;
}

// The tests after which the 1NT opener passes rather than rebid his long
// major over a Brozel interference.
bool OpenerPassesOverBrozel(const TRound1& v)
{
    const TCallRec& k = Auction.Contract;
    const bool notMineNorDoubled = k.By != BidLetter && k.By != 'D';
    TCallRec last;
    SideLastCall(last);
    const i32 len = LongestSuitLen();
    if (IsConvOn("ACOLF") && k.By != BidLetter && HasCall(v.OppSecond)) return true;
    if (k.By == 'D' || SideOvercaller() != ' ' || v.FirstBid.Strain != 't') return true;
    if (!IsEnemyConvOn("BrozelF") || v.FirstBid.By != BidLetter) return true;
    if (len < 5 || IsMinorSuit(v.Longest) || HandRank(v.Longest, 2) < kQueen) return true;
    if (v.OppFirst.Level == '3' && notMineNorDoubled && HasCall(v.OppSecond) && len >= 5 &&
        v.OppSecond.Strain == SuitToLetter(v.Longest))
        return true;
    const bool sidePassed = last.By == ' ' || last.By == 0;
    if (k.Level >= '3' && notMineNorDoubled && HasCall(v.OppSecond) && sidePassed && OppRound() >= 3) return true;
    if (k.Level >= '3' && notMineNorDoubled && HasCall(v.OppSecond) && sidePassed && OppRound() >= 2 &&
        CallIs(v.OppFirst, '2', 't'))
        return true;
    if (PartnerIsPassedHand() && v.Longest == OppFirstBidSuit()) return true;
    return last.Strain == 'b' && v.OppSecond.Strain == k.Strain && v.OppSecond.Level >= '3' &&
           v.OppSecond.Level <= '7' && HCP < 16;
}

void OpenerRebidOverBrozel(const TRound1& v)
{
    if (v.FirstBid.Level != '1' || OpenerPassesOverBrozel(v)) {
        PassAndCount();
        return;
    }
    WideChar strain = SuitToLetter(v.Longest);
    MakeBid(strain);
}

bool PartnersNotrump(const TCallRec& first, WideChar level)
{
    return first.Level == level && first.Strain == 't' && first.By == PartnerLetter();
}

} // namespace

void NTRound1Decider()
{
    TRound1 v;
    OppFirstBid(v.OppFirst);
    OppSecondBid(v.OppSecond);
    if ((v.OppFirst.Level >= '1' && v.OppFirst.Level <= '7') || (IsConvOn("T12_14") && OppMadeTakeoutDbl())) {
        LoadHandBySuit();
        CountSuitLengths();
        LoadBidderHCP();
        GetTotalPoints(BidSeat, TotalPts);
        v.StoppedCount = CountStoppedSuits(false);
    }
    SideFirstBid(v.FirstBid);
    v.Longest = LongestSuit();
    const WideChar partner = PartnerLetter();
    const TCallRec& k = Auction.Contract;
    const bool twoNT = CallIs(v.FirstBid, '2', 't');

    if (PartnersNotrump(v.FirstBid, '1')) {
        NTResponderRules();
    } else if (PartnersNotrump(v.FirstBid, '2') && k.By != partner && Intervener != partner &&
               SideOvercaller() == partner) {
        NTResponderRules();
    } else if (PartnersNotrump(v.FirstBid, '2') && k.By == partner && v.OppSecond.Level >= '2' &&
               v.OppSecond.Level <= '7') {
        NTResponderRules();
    } else if (twoNT && (k.By == partner || Intervener == partner || (HCP >= 6 && HCP <= 19 && k.Level <= '3'))) {
        NT2ResponderRules();
    } else if (TransferDoneF && twoNT && k.By == 'D' && Intervener == '0' && LeadDirDblBid.Suit > 0 && LeadDirDbl &&
               PenaltyDblFlag && [] {
                   StoreAdjustedPoints();
                   LoadAdjustedPoints();
                   return AdjPts >= 6;
               }() && k.Level == '3') {
        NT2ResponderRules();
    } else if (PartnersNotrump(v.FirstBid, '3')) {
        NT3ResponderRules();
    } else if (PartnersNotrump(v.FirstBid, '4')) {
        NTResponderRules2();
    } else if (Prefs.Advanced && PartnersNotrump(v.FirstBid, '5') && SideRound() == 1) {
        NT5ResponderRules();
    } else if (PartnersNotrump(v.FirstBid, '6')) {
        NT6ResponderRules();
    } else if (!NotrumpOverPreempt(v) && !PenaltyDoubleOverPreempt(v)) {
        OpenerRebidOverBrozel(v);
    }
}

void NT5ResponderRules()
{
    LoadHandBySuit();
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (HandRank(s, 1) < kQueen) continue;
        ++count;
        if (HandRank(s, 2) >= kQueen) {
            ++count;
            LevelFixedF = true;
        }
    }
    if (count == 0) {
        PassAndCount();
        MarkPassedHand();
        return;
    }
    Auction.NewLevel = count == 1 ? '6' : '7';
    WideChar strain = 't';
    MakeBid(strain);
}

namespace {

// ---- Round 2 ----

void BidLongest(WideChar level)
{
    if (level != 0) Auction.NewLevel = level;
    WideChar strain = SuitToLetter(LongestSuit());
    MakeBid(strain);
}

bool FreeLongSuitOverInterference(i32 len)
{
    const WideChar k = Auction.Contract.Level;
    const i32 quality = len + LongSuitQuality();
    const bool room = k < '3' || (k == '3' && SuitToLetter(LongestSuit()) > Auction.Contract.Strain);
    const bool values = AdjPts >= 13 || (IsConvOn("T15_17") && AdjPts >= 10) || (IsConvOn("T16_18") && AdjPts >= 9);
    if (!(TransferPendingF && RhoHasPassed() && !LhoHasPassed() && OppRound() >= 2 && OpponentsHoldUndoubledOrRedoubled() &&
          SideLastCallSuit() < 0 && len >= 6 && quality >= 9 && room && values))
        return false;
    BidLongest(quality >= 10 ? '4' : '1');
    return true;
}

bool LongSuitAfterTwoOpponentsBid(i32 len)
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    if (!(TransferPendingF && OppRound() == 2 && OpponentsHoldUndoubledOrRedoubled() && first.Level == '3' && HasCall(second) &&
          second.By != first.By && second.Strain != first.Strain && len >= 7 && HandRank(LongestSuit(), 2) >= kJack))
        return false;
    BidLongest(0);
    return true;
}

bool PassWhileTransferPending()
{
    if (!TransferPendingF) return false;
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    const TCallRec& k = Auction.Contract;
    const bool doubledNotrump = OppRound() >= 2 && k.By == 'D' && PartnerPenaltyDoubled() && OppOvercaller() != ' ' &&
                                CallIs(first, '2', 't') && HasCall(second);
    const bool highMinor = SideTransferStrain() < 'h' && k.By != PartnerLetter() && k.By != 'D' && k.Level >= '3' &&
                           first.Level >= '3' && first.Level <= '7';
    if (!(doubledNotrump || highMinor)) return false;
    PassAndCount();
    return true;
}

bool CompleteTransferOverJump()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    if (!(TransferPendingF && !TransferDoneF && RhoHasPassed() && OpponentsHoldUndoubledOrRedoubled() && first.Level >= '3' &&
          first.Level <= '7' && !HasCall(second)))
        return false;
    const WideChar shown = SideTransferStrain();
    if (first.Level >= '4' && !(first.Level == '4' && shown > Auction.Contract.Strain)) {
        PassAndCount();
        return true;
    }
    const bool t15 = IsConvOn("T15_17"), t16 = IsConvOn("T16_18");
    if (AdjPts < 9 && !(t15 && AdjPts >= 6) && !(t16 && AdjPts >= 5)) {
        PassAndCount();
        return true;
    }
    if (AdjPts >= 12 || (t15 && AdjPts >= 9) || (t16 && AdjPts >= 8)) Auction.NewLevel = '4';
    WideChar strain = shown;
    MakeBid(strain);
    return true;
}

bool GoesToAuctionDecider(bool northSouth)
{
    if (!TransferPendingF) return false;
    const TCallRec& k = Auction.Contract;
    if (OppOpenedWeakTwo()) return true;
    if (RhoHasPassed() && OppRound() < 4) return true;
    if (!RhoHasPassed() && OppRound() == 1 && k.By == 'D') return true;
    if (OppPenaltyDoubled() || OppMadeTakeoutDbl() || LeadDirDblBid.Suit > 0) return true;
    if ((IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF")) && Doubler == PartnerLetter()) return true;
    return northSouth && OpponentsHoldUndoubledOrRedoubled() && OppRound() == 1;
}

} // namespace

void NTRound2Decider(bool northSouth)
{
    const i32 len = LongestSuitLen();
    if (FreeLongSuitOverInterference(len) || LongSuitAfterTwoOpponentsBid(len) || PassWhileTransferPending()) return;
    if (northSouth && CompleteTransferOverJump()) return;
    if (GoesToAuctionDecider(northSouth)) {
        NTAuctionDecider();
        return;
    }
    NTOpenerRebid();
}

} // namespace kestrix
