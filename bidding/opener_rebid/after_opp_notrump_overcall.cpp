// The third call after the opponents' notrump overcall: raises and rebids
// of partner's suits, slam moves after partner's game bid, answers to
// partner's penalty double, the limit-raise cue bid over an unusual 2NT,
// and otherwise the first round's overcall decider. Every rule here makes
// its call and ends the decider.
#include "bidding/common/hand_tests.h"
#include "bidding/common/hand_predicates.h"
#include "bidding/opener_rebid/slam_hand_tests.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/first_call/entries.h"
#include "bidding/two_bids/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/pass_and_mark.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/rebid_values.h"

namespace kestrix {

namespace {

bool MajorLongSuit(const RebidValues& v) { return v.LongSuit == kSpades || v.LongSuit == kHearts; }
// Three cards of the last-call suit, or two headed by the jack or better.
bool SupportForLast(const RebidValues& v)
{
    return v.LastSuitLen >= 3 || (v.LastSuitLen == 2 && RankAt(v.LastSuitNum, 1) >= kJack);
}
bool BothMajorsDifferent(const RebidValues& v)
{
    return v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnLast.Strain >= 'h' && v.OwnFirst.Strain >= 'h';
}

// The section's end: the bid is made and, when it stands, booked.
void BidNow(ThirdCallState& s, WideChar strain)
{
    s.CallStrain = strain;
    s.Decided = true;
    MakeBid(s.CallStrain);
    if (Auction.Contract.By == BidLetter) StoreSideThirdBid();
    s.Ended = true;
}
void BidNowAt(ThirdCallState& s, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    BidNow(s, strain);
}
void PassHere(ThirdCallState& s)
{
    PassBid();
    CountPass();
    if (Auction.Contract.By == BidLetter) StoreSideThirdBid();
    s.Ended = true;
}
void AskForAces(ThirdCallState& s)
{
    StartAceAsk(s.Decided, s.CallStrain);
    BidNow(s, s.CallStrain);
}

// ---- The first rules: partner's suits and slam moves.
bool RunFirstRules(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar agreed = v.AgreedStrain;
    const bool game = IsGameReached();
    const WideChar longLetter = SuitToLetter(v.LongSuit);
    if (PartnerMadeFirstBid(v) && ContractLevelChar() <= '3' && agreed == 'b' && !game && v.LongLen >= 6 && TotalPts >= 6) {
        BidNowAt(s, longLetter, '1');
        return true;
    }
    if (agreed >= 'h' && game && v.OwnLast.Level == '4' && v.OppFirst.Level == '2' && HCP >= 19 &&
        (HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || HCP >= 22) && !AceAskUnsuitable())) &&
        AcesForSlamWithTrumpKing()) {
        if (HasSingleton()) {
            AskForAces(s);
        } else if (GrandSlamForceHand()) {
            GrandSlamForceBidder = BidLetter;
            if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
            BidNowAt(s, 't', '5');
        } else {
            BidNowAt(s, agreed, '6');
        }
        return true;
    }
    const WideChar firstVoid = SuitOfLength(0), firstSingle = SuitOfLength(1);
    const bool notWeakTwo = v.OwnFirst.Strain <= 'd' || !SideOpenedWeakTwo();
    if (agreed != 'b' && ContractLevelChar() == '5' && v.OwnLast.Level == '4' && v.OppFirst.Level == '2' && AdjPts >= 22 &&
        CountAces() >= 3 && v.LongLen >= 6 &&
        (firstVoid == ContractStrain() || (firstSingle == ContractStrain() && !HasSingletonKQJ())) && notWeakTwo) {
        BidNowAt(s, agreed, '6');
        return true;
    }
    if (agreed != 'b' && game && v.OwnLast.Level == '4' && v.OppFirst.Level == '2' && AdjPts >= 14 &&
        v.OppSecond.By != ' ' && v.OppSecond.By != 'D' && notWeakTwo) {
        BidNowAt(s, agreed, '1');
        return true;
    }
    if (agreed == 'b' && AdjPts >= 21 && MajorLongSuit(v) && game && v.OppFirst.Level == '2') {
        BidNowAt(s, longLetter, '1');
        return true;
    }
    if (agreed == 'b' && PartnerPenaltyDoubled() && ContractLevelChar() <= '3' && v.OppFirst.Level == '2' &&
        v.OppSecond.By == v.OppFirst.By && HasGoodHoldingInBidSuit() && HasLengthInContractStrain()) {
        PenaltyDoubleCall(s);
        return true;
    }
    const bool twoLevel = v.OppFirst.Level == '2';
    if (agreed == 'b' && AdjPts >= 23 && v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnLast.Strain >= 'h' &&
        SupportForLast(v) && v.OwnFirst.Strain >= 'h' && ContractLevelChar() <= '3' && twoLevel && !AceAskUnsuitable()) {
        StartAceAsk(s.Decided, s.CallStrain);
        SetSideAgreedSuit(v.OwnLast.Strain);
        BidNow(s, s.CallStrain);
        return true;
    }
    if (agreed == 'b' && !game && AdjPts >= 19 && v.LongLen < 8 && twoLevel && BothMajorsDifferent(v) &&
        v.LastSuitLen >= 4) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        BidNowAt(s, v.OwnLast.Strain, '1');
        return true;
    }
    if (agreed == 'b' && !game && TotalPts >= 15 && v.LongLen >= 6 && MajorLongSuit(v) && twoLevel &&
        BothMajorsDifferent(v)) {
        BidNowAt(s, longLetter, '1');
        return true;
    }
    if (agreed == 'b' && AdjPts >= 16 && v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnLast.Strain >= 'h' &&
        SupportForLast(v) && v.OwnFirst.Strain >= 'h' && ContractLevelChar() <= '3' && twoLevel) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        BidNowAt(s, v.OwnLast.Strain, '1');
        return true;
    }
    if (agreed == 'b' && AdjPts >= 16 && PartnerJumpShifted() && v.OwnLast.Strain != v.OwnFirst.Strain &&
        v.OwnLast.Strain >= 'h' && SupportForLast(v) && (PartnerHoldsContract() || !game) && v.OppFirst.Level == '1') {
        SetSideAgreedSuit(v.OwnLast.Strain);
        BidNowAt(s, v.OwnLast.Strain, '1');
        return true;
    }
    if (agreed == 'b' && ContractLevelChar() <= '3' && TotalPts >= 16 && v.LongLen <= 6 && BothMinorsStopped() &&
        BothMajorsDifferent(v) && twoLevel) {
        BidNowAt(s, 't', '1');
        return true;
    }
    if (twoLevel && AdjPts >= 22 && agreed != 'b') {
        const bool singletonMinor = HasSingleton() && ContractLevelChar() <= '4' && IsMinorStrain(firstSingle) && AcesForSlamWithTrumpKing() &&
                                    (RankIn(firstSingle, 1) == kAce || RankIn(firstSingle, 1) < kJack);
        const bool voidMinor = HasVoid() && IsMinorStrain(firstVoid) && CountAces() == 3;
        if (singletonMinor || voidMinor) {
            if (HasVoid())
                BidNowAt(s, v.OwnLast.Strain, '6');
            else
                AskForAces(s);
            return true;
        }
    }
    if (agreed == 'h' && twoLevel && v.OwnLast.Strain == 'c' &&
        (ContractLevelChar() == '3' || (ContractLevelChar() == '4' && !PartnerHoldsContract() && 'h' > ContractStrain())) && AdjPts >= 14) {
        if (AdjPts >= 18 && (ClubLen == 0 || DiamondLen == 0)) Auction.NewLevel = '5';
        BidNow(s, 'h');
        return true;
    }
    if (twoLevel && v.OwnLast.Strain != 'b' && !game && AdjPts >= 18 && agreed >= 'h') {
        const bool six = AdjPts >= 19 && HasVoid() && CountAces() >= 2 && RankAt(CurSuit, 1) != kAce;
        BidNowAt(s, v.OwnLast.Strain, six ? '6' : '1');
        return true;
    }
    return false;
}

