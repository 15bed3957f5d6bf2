// The notrump opener's second call, the last two groups of its first
// stage's tree: the auctions without a completed major transfer followed by
// partner's notrump (a rescue after their Brozel double, a penalty double of
// their escape, the answers after a gambling 3NT, their notrump over
// partner's transfer), and the auction where a major transfer was completed
// and partner then bid notrump.
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/notrump/nt_opener_rebid.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// The North-South card's ranges, whatever the side to act.
bool NSRange15() { return OwnCardConvOn("T15_17"); }
bool NSRange16() { return OwnCardConvOn("T16_18"); }
i32 ThirdLen(const TNTRebid& v) { return v.ThirdSuit >= 1 ? HandSuitLen(v.ThirdSuit) : 0; }
i32 ThirdRank(const TNTRebid& v, i32 slot) { return v.ThirdSuit >= 1 ? HandRank(v.ThirdSuit, slot) : 0; }

// Six or more cards with the jack or better second, or five with the ten
// or better fourth.
bool GoodMajor(i32 suit)
{
    return HandRank(suit, 2) >= kJack && (HandSuitLen(suit) >= 6 || (HandSuitLen(suit) >= 5 && HandRank(suit, 4) >= kTen));
}

void TheirNotrumpOverTransfer(TNTRebid& v)
{
    const WideChar x = TransferSuitOf(false);
    if ((x == 's' && GoodMajor(kHearts)) || (x == 'h' && GoodMajor(kSpades))) {
        SetSideCallFlag();
        RebidLevelKept(v, x == 's' ? 'h' : 's');
    } else if ((x == 'h' && HeartLen >= 3) || (x == 's' && SpadeLen >= 3)) {
        RebidLevelKept(v, x);
    } else if (x == 'c') {
        if (DiamondLen >= 3) RebidLevelKept(v, 'c');
        else PassAndUndecide(v);
    } else if (x == 'd') {
        if (ClubLen >= 3) RebidLevelKept(v, 'd');
        else PassAndUndecide(v);
    } else if (ContractLevel() == 3) {
        PassAndUndecide(v);
    } else if (ContractLevel() == 2 && HasStopper(kClubs) && HasStopper(kDiamonds)) {
        RebidDoubleAtOnce(v);
    } else {
        CurSuit = kClubs;
        const bool clubs = CurSuitStopped();
        CurSuit = kDiamonds;
        const bool diamonds = CurSuitStopped();
        if (!clubs && diamonds) RebidLevelKept(v, 'c');
        else if (clubs && !diamonds) RebidLevelKept(v, 'd');
        else PassAndUndecide(v);
    }
}

void AfterGambling3NT(TNTRebid& v)
{
    const WideChar s = v.LastCall.Strain;
    if ((s == 'c' && ClubLen > 6) || (s == 'd' && DiamondLen > 6)) PassAndUndecide(v);
    else if (s == 'd') RebidAt(v, '1', 'c');
    else if (s == 'c') RebidAt(v, '1', 'd');
}

void WithoutCompletedMajorTransfer(TNTRebid& v)
{
    const bool jtb = IsConvOn("JTBF");
    const bool tp = TransferPendingF;
    const WideChar by = Auction.Contract.By;
    const bool brozelRun = v.OppFirst.By == 'D' && IsEnemyConvOn("BrozelF") && v.OppLast.Strain != ' ' &&
                           v.OppLast.Strain != v.OppFirst.Strain;
    const bool passedRun = jtb && !v.StaymanUsed && v.LastCall.Strain == 'b' && tp;
    if (passedRun && !PartnerHoldsContract() && v.OpenBid.By == PartnerLetter() && ContractLevel() <= 3 &&
        v.LongLen >= 7 && v.LongSuit >= 1 && v.LongSuit <= 2 && LongSuitQuality() + v.LongLen >= 9 &&
        by != BidLetter && by != 'Z' && brozelRun && !TransferDoneF && OppAgreedSuit() == 'b') {
        if (AdjPts > 9) RebidAt(v, '4', v.LongLetter);
        else RebidLevelKept(v, v.LongLetter);
    } else if (passedRun && !PartnerHoldsContract() && v.OpenBid.By == PartnerLetter() && ContractLevel() > 2 &&
               by != BidLetter && by != 'Z' && brozelRun && AboveForTheRange(HCP, 7, 4, 3)) {
        RebidDoubleAtOnce(v);
    } else if (passedRun) {
        PassAndUndecide(v);
    }
}

