#include "bidding/notrump/nt_opener_rebid.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/suit_finders.h"
#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

void BidAt(TNTRebid& v, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    v.Strain = strain;
    v.Decided = true;
}

void BidLevelKept(TNTRebid& v, WideChar strain)
{
    v.Strain = strain;
    v.Decided = true;
}

void DoubleAtOnce(TNTRebid& v)
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    RecordLastCaller();
    v.Returned = true;
}

void PassAtOnce(TNTRebid& v)
{
    PassBid();
    CountPass();
    v.Returned = true;
}

// The adjusted points count with the suit partner's transfer showed: the
// side's last call is read as that suit while they are stored.
void LoadTransferAdjustedPoints()
{
    TCallRec saved;
    SideLastCall(saved);
    TCallRec shown{saved.Level, TransferSuitOf(false), ' '};
    StoreSideLastCall(shown);
    StoreAdjustedPoints();
    StoreSideLastCall(saved);
}

void Prologue(TNTRebid& v)
{
    v.Redoubled = v.PassWanted = false;
    CallFlags[0] = false;
    v.Decided = false;
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    LoadTransferAdjustedPoints();
    LoadAdjustedPoints();
    GetBidderQuickTricks(QuickTricks);
    PassChosenF = false;
    v.StaymanUsed = SideUsedStayman();
    OppLastCall(v.OppLast);
    SideLastCall(v.LastCall);
    OppFirstBid(v.OppFirst);
    SideFirstBid(v.OpenBid);
    TCallRec third;
    SideThirdBid(third);
    v.ThirdStrain = third.Strain;
    v.ThirdSuit = IsSuitStrain(third.Strain) ? LetterToSuit(third.Strain) : third.Strain == 't' ? 0 : -1;
    SideSecondBid(v.RespBid);
    LenInSideLastCallSuit(v.LenInLast);
    v.LongLen = LongestSuitLen();
    v.LongSuit = LongestSuit();
    v.LongLetter = SuitToLetter(v.LongSuit);
    v.Agreed = SideAgreedSuit();
    GetSideFlag(v.SideFlagAtEntry);
    if (!IsNot4333()) ++TotalPts;
}

bool TransferDoubledForPenalty()
{
    return TransferDoneF && PenaltyDblFlag && Auction.Contract.By == PartnerLetter() && OppPenaltyDoubled() &&
           LeadDirDbl;
}

void TransferDoubled(TNTRebid& v)
{
    const WideChar shown = SideTransferStrain();
    const TCallRec& last = v.LastCall;
    if (shown == last.Strain) {
        if (IsConvOn("T12_14") && last.Level == '2') PassAndUndecide(v);
        else if (!IsConvOn("T12_14") && last.Level == '2' && v.LenInLast < 3 && HCP < 17) PassAndUndecide(v);
        else v.Strain = shown;
    } else {
        v.Strain = ChooseStrainAfterThirdBid();
        if (v.Strain == last.Strain) {
            PassAtOnce(v);
            return;
        }
    }
    if (v.Strain < 'h' && Auction.Contract.Level < '4' && !IsConvOn("MajOnly") &&
        ((IsConvOn("T15_17") && HCP > 15) || (IsConvOn("T16_18") && HCP > 16)) && IsBalanced()) {
        v.Strain = 't';
    } else if (v.Agreed == 'b' && v.Strain == last.Strain && last.By == PartnerLetter()) {
        SetSideAgreedSuit(v.Strain);
    }
    // No strain found is no bid: the opener passes rather than hand the
    // call maker an empty strain.
    if (v.Strain == 'b') {
        PassAndUndecide(v);
        return;
    }
    v.Decided = true;
}

bool FirmStopperOverTheirPreempt(TNTRebid& v)
{
    const WideChar shown = TransferSuitOf(false);
    if (!(TransferPendingF && !TransferDoneF && PreemptBidder != ' ' && Auction.Contract.Level == '4' &&
          HasFirmStopper(false) && IsSuitStrain(shown) && HandSuitLen(LetterToSuit(shown)) >= 4))
        return false;
    BidAt(v, '1', shown);
    return true;
}

