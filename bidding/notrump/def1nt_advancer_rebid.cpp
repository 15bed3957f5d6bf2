// The advancer's rebid after partner's overcall of an opposing 1NT under
// the side's defence, partner's rebid and this seat's answer between them.
#include "bidding/notrump/def1nt_rebids.h"
#include "bidding/notrump/entries.h"

#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TAdvRebid {
    bool* PassNow = nullptr;
    WideChar* Strain = nullptr;
    TCallRec First, Rebid, Answer, OppSecond;
    i32 Support = 0;
    i32 FirstSupport = 0;
    i32 Long = 0;
    i32 LongLen = 0;
    i32 Quality = 0;
    bool Weak = false;
};
TAdvRebid A;

WideChar FS() { return A.First.Strain; }
WideChar RS() { return A.Rebid.Strain; }
WideChar AS() { return A.Answer.Strain; }
bool MajorOrAbove(WideChar s) { return s >= 'h' && s != 't'; }
bool MinorAgreed()
{
    const WideChar a = SideAgreedSuit();
    return a != 'b' && a < 'h';
}
bool OppSecondEmpty() { return A.OppSecond.By == ' ' || A.OppSecond.By == 0; }
i32 RebidSuit() { return LetterToSuit(RS()); }


// Partner's minor over 4-level agreement with a fit headed by the queen.
bool MinorGameFit(WideChar level)
{
    return IsMinorStrain(RS()) && MinorAgreed() && ContractLevelChar() == level && AdjPts >= 10 && A.LongLen < 8 && A.Long != RebidSuit() &&
           A.Support >= 4 && A.Weak && PartnerHoldsContract() && RankAt(RebidSuit(), 1) >= kQueen;
}

void AstroBlock()
{
    if (ContractLevelChar() == '2') {
        if (A.Support < 3 && IsMinorStrain(FS()) && IsMajorStrain(RS()) && ClubLen >= 4 && DiamondLen >= 4 &&
            RankAt(kClubs, 1) >= kQueen && RankAt(kDiamonds, 1) >= kQueen && !HasVoid())
            *A.Strain = 't';
        else
            *A.PassNow = true;
    } else if (A.Rebid.Level == '3') {
        const bool base = IsMinorStrain(RS()) && AS() == 't' && LengthOfStrain(FS()) >= 3;
        if (FS() == 'd' && base && A.Support < 5 && AdjPts >= 10) *A.Strain = 's';
        else if (FS() == 'c' && base && A.Support < 5 && AdjPts >= 10) *A.Strain = 'h';
        else if (IsMinorStrain(FS()) && base && A.Support >= 4 && AdjPts >= 13) {
            *A.Strain = RS();
            SetSideAgreedSuit(*A.Strain);
        } else {
            *A.PassNow = true;
        }
    } else if (FS() == 't' && MinorGameFit('4')) {
        *A.Strain = RS();
    } else {
        *A.PassNow = true;
    }
}

void BrozelBlock()
{
    if (MajorOrAbove(FS()) && A.Support >= 3 && IsMinorStrain(AS()) && !IsGameReached() && AdjPts >= 13 && RS() == FS()) {
        *A.Strain = FS();
        SetSideAgreedSuit(*A.Strain);
    } else if (MajorOrAbove(FS()) && RS() == FS() && A.Support >= 4 && AdjPts >= 13) {
        *A.Strain = FS();
    } else if (ContractLevelChar() <= '3' && TotalPts >= 15 && A.Support < 3 && IsMajorSuit(A.Long) && A.LongLen >= 5 &&
               RankAt(A.Long, 1) >= kQueen && RankAt(A.Long, 2) >= kTen && SuitToLetter(A.Long) > RS()) {
        *A.Strain = SuitToLetter(A.Long);
    } else {
        *A.PassNow = true;
    }
}

