#include "bidding/notrump/defence_routines.h"
#include "bidding/notrump/entries.h"

#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"

namespace kestrix {

bool LongMajorPreemptLevel()
{
    const i32 longest = LongestSuit(), len = LongestSuitLen();
    const i32 quality = LongSuitQuality() + len;
    const i32 losers = LosingTricksX2();
    const bool own = IsSideVul(), opp = IsOppVul();
    if (!IsMajorSuit(longest)) return false;
    if (len >= 7 && quality >= 10 &&
        ((!own && !opp && losers <= 11) || (own && opp && losers <= 10) || (own && !opp && losers <= 9))) {
        Auction.NewLevel = '4';
        return true;
    }
    // Not vulnerable against vulnerable opponents has no case: no preempt.
    if (len >= 6 && quality >= 9 &&
        ((own && opp && losers <= 11) || (!own && !opp && losers <= 12) || (own && !opp && losers <= 10))) {
        Auction.NewLevel = '3';
        return true;
    }
    return false;
}

WideChar TwoSuiterSuitAboveOpp()
{
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0') return 'b';
    const WideChar theirs = OppLastSuit();
    const i32 topSuit = LetterToSuit(top);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == topSuit) continue;
        if (HandSuitLen(s) >= 5 && HandRank(s, 1) >= kJack && SuitToLetter(s) > theirs) return SuitToLetter(s);
    }
    if (top > theirs && HandRank(topSuit, 1) >= kJack) return top;
    return 'b';
}

WideChar FourCardSuitOutsideTheirs()
{
    const i32 theirs = (TransferPendingF || TransferDoneF) ? OppTransferSuit() : LetterToSuit(OppLastSuit());
    for (i32 s = 1; s <= 4; ++s)
        if (s != theirs && HandSuitLen(s) >= 4) return SuitToLetter(s);
    return 'b';
}

void SetLastCallerFromLastBid()
{
    const i32 seat = LetterToSeat(Auction.LastBid.By);
    if (IsSeat(seat)) Auction.LastCaller = seat;
}

void RestoreOppFirstBid()
{
    if (IsNorthSouth(BidSeat)) {
        Auction.FirstBidNS = kEmptyCall;
        Auction.LastSuitNS = ' ';
    } else if (IsSeat(BidSeat)) {
        Auction.FirstBidEW = kEmptyCall;
        Auction.LastSuitEW = ' ';
    }
    OppFirstBid(Auction.Contract);
    Auction.LastBid = Auction.Contract;
    SetLastCallerFromLastBid();
}

// The Cappelletti, Astro, DONT and Brozel defences pass late; transfers
// over 1NT pass at the five level. Landy, Ripstra and Becker keep bidding.
void Def1NTLatePassCheck(bool& passNow)
{
    if (IsConvOn("CappellettiF") || IsConvOn("AstroF") || IsConvOn("D_O_N_TF") || IsConvOn("BrozelF") ||
        (IsConvOn("Transf_overF") && Auction.Contract.Level >= '5' && Auction.Contract.Level <= '7'))
        passNow = true;
}

WideChar MajorAnswerToPartner(TDefContinuation& c)
{
    if (c.PartnerStrain == 'c' || c.PartnerStrain == 'd') {
        if (HeartLen < 3) return 'b';
        if (HeartLen < 6 && AdjPts < 6 && Auction.Contract.Level < '3' && !IsEnemyConvOn("LebensohlF"))
            Auction.NewLevel = '1';
        else if (HeartLen < 6 && IsConvOn("BrozelF") && IsPassedHand())
            Auction.NewLevel = '1';
        else
            Auction.NewLevel = HeartLen >= 4 ? '4' : '3';
        return 'h';
    }
    if (c.PartnerStrain == 'h') {
        if (SpadeLen < 3) return 'b';
        if (SpadeLen == 4 && AdjPts < 11) c.PassNow = true;
        else Auction.NewLevel = SpadeLen >= 4 ? '4' : '3';
        return 's';
    }
    return 'b';
}

void ShortInPartnersTwoBid(TDefContinuation& c, WideChar nextStrain)
{
    TCallRec last;
    SideLastCall(last);
    const bool partnersTwo = last.By == PartnerLetter() && last.Level == '2' &&
                             (last.Strain == 'c' || last.Strain == 'd' || last.Strain == 'h');
    const WideChar by = Auction.Contract.By;
    if (!(partnersTwo && (by == PartnerLetter() || by == 'D') && c.Support <= 2)) return;
    const i32 quality = LongSuitQuality() + c.LongestLen;
    if (by == 'D' && c.LongestLen < 7) {
        if (SpadeLen < 3 || HeartLen < 3) {
            c.PassNow = true;
            c.Decided = true;
            return;
        }
        MakeDoubleCall();
        FinishCall();
        StoreSideSecondBid(Auction.Contract);
        SaveLastBid();
        return;
    }
    c.Decided = true;
    if (c.LongestLen >= 7 && IsMajorSuit(c.Longest) && nextStrain <= 'h' && quality >= 10) {
        c.Strain = c.LongestLetter;
        if (c.LongestLen >= 8 && IsEnemyConvOn("T12_14")) {
            Auction.NewLevel = '4';
        } else if (quality >= 11 && Auction.Contract.Level == '2') {
            Auction.NewLevel = '3';
            MarkJumpShift(c.Strain);
        }
        return;
    }
    if (nextStrain == 'h' && SpadeLen >= 4 && HandRank(kSpades, 2) >= kJack && HCP >= 20) {
        c.Strain = 's';
        Auction.NewLevel = '4';
        return;
    }
    c.Strain = nextStrain;
    SetSideCallFlag();
}

} // namespace kestrix
