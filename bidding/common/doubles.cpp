#include "bidding/common/doubles.h"
#include "core/turn_state.h"

#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/auction_record.h"

namespace kestrix {

WideChar OppLetterA = '0';
const TurnStateEntries kDoubleTurnState{Doubler, OppLetterA};

void NoteOpponentLetters()
{
    if (BidLetter == 'E' || BidLetter == 'W') {
        OppLetterA = 'N';
        OppLetterB = 'S';
    } else if (BidLetter == 'N' || BidLetter == 'S') {
        OppLetterA = 'E';
        OppLetterB = 'W';
    }
}

void DoubleTheFactor()
{
    Auction.DblFactor *= 2;
    if (Auction.DblFactor > 4) Auction.DblFactor = 4;
}

void SettleDoubleOrRedouble()
{
    if (CallFlags[1] && Auction.DblFactor > 1) {
        CallFlags[1] = false;
        CallFlags[2] = true;
    }
    if (LastDoubler != '0') {
        if (LastDoubler != OppLetterA && LastDoubler != OppLetterB) {
            if (!CallFlags[1] && !CallFlags[2]) CallFlags[1] = true;
            return;
        }
        if (CallFlags[1]) {
            CallFlags[0] = true;
            CallFlags[1] = false;
            CallFlags[2] = true;
        }
    }
    if (!CallFlags[1] && !CallFlags[2]) CallFlags[1] = true;
}

void MakeDoubleCall()
{
    if (PartnerLetter() == Auction.Contract.By) return;
    SettleDoubleOrRedouble();
    TCallRec r;
    if (CallFlags[1]) {
        AddCallToReview('D', 'b');
        r.By = 'D';
    } else if (CallFlags[2]) {
        AddCallToReview('R', 'D');
        r.By = 'Z';
        Doubler = BidLetter;
    }
    r.Level = Auction.Contract.Level;
    r.Strain = Auction.Contract.Strain;
    CallFlags[0] = true;
    NotifyReviewChanged();
    DoubleTheFactor();
    PassCounter(BidSeat) = 0;
    LastDoubler = BidLetter;
    StoreSideLastCall(r);
    if (r.By == 'D') Auction.Contract.By = 'D';
    const bool sideTakeout = (BidSeat == 1 || BidSeat == 3) ? Auction.DblFlagNS : Auction.DblFlagEW;
    if (sideTakeout || CallFlags[2] || CallFlags[3]) RecordLastCaller();
    if (Auction.DblFactor == 4) {
        CallFlags[3] = false;
        Auction.Contract.By = 'Z';
    }
    if (CallFlags[1] && !CallFlags[2] && !CallFlags[3] && SideRound() == 0) {
        if (BidSeat == 1 || BidSeat == 3) Auction.FirstBidNS.By = BidLetter;
        else Auction.FirstBidEW.By = BidLetter;
    }
}

bool CanDoubleForTakeout()
{
    const i32 o = LetterToSuit(OppLastSuit());
    const i32 hs = HCPWithShortPts();
    const i32 p = TotalPts;
    if (hs > 15) return true;
    if (o >= 1 && HandSuitLen(o) <= 2 && hs < 16 && p < 16) return true;
    const bool minor = o == 3 || o == 4;
    if (minor && !IsNot4333() && p >= 14 &&
        ((SpadeLen == 4 && HeartLen == 3) || (SpadeLen == 3 && HeartLen == 4))) {
        return (HandRank(1, 1) >= 12 && HandRank(2, 1) >= 12) || (HandRank(1, 3) >= 9 && HandRank(2, 3) >= 9);
    }
    if (minor) return false;
    if (IsNot4333() || p < 12) return false;
    if (o == 2 && HandRank(1, 1) >= 12 && HandRank(1, 3) >= 9 && SpadeLen == 4 && HeartLen < 4) return true;
    if (o == 1 && HandRank(2, 1) >= 12 && HandRank(2, 3) >= 9 && HeartLen == 4 && SpadeLen < 4) return true;
    return false;
}

} // namespace kestrix
