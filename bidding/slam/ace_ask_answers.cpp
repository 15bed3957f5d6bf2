#include "bidding/slam/ace_ask_answers.h"

#include "bidding/slam/slam_marks.h"
#include "core/alert_flags.h"
#include "core/conventions.h"
#include "bidding/common/keycard_marks.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/slam_answers.h"

namespace kestrix {

namespace {

// The place of a suit letter in the cycle clubs, diamonds, hearts, spades.
int CyclePlace(WideChar s)
{
    switch (s) {
    case 'c': return 0;
    case 'd': return 1;
    case 'h': return 2;
    case 's': return 3;
    default: return -1;
    }
}

} // namespace

void RecordUserPlainAnswer()
{
    const WideChar s = HumanBid.Strain;
    const bool rkc = IsConvOn("RKCF");
    i32 aces = -1;
    if (!IsConvOn("BlackWoodF")) {
        aces = s == 'd' ? 0 : s == 'h' ? 1 : s == 's' ? 2 : s == 't' ? 3 : -1;
        if (rkc && s == 't') {
            aces = 2;
            RKCInUse = true;
        }
    } else {
        aces = s == 'c' ? 0 : s == 'd' ? 1 : s == 'h' ? 2 : s == 's' ? 3 : -1;
        if (rkc && s == 's') aces = 2;
    }
    if (aces >= 0) SetSideAcesShown(aces);
}

// The answer is read from the user's call (HumanBid), the contract's strain
// once the call stands.
void RecordUserDOPIAnswer()
{
    const int opp = CyclePlace(OppLastSuit()), answer = CyclePlace(HumanBid.Strain);
    if (opp < 0 || answer < 0) return;
    const int steps = (answer - opp + 4) % 4;
    if (steps == 1) SetSideAcesShown(2);
    else if (steps == 2) SetSideAcesShown(3);
}

void RecordUserAceAnswer()
{
    const TCallRec& p = Auction.LastBid;
    const TCallRec& u = HumanBid;
    if (p.Level == '5' && p.By != PartnerLetter()) {
        DOPIBidder = BidLetter;
        RecordUserDOPIAnswer();
        // The stage starts with any answer over the interference: the
        // steps that name no count still answer the ask.
        StartSlamStage();
        return;
    }
    if (IsConvOn("BlackWoodF")) {
        if (u.Level == '6') {
            SetSideAcesShown(1);
            StartSlamStage();
            return;
        }
        if (u.Level == '5' && u.Strain == 't') {
            SetSideAcesShown(2);
            StartSlamStage();
            return;
        }
    }
    RecordUserPlainAnswer();
}

void RecordUserKeycardStep()
{
    switch (Auction.LastBid.Strain) {
    case 'c': KeycardStep = 0; break;
    case 'd': KeycardStep = 1; break;
    case 'h': KeycardStep = 2; break;
    case 's':
        KeycardStep = 2;
        RKCInUse = true;
        break;
    default: break;
    }
}

void RecordUserMinorKeycardStep()
{
    const WideChar a = SideAgreedSuit(), s = HumanBid.Strain;
    i32 step = -1;
    bool withQueen = false;
    if (a == 'd') {
        step = s == 'h' ? 0 : s == 's' ? 1 : s == 't' ? 2 : s == 'c' ? 2 : -1;
        withQueen = s == 'c';
    } else if (a == 'c') {
        step = s == 'd' ? 0 : s == 'h' ? 1 : s == 's' ? 2 : s == 't' ? 2 : -1;
        withQueen = s == 't';
    }
    if (step >= 0) KeycardStep = step;
    if (withQueen) RKCInUse = true;
    StartSlamStage();
}

} // namespace kestrix
