#include "core/sides.h"
#include "core/shown_suits.h"
#include "core/turn_state.h"

#include "core/conventions.h"
#include "core/seats.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"

namespace kestrix {

bool CueBidNS = false, CueBidEW = false;
bool CueBidMade = false;
const TurnStateEntries kSideTurnState{CueBidNS, CueBidEW, CueBidMade, SeatMarkFlags};
Arr<bool, 0, 3> SeatMarkFlags{};

namespace {

bool IsNS() { return BidSeat == 1 || BidSeat == 3; }
bool IsEW() { return BidSeat == 2 || BidSeat == 4; }

// The own side's cell and the other side's, chosen by BidSeat; nullptr when
// BidSeat is no seat.
template <typename T>
T* Own(T& ns, T& ew) { return IsNS() ? &ns : IsEW() ? &ew : nullptr; }
template <typename T>
T* Opp(T& ns, T& ew) { return IsNS() ? &ew : IsEW() ? &ns : nullptr; }

template <typename T>
T OwnValue(T& ns, T& ew, T none = T{})
{
    T* p = Own(ns, ew);
    return p ? *p : none;
}
template <typename T>
T OppValue(T& ns, T& ew, T none = T{})
{
    T* p = Opp(ns, ew);
    return p ? *p : none;
}

void CopyOut(const TCallRec* cell, TCallRec& out)
{
    if (cell) out = *cell;
}

// A side's stored call made by an opponent (E/W for North-South, N/S for
// East-West) is stale: such a cell is blanked when read.
bool HeldByOpponent(const TCallRec& cell)
{
    if (IsNS()) return cell.By == 'E' || cell.By == 'W';
    if (IsEW()) return cell.By == 'N' || cell.By == 'S';
    return false;
}

void CopyThenBlankStale(TCallRec* cell, TCallRec& out)
{
    if (!cell) return;
    out = *cell;
    if (HeldByOpponent(*cell)) *cell = kEmptyCall;
}

void StoreContract(TCallRec* cell, bool onlyWhenEmpty)
{
    if (!cell) return;
    if (onlyWhenEmpty && cell->Strain != ' ') return;
    *cell = Auction.Contract;
}


// A per-seat flag through its table's accessor; a number that is not a
// seat reads false and writes nothing.
bool SeatFlagOf(bool& (*cell)(i32), i32 seat) { return IsSeat(seat) && cell(seat); }

void SetSeatFlagOf(bool& (*cell)(i32), i32 seat, bool value)
{
    if (IsSeat(seat)) cell(seat) = value;
}

i32 PassCountOf(i32 seat) { return IsSeat(seat) ? PassCounter(seat) : 0; }

bool IsCallStrain(WideChar s)
{
    return s == 'c' || s == 'd' || s == 'h' || s == 'p' || s == 's' || s == 't';
}

i32 CountBidHandSuit(i32 suit)
{
    if (suit < 1 || suit > 4) return 0;
    i32 n = 0;
    for (long slot = 1; slot <= 13; ++slot)
        if (BidHand[suit][slot].Rank > 0) ++n;
    return n;
}

} // namespace

// ---- Cells of Auction and DealState ----

void SideLastCall(TCallRec& call) { CopyOut(Own(Auction.LastCallNS, Auction.LastCallEW), call); }
void OppLastCall(TCallRec& call) { CopyOut(Opp(Auction.LastCallNS, Auction.LastCallEW), call); }
WideChar OppLastSuit() { return OppValue(Auction.LastSuitNS, Auction.LastSuitEW); }
WideChar OtherMajor() { return OppLastSuit() == 's' ? 'h' : 's'; }

void ClearSideLastSuit()
{
    if (WideChar* p = Own(Auction.LastSuitNS, Auction.LastSuitEW)) *p = ' ';
}

bool SideCallFlag() { return OwnValue(Auction.CallFlagNS, Auction.CallFlagEW); }
void SetSideCallFlag()
{
    if (bool* p = Own(Auction.CallFlagNS, Auction.CallFlagEW)) *p = true;
}
void ClearSideCallFlag()
{
    if (bool* p = Own(Auction.CallFlagNS, Auction.CallFlagEW)) *p = false;
}

void SideFirstBid(TCallRec& bid)
{
    CopyThenBlankStale(Own(Auction.FirstBidNS, Auction.FirstBidEW), bid);
}
void OppFirstBid(TCallRec& bid) { CopyOut(Opp(Auction.FirstBidNS, Auction.FirstBidEW), bid); }
WideChar OppFirstBidLevel()
{
    TCallRec bid{' ', ' ', ' '};
    OppFirstBid(bid);
    return bid.Level;
}

void StoreSideSecondBid(const TCallRec& bid)
{
    if (TCallRec* p = Own(DealState.SecondBidNS, DealState.SecondBidEW)) *p = bid;
}
void SideSecondBid(TCallRec& bid)
{
    TCallRec* cell = Own(DealState.SecondBidNS, DealState.SecondBidEW);
    if (!cell) return;
    if (HeldByOpponent(*cell)) *cell = kEmptyCall;
    bid = *cell;
}
void OppSecondBid(TCallRec& bid) { CopyOut(Opp(DealState.SecondBidNS, DealState.SecondBidEW), bid); }

void StoreSideThirdBid() { StoreContract(Own(Auction.SavedCallANS, Auction.SavedCallAEW), false); }
void SideThirdBid(TCallRec& bid)
{
    CopyThenBlankStale(Own(Auction.SavedCallANS, Auction.SavedCallAEW), bid);
}
void OppThirdBid(TCallRec& bid) { CopyOut(Opp(Auction.SavedCallANS, Auction.SavedCallAEW), bid); }

void StoreSideFourthBid() { StoreContract(Own(Auction.SavedCallBNS, Auction.SavedCallBEW), false); }
void SideFourthBid(TCallRec& bid) { CopyOut(Own(Auction.SavedCallBNS, Auction.SavedCallBEW), bid); }
void OppFourthBid(TCallRec& bid) { CopyOut(Opp(Auction.SavedCallBNS, Auction.SavedCallBEW), bid); }

void StoreSideFifthBid() { StoreContract(Own(Auction.SavedCallCNS, Auction.SavedCallCEW), false); }
void SideFifthBid(TCallRec& bid) { CopyOut(Own(Auction.SavedCallCNS, Auction.SavedCallCEW), bid); }
void OppFifthBid(TCallRec& bid) { CopyOut(Opp(Auction.SavedCallCNS, Auction.SavedCallCEW), bid); }

void StoreSideSixthBid() { StoreContract(Own(Auction.SavedCallDNS, Auction.SavedCallDEW), true); }
void SideSixthBid(TCallRec& bid) { CopyOut(Own(Auction.SavedCallDNS, Auction.SavedCallDEW), bid); }
void OppSixthBid(TCallRec& bid) { CopyOut(Opp(Auction.SavedCallDNS, Auction.SavedCallDEW), bid); }

void StoreSideSeventhBid() { StoreContract(Own(Auction.SavedCallENS, Auction.SavedCallEEW), true); }
void SideSeventhBid(TCallRec& bid) { CopyOut(Own(Auction.SavedCallENS, Auction.SavedCallEEW), bid); }

void RecordSideTakeoutDbl()
{
    if (bool* p = Own(Auction.DblFlagNS, Auction.DblFlagEW)) *p = SideDblF;
}

bool SideUsedStayman() { return OwnValue(Auction.StaymanNS, Auction.StaymanEW); }
bool OppUsedStayman() { return OppValue(Auction.StaymanNS, Auction.StaymanEW); }

void MarkStrongTwoOpening()
{
    if (bool* p = Own(Auction.StrongTwoOpenedNS, Auction.StrongTwoOpenedEW)) *p = true;
}
bool SideOpenedStrongTwo() { return OwnValue(Auction.StrongTwoOpenedNS, Auction.StrongTwoOpenedEW); }

i32 SideRound() { return OwnValue(DealState.RoundNS, DealState.RoundEW); }
i32 OppRound() { return OppValue(DealState.RoundNS, DealState.RoundEW); }

bool SideNTAuction() { return OwnValue(DealState.NTAuctionNS, DealState.NTAuctionEW); }
void SetSideNTAuction()
{
    if (bool* p = Own(DealState.NTAuctionNS, DealState.NTAuctionEW)) *p = true;
}
void ClearSideNTAuction()
{
    if (bool* p = Own(DealState.NTAuctionNS, DealState.NTAuctionEW)) *p = false;
}

void GetSideFlag(bool& value)
{
    if (bool* p = Own(DealState.SideFlagNS, DealState.SideFlagEW)) value = *p;
}
void SetSideFlag(bool value)
{
    if (bool* p = Own(DealState.SideFlagNS, DealState.SideFlagEW)) *p = value;
}

WideChar SideSlamStage() { return OwnValue(DealState.SlamStageNS, DealState.SlamStageEW); }
WideChar OppSlamStage() { return OppValue(DealState.SlamStageNS, DealState.SlamStageEW); }
void StartSlamStage()
{
    if (WideChar* p = Own(DealState.SlamStageNS, DealState.SlamStageEW)) *p = '0';
}
void SetSideSlamStage(WideChar stage)
{
    if (WideChar* p = Own(DealState.SlamStageNS, DealState.SlamStageEW)) *p = stage;
}
void SetSideLevel1() { SetSideSlamStage('1'); }
void SetSideLevel2() { SetSideSlamStage('2'); }
void SetSideLevel3() { SetSideSlamStage('3'); }
void SetSideLevel4() { SetSideSlamStage('4'); }
void ClearSideLevel() { SetSideSlamStage(' '); }
void ClearSlamStages()
{
    DealState.SlamStageNS = ' ';
    DealState.SlamStageEW = ' ';
}

void ResetDblFactor() { Auction.DblFactor = 1; }

// ---- Per-side globals ----

bool SideJumpBid() { return OwnValue(JumpBidMade[0], JumpBidMade[1]); }
bool OppJumpBid() { return OppValue(JumpBidMade[0], JumpBidMade[1]); }

void MarkSideJumpBid()
{
    if (bool* p = Own(JumpBidMade[0], JumpBidMade[1])) {
        *p = true;
        if (Prefs.AJumpB) JumpBidAlert = true;
    }
}

void ClearSideJumpBid()
{
    bool* p = Own(JumpBidMade[0], JumpBidMade[1]);
    if (!p) return;
    *p = false;
    if (!*Opp(JumpBidMade[0], JumpBidMade[1])) JumpBidAlert = false;
}

bool SideTwoOverOne() { return OwnValue(TwoOverOneMade[0], TwoOverOneMade[1]); }
bool OppTwoOverOne() { return OppValue(TwoOverOneMade[0], TwoOverOneMade[1]); }

void MarkSideTwoOverOne()
{
    bool* p = Own(TwoOverOneMade[0], TwoOverOneMade[1]);
    if (!p) return;
    *p = true;
    const TCallRec& first = *Own(Auction.FirstBidNS, Auction.FirstBidEW);
    const bool clubsOverDiamonds = Auction.NewStrain == 'c' && first.Strain == 'd';
    if (IsConvOn("Forcing1NTF") && !clubsOverDiamonds && !IsPassedHand()) {
        SetSideFlag(true);  // the two-over-one game force
    } else {
        SetSideCallFlag();
    }
    if (Prefs.A2Over1) TwoOverOneAlert = true;
}

void ClearSideTwoOverOne()
{
    bool* p = Own(TwoOverOneMade[0], TwoOverOneMade[1]);
    if (!p) return;
    *p = false;
    if (Prefs.A2Over1) TwoOverOneAlert = false;
    if (IsConvOn("Forcing1NTF")) SetSideFlag(false);
}

bool SideOpenedWeakTwo() { return OwnValue(WkTwoOpenedNS, WkTwoOpenedEW); }
bool OppOpenedWeakTwo() { return OppValue(WkTwoOpenedNS, WkTwoOpenedEW); }

bool OppsFirstBidStrongTwo()
{
    TCallRec first;
    OppFirstBid(first);
    const bool strong = first.Level == '2' && (first.Strain == 'c' || (first.Strain == 'd' && IsEnemyConvOn("BenjF")));
    return strong && OppOvercaller() == ' ';
}

WideChar SideOvercaller() { return OwnValue(OvercallerNS, OvercallerEW); }
WideChar OppOvercaller() { return OppValue(OvercallerNS, OvercallerEW); }

bool OppsFirstBidThreePlus()
{
    TCallRec first;
    OppFirstBid(first);
    return first.Level >= '3' && first.Level <= '7' && OppOvercaller() == ' ';
}

WideChar SideAgreedSuit() { return OwnValue(AgreedStrainNS, AgreedStrainEW); }
WideChar OppAgreedSuit() { return OppValue(AgreedStrainNS, AgreedStrainEW); }
i32 SideAgreedSuitNum() { return LetterToSuit(SideAgreedSuit()); }

void SetSideAgreedSuit(WideChar strain)
{
    if (strain == 't') return;
    WideChar* cell = Own(AgreedStrainNS, AgreedStrainEW);
    if (!cell) return;
    // The agreed strain only moves up the ranking; 'b' resets it.
    if (strain == 'b' || strain > *cell) *cell = strain;
}

bool SideCueBid() { return OwnValue(CueBidNS, CueBidEW); }
bool OppCueBid() { return OppValue(CueBidNS, CueBidEW); }

void MarkSideCueBid()
{
    bool* p = Own(CueBidNS, CueBidEW);
    if (!p) return;
    *p = true;
    CueBidMade = true;
    if (Prefs.ACueBF) CueBidAlert = true;
}

void ClearSideCueBid()
{
    if (bool* p = Own(CueBidNS, CueBidEW)) *p = false;
}

bool SideMemberMarked()
{
    if (!IsSeat(BidSeat)) return false;
    return SeatFlagOf(SeatMarkOf, BidSeat) ||
           SeatFlagOf(SeatMarkOf, PartnerOf(BidSeat));
}

// ---- Per-seat tables by seat relation ----

bool IsPassedHand() { return SeatFlagOf(PassedHandOf, BidSeat); }
bool PartnerIsPassedHand() { return IsSeat(BidSeat) && SeatFlagOf(PassedHandOf, PartnerOf(BidSeat)); }
bool LhoIsPassedHand() { return IsSeat(BidSeat) && SeatFlagOf(PassedHandOf, LhoOf(BidSeat)); }
bool RhoIsPassedHand() { return IsSeat(BidSeat) && SeatFlagOf(PassedHandOf, RhoOf(BidSeat)); }
void MarkPassedHand() { SetSeatFlagOf(PassedHandOf, BidSeat, true); }

bool SeatPassFlag() { return SeatFlagOf(PassFlagOf, BidSeat); }
bool PartnerPassFlag() { return IsSeat(BidSeat) && SeatFlagOf(PassFlagOf, PartnerOf(BidSeat)); }
void MarkPassFlag() { SetSeatFlagOf(PassFlagOf, BidSeat, true); }

bool HasJumpShifted() { return SeatFlagOf(JumpShiftedBy, BidSeat); }
bool PartnerJumpShifted()
{
    return IsSeat(BidSeat) && SeatFlagOf(JumpShiftedBy, PartnerOf(BidSeat));
}
bool OppJumpShifted()
{
    return IsSeat(BidSeat) && (SeatFlagOf(JumpShiftedBy, LhoOf(BidSeat)) ||
                                  SeatFlagOf(JumpShiftedBy, RhoOf(BidSeat)));
}

void MarkJumpShift(WideChar strain)
{
    if (!IsSeat(BidSeat)) return;
    SetSeatFlagOf(JumpShiftedBy, BidSeat, true);
    if (Prefs.AJumpShiftFF && strain != 't') JumpShiftAlert = true;
}

void ClearJumpShift()
{
    if (!IsSeat(BidSeat)) return;
    SetSeatFlagOf(JumpShiftedBy, BidSeat, false);
    JumpShiftAlert = false;
}

void ClearJumpShiftMarks()
{
    for (i32 seat = 1; seat <= 4; ++seat) JumpShiftedBy(seat) = false;
}

bool PartnerPenaltyDoubled()
{
    return IsSeat(BidSeat) && SeatFlagOf(PenaltyDoubledBy, PartnerOf(BidSeat));
}
bool OppPenaltyDoubled()
{
    return IsSeat(BidSeat) && (SeatFlagOf(PenaltyDoubledBy, LhoOf(BidSeat)) ||
                                  SeatFlagOf(PenaltyDoubledBy, RhoOf(BidSeat)));
}

void MarkPenaltyDbl()
{
    if (!IsSeat(BidSeat)) return;
    SetSeatFlagOf(PenaltyDoubledBy, BidSeat, true);
    CallFlags[3] = true;
}

bool HasPassed() { return PassCountOf(BidSeat) > 0; }
bool PartnerHasPassed() { return IsSeat(BidSeat) && PassCountOf(PartnerOf(BidSeat)) > 0; }
bool LhoHasPassed() { return IsSeat(BidSeat) && PassCountOf(LhoOf(BidSeat)) > 0; }
bool RhoHasPassed() { return IsSeat(BidSeat) && PassCountOf(RhoOf(BidSeat)) > 0; }

// ---- Derived queries ----

i32 SideFirstBidSuit()
{
    TCallRec bid = kEmptyCall;
    SideFirstBid(bid);
    return LetterToSuit(bid.Strain);
}

i32 OppFirstBidSuit()
{
    TCallRec bid = kEmptyCall;
    OppFirstBid(bid);
    return LetterToSuit(bid.Strain);
}

i32 SideLastCallSuit()
{
    TCallRec call = kEmptyCall;
    SideLastCall(call);
    return LetterToSuit(call.Strain);
}

WideChar PartnerLastCallStrain()
{
    TCallRec call = kEmptyCall;
    SideLastCall(call);
    return call.By == PartnerLetter() ? call.Strain : 'b';
}

i32 PartnerLastCallSuit() { return LetterToSuit(PartnerLastCallStrain()); }

bool PartnerMadeSideFirstBid()
{
    if (!IsSeat(BidSeat)) return false;
    TCallRec bid = kEmptyCall;
    SideFirstBid(bid);
    return bid.By == PartnerLetter();
}

i32 PartnerBidSuit()
{
    TCallRec first = kEmptyCall;
    SideFirstBid(first);
    if (first.Level == '0') return 0;
    if (first.Level >= '1' && first.Level <= '7' && first.By != BidLetter)
        return LetterToSuit(first.Strain);
    TCallRec second = kEmptyCall;
    SideSecondBid(second);
    if (second.By != ' ' && second.By == PartnerLetter()) return LetterToSuit(second.Strain);
    return 0;
}

bool OppMadeTwoBids()
{
    TCallRec first = kEmptyCall, second = kEmptyCall;
    OppFirstBid(first);
    OppSecondBid(second);
    return IsCallStrain(first.Strain) && IsCallStrain(second.Strain);
}

i32 LenInSideFirstBidSuit()
{
    TCallRec bid = kEmptyCall;
    SideFirstBid(bid);
    switch (bid.Strain) {
    case 's': return SpadeLen;
    case 'h': return HeartLen;
    case 'c': return ClubLen;
    case 'd': return DiamondLen;
    default: return 0;
    }
}

void LenInSideLastCallSuit(i32& len)
{
    TCallRec call = kEmptyCall;
    SideLastCall(call);
    if (!IsCallStrain(call.Strain)) {
        len = -1;
        return;
    }
    CurSuit = LetterToSuit(call.Strain);
    len = CountBidHandSuit(CurSuit);  // 0 for notrump and for 'p'
}

bool IsUnbidSuit(i32 suit)
{
    if (suit < 1 || suit > 4) return false;
    return !SideShownSuit(suit);
}

WideChar OppLastSuitTransfer()
{
    switch (OppLastSuit()) {
    case 'd': return 'h';
    case 'h': return 's';
    case 's': return 'c';
    case 't': return 'd';
    default: return 'b';
    }
}

bool FourthSeatAfterThreePasses()
{
    const i32 dealer = Auction.Dealer;
    if (!IsSeat(dealer)) return false;
    const i32 second = LhoOf(dealer);
    const i32 third = LhoOf(second);
    const i32 fourth = LhoOf(third);
    return PassCountOf(dealer) >= 1 && PassCountOf(second) >= 1 && PassCountOf(third) >= 1 &&
           PassCountOf(fourth) == 0 && Auction.Contract.By != SeatToLetter(fourth);
}

void UndoLastBid()
{
    RemoveLastReviewCall();
    Auction.Contract = Auction.LastBid;
    if (const i32 seat = LetterToSeat(Auction.LastBid.By)) Auction.LastCaller = seat;
    // The bid taken back had cleared the double or redouble standing on the
    // last bid; without putting it back the contract would be played and
    // scored undoubled while the auction shows it doubled.
    for (auto it = AuctionCalls.rbegin(); it != AuctionCalls.rend(); ++it) {
        if (it->Level == 'P') continue;
        if (it->Level == 'D') {
            Auction.Contract.By = 'D';
            Auction.DblFactor = 2;
        } else if (it->Level == 'R') {
            Auction.Contract.By = 'Z';
            Auction.DblFactor = 4;
        }
        break;
    }
}

void MarkSuitsShownBySide()
{
    TCallRec side[5], opp[4];
    SideFirstBid(side[0]);
    SideSecondBid(side[1]);
    SideThirdBid(side[2]);
    SideFourthBid(side[3]);
    SideFifthBid(side[4]);
    OppFirstBid(opp[0]);
    OppSecondBid(opp[1]);
    OppThirdBid(opp[2]);
    OppFourthBid(opp[3]);
    auto anyIn = [&](WideChar st, bool skipSideFirstTwo) {
        for (int i = 0; i < 5; ++i) {
            if (skipSideFirstTwo && i < 2) continue;
            if (side[i].Strain == st) return true;
        }
        for (const TCallRec& c : opp)
            if (c.Strain == st) return true;
        return false;
    };
    if (anyIn('s', false)) SideShownSuit(kSpades) = true;
    if (anyIn('h', false)) SideShownSuit(kHearts) = true;

    const bool nmf = IsConvOn("NwMinorF");
    const bool thirdOneNT = side[2].Level == '1' && side[2].Strain == 't';
    // Diamonds, but not as new minor forcing (whatever else was bid in
    // diamonds) nor as the waiting answer to a 2C opening, which is read by
    // its strain alone.
    bool diamonds = anyIn('d', false);
    if (side[3].Strain == 'd' && thirdOneNT && side[0].Strain != 'd' && side[1].Strain != 'd' && nmf) diamonds = false;
    if (side[0].Level == '2' && side[0].Strain == 'c' && side[1].Strain == 'd' && IsConvOn("TwoWeakBidF")) {
        diamonds = false;
        for (int i = 0; i < 5; ++i)
            if (i != 1 && side[i].Strain == 'd') diamonds = true;
        for (const TCallRec& c : opp)
            if (c.Strain == 'd') diamonds = true;
    }
    if (diamonds) SideShownSuit(kDiamonds) = true;

    // Clubs.
    if (side[3].Strain == 'c' && thirdOneNT && side[0].Strain != 'c' && side[1].Strain != 'c' && nmf) return;
    bool clubs = false;
    if (side[0].Strain == 'c' && side[0].Level != '2') clubs = true;
    else if (side[0].Strain == 'c' && side[0].Level == '2' && !IsConvOn("TwoWeakBidF")) clubs = true;
    else if (side[1].Strain == 'c')
        clubs = !((side[0].Level == '1' || side[0].Level == '2') && side[0].Strain == 't' && SideUsedStayman());
    else clubs = anyIn('c', true);
    if (clubs) SideShownSuit(kClubs) = true;
}

} // namespace kestrix
