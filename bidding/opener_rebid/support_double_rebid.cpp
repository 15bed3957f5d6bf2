// The opener's rebid over the opponents' interference with support doubles
// on and no strain agreed: notrump with a stopper, a four-card major, the
// long suit, the support double with three cards, the raise with four, new
// suits, reverses and notrump by strength, and a pass as the last resort.
#include "bidding/opener_rebid/continuation_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct SupportDoubleRebid : RebidCall {
    bool& PassNowF;
    bool& CallMadeF;
    i32 LastSuitLen = 0;
    TCallRec OppFirst{};
    TCallRec OwnLast{};
    TCallRec OwnFirst{};
    i32 LongSuit = 0;
    i32 LongLen = 0;

    WideChar LongLetter() const { return LongSuit > 0 ? SuitToLetter(LongSuit) : 't'; }
};

i32 TheirSuitLen() { return LenIn(SuitToLetter(OppFirstBidSuit())); }

bool NotrumpMajorOrLongSuit(SupportDoubleRebid& k)
{
    const TCallRec& last = k.OwnLast;
    if (k.LastSuitLen <= 3 && HCP >= 16 && ContractLevelChar() == '1' && last.Strain < 'h' && StopsOppSuit(true) &&
        (IsBalanced() || (!IsNot5422() && TheirSuitLen() <= 2))) {
        k.Bid('t', '2');
        MarkJumpShift('t');
        return true;
    }
    if (k.LastSuitLen == 3 && ContractLevelChar() == '1' && last.Strain < 'h' && HasFirmStopper(true) && BalancedOr5422() &&
        TheirSuitLen() >= 4) {
        k.Bid('t', '1');
        return true;
    }
    if (k.LongLen >= 5 && k.LastSuitLen <= 3 && HCP >= 13 && ContractLevelChar() == '1' && last.Strain < 'h' &&
        SideFirstBidSuit() >= kClubs) {
        if (SpadeLen >= 4 && k.OppFirst.Strain != 's') {
            k.Bid('s', '1');
            return true;
        }
        if (HeartLen >= 4 && k.OppFirst.Strain != 'h') {
            k.Bid('h', '1');
            return true;
        }
    }
    if (k.LastSuitLen <= 3 && HCP >= 13 && ContractLevelChar() == '1' && last.Strain < 'h' && StopsOppSuit(true) &&
        (IsBalanced() || (!IsNot5422() && (TheirSuitLen() < 4 || HasFirmStopper(false)))) &&
        !(k.LastSuitLen == 3 && IsConvOn("SupportDbF"))) {
        k.Bid('t', '1');
        return true;
    }
    const WideChar longLetter = k.LongLetter();
    if (k.LastSuitLen <= 3 && TotalPts >= 16 && k.LongLen >= 7 && LongSuitScore(k.LongLen) >= 10 && longLetter != OppLastSuit() &&
        (OppMadeTakeoutDbl() || longLetter > k.OppFirst.Strain)) {
        k.BidNoLevel(longLetter);
        if (ContractLevelChar() == '1' && TotalPts >= 19) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        return true;
    }
    if (k.LastSuitLen <= 3 && ContractLevelChar() == '2' && ContractStrain() < last.Strain && HasFirmStopper(true) && BalancedOr5422() &&
        TheirSuitLen() >= 4) {
        k.Bid('t', '1');
        return true;
    }
    return false;
}

bool SupportDoubleOrRaise(SupportDoubleRebid& k)
{
    const TCallRec& last = k.OwnLast;
    if (k.LastSuitLen == 3 && Auction.Contract.By != 'Z') {
        MakeDoubleCall();
        if (!CallFlags[0]) return false;
        k.Decided = true;
        FinishCall();
        if (last.Strain > 'c' || IsConvOn("ACOLF")) SetSideAgreedSuit(last.Strain);
        SupportDblAlert = true;
        StoreSideThirdBid();
        k.CallMadeF = true;
        return true;
    }
    if (k.LastSuitLen < 4) return false;
    k.CallStrain = last.Strain;
    SetSideAgreedSuit(last.Strain);
    k.Decided = true;
    const bool control = CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing());
    if (control && (AdjPts >= 26 || (AdjPts >= 22 && HasLowSingletonInOppSuit(true)))) {
        StartAceAsk(k.Decided, k.CallStrain);
    } else if (AdjPts >= 19 && last.Strain < 'h' && k.LastSuitLen >= 5 && last.Level == '2') {
        Auction.NewLevel = '5';
    } else if (!IsConvOn("MichaelsCueBF") &&
               (AdjPts >= 19 || (HCP >= 19 && IsBalanced() && k.LongLen < 5 && !StopsOppSuit(true)))) {
        k.CallStrain = k.OppFirst.Strain;
        ConsultManualIfOn();
        SetSideFlag(true);
        SetSideCallFlag();
    } else if (AdjPts >= 19) {
        Auction.NewLevel = '4';
    } else if (HCP >= 16 && (ContractLevelChar() < '2' || (ContractLevelChar() == '2' && ContractStrain() < last.Strain))) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    return true;
}

