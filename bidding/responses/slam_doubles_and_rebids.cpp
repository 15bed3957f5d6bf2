// Lead-directing doubles of the opponents' slams, and the second call after
// the opponents' take-out double when partner passed and another seat has
// intervened (mostly the opener's rebid).
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

WideChar RhoLetter() { return SeatToLetter(RhoOf(BidSeat)); }

i32 OpponentsCallCount()
{
    i32 n = 0;
    for (const RecordedCall& call : AuctionCalls)
        if (!SameSide(LetterToSeat(call.By), BidSeat) && LetterToSeat(call.By) != 0) ++n;
    return n;
}

bool SlamDoubleGate(const SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    return !f.Done && SplinterBid.Bidder == ' ' && Prefs.Advanced && c.Level >= '6' && c.Strain != 't' && HasVoid() &&
           PartnerWouldLead();
}

void LeadDirectingSlamDouble(SecondCallFrame& f)
{
    if (!SlamDoubleGate(f)) return;
    const bool voidFound = FindVoidForLeadDirDbl();
    if (!voidFound && CountAces() == 0 && (Auction.Contract.Level == '6' || OpponentsCallCount() >= 6)) return;
    const i32 len = HandSuitLen(f.OppLastSuitNo);
    if (len < 1 || len > 4) return;
    MakeLeadDirectingDouble(f.Done);
}

void SecondLeadDirectingSlamDouble(SecondCallFrame& f)
{
    if (!SlamDoubleGate(f) || HandSuitLen(f.OppLastSuitNo) < 1) return;
    OppThirdBid(f.CallBuf);
    OppThirdBid(f.CallBuf2);
    if (f.CallBuf.Strain == Auction.Contract.Strain || SuitOfLength(0) != f.CallBuf2.Strain) return;
    MakeLeadDirectingDouble(f.Done);
}

void BidAt(SecondCallFrame& f, WideChar strain, WideChar level)
{
    f.Done = true;
    f.Strain = strain;
    Auction.NewLevel = level;
}

void OwnSuitRebid(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    f.Done = true;
    f.Strain = f.SideFirst.Strain;
    const bool doubledOne = c.By == 'D' && c.Level == '1';
    if (c.By == 'D' && c.Level == '2' && c.Strain < f.LongSuitCh && f.LongSuitLen > 6 && SideOpenedWeakTwo() &&
        LongSuitQL(f) >= 9) {
        f.Strain = f.LongSuitCh;
    } else if (OppsContract() && c.Level == '2' && f.LongSuitLen > 6 && LongSuitQL(f) >= 10) {
        f.Strain = f.LongSuitCh;
        LevelFixedF = true;
    } else if (doubledOne && OpenedBySelf(f) && f.LongSuitLen >= 6 && LongSuitQL(f) >= 10 &&
               !(TotalPts == 16 && HasWeakDoubletonForNT())) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else if ((doubledOne || (c.Level > '1' && c.By != PartnerLetter() && c.By != 'D')) && OpenedBySelf(f) &&
               RhoLetter() == Intervener && TotalPts < 13) {
        DecidePass(f);
    } else {
        Auction.NewLevel = '1';
    }
}

bool SpadesWithKingSecond(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (c.Level != '1' || c.Strain >= 's' || SpadeLen < 4 || HandRank(kSpades, 2) != kKing || !OpenedBySelf(f)) return false;
    if (c.By == 'D' || !PartnerIsPassedHand() || Intervener == BidLetter || OppOvercaller() == ' ') return false;
    if (TotalPts < 14 || f.SideFirst.Strain >= 'h' || !RhoIsPassedHand() || !LhoIsPassedHand()) return false;
    f.Strain = 's';
    f.Done = true;
    return true;
}

bool NewSuitOverDoubledOneLevel(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (!OpenedBySelf(f) || HCP >= 16 || c.By != 'D' || c.Level != '1' || !PartnerIsPassedHand()) return false;
    const WideChar nb = NewBiddableSuit();
    if (OppOvercaller() == ' ' || HCP < 13 || !IsSuitStrain(nb) || nb >= f.SideFirst.Strain || nb == f.OppLast.Strain)
        return false;
    BidAt(f, nb, '1');
    return true;
}

bool SecondSuitRebid(SecondCallFrame& f)
{
    const WideChar second = SecondSuitChar();
    const TCallRec& c = Auction.Contract;
    if (second == 'b' || c.Level >= '3' || !OpenedBySelf(f)) return false;
    f.Done = true;
    if (HCP >= 18 && c.Level == '1' && f.OppFirst.Strain < 'h' && second == f.OppFirst.Strain && StopsOppSuit(true) &&
        !HasVoid()) {
        f.Strain = 't';
        Auction.NewLevel = '2';
        MarkJumpShift(f.Strain);
        return true;
    }
    f.Strain = second;
    if (TotalPts >= 19 && !(SideOvercaller() == BidLetter && HCP < 22 && f.Strain == f.OppFirst.Strain)) {
        SetLevelAboveContract(c.Strain >= f.Strain ? 2 : 1);
        MarkJumpShift(f.Strain);
    } else if (c.Level != '1') {
        DecidePass(f);
    }
    return true;
}

