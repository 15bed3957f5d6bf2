// The rebid after partner's jump shift: a passed partner's fitting jump
// (weaker and stronger hands), an unpassed partner's jump (competition after
// their take-out double, partner's 2NT and 3NT, support, the defences to
// their notrump), and the second stage that settles what is left.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/extras_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct JumpState : RebidCall {
    i32 StoppersHeld;
    i32 SuitsToStop;
    bool& ExtrasPassF;
    RebidValues V{};

    void Pass() { ExtrasPassF = true; }
};

// ---- A passed partner, fewer than 16 total points. Always ends the first stage.
void PassedPartnerWeaker(JumpState& j)
{
    const RebidValues& v = j.V;
    const WideChar second = SecondSuitChar();
    if (!Prefs.Basic && CallIs(v.OwnLast, '2', 't') && HCP < 13 && NoShortSuit() &&
        !(v.OwnFirst.Strain >= 'h' && !IsConvOn("ModernTkOutResponseF") && IsConvOn("LmtRF") && OppMadeTakeoutDbl())) {
        j.Pass();
    } else if ((v.OwnLast.Strain == 'h' || v.OwnLast.Strain == 's') && v.LastSuitLen >= 4) {
        j.Bid(v.OwnLast.Strain, '4');
        SetSideAgreedSuit(j.CallStrain);
    } else if (((v.OwnLast.Strain <= 'd' && j.StoppersHeld == 2 && j.SuitsToStop == 2) ||
                (CallIs(v.OwnLast, '2', 't') && j.StoppersHeld >= 2 && v.LongSuit == 0 && TopOfEqualLongSuits() == '0')) &&
               TotalPts >= 15 && !HasVoid()) {
        j.Bid('t', '3');
        if (ContractLevelChar() == '2') MarkJumpShift('t');
    } else if (HCP >= 14 && ContractLevelChar() <= '3' && v.OwnLast.Strain == 't' && v.OppLastStrain != ' ' &&
               v.OppLastStrain != v.LongLetter && Shape4333() && StopsOppSuit(true)) {
        j.BidNoLevel('t');
    } else if (v.FirstSuitLen < 8 && v.OwnFirst.Strain < 'h' && v.OwnLast.Strain == 't' && v.OppLastStrain == ' ' &&
               HasSingleton() && RankIn(SuitOfLength(1), 1) != kAce) {
        j.Pass();
    } else if (SideOvercaller() == BidLetter && v.OwnLast.Strain == 't' && v.LongLen < 6 && AdjPts < 19) {
        j.Pass();
    } else if (CallIs(v.OwnLast, '2', 't') && HCP <= 13 && NoShortSuit() && v.OwnFirst.Strain < 'h' && v.OppFirst.By == ' ' &&
               v.LongLen < 6 && IsMinorSuit(v.LongSuit)) {
        if (TotalPts >= 14 && j.SuitsToStop == 3 && j.StoppersHeld == 4)
            j.BidNoLevel('t');
        else
            j.Pass();
    } else if (AdjPts >= 15 && v.OwnLast.Strain == 't' && v.OppLastStrain == ' ' && second != 'b' && HCP > 13 &&
               v.OwnFirst.Strain >= 'h') {
        j.Bid(second, '1');
    } else if (v.LongLen < 6 && v.LastSuitLen >= 4 && ContractLevelChar() < '4' && ContractByLetter() != PartnerLetter() && ContractByLetter() != BidLetter &&
               ContractByLetter() != 'D' && v.OppLastStrain != ' ' && !StopsOppSuit(true)) {
        if (AdjPts >= 19 && v.OwnLast.Strain < 'h')
            j.Bid(v.OwnLast.Strain, '5');
        else
            j.BidNoLevel(v.OwnLast.Strain);
        SetSideAgreedSuit(v.OwnLast.Strain);
    } else if (TotalPts >= 13 && CallIs(v.OwnLast, '2', 't') && v.OppLastStrain == ' ' && IsBalanced()) {
        j.Bid('t', '1');
    } else if (v.LastSuitLen >= 4 && v.OwnFirst.Strain == 'd' && v.OwnLast.Strain == 'c' && v.OppLastStrain == ' ' &&
               v.LongLen < 6 && AdjPts >= 17 && IsConvOn("Forcing1NTF")) {
        j.Bid('c', '5');
        SetSideAgreedSuit('c');
        MarkSideJumpBid();
    } else if (v.FirstSuitLen < 6 && CallIs(v.OwnLast, '3', 'c') && v.OppLastStrain == ' ' && AdjPts < 17 &&
               PartnerHoldsContract() && v.LastSuitLen == 2 && RankAt(kClubs, 1) >= kQueen && IsConvOn("DruryF")) {
        j.Pass();
    } else if (v.FirstSuitLen < 6 && CallIs(v.OwnLast, '3', 'c') && v.OppLastStrain == ' ' && AdjPts >= 14 &&
               PartnerHoldsContract() && v.LastSuitLen >= 3 && RankAt(kClubs, 1) >= kQueen) {
        j.BidNoLevel('c');
        SetSideAgreedSuit('c');
    } else if (v.FirstSuitLen >= 5) {
        j.CallStrain = v.OwnFirst.Strain;
        Auction.NewLevel = '1';
        if (v.OppLastStrain == ' ' && v.LongLen >= 6 && IsMajorSuit(v.LongSuit) && AdjPts >= 15 &&
            CallIs(v.OwnLast, '2', 't') && RankAt(v.LongSuit, 2) >= kJack) {
            Auction.NewLevel = '4';
        } else if (v.OppLastStrain == ' ' && v.LongLen >= 5 && IsMajorSuit(v.LongSuit) && AdjPts >= 14 &&
                   RankAt(v.LongSuit, 2) >= kJack && !IsConvOn("DruryF")) {
            Auction.NewLevel = '4';
        } else if ((v.OwnLast.Strain == 'h' || v.OwnLast.Strain == 's') && IsMinorSuit(v.LongSuit) &&
                   v.FirstSuitLen <= 5 && v.OppLastStrain == ' ' && v.LastSuitLen >= 1 && HCP < 12 &&
                   RhoIsPassedHand() && LhoIsPassedHand()) {
            j.Pass();
        }
        j.Decided = true;
    } else if ((v.OwnLast.Strain == 'h' || v.OwnLast.Strain == 's') && v.OppLastStrain == ' ' && v.LastSuitLen >= 3 &&
               AdjPts >= 15) {
        if (v.OwnLast.Level == '2') MarkSideJumpBid();
        j.Bid(v.OwnLast.Strain, '4');
        SetSideAgreedSuit(j.CallStrain);
    } else if (v.OwnFirst.Strain < 'h' && (v.OwnLast.Strain == 'h' || v.OwnLast.Strain == 's') &&
               v.OppLastStrain == ' ' && v.LastSuitLen == 2 && RankAt(CurSuit, 2) >= kQueen && AdjPts >= 15) {
        j.BidNoLevel(v.OwnLast.Strain);
        SetSideAgreedSuit(j.CallStrain);
    } else {
        j.Pass();
    }
}

