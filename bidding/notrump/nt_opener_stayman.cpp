// The notrump opener's answer to partner's Stayman: a four-card major or
// diamonds without interference; over the opponents' bid or double a
// major, notrump with their suit stopped, a penalty double or a pass.
#include "bidding/competitive/entries.h"
#include "bidding/notrump/nt_opener_rebid.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/bid_memory.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool IsPassCall(const TCallRec& c) { return c.Level == '0' && c.Strain == 'b'; }
bool ByOpponent(WideChar by) { return by != '0' && by != PartnerLetter() && by != BidLetter; }

void Double(TNTRebid& v)
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    RecordLastCaller();
    v.Returned = true;
}

void DoubleAndRecord(TNTRebid& v)
{
    v.Decided = true;
    MakeDoubleCall();
    StoreSideThirdBid();
    RecordLastCaller();
    IncSideRound();
    v.Returned = true;
}

bool RangeHCPBelow(i32 a, i32 b, i32 c)
{
    return (IsConvOn("T12_14") && HCP < a) || (IsConvOn("T15_17") && HCP < b) || (IsConvOn("T16_18") && HCP < c);
}

bool PenaltyTest(const TNTRebid& v)
{
    if (!(LastDoubler == '0' && !RhoHasPassed() && IsCallStrainLetter(v.OppLast.Strain) && v.OppLast.Strain != 't'))
        return false;
    if (Auction.Contract.Level >= '4') return true;
    const i32 theirs = OppFirstBidSuit();
    const bool weakHolding = v.OppFirst.Strain == ' ' || v.OppFirst.Strain == 't' || !IsSuit(theirs) ||
                             HandSuitLen(theirs) < 4 || HandRank(theirs, 1) < kKing;
    return !weakHolding;
}

void MajorOrNotrumpWithCorrections(TNTRebid& v)
{
    PickMajorOrNTCall(v.Decided, v.Strain);
    const TCallRec& k = Auction.Contract;
    const TCallRec& of = v.OppFirst;
    if (!v.Decided && of.Level > '2' && k.By == 'D' && k.Level == '3' && v.OpenBid.Level == '2' && LeadDirDbl &&
        of.Strain == 'c' && HasFirmStopper(true)) {
        v.Strain = 't';
        v.Decided = true;
    } else if (v.Decided && of.Strain == v.Strain && (v.OpenBid.Level == '1' || v.OpenBid.Level == '2')) {
        if (of.Strain == 'h' && SpadeLen >= 4) v.Strain = 's';
        else if (of.Strain == 's' && HeartLen >= 4) v.Strain = 'h';
        else v.Strain = 'd';
    } else if (v.Decided && of.By == v.OppLast.By && of.Strain != v.OppLast.Strain && k.Level == '2' &&
               (k.Strain == 'h' || k.Strain == 's' || k.Strain == 't') && k.By != PartnerLetter() && k.By != 'D' &&
               v.Strain == 'd') {
        PassAndUndecide(v);
    } else if (!v.Decided && k.By == 'D' && k.Level == '2' && LeadDirDbl && SpadeLen < 4 && HeartLen < 4 &&
               ClubLen >= 5 && HandRank(kClubs, 2) >= kJack) {
        DoubleAndRecord(v);
    }
}

void AfterPenaltyTestHolds(TNTRebid& v)
{
    bool made = false;
    ConsiderPenaltyDouble(made);
    if (made) {
        if (LastDoubler == BidLetter) {
            StoreSideThirdBid();
            RecordLastCaller();
            IncSideRound();
        }
        v.Returned = true;
        return;
    }
    const TCallRec& k = Auction.Contract;
    if (IsPassCall(v.LastCall) && k.Level > '3') {
        PassAndUndecide(v);
        return;
    }
    TCallRec oppThird;
    OppThirdBid(oppThird);
    const WideChar ol = v.OppLast.Strain;
    if (IsEnemyConvOn("CappellettiF") && ((ol == 'h' && SpadeLen >= 4) || (ol == 's' && HeartLen >= 4)) &&
        (oppThird.By == ' ' || oppThird.By == 0) && LhoIsPassedHand() && k.Level <= '3' && StopsOppSuit(true)) {
        v.Strain = (ol == 'h' && SpadeLen >= 4) ? 's' : 'h';
        v.Decided = true;
        return;
    }
    PickMajorOrNTCall(v.Decided, v.Strain);
}

void AfterPenaltyTestFails(TNTRebid& v)
{
    const TCallRec& k = Auction.Contract;
    const WideChar ol = v.OppLast.Strain;
    const WideChar partner = PartnerLetter();
    if (IsPassCall(v.LastCall) && k.By != 'Z' && ByOpponent(LastDoubler)) {
        DoubleAndRecord(v);
        return;
    }
    if (ol == 'd' && LhoIsPassedHand() && SpadeLen < 4 && HeartLen < 4 && TotalPts > 9 && LastDoubler != partner &&
        LastDoubler != BidLetter) {
        PassAndUndecide(v);
        return;
    }
    if (IsCallStrainLetter(ol) && ByOpponent(LastDoubler) && !LeadDirDbl) {
        PassAndUndecide(v);
        return;
    }
    const bool hcp = HCP >= 10 || (IsConvOn("T15_17") && HCP >= 7) || (IsConvOn("T16_18") && HCP >= 6);
    if (IsPassCall(v.LastCall) && k.Level < '3' && !IsCallStrainLetter(ol) && IsCallStrainLetter(v.OppFirst.Strain) &&
        StopsOppSuit(true) && CountStoppedSuits(true) > 2 && hcp && IsBalanced()) {
        Auction.NewLevel = RangeHCPBelow(13, 10, 9) ? '1' : '3';
        v.Strain = 't';
        v.Decided = true;
        return;
    }
    const TCallRec& of = v.OppFirst;
    if (of.Level < '3' || v.OpenBid.Level != '1' || LeadDirDbl || (of.Level == '3' && IsMinorStrain(of.Strain)))
        MajorOrNotrumpWithCorrections(v);
    else
        PassAndUndecide(v);
}

} // namespace

void NTRebidAfterStayman(TNTRebid& v)
{
    const TCallRec& k = Auction.Contract;
    const TCallRec& of = v.OppFirst;
    if (of.Strain == v.LastCall.Strain && of.Strain != 'c' && !LeadDirDbl && !OppOpenedWeakTwo()) {
        PickMajorGameAfterResponse(v.Decided, v.Strain);
        if (!v.Decided && v.LastCall.By != 'D') Double(v);
        return;
    }
    const WideChar partner = PartnerLetter();
    if (v.RespBid.Strain == of.Strain && !LeadDirDbl && v.RespBid.By == BidLetter && k.By != partner &&
        k.By != BidLetter && k.Level > '3') {
        Double(v);
        return;
    }
    if (LastDoubler != '0' && LhoHasPassed()) {
        CurSuit = kClubs;
        if (!CurSuitStopped()) PassAndUndecide(v);
        else PickMajorOrNTCall(v.Decided, v.Strain);
        return;
    }
    if (k.Level > '3' && k.By != partner && k.By != 'D' && k.By != BidLetter && StopsOppSuit(true)) {
        Double(v);
        return;
    }
    if (PenaltyTest(v)) AfterPenaltyTestHolds(v);
    else AfterPenaltyTestFails(v);
}

} // namespace kestrix
