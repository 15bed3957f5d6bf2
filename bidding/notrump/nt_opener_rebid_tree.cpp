// The notrump opener's second call, the main tree of its first stage: the
// auction is sorted into situations (partner's notrump opposite a weak
// notrump, partner's raise of a weak notrump, the opponents' defences,
// Lebensohl after an overcall, their pre-empts, penalty doubles) and the
// first situation that holds decides within its group.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/notrump/nt_doubled_answers.h"
#include "bidding/notrump/nt_opener_rebid.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool IsDouble(const TCallRec& c) { return c.By == 'D'; }
// ---- Partner's notrump opposite a weak notrump ----

void WeakNotrumpPartnersNotrump(TNTRebid& v)
{
    const WideChar transfer = SideTransferStrain();
    const bool td = TransferDoneF;
    const WideChar lastLevel = v.LastCall.Level;
    if (lastLevel == '3' && td && v.LongSuit > 0 && v.LongLen <= 5 && HCP > 12 && HCP < 16 && transfer < 'h' &&
        Shape4333()) {
        PassAndUndecide(v);
    } else if (lastLevel == '3' && td && HCP < 22 && Shape4333()) {
        RebidLevelKept(v, transfer);
    } else if (lastLevel == '3' && td && AdjPts > 22 && v.ThirdSuit >= 1 && HandSuitLen(v.ThirdSuit) >= 3 &&
               HandRank(v.ThirdSuit, 1) >= kQueen) {
        RebidLevelKept(v, transfer);
        SetSideAgreedSuit(transfer);
    } else if (lastLevel == '3' && v.OpenBid.Level == '2' && td && v.ThirdSuit >= 1 && HandSuitLen(v.ThirdSuit) >= 3 &&
               HandRank(v.ThirdSuit, 1) >= kQueen) {
        RebidLevelKept(v, transfer);
        SetSideAgreedSuit(transfer);
    } else if (lastLevel <= '2' || (lastLevel == '4' && LongestSuitLen() > 4)) {
        const i32 cl = ContractLevel();
        if (lastLevel == '2' && cl < 4 && td && HCP > 12 && Shape4333()) {
            RebidLevelKept(v, 't');
        } else if (lastLevel == '2' && cl == 2 && td && HCP > 12 && CallIsBlank(v.OppFirst) &&
                   (transfer == 'h' || transfer == 's') && LengthOfStrain(transfer) >= 3) {
            RebidLevelKept(v, transfer);
        } else if (SideOvercaller() == ' ' && td && LongestSuitLen() < 6 && CallIsBlank(SavedCall) &&
                   v.OpenBid.By == BidLetter && CallIsBlank(v.OppFirst) && HCP < 13 && lastLevel == '2' && !HasVoid() &&
                   FirstUnshownSuitStopped()) {
            PassAndUndecide(v);
        } else if (LongestSuitLen() >= 4) {
            RebidLevelKept(v, v.LongLetter);
        } else if (SideOvercaller() == ' ' && SavedCall.Strain != 't' && SavedCall.By == PartnerLetter() &&
                   v.OpenBid.By == v.LastCall.By && Intervener != BidLetter && !HasVoid()) {
            PassAndUndecide(v);
        } else if (lastLevel == '2' && cl < 4 && td && HCP > 12 && CallIsBlank(v.OppFirst) && SideOvercaller() == ' ' &&
                   v.OpenBid.By != v.LastCall.By && !HasVoid() && !HasSingleton() && FirstUnshownSuitStopped()) {
            RebidLevelKept(v, 't');
        } else {
            const WideChar their = v.OppFirst.Strain;
            for (i32 s : {kSpades, kHearts, kClubs, kDiamonds}) {
                if (HandSuitLen(s) >= 4 && SuitToLetter(s) != their) {
                    RebidLevelKept(v, SuitToLetter(s));
                    return;
                }
            }
            PassAndUndecide(v);
        }
    } else {
        PassAndUndecide(v);
    }
}

// ---- Partner's three-level suit with four-card support and fourteen ----