// ---- A passed partner, 16 total points or more. Always ends the first stage.
void PassedPartnerStronger(JumpState& j)
{
    const RebidValues& v = j.V;
    const WideChar second = SecondSuitChar();
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && v.LongSuit != kClubs && v.LongSuit > 0 &&
                                           KingFirstOrSecond(v.LongSuit));
    const bool fit = v.LastSuitLen >= 3 || (v.LongLen > 0 && LongScore(v) >= 10);
    if (v.LongLen >= 5 && RankAt(v.LongSuit, 2) == kKing && AdjPts >= 22 && CallIs(v.OwnLast, '2', 't') &&
        v.OppLastStrain == ' ' && second != 'b') {
        j.BidNoLevel(second);
    } else if (aces && fit && AdjPts >= 22 && HCP >= 17) {
        StartAceAsk(j.Decided, j.CallStrain);
        if (v.OwnLast.Strain == 't' && ((v.LongLen >= 6 && IsMajorSuit(v.LongSuit)) || v.LongLen >= 8))
            SetSideAgreedSuit(v.LongLetter);
    } else if ((v.LastSuitLen >= 3 && v.OwnLast.Strain >= 'h') || (v.LastSuitLen >= 4 && v.OwnLast.Strain < 'h')) {
        j.Bid(v.OwnLast.Strain, v.OwnLast.Strain >= 'h' ? '4' : '5');
        SetSideAgreedSuit(j.CallStrain);
    } else if (v.OwnLast.Strain <= 'd' && j.StoppersHeld == 2 && j.SuitsToStop == 2 && !HasVoid()) {
        j.Bid('t', '3');
        if (ContractLevelChar() == '2') MarkJumpShift('t');
    } else if (v.FirstSuitLen >= 6 && ContractLevelChar() < '3' && (v.OwnFirst.Strain == 'h' || v.OwnFirst.Strain == 's') &&
               HCP >= 15 && v.OwnLast.Strain == 't' && RhoIsPassedHand() && v.OppLastStrain == ' ' &&
               (CountAces() >= 2 ||
                (CountAces() == 1 && v.LongSuit > 0 && (KingFirstOrSecond(v.LongSuit) || RankAt(v.LongSuit, 6) >= 7))) &&
               (AdjPts >= 22 || (AdjPts >= 19 && HasVoid())) && second != 'b') {
        j.Bid(second, '1');
    } else if (v.FirstSuitLen >= 6 && ContractLevelChar() < '3' && (v.OwnFirst.Strain == 'h' || v.OwnFirst.Strain == 's') &&
               HCP >= 15 && v.OwnLast.Strain == 't' && RhoIsPassedHand() && IsConvOn("DruryF")) {
        j.Bid(v.OwnFirst.Strain, '4');
    } else if (ContractLevelChar() < '3' && v.OwnFirst.Strain < 'h' && v.LongLen < 7 && v.OwnLast.Strain == 't' && !HasVoid()) {
        j.Bid('t', '1');
    } else if (ContractLevelChar() <= '3' && v.OwnFirst.Strain < 'h' && v.LastSuitLen < 3 && v.OwnLast.Strain != 't' && HCP >= 16 &&
               NewBiddableSuit() != 'b' && NewBiddableSuit() > ContractStrain()) {
        j.Bid(NewBiddableSuit(), '1');
    } else if (CallIs(v.OwnLast, '2', 't') && PartnerJumpShifted() && HCP >= 14 && v.LongLen < 6 && !HasVoid() &&
               NewBiddableSuit() < 'h') {
        j.BidNoLevel('t');
    } else if (v.FirstSuitLen >= 4) {
        j.CallStrain = v.OwnFirst.Strain;
        Auction.NewLevel = '1';
        if (ContractLevelChar() == '3' && v.FirstSuitLen >= 6 && AdjPts >= 19 && v.OwnFirst.Strain < 'h' && LongScore(v) >= 10)
            Auction.NewLevel = '5';
        else if (ContractLevelChar() <= '3' && PartnerHoldsContract() && CallIs(v.OwnLast, '2', 't') && v.FirstSuitLen > 6 &&
                 AdjPts >= 19 && v.OwnFirst.Strain >= 'h' && LongScore(v) >= 10)
            Auction.NewLevel = '4';
        j.Decided = true;
    } else {
        j.Pass();
    }
}