// ---- Their 3NT over the side's one-level minor opening.
void OverTheirThreeNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.By == 'D') {
        PassNow(s);
    } else if ((AdjPts >= 24 || (AdjPts >= 20 && (HasSingleton() || HasVoid()))) && v.OwnLast.Strain >= 'h' &&
               SupportForLast(v) && !AceAskUnsuitable()) {
        StartAceAsk(s.Decided, s.CallStrain);
        SetSideAgreedSuit(v.OwnLast.Strain);
        BidNow(s, s.CallStrain);
    } else if (v.OwnLast.Strain < 'h' && PartnerHoldsContract()) {
        auto topThree = [](i32 suit) {
            return RankAt(suit, 1) == kAce && RankAt(suit, 2) == kKing && RankAt(suit, 3) == kQueen;
        };
        WideChar strain = 'h';
        if (topThree(kHearts))
            strain = 'h';
        else if (topThree(kSpades))
            strain = 's';
        else if (v.OwnLast.Strain == 'd' && SpadeLen >= HeartLen)
            strain = 's';
        BidNowAt(s, strain, '1');
    } else if (Auction.Contract.By != PartnerLetter() && Auction.Contract.By != BidLetter &&
               Auction.Contract.By != 'Z') {
        PenaltyDoubleCall(s);
    } else {
        PassNow(s);
    }
}

bool LimitRaiseCueOverUnusualNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!(IsConvOn("LmtRF") && PartnerHoldsContract() && v.OppFirst.Level == '2' && Prefs.Advanced &&
          v.OwnLast.Level == '3' && v.OwnLast.Strain < 'h' && v.OwnFirst.Strain >= 'h' &&
          (!IsEnemyConvOn("Michaels2HigherF") || v.OwnFirst.Strain == 's')))
        return false;
    if (Prefs.ALmtR) LimitRaiseAlert = true;
    SetSideAgreedSuit(v.OwnFirst.Strain);
    BidNow(s, v.OwnFirst.Strain);
    if (Auction.Contract.By == BidLetter) SetSideCallFlag();
    return true;
}

// ---- Partner's three-level call over their 2NT.
void OverTheirTwoNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar agreed = v.AgreedStrain;
    const bool fiveMinorTheirs = ContractLevelChar() == '5' && ContractStrain() < 'h' && !PartnerHoldsContract();
    if (agreed >= 'h' && v.LastSuitLen < 6 && AdjPts >= 19 && fiveMinorTheirs &&
        ((v.OwnFirst.Strain == 'h' && SpadeLen >= 5 && RankAt(kSpades, 3) >= kJack) ||
         (v.OwnFirst.Strain == 's' && HeartLen >= 5 && RankAt(kHearts, 3) >= kJack))) {
        const bool hearts = v.OwnFirst.Strain == 's' && HeartLen >= 5 && RankAt(kHearts, 3) >= kJack;
        BidNow(s, hearts ? 'h' : 's');
        if (Auction.Contract.By == BidLetter) SetSideCallFlag();
        return;
    }
    if (agreed != 'b' && (v.LastSuitLen >= 6 || AdjPts > 16 || (AdjPts > 14 && ContractLevelChar() <= '4'))) {
        BidNowAt(s, agreed, '1');
        return;
    }
    if (agreed == 'b' && (AdjPts >= 19 || ContractLevelChar() < '4' || PartnerHoldsContract())) {
        if (PartnerHoldsContract() && ContractLevelChar() == '3' && v.LastSuitLen < 4 && v.OwnFirst.Strain < 'h' &&
            v.OwnFirst.By != v.OwnLast.By && AdjPts < 15 && PartnerIsPassedHand()) {
            PassNow(s);
        } else if (v.LastSuitLen >= 3) {
            SetSideAgreedSuit(v.OwnLast.Strain);
            BidNowAt(s, v.OwnLast.Strain, '1');
        } else if (ContractLevelChar() == '3' && v.LongLen >= 7 && LongScore(v) >= 10 && MajorLongSuit(v) && v.LastSuitLen < 3) {
            BidNowAt(s, v.LongLetter, '1');
        } else if (Auction.Contract.By == v.OwnFirst.By && ContractLevelChar() == '3' && v.OwnFirst.Strain < 'h' &&
                   v.OwnFirst.By == v.OwnLast.By && AdjPts < 9 && !HasStopper(OtherMinorSuitNum())) {
            PassNow(s);
        } else if (ContractLevelChar() == '3' && v.FirstSuitLen >= 5 && v.OwnLast.By == v.OwnFirst.By && IsPassedHand() &&
                   v.LastSuitLen < 4) {
            SetSideAgreedSuit(v.OwnFirst.Strain);
            LevelFixedF = true;
            BidNowAt(s, v.OwnFirst.Strain, '1');
        } else if (ContractLevelChar() == '3' && !HasVoid()) {
            BidNowAt(s, 't', '1');
        } else {
            BidNowAt(s, v.OwnFirst.Strain, '1');
        }
        return;
    }
    if (agreed != 'b') {
        if (v.OwnLast.Level == '3' && ContractLevelChar() <= '4' &&
            ((AdjPts >= 15 && agreed >= 'h') || (AdjPts >= 18 && agreed < 'h' && LenIn(agreed) >= 5))) {
            if (IsMinorStrain(agreed)) {
                MarkSideJumpBid();
                BidNowAt(s, agreed, '5');
            } else {
                BidNowAt(s, agreed, '1');
            }
        } else {
            PassHere(s);
        }
        return;
    }
    if (v.OwnLast.Strain >= 'h' && v.LastSuitLen >= 3 && RankAt(CurSuit, 1) >= kQueen && AdjPts >= 16) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        BidNow(s, v.OwnLast.Strain);
    } else {
        PassHere(s);
    }
}