void WeakNotrumpRaise(TNTRebid& v)
{
    if (v.LastCall.Strain == 'c' && IsConvOn("GerberF")) {
        if (v.LenInLast < 5) {
            if (HasVoid()) {
                RebidPassAtOnce(v);
                return;
            }
            v.Strain = 't';
            MakeBid(v.Strain);
            StoreSideThirdBid();
            v.Returned = true;
            return;
        }
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    }
    v.Strain = v.LastCall.Strain;
    if (v.Strain < 'h' && ContractLevel() < 4 && IsBalanced() && v.LongLen < 5) {
        RebidPassAtOnce(v);
        return;
    }
    SetSideAgreedSuit(v.Strain);
    v.Decided = true;
}

// ---- Lebensohl ----

void PartnerDoubledTheirOvercall(TNTRebid& v)
{
    const i32 ls = v.LongSuit;
    if (v.LongLen == 5 && (ls == kSpades || ls == kHearts) && HandRank(ls, 2) >= kTen && HandRank(ls, 1) >= kQueen &&
        v.LongLetter != v.OppFirst.Strain) {
        if (AdjPts > 16) RebidAt(v, '4', v.LongLetter);
        else RebidLevelKept(v, v.LongLetter);
    } else if (ContractLevel() < 3 && (SpadeLen >= 4 || HeartLen >= 4)) {
        RebidLevelKept(v, HeartLen < SpadeLen ? 's' : 'h');
    } else if (ContractLevel() < 3 && StopsOppSuit(true)) {
        RebidAt(v, '1', 't');
    } else {
        PassAndUndecide(v);
    }
}

void PartnersLebensohlRelay(TNTRebid& v)
{
    if (!PartnerHoldsContract() && IsGameReached()) {
        RebidDoubleAtOnce(v);
        return;
    }
    if (ContractLevel() < 3) {
        RebidAt(v, '1', 'c');
        return;
    }
    if (OpponentsHoldUndoubled() && !TransferDoneF && TransferPendingF && LengthOfStrain(SideTransferStrain()) < 3) {
        PassAndUndecide(v);
        return;
    }
    const bool strong = HCP >= 19 || (IsConvOn("T15_17") && HCP >= 15) || (IsConvOn("T16_18") && HCP >= 14);
    if (strong && !PartnerHoldsContract() && ContractLevel() == 3 && OppAgreedSuit() == 'b' && StopsOppSuit(false))
        RebidAt(v, '1', 't');
    else
        PassAndUndecide(v);
}

// ---- Their three-level overcall, with this seat the side's overcaller ----

void OverTheirThreeLevelBid(TNTRebid& v)
{
    if (CallIs(v.LastCall, '4', 't') && TotalPts > 17) {
        RebidAt(v, '6', 't');
        return;
    }
    if (!(v.StaymanUsed && CallIs(v.OpenBid, '3', 't') && CallIs(Auction.Contract, '4', 'c') && PartnerHoldsContract())) {
        PassAndUndecide(v);
        return;
    }
    PickMajorOrNTCall(v.Decided, v.Strain);
}

// ---- Penalty doubles after a completed transfer ----

void AfterPenaltyDoubles(TNTRebid& v)
{
    const WideChar transfer = SideTransferStrain();
    const bool byRange = HCP == 14 || (IsConvOn("T15_17") && HCP == 17) || (IsConvOn("T16_18") && HCP == 18);
    if (v.LastCall.Level == '3' && ContractLevel() == 3 && byRange && CountStoppedSuits(true) > 2) {
        RebidAt(v, '1', 't');
    } else if (v.LastCall.Level == '3' && v.LastCall.Strain != 't' && ContractLevel() == 3 &&
               v.RespBid.Strain != v.LastCall.Strain && CountStoppedSuits(false) > 2 && StopsOppSuit(true)) {
        RebidAt(v, '1', 't');
    } else if (v.LastCall.Level == '4' && v.LastCall.Strain != 't' && v.LastCall.Strain < transfer &&
               ContractLevel() == 4 && v.RespBid.Strain != v.LastCall.Strain && transfer != v.LastCall.Strain &&
               IsSuitStrain(transfer) && v.LenInLast <= LengthOfStrain(transfer)) {
        RebidAt(v, '1', transfer);
        SetSideAgreedSuit(transfer);
    } else {
        PassAndUndecide(v);
    }
}

// ---- All other situations ----

bool PassWithLeadDouble(TNTRebid& v)
{
    if (v.OppLast.Strain != 'b' || v.LastCall.Strain != 'b' || v.OppFirst.By != 'D' ||
        v.RespBid.By != PartnerLetter() || v.RespBid.Level != '2' || v.OpenBid.Level != '1' || PartnerHoldsContract() ||
        ContractLevel() != 2 || LengthOfStrain(v.RespBid.Strain) < 4 || !TransferDoneF || Auction.Contract.By != 'D' ||
        !LeadDirDbl)
        return false;
    PassAndUndecide(v);
    return true;
}