void CappellettiBlock()
{
    const i32 rs = RebidSuit();
    if (IsGameReached()) {
        *A.PassNow = true;
        return;
    }
    const bool atThree = A.Rebid.Level == '3';
    if (FS() == 'c' && atThree && AdjPts >= 10 && A.OppSecond.By == 'Z') {
        *A.Strain = RS();
        SetSideAgreedSuit(*A.Strain);
    } else if (FS() == 'd' && atThree && A.Support >= 7 && AdjPts >= 18 && AS() == 't') {
        Auction.NewLevel = '5';
        *A.Strain = RS();
        SetSideAgreedSuit(*A.Strain);
    } else if (FS() == 'd' && atThree && A.Support >= 4 && AdjPts >= 10 && AS() == RS()) {
        Auction.NewLevel = '1';
        *A.Strain = RS();
    } else if (FS() > 'd' && IsMinorStrain(RS()) && AdjPts >= 10 && AS() == 't' && A.FirstSupport >= 3) {
        Auction.NewLevel = '1';
        *A.Strain = FS();
    } else if (AS() == RS() && IsMajorStrain(RS()) && atThree &&
               (A.Support >= 4 || (A.Support == 3 && RankAt(rs, 1) >= kQueen)) && AdjPts >= 15 &&
               (ContractLevelChar() == '3' || (ContractLevelChar() == '4' && ContractStrain() < RS()))) {
        Auction.NewLevel = '1';
        *A.Strain = RS();
    } else if (A.Support >= 5 && RS() > 'd' && AS() == 'd' && PartnerHoldsContract()) {
        Auction.NewLevel = '4';
        *A.Strain = RS();
        SetSideAgreedSuit(*A.Strain);
    } else if (FS() == 'c' && (A.Support >= 3 || (A.Support == 2 && RankAt(rs, 1) >= kJack)) && AdjPts >= 10 &&
               RS() > 'd' && AS() == 'd' && PartnerHoldsContract() && OppSecondEmpty()) {
        Auction.NewLevel = '1';
        *A.Strain = RS();
        if (ContractLevelChar() == '2' && AdjPts >= 13 && (A.Support >= 4 || (RankAt(rs, 2) >= kQueen && IsSideVul())) && A.Weak) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        SetSideAgreedSuit(*A.Strain);
    } else if (FS() == 'c' && IsMinorStrain(RS()) && ContractLevelChar() <= '3' && HCP >= 13 && A.Support < 3 && A.Weak && OppSecondEmpty() &&
               AS() == 'd' && (A.Long == 0 || IsMinorSuit(A.Long)) && !HasVoid() && SideHasNoAgreedStrain() &&
               HasStopper(kSpades) && HasStopper(kHearts) && IsPassedHand()) {
        Auction.NewLevel = '3';
        *A.Strain = 't';
    } else if (FS() == 'c' && RS() == 'c' && AS() != 't' && AS() != SuitToLetter(A.Long) && ContractLevelChar() <= '3' && TotalPts >= 10 &&
               A.LongLen >= 7 && A.Quality >= 10 && A.Support < 2 && A.Weak && SuitToLetter(A.Long) > 'c' && A.Long != 0 &&
               SideHasNoAgreedStrain() && PartnerHoldsContract()) {
        *A.Strain = SuitToLetter(A.Long);
    } else if (FS() == 'c' && RS() == 'c' && AS() != 't' && AS() > 'c' && ContractLevelChar() <= '4' && TotalPts >= 10 &&
               A.LongLen >= 7 && A.Quality >= 10 && A.Support < 2 && A.Weak && SideHasNoAgreedStrain() && PartnerHoldsContract()) {
        *A.Strain = AS();
    } else if (FS() == 'c' && IsMajorStrain(RS()) && ContractLevelChar() <= '3' && HCP >= 17 && A.Support < 3 && A.Weak &&
               OppSecondEmpty() && AS() == 'd' && SideHasNoAgreedStrain() && IsBalanced() && PartnerHoldsContract() && IsPassedHand() &&
               CountStoppedSuits(true) == 3 && !HasStopper(rs)) {
        Auction.NewLevel = '3';
        *A.Strain = 't';
    } else if (FS() == 'c' && RS() != 'b' && ContractLevelChar() <= '3' && A.Support < 3 && A.Weak && SideHasNoAgreedStrain() &&
               PartnerHoldsContract() && IsPassedHand() && A.Long != 0 && SuitToLetter(A.Long) > ContractStrain() && A.Quality >= 10) {
        *A.Strain = SuitToLetter(A.Long);
    } else if (SideMadeTakeoutDbl() && MajorOrAbove(RS()) && ContractLevelChar() <= '3' && AdjPts >= 10 && A.Support >= 3 &&
               PartnerJumpShifted() && IsMinorStrain(AS()) && A.Weak) {
        *A.Strain = RS();
        SetSideAgreedSuit(*A.Strain);
    } else if (FS() == 'c' && IsMinorStrain(RS()) && RS() != 'c' && AS() != 't' && ContractLevelChar() < '4' && TotalPts >= 16 &&
               A.LongLen >= 7 && A.Quality >= 10 && A.Support < 2 && A.Weak && AS() > RS() && SideHasNoAgreedStrain() &&
               PartnerHoldsContract() && A.Long != 0) {
        *A.Strain = SuitToLetter(A.Long);
    } else if (FS() == 'c' && RS() == 'c' && IsMajorStrain(AS()) && ContractLevelChar() < '4' && TotalPts >= 15 && A.LongLen >= 6 &&
               A.Quality >= 9 && A.Support < 2 && A.Weak && SideHasNoAgreedStrain() && PartnerHoldsContract() && StopsOppSuit(true) &&
               A.Long != 0) {
        *A.Strain = SuitToLetter(A.Long);
    } else if (FS() == 't' && MinorGameFit('4')) {
        *A.Strain = RS();
    } else if (atThree && AdjPts >= 10 && A.Support >= 3) {
        *A.Strain = RS();
        SetSideAgreedSuit(*A.Strain);
        if (FS() == 'c' && AdjPts >= 13 && IsMinorStrain(RS()) && A.Support >= 5 && ContractLevelChar() == '3' && CountAces() >= 2 &&
            (HasVoid() || HasSingleton())) {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        }
    } else {
        *A.PassNow = true;
    }
}