// ---- An unpassed partner: one chain, the first rule that fires ends it.
bool SupportFromLength(const RebidValues& v)
{
    if (v.LastSuitLen >= 3) return true;
    if (v.LastSuitLen == 2 && v.OwnLast.Strain >= 'h') return true;
    return v.LastSuitLen == 2 && v.OwnLast.Strain <= 'd' && RankAt(v.LastSuitNum, 1) >= kJack;
}

bool UnpassedAfterTakeout(JumpState& j)
{
    const RebidValues& v = j.V;
    if (!OppMadeTakeoutDbl()) return false;
    if (!OppJumpShifted() && ContractLevelChar() < '4' && v.OppSecond.Strain != v.OwnLast.Strain && !RhoHasPassed() &&
        SupportFromLength(v)) {
        j.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(j.CallStrain);
    } else if (PartnerHoldsContract() && v.FirstSuitLen >= v.LastSuitLen && v.OwnLast.By == PartnerLetter() &&
               v.OwnFirst.By == PartnerLetter() && v.OwnLast.Strain != v.OwnFirst.Strain && v.LongLen < 8 &&
               TotalPts < 16) {
        j.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(j.CallStrain);
    } else if (v.LastSuitLen >= 4 && AdjPts >= 4 && v.OwnLast.Strain >= 'h' && ContractLevelChar() < '3' && PartnerHoldsContract() &&
               v.OwnLast.By == v.OwnFirst.By && v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnFirst.Strain < 'h') {
        j.BidNoLevel(v.OwnLast.Strain);
        SetSideAgreedSuit(j.CallStrain);
    } else if (v.LongLen < 8 && TotalPts < 16) {
        j.Pass();
    } else if ((v.LongLen >= 7 || (v.LongLen == 6 && IsMajorSuit(v.LongSuit))) && TotalPts >= 16) {
        j.Bid(v.LongLetter, '1');
    } else {
        return false;
    }
    return true;
}

