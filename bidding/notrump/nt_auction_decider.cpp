// The call of a notrump-opened partnership once the auction has turned
// competitive: over their preempt with a long major, over their bid of
// partner's transfer suit or a higher one, after a lead-directing double;
// otherwise the transfer is completed (or declined) in the tail, with a
// jump, a raise or the slam ask by strength. Most exits close the
// transfer; some start the side's notrump auction again so that its next
// call runs through the responder's rules.
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/entries.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/notrump/restart_side_nt_auction.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// At least a whatever the range, or b with 15-17, or c with 16-18.
// Only the range key that is on counts.
bool RangeAtLeast(i32 x, i32 a, i32 b, i32 c)
{
    return (IsConvOn("T12_14") && x >= a) || (RangeIs15To17() && x >= b) || (RangeIs16To18() && x >= c);
}
// Twenty adjusted points, or seventeen with 15-17, or eighteen HCP with 16-18.
bool StrongOpener() { return AdjPts >= 20 || (RangeIs15To17() && AdjPts >= 17) || (RangeIs16To18() && HCP >= 18); }

bool IsPass(const TCallRec& c) { return c.Level == '0' || c.Strain == 'b'; }

bool ByNeitherOfUs() { return Auction.Contract.By != PartnerLetter() && Auction.Contract.By != BidLetter; }
// A bid of theirs that stands undoubled: the only contract a double can meet.
bool TheirBidStands() { return ContractLevel() > 0 && ByNeitherOfUs() && !ContractDoubledOrRedoubled(); }

struct TDecider {
    WideChar S = 'b', T = 'b';
    i32 TS = -1;
    TCallRec Last, First, OppFirst;
    i32 Long = 0, LongLen = 0;
    WideChar LongLetter = 't';
    i32 CallsAtStart = 0;
};

bool BidMade(const TDecider& v) { return RecordedCallCount() > v.CallsAtStart; }

void CloseTransfer()
{
    TransferPendingF = false;
    TransferDoneF = true;
}

void ResetSideToNTOpening() { RestartSideNTAuction(); }

void PassAndCloseTransfer()
{
    PassBid();
    CountPass();
    CloseTransfer();
    ResetSideToNTOpening();
}

void Bid(WideChar strain) { MakeBid(strain); }

void PenaltyDouble()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    FinishCall();
}

// ---- Their preempt, and the hand holds a long major.

bool PreemptWithLongMajor(const TDecider& v)
{
    const i32 k = ContractLevel();
    return IsMajorSuit(v.Long) && v.LongLen >= 6 && TheirBidStands() &&
           (k <= 3 || (k == 4 && ContractStrain() < v.LongLetter)) && LevelOf(v.OppFirst) >= 3;
}

void OverTheirPreempt(const TDecider& v)
{
    const WideChar single = SuitOfLength(1);
    const bool plainSingleton = IsSuitStrain(single) && HandRank(LetterToSuit(single), 1) < kJack;
    if (AtLeastByRange(AdjPts, 16, 13, 12) && !HasVoid() && plainSingleton) {
        MakeBidAt('6', v.LongLetter);
        StoreSideThirdBid();
        ResetSideToNTOpening();
        IncSideRound();
    } else if (AtLeastByRange(AdjPts, 13, 10, 9) && !HasVoid() && !HasSingleton()) {
        StoreSideThirdBid();
        ResetSideToNTOpening();
        Bid(v.LongLetter);
        IncSideRound();
    } else {
        PassAndCloseTransfer();
    }
}

// ---- Every other auction: the first rules.

bool MajorOverTheirFourLevelOpening(const TDecider& v)
{
    if (PartnerHoldsContract() || !IsPass(v.Last) || v.First.By != PartnerLetter() || ContractDoubled() || ContractLevel() >= 5 ||
        LevelOf(v.OppFirst) != 4 || AdjPts < 13 || !IsMajorSuit(v.Long) || RankAt(v.Long, 2) != kKing ||
        !(v.LongLetter > ContractStrain()))
        return false;
    MakeBidAt('1', v.LongLetter);
    StoreSideThirdBid();
    ResetSideToNTOpening();
    IncSideRound();
    TransferPendingF = false;
    return true;
}

bool LongSuitOverTheirThreeLevelOpening(const TDecider& v)
{
    if (PartnerHoldsContract() || !IsPass(v.Last) || v.First.By == BidLetter || ContractDoubled() || ContractLevel() >= 4 ||
        v.LongLen < 6 || RankAt(v.Long, 1) < kKing || RankAt(v.Long, 2) < kJack || LevelOf(v.OppFirst) != 3)
        return false;
    StoreSideFourthBid();
    Bid(v.LongLetter);
    return true;
}

