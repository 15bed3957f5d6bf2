// The notrump opener's second call after its first stage: the fallbacks of
// the second stage (partner's bid of the suit their Brozel double showed,
// their double of partner's three-level bid, the major transfer completed
// over their jump, a choice withdrawn after their take-out double), then
// the first rules of the third stage (the later rounds after a completed
// transfer and their high interference).
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/notrump/nt_opener_rebid.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool OpenedOneNTMyself(const TNTRebid& v) { return CallIs(v.OpenBid, '1', 't') && v.OpenBid.By == BidLetter; }

void BrozelSuitBid(TNTRebid& v)
{
    TCallRec second, third;
    OppSecondBid(second);
    OppThirdBid(third);
    if (!PartnerHoldsContract() || v.OppFirst.By != 'D' || !IsEnemyConvOn("BrozelF") || !PartnerIsPassedHand() ||
        !(second.Strain == v.LastCall.Strain || third.Strain == v.LastCall.Strain))
        return;
    if (v.LongSuit < 1 || v.LongLetter == second.Strain || v.LongLetter == third.Strain) {
        if (v.StaymanUsed && v.OpenBid.Level == '1' && v.OpenBid.By == BidLetter && ContractLevel() == 3 && v.LastCall.Strain < 'h' && RhoHasPassed() &&
            third.Strain == v.LastCall.Strain) {
            PickMajorOrNTCall(v.Decided, v.Strain);
            v.Decided = true;
            return;
        }
        v.Strain = 't';
    } else {
        v.Strain = v.LongLetter;
        if (v.LongLetter < 'h' && ContractLevel() < 4 && StopsOppSuit(true)) v.Strain = 't';
    }
    v.Decided = true;
}

void TheirDoubleOfThreeLevelBid(TNTRebid& v)
{
    if (v.LastCall.Strain == v.OppFirst.Strain) {
        if (SpadeLen < 4 && HeartLen < 4 && StopsOppSuit(true)) {
            RebidAt(v, '3', 't');
        } else if (IsCallStrainLetter(v.OppFirst.Strain) && StopsOppSuit(true)) {
            if (v.LastCall.Strain == 'h' && SpadeLen >= 4) RebidLevelKept(v, 's');
            else if (v.LastCall.Strain == 's' && HeartLen >= 4) RebidLevelKept(v, 'h');
            else RebidLevelKept(v, 't');
        } else {
            PassAndUndecide(v);
        }
        return;
    }
    const i32 suit = SuitOfCallOrNone(v.LastCall);
    const bool fit = v.LenInLast >= 4 || (v.LenInLast == 3 && IsSuit(suit) && HandRank(suit, 1) >= kJack) ||
                     (v.LenInLast == 3 && IsMajorStrain(v.LastCall.Strain) && !IsConvOn("ACOLF"));
    if (TotalPts == 18 && fit) RebidAt(v, '1', v.LastCall.Strain);
    else PassAndUndecide(v);
}

bool CompleteOverTheirJump(TNTRebid& v)
{
    const WideChar x = TransferSuitOf(false);
    const i32 cl = ContractLevel();
    if (LevelOf(v.OppLast) < 3 || AdjPts < 17 || !(cl < 5 || (cl == 5 && x > Auction.Contract.Strain)) ||
        RhoHasPassed() || !IsConvOn("JTBF") || v.StaymanUsed || v.LastCall.Strain == 't' || !TransferPendingF ||
        !(x == 'h' || x == 's'))
        return false;
    Auction.NewLevel = '1';
    v.Strain = x;
    const bool strong = AboveByRange(TotalPts, 20, 17, 16);
    if (LengthOfStrain(x) >= 4 || (LengthOfStrain(x) >= 3 && !StopsOppSuit(false) && strong)) {
        v.Decided = true;
        SetSideAgreedSuit(x);
    } else if (cl == 3 && strong && LengthOfStrain(x) >= 3) {
        v.Strain = 't';
        v.Decided = true;
    } else if (CallIs(Auction.Contract, '3', 'c') && !PartnerHoldsContract() && !ContractDoubledOrRedoubled() && IsEnemyConvOn("BrozelF") &&
               (LengthOfStrain(x) >= 3 || (LengthOfStrain(x) == 2 && HandRank(LetterToSuit(x), 1) >= kQueen))) {
        v.Decided = true;
        SetSideAgreedSuit(x);
    }
    return true;
}

