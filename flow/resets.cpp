#include "flow/resets.h"

#include "bidding/common/doubles.h"
#include "bidding/common/keycard_marks.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/response_marks.h"
#include "bidding/common/slam_answers.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/deal_flags.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "core/seats.h"
#include "core/sides.h"
#include "flow/auction_loop.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_lead_services.h"
#include "ui/play_drawing.h"
#include "ui/play_markers.h"
#include "ui/user_call_state.h"

namespace kestrix {

namespace {

void ResetAuctionRecord()
{
    Auction.LastBid = kPassCall;
    Auction.Contract = kPassCall;
    Auction.LastCallNS = kPassCall;
    Auction.LastCallEW = kPassCall;
    Auction.LastSuitNS = ' ';
    Auction.LastSuitEW = ' ';
    Auction.DeclarerSeat = 0;
    for (TCallRec* cell : {&Auction.FirstBidNS, &Auction.FirstBidEW, &Auction.SavedCallANS,
                           &Auction.SavedCallAEW, &Auction.SavedCallBNS, &Auction.SavedCallBEW,
                           &Auction.SavedCallCNS, &Auction.SavedCallCEW, &Auction.SavedCallDNS,
                           &Auction.SavedCallDEW, &Auction.SavedCallENS, &Auction.SavedCallEEW})
        *cell = kEmptyCall;
    Auction.CallFlagNS = Auction.CallFlagEW = false;
    Auction.DblFlagNS = Auction.DblFlagEW = false;
    Auction.StaymanEW = Auction.StaymanNS = false;
    Auction.StrongTwoOpenedNS = Auction.StrongTwoOpenedEW = false;
    Auction.DblFactor = 1;
}

void ResetBiddingMemory()
{
    // 'b': nobody or no strain.
    TargetOpponent = BlackwoodAsker = GerberAsker = SlamJumpBidder = FourthSuitBidder = 'b';
    AgreedStrainNS = AgreedStrainEW = 'b';

    // Blank: nobody.
    for (WideChar* who : {&OvercallerLetter, &PreemptBidder, &DruryBidder, &DOPIBidder,
                          &MalowanBidder, &ModernTkOutResponder, &WeakJumpOvercaller,
                          &MichaelsBidder, &GrandSlamForceBidder, &KeyQueenShower, &AceCueBidder, &SplinterAnswerer,
                          &Doubler, &NegDoubler, &OvercallerNS, &OvercallerEW})
        *who = ' ';
    SavedCall = kEmptyCall;
    SplinterBid = TSplinterRec{' ', ' '};
    DoubledContract = kEmptyCall;
    ClearSlamAnswers();
    ClearKeycardMarks();

    // '0': nobody yet.
    Gambling3NTBidder = '0';
    Intervener = '0';
    DbledCall = TCallRec{'0', '0', '0'};
    MisBidCall = TCallRec{'0', '0', '0'};

    CueBidMade = ExtraCallMade = PenaltyDblFlag = SpecialCallF = false;
    LeadDirDbl = false;
    LeadDirDblBid = TLeadDirDblBid{};
    // The suit a lead-directing double asked for belongs to its deal: left
    // standing, it chose a later deal's opening lead.
    LeadDirSuit = TLeadDirSuit{};
    LaterRoundF = false;
    SlamConvUsedF = SlamConvDoneF = false;
    NTLevel = 0;
    TransferDoneF = TransferPendingF = false;
    SideDblF = ReverseMade = StaymanClubsF = LevelFixedF = false;
    TwoOverOneMade.fill(false);
    JumpBidMade.fill(false);
    FirstCallMarkNS = FirstCallMarkEW = false;
    TkOutDblMade = false;
    SpecialCallF = ContSuitCheckF = false;
    EastTurnF = false;
    HumanDblEnteredF = HumanDblF = PenaltyPileF = MisBidKeepStrainF = false;
    WkTwoOpenedNS = WkTwoOpenedEW = false;
    CueBidNS = CueBidEW = false;
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    SkipCallCheckF = false;
    AllPassedF = false;
    RebidRequest = ReplayCardsF = ContinuePressedF = false;
    RebidCount = 0;
    PenaltyDblMade.fill(false);
    JumpShiftMade.fill(false);
    PassedHandF.fill(false);
    PassFlags.fill(false);
    SeatMarkFlags.fill(false);
    SideShownSuits.fill(false);
    for (auto& block : LeadCdRanks)
        for (auto& pair : block) pair.fill(0);

    UncuedSuits.fill(true);
    NoKingCueSuits.fill(true);
    TurnMode = -1;  // the auction comes next
    ClearAlertFlags();
}

void ResetPlayState()
{
    ClearPlayStateMemory();
    ClearPlayRuleMemory();
    for (auto& row : ShowedOut) row.fill(false);
    ClearLongSuitMarksNS();
    ClearLongSuitMarksEW();
    ClearPlayCounts();
    LdToPartnerF = false;
    DefLdDoneF = false;
    // The strong side suit belongs to one deal's play: left standing it
    // steered the lead rules of the next deal, and of the next run.
    StrongSideSuit = 0;
    ClaimedF = false;
    TrickScore = 0;
    DoubleRevokeF = false;
    HonoursScoredF = ScoreChangedF = ScoreLineDueF = false;
    PenaltyCard.Rank = PenaltyCard.Suit = PenaltyCard.Seat = 0;
    PenaltyCard.DrawnF = true;
    ClearPlayedCards();
    CardDrawCount = 1;
    // Chicago keeps its score-sheet entries from deal to deal.
    if (!Prefs.Chicago) ScoreListCounts.fill(0);
}

} // namespace

void ResetPerDealState()
{
    ResetAuctionRecord();
    ResetBiddingMemory();
    ResetPlayState();
}

void ResetDoubleState()
{
    CallFlags.fill(false);
    LastDoubler = '0';
    OppLetterA = '0';
    OppLetterB = '0';
}

void ClearAlertFlags()
{
    for (bool* flag :
         {&MaxOvercallDblAlert, &WeakJumpOvercallAlert, &IntmJumpOvercallAlert, &JumpShiftAlert,
          &ReverseBidAlert, &BlackwoodAlert, &CueBidAlert, &GerberAlert, &LeadDirDblAlert,
          &NegativeDblAlert, &FourthSuitForcingAlert, &PreemptAlert, &SplinterAlert,
          &StaymanAlert, &UnusualNTAlert, &TransferAlert, &TruscottAlert, &TwoClubForceAlert,
          &TwoDiamondForceAlert, &HerbertNegativeAlert, &DoubleNegativeAlert, &StrongTwoAlert,
          &AcolTwoBidAlert, &WeakTwoAlert, &TwoOverOneAlert, &JumpBidAlert, &GrandSlamForceAlert,
          &MichaelsCueBidAlert, &LimitRaiseAlert, &InvMinorRaiseAlert, &ConsultManualAlert,
          &ReverseDruryAlert, &UnderJumpShiftAlert, &NwMinorForcingAlert, &Jacoby2NTAlert,
          &HelpSuitAlert, &SupportDblAlert, &ResponsiveDblAlert, &Forcing1NTAlert, &LandyAlert,
          &RipstraAlert, &BeckerAlert, &AstroAlert, &BrozelAlert, &TransferOvercallAlert,
          &CappellettiAlert, &DONTAlert, &LebensohlAlert})
        *flag = false;
    Gambling3NTAlert = '0';
}

void ClearCurrentTrick()
{
    for (TrickPos = 1; TrickPos <= 4; ++TrickPos) {
        TCardRec& card = CurrentTrick[TrickPos];
        card.Rank = card.Suit = card.Spare = card.Seat = 0;
        card.DrawnF = true;
    }
    TrickPos = 4;
}

void ClearPlayedCards()
{
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit)
        for (CurCardIdx = 1; CurCardIdx <= 13; ++CurCardIdx) {
            TCardRec& card = PlayedCards[CurSuit][CurCardIdx];
            card.Rank = card.Suit = card.Seat = 0;
        }
    CurSuit = 4;
    CurCardIdx = 13;
}

