// The last rules of the third-call decider: the overcaller's rebid when
// every other seat is a passed hand, the weak notrump overcaller's pass,
// and the decider's end: the hand-over to the later rule sets, the making
// of the call and the side's records.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/third_call_fallback.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

const WideChar& CLevel() { return Auction.Contract.Level; }
bool OthersAllPassed() { return LhoIsPassedHand() && RhoIsPassedHand() && PartnerIsPassedHand(); }

void Bid(ThirdCallState& s, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    s.CallStrain = strain;
    s.Decided = true;
}

void DoubleNow(ThirdCallState& s)
{
    MarkPenaltyDbl();
    s.Decided = true;
    MakeDoubleCall();
    if (CallFlags[0]) FinishCall();
    s.Ended = true;
}

// The side's third bid is kept only when this seat's bid now stands: a
// pass, or a hand-over that made no call, books nothing.
void KeepThirdBid()
{
    if (Auction.Contract.By == BidLetter) StoreSideThirdBid();
}

// ---- The overcaller's own suit, every other seat passed.
bool RebidOwnSuitOverPasses(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !BidderIsIntervener() || SideOvercaller() != BidLetter || AdjPts < 16) return false;
    if (!(v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(v.LastSuitNum, 1) >= kJack))) return false;
    if (!OthersAllPassed()) return false;
    Bid(s, v.OwnLast.Strain, '1');
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

// ---- The lone overcaller, first rules (true: the group has ended).
bool LoneOvercallerOpeningRules(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (OppMadeTakeoutDbl() && Doubler == ' ') return true;
    if (v.OwnLast.Strain != 'b' && v.OwnLast.Strain < v.OwnFirst.Strain && CLevel() == '2' && v.OppFirst.By == ' ') {
        ThirdCallFallback(false, s.CallStrain, s.StoppersHeld, s.SuitsToStop);
        if (v.OwnFirst.Strain != 't' && !PassChosenF) KeepThirdBid();
        s.Ended = true;
        return true;
    }
    if (TotalPts < 19 && v.AgreedStrain == 'b' && v.OwnLast.Level == '3' && v.OwnLast.Strain == 't' &&
        v.OwnFirst.Strain < 'h' && PartnerJumpShifted() && !HasVoid()) {
        PassNow(s);
        return true;
    }
    if (v.OwnFirst.Level == '2' && IsMajorStrain(v.AgreedStrain) && AdjPts >= 15 && CLevel() == '3' &&
        v.OppFirst.Strain != 't' && !HoldsCard(OppFirstBidSuit(), 2)) {
        BidNoLevel(s, v.OwnLast.Strain);
        return true;
    }
    if (v.OwnFirst.Strain == 't' && v.OwnLast.Strain == 't' && TotalPts < 14 &&
        (!IsConvOn("ACOLF") || IsConvOn("MajOnly"))) {
        PassNow(s);
        return true;
    }
    if (v.OwnLast.Level == '3' && v.OwnLast.Strain == 'c' && v.LastSuitLen < 3 && v.OppFirst.By == ' ' &&
        v.OwnFirst.Level == '1' && v.OwnFirst.Strain == 'd' && v.AgreedStrain == 'b' && PartnerJumpShifted() &&
        HCP >= 16 && !HasVoid() && (HasStopper(kSpades) || HasStopper(kHearts))) {
        BidNoLevel(s, 't');
        return true;
    }
    // Without the strength to go on the decision goes to the end undecided.
    if (v.OwnLast.Strain != 'b') {
        if ((v.AgreedStrain != 'b' && AdjPts < 16) || (v.AgreedStrain == 'b' && TotalPts < 19)) return true;
    }
    return false;
}

bool RaiseOrJumpInPartnersMajor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.LastSuitLen < 4 || CLevel() != '1' || !IsMajorStrain(v.OwnLast.Strain))
        return false;
    if (AdjPts >= 20) {
        Bid(s, v.OwnLast.Strain, '4');
    } else if (AdjPts >= 16) {
        Bid(s, v.OwnLast.Strain, '3');
        MarkSideJumpBid();
    } else {
        Bid(s, v.OwnLast.Strain, '1');
    }
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