bool UnpassedLongSuits(JumpState& j)
{
    const RebidValues& v = j.V;
    const WideChar second = SecondSuitChar();
    if (AdjPts < 22 && v.OwnFirst.Strain < 'h' && ContractLevelChar() <= '3' && TotalPts >= 15 && v.OppLastStrain != ' ' &&
        (v.LongLen == 5 || v.LongLen == 6) && v.AgreedStrain == 'b' && second <= 'd' && CallIs(v.OwnLast, '2', 't') &&
        !HasVoid()) {
        j.Bid('t', '1');
    } else if (v.FirstSuitLen == 6 && v.OwnFirst.Strain < 'h' && ContractLevelChar() <= '4' &&
               (v.OwnLast.Strain == 'h' || v.OwnLast.Strain == 's') && v.AgreedStrain == 'b' && AdjPts >= 16 &&
               v.LastSuitLen == 3 && HasVoid() && SuitOfLength(0) == v.OppFirst.Strain) {
        j.Bid(v.OppLastStrain, '1');
        SetSideCallFlag();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    } else if (v.OppFirst.By == ' ' && v.FirstSuitLen >= 6 && v.AgreedStrain == 'b' && AdjPts >= 19 &&
               RankAt(v.LongSuit, 3) == kQueen && v.OwnLast.Strain == 't' && HasVoid()) {
        j.Bid(v.LongLetter, '6');
    } else if (v.FirstSuitLen >= 6 && v.AgreedStrain == 'b' && second >= 'h' && CallIs(v.OwnLast, '2', 't') &&
               v.OwnFirst.Strain < 'h') {
        j.BidNoLevel(v.LongLetter);
    } else if (v.OppFirst.By == ' ' && v.OwnFirst.Strain >= 'h' && ContractLevelChar() < '4' && v.FirstSuitLen >= 6 &&
               v.AgreedStrain == 'b' && RankAt(v.LongSuit, 2) >= kJack && second != 'b' && second < v.OwnLast.Strain &&
               AdjPts < 19 && IsConvOn("ACOLF")) {
        j.Bid(v.LongLetter, '4');
    } else if (v.FirstSuitLen >= 6 && OppOvercaller() != ' ' && TotalPts >= 16 && v.AgreedStrain == 'b' &&
               IsMajorSuit(v.LongSuit) && v.OwnLast.Strain == 't' && second < 'h') {
        j.BidNoLevel(v.LongLetter);
    } else if (v.FirstSuitLen >= 6 && v.AgreedStrain == 'b' && AdjPts >= 16 && second != 'b') {
        j.BidNoLevel(second);
        if (CallIs(v.OwnLast, '3', 't') && AdjPts >= 21) {
            Auction.NewLevel = '5';
            MarkJumpShift(second);
        }
    } else if (v.FirstSuitLen >= 6 && ContractLevelChar() >= '3' && SideOvercaller() == BidLetter && TotalPts < 10) {
        j.Pass();
    } else if (v.FirstSuitLen >= 6 && TotalPts >= 10 && v.OppSecond.By != ' ' && v.AgreedStrain == 'b' &&
               IsMajorSuit(v.LongSuit) && v.OwnLast.Strain <= 'h' && second == 'b' && v.LastSuitLen >= 1 &&
               PartnerHoldsContract() && IsGameReached() && (v.LongLen < 7 || LongScore(v) < 10)) {
        j.Pass();
    } else if (v.FirstSuitLen >= 6 && (v.OppLastStrain == ' ' || TotalPts >= 10) && v.AgreedStrain == 'b' &&
               IsMajorSuit(v.LongSuit) && v.OwnLast.Strain <= 'h' && second == 'b') {
        j.CallStrain = v.OwnFirst.Strain;
    } else {
        return false;
    }
    return true;
}

