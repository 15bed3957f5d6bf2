#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/entries.h"
#include "bidding/notrump/notrump_rounds.h"
#include "bidding/notrump/nt_fourth_call.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

void Prologue(TNTFourth& v)
{
    LoadHandBySuit();
    CountSuitLengths();
    GetTotalPoints(BidSeat, TotalPts);
    LoadBidderHCP();
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    SideLastCall(v.LastCall);
    CurSuit = LetterToSuit(v.LastCall.Strain);
    v.StaymanUsed = SideUsedStayman();
    OppFirstBid(v.OppFirst);
    SideSecondBid(v.RespBid);
    SideFirstBid(v.OpenBid);
    v.LongSuit = LongestSuit();
    v.Decided = false;
    v.LongLen = LongestSuitLen();
    v.Agreed = SideAgreedSuit();
    v.Strain = 'b';
    LenInSideLastCallSuit(v.LenInLast);
    SideFourthBid(v.FourthBid);
    v.LongLetter = SuitToLetter(v.LongSuit);
}

} // namespace

void NTRound3Decider()
{
    TNTFourth v;
    Prologue(v);
    NTFourthGroupA(v);
    if (!v.Decided && !v.ReturnAtOnce) NTFourthGroupB(v);
    if (!v.Decided && !v.ReturnAtOnce) {
        if (v.StaymanUsed) NTFourthGroupC(v);
        else NTFourthGroupD(v);
    }
    if (v.ReturnAtOnce) return;
    // Nothing fired: the responder's later rules by the notrump level. Some
    // roads into a notrump auction (the opener's side entering over
    // interference, a responder who passed first) record no notrump level;
    // the later rules would then stop the deal with the logic-error window,
    // so the seat passes instead.
    if (!v.Decided) {
        if (NTLevel >= 1 && NTLevel <= 3) NTFourthCallRules();
        else PassAndDecide(v);
    }
    StoreSideFourthBid();
}

void PassAndDecide(TNTFourth& v)
{
    PassBid();
    CountPass();
    v.Decided = true;
}

void FourthBid(TNTFourth& v, WideChar strain)
{
    v.Strain = strain;
    MakeBid(v.Strain);
    v.Decided = true;
}

void FourthBidAt(TNTFourth& v, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    FourthBid(v, strain);
}

void FourthBidOrPass(TNTFourth& v, WideChar strain)
{
    if (IsSuitStrain(strain) || strain == 't') FourthBid(v, strain);
    else PassAndDecide(v);
}

void FourthPassRecordKept(TNTFourth& v)
{
    PassAndDecide(v);
    v.ReturnAtOnce = true;
}

void FourthAsk(TNTFourth& v)
{
    StartAceAsk(v.Decided, v.Strain);
    ClearSideNTAuction();
    FourthBid(v, v.Strain);
}

void FourthGerberAsk(TNTFourth& v)
{
    SwitchSideToGerber();
    FourthAsk(v);
}

void FourthPlainAsk(TNTFourth& v)
{
    StartAceAsk(v.Decided, v.Strain);
    FourthBid(v, v.Strain);
}

void BidLongSuitOrAskAces(TNTFourth& v)
{
    if (v.LongLen >= 7) {
        v.Strain = v.LongLetter;
    } else {
        const WideChar equal = TopOfEqualLongSuits();
        const bool gerber = !v.Decided && v.OpenBid.Level == '1' && v.Agreed == 'b' && v.LastCall.Level == '3' &&
                            v.LastCall.Strain == 't' && TransferDoneF && !HasCall(v.OppFirst) &&
                            IsEnemyConvOn("NaturalF") && IsConvOn("T12_14") && AdjPts >= 20 && equal != '0' &&
                            HandSuitLen(LetterToSuit(equal)) >= 5;
        if (gerber) {
            SwitchSideToGerber();
            StartAceAsk(v.Decided, v.Strain);
            ClearSideNTAuction();
        } else {
            v.Strain = NewBiddableSuit();
        }
    }
    if (v.Strain == 'c') {
        Auction.NewLevel = '5';
        MarkJumpShift('t');
    }
    if (AdjPts >= 22 && (HasVoid() || (v.LongLen >= 7 && v.OpenBid.Strain == 't' && IsConvOn("T12_14"))))
        Auction.NewLevel = '6';
    MakeBid(v.Strain);
    v.Decided = true;
}

bool HasTwoStrongSideSuits()
{
    const WideChar top = TopOfEqualLongSuits();
    const i32 main = top == '0' ? 0 : LetterToSuit(top);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == main || HandSuitLen(s) < 5 || HandRank(s, 2) < kQueen) continue;
        for (i32 t = 1; t <= 4; ++t)
            if (t != main && t != s && HandSuitLen(t) >= 3 && HandRank(t, 2) >= kQueen) return true;
    }
    return false;
}

WideChar OppDefenceMajorCue()
{
    TCallRec opp;
    OppFirstBid(opp);
    const WideChar s = opp.Strain;
    const bool heartsGroup = IsEnemyConvOn("BrozelF") || IsEnemyConvOn("AstroF") || IsEnemyConvOn("LandyF") ||
                             IsEnemyConvOn("RpstraF") || IsEnemyConvOn("BeckerF") ||
                             (s != 's' && IsEnemyConvOn("CappellettiF"));
    if (heartsGroup && !HasStopper(kHearts)) return 'h';
    if (s == 's' && IsEnemyConvOn("CappellettiF")) return HasStopper(kSpades) ? 'b' : 's';
    return 'b';
}

bool ThreeDifferentSuitsBid()
{
    TCallRec second, fourth, sixth;
    SideSecondBid(second);
    SideFourthBid(fourth);
    SideSixthBid(sixth);
    for (const TCallRec* r : {&second, &fourth, &sixth})
        if (!IsSuitStrain(r->Strain)) return false;
    return second.Strain != fourth.Strain && second.Strain != sixth.Strain && fourth.Strain != sixth.Strain;
}

} // namespace kestrix