bool LongSuitWithFewPoints(SecondCallFrame& f)
{
    if (f.LongSuitLen < 5 || HCP >= 5 || f.LongSuitCh == f.SideFirst.Strain || Auction.Contract.Level != '1') return false;
    const bool theirs = f.LongSuitNo == AuctionSuit3 || f.LongSuitNo == AuctionSuit1 || f.LongSuitNo == AuctionSuit2;
    if (OppRound() >= 2 && theirs) return false;
    BidAt(f, f.LongSuitCh, '1');
    return true;
}

bool RaisePartnersOvercall(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (c.By == 'D' || SideOvercaller() != PartnerLetter()) return false;
    if (!(c.Level <= '2' || (c.Level == '3' && c.Strain < f.SideFirst.Strain))) return false;
    if (LenInSideFirstBidSuit() < 4 || AdjPts < 10 || OppRound() < 3) return false;
    BidAt(f, f.SideFirst.Strain, '1');
    SetSideAgreedSuit(f.Strain);
    MakeBid(f.Strain);
    f.Ended = true;
    return true;
}

bool RedoubleTheirDouble(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (c.By != 'D' || f.SideFirst.Strain >= 'h' || SideOvercaller() != PartnerLetter() || c.Level > '2') return false;
    if (OppRound() != 1 || LenInSideFirstBidSuit() >= 2 || !IsEnemyConvOn("NegDblF")) return false;
    MakeDoubleCall();
    f.Done = true;
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    f.Ended = true;
    return true;
}

bool BalancedTwoNotrump(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (c.Level != '1' || c.By == 'D' || c.By == 'Z' || c.By == BidLetter || OppRound() <= 1) return false;
    const bool acol = IsConvOn("ACOLF");
    if (!(HCP == 18 || (HCP == 17 && acol) || (HCP == 19 && !acol)) || !StopsOppSuit(false) || HasVoid()) return false;
    BidAt(f, 't', '2');
    MarkJumpShift(f.Strain);
    return true;
}

// The rebid with at most six cards in the long suit; always decides.
void RebidWithoutLongSuit(SecondCallFrame& f)
{
    if (SpadesWithKingSecond(f) || NewSuitOverDoubledOneLevel(f)) return;
    if (OpenedBySelf(f) && PartnerIsPassedHand() && TotalPts < 16) {
        DecidePass(f);
        return;
    }
    if (SecondSuitRebid(f) || LongSuitWithFewPoints(f) || RaisePartnersOvercall(f) || RedoubleTheirDouble(f) ||
        BalancedTwoNotrump(f))
        return;
    DecidePass(f);
}

bool TakeoutDoubleWithLongSuit(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (HCP < 19 || c.Level > '2' || !OpenedBySelf(f) || c.By == 'D' || c.By == 'Z' || c.By == BidLetter) return false;
    TakeoutDoubleAndEnd(f);
    return true;
}

void RebidAfterTheirTakeoutDouble(SecondCallFrame& f)
{
    if (f.Done || !OppMadeTakeoutDbl() || f.SideLast.Strain != 'b' || Intervener == '0' ||
        Intervener == PartnerLetter())
        return;
    if (f.SideFirst.Level >= '3') {
        DecidePass(f);
        return;
    }
    const TCallRec& c = Auction.Contract;
    const bool benjDiamonds = IsConvOn("BenjF") && f.SideFirst.Strain == 'd';
    if (!Prefs.Advanced && f.LongSuitLen > 6 && f.SideFirst.Strain == f.OppFirst.Strain &&
        SideOvercaller() == BidLetter && LosingTricksX2() <= 6) {
        BidAt(f, f.LongSuitCh, '4');
        return;
    }
    const WideChar otherFive = OtherFiveCardSuit();
    if (f.LongSuitLen == 6 && OpenedBySelf(f) && c.Level <= '2' && otherFive != 'b' && !SideOpenedWeakTwo()) {
        BidAt(f, otherFive, '1');
        return;
    }
    if (IsConvOn("TwoWeakBidF") && OpenedBySelf(f) && PartnerIsPassedHand() && f.SideFirst.Level == '2' &&
        f.SideFirst.Strain != 't' && f.SideFirst.Strain != 'c' && SideOpenedWeakTwo() && !benjDiamonds) {
        DecidePass(f);
        return;
    }
    if (c.Level < '3' && SideOpenedWeakTwo() && SideOvercaller() == ' ' && IsConvOn("TwoWeakBidF") &&
        f.SideFirst.Strain != 'c' && f.SideFirst.By == PartnerLetter() && IsPassedHand() && f.LongSuitLen >= 7 &&
        LongSuitQL(f) >= 10 && !benjDiamonds) {
        f.Strain = f.LongSuitCh;
        f.Done = true;
        return;
    }
    const i32 oppSuit = OppFirstBidSuit();
    if (f.LongSuitLen >= 6 && OpenedBySelf(f) && c.Level <= '2' &&
        ((oppSuit > 0 && oppSuit > f.LongSuitNo && HCP >= 11) || f.OppFirst.Level == ' ')) {
        OwnSuitRebid(f);
        return;
    }
    if (f.LongSuitLen <= 6) {
        RebidWithoutLongSuit(f);
        return;
    }
    TakeoutDoubleWithLongSuit(f);
}

} // namespace

bool SlamDoublesAndTakeoutRebids(SecondCallFrame& f)
{
    LeadDirectingSlamDouble(f);
    SecondLeadDirectingSlamDouble(f);
    RebidAfterTheirTakeoutDouble(f);
    return f.Ended;
}

} // namespace kestrix
