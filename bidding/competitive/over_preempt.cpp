// The partnership's first call over an opposing three-level opening: a bid
// built for the caller, a request to double for take-out, or nothing.
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/entry_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// The values the rules read, fixed on entry.
struct TPreempt {
    WideChar O = ' ';    // their opening's strain
    WideChar OL = ' ';   // its level
    i32 LTC = 0;
    i32 L = 0, N = 0;
    WideChar LS = 0;     // no strain letter when no suit is strictly longest
    i32 Their = 0;       // their suit's number (0 over 3NT)
    bool NoSecond = true;
    TCallRec Second;
};
TPreempt P;

i32 PreemptSuitLen() { return LengthOf(P.Their); }
bool LMajor() { return IsMajorSuit(P.L); }
bool LMinor() { return IsMinorSuit(P.L); }
bool OMajor() { return P.O == 'h' || P.O == 's'; }
bool OShort() { return P.O == SuitOfLength(0) || P.O == SuitOfLength(1); }
bool OVoid() { return P.O == SuitOfLength(0); }
i32 SQ() { return LongSuitQuality() + P.N; }
bool MaxOrLosers(i32 losers) { return (TotalPts >= 17 && TotalPts <= 20) || P.LTC <= losers; }
bool TheirsShortOrLow() { return PreemptSuitLen() <= 3 || RankAt(P.Their, 1) < kQueen; }

void Bid(bool& done, WideChar& strain, WideChar level, WideChar s)
{
    if (level != 0) Auction.NewLevel = level;
    strain = s;
    done = true;
}

// The take-out double the caller makes: the call-decided byte and the
// side's take-out mark, with nothing decided here.
void RequestDouble()
{
    CallFlags[0] = true;
    SideDblF = true;
}

bool OtherMajorHolding(i32 len, i32 second)
{
    const i32 om = LetterToSuit(OtherMajor());
    return LengthOf(om) >= len && RankAt(om, 2) >= second;
}

bool BothMajorsGood(i32 spadeSecond)
{
    return SpadeLen >= 4 && HeartLen >= 4 && RankAt(kSpades, 1) >= kQueen && RankAt(kSpades, 2) >= spadeSecond &&
           RankAt(kHearts, 1) >= kQueen && RankAt(kHearts, 2) >= kTen;
}

// The strong actions: cue bids, slams and game jumps. True when one fired.
bool StrongActions(bool& done, WideChar& strain)
{
    const i32 sp = HCPWithShortPts(), a = CountAces(), k = CountKings();
    const WideChar t = TopOfEqualLongSuits(), ts = TwoSuiterLongSuit();
    if (sp >= 22 && (ts != '0' || (t != '0' && a >= 3)) && OShort() && a >= 2 && k >= 2) {
        Bid(done, strain, '1', P.O);
        ConsultManualIfOn();
        SetSideCallFlag();
        SetSideFlag(true);
        return true;
    }
    if (((AdjPts >= 28 && P.N >= 6 && a == 3 && RankAt(P.L, 4) == kJack) ||
         (AdjPts >= 27 && P.N >= 7 && a >= 2 && RankAt(P.L, 4) >= kTen)) &&
        OVoid()) {
        Bid(done, strain, (k == 3 && AdjPts >= 33) ? '7' : '6', P.LS);
        return true;
    }
    if (P.LTC <= 6 && LMinor()) {
        Bid(done, strain, '5', P.LS);
        return true;
    }
    if (Prefs.Advanced && P.LTC <= 10 && OMajor() && (t == 'd' || ts == 'd') && RankAt(kClubs, 1) >= kKing &&
        RankAt(kClubs, 2) >= kTen && RankAt(kDiamonds, 1) >= kKing && RankAt(kDiamonds, 2) >= kTen) {
        Bid(done, strain, '4', 't');
        SideDblF = true;
        SetSideNTAuction();
        RecordSideTakeoutDbl();
        ConsultManualIfOn();
        return true;
    }
    if (P.O < 'h' && P.LTC <= 10 && (ts == 'h' || ts == 's' || t == 'h' || t == 's') && HasShortSuit() &&
        ((a >= 2 && k >= 2) || (a >= 1 && k >= 3)) && OtherFiveCardSuit() != P.O) {
        Bid(done, strain, '1', P.O);
        ConsultManualIfOn();
        SetSideCallFlag();
        return true;
    }
    const bool flat = !IsNot4333();
    if ((flat && HCP >= 18 && StopsOppSuit(false)) || (flat && HCP == 17 && HasFirmStopper(false))) {
        Bid(done, strain, '1', 't');
        return true;
    }
    if (LMajor() && ContractLevelChar() == '3' && P.NoSecond && HCP >= 19 && P.O < 'h' && P.N >= 5 &&
        ((RankAt(P.L, 1) >= kKing && RankAt(P.L, 2) >= kTen && P.LTC <= 12) || (RankAt(P.L, 3) == kQueen && P.LTC <= 14)) &&
        HasFirmStopper(true) && !HasShortSuit()) {
        Bid(done, strain, '1', 't');
        return true;
    }
    const bool aceTenThird = RankAt(P.L, 1) == kAce && RankAt(P.L, 3) >= kTen;
    if (LMajor() && MaxOrLosers(10) && aceTenThird &&
        !(P.O < 'h' && ((SpadeLen >= 4 && HeartLen >= 5) || (SpadeLen >= 5 && HeartLen >= 4))) &&
        TheirsShortOrLow()) {
        Bid(done, strain, '4', P.LS);
        return true;
    }
    if (LMajor() && ContractLevelChar() == '3' && HCP >= 14 && HCP <= 17 && P.LTC >= 11 && P.LTC <= 13 && aceTenThird &&
        TheirsShortOrLow()) {
        Bid(done, strain, '1', P.LS);
        return true;
    }
    return false;
}