bool BackToPartnersSuit(TNTRebid& v)
{
    const bool levelOk = ContractLevel() == 2 || (ContractLevel() == 3 && Auction.Contract.Strain < v.RespBid.Strain);
    if (v.OppLast.Strain != 'b' || v.LastCall.Strain != 'b' || v.OppFirst.By != 'D' ||
        v.RespBid.By != PartnerLetter() || v.RespBid.Level != '2' || v.OpenBid.Level != '1' || PartnerHoldsContract() ||
        !levelOk || LengthOfStrain(v.RespBid.Strain) < 4 ||
        (ContractLevel() == 2 && TransferDoneF && Auction.Contract.By == 'D' && OppPenaltyDoubled()))
        return false;
    RebidAt(v, '1', v.RespBid.Strain);
    SetSideAgreedSuit(v.RespBid.Strain);
    return true;
}

bool RunToLongMinor(TNTRebid& v)
{
    const bool points = AdjPts > 9 || (IsConvOn("T15_17") && AdjPts > 6) || (IsConvOn("T16_18") && AdjPts > 5);
    if (v.LastCall.Strain != 'b' || v.OpenBid.By != PartnerLetter() || !points ||
        Auction.Contract.By == BidLetter || ContractDoubledOrRedoubled() || ContractLevel() >= 3 || v.LongLen <= 5 ||
        v.LongSuit <= 2 || TransferPendingF ||
        !(OppPenaltyDoubled() || (IsEnemyConvOn("BrozelF") && v.OppFirst.By == 'D')) || LeadDirDbl)
        return false;
    RebidAt(v, '1', v.LongLetter);
    return true;
}

bool RunFromDoubledThreeNT(TNTRebid& v)
{
    if (Prefs.Basic || !CallIs(v.OpenBid, '3', 't') || !ContractDoubledOrRedoubled() || !OppPenaltyDoubled() || LeadDirDbl ||
        v.OppFirst.Strain == ' ' || v.OppFirst.By == 'D' || !(v.OppFirst.Strain < 'h') ||
        !(v.LastCall.Strain < 'h') || v.LastCall.Strain == 'b' || !IsSuit(v.LongSuit))
        return false;
    RebidAt(v, '1', v.LongLetter);
    return true;
}

bool AnswerTheirPenaltyDouble(TNTRebid& v)
{
    const bool adv = Prefs.Advanced != 0;
    if ((adv && v.OpenBid.Level == '3' && v.OppFirst.Level == '3') ||
        (adv && v.OpenBid.Level == '3' && LevelOf(v.OppFirst) == 0 && !CallIsBlank(v.OppFirst)) ||
        !(TransferDoneF || !TransferPendingF) || !OppPenaltyDoubled() || LeadDirDbl ||
        (v.StaymanUsed && PartnerHoldsContract()))
        return false;
    AnswerPenaltyDoubleAfterNT(v.Decided, v.PassWanted, v.Strain, v.Redoubled);
    if (v.Redoubled) {
        v.Returned = true;
        return true;
    }
    if (v.PassWanted) PassAndUndecide(v);
    return true;
}

bool GameAfterOwnRedouble(TNTRebid& v)
{
    if (!TransferDoneF || Doubler != BidLetter || !IsCallStrainLetter(v.LastCall.Strain)) return false;
    const WideChar s = v.LastCall.Strain;
    if (AdjPts >= 10 && (s == 'h' || s == 's')) {
        RebidAt(v, '4', s);
        SetSideAgreedSuit(s);
    } else if (AdjPts >= 13 && (s == 'c' || s == 'd')) {
        RebidAt(v, '5', s);
        SetSideAgreedSuit(s);
    } else {
        PassAndUndecide(v);
    }
    return true;
}

void OtherSituations(TNTRebid& v)
{
    if (PassWithLeadDouble(v) || BackToPartnersSuit(v) || RunToLongMinor(v) || RunFromDoubledThreeNT(v) ||
        AnswerTheirPenaltyDouble(v) || GameAfterOwnRedouble(v))
        return;
    const bool thirdMajor = v.ThirdSuit == kSpades || v.ThirdSuit == kHearts;
    if (!TransferDoneF || !thirdMajor || v.LastCall.Strain != 't') NTRebidGroupP(v);
    else NTRebidGroupQ(v);
}

} // namespace