bool NotrumpOnAgreedMinor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const bool inverted = IsConvOn("VelInvMinorR");
    if (!((inverted && CLevel() == '3' && SideJumpBid()) || (!inverted && CLevel() == '2'))) return false;
    if (HCP < 18 || !IsMinorStrain(v.AgreedStrain) || !PartnerHoldsContract() || v.OppFirst.By != ' ') return false;
    if (!IsBalanced() || CountStoppedSuits(true) != 4) return false;
    BidNoLevel(s, 't');
    if (CLevel() == '2') {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    }
    return true;
}

bool LimitRaiseAccepted(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsConvOn("LmtRF") || v.AgreedStrain == 'b' || AdjPts < 15 || !SideJumpBid() || IsGameReached()) return false;
    if (!IsMajorStrain(v.AgreedStrain) && AdjPts < 18) return false;
    Bid(s, v.OwnLast.Strain, '1');
    return true;
}

bool AfterOwnJumpShift(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain == 'b' || AdjPts < 15 || v.OwnFirst.Strain != v.OwnLast.Strain) return false;
    if (!HasJumpShifted() || IsGameReached()) return false;
    Bid(s, v.AgreedStrain, '1');
    return true;
}

// An agreed major with slam values: ace asks, cue bids and game.
void AgreedMajorWithSlamValues(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const bool blackwood = IsConvOn("BlackWoodF");
    const bool aceAskShape = (blackwood && HasSingletonNotHonour()) ||
                             (IsConvOn("GerberF") && (HasVoid() || HasSingletonNotHonour()));
    if (aceAskShape && AdjPts >= 22 && AcesForSlamWithTrumpKing() && RankAt(v.LastSuitNum, 1) >= kQueen &&
        (TotalPts >= 22 || !PartnerIsPassedHand() || !HasSideSuitWithoutTwoHonours())) {
        StartAceAsk(s.Decided, s.CallStrain);
        return;
    }
    const i32 aces = CountAces();
    const bool voidOutside = SuitOfLength(0) != v.OwnLast.Strain && aces == 2 && RankAt(v.LastSuitNum, 1) != kAce;
    if (Prefs.Advanced && AdjPts >= 19 && HasVoid() && (voidOutside || aces == 3) && PartnerIsPassedHand() &&
        PartnerJumpShifted() && !IsConvOn("DruryF")) {
        Bid(s, v.AgreedStrain, '6');
        return;
    }
    if (CLevel() == '2' || (CLevel() == '3' && ContractStrain() < v.AgreedStrain)) {
        Bid(s, v.AgreedStrain, '4');
        if (v.AgreedStrain == ContractStrain()) MarkSideJumpBid();
        return;
    }
    if (blackwood && (HasSingleton() || HasVoid()) && !HasSingletonKQJ() && AdjPts >= 21 && AcesForSlamWithTrumpKing() &&
        RankAt(v.LastSuitNum, 1) >= kQueen && SideJumpBid() && !IsConvOn("LmtRF")) {
        const WideChar cue = AceControlCueBid();
        if (cue != '0') {
            BidNoLevel(s, cue);
            MarkSideCueBid();
        } else {
            StartAceAsk(s.Decided, s.CallStrain);
        }
        return;
    }
    TCallRec second;
    SideSecondBid(second);
    if (CLevel() == '4' && ContractStrain() > v.AgreedStrain && second.Level < '3' && AdjPts <= 20) {
        DoubleNow(s);
        return;
    }
    if (v.LastSuitLen >= 6 && AdjPts >= 21 && v.OwnLast.Level == '3' && IsEnemyConvOn("weak_OvercallF") &&
        blackwood && HasSingletonNotHonour() && SuitOfLength(1) == v.OppLastStrain && aces >= 2 &&
        OthersAllPassed() && (TotalPts >= 22 || !HasSideSuitWithoutTwoHonours()) && !AceAskUnsuitable()) {
        StartAceAsk(s.Decided, s.CallStrain);
        return;
    }
    BidNoLevel(s, v.AgreedStrain);
}