void MajorTransferThenNotrump(TNTRebid& v)
{
    const i32 third = ThirdLen(v);
    const WideChar last = v.LastCall.Level;
    if (!SideCueBid() && CallIs(v.LastCall, '5', 't') && SideSlamStage() == ' ' && CallIsBlank(v.OppFirst) && v.Agreed == 'b' &&
        BlackwoodAsker == 'b' && GerberAsker == 'b') {
        PickSlamStrain(v.Decided, v.Strain);
        return;
    }
    if (CountAces() == 0 && QuickTricks < 3 && ShortHonourDoubletonPts() > 0) {
        if (ContractLevel() == 2 && PartnerHoldsContract()) RebidAt(v, '1', v.ThirdStrain);
        else PassAndUndecide(v);
        return;
    }
    const bool q3 = (third < 4 && (third < 3 || ContractLevel() > 3)) ||
                    (v.OpenBid.Level != '2' && BelowForTheRange(TotalPts, 20, 17, 16));
    if (!q3) {
        if (third < 4 && ContractLevel() == 3 && v.OpenBid.By == BidLetter && PartnerJumpShifted() &&
            CallIsBlank(v.OppFirst) && v.Agreed == 'b')
            PassAndUndecide(v);
        else
            RebidAt(v, '4', v.ThirdStrain);
        return;
    }
    const bool twoNT = last == '2' && v.LastCall.Strain == 't';
    const bool fourNT = last == '4' && v.LastCall.Strain == 't';
    const bool minorLong = v.LongSuit == kClubs || v.LongSuit == kDiamonds;
    if (twoNT && CountAces() > 2 && ThirdRank(v, 2) >= kTen && third >= 3 &&
        ((HasDoubleton() && CountKings() > 0) || TotalPts > 18 || (NSRange15() && TotalPts > 15) ||
         (NSRange16() && TotalPts > 14))) {
        RebidAt(v, '4', v.ThirdStrain);
    } else if (twoNT && CountAces() > 1 && ThirdRank(v, 2) >= kQueen && third >= 4 && HasDoubleton() &&
               (TotalPts > 18 || (NSRange15() && TotalPts > 15) || (NSRange16() && TotalPts > 16))) {
        RebidAt(v, '4', v.ThirdStrain);
    } else if (CallIs(v.LastCall, '3', 't') && third >= 3) {
        RebidAt(v, '4', v.ThirdSuit == kHearts ? 'h' : 's');
    } else if (SideOvercaller() == BidLetter && twoNT && third < 3 && (!IsNot5422() || !IsNot5332()) && minorLong &&
               ExactlyForTheRange(HCP, 14, 17, 18)) {
        RebidAt(v, '1', 't');
    } else if (twoNT && (ThirdRank(v, 1) >= kQueen || ThirdRank(v, 2) >= kTen) && third >= 3 &&
               (HCP > 18 || (NSRange15() && HCP > 15) || (NSRange16() && HCP > 16))) {
        RebidAt(v, '4', v.ThirdStrain);
    } else if (SideOvercaller() == ' ' && twoNT && third < 3 && IsBalanced() && ExactlyForTheRange(HCP, 14, 17, 18)) {
        RebidAt(v, '1', 't');
    } else if (twoNT && third < 3 && NoShortSuit() && AboveForTheRange(TotalPts, 14, 17, 18) &&
               CountStoppedSuits(true) > 2) {
        RebidAt(v, '1', 't');
    } else if (fourNT && BlackwoodAsker == 'b' && minorLong && v.LongLen > 4 && v.ThirdSuit == kSpades &&
               AboveForTheRange(HCP, 12, 15, 16) && CountStoppedSuits(true) > 2) {
        RebidAt(v, '6', HandRank(v.LongSuit, 3) == kQueen ? v.LongLetter : 't');
    } else if (twoNT && third >= 3 && ThirdRank(v, 1) >= kQueen && NoShortSuit() && v.LongLen == 5 &&
               v.LongLetter != v.ThirdStrain && ContractLevel() < 3 && CountStoppedSuits(true) == 4) {
        RebidAt(v, '1', 't');
    } else if (twoNT && third >= 3 && ThirdRank(v, 1) >= kQueen && NoShortSuit() && CountStoppedSuits(true) > 2) {
        RebidAt(v, '1', v.ThirdStrain);
        SetSideAgreedSuit(v.ThirdStrain);
    } else if (fourNT && ThirdRank(v, 1) >= kQueen && NoShortSuit() && v.LongLen < 5 &&
               v.LongLetter != v.ThirdStrain && ContractLevel() == 4 &&
               (HCP > 18 || (RangeIs15To17() && HCP > 15) || (RangeIs16To18() && HCP > 16))) {
        if (third < 3) {
            RebidAt(v, '6', 't');
        } else {
            const WideChar transfer = SideTransferStrain();
            RebidAt(v, '6', transfer);
            SetSideAgreedSuit(transfer);
        }
    } else {
        PassAndUndecide(v);
    }
}

} // namespace

void NTRebidGroupP(TNTRebid& v)
{
    const WideChar by = Auction.Contract.By;
    if (TransferPendingF && Auction.Contract.Strain == 't' && ContractLevel() <= 3 && by != BidLetter &&
        by != PartnerLetter() && v.LastCall.Strain != 'b') {
        TheirNotrumpOverTransfer(v);
        return;
    }
    if (Prefs.Advanced && IsConvOn("TwoWeakBidF") && CallIs(v.OpenBid, '3', 't')) AfterGambling3NT(v);
    else WithoutCompletedMajorTransfer(v);
}

void NTRebidGroupQ(TNTRebid& v) { MajorTransferThenNotrump(v); }

} // namespace kestrix