bool TransferMajorOverTheirFourLevelBid(const TDecider& v)
{
    const i32 k = ContractLevel();
    if (!AtLeastByRange(AdjPts, 20, 17, 18) || PartnerHoldsContract() || ContractDoubled() || !(k == 3 || k == 4) ||
        LevelOf(v.OppFirst) != 4 || v.OppFirst.Strain != v.Last.Strain || !IsMajorStrain(v.T) ||
        !(v.T > ContractStrain()) || LengthOf(v.TS) < 4)
        return false;
    StoreSideFourthBid();
    Bid(v.T);
    CloseTransfer();
    SetSideAgreedSuit(v.T);
    return true;
}

bool PassOverTheirHighBidding(const TDecider& v)
{
    if (PartnerHoldsContract() || ContractDoubled() || ContractLevel() < 3 || LevelOf(v.OppFirst) < 3) return false;
    PassAndCloseTransfer();
    return true;
}

// Their weak two in a major and partner's 3D: the other major, or notrump.
bool AfterWeakTwoAndThreeDiamonds(const TDecider& v)
{
    const WideChar o = v.OppFirst.Strain;
    return OppOpenedWeakTwo() && (o == 'h' || o == 's') && v.Last.Level == '3' && v.Last.Strain == 'd';
}

// Stoppers in the suits other than theirs.
i32 StoppedOutsideTheirSuit(WideChar theirs)
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (SuitToLetter(s) != theirs && HasStopper(s)) ++n;
    return n;
}

void OtherMajorOrNotrump(TDecider& v)
{
    const WideChar o = v.OppFirst.Strain;
    const i32 otherMajor = o == 's' ? HeartLen : SpadeLen;
    if (TotalPts >= 17 && v.LongLen == 5 && otherMajor <= 1 && StoppedOutsideTheirSuit(o) >= 3) v.S = 't';
    else v.S = o == 's' ? 'h' : 's';
    StoreSideThirdBid();
    ResetSideToNTOpening();
}

// They bid partner's transfer suit: a double with a fit and a maximum.
bool TheyBidTheTransferSuit(const TDecider& v)
{
    if (PartnerHoldsContract() || ContractStrain() != v.T || !IsMajorStrain(v.T)) return false;
    const i32 bonus = IsNot4333() ? 0 : 1;
    const bool maximum = (IsConvOn("T12_14") && TotalPts + bonus >= 20) || (RangeIs15To17() && TotalPts + bonus >= 17) ||
                         (RangeIs16To18() && TotalPts + bonus >= 18);
    // Only a bid of theirs left undoubled can be doubled.
    if (LengthOf(v.TS) >= 3 && maximum && TheirBidStands()) {
        MakeDoubleCall();
        FinishCall();
        CloseTransfer();
        StoreSideThirdBid();
    } else {
        PassAndCloseTransfer();
    }
    return true;
}

bool PenaltyDoubleShortInTransferSuit(const TDecider& v)
{
    if (!IsSuit(v.TS) || LengthOf(v.TS) >= 3 || ContractLevel() < 3 || PartnerHoldsContract() || !TheirBidStands() ||
        !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain())
        return false;
    PenaltyDouble();
    CloseTransfer();
    StoreSideThirdBid();
    return true;
}

bool PenaltyDoubleOfTheirPreempt()
{
    if (!TransferPendingF || TransferDoneF || PreemptBidder == ' ' || ContractLevel() != 4 || PartnerHoldsContract() ||
        !TheirBidStands() || !StopsOppSuit(true) || HCP < 9)
        return false;
    PenaltyDouble();
    TransferPendingF = false;
    StoreSideFourthBid();
    return true;
}

bool LongSuitWithKingSecond(const TDecider& v)
{
    if (AdjPts < 10 || ContractLevel() >= 4 || !IsPass(v.Last) || RankAt(v.Long, 2) != kKing) return false;
    MakeBidAt('1', v.LongLetter);
    CloseTransfer();
    StoreSideFourthBid();
    return true;
}

bool LongSuitWhileTransferPending(const TDecider& v)
{
    const WideChar agreed = OppAgreedSuit();
    if (!TransferPendingF || TransferDoneF || !IsPass(v.Last) || !IsSuit(v.Long) || LevelOf(v.OppFirst) != 2 ||
        v.Last.By == 'D' || !ByNeitherOfUs() || ContractDoubledOrRedoubled() || !(ContractLevel() < 4 || OppRound() < 3) ||
        !(agreed == 'b' || !(ContractStrain() > v.LongLetter)) || v.LongLetter == v.OppFirst.Strain)
        return false;
    MakeBidAt('1', v.LongLetter);
    CloseTransfer();
    StoreSideFourthBid();
    return true;
}