// An agreed suit below slam values, or a minor.
void AgreedSuitWithValues(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (IsMinorStrain(v.AgreedStrain) && HCP >= 19 && OthersAllPassed() && SuitOfLength(1) == v.OppFirst.Strain &&
        !IsNot4441() && CountStoppedSuits(true) == 4) {
        BidNoLevel(s, v.OppFirst.Strain);
        SetSideCallFlag();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return;
    }
    const bool gameTry = AdjPts >= 16 && !IsGameReached() && IsMajorStrain(v.AgreedStrain) &&
                         OppOvercaller() != ' ' && OthersAllPassed();
    if (AdjPts >= 19 || gameTry) {
        BidNoLevel(s, v.AgreedStrain);
        if (CLevel() == '2') {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        return;
    }
    if (IsGameReached() || (AdjPts < 17 && CLevel() == '2')) {
        const bool ownStrain = v.AgreedStrain == ContractStrain();
        const bool theirFive = CLevel() == '5' && !PartnerHoldsContract() && AdjPts < 19;
        if (PartnerIsPassedHand() && (ownStrain || theirFive)) {
            PassNow(s);
            return;
        }
    }
    BidNoLevel(s, v.AgreedStrain);
}

bool AgreedSuitWithStrength(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain == 'b') return false;
    if (!(AdjPts >= 19 || (AdjPts >= 16 && IsMajorStrain(v.AgreedStrain)))) return false;
    Auction.NewLevel = '1';
    if (AdjPts >= 19 && IsMajorStrain(v.AgreedStrain))
        AgreedMajorWithSlamValues(s);
    else
        AgreedSuitWithValues(s);
    return true;
}

bool RaisePartnersMajor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.LastSuitLen < 4 || v.OwnLast.Strain < 'h' || AdjPts < 16) return false;
    Bid(s, v.OwnLast.Strain, AdjPts >= 19 ? '4' : '1');
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

bool RebidAgreedMinorOverTheirFit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsMinorStrain(v.AgreedStrain) || CLevel() != '2' || v.LastSuitLen <= 4 || AdjPts < 16) return false;
    if (OppAgreedSuit() == 'b') return false;
    if (!HasFirmStopper(true) && HoldsCard(LetterToSuit(OppAgreedSuit()), 2)) return false;
    BidNoLevel(s, v.AgreedStrain);
    return true;
}

// The long suit and strong rebids of the lone overcaller.
void OwnLongSuitRebid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    s.CallStrain = v.LongLetter;
    if (HCP >= 17 && (IsConvOn("ACOLF") || (TotalPts >= 19 && IsMinorSuit(v.LongSuit))) && !HasVoid() &&
        !HasSingleton()) {
        s.CallStrain = 't';
        if (HCP >= 19) {
            Auction.NewLevel = '3';
        } else {
            Auction.NewLevel = '2';
            MarkJumpShift('t');
        }
        s.Decided = true;
        return;
    }
    if (v.LongLen >= 6 && TotalPts >= 23 && v.LastSuitLen == 3 && (HasVoid() || HasSingleton()) &&
        SecondSuitChar() == 'b' && PartnerHoldsContract() && CLevel() == '1' && IsConvOn("SplinterF") &&
        CountAces() >= 3 && RankAt(v.LastSuitNum, 3) >= kJack) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        s.CallStrain = HasVoid() ? SuitOfLength(0) : SuitOfLength(1);
        Auction.NewLevel = ContractStrain() >= s.CallStrain ? '4' : '3';
        SplinterBid.Bidder = BidLetter;
        SplinterBid.Strain = s.CallStrain;
        if (Prefs.ASplintB) SplinterAlert = true;
        SetSideFlag(true);
        s.Decided = true;
        return;
    }
    if (HCP >= 16 && v.LongLen >= 6) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        s.Decided = true;
        return;
    }
    const WideChar second = SecondSuitChar();
    if (TotalPts >= 19 && v.LongLen < 6 && second != 'b' && PartnerHoldsContract() && CLevel() == '1') {
        s.CallStrain = second;
        Auction.NewLevel = ContractStrain() < second ? '2' : '3';
        MarkJumpShift(s.CallStrain);
        SetSideFlag(true);
        s.Decided = true;
        return;
    }
    const WideChar reverse = NewFourCardSuit();
    if (TotalPts >= 17 && v.LongLen < 6 && reverse != 'b' && reverse > v.OwnFirst.Strain &&
        (CLevel() == '1' || (CLevel() == '2' && ContractStrain() < v.LongLetter))) {
        s.CallStrain = reverse;
        TCallRec ownSecond;
        SideSecondBid(ownSecond);
        if (ownSecond.Level == '2') SetSideFlag(true);
        ReverseMade = true;
        if (Prefs.AReverseF) ReverseBidAlert = true;
        s.Decided = true;
    }
    // Otherwise nothing is decided and the strain stays on the long suit.
}