bool UnpassedFitsAndNotrump(JumpState& j)
{
    const RebidValues& v = j.V;
    const WideChar newSuit = NewBiddableSuit();
    if (Prefs.Advanced && TotalPts >= 13 && CountAces() >= 1 && v.LastSuitLen == 3 && v.OwnLast.Strain <= 'd' &&
        v.OwnFirst.Strain <= 'd' && v.AgreedStrain == 'b' && ContractLevelChar() <= '4' && IsBalanced()) {
        StartAceAsk(j.Decided, j.CallStrain);
        return true;
    }
    if (ContractLevelChar() <= '3' && IsPassedHand() && LhoIsPassedHand() && PartnerJumpShifted() && OppOvercaller() != ' ' &&
        v.AgreedStrain == 'b' && v.LastSuitLen < 4 && v.OwnLast.Strain <= 'd' && !PartnerHoldsContract() && ContractByLetter() != 'D' &&
        v.OwnLast.By == v.OwnFirst.By && v.OwnLast.Strain != v.OwnFirst.Strain && v.OppFirst.By == v.OppSecond.By &&
        v.FirstSuitLen >= v.LastSuitLen) {
        j.Decided = true;
        if ((AdjPts > 5 && v.LastSuitLen > 2) || (AdjPts >= 2 && v.FirstSuitLen >= 3 && ContractStrain() < v.OwnFirst.Strain)) {
            j.CallStrain = v.OwnFirst.Strain;
            SetSideAgreedSuit(j.CallStrain);
        } else {
            j.Pass();
        }
        return true;
    }
    if (v.AgreedStrain == 'b' && v.LastSuitLen < 4 && v.OwnLast.Strain <= 'd' && ContractLevelChar() <= '3' && IsBalanced()) {
        j.Bid('t', '1');
        return true;
    }
    if (OppMadeTakeoutDbl() && v.LastSuitLen == 3 && v.OwnLast.Strain >= 'h' && !IsConvOn("ACOLF") && AdjPts >= 17 &&
        newSuit != 'b' && (RankIn(newSuit, 3) == kQueen || (RankIn(newSuit, 2) >= kQueen && LenIn(newSuit) >= 5))) {
        j.CallStrain = newSuit;
        MarkJumpShift(newSuit);
        Auction.NewLevel = ContractLevelPlus(j.CallStrain < ContractStrain() ? 2 : 1);
        SetSideCallFlag();
        SetSideFlag(true);
        j.Decided = true;
        return true;
    }
    if (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && !IsConvOn("ACOLF") && RankAt(v.LastSuitNum, 1) >= kJack)) {
        j.CallStrain = v.OwnLast.Strain;
        SetSideAgreedSuit(j.CallStrain);
        Auction.NewLevel = '1';
        if ((SideOvercaller() == BidLetter && AdjPts >= 9 && AdjPts <= 15) || OppMadeTakeoutDbl()) {
            Auction.NewLevel = '4';
            if (ContractLevelChar() == '2') MarkSideJumpBid();
        } else if (v.OwnLast.By == v.OwnFirst.By && IsMinorSuit(v.LastSuitNum) && AdjPts >= 8 && v.LastSuitLen >= 6 &&
                   RankAt(v.LastSuitNum, 1) >= kQueen && RankAt(v.LastSuitNum, 2) >= kTen) {
            Auction.NewLevel = '5';
            if (ContractLevelChar() == '3') MarkSideJumpBid();
        }
        j.Decided = true;
        return true;
    }
    return false;
}