// ---- The rules after the sub-sections.
bool RunLaterRules(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar agreed = v.AgreedStrain;
    const bool noOvercaller = SideOvercaller() == ' ';
    if (v.OwnLast.Level == '2' && v.LastSuitLen >= 4 && IsMajorStrain(v.OwnLast.Strain) && AdjPts >= 13 && HCP >= 13) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        BidNowAt(s, v.OwnLast.Strain, '1');
    } else if (agreed == 'b' && v.OppFirst.Level == '1' && v.OwnFirst.By == v.SecondBidder && v.LongLen < 6 &&
               ContractLevelChar() == '4' && BothMajorsDifferent(v) && v.LastSuitLen <= v.FirstSuitLen) {
        SetSideAgreedSuit(v.OwnFirst.Strain);
        BidNowAt(s, v.OwnFirst.Strain, '1');
    } else if (IsGameReached() && PartnerHoldsContract()) {
        PassHere(s);
    } else if (agreed == 'b' && v.OppFirst.Level == '2' && v.LongLen < 6 && ContractLevelChar() == '2' &&
               v.OwnLast.Strain >= 'h' && v.OwnFirst.Strain >= 'h' &&
               (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(CurSuit, 1) >= kJack))) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        BidNowAt(s, v.OwnLast.Strain, '1');
    } else if (ContractLevelChar() <= '2' && OpponentsHoldUndoubledOrRedoubled() && agreed == 'b' && v.LongLen >= 6 &&
               RankAt(v.LongSuit, 2) >= kTen && RankAt(v.LongSuit, 1) >= kQueen && !IsSideVul() && AdjPts >= 16 &&
               PartnerPenaltyDoubled()) {
        BidNow(s, v.LongLetter);
    } else if (ContractLevelChar() == '1' && v.OppFirst.Level == '1' && PartnerPenaltyDoubled() && v.LongLen >= 5 &&
               LongScore(v) >= 8) {
        BidNow(s, v.LongLetter);
    } else if (SpadeLen >= 5 && HeartLen >= 5 && v.FirstSuitLen >= 6 && v.OwnFirst.Strain != 't' &&
               PartnerPenaltyDoubled() && v.OppFirst.Level == '2' && OpponentsHoldUndoubledOrRedoubled() && ContractLevelChar() < '5' &&
               ContractStrain() < 'h' && agreed == 'b' && OppOvercaller() != ' ') {
        BidNow(s, v.OwnFirst.Strain == 's' ? 'h' : 's');
    } else if (PartnerPenaltyDoubled() && !(v.TopLongLetter == 's' && v.OwnFirst.Strain == 'c') &&
               !(SpadeLen >= 5 && HeartLen >= 5 && v.OppFirst.Level == '2')) {
        PassHere(s);
    } else if (ContractLevelChar() == '4' && agreed != 'b' && v.LongLen >= 6 && RankAt(v.LongSuit, 2) >= kJack && AdjPts >= 16 &&
               !IsSideVul()) {
        BidNow(s, agreed);
    } else if (ContractLevelChar() >= '5' && v.OwnLast.Strain == 'b' && agreed == 'b' && v.OppFirst.Level == '3' &&
               PartnerIsPassedHand()) {
        PassHere(s);
    } else if (ContractLevelChar() == '5' && agreed >= 'h' && v.LongLen >= 6 && SplinterBid.Bidder == BidLetter &&
               v.OwnLast.Strain == 'b' && v.OwnFirst.Level == '1' && v.OwnFirst.By != BidLetter &&
               v.OppFirst.Level == '2' && AdjPts >= 16) {
        BidNow(s, agreed);
    } else if (HCP >= 10 && ContractLevelChar() == '3' && v.LongLetter >= 'h' && v.LongLetter != 't' && !IsPassedHand() &&
               !PartnerIsPassedHand() && v.OppFirst.Level == '1' && PartnerHoldsContract() && v.LongLen >= 6 &&
               LongScore(v) >= 9 && noOvercaller && HandSuitLen(CurSuit) < 3 && ContractStrain() < v.LongLetter) {
        BidNow(s, v.LongLetter);
    } else if (HCP >= 12 && AdjPts >= 16 && ContractLevelChar() == '2' && v.LongLetter >= 'h' && v.LongLetter != 't' &&
               !IsPassedHand() && !PartnerIsPassedHand() && v.OppFirst.Level == '1' && PartnerHoldsContract() &&
               v.LongLen >= 6 && LongScore(v) >= 10 && noOvercaller && HandSuitLen(CurSuit) < 2 &&
               ContractStrain() < v.LongLetter) {
        BidNow(s, v.LongLetter);
    } else {
        return false;
    }
    return true;
}