bool DoubleTheirRunOut(TNTRebid& v)
{
    const TCallRec& k = Auction.Contract;
    if (!(TransferPendingF && !TransferDoneF && k.Level > '2' && OpponentsHoldUndoubledOrRedoubled() &&
          k.Strain < SideTransferStrain() && CallIs(v.OppFirst, '2', 't') && OppOvercaller() != ' ' &&
          PartnerPenaltyDoubled()))
        return false;
    DoubleAtOnce(v);
    return true;
}

bool CompleteTransferOverInterference(TNTRebid& v)
{
    const TCallRec& k = Auction.Contract;
    const WideChar shown = SideTransferStrain();
    if (!(TransferPendingF && !TransferDoneF && k.Level < '4' && OpponentsHoldUndoubledOrRedoubled() && k.Strain < shown &&
          IsSuitStrain(shown) && HandSuitLen(LetterToSuit(shown)) >= 3))
        return false;
    TransferDoneF = true;
    BidLevelKept(v, shown);
    return true;
}

bool FitAfterPartnersFourLevelMinor(TNTRebid& v)
{
    const TCallRec& last = v.LastCall;
    if (!(IsConvOn("T12_14") && last.Level == '4' && IsMinorStrain(last.Strain) && last.Strain != v.ThirdStrain &&
          !IsDoubledMark(last) && TransferDoneF))
        return false;
    const WideChar pick = ChooseStrainAfterThirdBid();
    if (pick == 't' || pick == 'b' || SideCueBid()) return false;
    BidLevelKept(v, pick);
    return true;
}

bool NotrumpOverTwoDiamondsWithFiveCards(TNTRebid& v)
{
    if (!(IsConvOn("T12_14") && IsConvOn("ACOLF") && IsConvOn("MajOnly") && !HasCall(v.OppFirst) && TotalPts > 13 &&
          CallIs(v.LastCall, '2', 'd') && !IsNot5332()))
        return false;
    BidAt(v, '1', 't');
    return true;
}