// Doubles and suit bids of medium hands. True when one
// decided (a bid built or a double requested).
bool MediumActions(bool& done, WideChar& strain)
{
    const i32 sp = HCPWithShortPts();
    if (SpadeLen >= 4 && HeartLen >= 4 && TotalPts >= 14 && P.O < 'h' && PreemptSuitLen() <= 2 &&
        (P.NoSecond || P.Second.Strain == P.O)) {
        RequestDouble();
        return true;
    }
    if (sp >= 16 && P.O <= 'd' && SpadeLen >= 4 && HeartLen >= 3 && RankAt(kSpades, 2) >= kQueen && RankAt(kHearts, 1) >= kQueen &&
        RankAt(kHearts, 2) >= kTen && PreemptSuitLen() <= 1 && P.NoSecond) {
        RequestDouble();
        return true;
    }
    if (P.L != 0 && TotalPts >= 14 && TotalPts <= 17 && P.LS > P.O && P.O != 't' && P.N >= 5 && P.LTC <= 14 &&
        ((RankAt(P.L, 1) >= kKing && RankAt(P.L, 2) >= kTen) || RankAt(P.L, 3) >= kJack) && TheirsShortOrLow() &&
        (HCP >= 16 || ContractStrain() <= P.LS || ContractStrain() == P.O)) {
        Bid(done, strain, '1', P.LS);
        return true;
    }
    if (LMajor() && MaxOrLosers(10) && RankAt(P.L, 1) == kAce && RankAt(P.L, 2) >= kTen && P.N >= 7 && HasVoid()) {
        Bid(done, strain, '4', P.LS);
        return true;
    }
    if (IsBalanced() && P.O <= 'd' && BothMajorsGood(kTen)) {
        RequestDouble();
        return true;
    }
    const bool flat = !IsNot4333();
    const i32 tp = TotalPts;
    if (IsBalanced() &&
        ((P.OL == '4' && (tp >= 19 || (tp == 18 && flat))) || (P.OL == '3' && (tp >= 16 || (tp == 15 && flat)))) &&
        CountStoppedSuits(true) == 4) {
        Bid(done, strain, 0, 't');
        return true;
    }
    if (IsBalanced() && P.OL == '3' &&
        (tp >= 18 || (tp == 17 && flat) || (HasFirmStopper(false) && (tp == 17 || (tp == 16 && flat)))) &&
        StopsOppSuit(false)) {
        Bid(done, strain, 0, 't');
        return true;
    }
    // The suit under the shared cursor is the one the caller left there.
    if (BidHandCurSuitLen() <= 1 && P.N >= 6 && LMajor() && RankAt(P.L, 4) >= kTen && HCP >= 19 &&
        (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < P.LS))) {
        Bid(done, strain, '4', P.LS);
        return true;
    }
    if (P.N >= 7 && ContractLevelChar() < '4' && LMinor() && MaxOrLosers(10) && RankAt(P.L, 1) == kAce && RankAt(P.L, 3) >= kTen &&
        HasVoid() && SuitOfLength(0) == ContractStrain()) {
        Bid(done, strain, '4', P.LS);
        return true;
    }
    if (P.O < 'h' && sp >= 16 && PreemptSuitLen() <= 2 && HasThreeSuitSupport()) {
        RequestDouble();
        return true;
    }
    const bool noOvercaller = OppOvercaller() == ' ';
    if (sp >= 12 && ContractLevelChar() < '4' && OMajor() && LMinor() && tp <= 17 && P.N < 6 && RankAt(P.L, 4) <= kTen && P.LTC > 10 &&
        HasThreeSuitSupport() && PreemptSuitLen() <= 1 && OtherMajorHolding(4, kTen) && noOvercaller &&
        PartnerIsPassedHand()) {
        RequestDouble();
        return true;
    }
    if (sp >= 22 && ContractLevelChar() < '4' && OMajor() && LMinor() && P.N < 6 && P.LTC < 10 &&
        (PreemptSuitLen() <= 1 || (PreemptSuitLen() == 2 && RankAt(P.Their, 1) >= kKing)) && OtherMajorHolding(4, kTen) &&
        noOvercaller && !PartnerIsPassedHand()) {
        RequestDouble();
        return true;
    }
    if (sp >= 18 && HCP >= 18 && ContractLevelChar() < '4' && OMajor() && LMinor() && P.N < 6 && RankAt(P.L, 4) <= kTen && P.LTC > 10 &&
        HasThreeSuitSupport() && PreemptSuitLen() <= 3 && OtherMajorHolding(3, kQueen) && noOvercaller &&
        !PartnerIsPassedHand()) {
        RequestDouble();
        return true;
    }
    return false;
}