bool NotrumpJumpByRange(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (CLevel() != '1' || !IsMajorStrain(v.OwnLast.Strain) || v.OwnFirst.Strain >= 'h' || !IsBalanced()) return false;
    const bool inRange = ((HCP == 17 || HCP == 18) && IsConvOn("T12_14")) ||
                         ((HCP == 18 || HCP == 19) && IsConvOn("T15_17")) ||
                         ((HCP == 19 || HCP == 20) && IsConvOn("T16_18"));
    if (!inRange) return false;
    Bid(s, 't', '2');
    MarkJumpShift('t');
    return true;
}

// ---- The rules reached when the hand has no strictly longest suit to
// rebid at the one level; each one that fires decides or passes.
i32 QualitySum(const RebidValues& v) { return LongScore(v); }

bool NotrumpWithBothMajorsAfterMinors(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LastSuitLen >= 4 || CLevel() > '1' || v.AgreedStrain != 'b') return false;
    if (v.OwnFirst.Strain != 'c' || v.OwnLast.Strain != 'd' || HCP < 17 || HCP > 21 || HasVoid()) return false;
    if (SpadeLen != 4 || HeartLen != 4 || HoldsCard(v.LastSuitNum, 2)) return false;
    Bid(s, 't', '3');
    return true;
}

bool SecondSuitAbovePartners(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar second = SecondSuitChar();
    if (v.LastSuitLen >= 4 || second <= v.OwnLast.Strain || v.OwnLast.Strain >= 's' || CLevel() > '1') return false;
    Bid(s, second, '1');
    return true;
}

bool ThreeNotrumpWithAces(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.Strain != 't' || v.AgreedStrain != 'b' || v.OppFirst.By != ' ' || SecondSuitChar() >= 'h') return false;
    if (CLevel() != '1' || v.LongLen >= 6 || HasVoid() || CountAces() < 3 || HCP < 20) return false;
    Bid(s, 't', '3');
    return true;
}

bool SecondSuitBelowPartners(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar second = SecondSuitChar();
    if (v.LastSuitLen >= 4 || second == 'b' || second >= v.OwnLast.Strain || CLevel() > '1') return false;
    Bid(s, second, '1');
    return true;
}

bool NotrumpOverPartnersNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsOneNotrump(v.OwnLast) || CLevel() > '2' || !IsBalanced() || TotalPts < 15) return false;
    if (CLevel() == '1' && (HCP >= 19 || (TotalPts >= 19 && StopsOppSuit(true)))) {
        Bid(s, 't', '3');
        MarkSideJumpBid();
    } else {
        Bid(s, 't', '1');
    }
    return true;
}

bool NotrumpOverPartnersMinor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (CLevel() > '2' || !MadeByPartner(v.OwnLast) || v.LastSuitLen >= 4 || !IsBalanced() || TotalPts < 13) return false;
    if (v.OwnLast.Strain > 'd') return false;
    Bid(s, 't', '1');
    return true;
}

bool NotrumpWithLongMinor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (CLevel() != '2' || !MadeByPartner(v.OwnLast) || v.OwnLast.Strain != 't' || TotalPts < 13) return false;
    if (v.LongLen > 6 || !IsMinorSuit(v.LongSuit)) return false;
    Bid(s, 't', '1');
    return true;
}

bool NotrumpWithoutGoodLongSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (CLevel() != '2' || !MadeByPartner(v.OwnLast) || v.OwnLast.Strain != 't' || TotalPts < 15) return false;
    // With two suits equally long there is no long suit to look at.
    if (!(v.LongSuit == 0 || (RankAt(v.LongSuit, 3) < kJack && v.LongLen <= 6))) return false;
    Bid(s, 't', '1');
    return true;
}