bool JumpInTransferMajor(const TDecider& v)
{
    const i32 len = LengthOf(v.TS);
    const bool strong = (TotalPts >= 17 || (TotalPts >= 16 && !IsNot4333())) && len >= 4 && RankAt(v.TS, 1) >= kKing;
    if (!IsMajorSuit(v.TS) || !(strong || (len >= 4 && RankAt(v.TS, 3) == kTen))) return false;
    Auction.NewLevel = v.First.Level == '2' && ContractLevel() == 3 ? '4' : '3';
    MarkJumpShift(v.T);
    CloseTransfer();
    SetSideAgreedSuit(v.T);
    WideChar s = v.T;
    MakeBid(s);
    StoreSideThirdBid();
    ResetSideToNTOpening();
    SetSideCallFlag();
    return true;
}

bool PassWithDoubleton(const TDecider& v)
{
    if (!IsSuit(v.TS) || LengthOf(v.TS) != 2) return false;
    PenaltyDblFlag = true;
    PassAndCloseTransfer();
    return true;
}

// ---- The tail: completing the transfer, with a jump by strength.

enum class Tail { Bid, HeldLevel, Ended };

Tail ClubsAfterRedouble(const TDecider& v)
{
    if (ContractLevel() >= 3 || ContractStrain() != 'c' || !ByNeitherOfUs() || v.Last.By != 'Z' || IsConvOn("MajOnly") ||
        !StrongOpener() || LengthOf(v.TS) < 4)
        return Tail::Bid;
    SetSideAgreedSuit(v.S);
    return Tail::HeldLevel;
}

