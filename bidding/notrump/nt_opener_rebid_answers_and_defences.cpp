// The notrump opener's last rules of the second call: a group for a hand
// with a five-card suit, the answers to partner's 2NT, 4NT and 5NT, the
// rules keyed on the opponents' defence to our notrump (Brozel, D.O.N.T.,
// Cappelletti, Becker, natural, transfers) and on a completed transfer;
// and, after a 2NT opening with jump transfers, partner's four-level suit.
// Every group leaves the call to the call-making step, decided or not.
#include "bidding/competitive/entries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/notrump/nt_opener_rebid.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/bidding_markers.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix {

namespace {

// x > a whatever the range, or the lower bound of the range that is on.
// The bound of the range that is on.

bool IsPass(const TCallRec& c) { return c.Level == '0' || c.Strain == 'b'; }

// The contract is the opponents': neither side's letter nor a double mark.
bool ContractByThem()
{
    const WideChar by = Auction.Contract.By;
    return ContractLevel() > 0 && by != PartnerLetter() && by != BidLetter && !IsDoubledMark(Auction.Contract);
}
bool OpenedBySelf(const TNTRebid& v) { return v.OpenBid.By == BidLetter; }
bool OpenedByPartner(const TNTRebid& v) { return v.OpenBid.By == PartnerLetter(); }

i32 Last(const TNTRebid& v) { return LevelOf(v.LastCall); }
// A card of partner's suit (the examined suit); no card when that is not a suit.
i32 PartnersCard(i32 slot) { return IsSuit(CurSuit) ? HandRank(CurSuit, slot) : 0; }

TCallRec TheirSecondBid()
{
    TCallRec second;
    OppSecondBid(second);
    return second;
}

// A strain that names nothing is no bid: the opener passes.
void BidOrPass(TNTRebid& v, WideChar level, WideChar strain)
{
    if (!NamesABidStrain(strain)) {
        PassAndUndecide(v);
        return;
    }
    if (level == ' ') RebidLevelKept(v, strain);
    else RebidAt(v, level, strain);
}

void BidAgreed(TNTRebid& v, WideChar level, WideChar strain)
{
    BidOrPass(v, level, strain);
    if (v.Decided) SetSideAgreedSuit(strain);
}

// The long suit at the three level as a jump shift while the contract is
// below the three level, else at the cheapest level.
void LongSuitJumpOrCheapest(TNTRebid& v)
{
    if (ContractLevel() < 3) {
        BidOrPass(v, '3', v.LongLetter);
        if (v.Decided) MarkJumpShift(v.LongLetter);
    } else {
        BidOrPass(v, '1', v.LongLetter);
    }
}

// A bid of their strain (a cue bid) made at the level kept. We read the
// cue as the call decided.
bool CueTheirStrain(TNTRebid& v, WideChar strain)
{
    if (!IsSuitStrain(strain)) {
        PassAndUndecide(v);
        return false;
    }
    RebidLevelKept(v, strain);
    return true;
}

// ---- The opener with a five-card suit.

bool TwoNTWithExtras(TNTRebid& v)
{
    if (!CallIs(v.LastCall, '2', 't') || TotalPts <= 16) return false;
    RebidAt(v, '3', 't');
    return true;
}

bool SlamOverQuantitativeFourNT(TNTRebid& v)
{
    if (!CallIs(v.LastCall, '4', 't') || !(ExactlyForTheRange(TotalPts, 22, 19, 17) || TotalPts == 18)) return false;
    RebidAt(v, '6', 't');
    return true;
}

bool LongSuitAfterRedoubleOfTheirDont(TNTRebid& v)
{
    if (ContractLevel() >= 4 || v.RespBid.By != 'Z' || !IsConvOn("D_O_N_TF") || !IsPass(v.LastCall) ||
        !AboveByRange(HCP, 12, 9, 8) || !(v.LongLetter > 'g'))
        return false;
    LongSuitJumpOrCheapest(v);
    return true;
}

bool FiveCardSuitOverTheirGame(TNTRebid& v)
{
    if (v.LenInLast != 5 || v.OppFirst.Level != '3' || Last(v) != 4 || v.LastCall.Strain == 't' ||
        IsDoubledMark(v.LastCall) || ContractLevel() != 4 || !ContractByThem())
        return false;
    BidAgreed(v, '1', v.LastCall.Strain);
    return true;
}

bool NotrumpGameOppositeResponder(TNTRebid& v)
{
    if (!OpenedByPartner(v) || Last(v) != 2 || v.LastCall.Strain == 't' || IsPass(v.LastCall) ||
        IsDoubledMark(v.LastCall) || !AboveByRange(HCP, 12, 9, 8) || v.LongLen >= 7 || CountStoppedSuits(false) != 3 ||
        HasVoid())
        return false;
    RebidAt(v, '3', 't');
    return true;
}

bool MajorOverBrozelDouble(TNTRebid& v)
{
    if (v.OppFirst.By != 'D' || !IsEnemyConvOn("BrozelF") || !IsPass(v.LastCall) || v.LongLen <= 4 ||
        !IsMajorSuit(v.LongSuit) || RankAt(v.LongSuit, 2) < kJack || ContractLevel() != 2)
        return false;
    RebidLevelKept(v, v.LongLetter);
    return true;
}

bool SlamOverBlackwoodlessFourNT(TNTRebid& v)
{
    if (!CallIs(v.LastCall, '4', 't') || BlackwoodAsker != 'b' || !AboveByRange(HCP, 18, 15, 16)) return false;
    RebidAt(v, '6', 't');
    return true;
}

bool SpadesOverPartnersJumpInHearts(TNTRebid& v)
{
    if (!TransferDoneF || !CallIs(v.LastCall, '4', 'h') || SideTransferStrain() == 'h' || BlackwoodAsker != 'b' ||
        GerberAsker != 'b' || SpadeLen < HeartLen || !SideJumpBid())
        return false;
    RebidLevelKept(v, 's');
    return true;
}

bool CueForMajorsOverDont(TNTRebid& v)
{
    const bool minor = IsPass(v.OppLast) ? IsMinorStrain(ContractStrain()) : IsMinorStrain(v.OppLast.Strain);
    if (!IsPass(v.LastCall) || !minor || BlackwoodAsker != 'b' || GerberAsker != 'b' || SpadeLen < 5 ||
        HeartLen < 5 || v.OppFirst.By != 'D' || v.OppFirst.Level != '1' || !IsEnemyConvOn("D_O_N_TF") ||
        OppRound() <= 1 || !AboveByRange(TotalPts, 13, 10, 9))
        return false;
    if (!CueTheirStrain(v, IsPass(v.OppLast) ? ContractStrain() : v.OppLast.Strain)) return true;
    MarkStaymanUsed();
    SetSideFlag(true);
    return true;
}

bool NotrumpWithKingSecondMinor(TNTRebid& v)
{
    if (!NoJumpTransfers() || !CallIsBlank(v.OppFirst) || !CallIs(v.LastCall, '2', 't') || v.LongLen != 5 ||
        !IsMinorSuit(v.LongSuit) || RankAt(v.LongSuit, 2) != kKing || !AboveForTheRange(TotalPts, 12, 15, 16))
        return false;
    RebidLevelKept(v, 't');
    return true;
}

bool RaisePartnersFiveCardFit(TNTRebid& v)
{
    if (v.LenInLast < 5 || Last(v) != 2 || v.LastCall.By != PartnerLetter() || CallIsBlank(v.OppLast) ||
        IsConvOn("ACOLF"))
        return false;
    BidAgreed(v, ' ', v.LastCall.Strain);
    return true;
}

bool UnbidSuitAfterRedouble(TNTRebid& v)
{
    if (v.LastCall.By != 'Z' || !RangeIs12To14()) return false;
    const WideChar s = UnbidBiddableSuit();
    if (s == 'b') return false;
    BidOrPass(v, ' ', s);
    return true;
}

bool ClubsAfterClubTransferOverBrozel(TNTRebid& v)
{
    if (!IsEnemyConvOn("BrozelF") || !CallIs(v.LastCall, '4', 'c') || v.LenInLast < 2 || HandRank(kClubs, 1) < kKing ||
        v.OppFirst.By != 'D' || !OpenedBySelf(v) || ContractLevel() != 4 || !PartnerHoldsContract() || !TransferDoneF ||
        SideTransferStrain() != 'c' || !AtLeastByRange(AdjPts, 20, 17, 18))
        return false;
    BidAgreed(v, ' ', 'c');
    return true;
}

bool TransferMajorOverFourLevelMinor(TNTRebid& v)
{
    const WideChar t = SideTransferStrain();
    if (Last(v) != 4 || !IsMinorStrain(v.LastCall.Strain) || !CallIsBlank(v.OppFirst) || v.LenInLast >= 5 ||
        !OpenedBySelf(v) || ContractLevel() != 4 || !PartnerHoldsContract() || !TransferDoneF || !IsMajorStrain(t) ||
        LengthOf(v.ThirdSuit) < 3)
        return false;
    BidAgreed(v, ' ', t);
    return true;
}

bool SixCardSuitOverTheirOvercall(TNTRebid& v)
{
    const i32 k = ContractLevel();
    if (!IsPass(v.LastCall) || v.LongLen <= 5 || OppOvercaller() == ' ' || !(v.OppFirst.Strain < v.LongLetter) ||
        OpenedBySelf(v) || !(k < 3 || (k == 3 && ContractStrain() < v.LongLetter)) || PartnerHoldsContract() ||
        TransferDoneF || !AboveByRange(AdjPts, 9, 6, 5))
        return false;
    if (v.LongLetter > 'g' && (AdjPts > 12 || (RangeIs15To17() && AdjPts > 9) || (RangeIs16To18() && AdjPts > 8))) {
        BidOrPass(v, '4', v.LongLetter);
        if (v.Decided) MarkSideJumpBid();
    } else {
        BidOrPass(v, ' ', v.LongLetter);
    }
    return true;
}

void FiveCardSuitGroup(TNTRebid& v)
{
    TwoNTWithExtras(v) || SlamOverQuantitativeFourNT(v) || LongSuitAfterRedoubleOfTheirDont(v) ||
        FiveCardSuitOverTheirGame(v) || NotrumpGameOppositeResponder(v) || MajorOverBrozelDouble(v) ||
        SlamOverBlackwoodlessFourNT(v) || SpadesOverPartnersJumpInHearts(v) || CueForMajorsOverDont(v) ||
        NotrumpWithKingSecondMinor(v) || RaisePartnersFiveCardFit(v) || UnbidSuitAfterRedouble(v) ||
        ClubsAfterClubTransferOverBrozel(v) || TransferMajorOverFourLevelMinor(v) || SixCardSuitOverTheirOvercall(v);
}

// ---- Without a five-card suit (or with one the group above did not take).

bool OvercallersTwoNTAccepted(TNTRebid& v)
{
    if (SideOvercaller() == ' ' || ContractLevel() >= 4 || !CallIs(v.LastCall, '2', 't') || TotalPts <= 17) return false;
    RebidAt(v, '1', 't');
    return true;
}

bool LongSuitAfterTheirDontRedoubled(TNTRebid& v)
{
    if (!IsEnemyConvOn("D_O_N_TF") || ContractLevel() >= 4 || v.RespBid.By != 'Z' || !IsPass(v.LastCall) ||
        !AboveByRange(HCP, 12, 9, 8))
        return false;
    LongSuitJumpOrCheapest(v);
    return true;
}

bool TwoNTAcceptedWithFillers(TNTRebid& v)
{
    if (SideOvercaller() != ' ' || !CallIs(v.LastCall, '2', 't') || !AboveForTheRange(HCP, 12, 15, 16) || !HasNTFillers())
        return false;
    RebidAt(v, '3', 't');
    return true;
}

bool FourNTAfterOneLevelOpening(TNTRebid& v)
{
    if (v.OpenBid.Level != '1' || !CallIs(v.LastCall, '4', 't') || !IsBalanced()) return false;
    const bool strongTwo = IsConvOn("BenjF") || IsConvOn("TwoStrongBidF");
    auto extras = [&](i32 bound) { return HCP > bound || (TotalPts > bound && v.LongLen > 4); };
    const bool ok = (RangeIs12To14() && extras(12) && !strongTwo) || (RangeIs15To17() && extras(16) && !strongTwo) ||
                    ((RangeIs16To18() || strongTwo) && extras(16));
    if (!ok) return false;
    RebidAt(v, '6', 't');
    return true;
}

bool FourNTAfterTwoLevelOpening(TNTRebid& v)
{
    if (v.OpenBid.Level != '2' || !CallIs(v.LastCall, '4', 't') || !IsBalanced() ||
        !(CountAces() > 0 || HCP > 22 || IsNot4333()))
        return false;
    const bool benj = IsConvOn("BenjF"), strongTwo = IsConvOn("TwoStrongBidF");
    const bool ok = ((RangeIs12To14() || RangeIs15To17() || benj) && HCP > 20 && !strongTwo) ||
                    ((RangeIs16To18() || benj) && HCP > 21 && !strongTwo) || (strongTwo && HCP > 22);
    if (!ok) return false;
    RebidAt(v, '6', 't');
    return true;
}

bool DiamondsOverTwoDiamonds(TNTRebid& v)
{
    if (!Prefs.Advanced || !CallIs(v.LastCall, '2', 'd') || v.LenInLast <= 3 || HandRank(kDiamonds, 2) < kTen ||
        TransferSuitOf(false) == 'h')
        return false;
    BidAgreed(v, '1', 'd');
    return true;
}

bool ResponderMajorAfterTheirTakeoutDouble(TNTRebid& v)
{
    const TCallRec& o = v.OppLast;
    if (v.ThirdStrain != ' ' || !(LevelOf(o) < 3) || IsDoubledMark(o) || !IsCallStrainLetter(o.Strain) ||
        !OppMadeTakeoutDbl() || !IsPass(v.LastCall) || !IsMajorStrain(v.RespBid.Strain) ||
        LengthOfStrain(v.RespBid.Strain) < 4)
        return false;
    BidAgreed(v, '1', v.RespBid.Strain);
    return true;
}

bool MinorOverFiveNT(TNTRebid& v)
{
    if (!Prefs.Advanced || !CallIs(v.LastCall, '5', 't') || !IsPass(v.OppLast)) return false;
    WideChar s;
    if (ClubLen > DiamondLen) {
        s = 'c';
    } else if (DiamondLen > ClubLen) {
        s = 'd';
    } else {
        CurSuit = kClubs;
        const i32 clubPoints = CurSuitHCP();
        CurSuit = kDiamonds;
        const i32 diamondPoints = CurSuitHCP();
        s = diamondPoints > clubPoints && (HandRank(kClubs, 1) != kAce || HandRank(kDiamonds, 1) == kAce) ? 'd' : 'c';
    }
    BidAgreed(v, '1', s);
    return true;
}

bool PenaltyAfterTransferWithHolding(TNTRebid& v)
{
    const WideChar by = CurrentContract().By;
    if (!TransferDoneF || by == BidLetter || by == PartnerLetter() || ContractLevel() == 0) return false;
    const bool shape = (OpenedByPartner(v) && HCP > 4) || (OpenedBySelf(v) && v.LastCall.Strain == v.ThirdStrain);
    if (!shape || !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain()) return false;
    if (OpenedBySelf(v) && ContractLevel() < 4) {
        BidOrPass(v, '1', v.ThirdStrain);
    } else if (!ContractDoubled() || !RhoHasPassed() || !PartnerPenaltyDoubled()) {
        // Only a standing bid of theirs can be doubled: otherwise a pass.
        if (ContractByThem()) RebidDoubleAtOnce(v);
        else PassAndUndecide(v);
    } else {
        PassAndUndecide(v);
    }
    return true;
}

bool FourSpadesOverHeartTransfer(TNTRebid& v)
{
    if (!TransferDoneF || !OpenedBySelf(v) || !CallIs(v.LastCall, '2', 's') || ContractLevel() != 2 ||
        SideTransferStrain() != 'h' || !CallIsBlank(v.OppFirst) || v.LenInLast != 4)
        return false;
    SetSideAgreedSuit('s');
    if (AtLeastForTheRange(HCP, 14, 17, 18) && HandRank(kSpades, 2) == kKing) {
        RebidAt(v, '4', 's');
        MarkSideJumpBid();
    } else {
        RebidAt(v, '1', 's');
    }
    return true;
}

bool RaiseOverCappelletti(TNTRebid& v)
{
    if (!IsEnemyConvOn("CappellettiF") || v.OppLast.Strain == 'c' || IsDoubledMark(v.OppLast) ||
        !(v.LastCall.Strain > 'g') || v.LenInLast <= 2 || IsGameReached())
        return false;
    BidAgreed(v, '1', v.LastCall.Strain);
    return true;
}

bool NotrumpAfterDoubleOfBrozel(TNTRebid& v)
{
    if (!IsEnemyConvOn("BrozelF") || IsDoubledMark(v.OppLast) || v.LastCall.By != 'D' || CallIsBlank(v.OppFirst)) return false;
    const WideChar first = v.OppFirst.Strain;
    if (!IsSuitStrain(first) || !HasStopper(LetterToSuit(first))) return false;
    if (!(IsPass(v.OppLast) || (IsSuitStrain(v.OppLast.Strain) && HasStopper(LetterToSuit(v.OppLast.Strain)))))
        return false;
    if (ContractLevel() >= 4) return false;
    RebidAt(v, '3', 't');
    return true;
}

bool NewStrainAfterTransfer(const TNTRebid& v)
{
    return TransferDoneF && v.LastCall.Strain > SideTransferStrain() && ContractLevel() <= 3 && PartnerHoldsContract() &&
           v.LenInLast <= 3;
}

// ---- Group K: the defence-method and transfer rules.

bool RaiseOverTheirTwoSuitedDouble(TNTRebid& v)
{
    const bool weakRaise = v.LenInLast < 5 && AdjPts < 5 && !PartnerHoldsContract() && !ContractDoubled() &&
                           ContractLevel() > 2;
    if (v.LastCall.Strain == 't' || v.LastCall.By == v.OpenBid.By || Last(v) != 2 || !IsMajorStrain(v.LastCall.Strain) ||
        !(IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF")) || v.OppFirst.By != 'D' || StrainIsBlank(v.OppLast) ||
        v.LenInLast < 3 || weakRaise)
        return false;
    BidAgreed(v, v.LenInLast < 4 ? '1' : '4', v.LastCall.Strain);
    return true;
}

bool TransferMinorAtGameLevel(TNTRebid& v)
{
    if (!TransferDoneF || !IsMinorStrain(v.LastCall.Strain) || v.LastCall.Strain != SideTransferStrain() ||
        ContractLevel() != 4 || !PartnerHoldsContract() || v.LenInLast < 4 || IsConvOn("MajOnly"))
        return false;
    RebidLevelKept(v, v.LastCall.Strain);
    return true;
}

bool SixCardSuitAfterPartnersDouble(TNTRebid& v)
{
    if (!IsPass(v.LastCall) || v.RespBid.By != 'D' || v.LongLen <= 5 || v.LongLetter != v.RespBid.Strain ||
        v.LongLetter == ContractStrain() || ContractLevel() >= 3 || AdjPts <= 9 || !OpenedBySelf(v))
        return false;
    RebidLevelKept(v, v.LongLetter);
    return true;
}

bool OverCappellettiClubs(TNTRebid& v)
{
    const i32 k = ContractLevel();
    if (!IsEnemyConvOn("CappellettiF") || !CallIs(v.OppFirst, '2', 'c') || v.LastCall.By != 'D' ||
        !(k <= 2 || (k == 3 && ContractStrain() < v.LongLetter)))
        return false;
    if (!ContractDoubled() && v.LongLetter == ContractStrain()) {
        if (k < 3 && StopsOppSuit(false)) RebidLevelKept(v, 't');
        else PassAndUndecide(v);
    } else {
        BidOrPass(v, ' ', v.LongLetter);
    }
    return true;
}

bool SlamAfterThreeNTOpening(TNTRebid& v)
{
    if (!CallIs(v.OpenBid, '3', 't') || HCP <= 25 || !CallIs(CurrentContract(), '4', 't') || !PartnerHoldsContract() ||
        v.LongLen >= 6 || IsConvOn("TwoWeakBidF") || TopOfEqualLongSuits() != '0')
        return false;
    RebidAt(v, '6', 't');
    return true;
}

bool AfterPartnersFourLevelSuitOverThreeNT(TNTRebid& v)
{
    if (!CallIs(v.OpenBid, '3', 't') || !PartnerHoldsContract() || ContractLevel() != 4 || ContractStrain() == 't' ||
        IsConvOn("TwoWeakBidF"))
        return false;
    if (v.LenInLast > 3 || v.LongLen < 5 || !(v.LongLetter > ContractStrain())) RebidLevelKept(v, 't');
    else RebidLevelKept(v, v.LongLetter);
    return true;
}

bool CueAfterDoublingBrozel(TNTRebid& v)
{
    if (v.OppFirst.By != 'D' || !OpenedByPartner(v) || Doubler != BidLetter || ContractLevel() != 2 ||
        !ContractByThem() || !AboveByRange(HCP, 12, 9, 8) || !IsEnemyConvOn("BrozelF"))
        return false;
    if (!CueTheirStrain(v, v.OppLast.Strain)) return true;
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    SetSideFlag(true);
    return true;
}

bool CueForMajorsOverTheirMinor(TNTRebid& v)
{
    if (v.OppFirst.By != 'D' || !OpenedByPartner(v) || ContractLevel() != 2 || !IsMinorStrain(ContractStrain()) ||
        !ContractByThem() || !(IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF")) || !HasFourCardMajor() ||
        !AboveByRange(HCP, 11, 8, 7))
        return false;
    if (!CueTheirStrain(v, ContractStrain())) return true;
    MarkStaymanUsed();
    SetSideFlag(true);
    return true;
}

bool MajorOverDoubledMinor(TNTRebid& v)
{
    if (SideOvercaller() != PartnerLetter() || !OpenedByPartner(v) || !ContractDoubled() || ContractLevel() >= 3 ||
        !IsMinorStrain(ContractStrain()) || !HasFourCardMajor() || v.LongLetter == ContractStrain())
        return false;
    RebidLevelKept(v, SpadeLen < 4 ? 'h' : 's');
    return true;
}

bool NotrumpOverBrozelClubs(TNTRebid& v)
{
    const TCallRec second = TheirSecondBid();
    if (!IsEnemyConvOn("BrozelF") || !IsPass(v.LastCall) || v.OppFirst.By != 'D' || !OpenedByPartner(v) ||
        ContractLevel() != 2 || !ContractByThem() || ContractStrain() == 't' || !CallIs(second, '2', 'c') ||
        second.Strain == v.OppLast.Strain || !AboveByRange(HCP, 11, 8, 7) || !StopsOppSuit(false))
        return false;
    // The jump wants a flat hand whatever the range.
    if ((HCP > 12 || (RangeIs15To17() && HCP > 9) || (RangeIs16To18() && HCP > 8)) && IsBalanced()) {
        RebidAt(v, '3', 't');
        MarkSideJumpBid();
    } else {
        RebidLevelKept(v, 't');
    }
    return true;
}

bool OvercallersNotrumpAfterPartnersTwoNT(TNTRebid& v)
{
    if (SideOvercaller() != BidLetter || !OpenedBySelf(v) || !CallIs(CurrentContract(), '2', 't') || !PartnerHoldsContract() ||
        !AboveByRange(HCP, 19, 16, 17) || !HasFirmStopper(false))
        return false;
    RebidLevelKept(v, 't');
    return true;
}

bool TransferSuitGameWithFour(TNTRebid& v)
{
    const WideChar t = SideTransferStrain();
    if (!TransferDoneF || v.LastCall.Strain == 't' || !(v.LastCall.Strain > t) || ContractLevel() != 2 ||
        !PartnerHoldsContract() || v.LenInLast >= 4 || LengthOfStrain(t) < 4)
        return false;
    BidAgreed(v, '4', t);
    if (v.Decided) MarkSideJumpBid();
    return true;
}

bool RaisePartnersJumpShiftOverTheirDouble(TNTRebid& v)
{
    if (!(IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF")) || Last(v) != 3 || v.OppFirst.By != 'D' ||
        !OpenedBySelf(v) || ContractLevel() != 3 || !PartnerHoldsContract() || ContractStrain() == 't' ||
        !PartnerJumpShifted() || !CallIsBlank(TheirSecondBid()) || !AtLeastByRange(HCP, 12, 9, 8) || v.LenInLast < 4)
        return false;
    BidAgreed(v, ' ', v.LastCall.Strain);
    return true;
}

bool CompeteOverTheirThreeLevelBid(TNTRebid& v)
{
    const TCallRec second = TheirSecondBid();
    const bool methods = IsEnemyConvOn("BrozelF") || IsEnemyConvOn("NaturalF") || (IsEnemyConvOn("BeckerF") && second.Strain >= 'd');
    if (!methods || Last(v) != 2 || v.OppFirst.By == 'D' || v.OppFirst.Level != '2' || !OpenedBySelf(v) ||
        ContractLevel() != 3 || !ContractByThem() || ContractStrain() == 't' || !(v.LastCall.Strain > second.Strain) ||
        !((RangeIs15To17() && AdjPts >= 16) || (RangeIs16To18() && AdjPts >= 17)) || v.LenInLast < 4)
        return false;
    BidAgreed(v, ' ', v.LastCall.Strain);
    return true;
}

bool StaymanCueAfterMinorTransfer(TNTRebid& v)
{
    if (!TransferDoneF || !OpenedBySelf(v) || ContractLevel() != 4 || !IsMinorStrain(ContractStrain()) ||
        SideTransferStrain() != v.LastCall.Strain || v.LenInLast < 3 || !ExactlyForTheRange(HCP, 14, 17, 18) ||
        !(PartnersCard(2) >= kQueen || (v.LenInLast >= 4 && PartnersCard(1) >= kQueen)))
        return false;
    MarkStaymanUsed();
    RebidAt(v, '1', ContractStrain());
    return true;
}

bool NotrumpAfterRedoublingBrozel(TNTRebid& v)
{
    if (v.RespBid.By != 'Z' || !IsEnemyConvOn("BrozelF") || v.OppFirst.By != 'D' || !IsPass(v.LastCall) ||
        ContractLevel() >= 4 || !ContractByThem() || !StopsOppSuit(false) || RangeIs12To14())
        return false;
    RebidLevelKept(v, 't');
    return true;
}

bool TransferSuitOverTheirTwoLevelBid(TNTRebid& v)
{
    const WideChar t = SideTransferStrain();
    if (!TransferDoneF || !OpenedBySelf(v) || !(t < ContractStrain()) || ContractLevel() != 2 || !CallIsBlank(v.OppFirst) ||
        TransferSuitLength() + 1 < v.LenInLast)
        return false;
    BidAgreed(v, ' ', t);
    return true;
}

bool NotrumpOverCappellettiWithDiamonds(TNTRebid& v)
{
    if (v.RespBid.By != PartnerLetter() || !IsEnemyConvOn("CappellettiF") || !CallIs(v.OppFirst, '2', 'c') ||
        v.LastCall.Strain != 'd' || ContractLevel() != 2 || !ContractByThem() || !StopsOppSuit(false) || RangeIs12To14())
        return false;
    RebidLevelKept(v, 't');
    return true;
}

bool RaiseMajorOverNaturalOvercall(TNTRebid& v)
{
    if (TransferDoneF || v.OppFirst.Level != '2' || !(v.OppFirst.Strain < v.LastCall.Strain) ||
        !(IsEnemyConvOn("NaturalF") || IsEnemyConvOn("Transf_overF")) || !OpenedBySelf(v) || ContractLevel() != 2 ||
        !IsMajorStrain(ContractStrain()) || v.LenInLast <= 3 || !ExactlyForTheRange(HCP, 14, 17, 18) ||
        PartnersCard(1) < kQueen)
        return false;
    if (AdjPts > 19) {
        BidAgreed(v, '4', v.LastCall.Strain);
        if (v.Decided) MarkSideJumpBid();
    } else {
        BidAgreed(v, ' ', v.LastCall.Strain);
    }
    return true;
}

bool MajorOppositeTheirMinorRun(TNTRebid& v)
{
    const TCallRec second = TheirSecondBid();
    if (TransferDoneF || v.OppFirst.By != 'D' || !HasFourCardMajor() || !IsPass(v.LastCall) ||
        !(IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF")) || OpenedBySelf(v) || ContractLevel() != 2 ||
        !IsMinorStrain(ContractStrain()) || CurrentContract().By != v.OppLast.By || ContractStrain() != v.OppLast.Strain ||
        !AboveForTheRange(HCP, 8, 5, 4) || second.Strain == v.OppLast.Strain || second.By == v.OppLast.By)
        return false;
    RebidLevelKept(v, SpadeLen == HeartLen || SpadeLen < 4 ? 'h' : 's');
    return true;
}

bool StaymanCueOverBrozelDouble(TNTRebid& v)
{
    const WideChar k = ContractStrain();
    if (!IsEnemyConvOn("BrozelF") || v.StaymanUsed || v.OppFirst.Strain != 't' || v.OppFirst.By != 'D' ||
        v.OpenBid.Level != '1' || !OpenedByPartner(v) || ContractLevel() != 2 || !IsPass(v.LastCall) ||
        RhoHasPassed() || !AtLeastByRange(HCP, 11, 8, 7) || !((SpadeLen >= 4 && k != 's') || (HeartLen >= 4 && k != 'h')))
        return false;
    if (!IsSuitStrain(k)) return false;
    MarkStaymanUsed();
    RebidAt(v, '1', k);
    return true;
}

bool TransferSuitAtGameOrWithValues(TNTRebid& v)
{
    const WideChar t = SideTransferStrain();
    if (!TransferDoneF || !OpenedBySelf(v) || !(t > ContractStrain()) ||
        !(ContractLevel() == 4 || (v.SideFlagAtEntry && AdjPts >= 17)) || !CallIsBlank(v.OppFirst) ||
        TransferSuitLength() + 1 < v.LenInLast)
        return false;
    BidAgreed(v, ' ', t);
    return true;
}

bool TwoNTAcceptedWithoutTransfer(TNTRebid& v)
{
    if (TransferPendingF || TransferDoneF || !CallIs(CurrentContract(), '2', 't') || !PartnerHoldsContract() ||
        !AboveByRange(HCP, 18, 15, 16))
        return false;
    RebidLevelKept(v, 't');
    return true;
}

void GroupK(TNTRebid& v)
{
    RaiseOverTheirTwoSuitedDouble(v) || TransferMinorAtGameLevel(v) || SixCardSuitAfterPartnersDouble(v) ||
        OverCappellettiClubs(v) || SlamAfterThreeNTOpening(v) || AfterPartnersFourLevelSuitOverThreeNT(v) ||
        CueAfterDoublingBrozel(v) || CueForMajorsOverTheirMinor(v) || MajorOverDoubledMinor(v) ||
        NotrumpOverBrozelClubs(v) || OvercallersNotrumpAfterPartnersTwoNT(v) || TransferSuitGameWithFour(v) ||
        RaisePartnersJumpShiftOverTheirDouble(v) || CompeteOverTheirThreeLevelBid(v) ||
        StaymanCueAfterMinorTransfer(v) || NotrumpAfterRedoublingBrozel(v) || TransferSuitOverTheirTwoLevelBid(v) ||
        NotrumpOverCappellettiWithDiamonds(v) || RaiseMajorOverNaturalOvercall(v) || MajorOppositeTheirMinorRun(v) ||
        StaymanCueOverBrozelDouble(v) || TransferSuitAtGameOrWithValues(v) || TwoNTAcceptedWithoutTransfer(v);
}

// ---- Group M: partner's new strain after the completed transfer, with at
// most three cards in it: back to the transfer suit, unless notrump stands.

bool NotrumpMayStand(const TNTRebid& v)
{
    if (!CallIs(v.LastCall, '3', 't') || HasVoid()) return false;
    const WideChar t = SideTransferStrain();
    if (HasSingleton() && SuitOfLength(1) != t) return false;
    return IsMinorSuit(v.LongSuit) || v.LongLen == 0 ||
           (CountStoppedSuits(true) == 4 && IsMinorStrain(t) && IsBalanced());
}

void GroupM(TNTRebid& v)
{
    if (NotrumpMayStand(v)) {
        GroupK(v);
        return;
    }
    WideChar s = SideTransferStrain();
    if (IsMinorStrain(s) && IsMajorStrain(v.LastCall.Strain)) s = v.LastCall.Strain;
    BidAgreed(v, ' ', s);
}

void OtherRules(TNTRebid& v)
{
    if (OvercallersTwoNTAccepted(v) || LongSuitAfterTheirDontRedoubled(v) || TwoNTAcceptedWithFillers(v) ||
        FourNTAfterOneLevelOpening(v) || FourNTAfterTwoLevelOpening(v) || DiamondsOverTwoDiamonds(v) ||
        ResponderMajorAfterTheirTakeoutDouble(v) || MinorOverFiveNT(v) || PenaltyAfterTransferWithHolding(v) ||
        FourSpadesOverHeartTransfer(v) || RaiseOverCappelletti(v) || NotrumpAfterDoubleOfBrozel(v))
        return;
    if (NewStrainAfterTransfer(v)) GroupM(v);
    else GroupK(v);
}

// ---- Partner's four-level suit after our 2NT opening with jump transfers.

bool AceAskWithControls(TNTRebid& v)
{
    const WideChar last = v.LastCall.Strain;
    if (v.Agreed != last || !IsMajorStrain(last) || ContractLevel() != 4 || CountAces() <= 1 || PartnersCard(2) != kKing ||
        v.LongLen <= 4 || v.LongSuit == CurSuit || RankAt(v.LongSuit, 2) < kQueen)
        return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (doubleton == '0' || !IsSuitStrain(doubleton) || HandRank(LetterToSuit(doubleton), 1) != kAce ||
        AceAskUnsuitable())
        return false;
    StartAceAsk(v.Decided, v.Strain);
    ClearSideNTAuction();
    return true;
}

bool PassWithSuitAgreed(TNTRebid& v)
{
    const bool leadDouble = LeadDirDblBid.Suit > 0 && LeadDirDblBid.Level == 3 && TransferDoneF;
    if (v.Agreed != v.LastCall.Strain && !leadDouble) return false;
    PassAndUndecide(v);
    return true;
}

bool PassMajorOverTheirThreeNT(TNTRebid& v)
{
    if (!Prefs.Advanced || v.Agreed != 'b' || !(CallIs(v.LastCall, '4', 'h') || CallIs(v.LastCall, '4', 's')) ||
        !CallIs(v.OppFirst, '3', 't'))
        return false;
    PassAndUndecide(v);
    return true;
}

bool NaturalSuitOrRaise(TNTRebid& v)
{
    if (v.ThirdStrain != v.RespBid.Strain && TransferDoneF) return false;
    if (v.LenInLast < 4) {
        BidOrPass(v, ' ', v.LongSuit == 0 ? FourCardSuitAboveLastCall() : v.LongLetter);
    } else {
        BidAgreed(v, '1', v.LastCall.Strain);
    }
    return true;
}

void ShortInTransferSuit(TNTRebid& v, i32 l3)
{
    const WideChar last = v.LastCall.Strain, third = v.ThirdStrain;
    const i32 k = ContractLevel();
    if (v.LenInLast < 4 && v.Agreed == 'b' && !IsGameReached() && l3 > 2) {
        BidAgreed(v, ' ', third);
        return;
    }
    if (v.LenInLast < 3 && k < 4 && !IsGameReached()) {
        RebidAt(v, '1', 't');
        return;
    }
    if (k == 4 && v.Agreed == 'b' && IsGameReached() && v.LenInLast > 3 && HCP > 19 && third != last &&
        CallIsBlank(v.OppFirst)) {
        BidAgreed(v, '6', last);
        if (v.Decided) MarkSideJumpBid();
        return;
    }
    if (!IsGameReached() || (v.LenInLast < 4 && (!LeadDirDbl || third != ' '))) {
        if (k < 5 && IsMinorStrain(last) && (HCP > 20 || ((RangeIs16To18() || RangeIs12To14()) && HCP > 19))) {
            RebidLevelKept(v, 't');
        } else if (k < 5 && IsMajorStrain(third) && (l3 > 2 || (last < third && l3 == v.LenInLast))) {
            BidAgreed(v, '1', third);
        } else if (k == 4 && IsMajorStrain(third) && third > last && l3 + 1 >= v.LenInLast && !SideCueBid()) {
            BidAgreed(v, '1', third);
        } else {
            BidOrPass(v, '1', last);
            if (v.Decided) {
                SetSideAgreedSuit('b');
                SetSideAgreedSuit(last);
            }
        }
        return;
    }
    // Nothing fits: a pass, with no strain agreed (none has been chosen here).
    PassAndUndecide(v);
}

void CueOrTransferSuit(TNTRebid& v)
{
    const WideChar third = v.ThirdStrain;
    if (!NamesABidStrain(third)) {
        PassAndUndecide(v);
        return;
    }
    Auction.NewLevel = '1';
    if (ChooseCueBid(false, false) == '0') {
        v.Strain = third;
    } else {
        v.Strain = ChooseCueBid(false, true);
        MarkSideCueBid();
    }
    SetSideAgreedSuit(third);
    if (v.Strain != third && v.Strain == v.LastCall.Strain) {
        v.Strain = third;
        CueBidAlert = false;
    }
    // A cue picker that names no strain leaves the transfer suit.
    if (!NamesABidStrain(v.Strain)) v.Strain = third;
    v.Decided = true;
}

} // namespace

void NTRebidFourLevelAfterTwoNT(TNTRebid& v)
{
    if (AceAskWithControls(v) || PassWithSuitAgreed(v) || PassMajorOverTheirThreeNT(v) || NaturalSuitOrRaise(v))
        return;
    const i32 l3 = LenInSideThirdBidSuit();
    if (l3 < 4) ShortInTransferSuit(v, l3);
    else CueOrTransferSuit(v);
}

void NTRebidLastGroups(TNTRebid& v)
{
    if (v.Decided || PassChosenF) return;
    if (v.OpenBid.Level < '3' && SuitOfLength(5) != 'b') {
        FiveCardSuitGroup(v);
        return;
    }
    OtherRules(v);
}

} // namespace kestrix