void DontBlock()
{
    const WideChar s = NewBiddableSuit();
    if (FS() == 'c' && (A.Support >= 4 || (A.Support == 3 && IsMajorStrain(RS()) && !IsConvOn("ACOLF"))) &&
        ContractLevelChar() < '3' && AdjPts >= 10 && AS() != RS()) {
        *A.Strain = RS();
        SetSideAgreedSuit(*A.Strain);
    } else if (PartnerHoldsContract() && A.Support < 3 && ContractLevelChar() <= '2' && s != 'b') {
        *A.Strain = s;
    } else if (A.First.Level == '2' && FS() == 'c' && MinorGameFit('4')) {
        *A.Strain = RS();
    } else {
        *A.PassNow = true;
    }
}

void TransferBlock()
{
    const WideChar by = Auction.Contract.By;
    const i32 rs = RebidSuit();
    const bool supportOk = A.Support >= 4 || (A.Support == 3 && MajorOrAbove(RS())) ||
                           (A.Support == 2 && RankAt(rs, 2) >= kTen && OppSecondEmpty() && MajorOrAbove(RS()));
    if (by != PartnerLetter() && by != BidLetter && A.Support >= 5 &&
        (!IsGameReached() || (ContractLevelChar() == '4' && ContractStrain() < RS()))) {
        *A.Strain = RS();
    } else if (A.First.Level < '3' && AS() == RS() && AdjPts >= 10 && supportOk) {
        *A.Strain = RS();
    } else if (A.LongLen >= 6 && ContractLevelChar() == '3' && IsMajorSuit(A.Long) && SuitToLetter(A.Long) > RS() && A.Quality >= 10) {
        *A.Strain = SuitToLetter(A.Long);
    } else if (A.First.Level == '2' && FS() == 'c' && MinorGameFit('3')) {
        *A.Strain = RS();
    } else {
        *A.PassNow = true;
    }
}

} // namespace

void Def1NTAdvancerRebid(bool& passNow, WideChar& strain)
{
    A = TAdvRebid{};
    A.PassNow = &passNow;
    A.Strain = &strain;
    SideFirstBid(A.First);
    SideLastCall(A.Rebid);
    SideSecondBid(A.Answer);
    OppSecondBid(A.OppSecond);
    LenInSideLastCallSuit(A.Support);
    if (A.Support < 0) A.Support = 0;
    A.FirstSupport = LenInSideFirstBidSuit();
    if (A.FirstSupport < 0) A.FirstSupport = 0;
    A.Long = LongestSuit();
    A.LongLen = LongestSuitLen();
    A.Quality = LongSuitQuality() + A.LongLen;
    A.Weak = IsEnemyConvOn("T12_14");

    bool block = true;
    if (IsConvOn("AstroF")) AstroBlock();
    else if (IsConvOn("BrozelF")) BrozelBlock();
    else if (IsConvOn("CappellettiF")) CappellettiBlock();
    else if (IsConvOn("D_O_N_TF")) DontBlock();
    else if (IsConvOn("Transf_overF")) TransferBlock();
    else block = false;
    if (block) {
        if (!passNow) LevelFixedF = true;
        return;
    }
    if (IsConvOn("RpstraF") && MajorOrAbove(RS()) && MajorOrAbove(FS()) && A.Support >= 4 && AdjPts < 16) *A.PassNow = true;
}

} // namespace kestrix
