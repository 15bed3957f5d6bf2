// The partnership's first call over an opposing two-level opening: the
// entry, the opening rules, and the first block of the chain over weak
// two-bids (notrump overcalls, take-out doubles, the unusual 4NT, Michaels,
// game jumps and a penalty double).
#include "bidding/competitive/over_two_bid.h"

#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {
namespace twobid {

TValues W;

void Decide(WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    *W.Strain = strain;
    *W.Done = true;
}

void TakeoutDouble()
{
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    *W.Done = true;
}

void PenaltyDouble()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    *W.Done = true;
}

void Jump() { MarkJumpShift(*W.Strain); }

namespace {

i32 TheirLen() { return LengthOf(W.Their); }
bool Shown3() { return SideShownThreeSuits(); }
bool OMajor() { return W.O == 'h' || W.O == 's'; }
bool OShort() { return W.O == SuitOfLength(1) || W.O == SuitOfLength(0); }

// The opening rules: true when the routine returns after them.
bool OpeningRules()
{
    TCallRec second;
    OppSecondBid(second);
    const bool notrumpSecond = second.Strain == 't';
    if (IsEnemyConvOn("BenjF") && W.O == 'd' && PartnerIsPassedHand() && notrumpSecond && ContractLevelChar() == '2' && W.N >= 8 &&
        RankAt(W.L, 3) == kQueen && HalfPlayingTricks(true) >= 10) {
        Decide('4', W.LS);
        return true;
    }
    const bool weakTwoNotrump = IsEnemyConvOn("TwoWeakBidF") && W.O >= 'd' && PartnerIsPassedHand() && notrumpSecond;
    if (weakTwoNotrump && W.N >= 7 && (RankAt(W.L, 4) >= kJack || (RankAt(W.L, 1) == kAce && RankAt(W.L, 4) >= kTen))) {
        Decide('1', W.LS);
        return true;
    }
    return weakTwoNotrump;
}

void NotrumpAndTentativeStrain()
{
    if (StopsOppSuit(true) && !IsBalancingSeat() && ContractLevelChar() < '4' &&
        ((HCP >= 17 && HCP <= 18) || (HCP >= 15 && W.N != 0 && ContractStrain() != W.LS && HasFirmStopper(true))) &&
        !HasVoid() && IsBalanced()) {
        Decide(HCP >= 20 ? '3' : (ContractLevelChar() >= '3' ? '1' : '2'), 't');
        return;
    }
    if (W.N >= 5 && W.L != W.Their) *W.Strain = W.LS;
}

void UnusualFourNT()
{
    const bool twoSuiter = (W.TS == 'c' || W.TS == 'd') && (W.LTC <= 12 || (W.LTC <= 16 && W.N >= 7)) &&
                           NewBiddableSuit() == 'c';
    const bool minors = W.T == 'd' && OtherFourCardSuitOrNT() == 'c' &&
                        ((DiamondLen < 6 && W.LTC < 9) || (DiamondLen >= 6 && W.LTC <= 12));
    if (!(twoSuiter || minors)) return;
    Decide('4', 't');
    if (Prefs.AUnusual2) UnusualNTAlert = true;
}

// The take-out doubles below the four level and of a four-level major.
bool TakeoutDoubles()
{
    const i32 sp = HCPWithShortPts();
    if (ContractLevelChar() < '4' && (*W.Strain == 'b' || W.LTC >= 9) &&
        ((IsBalanced() && TotalPts >= 19 && TotalPts <= 20) ||
         (HasFourOfOppsOtherMajor() && !Shown3() && CanDoubleForTakeout() && TotalPts >= 12 && W.N < 6 &&
          W.LTC >= 12 && !W.V) ||
         (sp >= 16 && HasThreeSuitSupport() && TheirLen() <= 3 && W.N < 6))) {
        TakeoutDouble();
        return true;
    }
    const WideChar agreed = OppAgreedSuit();
    if (ContractLevelChar() == '4' && OMajor() && (agreed == 'h' || agreed == 's') && !Shown3() && sp >= 15 && !IsPassedHand() &&
        PartnerIsPassedHand()) {
        const i32 otherMajor = W.O == 's' ? kHearts : kSpades;
        const bool shape = (!IsNot4432() && LengthOf(otherMajor) == 4 && W.O == FirstDoubletonSuit()) ||
                           (IsFiveFour() && !HasTwoDoubletons() && OShort()) ||
                           (!IsNot4441() && W.O == SuitOfLength(1));
        if (shape) {
            TakeoutDouble();
            return true;
        }
    }
    if (ContractLevelChar() < '4' && *W.Strain != 'b' && W.LTC < 9 && !Shown3() && CanDoubleForTakeout() && W.N >= 6 && !W.V &&
        sp >= 22 && HasThreeSuitSupport() && TheirLen() <= 1 && CountAces() >= 3) {
        TakeoutDouble();
        return true;
    }
    return false;
}

bool MajorsOverTwoDiamonds()
{
    if (!(ContractLevelChar() == '2' && W.O == 'd' && !Shown3())) return false;
    const i32 sp = HCPWithShortPts();
    if (HeartLen >= 5 && SpadeLen >= 5 && RankAt(kHearts, 2) >= kJack && RankAt(kSpades, 2) >= kJack &&
        IsConvOn("MichaelsCueBF") && !IsEnemyConvOn("ACOLF")) {
        if (sp >= 16) {
            Decide(0, 'd');
            MarkMichaelsBid();
        } else {
            Decide(0, HeartLen <= SpadeLen ? 's' : 'h');
        }
        return true;
    }
    if (HeartLen >= 4 && SpadeLen >= 4 && ClubLen >= 3 && RankAt(kHearts, 1) >= kKing && RankAt(kSpades, 1) >= kKing &&
        RankAt(kClubs, 1) >= kKing && sp >= 14) {
        TakeoutDouble();
        return true;
    }
    return false;
}

bool BalancingNotrump()
{
    const bool shortSuitless = !HasVoid() && !HasSingleton();
    const bool longSuit = W.L == 0 || IsMinorSuit(W.L);
    if (ContractLevelChar() < '3' && W.O > 'd' && StopsOppSuit(true) && !Shown3() &&
        ((RangeIs15To17() && longSuit && TotalPts >= 14) || HCP >= 15 || (RangeIs16To18() && longSuit && TotalPts >= 15)) &&
        TotalPts <= 18 && shortSuitless && TheirLen() >= 3 && IsBalancingSeat() &&
        !(W.N == 6 && IsMajorSuit(W.L) && RankAt(W.L, 2) >= kQueen)) {
        Decide(0, 't');
        Intervener = BidLetter;
        return true;
    }
    if (ContractLevelChar() < '3' && W.O == 'd' && HasFirmStopper(true) && !Shown3() && (W.L == 0 || W.L == kDiamonds) &&
        (HCP >= 21 || (RangeIs15To17() && HCP >= 18) || (RangeIs16To18() && HCP >= 17)) && TotalPts <= 18 && shortSuitless &&
        DiamondLen >= 4 && IsBalancingSeat()) {
        Decide(0, 't');
        Intervener = BidLetter;
        return true;
    }
    return false;
}

bool MajorShortInTheirs()
{
    const i32 sp = HCPWithShortPts();
    if (!(ContractLevelChar() < '3' && W.O >= 'h' && !Shown3() && (sp >= 11 || (sp >= 10 && RhoIsPassedHand() && !IsFiveFour())) &&
          !IsPassedHand() && HasFourOfOppsOtherMajor()))
        return false;
    const bool shape = (IsFiveFour() && !HasTwoDoubletons() && OShort()) || (!IsNot4441() && W.O == SuitOfLength(1));
    if (!shape) return false;
    if (W.O == SuitOfLength(0) && W.L >= 3 && sp < 13) return false;
    TakeoutDouble();
    if (sp >= 10 && RhoIsPassedHand() && !(IsFiveFour() && !PartnerIsPassedHand())) Intervener = BidLetter;
    return true;
}

bool MajorHeld(i32 major, i32 other)
{
    return LengthOf(major) >= 4 || (RankAt(major, 3) == kQueen && LengthOf(other) >= 4);
}

// The first part of the weak-two chain: notrump, the unusual 4NT and the
// suit bids, each tried while nothing is decided.
void WeakTwoFirstBlock()
{
    NotrumpAndTentativeStrain();
    if (*W.Done) return;
    UnusualFourNT();
    if (*W.Done) return;
    const i32 quality = LongSuitQuality() + W.N;
    if (W.O == 's' && W.Q >= 8 && ContractLevelChar() == '2' && *W.Strain == 'h' && W.LTC == 12) {
        Decide('1', *W.Strain);
        return;
    }
    // The five-level minor asks for a suit strain: without one there is no
    // bid to make.
    if ((W.N >= 8 || (W.N == 7 && PartnerHasPassed() && RhoHasPassed())) && IsMinorSuit(W.L) && quality >= 11 &&
        *W.Strain != 'b') {
        Decide('5', *W.Strain);
        return;
    }
    const WideChar s = *W.Strain;
    if (ContractLevelChar() == '2' && (s == 'h' || s == 's') && s > W.O && !Shown3() && W.N >= 7 && quality >= 10 &&
        (TheirLen() == 0 || (TheirLen() == 1 && RankAt(W.Their, 1) == kAce))) {
        Decide('4', s);
        return;
    }
    if (StopsOppSuit(true) && IsBalancingSeat() && IsBalanced() && ContractLevelChar() == '2' && HCP >= 16 && HCP <= 18 &&
        !HasVoid()) {
        Decide('2', 't');
        return;
    }
    if (W.O < s && W.O < 's' && W.Q >= 7 && W.LTC <= 12 && ContractLevelChar() <= '2' && IsFiveFour() && TheirLen() <= 1 && !W.V) {
        Decide('1', s);
        return;
    }
    if (ContractLevelChar() < '3' && W.O > 'd' && StopsOppSuit(true) && !Shown3() &&
        ((RangeIs15To17() && TotalPts >= 14) || HCP >= 15 || (RangeIs16To18() && TotalPts >= 15)) && TotalPts <= 18 &&
        IsBalanced() && !IsBalancingSeat()) {
        Decide('1', 't');
        return;
    }
    if (TakeoutDoubles() || MajorsOverTwoDiamonds() || BalancingNotrump()) return;
    if (s == 's' && ContractLevelChar() == '2' && W.O == 'h' && !Shown3() && HCP >= 9 && RhoIsPassedHand() && PartnerIsPassedHand() &&
        !IsPassedHand() && SpadeLen >= 5 && W.LTC <= 15 && HeartLen <= 1 && RankAt(kSpades, 2) >= kJack) {
        Decide(0, s);
        Intervener = BidLetter;
        return;
    }
    if (MajorShortInTheirs()) return;
    if (ContractLevelChar() < '3' && IsBalanced() && StopsOppSuit(true) && !IsBalancingSeat() && HCP >= 16 && HCP <= 18) {
        Decide('1', 't');
        return;
    }
    const i32 sp = HCPWithShortPts();
    if (ContractLevelChar() == '2' && W.O == 'd' && MajorHeld(kHearts, kSpades) && MajorHeld(kSpades, kHearts) && ClubLen >= 3 &&
        RankAt(kHearts, 1) >= kKing && RankAt(kSpades, 1) >= kKing && HasStopperOrJxxx(kClubs) && !Shown3() && sp >= 14) {
        TakeoutDouble();
        return;
    }
    if (HCP > 20 && W.NoSecond) {
        TakeoutDouble();
        return;
    }
    const i32 topSuit = LetterToSuit(W.T);
    if (ContractLevelChar() < '3' && HCP >= 13 && W.NoSecond && W.O < W.T && (W.T == 'h' || W.T == 's') && W.LTC <= 14 &&
        RankAt(topSuit, 2) >= kJack) {
        Decide('1', W.T);
        return;
    }
    if (ContractLevelChar() < '3' && W.LTC < 13 && W.NoSecond && W.T == 'h' && W.O == 's' && RankAt(kHearts, 3) >= kTen) {
        Decide(W.LTC > 10 ? '3' : '4', 'h');
        return;
    }
    if (ContractLevelChar() == '2' && W.O == 'd' && HeartLen >= 3 && SpadeLen >= 3 && ClubLen >= 3 && RankAt(kHearts, 1) >= kKing &&
        RankAt(kSpades, 1) >= kKing && DiamondLen <= 2 && HasStopperOrJxxx(kClubs) && !Shown3() && sp >= 13) {
        TakeoutDouble();
        return;
    }
    if (ContractLevelChar() == '5' && W.O == 'd' && DiamondLen == 0 && CountStoppedSuits(true) >= 3 && !Shown3() && HCP >= 20)
        PenaltyDouble();
}

} // namespace
} // namespace twobid

void CallOverOppTwoBid(bool& done, WideChar& strain)
{
    using namespace twobid;
    strain = 'b';
    done = false;
    W = TValues{};
    W.Done = &done;
    W.Strain = &strain;
    W.L = LongestSuit();
    W.N = LongestSuitLen();
    W.LS = IsSuit(W.L) ? SuitToLetter(W.L) : 'b';
    W.T = TopOfEqualLongSuits();
    W.Q = LongSuitQuality() + W.N;
    if (W.T != '0') W.Q = EqualSuitsQuality(W.T);
    W.V = IsSideVul();
    W.TS = TwoSuiterLongSuit();
    W.LTC = LosingTricksX2();
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    W.O = first.Strain;
    W.Their = IsSuit(LetterToSuit(W.O)) ? LetterToSuit(W.O) : 0;
    W.NoSecond = second.By == ' ' || second.By == 0;

    if (!OpeningRules()) {
        if (IsEnemyConvOn("TwoStrongBidF") || (IsEnemyConvOn("TwoWeakBidF") && W.O == 'c')) {
            OverStrongTwo();
        } else {
            WeakTwoFirstBlock();
            if (!done) WeakTwoSuitActions();
        }
    }
    if (done) RecordSideOvercaller();
}

} // namespace kestrix
