// Per-side accessors: rule code never indexes the per-side pairs and per-seat
// tables itself; it asks for the cell of the seat to act (BidSeat 1 or 3:
// North-South, 2 or 4: East-West). "Side" means BidSeat's partnership,
// "Opp" the other one. Copy accessors leave their argument alone when
// BidSeat is not a seat.
#pragma once

#include "core/state.h"

namespace kestrix {

// Cue-bid memory of the two sides.
extern bool CueBidNS, CueBidEW;
extern bool CueBidMade;
// Per-seat marks (N, E, W, S); cleared per deal, set by no routine.
extern Arr<bool, 0, 3> SeatMarkFlags;  // N, E, W, S
inline bool& SeatMarkOf(i32 seat) { return SeatMarkFlags[RowNEWS(seat)]; }

// ---- Cells of Auction and DealState ----
void SideLastCall(TCallRec& call);
void OppLastCall(TCallRec& call);
WideChar OppLastSuit();
// 'h' when the opponents' last suit is spades, else 's'.
WideChar OtherMajor();
void ClearSideLastSuit();
bool SideCallFlag();
void SetSideCallFlag();
void ClearSideCallFlag();
void SideFirstBid(TCallRec& bid);
void OppFirstBid(TCallRec& bid);
// The level letter of the opponents' first bid ('1'..'7'; blank when they have not bid).
WideChar OppFirstBidLevel();
void StoreSideSecondBid(const TCallRec& bid);
void SideSecondBid(TCallRec& bid);
void OppSecondBid(TCallRec& bid);
void StoreSideThirdBid();
void SideThirdBid(TCallRec& bid);
void OppThirdBid(TCallRec& bid);
void StoreSideFourthBid();
void SideFourthBid(TCallRec& bid);
void OppFourthBid(TCallRec& bid);
void StoreSideFifthBid();
void SideFifthBid(TCallRec& bid);
void OppFifthBid(TCallRec& bid);
void StoreSideSixthBid();
void SideSixthBid(TCallRec& bid);
void OppSixthBid(TCallRec& bid);
void StoreSideSeventhBid();
void SideSeventhBid(TCallRec& bid);
void RecordSideTakeoutDbl();
bool SideUsedStayman();
bool OppUsedStayman();
void MarkStrongTwoOpening();
bool SideOpenedStrongTwo();
i32 SideRound();
i32 OppRound();
bool SideNTAuction();
void SetSideNTAuction();
void ClearSideNTAuction();
void GetSideFlag(bool& value);
void SetSideFlag(bool value);
WideChar SideSlamStage();
WideChar OppSlamStage();
void StartSlamStage();
void SetSideSlamStage(WideChar stage);  // '0'..'4', ' ' none
// The later steps of a slam sequence, and its end: each writes its digit
// ('1'..'4', or ' ') into the acting side's stage and nothing else.
void SetSideLevel1();
void SetSideLevel2();
void SetSideLevel3();
void SetSideLevel4();
void ClearSideLevel();
// Both sides' slam stages back to none (' ').
void ClearSlamStages();
void ResetDblFactor();

// ---- Per-side globals ----
bool SideJumpBid();
bool OppJumpBid();
void MarkSideJumpBid();
void ClearSideJumpBid();
bool SideTwoOverOne();
bool OppTwoOverOne();
void MarkSideTwoOverOne();
void ClearSideTwoOverOne();
bool SideOpenedWeakTwo();
bool OppOpenedWeakTwo();
// The opponents' first bid is a strong two (2C, or 2D under Benjamin) and
// they did not overcall.
bool OppsFirstBidStrongTwo();
WideChar SideOvercaller();
WideChar OppOvercaller();
// The opponents have no overcaller.
inline bool NoOppOvercaller() { return OppOvercaller() == ' '; }
// The opponents' first bid is at level 3 or higher and they have no
// overcaller (the bidding's doubles and the play's ruffs ask it).
bool OppsFirstBidThreePlus();
WideChar SideAgreedSuit();
WideChar OppAgreedSuit();
// The opponents have agreed a strain.
inline bool OppsAgreedAStrain() { return OppAgreedSuit() != 'b'; }
i32 SideAgreedSuitNum();
void SetSideAgreedSuit(WideChar strain);
bool SideCueBid();
bool OppCueBid();
void MarkSideCueBid();
void ClearSideCueBid();
bool SideMemberMarked();

// ---- Per-seat tables by seat relation ----
bool IsPassedHand();
bool PartnerIsPassedHand();
bool LhoIsPassedHand();
bool RhoIsPassedHand();
void MarkPassedHand();
bool SeatPassFlag();
bool PartnerPassFlag();
void MarkPassFlag();
bool HasJumpShifted();
bool PartnerJumpShifted();
bool OppJumpShifted();
void MarkJumpShift(WideChar strain);
void ClearJumpShift();
// Clears the jump-shift marks of all four seats.
void ClearJumpShiftMarks();
bool PartnerPenaltyDoubled();
bool OppPenaltyDoubled();
// The left-hand opponent of BidSeat has made a penalty or lead-directing
// double this deal; false for a BidSeat outside the table.
bool LhoMadePenaltyDbl();
void MarkPenaltyDbl();
bool HasPassed();
bool PartnerHasPassed();
bool LhoHasPassed();
bool RhoHasPassed();

// ---- Derived queries ----
i32 SideFirstBidSuit();
i32 OppFirstBidSuit();
i32 SideLastCallSuit();
WideChar PartnerLastCallStrain();
i32 PartnerLastCallSuit();
bool PartnerMadeSideFirstBid();
i32 PartnerBidSuit();
bool OppMadeTwoBids();
i32 LenInSideFirstBidSuit();
void LenInSideLastCallSuit(i32& len);
// No natural call has named the suit, as last marked in SideShownSuits;
// false for a suit outside 1..4.
bool IsUnbidSuit(i32 suit);
WideChar OppLastSuitTransfer();
bool FourthSeatAfterThreePasses();

// Takes back the last bid: drops the newest review entry, puts LastBid back
// into the contract cell and its maker into LastCaller. A double or
// redouble that stood on LastBid stands again (the contract's mark and the
// factor).
void UndoLastBid();

} // namespace kestrix