bool PassAfterRedoubleOfTheirDouble(const TDecider& v)
{
    if (ContractDoubledOrRedoubled() || !ByNeitherOfUs() || v.Last.By != 'Z' ||
        !(IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF")) || !IsConvOn("JTBF") || IsConvOn("MajOnly"))
        return false;
    PassAndCloseTransfer();
    return true;
}

bool SuperAcceptOneNT(const TDecider& v)
{
    if (v.First.Level != '1' || ContractLevel() >= 3 || OppMadeTakeoutDbl() || !IsMajorSuit(v.TS) ||
        HasWeakDoubletonForNT() || PartnerJumpShifted() || !StrongOpener() || LengthOf(v.TS) < 4)
        return false;
    Auction.NewLevel = '3';
    MarkJumpShift(v.S);
    SetSideAgreedSuit(v.S);
    return true;
}

bool SuperAcceptTwoNT(const TDecider& v)
{
    const bool benj = IsConvOn("BenjF");
    const bool values = FirstDoubletonSuit() != '0' || (IsConvOn("TwoStrongBidF") && HCP >= 23) ||
                        (IsConvOn("TwoWeakBidF") && ((IsConvOn("T12_14") && !benj && HCP >= 21) ||
                                                     (RangeIs15To17() && !benj && HCP == 21) || ((RangeIs16To18() || benj) && HCP == 22)));
    if (v.First.Level != '2' || OppMadeTakeoutDbl() || OppPenaltyDoubled() || !IsMajorSuit(v.TS) || !IsNot4333() ||
        HasWeakDoubletonForNT() || !values || LengthOf(v.TS) < 4 || RankAt(v.TS, 2) < kJack)
        return false;
    Auction.NewLevel = '4';
    MarkJumpShift(v.S);
    SetSideAgreedSuit(v.S);
    return true;
}

bool PassOverTheirHigherBid(const TDecider& v)
{
    const i32 k = ContractLevel();
    if (PartnerHoldsContract() || !(k > 3 || (k == 3 && v.S < ContractStrain()))) return false;
    PassAndCloseTransfer();
    return true;
}

bool GameAfterThreeLevelCall(const TDecider& v)
{
    const bool nobody = Intervener == '0' || Intervener == ' ' || Intervener == 0;
    if (AdjPts < 17 || !nobody || v.Last.Strain == 't' || v.Last.Level != '3' || !IsMajorSuit(v.TS) ||
        LengthOf(v.TS) < 4 || RankAt(v.TS, 2) < kQueen)
        return false;
    Auction.NewLevel = '4';
    SetSideAgreedSuit(v.S);
    MarkJumpShift(v.S);
    return true;
}

bool FitForJump(const TDecider& v)
{
    return LengthOf(v.TS) >= 4 && (RankAt(v.TS, 2) >= kQueen || (LengthOf(v.TS) >= 3 && RankAt(v.TS, 1) >= kJack));
}

bool JumpWithMaximum(const TDecider& v)
{
    if (v.First.Level != '1' || OppMadeTakeoutDbl() || !IsMajorSuit(v.TS) || !IsNot4333() ||
        !RangeAtLeast(HCP, 14, 17, 18) || !FitForJump(v))
        return false;
    Auction.NewLevel = '3';
    MarkJumpShift(v.S);
    SetSideAgreedSuit(v.S);
    return true;
}

bool OvercallersJump(const TDecider& v)
{
    if (v.First.Level != '1' || OppMadeTakeoutDbl() || !IsMajorSuit(v.TS) || HCP < 18 ||
        SideOvercaller() != BidLetter || !FitForJump(v))
        return false;
    Auction.NewLevel = '3';
    MarkJumpShift(v.S);
    SetSideAgreedSuit(v.S);
    return true;
}

bool AceAskAfterTwoNT(const TDecider& v)
{
    if (v.First.Level != '2' || !TransferPendingF || TransferDoneF || !CallIsBlank(v.OppFirst) || !PartnerHoldsContract() ||
        RankAt(v.TS, 1) < kQueen || !RangeAtLeast(AdjPts, 27, 24, 23) || CountAces() < 2)
        return false;
    ClearSideNTAuction();
    SetSideAgreedSuit(v.T);
    BlackwoodAsker = BidLetter;
    MakeBidAt('4', 't');
    StoreSideFourthBid();
    return true;
}

// Returns false when the tail ended the turn itself.
bool RunTail(TDecider& v)
{
    const Tail clubs = ClubsAfterRedouble(v);
    if (clubs == Tail::Bid) {
        if (PassAfterRedoubleOfTheirDouble(v)) return false;
        if (!SuperAcceptOneNT(v) && !SuperAcceptTwoNT(v)) {
            if (PassOverTheirHigherBid(v)) return false;
            if (!GameAfterThreeLevelCall(v) && !JumpWithMaximum(v) && !OvercallersJump(v)) {
                if (AceAskAfterTwoNT(v)) return false;
                Auction.NewLevel = '1';
            }
        }
    }
    MakeBid(v.S);
    return true;
}

// Returns true when a rule made the call (or the pass) and the turn ends.
bool CaseQ(TDecider& v)
{
    if (MajorOverTheirFourLevelOpening(v) || LongSuitOverTheirThreeLevelOpening(v) ||
        TransferMajorOverTheirFourLevelBid(v) || PassOverTheirHighBidding(v))
        return true;
    v.S = v.T;
    if (AfterWeakTwoAndThreeDiamonds(v)) {
        OtherMajorOrNotrump(v);
        return false;
    }
    if (TheyBidTheTransferSuit(v)) return true;
    if (LeadDirDblBid.Suit < 1 && !(LeadDirDbl && OppPenaltyDoubled())) {
        return PenaltyDoubleShortInTransferSuit(v) || PenaltyDoubleOfTheirPreempt() || LongSuitWithKingSecond(v) ||
               LongSuitWhileTransferPending(v);
    }
    if (JumpInTransferMajor(v) || PassWithDoubleton(v)) return true;
    if (IsMajorSuit(v.TS) && LengthOf(v.TS) >= 3) Auction.NewLevel = '2';
    return false;
}

void TheEnd(const TDecider& v)
{
    CloseTransfer();
    const bool lastPass = IsPass(v.Last);
    if (!BidMade(v) && lastPass && Doubler != BidLetter) {
        PassAndCloseTransfer();
        return;
    }
    if (!BidMade(v)) {
        // The turn must end with a call: with nothing chosen the seat passes
        // (before the side's auction is started again below).
        PassBid();
        CountPass();
    }
    if ((!lastPass || Doubler == BidLetter) && v.First.Strain == 't') {
        StoreSideThirdBid();
        ResetSideToNTOpening();
    }
}

} // namespace

void NTAuctionDecider()
{
    TDecider v;
    v.CallsAtStart = RecordedCallCount();
    CallFlags[0] = false;
    LoadBidderPoints();
    v.T = TransferSuitOf(false);
    v.S = v.T;
    v.TS = IsSuitStrain(v.T) ? LetterToSuit(v.T) : v.T == 't' ? 0 : -1;
    SideLastCall(v.Last);
    SideFirstBid(v.First);
    v.Long = LongestSuit();
    v.LongLen = LongestSuitLen();
    v.LongLetter = SuitToLetter(v.Long);
    OppFirstBid(v.OppFirst);

    if (PreemptWithLongMajor(v)) {
        OverTheirPreempt(v);
        return;
    }
    if (CaseQ(v)) return;
    // No strain to bid goes straight to the end.
    if (IsSuitStrain(v.S) || v.S == 't') {
        if (!RunTail(v)) return;
    }
    TheEnd(v);
}

} // namespace kestrix