bool RunClosingRules(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar agreed = v.AgreedStrain;
    const bool noOvercaller = SideOvercaller() == ' ';
    if (PartnerMadeFirstBid(v) && ContractLevelChar() <= '2' && agreed == 'b' && IsPassedHand() &&
        v.OwnLast.Strain != v.OwnFirst.Strain && v.OppFirst.Level == '1' && AdjPts >= 5 &&
        v.FirstSuitLen > v.LastSuitLen && ContractStrain() < v.OwnFirst.Strain && v.OwnFirst.Strain >= 'h' &&
        s.SuitsToStop <= 2 && s.StoppersHeld <= 1) {
        SetSideAgreedSuit(v.OwnFirst.Strain);
        BidNow(s, v.OwnFirst.Strain);
    } else if (!PartnerMadeFirstBid(v) && ContractLevelChar() <= '3' && PartnerHoldsContract() && agreed >= 'h' && !IsPassedHand() &&
               v.OppFirst.Level == '1' && AdjPts >= 16 && v.OwnFirst.Strain >= 'h' && v.LastSuitLen >= 5 &&
               noOvercaller) {
        if (AdjPts >= 19 && ContractLevelChar() < '3') {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        BidNow(s, v.OwnFirst.Strain);
    } else if (PartnerMadeFirstBid(v) && ContractLevelChar() <= '2' && PartnerHoldsContract() && v.OwnLast.Strain < 'h' &&
               agreed == 'b' && IsPassedHand() && v.OppFirst.Level == '1' && v.OwnFirst.Strain >= 'h' &&
               v.FirstSuitLen >= 2 && v.FirstSuitLen + 1 >= v.LastSuitLen && noOvercaller) {
        SetSideAgreedSuit(v.OwnFirst.Strain);
        BidNow(s, v.OwnFirst.Strain);
    } else if (agreed == 'b' && v.OppFirst.Level == '1' && v.LongLen < 6 && ContractLevelChar() == '2' && PartnerHoldsContract() &&
               v.OwnLast.Strain >= 'h' && v.OwnFirst.Strain < 'h' &&
               (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(CurSuit, 1) >= kJack)) && AdjPts >= 19) {
        MarkSideJumpBid();
        SetSideAgreedSuit(v.OwnLast.Strain);
        BidNowAt(s, v.OwnLast.Strain, '4');
    } else if (v.OwnFirst.By == BidLetter && PartnerHoldsContract() && SideOpenedWeakTwo() && !SideFirstBidStrongTwo()) {
        const i32 before = RecordedCallCount();
        RebidAfterWeakTwo(s.Decided, s.CallStrain);
        // A reply the weak-two rules made themselves is not made twice.
        if (RecordedCallCount() > before) {
            s.Ended = true;
        } else if (PassChosenF) {
            PassHere(s);
        } else {
            BidNow(s, s.CallStrain);
        }
    } else if (PartnerMadeFirstBid(v) && v.OppFirst.Level == '1' && v.OwnFirst.Strain > v.OwnLast.Strain &&
               v.OwnFirst.Strain >= 'h' && v.OwnLast.Strain != v.OppLastStrain &&
               v.OwnLast.Strain != v.OppFirst.Strain && PartnerHoldsContract() && OppOvercaller() != ' ' &&
               v.FirstSuitLen + 1 >= v.LastSuitLen) {
        SetSideAgreedSuit(v.OwnFirst.Strain);
        BidNow(s, v.OwnFirst.Strain);
    } else {
        return false;
    }
    return true;
}

