#include "flow/user_call_record.h"

#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/double_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/predicates.h"
#include "ui/call_entry.h"
#include "ui/user_call_state.h"

namespace kestrix {

TCallRec SavedSideLastCall;
Arr<i32, 1, 5> SavedTurnCounters{};

void SaveTurnCounters()
{
    SavedTurnCounters[1] = DealState.PassCountW;
    SavedTurnCounters[2] = DealState.PassCountN;
    SavedTurnCounters[3] = DealState.PassCountE;
    SavedTurnCounters[4] = DealState.PassCountS;
    SavedTurnCounters[5] = Auction.LastCaller;
}

void RestoreTurnCounters()
{
    DealState.PassCountW = SavedTurnCounters[1];
    DealState.PassCountN = SavedTurnCounters[2];
    DealState.PassCountE = SavedTurnCounters[3];
    DealState.PassCountS = SavedTurnCounters[4];
    Auction.LastCaller = SavedTurnCounters[5];
}

void SaveSideLastCall() { SideLastCall(SavedSideLastCall); }

void DecSideRound()
{
    if (BidSeat == 1 || BidSeat == 3) --DealState.RoundNS;
    else if (BidSeat == 2 || BidSeat == 4) --DealState.RoundEW;
}

namespace {

// The steps both recordings share; notrump stores the side's last call
// before the pass counter is cleared and no last suit.
void RecordUserBid(bool notrump)
{
    CheckUserCall();
    if (notrump ? MisbidShownF : HumanDblF) return;
    if (!DealState.HumanBidF && (HumanLevelSetF || MisbidF || HumanDblF)) return;
    TCallRec copy = Auction.Contract;
    if (!MisbidF && !MisbidShownF) AddCallToReview(Auction.Contract.Level, Auction.Contract.Strain);
    NotifyReviewChanged();
    if (!notrump) StoreSideLastSuit(Auction.NewStrain);
    ResetDblFactor();
    if (notrump) StoreSideLastCall(copy);
    ClearPassCount();
    if (SideRound() > 0) RecordLastCaller();
    IncSideRound();
    SettleDoubleState();
    if (!notrump) StoreSideLastCall(copy);
}

} // namespace

void RecordUserSuitBid() { RecordUserBid(false); }
void RecordUserNotrumpBid() { RecordUserBid(true); }

void UndoMisbidBookkeeping()
{
    MisbidShownF = false;
    if (MisBidCount == 0) {
        const WideChar partner = BidSeat == 3 ? 'N' : BidSeat == 1 ? 'S' : BidSeat == 2 ? 'W' : 'E';
        if (OppLastCallSaved.Level != '0' && !RhoHasPassed()) Auction.Contract = OppLastCallSaved;
        else if (partner != LastDoubler && !PartnerHasPassed()) Auction.Contract = SavedSideLastCall;
        else if (OppLastCallSaved.Level != '0') Auction.Contract = OppLastCallSaved;
    }
    if (Auction.NewStrain != 't') DecSideRound();
    RestoreTurnCounters();
    ++MisBidCount;
}

char LedSuitStrain()
{
    static const char letters[5] = {' ', 's', 'h', 'c', 'd'};
    const i32 suit = CurrentTrick[1].Suit;
    return suit >= 1 && suit <= 4 ? letters[suit] : ' ';
}

void NoteUserStrainSuit()
{
    const i32 trumps = DealState.TrumpSuit;
    const i32 strainSuit = LetterToSuit(HumanBid.Strain);
    if ((strainSuit >= 1 && strainSuit == trumps) || HumanBid.Level == '7') return;
    // Pending strain, then the suit noted with the named trumps or with others.
    switch (HumanBid.Strain) {
    case 's': SuitToNote = trumps == 2 ? 3 : 2; break;
    case 'h': SuitToNote = trumps == 3 ? 4 : 3; break;
    case 'c': SuitToNote = trumps == 4 ? 1 : 4; break;
    case 'd': SuitToNote = trumps == 1 ? 2 : 1; break;
    default: break;  // no suit: the noted suit stays
    }
    NoteOwnSuitSlot();
}

} // namespace kestrix