bool LongAndNewSuits(SupportDoubleRebid& k)
{
    const TCallRec& last = k.OwnLast;
    const WideChar longLetter = k.LongLetter();
    if (TotalPts >= 15 && k.LongLen >= 6 && RankAt(k.LongSuit, 2) >= kJack && longLetter != OppLastSuit()) {
        k.BidNoLevel(longLetter);
        if (ContractLevelChar() == '1') {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        return true;
    }
    if (HCP <= 15 && k.LongLen >= 6 && !(last.Strain >= 'h' && k.LastSuitLen > 2) && Auction.Contract.By == 'D' &&
        ContractLevelChar() == '1' && IsMajorSuit(k.LongSuit) && RankAt(k.LongSuit, 2) >= kTen && longLetter != OppLastSuit() &&
        OppMadeTakeoutDbl()) {
        k.Bid(longLetter, '1');
        return true;
    }
    if (last.Strain == 'd' && k.OppFirst.Strain == 'h' && SpadeLen >= 4 && RankAt(kSpades, 1) >= kJack && ContractLevelChar() == '1') {
        k.Bid('s', '1');
        return true;
    }
    if (HCP >= 19 && HCP <= 21 && ContractLevelChar() <= '3' && last.Level == '1' && StopsOppSuit(true) && IsBalanced()) {
        k.Bid('t', '3');
        return true;
    }
    const WideChar newSuit = NewBiddableSuit();
    if (HCP >= 16 && newSuit != 'b' && ContractLevelChar() <= '2') {
        k.Bid(newSuit, '1');
        if (newSuit > k.OwnFirst.Strain && newSuit > ContractStrain()) {
            SetSideCallFlag();
            ReverseMade = true;
            if (Prefs.AReverseF) ReverseBidAlert = true;
        } else if (TotalPts >= 18 && newSuit < 'h' && k.OwnFirst.Strain < 'h' && newSuit != k.OwnFirst.Strain &&
                   IsFiveFour() && IsMinorSuit(k.LongSuit) && !HasVoid() && !HasSingleton() && OppAgreedSuit() >= 'h' &&
                   last.Strain >= 'h' && last.Strain != k.OppFirst.Strain && RankAt(OppFirstBidSuit(), 1) == kAce) {
            k.CallStrain = 't';
        }
        return true;
    }
    return false;
}

bool NotrumpByStrength(SupportDoubleRebid& k)
{
    const TCallRec& last = k.OwnLast;
    if (HCP >= 19 && CountStoppedSuits(true) == 3 && !HasVoid() && k.LongLen < 7 && TopOfEqualLongSuits() == '0' &&
        last.Level == '1' && ContractLevelChar() == '1') {
        k.Bid('t', '3');
        return true;
    }
    const WideChar newSuit = NewBiddableSuit();
    if (AdjPts >= 16 && newSuit != 'b' && newSuit > ContractStrain() && (newSuit < k.OwnFirst.Strain || TotalPts >= 16) &&
        ContractLevelChar() <= '2') {
        k.Bid(newSuit, '1');
        return true;
    }
    if (HCP >= 17 && k.LastSuitLen < 3 && ContractLevelChar() <= '2' && last.Level == '1' && StopsOppSuit(true) && IsBalanced()) {
        k.Bid('t', '2');
        MarkJumpShift('t');
        return true;
    }
    if (k.LastSuitLen < 3 && ContractLevelChar() == '1' && last.Strain != 'b' && StopsOppSuit(true) &&
        (IsBalanced() || (k.LongLen == 6 && IsMinorSuit(k.LongSuit) && !HasVoid()) ||
         (!IsNot5422() && (TheirSuitLen() < 4 || HasFirmStopper(false))))) {
        k.Bid('t', '1');
        return true;
    }
    if (k.LastSuitLen < 3 && ContractLevelChar() <= '2' && last.Strain != 'b' && OppAgreedSuit() != 'b' && !HasFirmStopper(true) &&
        k.LongLen >= 6 && IsMinorSuit(k.LongSuit) && LongSuitScore(k.LongLen) >= 9) {
        k.BidNoLevel(k.LongLetter());
        return true;
    }
    return false;
}

} // namespace

void Complete5RulesC(bool& decided, bool& passNowF, bool& callMadeF, WideChar& strain)
{
    SupportDoubleRebid k{{decided, strain}, passNowF, callMadeF};
    LenInSideLastCallSuit(k.LastSuitLen);
    OppFirstBid(k.OppFirst);
    SideLastCall(k.OwnLast);
    k.LongSuit = LongestSuit();
    SideFirstBid(k.OwnFirst);
    k.LongLen = LongestSuitLen();
    if (NotrumpMajorOrLongSuit(k) || SupportDoubleOrRaise(k) || LongAndNewSuits(k) || NotrumpByStrength(k)) return;
    passNowF = true;
    ConsultManualIfOn();
}

} // namespace kestrix