bool GerberWithLongSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppLastStrain != ' ' || CLevel() != '2' || !MadeByPartner(v.OwnLast) || v.OwnLast.Strain != 't') return false;
    if (v.LongLen < 7 || QualitySum(v) < 11 || AdjPts < 21 || CountAces() < 2) return false;
    SwitchSideToGerber();
    StartAceAsk(s.Decided, s.CallStrain);
    return true;
}

bool LongMajorOverPartnersNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (CLevel() != '2' || !MadeByPartner(v.OwnLast) || v.OwnLast.Strain != 't' || TotalPts < 13) return false;
    if (v.LongLen < 6 || v.LongSuit >= 3) return false;
    const bool game = (HasVoid() || HasSingleton()) && RankAt(v.LongSuit, 3) >= kJack;
    Bid(s, v.LongLetter, game ? '4' : '1');
    return true;
}

bool NewSuitBelowOwnAfterOneNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsOneNotrump(v.OwnLast) || CLevel() > '2' || BidderHoldsContract() || PartnerHoldsContract()) return false;
    const WideChar suit = NewBiddableSuit();
    if (suit == 'b' || suit <= ContractStrain() || suit >= v.OwnFirst.Strain) return false;
    Bid(s, suit, '1');
    return true;
}

bool NotrumpWithAllSuitsStopped(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppLastStrain != ' ' || CLevel() > '3' || v.LastSuitLen >= 3) return false;
    if (!(IsBalanced() || !IsNot5422()) || HCP < 16 || s.SuitsToStop != 3 || s.StoppersHeld != 4) return false;
    if (HCP >= 19) {
        if (CLevel() == '2') MarkJumpShift('t');
        Bid(s, 't', '3');
    } else {
        Bid(s, 't', '1');
    }
    return true;
}

bool GameInLongMajorAfterNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.Strain != 't' || v.LongSuit > 2 || v.LongLen < 7 || RankAt(v.LongSuit, 3) != kQueen) return false;
    if (AdjPts < 20) return false;
    Bid(s, v.LongLetter, '4');
    return true;
}

bool NewSuitAfterThreeLevelCall(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar suit = NewBiddableSuit();
    if (v.LastSuitLen >= 4 || v.OwnLast.Level != '3' || HCP < 16 || suit == 'b') return false;
    Bid(s, suit, '1');
    return true;
}

bool StrongHandOverThreeLevelOpening(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar suit = NewBiddableSuit();
    if (HCP < 19 || !IsOneNotrump(v.OwnLast) || IsPassedHand() || !PartnerIsPassedHand()) return false;
    if (v.OppFirst.Level != '3' || suit == 'b') return false;
    Bid(s, CLevel() == '3' && IsBalanced() ? 't' : suit, '1');
    return true;
}

bool NewSuitOverTheirTwoLevelBid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar suit = NewBiddableSuit();
    if (AdjPts < 20 || !IsOneNotrump(v.OwnLast) || CLevel() != '2') return false;
    const WideChar by = Auction.Contract.By;
    if (by == PartnerLetter() || by == BidLetter || by == 'D' || by == 'Z' || suit == 'b') return false;
    BidNoLevel(s, suit);
    return true;
}

bool GameInLongMajorOverOneNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (AdjPts < 20 || HCP >= 19 || !IsOneNotrump(v.OwnLast) || !PartnerHoldsContract() || CLevel() != '1') return false;
    if (v.LongLen < 6 || v.LongSuit > 2 || QualitySum(v) < 10) return false;
    Bid(s, v.LongLetter, '4');
    return true;
}

bool SupportAfterPartnersJumpShift(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.LastSuitLen < 3 || v.OwnLast.Strain < 'h' || AdjPts < 19) return false;
    if (!PartnerJumpShifted()) return false;
    Bid(s, v.OwnLast.Strain, '1');
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

