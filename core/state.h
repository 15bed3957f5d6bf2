// The game's shared state: hands, cards played, tricks, the auction record,
// the deal state, the evaluation table, cursors, decision results and the
// small per-seat and per-side tables the bidding and play rules keep.
// Every routine of the game reads and writes these directly; they live for
// the whole run and start at zero.
//
// The encodings of seats, suits, ranks and letters are those of
// core/vocabulary.h.
#pragma once

#include <cstdint>

#include "core/checked.h"
#include "core/vocabulary.h"

namespace kestrix {

// The cards of one suit, highest first, slots 1..13. Slot 14 exists only as
// an always-empty sentinel, so "slot n+1 is empty" reads safely on a
// thirteen-card suit. Never write slot 14.
using SuitSlots = Arr<TCardRec, 1, 14>;
using SuitHand = Arr<SuitSlots, 1, 4>;      // [suit 1..4][slot]
using SeatTable = Arr<SuitHand, 1, 4>;      // [seat 1..4][suit][slot]

struct TAllTricks {
    Arr<Arr<TCardRec, 1, 4>, 1, 13> Tricks;
    Arr<i32, 1, 13> Winner{};
};

struct TPlayCountRec {
    i32 PlayedN = 0, PlayedS = 0, PlayedE = 0, PlayedW = 0;  // note: N, S, E, W
    i32 TricksNS = 0;
    i32 Spare = 0;
};

struct TDummyShapeRec {
    i32 SpadeLen = 0, HeartLen = 0, ClubLen = 0, DiamondLen = 0;
    i32 LongSuit = 0;  // strictly longest suit, 0 on a tie
    i32 HCP = 0;
};

struct TAuctionRec {
    TCallRec LastBid;
    i32 Dealer = 0;
    WideChar LastSuitNS = 0, LastSuitEW = 0;
    bool VulNS = false, VulEW = false;
    i32 DeclarerSeat = 0;
    TCallRec LastCallNS, LastCallEW;
    TCallRec Contract;
    WideChar NewLevel = 0, NewStrain = 0, NewBy = 0;
    bool CallFlagNS = false, CallFlagEW = false;
    TCallRec FirstBidNS, FirstBidEW;
    TCallRec SavedCallAEW, SavedCallANS;  // East-West first
    TCallRec SavedCallBNS, SavedCallBEW;
    TCallRec SavedCallCNS, SavedCallCEW;
    TCallRec SavedCallDNS, SavedCallDEW;
    TCallRec SavedCallEEW, SavedCallENS;  // East-West first
    i32 DblFactor = 0;
    bool DblFlagNS = false, DblFlagEW = false;
    bool StaymanEW = false, StaymanNS = false;  // East-West first
    bool StrongTwoOpenedNS = false, StrongTwoOpenedEW = false;
    i32 AcesShownNS = 0, AcesShownEW = 0, KingsShownNS = 0, KingsShownEW = 0;
    i32 LastCaller = 0;
};

struct TDealStateRec {
    bool HumanBidF = false;
    bool HumanPassF = false;
    i32 PassCountS = 0, PassCountN = 0, PassCountW = 0, PassCountE = 0;  // S, N, W, E
    i32 RoundNS = 0, RoundEW = 0;
    bool NTAuctionEW = false, NTAuctionNS = false;  // East-West first
    Arr<bool, 1, 4> AuctionOver{};
    bool SideFlagNS = false, SideFlagEW = false;
    TCallRec FinalContract;
    WideChar SlamStageNS = 0, SlamStageEW = 0;
    TCallRec SecondBidNS, SecondBidEW;
    i32 TrumpSuit = 0;
    WideChar LastBidSide = 0;
};

struct TSlamConvSaveRec {
    bool SplinterF = false, RKCF = false, BkWdEnabledF = false, GerberF = false, BlackWoodF = false;
    bool SwitchedNS = false;
    bool EnemySplinterF = false, EnemyRKCF = false, EnemyBkWdEnabledF = false, EnemyGerberF = false,
         EnemyBlackWoodF = false;
    bool SwitchedEW = false;
};

struct TSplinterRec {
    WideChar Bidder = 0;
    WideChar Strain = 0;
};

struct TLongSuitMarkRec {
    bool Any = false;
    struct Entry {
        i32 LongSeat = 0;
        bool Marked = false;
    };
    Arr<Entry, 1, 4> Suits;
};

// ---- Card arrays ----
extern Arr<Arr<TCardRec, 1, 13>, 1, 4> DealtHands;  // [seat][card], sorted S, H, C, D, high first
extern SeatTable Hands;                              // [seat][suit][slot]
extern SuitHand BidHand;                             // EvalSeat's dealt hand by suit
extern SuitHand PlayedCards;                         // cards played this deal, by suit
extern Arr<TCardRec, 1, 4> CurrentTrick;
extern Arr<TCardRec, 1, 4> LastTrick;
extern TAllTricks AllTricks;
extern TCardRec LeadCard;
extern TCardRec WinningCard;
extern i32 TrickPos;
extern TPlayCountRec PlayCounts;
// The cards a seat has played this deal (PlayCounts keeps N, S, E, W).
inline i32& CardsPlayedBy(i32 seat)
{
    switch (seat) {
    case kNorth: return PlayCounts.PlayedN;
    case kEast: return PlayCounts.PlayedE;
    case kSouth: return PlayCounts.PlayedS;
    default: return PlayCounts.PlayedW;
    }
}

// ---- Cursors and results ----
extern i32 CurSeat;
extern i32 CurSuit;
extern i32 CurCardIdx;
extern i32 ChosenSuit;
extern i32 ChosenCardIdx;
extern i32 BidSeat;
extern WideChar BidLetter;
extern i32 EvalSeat;
extern i32 DealCardIdx;
extern WideChar DummyLetter;
extern i32 TurnMode;  // -1 call, 0 nothing, 1 top hand card, 2 bottom hand card, 5 replay

// ---- Suit-length sets, each [0..3] = spades, hearts, clubs, diamonds ----
// (four named i32 each; indexed by suit-1)
extern i32 SpadeLen, HeartLen, ClubLen, DiamondLen;                        // EvalSeat's dealt hand
extern i32 HeldSpadeLen, HeldHeartLen, HeldClubLen, HeldDiamondLen;        // BidSeat's current hand
extern i32 CountedSpadeLen, CountedHeartLen, CountedClubLen, CountedDiamondLen;  // CurSeat when counted

extern TDummyShapeRec DummyShape;

// ---- Auction and deal state ----
extern TAuctionRec Auction;
extern TDealStateRec DealState;

// A seat's pass counter (any other number reads West's, as it always has).
inline i32& PassCounter(i32 seat)
{
    switch (seat) {
    case kNorth: return DealState.PassCountN;
    case kEast: return DealState.PassCountE;
    case kSouth: return DealState.PassCountS;
    default: return DealState.PassCountW;
    }
}

// The level of the contract in play (or bid so far), 0 when there is none.
inline i32 ContractLevel() { return LevelOf(Auction.Contract); }

// ---- Evaluation table: [0..3] HCP N,E,S,W; [4..7] quick tricks; [8..11] total; [12..15] adjusted
extern Arr<i32, 0, 15> PointTable;
enum class PointKind { HCP = 0, QuickTricks = 1, Total = 2, Adjusted = 3 };
inline i32& PointsOf(PointKind kind, i32 seat) { return PointTable[4 * static_cast<int>(kind) + seat - 1]; }
extern i32 HCP, QuickTricks, TotalPts, AdjPts;

// ---- The call under construction ----
extern bool PassChosenF;
extern Arr<bool, 0, 3> CallFlags;
extern WideChar LastDoubler;
extern WideChar LastBidderLetter;
extern TCallRec DoubledContract;
extern bool LevelFixedF;
extern bool SideDblF;
extern WideChar NegDoubler;
extern bool LaterRoundF;
extern bool MisbidF;
extern TCallRec HumanBid;  // the user's pending call; blank letters while not chosen

// ---- Orders of the small tables ----
// Several tables keep their seats or suits in an order of their own, noted
// at each declaration. These give the 0-based row of a seat or suit in such
// an order; only the accessors beside the tables use them.
inline int RowNSEW(i32 seat) { return seat == kNorth ? 0 : seat == kSouth ? 1 : seat == kEast ? 2 : 3; }
inline int RowNSWE(i32 seat) { return seat == kNorth ? 0 : seat == kSouth ? 1 : seat == kWest ? 2 : 3; }
inline int RowNEWS(i32 seat) { return seat == kNorth ? 0 : seat == kEast ? 1 : seat == kWest ? 2 : 3; }
inline int RowSHDC(i32 suit) { return suit == kSpades ? 0 : suit == kHearts ? 1 : suit == kDiamonds ? 2 : 3; }

// ---- Per-seat and per-side bidding tables (orders as noted, 0-based) ----
extern Arr<bool, 0, 3> PassedHandF;     // N, S, W, E
extern Arr<bool, 0, 3> PassFlags;       // N, S, W, E
extern Arr<bool, 0, 3> PenaltyDblMade;  // N, E, S, W
extern Arr<bool, 0, 3> JumpShiftMade;   // N, E, W, S
extern Arr<bool, 0, 1> JumpBidMade;     // NS, EW
extern Arr<bool, 0, 1> TwoOverOneMade;  // NS, EW
inline bool& PassedHandOf(i32 seat) { return PassedHandF[RowNSWE(seat)]; }
inline bool& PassFlagOf(i32 seat) { return PassFlags[RowNSWE(seat)]; }
inline bool& PenaltyDoubledBy(i32 seat) { return PenaltyDblMade[seat - 1]; }
inline bool& JumpShiftedBy(i32 seat) { return JumpShiftMade[RowNEWS(seat)]; }
extern bool WkTwoOpenedNS, WkTwoOpenedEW;
extern WideChar OvercallerNS, OvercallerEW;
extern WideChar AgreedStrainNS, AgreedStrainEW;
extern Arr<bool, 0, 3> UncuedSuits;     // S, H, D, C
extern Arr<bool, 0, 3> NoKingCueSuits;  // S, H, D, C
extern Arr<bool, 0, 3> SideShownSuits;  // S, H, D, C
inline bool& UncuedSuit(i32 suit) { return UncuedSuits[RowSHDC(suit)]; }
inline bool& NoKingCueSuit(i32 suit) { return NoKingCueSuits[RowSHDC(suit)]; }
inline bool& SideShownSuit(i32 suit) { return SideShownSuits[RowSHDC(suit)]; }
extern WideChar GerberAsker, BlackwoodAsker;
extern TSplinterRec SplinterBid;
extern WideChar DruryBidder, FourthSuitBidder, Gambling3NTBidder, GrandSlamForceBidder;
extern bool TransferDoneF;
extern bool TransferPendingF;
extern i32 AuctionSuit1, AuctionSuit2, AuctionSuit3, AuctionSuit4;
extern TSlamConvSaveRec SlamConvSave;

// ---- Play-memory tables read by the shared predicates ----
extern Arr<Arr<bool, 1, 4>, 0, 3> ShowedOut;                 // rows N, S, E, W; [suit]
extern Arr<Arr<Arr<i32, 0, 1>, 0, 3>, 0, 3> LeadCdRanks;     // blocks N, S, W, E; pairs S, H, D, C
inline bool& ShowedOutOf(i32 seat, i32 suit) { return ShowedOut[RowNSEW(seat)][suit]; }
// The first ([0]) and second ([1]) lead ranks a seat has shown in a suit,
// in LeadCdRanks or in a copy of the same shape.
template <typename Table>
auto& LeadRanksIn(Table& table, i32 seat, i32 suit)
{
    return table[RowNSWE(seat)][RowSHDC(suit)];
}
inline Arr<i32, 0, 1>& LeadRanksOf(i32 seat, i32 suit) { return LeadRanksIn(LeadCdRanks, seat, suit); }
// Forgets every lead rank of the deal.
inline void ClearLeadCardTable() { LeadCdRanks = {}; }
extern TLongSuitMarkRec LongSuitMarksNS, LongSuitMarksEW;
extern Arr<bool, 1, 4> FourHonourSuits;
extern i32 TrumpsPlayedNS, TrumpsPlayedEW;
extern bool SuitContract;

} // namespace kestrix