void WithdrawAfterTakeoutDouble(TNTRebid& v)
{
    const WideChar s = v.LastCall.Strain;
    const bool any = s == v.ThirdStrain || s == 't' || s == 'b' || v.LenInLast > 3 ||
                     (v.ThirdSuit >= 1 && HandSuitLen(v.ThirdSuit) >= 3) || HasVoid() || BelowForTheRange(HCP, 12, 9, 8);
    if (TransferDoneF && BelowForTheRange(TotalPts, 20, 17, 16) && OppMadeTakeoutDbl() && !OppPenaltyDoubled() &&
        PartnerHoldsContract() && any)
        PassAndUndecide(v);
}

// ---- The third stage's first rules ----

bool NotrumpOverTheirRun(TNTRebid& v)
{
    if (ContractLevel() != 3 || v.LastCall.Level != '3' || !IsMinorStrain(v.LastCall.Strain) ||
        !(IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF")) || v.OppFirst.By != 'D' || CallIsBlank(v.OppLast) ||
        !AboveByRange(HCP, 12, 9, 8) || !StopsOppSuit(false) || OppRound() <= 2)
        return false;
    RebidAt(v, '1', 't');
    return true;
}

bool LongSuitOverTheirCue(TNTRebid& v)
{
    if (v.LastCall.Strain != v.OppFirst.Strain || PartnerHoldsContract() || ContractLevel() >= 4 ||
        !(LevelOf(v.OppFirst) < LevelOf(v.LastCall)) || LastDoubler != '0' || v.StaymanUsed ||
        v.LastCall.Strain == 't' || v.LastCall.Level != '3' || TransferDoneF || OppRound() != 2 || v.LongLen <= 4 ||
        !(v.OppLast.Strain < v.LongLetter))
        return false;
    RebidAt(v, '1', v.LongLetter);
    return true;
}

bool HighInterference(const TNTRebid& v)
{
    return LevelOf(v.OppLast) > 2 && LastDoubler == '0' && !v.StaymanUsed && v.LastCall.Strain != 't';
}

bool RaiseJumpShift(TNTRebid& v)
{
    if (!HighInterference(v) || TransferDoneF || !LhoIsPassedHand() || PartnerHoldsContract() || ContractDoubledOrRedoubled() ||
        ContractLevel() >= 5 || !(ContractLevel() > LevelOf(v.LastCall)) || !PartnerJumpShifted() || OppRound() != 1 ||
        v.LenInLast < 5 || !IsSuitStrain(v.LastCall.Strain))
        return false;
    RebidLevelKept(v, v.LastCall.Strain);
    SetSideAgreedSuit(v.LastCall.Strain);
    return true;
}

bool DoubleHighInterference(TNTRebid& v)
{
    if (!HighInterference(v) ||
        !((v.LastCall.Level == '3' && !TransferDoneF) || (TransferPendingF && LevelOf(v.LastCall) > 3)))
        return false;
    RebidDoubleAtOnce(v);
    return true;
}

bool TransferSuitOverInterference(TNTRebid& v)
{
    const WideChar x = TransferSuitOf(false);
    if (LevelOf(v.OppLast) <= 2 || !IsConvOn("JTBF") || v.StaymanUsed || v.LastCall.Strain == 't' ||
        !TransferPendingF || LevelOf(v.LastCall) <= 3 || !(IsSuitStrain(x) || x == 't'))
        return false;
    RebidAt(v, '1', x);
    return true;
}

bool AgreedAtFive(TNTRebid& v)
{
    if (v.StaymanUsed || v.Agreed == 'b' || LengthOfStrain(v.Agreed) < 4 || !TransferDoneF ||
        !(CallIs(v.LastCall, '5', 'h') || CallIs(v.LastCall, '5', 's')))
        return false;
    RebidAt(v, '1', v.Agreed);
    return true;
}

bool AgreedMajorWithAces(TNTRebid& v)
{
    if (v.OpenBid.Level != '2' || v.LenInLast <= 2 || v.LastCall.Level != '5' || v.LastCall.Strain == 't' ||
        !TransferDoneF || !IsMajorStrain(v.Agreed) || v.StaymanUsed || CountAces() <= 2 ||
        !(HandRank(LetterToSuit(v.Agreed), 1) == kAce || HasTrumpKing()))
        return false;
    RebidAt(v, '1', v.Agreed);
    return true;
}

bool DoubleTheirGame(TNTRebid& v)
{
    const WideChar by = Auction.Contract.By;
    if (!IsGameReached() || v.StaymanUsed || by == BidLetter || PartnerHoldsContract() || ContractDoubledOrRedoubled() ||
        v.OpenBid.By != PartnerLetter() || !AboveByRange(HCP, 10, 7, 6))
        return false;
    RebidDoubleAtOnce(v);
    return true;
}

bool SlamTryInPartnersMajor(TNTRebid& v)
{
    const i32 suit = SuitOfCallOrNone(v.LastCall);
    if (v.OpenBid.Level != '2' || !IsGameReached() || v.StaymanUsed || !TransferDoneF ||
        v.LastCall.Strain != v.ThirdStrain || !IsMajorStrain(v.ThirdStrain) || v.LastCall.Level != '5' ||
        CountAces() <= 1 || SideCueBid() || !IsSuit(suit) || HandRank(suit, 2) < kQueen || HandRank(suit, 1) != kAce ||
        AdjPts <= 20)
        return false;
    RebidLevelKept(v, v.LastCall.Strain);
    return true;
}

bool MinorPartscoreAfterTransfer(const TNTRebid& v)
{
    return TransferDoneF && OpenedOneNTMyself(v) && ContractLevel() == 3 && IsMinorStrain(Auction.Contract.Strain) &&
           v.Agreed == 'b' && v.LenInLast < 4 && Auction.Contract.By == v.LastCall.By && CallIsBlank(v.OppLast);
}

bool ThirdSuitWithKing(TNTRebid& v)
{
    if (!MinorPartscoreAfterTransfer(v) || !AboveForTheRange(AdjPts, 21, 18, 17) || v.ThirdSuit < 1 ||
        HandRank(v.ThirdSuit, 2) != kKing)
        return false;
    RebidAt(v, '1', v.ThirdStrain);
    SetSideAgreedSuit(v.ThirdStrain);
    return true;
}

bool NotrumpWithMajorToShow(TNTRebid& v)
{
    const WideChar next = NewBiddableSuit();
    if (!MinorPartscoreAfterTransfer(v) || v.LongLen <= 4 || !AboveForTheRange(TotalPts, 12, 9, 8) ||
        !(next == 'h' || next == 's'))
        return false;
    RebidLevelKept(v, 't');
    return true;
}

bool PartnersMinorAfterTransfer(const TNTRebid& v)
{
    const WideChar transfer = SideTransferStrain();
    return TransferDoneF && v.Agreed == 'b' && OpenedOneNTMyself(v) && v.LastCall.Strain < 'h' &&
           v.LastCall.Strain != transfer && v.LenInLast < 5 && TransferSuitLength() < 3;
}

bool LowOrNoLeadDouble()
{
    return ContractLevel() < 3 || Auction.Contract.By == BidLetter || PartnerHoldsContract() || ContractDoubledOrRedoubled() || !LeadDirDbl;
}

bool LongSuitBesideTransfer(TNTRebid& v)
{
    const WideChar transfer = SideTransferStrain();
    if (!PartnersMinorAfterTransfer(v) || ContractLevel() >= 4 || v.LongLen <= 4 || !(transfer > 'c') ||
        !(transfer < v.LongLetter) || !LowOrNoLeadDouble())
        return false;
    RebidLevelKept(v, v.LongLetter);
    return true;
}

bool PassWithSingletonHonour(TNTRebid& v)
{
    if (!PartnersMinorAfterTransfer(v) || ContractLevel() != 3 || !BelowForTheRange(HCP, 13, 16, 17) ||
        Auction.Contract.By != v.LastCall.By || !CallIsBlank(v.OppLast) || !HasSingletonKQJ())
        return false;
    PassAndUndecide(v);
    return true;
}

bool NotrumpOverPartnersMinor(TNTRebid& v)
{
    if (!PartnersMinorAfterTransfer(v) || ContractLevel() >= 4 || !LowOrNoLeadDouble()) return false;
    RebidLevelKept(v, 't');
    return true;
}

bool PartnersLongerSecondSuit(TNTRebid& v)
{
    if (!TransferDoneF || v.Agreed != 'b' || !OpenedOneNTMyself(v) || ContractLevel() >= 4 ||
        SideTransferStrain() == v.LastCall.Strain || !(TransferSuitLength() < v.LenInLast - 1) ||
        !IsSuitStrain(v.LastCall.Strain))
        return false;
    if (v.LenInLast < 5 || AdjPts < 21 || CountAces() < 3 || !HasSingleton() || AceAskUnsuitable()) {
        RebidAt(v, '1', v.LastCall.Strain);
        SetSideAgreedSuit(v.LastCall.Strain);
    } else {
        SetSideAgreedSuit(v.LastCall.Strain);
        StartAceAsk(v.Decided, v.Strain);
        ClearSideNTAuction();
    }
    return true;
}

bool RaisePartnersMajorGame(TNTRebid& v)
{
    const i32 suit = SuitOfCallOrNone(v.LastCall);
    if (v.Agreed != 'b' || v.LenInLast <= 4 || !OpenedOneNTMyself(v) || !IsGameReached() || v.StaymanUsed ||
        !IsMajorStrain(v.LastCall.Strain) || !(v.LastCall.Strain > Auction.Contract.Strain) ||
        LevelOf(v.LastCall) >= 4 || !IsSuit(suit) || HandRank(suit, 2) < kJack ||
        v.LastCall.Strain == v.OppFirst.Strain || SideCueBid())
        return false;
    RebidLevelKept(v, v.LastCall.Strain);
    SetSideAgreedSuit(v.LastCall.Strain);
    return true;
}

bool TransferSuitAtSix(TNTRebid& v)
{
    const WideChar transfer = SideTransferStrain();
    if (!TransferDoneF || v.Agreed != 'b' || !OpenedOneNTMyself(v) || ContractLevel() != 6 ||
        !(v.LastCall.Strain < transfer))
        return false;
    if (TransferSuitLength() < 3 || TransferSuitLength() < v.LenInLast - 1 || !IsSuitStrain(transfer)) {
        PassAndUndecide(v);
    } else {
        RebidAt(v, '1', transfer);
        SetSideAgreedSuit(transfer);
    }
    return true;
}

bool PassAtGame(TNTRebid& v)
{
    if (!IsGameReached() || v.StaymanUsed || v.LastCall.Strain == 't' || v.LastCall.Level == '4' || SideCueBid())
        return false;
    PassAndUndecide(v);
    return true;
}

bool FirstRulesOfStageC(TNTRebid& v)
{
    return NotrumpOverTheirRun(v) || LongSuitOverTheirCue(v) || RaiseJumpShift(v) || DoubleHighInterference(v) ||
           TransferSuitOverInterference(v) || AgreedAtFive(v) || AgreedMajorWithAces(v) || DoubleTheirGame(v) ||
           SlamTryInPartnersMajor(v) || ThirdSuitWithKing(v) || NotrumpWithMajorToShow(v) ||
           LongSuitBesideTransfer(v) || PassWithSingletonHonour(v) || NotrumpOverPartnersMinor(v) ||
           PartnersLongerSecondSuit(v) || RaisePartnersMajorGame(v) || TransferSuitAtSix(v) || PassAtGame(v);
}

} // namespace

void NTRebidStageB(TNTRebid& v)
{
    if (!v.Decided && !PassChosenF) BrozelSuitBid(v);
    const bool b2 = !v.Decided && !PassChosenF && !LeadDirDbl && v.OppLast.By == 'D' && v.LastCall.Level == '3';
    if (b2) {
        TheirDoubleOfThreeLevelBid(v);
        return;
    }
    if (!CompleteOverTheirJump(v)) WithdrawAfterTakeoutDouble(v);
}

void NTRebidStageC(TNTRebid& v)
{
    if (v.Decided || PassChosenF) return;
    if (FirstRulesOfStageC(v)) return;
    if (v.StaymanUsed) NTRebidAfterStayman(v);
    else NTRebidPartnersSuits(v);
}

} // namespace kestrix
