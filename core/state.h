// The game's shared state: hands, cards played, tricks, the auction record,
// the deal state, the evaluation table, cursors, decision results and the
// small per-seat and per-side tables the bidding and play rules keep.
// Every routine of the game reads and writes these directly; they live for
// the whole run and start at zero.
//
// Encodings: seat 1..4 = N, E, S, W (clockwise); suit 1..4 = spades, hearts,
// clubs, diamonds, 0 = notrump/none; rank 1..13 = two..ace, 0 = empty slot.
// Letters are plain chars: seats 'N' 'E' 'S' 'W', strains 's' 'h' 'c' 'd',
// 't' for notrump and 'b' for no suit.
#pragma once

#include <cstdint>

#include "core/checked.h"

namespace kestrix {

using i32 = std::int32_t;
using u8 = std::uint8_t;
using WideChar = char;

// One card.
struct TCardRec {
    i32 Rank = 0;   // 1..13; 0 = empty slot
    i32 Suit = 0;   // 1..4
    bool DrawnF = false;
    i32 Left = 0, Top = 0, Right = 0, Bottom = 0;
    i32 Spare = 0;
    i32 Seat = 0;
    friend bool operator==(const TCardRec&, const TCardRec&) = default;
};

// The cards of one suit, highest first, slots 1..13. Slot 14 exists only as
// an always-empty sentinel, so "slot n+1 is empty" reads safely on a
// thirteen-card suit. Never write slot 14.
using SuitSlots = Arr<TCardRec, 1, 14>;
using SuitHand = Arr<SuitSlots, 1, 4>;      // [suit 1..4][slot]
using SeatTable = Arr<SuitHand, 1, 4>;      // [seat 1..4][suit][slot]

// One call: level '1'..'7' ('0' pass, ' ' empty), strain letter ('b' pass),
// and the seat letter of its maker (' ' for a pass; 'D'/'Z' in a doubled or
// redoubled contract cell).
struct TCallRec {
    WideChar Level = ' ';
    WideChar Strain = ' ';
    WideChar By = ' ';
    friend bool operator==(const TCallRec&, const TCallRec&) = default;
};

inline constexpr TCallRec kEmptyCall{' ', ' ', ' '};
inline constexpr TCallRec kPassCall{'0', 'b', ' '};

// Bridge order of two bids: level first, then strain ('c'<'d'<'h'<'s'<'t').
inline int CompareCalls(const TCallRec& a, const TCallRec& b)
{
    if (a.Level != b.Level) return a.Level < b.Level ? -1 : 1;
    if (a.Strain != b.Strain) return a.Strain < b.Strain ? -1 : 1;
    return 0;
}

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

// ---- Evaluation table: [0..3] HCP N,E,S,W; [4..7] quick tricks; [8..11] total; [12..15] adjusted
extern Arr<i32, 0, 15> PointTable;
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

// ---- Per-seat and per-side bidding tables (orders as noted, 0-based) ----
extern Arr<bool, 0, 3> PassedHandF;     // N, S, W, E
extern Arr<bool, 0, 3> PassFlags;       // N, S, W, E
extern Arr<bool, 0, 3> PenaltyDblMade;  // N, E, S, W
extern Arr<bool, 0, 3> JumpShiftMade;   // N, E, W, S
extern Arr<bool, 0, 1> JumpBidMade;     // NS, EW
extern Arr<bool, 0, 1> TwoOverOneMade;  // NS, EW
extern bool WkTwoOpenedNS, WkTwoOpenedEW;
extern WideChar OvercallerNS, OvercallerEW;
extern WideChar AgreedStrainNS, AgreedStrainEW;
extern Arr<bool, 0, 3> UncuedSuits;     // S, H, D, C
extern Arr<bool, 0, 3> NoKingCueSuits;  // S, H, D, C
extern Arr<bool, 0, 3> SideShownSuits;  // S, H, D, C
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
extern TLongSuitMarkRec LongSuitMarksNS, LongSuitMarksEW;
extern Arr<bool, 1, 4> FourHonourSuits;
extern i32 TrumpsPlayedNS, TrumpsPlayedEW;
extern bool SuitContract;

} // namespace kestrix