// The remaining actions, after the stay-out of a passed partner's side
// with a minor two-suiter. True when one decided.
bool LaterActions(bool& done, WideChar& strain)
{
    const i32 sp = HCPWithShortPts(), a = CountAces(), k = CountKings(), tp = TotalPts;
    const WideChar t = TopOfEqualLongSuits(), ts = TwoSuiterLongSuit();
    const i32 stopped = CountStoppedSuits(true);
    if (LMinor() && ContractStrain() != P.LS && MaxOrLosers(10) && RankAt(P.L, 1) == kAce && RankAt(P.L, 3) >= kTen) {
        const bool five = tp >= 21 && PreemptSuitLen() <= 1 && a >= 3 && SQ() >= 11;
        Bid(done, strain, five ? '5' : '4', P.LS);
        return true;
    }
    if (LMajor() && HCP >= 17 && HCP <= 20 && PartnerIsPassedHand() && P.O != 't' && P.N >= 5 &&
        RankAt(P.L, 4) == kJack) {
        Bid(done, strain, '4', P.LS);
        return true;
    }
    if (P.L != 0 && tp > 17 && P.LTC <= 12 && P.LS > P.O && P.O != 't' && P.N >= 5 && RankAt(P.L, 1) >= kKing &&
        RankAt(P.L, 2) >= kTen) {
        Bid(done, strain, '1', P.LS);
        return true;
    }
    if (P.N >= 6 && ContractLevelChar() == '3' && tp >= 11 && P.LS > P.O && P.O != 't' && RankAt(P.L, 1) >= kQueen && RankAt(P.L, 3) >= kTen) {
        Bid(done, strain, '1', P.LS);
        return true;
    }
    if (P.O < 'h' && SpadeLen >= 5 && HeartLen >= 5 && PreemptSuitLen() == 0) {
        RequestDouble();
        return true;
    }
    if (P.O < 'h' && BothMajorsGood(kTen) && P.N >= 5 && AdjPts >= 16 && PreemptSuitLen() <= 1 && IsBalancingSeat()) {
        RequestDouble();
        return true;
    }
    if (P.O != P.LS && P.N >= 5 && ContractLevelChar() == '3' && AdjPts >= 13 && P.O < P.LS && P.O != 't' && RankAt(P.L, 1) >= kQueen &&
        RankAt(P.L, 3) >= kTen && HasShortSuit() && IsBalancingSeat()) {
        Bid(done, strain, '1', P.LS);
        return true;
    }
    if (P.O != P.LS && P.O != 't' && AdjPts >= 16 && IsBalancingSeat() && PreemptSuitLen() <= 1 && !IsNot4441()) {
        RequestDouble();
        Intervener = BidLetter;
        return true;
    }
    if (P.O != P.LS && P.O < 'h' && HCP >= 16 && P.N < 5 && IsBalancingSeat() && PreemptSuitLen() <= 3 && IsBalanced() &&
        RankAt(P.Their, 1) < kTen) {
        RequestDouble();
        Intervener = BidLetter;
        return true;
    }
    if (P.O < 'h' && QuickTricks >= 2 && tp >= 13 && SpadeLen >= 5 && HeartLen >= 5) {
        Bid(done, strain, '1', P.O);
        ConsultManualIfOn();
        SetSideCallFlag();
        return true;
    }
    if (t > P.O && sp >= 16 && PreemptSuitLen() <= 1 && P.LTC <= 6 && HasVoid()) {
        Bid(done, strain, '1', t);
        return true;
    }
    if (ContractLevelChar() == '3' && P.O < 'h' && QuickTricks >= 3 && P.LTC <= 14 && LMajor() && P.N >= 6 && RankAt(P.L, 1) >= kKing &&
        RankAt(P.L, 2) >= kJack && a >= 3) {
        Bid(done, strain, '1', P.LS);
        return true;
    }
    const bool majorTwo = ts == 'h' || ts == 's' || ((t == 'h' || t == 's') && a >= 3);
    const bool shortTheirs = OVoid() || (P.O == SuitOfLength(1) && !HasSingletonKQJ());
    if (sp >= 17 && P.O < 'h' && ContractLevelChar() == '3' && majorTwo && shortTheirs && a >= 2 && k >= 1) {
        Bid(done, strain, '4', (t == 'h' || t == 's') ? t : ts);
        MarkJumpShift(strain);
        return true;
    }
    if (P.OL == '3' && ContractLevelChar() == '3' && !IsNot4333() && HCP >= 16 && P.LS != P.O && StopsOppSuit(true) &&
        PartnerIsPassedHand() && RhoHasPassed()) {
        Bid(done, strain, '1', 't');
        return true;
    }
    if (sp >= 13 && ((SpadeLen >= 4 && P.O == 'h') || (HeartLen >= 4 && P.O == 's')) && PreemptSuitLen() <= 2 &&
        P.NoSecond && PartnerIsPassedHand() && RhoHasPassed() && IsBalanced() && stopped >= 3) {
        RequestDouble();
        return true;
    }
    if (LMajor() && MaxOrLosers(10) && RankAt(P.L, 1) >= kQueen && RankAt(P.L, 2) >= kTen && P.N >= 7 && P.O < P.LS &&
        RankAt(P.Their, 2) == kKing && P.NoSecond) {
        Bid(done, strain, '4', P.LS);
        return true;
    }
    if (P.L != 0 && ContractLevelChar() == '3' && P.NoSecond && HCP >= 16 && P.LS > P.O && P.O != 't' && P.N >= 5 &&
        ((RankAt(P.L, 1) >= kKing && RankAt(P.L, 2) >= kTen && P.LTC <= 12) || (RankAt(P.L, 3) == kQueen && P.LTC <= 14)) &&
        PreemptSuitLen() >= 4 && RankAt(P.Their, 1) >= kQueen && !HasShortSuit()) {
        Bid(done, strain, '1', 't');
        return true;
    }
    if (P.L == 0 && sp >= 16 && IsBalanced() && P.O > 'd' && HasFourOfOppsOtherMajor() && P.NoSecond &&
        StopsOppSuit(true) && stopped >= 3) {
        RequestDouble();
        return true;
    }
    if (ContractLevelChar() == '3' && P.NoSecond && LMajor() && P.LTC <= 10 && P.N >= 7 && SQ() >= 10) {
        Bid(done, strain, '4', P.LS);
        return true;
    }
    if (sp >= 16 && P.O > 'd' && HasFourOfOppsOtherMajor() && P.NoSecond && PreemptSuitLen() <= 2 && StopsOppSuit(true) &&
        stopped == 4) {
        RequestDouble();
        return true;
    }
    if (sp >= 15 && P.O > 'd' && HasFourOfOppsOtherMajor() && P.NoSecond && PreemptSuitLen() == 0 && stopped == 3) {
        RequestDouble();
        return true;
    }
    if (ContractLevelChar() == '3' && LMinor() && tp >= 13 && tp <= 20 && P.LTC <= 8 && RankAt(P.L, 5) >= kNine && P.N >= 7 &&
        PreemptSuitLen() == 0 && P.NoSecond) {
        Bid(done, strain, '4', P.LS);
        return true;
    }
    if (ContractLevelChar() == '3' && P.L == 0 && sp >= 16 && P.O > 'd' && HasFourOfOppsOtherMajor() && P.NoSecond &&
        PreemptSuitLen() <= 2 && stopped == 3) {
        RequestDouble();
        return true;
    }
    if (ContractLevelChar() == '3' && LMinor() && P.LTC <= 11 && OMajor() && PartnerIsPassedHand() && P.N >= 7 &&
        RankAt(P.L, 4) >= kTen && P.NoSecond && PreemptSuitLen() <= 1) {
        Bid(done, strain, PreemptSuitLen() == 0 ? '5' : '1', P.LS);
        return true;
    }
    if (ContractLevelChar() == '3' && !IsSideVul() && !IsOppVul() && LMajor() && tp >= 15 && P.LTC <= 12 && RankAt(P.L, 4) >= kJack &&
        P.N >= 6 && PreemptSuitLen() <= 3 && P.NoSecond) {
        Bid(done, strain, '1', P.LS);
        return true;
    }
    const WideChar kingDoubleton = KingDoubletonSuit();
    if (ContractLevelChar() <= '3' && P.O < 'h' && BothMajorsGood(kNine) && sp >= 15 && PreemptSuitLen() <= 3 && kingDoubleton != '0' &&
        kingDoubleton != P.O) {
        RequestDouble();
        return true;
    }
    if (Prefs.Advanced && sp >= 15 && !IsPassedHand() && P.O > 'd' && P.NoSecond && PreemptSuitLen() <= 3 &&
        stopped >= 3 && IsBalanced()) {
        RequestDouble();
        return true;
    }
    if (ContractLevelChar() <= '3' && P.O < 'h' && (SpadeLen >= 7 || HeartLen >= 7) && HCP >= 13 && PreemptSuitLen() <= 1 && a >= 2) {
        Bid(done, strain, '1', P.LS);
        return true;
    }
    if (ContractLevelChar() <= '3' && sp >= 13 && ((SpadeLen >= 3 && P.O == 'h') || (HeartLen >= 3 && P.O == 's')) &&
        PreemptSuitLen() <= 2 && P.NoSecond && RhoHasPassed() && IsBalanced() && stopped >= 3 && IsBalancingSeat()) {
        RequestDouble();
        Intervener = BidLetter;
        return true;
    }
    return false;
}

} // namespace

void CallOverOppPreempt(bool& done, WideChar& strain)
{
    TCallRec first;
    OppFirstBid(first);
    P = TPreempt{};
    P.O = first.Strain;
    P.OL = first.Level;
    P.LTC = LosingTricksX2();
    P.L = LongestSuit();
    P.N = LongestSuitLen();
    P.LS = IsSuit(P.L) ? SuitToLetter(P.L) : 0;
    P.Their = IsSuit(LetterToSuit(P.O)) ? LetterToSuit(P.O) : 0;
    OppSecondBid(P.Second);
    P.NoSecond = P.Second.By == ' ' || P.Second.By == 0;
    GetBidderQuickTricks(QuickTricks);

    if (StrongActions(done, strain) || MediumActions(done, strain)) return;
    // A minor two-suiter of a passed partner's side with their suit
    // stopped stays out: the remaining actions are not tried.
    if (LMinor() && OMajor() && PartnerIsPassedHand() && ContractStrain() != P.LS && TotalPts < 15 && P.LTC >= 10 &&
        RankAt(P.L, 1) == kAce && RankAt(P.L, 3) <= kTen && SQ() < 10 && HasVoid() && StopsOppSuit(true))
        return;
    LaterActions(done, strain);
}

} // namespace kestrix