// Partner redoubled their D.O.N.T. or Brozel double after our completed
// transfer: notrump with every suit stopped, else clubs.
bool RedoubledRunOut(const TNTRebid& v)
{
    return PartnerLetter() == Doubler && TransferDoneF && v.OpenBid.By == BidLetter && v.LastCall.Strain != 'c' &&
           v.LastCall.Strain != 't' && v.RespBid.By == 'Z' && ClubLen >= v.LenInLast &&
           (IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF")) && !IsConvOn("MajOnly");
}

bool NotrumpAfterRedouble(TNTRebid& v)
{
    if (!(RedoubledRunOut(v) && Auction.Contract.Level < '4' && CountStoppedSuits(true) == 4)) return false;
    BidAt(v, '1', 't');
    return true;
}

bool ClubsAfterRedouble(TNTRebid& v)
{
    if (!RedoubledRunOut(v)) return false;
    SetSideAgreedSuit('c');
    if (ClubLen >= 4 && HandRank(kClubs, 2) >= kJack && Auction.Contract.Level <= '2') {
        BidAt(v, '4', 'c');
        MarkJumpShift('c');
    } else {
        BidAt(v, '1', 'c');
    }
    return true;
}

bool ClubsOverCappellettiClubs(TNTRebid& v)
{
    const TCallRec& last = v.LastCall;
    if (!(v.OppFirst.Strain == 'c' && v.LenInLast > 3 && CallIs(last, '4', 'c') && !IsDoubledMark(last) &&
          Auction.Contract.Level == '4' && SideJumpBid() && IsEnemyConvOn("CappellettiF")))
        return false;
    BidAt(v, '1', 'c');
    SetSideAgreedSuit('c');
    return true;
}

bool SpadesOverHeartTransfer(TNTRebid& v)
{
    if (!(IsConvOn("T12_14") && CallIs(v.LastCall, '2', 's') && TransferDoneF && !HasCall(v.OppFirst) &&
          SideTransferStrain() == 'h'))
        return false;
    if (HeartLen < 3 && SpadeLen > 3 && AdjPts > 15) {
        BidAt(v, '4', 's');
        SetSideAgreedSuit('s');
        MarkSideJumpBid();
    } else {
        PassAndUndecide(v);
    }
    return true;
}

bool AceAskWithControls(TNTRebid& v)
{
    const TCallRec& last = v.LastCall;
    const i32 partners = LetterToSuit(last.Strain);
    if (!(IsConvOn("T12_14") && v.Agreed == last.Strain && v.Agreed > 'g' && Auction.Contract.Level == '4' &&
          CountAces() > 1 && IsSuit(partners) && HandRank(partners, 2) == kKing && v.LongLen > 4 &&
          v.LongSuit != partners && (HandRank(v.LongSuit, 2) == kQueen || HandRank(v.LongSuit, 2) == kKing)))
        return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (doubleton == '0' || HandRank(LetterToSuit(doubleton), 1) != kAce || AceAskUnsuitable()) return false;
    StartAceAsk(v.Decided, v.Strain);
    ClearSideNTAuction();
    return true;
}

bool WeakNotrumpPasses(TNTRebid& v)
{
    const TCallRec& last = v.LastCall;
    if (!IsConvOn("T12_14")) return false;
    if (CallIs(last, '2', 't') && TransferDoneF) return false;
    if (CallIs(last, '2', 't') && HasCall(v.OppFirst) && IsConvOn("LebensohlF")) return false;
    if (!((last.Level == '2' && last.Strain != 'c') || last.Level == '4') || IsDoubledMark(last)) return false;
    if (CallIs(last, '4', 't') && v.OpenBid.Level == '2') return false;
    if (CallIs(v.OpenBid, '3', 't') && Prefs.Advanced) return false;
    const bool majorUnderTransfer = last.Strain > 'g' && !(SideTransferStrain() > last.Strain);
    if (!(majorUnderTransfer || !(CallIs(v.OpenBid, '2', 't') && TransferDoneF))) return false;
    PassAndUndecide(v);
    return true;
}

bool FirstRules(TNTRebid& v)
{
    return FirmStopperOverTheirPreempt(v) || DoubleTheirRunOut(v) || CompleteTransferOverInterference(v) ||
           FitAfterPartnersFourLevelMinor(v) || NotrumpOverTwoDiamondsWithFiveCards(v) || NotrumpAfterRedouble(v) ||
           ClubsAfterRedouble(v) || ClubsOverCappellettiClubs(v) || SpadesOverHeartTransfer(v) ||
           AceAskWithControls(v) || WeakNotrumpPasses(v);
}

// The weak notrump's answer to partner's double.
void AfterPartnersDouble(TNTRebid& v)
{
    const TCallRec& k = Auction.Contract;
    if (k.By == 'D' && k.Level == '2' && !PartnerPenaltyDoubled() && v.StaymanUsed) return;
    if (k.By == 'D' && !PartnerPenaltyDoubled() && (v.OpenBid.By != PartnerLetter() || !SideMadeTakeoutDbl())) {
        BidAt(v, '1', 'c');
    } else if (v.LongLen == 6 && k.By != PartnerLetter() && k.By != 'D' && k.By != 'Z' && k.Level < '3') {
        BidAt(v, '1', v.LongLetter);
    } else {
        PassAndUndecide(v);
    }
}

void StageA(TNTRebid& v)
{
    if (TransferDoubledForPenalty()) {
        TransferDoubled(v);
        return;
    }
    if (FirstRules(v)) return;
    if (!IsConvOn("T12_14") || v.LastCall.By != 'D') NTRebidStageATree(v);
    else AfterPartnersDouble(v);
}

void MakeTheCall(TNTRebid& v)
{
    if (!v.Decided || PassChosenF) {
        PassBid();
        CountPass();
    } else {
        MakeBid(v.Strain);
        if (!TransferDoneF) StoreSideThirdBid();
        else StoreSideFifthBid();
    }
    if (StaymanClubsF) ClearSideNTAuction();
}

} // namespace

void PassAndUndecide(TNTRebid& v)
{
    PassChosenF = true;
    v.Decided = false;
}

void RebidAt(TNTRebid& v, WideChar level, WideChar strain) { BidAt(v, level, strain); }
void RebidLevelKept(TNTRebid& v, WideChar strain) { BidLevelKept(v, strain); }
void RebidDoubleAtOnce(TNTRebid& v) { DoubleAtOnce(v); }
void RebidPassAtOnce(TNTRebid& v) { PassAtOnce(v); }

void NTOpenerRebid()
{
    TNTRebid v;
    Prologue(v);
    StageA(v);
    if (v.Returned) return;
    NTRebidStageB(v);
    if (v.Returned) return;
    if (!v.Decided && !PassChosenF) NTRebidStageC(v);
    if (v.Returned) return;
    MakeTheCall(v);
}

} // namespace kestrix