bool DoubletonSupportWithValues(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.OppFirst.By == ' ' || v.LastSuitLen != 2) return false;
    if (v.OwnLast.Strain < 'h' || v.OwnLast.Strain <= v.OppFirst.Strain || AdjPts < 19 || AdjPts > 21) return false;
    Bid(s, v.OwnLast.Strain, '1');
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

void NotrumpWithTheirSuitStopped(ThirdCallState& s)
{
    BidNoLevel(s, 't');
    if (CLevel() == '2') {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    }
}

bool NotrumpOverTheirBid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.LongLen >= 7 || v.LastSuitLen >= 4 || !MadeByPartner(v.OwnLast)) return false;
    const WideChar by = Auction.Contract.By;
    if (CLevel() > '3' || by == PartnerLetter() || by == 'D' || by == BidLetter || HCP < 19) return false;
    if (v.OwnLast.Strain >= 'h' || v.OwnLast.Strain >= v.OppFirst.Strain || HasVoid() || !StopsOppSuit(true))
        return false;
    NotrumpWithTheirSuitStopped(s);
    return true;
}

bool NotrumpOverPartnersBid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.LongLen >= 7 || v.LastSuitLen >= 4 || !MadeByPartner(v.OwnLast)) return false;
    if (!PartnerHoldsContract() || CLevel() > '3' || HCP < 19 || HasVoid() || HasSingleton()) return false;
    if (!StopsOppSuit(true) || OppOvercaller() == ' ' || s.SuitsToStop != 2 || s.StoppersHeld != 2) return false;
    NotrumpWithTheirSuitStopped(s);
    return true;
}

bool JumpInLongSuitOverOneNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.LongLen < 6 || QualitySum(v) < 10 || v.OppFirst.By != ' ') return false;
    if (!MadeByPartner(v.OwnLast) || !PartnerHoldsContract() || CLevel() != '1' || ContractStrain() != 't' || HCP < 16)
        return false;
    Bid(s, v.LongLetter, '3');
    MarkSideJumpBid();
    return true;
}

bool JumpInLongSuitOverTheirFit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.LongLen < 5 || v.LastSuitLen >= 2 || OppAgreedSuit() == 'b') return false;
    if (ContractStrain() == v.LongLetter || HCP < 19 || !MadeByPartner(v.OwnLast)) return false;
    if (CLevel() != '2' || ContractStrain() >= 'h' || PartnerHoldsContract() || ContractDoubled() || !StopsOppSuit(true))
        return false;
    Bid(s, v.LongLetter, '3');
    MarkSideJumpBid();
    return true;
}

bool LongMajorOverPartnersMinor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.LongLen < 5 || v.LastSuitLen >= 2 || v.LongLetter < 'h') return false;
    if (!PartnerHoldsContract() || CLevel() >= '3' || v.OwnLast.Strain > 'd' || v.OppSecond.By != ' ') return false;
    if (!BidderIsIntervener() || !PartnerIsPassedHand()) return false;
    BidNoLevel(s, v.LongLetter);
    if (HCP >= 19 && HCP <= 21) {
        Auction.NewLevel = '4';
    } else if (HCP >= 16) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return true;
}

bool JumpInLongMajorOverOneNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.LongLen < 6 || v.LongLetter < 'h' || !PartnerHoldsContract()) return false;
    if (CLevel() != '1' || ContractStrain() != 't' || v.OppFirst.By != ' ' || !BidderIsIntervener()) return false;
    if (!PartnerIsPassedHand() || HCP < 16) return false;
    Bid(s, v.LongLetter, '3');
    MarkSideJumpBid();
    return true;
}

bool RaiseAfterPassedPartnersJumpShift(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LongLen >= 7 || v.LongLetter == v.OwnLast.Strain || v.LongLetter >= 'h') return false;
    if (!PartnerJumpShifted() || !PartnerIsPassedHand() || !PartnerHoldsContract() || CLevel() != '2') return false;
    if (v.OwnLast.Strain < 'h' || v.LastSuitLen < 3 || v.OppFirst.By != ' ' || !BidderIsIntervener()) return false;
    if (AdjPts < 16) return false;
    Bid(s, v.OwnLast.Strain, '3');
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