bool UnpassedBalancedAnswers(JumpState& j)
{
    const RebidValues& v = j.V;
    const bool twoNT = CallIs(v.OwnLast, '2', 't');
    if (Prefs.Advanced && ContractLevelChar() <= '3' && HCP >= 14 && v.AgreedStrain == 'b' && twoNT && SpadeLen < 4 &&
        HeartLen < 4 && v.LongSuit == 0 && IsBalanced()) {
        j.Bid('t', '1');
    } else if (Prefs.Advanced && HCP >= 14 && v.AgreedStrain == 'b' && twoNT && IsBalanced() &&
               (TotalPts < 13 || v.LongLen < 5) && v.OppLastStrain != ' ' && StopsOppSuit(false)) {
        j.Bid('t', '1');
    } else if (Prefs.Advanced && HCP < 14 && v.AgreedStrain == 'b' && twoNT && IsBalanced() &&
               (TotalPts < 12 || v.LongLen < 5) && !IsConvOn("TwoStrongBidF")) {
        j.Pass();
    } else if (AdjPts > 12 && v.AgreedStrain == 'b' && ContractLevelChar() == '2' &&
               (v.OwnLast.Strain == 'h' || v.OwnLast.Strain == 's') && v.LastSuitLen >= 3 && v.OppLastStrain == ' ' &&
               PartnerJumpShifted() && IsConvOn("ACOLF")) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        if (AdjPts >= 16 && CountAces() >= 2 && !AceAskUnsuitable())
            StartAceAsk(j.Decided, j.CallStrain);
        else
            j.BidNoLevel(v.OwnLast.Strain);
    } else if (Prefs.Advanced && TotalPts < 16 && v.AgreedStrain == 'b' && ContractLevelChar() <= '2' && v.OwnLast.Strain != 't' &&
               IsBalanced()) {
        j.Bid('t', '1');
    } else if (TotalPts < 18 && v.OppLastStrain == ' ' && v.LongLen < 8 && v.AgreedStrain == 'b' && twoNT && NoShortSuit() &&
               v.OwnFirst.Strain < 'h' && !IsConvOn("ACOLF") && HCP >= 13 && (v.LongSuit == 0 || IsMinorSuit(v.LongSuit)) &&
               !IsConvOn("LmtRF")) {
        j.Bid('t', '1');
    } else if (Prefs.Advanced && PartnerHoldsContract() && ContractLevelChar() == '2' && TotalPts >= 7 && v.LongLen < 7 &&
               v.AgreedStrain == 'b' && twoNT && NoShortSuit() && v.OwnFirst.Strain < 'h' && !IsConvOn("ACOLF") &&
               IsMinorSuit(v.LongSuit) && v.OwnLast.By == v.OwnFirst.By && v.OppLastStrain != ' ' && IsPassedHand()) {
        j.Bid('t', '1');
    } else if (AdjPts >= 17 && v.LongLen >= 7 && IsMinorSuit(v.LongSuit) && LongScore(v) >= 10 && v.AgreedStrain == 'b' &&
               twoNT && v.OwnFirst.Strain < 'h' && v.OppLastStrain != ' ' && (HasVoid() || HasSingleton())) {
        j.Bid(v.LongLetter, '5');
    } else if (Prefs.Advanced && TotalPts < 16 && v.LongLen < 8 && v.AgreedStrain == 'b' && twoNT && !HasVoid() &&
               v.OwnFirst.Strain < 'h' && !IsConvOn("ACOLF") &&
               (HCP < 13 || IsMajorSuit(v.LongSuit) || (HasSingleton() && v.LongSuit == 0) ||
                (HasSingleton() && v.LongLen >= 7)) &&
               (TotalPts < 13 || SpadeLen >= 4 || HeartLen >= 4 || HasSingleton()) && (TotalPts < 13 || v.LongLen >= 5)) {
        j.Pass();
    } else if (v.OppFirst.Level >= '3' && ContractLevelChar() > '4' && PartnerHoldsContract() && HoldsCard(CurSuit, 1)) {
        j.Pass();
    } else {
        return false;
    }
    return true;
}

bool DefenceToNotrump()
{
    return IsConvOn("BrozelF") || IsConvOn("CappellettiF") || IsConvOn("D_O_N_TF") || IsConvOn("NaturalF");
}