void NTRebidStageATree(TNTRebid& v)
{
    const TCallRec& last = v.LastCall;
    const bool weak = RangeIs12To14();
    const bool lebensohl = IsConvOn("LebensohlF");
    const bool excluded = (CallIs(last, '2', 't') && !CallIsBlank(v.OppFirst) && lebensohl) ||
                          (CallIs(last, '4', 't') && v.OpenBid.Level == '2') || CallIs(last, '5', 't') ||
                          v.OpenBid.By == v.RespBid.By;
    if (weak && last.Strain == 't' && PartnerHoldsContract() && !excluded) {
        WeakNotrumpPartnersNotrump(v);
    } else if (weak && last.Level == '3' && v.LenInLast >= 4 && HCP == 14) {
        WeakNotrumpRaise(v);
    } else if ((IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF")) && v.RespBid.By == 'Z' && last.Strain == 'b' &&
               ContractLevel() <= 2 && StopsOppSuit(false)) {
        RebidAt(v, '1', 't');
    } else if (IsEnemyConvOn("CappellettiF") && v.StaymanUsed && v.OppFirst.Strain == 'c' && v.OpenBid.Level == '1' &&
               v.OpenBid.By == BidLetter && ContractLevel() <= 2 && !CallIsBlank(v.OppFirst) && OppOvercaller() != ' ' &&
               IsDouble(last) && RhoHasPassed()) {
        PickMajorOrNTCall(v.Decided, v.Strain);
    } else if (IsEnemyConvOn("CappellettiF") && v.RespBid.By == 'D' && v.OppFirst.Strain == 'd' &&
               v.OppLast.Strain == 'b' && v.OppLast.By != 'Z' && last.Strain == 'b' && !ContractDoubledOrRedoubled() &&
               Auction.Contract.Strain != 't' && Auction.Contract.By != BidLetter && HasPenaltyDoubled()) {
        RebidDoubleAtOnce(v);
    } else if (lebensohl && v.OpenBid.Level == '1' && v.OpenBid.By == BidLetter && ContractLevel() <= 2 &&
               !CallIsBlank(v.OppFirst) && OppOvercaller() != ' ' && IsDouble(last) &&
               !(Auction.Contract.Strain == 'c' && IsEnemyConvOn("D_O_N_TF"))) {
        PartnerDoubledTheirOvercall(v);
    } else if (lebensohl && !CallIsBlank(v.OppFirst) && v.OppFirst.By != 'D' && OppOvercaller() != ' ' &&
               CallIs(last, '2', 't') && !(IsEnemyConvOn("CappellettiF") && CallIs(v.OppFirst, '2', 'c'))) {
        PartnersLebensohlRelay(v);
    } else if (lebensohl && ContractLevel() <= 3 && !CallIsBlank(v.OppFirst) && v.OppFirst.By != 'D' &&
               OppOvercaller() != ' ' && IsDouble(last) && last.Level == '3' && SideMadeTakeoutDbl()) {
        if (v.LongLen == 5 && v.LongLetter != v.OppFirst.Strain && v.LongSuit <= 2) RebidLevelKept(v, v.LongLetter);
        else RebidLevelKept(v, 't');
    } else if (v.OppFirst.Level == '3' && SideOvercaller() == BidLetter) {
        OverTheirThreeLevelBid(v);
    } else if (ContractLevel() < 6 && v.Agreed != 'b' && OppOpenedWeakTwo() && !OppsFirstBidStrongTwo() &&
               IsConvOn("JTBF") && CallIs(v.OpenBid, '2', 't') && v.OpenBid.By == BidLetter && SideCueBid() &&
               PartnerHoldsContract()) {
        WideChar cue = ChooseCueBid(false, true);
        if (cue == '0') cue = v.Agreed;
        RebidAt(v, '1', cue);
    } else if (TransferDoneF && OppOpenedWeakTwo() && TotalPts <= 21 && v.Agreed != 'b') {
        PassAndUndecide(v);
    } else if (TransferDoneF && PenaltyDblFlag && last.Level >= '3' && last.Level <= '7') {
        AfterPenaltyDoubles(v);
    } else {
        OtherSituations(v);
    }
}

} // namespace kestrix
