#include "core/state.h"
#include "core/lead_ranks.h"
#include "core/turn_state.h"

namespace kestrix {

Arr<Arr<TCardRec, 1, 13>, 1, 4> DealtHands;
SeatTable Hands;
SuitHand BidHand;
SuitHand PlayedCards;
Arr<TCardRec, 1, 4> CurrentTrick;
Arr<TCardRec, 1, 4> LastTrick;
TAllTricks AllTricks;
TCardRec LeadCard;
TCardRec WinningCard;
i32 TrickPos = 0;
TPlayCountRec PlayCounts;

i32 CurSeat = 0;
i32 CurSuit = 0;
i32 CurCardIdx = 0;
i32 ChosenSuit = 0;
i32 ChosenCardIdx = 0;
i32 BidSeat = 0;
WideChar BidLetter = 0;
i32 EvalSeat = 0;
i32 DealCardIdx = 0;
WideChar DummyLetter = 0;
i32 TurnMode = 0;

i32 SpadeLen = 0, HeartLen = 0, ClubLen = 0, DiamondLen = 0;
i32 HeldSpadeLen = 0, HeldHeartLen = 0, HeldClubLen = 0, HeldDiamondLen = 0;
i32 CountedSpadeLen = 0, CountedHeartLen = 0, CountedClubLen = 0, CountedDiamondLen = 0;

TDummyShapeRec DummyShape;

// Records start at zero like every other global; the blank-cell defaults of
// TCallRec only apply to cells built in code.
static TAuctionRec ZeroAuction()
{
    TAuctionRec a;
    TCallRec z{0, 0, 0};
    a.LastBid = a.LastCallNS = a.LastCallEW = a.Contract = z;
    a.FirstBidNS = a.FirstBidEW = z;
    a.SavedCallAEW = a.SavedCallANS = a.SavedCallBNS = a.SavedCallBEW = z;
    a.SavedCallCNS = a.SavedCallCEW = a.SavedCallDNS = a.SavedCallDEW = z;
    a.SavedCallEEW = a.SavedCallENS = z;
    return a;
}
static TDealStateRec ZeroDealState()
{
    TDealStateRec d;
    TCallRec z{0, 0, 0};
    d.FinalContract = d.SecondBidNS = d.SecondBidEW = z;
    return d;
}

TAuctionRec Auction = ZeroAuction();
TDealStateRec DealState = ZeroDealState();

Arr<i32, 0, 15> PointTable{};
i32 HCP = 0, QuickTricks = 0, TotalPts = 0, AdjPts = 0;

bool PassChosenF = false;
Arr<bool, 0, 3> CallFlags{};
WideChar LastDoubler = 0;
WideChar LastBidderLetter = 0;
TCallRec DoubledContract{0, 0, 0};
bool LevelFixedF = false;
bool SideDblF = false;
WideChar NegDoubler = 0;
bool LaterRoundF = false;
TCallRec HumanBid;
bool MisbidF = false;

Arr<bool, 0, 3> PassedHandF{};
Arr<bool, 0, 3> PassFlags{};
Arr<bool, 0, 3> PenaltyDblMade{};
Arr<bool, 0, 3> JumpShiftMade{};
Arr<bool, 0, 1> JumpBidMade{};
Arr<bool, 0, 1> TwoOverOneMade{};
bool WkTwoOpenedNS = false, WkTwoOpenedEW = false;
WideChar OvercallerNS = 0, OvercallerEW = 0;
WideChar AgreedStrainNS = 0, AgreedStrainEW = 0;
Arr<bool, 0, 3> UncuedSuits{};
Arr<bool, 0, 3> NoKingCueSuits{};
Arr<bool, 0, 3> SideShownSuits{};
WideChar GerberAsker = 0, BlackwoodAsker = 0;
TSplinterRec SplinterBid;
WideChar DruryBidder = 0, FourthSuitBidder = 0, Gambling3NTBidder = 0, GrandSlamForceBidder = 0;
bool TransferDoneF = false;
bool TransferPendingF = false;
i32 AuctionSuit1 = 0, AuctionSuit2 = 0, AuctionSuit3 = 0, AuctionSuit4 = 0;
TSlamConvSaveRec SlamConvSave;

// What a call decider may write, taken back with a rejected turn.
const TurnStateEntries kAuctionTurnState{Auction, DealState, PointTable, HCP, QuickTricks, TotalPts, AdjPts};
const TurnStateEntries kCallTurnState{PassChosenF, CallFlags, LastDoubler, LastBidderLetter, DoubledContract,
                                      LevelFixedF, SideDblF, NegDoubler, LaterRoundF, HumanBid, MisbidF};
const TurnStateEntries kBiddingTablesTurnState{
    PassedHandF,    PassFlags,      PenaltyDblMade, JumpShiftMade,   JumpBidMade,    TwoOverOneMade,
    WkTwoOpenedNS,  WkTwoOpenedEW,  OvercallerNS,   OvercallerEW,    AgreedStrainNS, AgreedStrainEW,
    UncuedSuits,    NoKingCueSuits, SideShownSuits, GerberAsker,     BlackwoodAsker, SplinterBid,
    DruryBidder,    FourthSuitBidder, Gambling3NTBidder, GrandSlamForceBidder, TransferDoneF, TransferPendingF,
    AuctionSuit1,   AuctionSuit2,   AuctionSuit3,   AuctionSuit4,    SlamConvSave};

Arr<Arr<bool, 1, 4>, 0, 3> ShowedOut{};
Arr<Arr<Arr<i32, 0, 1>, 0, 3>, 0, 3> LeadCdRanks{};

void ClearLeadCdRanks()
{
    for (auto& block : LeadCdRanks)
        for (auto& pair : block) pair.fill(0);
}
TLongSuitMarkRec LongSuitMarksNS, LongSuitMarksEW;
Arr<bool, 1, 4> FourHonourSuits{};
i32 TrumpsPlayedNS = 0, TrumpsPlayedEW = 0;
bool SuitContract = false;

} // namespace kestrix