bool WeakTwoCaseStaysOut(const RebidValues& v)
{
    if (!IsConvOn("TwoWeakBidF")) return false;
    const bool twoClubs = v.OwnFirst.Level == '2' && v.OwnFirst.Strain == 'c';
    return twoClubs || (v.OwnFirst.Level != '2' && v.OppFirst.Level == '1' && LhoIsPassedHand());
}

} // namespace

void AfterOppNotrumpOvercall(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || Prefs.Basic || OppOvercaller() == ' ' || v.OppFirst.Strain != 't' || WeakTwoCaseStaysOut(v))
        return;
    if (RunFirstRules(s)) return;
    if (v.OppFirst.Level == '3' && v.OwnFirst.Level == '1' && v.OwnFirst.Strain <= 'd') {
        OverTheirThreeNotrump(s);
        return;
    }
    if (LimitRaiseCueOverUnusualNotrump(s)) return;
    if (v.OppFirst.Level == '2' && Prefs.Advanced && v.OwnLast.Level == '3' &&
        (v.OwnFirst.Strain == 'c' || !SideOpenedWeakTwo() || (IsConvOn("BenjF") && v.OwnFirst.Strain == 'd'))) {
        OverTheirTwoNotrump(s);
        return;
    }
    if (RunLaterRules(s) || RunClosingRules(s)) return;
    const i32 before = RecordedCallCount();
    DecideOvercall(s.StoppersHeld);
    if (RecordedCallCount() > before && Auction.Contract.By == BidLetter) StoreSideThirdBid();
    // The overcall decider makes the call; when it makes none the decider
    // goes on to its own end.
    s.Ended = RecordedCallCount() > before;
}

} // namespace kestrix