void ClearSignalCards()
{
    for (CurSeat = 1; CurSeat <= 4; ++CurSeat)
        for (CurSuit = 1; CurSuit <= 4; ++CurSuit)
            for (CurCardIdx = 1; CurCardIdx <= 3; ++CurCardIdx) {
                TCardRec& card = FirstPlays[CurSeat][CurSuit][CurCardIdx];
                card.Rank = card.Suit = 0;
            }
    CurSeat = 4;
    CurSuit = 4;
    CurCardIdx = 3;
}

void ClearAllTricks()
{
    for (long t = 1; t <= 13; ++t) {
        for (TCardRec& card : AllTricks.Tricks[t]) card.Rank = card.Suit = card.Seat = 0;
        AllTricks.Winner[t] = 0;
    }
}

void ClearLastTrickDrawn()
{
    for (TCardRec& card : LastTrick) card.DrawnF = false;
}

void ClearPlayCounts() { PlayCounts = TPlayCountRec{}; }

void ClearLongSuitMarksNS()
{
    LongSuitMarksNS = TLongSuitMarkRec{};
    LongSuitMarked.fill(false);
}

void ClearLongSuitMarksEW()
{
    LongSuitMarksEW = TLongSuitMarkRec{};
    LongSuitMarked.fill(false);
}

} // namespace kestrix
