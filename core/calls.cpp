#include "core/calls.h"

#include "core/first_bid_tests.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/part_score.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/deal_flags.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"

namespace kestrix {

namespace {

bool IsNS(i32 seat) { return seat == 1 || seat == 3; }


// The convention test for the bidder's own card by the seat: North-South
// read their card, East-West read the card opposite BidSeat (the
// North-South card), as the program always has.
bool BidderCardConvOn(ConvName key) { return IsNS(BidSeat) ? IsConvOn(key) : IsEnemyConvOn(key); }

// True while a bid was entered by the last EnterBidStrain.
bool BidEntered = false;

} // namespace

void CountPass() { ++PassCounter(BidSeat); }

void ClearPassCount() { PassCounter(BidSeat) = 0; }

void RecordLastCaller()
{
    Auction.LastCaller = BidSeat;
    // The right-hand opponent's pass was made before this call.
    PassCounter(BidSeat == 1 ? 4 : BidSeat - 1) = 0;
}

void IncSideRound()
{
    if (IsNS(BidSeat)) ++DealState.RoundNS;
    else ++DealState.RoundEW;
}

void ResetSideRound()
{
    if (IsNS(BidSeat)) DealState.RoundNS = 0;
    else DealState.RoundEW = 0;
}

void StoreSideFirstBid()
{
    if (IsNS(BidSeat)) Auction.FirstBidNS = Auction.Contract;
    else Auction.FirstBidEW = Auction.Contract;
}

void SaveLastBid()
{
    if (Auction.Contract.By != 'D' && Auction.Contract.By != 'Z') Auction.LastBid = Auction.Contract;
}

void SaveDoubledContract(TCallRec& call)
{
    const bool marked = Auction.Contract.By == 'D' || Auction.Contract.By == 'Z';
    if (CallFlags[1]) {
        if (!marked) DoubledContract = Auction.Contract;
        call.By = 'D';
    } else if (CallFlags[2]) {
        if (!marked) DoubledContract.By = BidLetter;
        call.By = 'Z';
    }
}

void StoreSideLastCall(TCallRec& call)
{
    if (LastDoubler == BidLetter) SaveDoubledContract(call);
    if (IsNS(BidSeat)) Auction.LastCallNS = call;
    else Auction.LastCallEW = call;
}

void StoreSideLastSuit(WideChar strain)
{
    if (IsNS(EvalSeat)) Auction.LastSuitNS = strain;
    else Auction.LastSuitEW = strain;
}

void RecordLastBidSide() { DealState.LastBidSide = IsNS(BidSeat) ? 'N' : 'E'; }

void StoreContractBidder()
{
    if (!CallFlags[3] && LastDoubler != BidLetter) Auction.Contract.By = SeatToLetter(BidSeat);
    if (!CallFlags[2]) {
        TCallRec call{Auction.Contract.Level, Auction.Contract.Strain, Auction.Contract.By};
        StoreSideLastCall(call);
    }
}

void UpdateLastDoubler()
{
    if (!CallFlags[0] && (CallFlags[1] || CallFlags[2] || CallFlags[3])) {
        // A bid cancels a pending double.
        LastDoubler = '0';
        CallFlags[1] = CallFlags[2] = CallFlags[3] = false;
    } else if (CallFlags[0] && (CallFlags[1] || CallFlags[2])) {
        LastDoubler = BidLetter;
    }
}

// NewLevel := the contract's level + step while that stays below the
// limit; otherwise no such bid exists: the contract goes back to the last
// bid and the call becomes a pass.
static void RaiseNewLevel(int step, WideChar limit)
{
    if (Auction.Contract.Level < limit) {
        Auction.NewLevel = static_cast<WideChar>(Auction.Contract.Level + step);
    } else {
        Auction.Contract = Auction.LastBid;
        Auction.NewLevel = Auction.Contract.Level;
        PassChosenF = true;
    }
}

void SetNextLevel() { RaiseNewLevel(1, '7'); }

void SetJumpLevel() { RaiseNewLevel(2, '6'); }

// The weak hand's pass of the call check.
static bool WeakHandPass(WideChar cs, WideChar cl, WideChar ns)
{
    bool sideFlag = false;
    GetSideFlag(sideFlag);
    if (SideOpenedWeakTwo() || AcolStrongTwoResponse()) return false;
    if (TotalPts > 9 || LevelFixedF) return false;
    if (cl < '2' || !(ns < cs)) return false;
    if (SideRound() >= 4 || sideFlag || SideNTAuction()) return false;
    const bool sideDoubledLast = LastDoubler == BidLetter || LastDoubler == PartnerLetter();
    const bool sideTakeout = IsNS(BidSeat) ? Auction.DblFlagNS : Auction.DblFlagEW;
    return (!sideDoubledLast && !sideTakeout) || OppMadeTakeoutDbl();
}

// Exemptions from the part-score step, in their order.
static bool PartScoreExempt()
{
    const TCallRec& c = Auction.Contract;
    const TCallRec& lb = Auction.LastBid;
    const WideChar partner = PartnerLetter();
    const WideChar agreed = SideAgreedSuit();
    TCallRec second;
    SideSecondBid(second);
    const bool partnerMadeLast = lb.By == partner;

    if (c.Strain == 't' && TransferDoneF && c.Level < '6' && BidderCardConvOn("JTBF") && !BidderCardConvOn("MajOnly"))
        return true;
    if (TransferPendingF) return true;
    if (SideRound() == 3 && IsMajorStrain(agreed) && second.Level == '2' && second.Strain == 't' && HasJumpShifted() &&
        IsConvOn("Jacoby2NT"))
        return true;
    if (partnerMadeLast && lb.Strain == OppLastSuit()) return true;
    if (partnerMadeLast && SplinterBid.Bidder == partner && SplinterBid.Strain == lb.Strain && lb.Level <= '4')
        return true;
    if (partnerMadeLast && SideRound() == 2 && IsMajorStrain(agreed) && second.Level == '2' && second.Strain == 't' &&
        PartnerJumpShifted() && IsConvOn("Jacoby2NT"))
        return true;
    if (partnerMadeLast && SideRound() == 1 && IsMajorStrain(agreed) && second.Level == '2' && lb.Level <= '2' &&
        SideOvercaller() == partner)
        return true;
    return false;
}

void CheckCallLevel()
{
    const WideChar cl = Auction.Contract.Level;
    const WideChar cs = Auction.Contract.Strain;
    const WideChar nl = Auction.NewLevel;
    const WideChar ns = Auction.NewStrain;

    PassChosenF = false;
    LoadBidderHCP();

    if (WeakHandPass(cs, cl, ns)) {
        PassChosenF = true;
        if (SideRound() == 1) SetSideAgreedSuit('b');
        PreemptAlert = false;
    } else if (ns <= cs) {
        if (nl > cl) {
            Auction.Contract.Level = nl;
            Auction.Contract.Strain = ns;
        } else {
            Auction.Contract.Strain = ns;
            SetNextLevel();
            Auction.Contract.Level = Auction.NewLevel;
        }
    } else {
        Auction.Contract.Strain = ns;
        if (nl >= cl) {
            Auction.Contract.Level = nl;
        } else if (nl == '1') {
            Auction.NewLevel = cl;  // the cheapest level of the higher strain
        } else {
            SetNextLevel();
            Auction.Contract.Level = Auction.NewLevel;
        }
    }

    // A call that has already become a pass is left alone: the cascade could
    // otherwise change the level of a contract this seat did not bid.
    if (PassChosenF) return;
    if (!ReplayBoardF && !Prefs.Chicago && !Prefs.NY && !PartScoreExempt()) ApplyPartScoreLimits();
}

static void EnterCheckedBid(bool suit)
{
    CheckCallLevel();
    if (PassChosenF) return;
    AddCallToReview(Auction.Contract.Level, Auction.Contract.Strain);
    NotifyReviewChanged();
    if (suit) StoreSideLastSuit(Auction.NewStrain);
    Auction.DblFactor = 1;
    TCallRec call{Auction.Contract.Level, Auction.Contract.Strain, BidLetter};
    StoreSideLastCall(call);
    ClearPassCount();
    BidEntered = true;
}

void EnterSuitBid() { EnterCheckedBid(true); }

void EnterNotrumpBid() { EnterCheckedBid(false); }

void EnterBidStrain(WideChar strain)
{
    BidEntered = false;
    switch (strain) {
    case 'c':
    case 'd':
    case 'h':
    case 's':
        Auction.NewStrain = strain;
        EnterSuitBid();
        break;
    case 't':
        Auction.NewStrain = 't';
        EnterNotrumpBid();
        break;
    default:
        // No strain from the rule (or an unknown letter): nothing is entered.
        // The auction loop makes the seat pass in place of the missing call.
        break;
    }
    RecordLastBidSide();
}

void MakeBid(WideChar& strain)
{
    EnterBidStrain(strain);
    if (!PassChosenF) {
        // Without an entered bid there is nothing to book: running the
        // bookkeeping would mark the contract as this seat's bid. Right after
        // the seat's own double (no strain, the double made this turn) the
        // bookkeeping completes that double instead.
        const bool afterOwnDouble = strain == 'b' && (LastDoubler == BidLetter || CallFlags[0]);
        if (!BidEntered && !afterOwnDouble) return;
        RecordLastCaller();
        IncSideRound();
        UpdateLastDoubler();
        StoreContractBidder();
        SaveLastBid();
        if (!CallFlags[0]) Auction.DblFactor = 1;
        LastBidderLetter = BidLetter;
        return;
    }

    // The bid became a pass. The weak-two opener whose partner holds the
    // contract, after this seat made the side's second bid, records nothing.
    TCallRec second;
    SideSecondBid(second);
    if (Auction.Contract.By == PartnerLetter() && SideOpenedWeakTwo() && !SideFirstBidStrongTwo() &&
        second.By == BidLetter)
        return;

    if (Prefs.AJumpB) JumpBidAlert = false;
    PassBid();
    CountPass();
    if (NegDoubler == ' ') PassChosenF = false;
}

void PassBid()
{
    AddCallToReview('P', ' ');
    TCallRec pass = kPassCall;
    StoreSideLastCall(pass);
    NotifyReviewChanged();
}

void FinishCall()
{
    RecordLastCaller();
    IncSideRound();
    LastBidderLetter = BidLetter;
    UpdateLastDoubler();
    StoreContractBidder();
    if ((SideDblF && LaterRoundF) || (!SideDblF && !CallFlags[3] && !MisbidF)) SaveLastBid();
}

// The answer to the side's strong two without Acol comes later; until then
// it leaves the call as it stands.
void StrongTwoResponse(WideChar&, bool&) {}

bool AcolStrongTwoResponse()
{
    if (!IsConvOn("ACOLF") || SideRound() != 1) return false;
    if (SideOpenedStrongTwo()) return true;
    TCallRec fb;
    SideFirstBid(fb);
    if (fb.Level != '2') return false;
    return IsConvOn("BenjF") ? fb.Strain == 'd' : fb.Strain == 'c';
}

} // namespace kestrix