bool UnpassedLastRules(JumpState& j)
{
    const RebidValues& v = j.V;
    const bool threeNT = CallIs(v.OwnLast, '3', 't');
    const bool twoNT = CallIs(v.OwnLast, '2', 't');
    if (DefenceToNotrump() && v.OppFirst.Strain == 't' && v.AgreedStrain == 'b' && ContractLevelChar() < '4' &&
        (v.OwnLast.Strain == 'h' || v.OwnLast.Strain == 's') && v.LastSuitLen >= 2 && AdjPts >= 4 &&
        v.OwnFirst.By == 'D' && IsPassedHand() && OppFirstBidByLHO()) {
        j.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(j.CallStrain);
        return true;
    }
    if (Prefs.Advanced && v.OwnFirst.Strain <= 'd' && v.OppLastStrain != ' ' && HCP < 16 && threeNT && IsBalanced()) {
        j.Pass();
        return true;
    }
    if (v.FirstSuitLen >= 6 && (v.OppLastStrain == ' ' || (TotalPts >= 10 && v.LongLetter != v.OppLastStrain)) &&
        v.AgreedStrain == 'b' && IsMajorSuit(v.LongSuit) && v.OwnLast.Strain >= 'h' && RankAt(v.LongSuit, 1) >= kQueen &&
        RankAt(v.LongSuit, 2) >= kTen) {
        j.Bid(v.OwnFirst.Strain, '1');
        return true;
    }
    if ((SideOvercaller() == BidLetter && threeNT && NoShortSuit()) ||
        (threeNT && v.OppFirst.Level == '2' && OppOpenedWeakTwo() && !HasVoid())) {
        j.Pass();
        return true;
    }
    if (threeNT && v.LongLen < 6 && TotalPts >= 19 && v.OppLastStrain == ' ' &&
        PickUnbidSuit(v.OwnFirst.Strain, j.CallStrain) && j.CallStrain < 'h' && j.CallStrain != 'b' &&
        PartnerHoldsContract() && !IsConvOn("ACOLF") && IsConvOn("Jacoby2NT") && Prefs.Advanced &&
        ((CountAces() >= 3 && CountKings() >= 2) || (CountAces() >= 2 && CountKings() >= 3))) {
        SwitchSideToGerber();
        j.Bid('c', '4');
        return true;
    }
    const bool range = IsConvOn("ACOLF") ? (TotalPts == 17 || TotalPts == 18) : (TotalPts == 18 || TotalPts == 19);
    if (twoNT && range && (IsBalanced() || (!IsNot5422() && SpadeLen == 2 && HeartLen == 2)) && PartnerJumpShifted()) {
        j.Bid('t', '4');
        return true;
    }
    if (twoNT && v.OwnFirst.Strain < 'h' && HCP < 13 && IsBalanced() && v.LongLen == 0 && PartnerJumpShifted()) {
        j.Pass();
        return true;
    }
    if (threeNT && HCP >= 19 && v.OppLastStrain == ' ' && v.LongLen < 6 && v.LongSuit > 0 && LongScore(v) >= 10 &&
        PartnerJumpShifted()) {
        SwitchSideToGerber();
        j.Bid('c', '4');
        return true;
    }
    if (v.OwnLast.Strain != 't' && v.OwnLast.Level == '2' && IsConvOn("ACOLF") && HCP >= 15 && IsBalanced() &&
        PartnerJumpShifted()) {
        j.BidNoLevel('t');
        SetSideCallFlag();
        return true;
    }
    // A new suit; the strain found stays written when the rule stops short.
    if (!PickUnbidSuit(v.OwnFirst.Strain, j.CallStrain)) return true;
    if ((j.CallStrain == 'c' && v.OwnLast.Strain == 't') ||
        (threeNT && HCP < 19 && NoShortSuit() && PartnerJumpShifted() && j.CallStrain < 'h'))
        return true;
    Auction.NewLevel = '1';
    j.Decided = true;
    return true;
}

void UnpassedPartner(JumpState& j)
{
    if (UnpassedAfterTakeout(j) || UnpassedLongSuits(j) || UnpassedFitsAndNotrump(j) || UnpassedBalancedAnswers(j))
        return;
    UnpassedLastRules(j);
}