void LoneOvercallerCalls(ThirdCallState& s)
{
    if (LoneOvercallerOpeningRules(s)) return;
    using Rule = RuleOf<ThirdCallState>;
    static constexpr Rule kFirstRules[] = {RaiseOrJumpInPartnersMajor, NotrumpOnAgreedMinor, LimitRaiseAccepted,
                                           AfterOwnJumpShift,          AgreedSuitWithStrength, RaisePartnersMajor,
                                           RebidAgreedMinorOverTheirFit};
    for (Rule rule : kFirstRules)
        if (rule(s)) return;
    const RebidValues& v = s.V;
    if (!SideCallFlag() && !(v.AgreedStrain == 'b' && v.LastSuitLen < 4)) {
        PassNow(s);
        return;
    }
    if (NotrumpJumpByRange(s)) return;
    if (v.LongSuit > 0 && CLevel() <= '1' && v.OwnLast.Strain != 't') {
        OwnLongSuitRebid(s);
        return;
    }
    static constexpr Rule kLaterRules[] = {
        NotrumpWithBothMajorsAfterMinors, SecondSuitAbovePartners,       ThreeNotrumpWithAces,
        SecondSuitBelowPartners,          NotrumpOverPartnersNotrump,    NotrumpOverPartnersMinor,
        NotrumpWithLongMinor,             NotrumpWithoutGoodLongSuit,    GerberWithLongSuit,
        LongMajorOverPartnersNotrump,     NewSuitBelowOwnAfterOneNotrump, NotrumpWithAllSuitsStopped,
        GameInLongMajorAfterNotrump,      NewSuitAfterThreeLevelCall,    StrongHandOverThreeLevelOpening,
        NewSuitOverTheirTwoLevelBid,      GameInLongMajorOverOneNotrump, SupportAfterPartnersJumpShift,
        DoubletonSupportWithValues,       NotrumpOverTheirBid,           NotrumpOverPartnersBid,
        JumpInLongSuitOverOneNotrump,     JumpInLongSuitOverTheirFit,    LongMajorOverPartnersMinor,
        JumpInLongMajorOverOneNotrump,    RaiseAfterPassedPartnersJumpShift,
    };
    for (Rule rule : kLaterRules)
        if (rule(s)) return;
    PassNow(s);
}

bool WeakNotrumpOvercallPasses(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || !BidderIsIntervener() || !RhoIsPassedHand() || !PartnerIsPassedHand()) return false;
    if (v.OwnFirst.Strain != 't' || v.OwnLast.Strain != 't' || TotalPts >= 14) return false;
    if (IsConvOn("ACOLF") && !IsConvOn("MajOnly")) return false;
    PassNow(s);
    return true;
}

} // namespace

void LoneOvercallerRebid(ThirdCallState& s)
{
    if (RebidOwnSuitOverPasses(s)) return;
    const bool gate = !s.Decided && BidderIsIntervener() && OthersAllPassed() &&
                      !(SideOpenedWeakTwo() && SideFirstBidStrongTwo());
    if (gate) {
        LoneOvercallerCalls(s);
        return;
    }
    WeakNotrumpOvercallPasses(s);
}

void FinishThirdCall(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!s.Decided && !PassChosenF) {
        if (!SideTwoOverOne() || SideOvercaller() == BidLetter || OppMadeTakeoutDbl()) {
            OpenerRebidNotTwoOverOne(s.SuitsToStop, s.StoppersHeld, s.Decided, s.CallMadeF, s.CallStrain);
            if (s.CallMadeF) return;
        } else {
            ThirdCallFallback(false, s.CallStrain, s.StoppersHeld, s.SuitsToStop);
        }
    } else if (s.Decided) {
        if (PassChosenF) {
            PassBid();
            CountPass();
        } else {
            MakeBid(s.CallStrain);
        }
    } else {
        ThirdCallFallback(false, s.CallStrain, s.StoppersHeld, s.SuitsToStop);
    }
    if ((v.OwnFirst.Strain != 't' || v.OwnFirst.By == 'D') && !PassChosenF) KeepThirdBid();
    if (Auction.NewLevel != '4' && Auction.NewStrain != 't' && IsGameReached() && SideSlamStage() == ' ')
        SetSideFlag(false);
}

} // namespace kestrix