// ---- The second stage.
void SecondStage(JumpState& j)
{
    const RebidValues& v = j.V;
    if (j.Decided) return;
    const bool threeNT = CallIs(v.OwnLast, '3', 't');
    const bool twoNT = CallIs(v.OwnLast, '2', 't');
    if (!j.ExtrasPassF && v.OwnFirst.Strain != 'c' && ContractLevelChar() < '4' && v.FirstSuitLen >= 6 && v.OwnLast.Strain == 't' &&
        (AdjPts >= 22 || (AdjPts >= 18 && HasSingleton() && !HasSingletonKQJ())) &&
        (CountAces() >= 2 || (CountAces() == 1 && v.LongSuit > 0 && KingFirstOrSecond(v.LongSuit)))) {
        SwitchSideToGerber();
        j.Bid('c', '4');
        return;
    }
    if (HCP >= 14 && v.FirstSuitLen == 6 && v.OwnFirst.Strain < 'h' && threeNT && j.StoppersHeld == 3 &&
        j.SuitsToStop == 3 && NoShortSuit()) {
        j.Pass();
        j.Decided = true;
        return;
    }
    if (v.LongLen < 7 && IsMinorSuit(v.LongSuit) && v.OppLastStrain == ' ' && twoNT && !HasVoid() && HCP >= 13 && HCP <= 14 &&
        PartnerJumpShifted()) {
        j.BidNoLevel('t');
        return;
    }
    const bool ownLevel = (ContractLevelChar() < '5' && !(threeNT && v.OwnFirst.Strain == 'c' && v.FirstSuitLen < 8)) ||
                          (ContractLevelChar() == '5' && ContractStrain() < v.OwnFirst.Strain);
    if (v.FirstSuitLen >= 6 && ownLevel &&
        !(twoNT && v.OwnFirst.Strain <= 'd' && v.FirstSuitLen < 7 && v.OppFirst.By == ' ' && !HasVoid() && HCP < 16)) {
        j.BidNoLevel(v.OwnFirst.Strain);
        return;
    }
    if (ContractLevelChar() >= '4') return;
    if (v.OppLastStrain != ' ' && twoNT && PartnerHoldsContract() && v.OwnFirst.By == BidLetter && SideOvercaller() == ' ' &&
        HCP >= 14 && Shape4333()) {
        j.BidNoLevel('t');
        return;
    }
    if (v.OppLastStrain != ' ' && !StopsOppSuit(true) && v.OwnFirst.By == BidLetter && SideOvercaller() == ' ' &&
        !IsGameReached()) {
        j.BidNoLevel(v.OwnFirst.Strain);
        return;
    }
    j.CallStrain = 't';
    if (v.OwnLast.Strain == 't' && v.OwnLast.Level >= '2' && v.OppLastStrain == ' ' && IsConvOn("TwoStrongBidF") &&
        HCP >= 19 && IsBalanced() && CountStoppedSuits(true) == 4) {
        Auction.NewLevel = v.OwnLast.Level == '3' || HCP >= 23 ? '7' : '6';
    } else if (twoNT && v.OppLastStrain == ' ' && (HCP >= 21 || (HCP >= 18 && HCP <= 20 && !IsConvOn("ACOLF"))) &&
               Shape4333()) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    } else if (HCP < 16 && threeNT && NoShortSuit()) {
        j.Pass();
    }
    j.Decided = true;
}

} // namespace

void NonTwoOverOneExtras2(i32 stoppersHeld, i32 suitsToStop, bool& decided, bool& extrasPassF, WideChar& strain)
{
    JumpState j{{decided, strain}, stoppersHeld, suitsToStop, extrasPassF};
    LoadRebidValues(j.V);
    if (SideOvercaller() != ' ' && j.V.OwnLast.Level >= '6' && SideSlamStage() == ' ') {
        j.Pass();
    } else if (PartnerIsPassedHand()) {
        if (TotalPts < 16)
            PassedPartnerWeaker(j);
        else
            PassedPartnerStronger(j);
    } else {
        UnpassedPartner(j);
    }
    SecondStage(j);
}

} // namespace kestrix
