// The second half of the responder's block: the jump-bid follow-ups, new
// suits and raises after interference, the weak responder's passes,
// notrump by the side's range, the cue bids, the jump raises, the answers
// after partner's 1NT, the veto of weak preferences and the rebids after
// the side's own cue bid; the block ends with a pass.
#include "bidding/common/side_call_tests.h"
#include "bidding/opener_rebid/raise_and_preference_choosers.h"
#include "core/auction_record.h"
#include "bidding/opener_rebid/continuation_frame.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/first_bid_tests.h"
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

bool PartnerJumpNotWeak() { return PartnerJumpShifted() && WeakJumpOvercaller != PartnerLetter(); }

void Agree(ContinuationState& c, WideChar strain, WideChar level, bool fixed)
{
    c.Bid(strain, level);
    SetSideAgreedSuit(strain);
    if (fixed) LevelFixedF = true;
    c.Ended = true;
}
void AgreeNoLevel(ContinuationState& c, WideChar strain, bool fixed)
{
    c.BidNoLevel(strain);
    SetSideAgreedSuit(strain);
    if (fixed) LevelFixedF = true;
    c.Ended = true;
}
void BidAndReturn(ContinuationState& c, WideChar strain, WideChar level)
{
    c.Bid(strain, level);
    c.Ended = true;
}

bool FollowUpsAndRaises(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const TCallRec second = SideSecondBidNow();
    const bool secondInFirst = second.Strain == v.OwnFirst.Strain;
    if (secondInFirst && AdjPts >= 9 && SideJumpBid() && v.LastSuitLen >= 2 && SideOvercaller() == ' ' &&
        (v.OwnLast.Strain >= 'h' || (v.LastSuitLen >= 3 && AdjPts >= 12)) && !(PartnerHoldsContract() && IsGameReached())) {
        Agree(c, v.OwnLast.Strain, '1', true);
        return true;
    }
    const bool partnerOvercalled = SideOvercaller() == PartnerLetter();
    if (v.LongLen >= 6 && v.LongLetter > v.OwnFirst.Strain && AdjPts >= 11 && HCP >= 9 && partnerOvercalled &&
        v.OwnFirst.Level == '2' && (ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < v.LongLetter))) {
        c.Bid(v.LongLetter, '1');
        LevelFixedF = true;
        c.Ended = true;
        return true;
    }
    if (partnerOvercalled && !PartnerJumpShifted() && v.LastSuitLen >= 4 && IsMajorStrain(v.OwnLast.Strain) &&
        v.OwnLast.Strain != v.OwnFirst.Strain && ContractLevelChar() <= '3' && !PartnerHoldsContract() && ContractByLetter() != 'D' &&
        ContractStrain() < v.OwnLast.Strain) {
        Agree(c, v.OwnLast.Strain, '1', true);
        return true;
    }
    if (NegDoubler == ' ' && v.OwnFirst.Strain >= 'h' && secondInFirst && AdjPts >= 9 && v.LastSuitLen >= 2 &&
        RankAt(CurSuit, 1) >= kQueen && SideOvercaller() == ' ' && ContractByLetter() != 'D' &&
        (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < v.OwnLast.Strain))) {
        Agree(c, v.OwnLast.Strain, '1', false);
        return true;
    }
    const bool preference =
        (v.FirstSuitLen >= 3 && v.OppSecond.Level == '2' && v.OwnFirst.Strain >= 'h' && partnerOvercalled &&
         !secondInFirst && second.Level == '3' && !PartnerHoldsContract() && ContractByLetter() != 'D' && BidderDoesNotHoldContract() && AdjPts >= 6) ||
        (partnerOvercalled && !PartnerJumpShifted() && v.OwnFirst.Level == '1' && v.SecondBidder == 'D' &&
         ContractByLetter() == 'D' && ContractStrain() == 't' && v.FirstSuitLen >= 3 && PartnerPenaltyDoubled());
    if (preference) {
        AgreeNoLevel(c, v.OwnFirst.Strain, true);
        return true;
    }
    if (secondInFirst && AdjPts >= 12 && OppOvercaller() != ' ' && v.OwnFirst.Level == '1' &&
        IsMinorStrain(v.OwnFirst.Strain) && v.OwnFirst.Strain == v.AgreedStrain && ContractByLetter() == 'D' && Intervener == '0' &&
        (v.OppFirst.Level == '1' || v.OppFirst.Level == '2') && v.OppFirst.Strain == 't' && OppPenaltyDoubled() &&
        v.LongLen >= 5 && (v.LongSuit == kSpades || v.LongSuit == kHearts) &&
        ((ClubLen < 2 && RankAt(kHearts, 2) >= kQueen) || (HeartLen < 2 && RankAt(kClubs, 2) >= kQueen))) {
        c.BidNoLevel(v.LongLetter);
        c.Ended = true;
        return true;
    }
    return false;
}

bool WeakResponderPasses(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const TCallRec second = SideSecondBidNow();
    const bool pass =
        (second.Strain == v.OwnFirst.Strain && TotalPts < 10) ||
        (SideOvercaller() == PartnerLetter() && !PartnerJumpShifted()) ||
        (SideOvercaller() == BidLetter && v.OwnFirst.Level == '2' && v.OwnFirst.Strain == 't') ||
        (!Prefs.Basic && v.OwnLast.By == 'D' && OppOvercaller() != ' ' && v.OppFirst.Level == '2' &&
         v.OppFirst.Strain == 't' && v.OppSecond.Strain != ' ') ||
        (Prefs.Advanced && v.OwnFirst.Level == '2' && v.OwnFirst.Strain != 'c' && IsGameReached());
    if (pass) {
        c.PassNow();
        return true;
    }
    if (SideOpenedWeakTwo() && v.AgreedStrain == 'd' && OppMadeTakeoutDbl() && v.OwnFirst.Strain != 'c' &&
        v.OppLastStrain != ' ' && TotalPts >= 13 && !(IsConvOn("BenjF") && v.OwnFirst.Strain == 'd')) {
        bool stopped = false;
        {
            CursorScope keep(CurSuit);
            CurSuit = kSpades;
            stopped = CurSuitStopped();
            CurSuit = kHearts;
            stopped = stopped && CurSuitStopped();
        }
        if (stopped && ContractLevelChar() <= '3')
            BidAndReturn(c, 't', '1');
        else
            c.PassNow();
        return true;
    }
    if (v.OwnFirst.Level >= '3') {
        c.PassNow();
        return true;
    }
    return false;
}

bool NotrumpByRange(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const bool theirNotrumpOrNone = v.OppSecond.Strain == 't' || v.OppSecond.Strain == ' ';
    if (SideOvercaller() == ' ' && ContractLevelChar() >= '2' && v.OppLastStrain != ' ' && theirNotrumpOrNone && IsPassedHand() &&
        IsMinorStrain(v.OwnFirst.Strain) && IsMinorStrain(v.AgreedStrain)) {
        c.PassNow();
        return true;
    }
    if (SideOvercaller() == ' ' && ContractLevelChar() < '4' && v.OppLastStrain != ' ' && theirNotrumpOrNone &&
        FirstUnbidStoppedSuit() != '0' && v.LastSuitLen < 4 && v.OwnLast.Strain != v.OwnFirst.Strain && TotalPts >= 10 &&
        !HasVoid()) {
        BidAndReturn(c, 't', TotalPts >= 13 && HasFirmStopper(true) ? '3' : '1');
        return true;
    }
    const bool range = (IsConvOn("T15_17") && HCP >= 6) || (IsConvOn("T16_18") && HCP >= 5) ||
                       (IsConvOn("T12_14") && HCP >= 3);
    if (SideOvercaller() == ' ' && v.OwnLast.Level == '1' && v.OwnLast.Strain == 't' && range && v.FirstSuitLen < 3 &&
        v.OppLastStrain != ' ' && v.OppSecond.Strain == ' ' && IsMinorStrain(v.OwnFirst.Strain)) {
        BidAndReturn(c, 't', '3');
        return true;
    }
    if (SideOvercaller() == ' ' && TotalPts < 15 && v.FirstSuitLen < 3 && v.OppLastStrain != ' ' && theirNotrumpOrNone &&
        v.LastSuitLen < 4 && v.OwnLast.Strain != v.OwnFirst.Strain) {
        c.PassNow();
        return true;
    }
    return false;
}

bool CueBidsAndJumpRaises(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (ContractLevelChar() == '4' && !PartnerHoldsContract() && ContractStrain() < v.AgreedStrain && v.OppLastStrain != ' ' && AdjPts >= 19 &&
        v.OwnFirst.Strain >= 'h' && SideOpenedWeakTwo()) {
        c.BidNoLevel(v.AgreedStrain);
        c.Ended = true;
        return true;
    }
    if (ContractLevelChar() < '5' && !PartnerHoldsContract() && ContractByLetter() != 'D' && Doubler == BidLetter && v.FirstSuitLen >= 5 &&
        v.OppSecond.Strain != ' ' && v.AgreedStrain == 'b' && v.OwnFirst.By == PartnerLetter() && AdjPts >= 16 &&
        OppAgreedSuit() != 'b') {
        AgreeNoLevel(c, v.OwnFirst.Strain, false);
        return true;
    }
    if (ContractLevelChar() >= '3' && !PartnerHoldsContract() && ContractByLetter() != 'D' && v.OppLastStrain != ' ' && v.OppSecond.Strain != ' ' &&
        v.AgreedStrain != 'b' && v.FirstSuitLen < 4 && SideOpenedWeakTwo() && !SideFirstBidStrongTwo() && HCP < 19) {
        c.PassNow();
        return true;
    }
    const bool weakTwoVeto = v.AgreedStrain == 'b' && v.FirstSuitLen < 3 && SideOpenedWeakTwo() &&
                             v.OwnFirst.Strain != 'c' && v.OwnFirst.By == PartnerLetter() && HCP < 19 &&
                             OppAgreedSuit() != 'b';
    if (ContractLevelChar() < '5' && v.OppLastStrain != ' ' && TotalPts >= 13 && (v.OppFirst.By != ' ' || v.OppSecond.By != ' ') &&
        (!PartnerHoldsContract() || !IsGameReached()) && !weakTwoVeto) {
        c.Bid(v.OppLastStrain, '1');
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideCallFlag();
        SetSideFlag(true);
        c.Ended = true;
        return true;
    }
    if (ContractByLetter() == 'D' && IsGameReached() && OppPenaltyDoubled()) {
        c.PassNow();
        return true;
    }
    if (TotalPts >= 13 && ((v.FirstSuitLen >= 5 && IsMinorStrain(v.OwnFirst.Strain)) ||
                           (v.FirstSuitLen >= 3 && IsMajorStrain(v.OwnFirst.Strain)))) {
        Auction.NewLevel = ContractLevelPlus(ContractStrain() > v.OwnFirst.Strain ? 2 : 1);
        MarkSideJumpBid();
        c.CallStrain = v.OwnFirst.Strain;
        SetSideAgreedSuit(c.CallStrain);
        c.Decided = true;
        c.Ended = true;
        return true;
    }
    return false;
}

bool AfterPartnersNotrumpOrJump(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (v.OwnLast.Strain == 't' && AdjPts >= 6 && v.LongLen >= 6 && v.LongLetter != v.OppLastStrain && ContractLevelChar() < '3') {
        c.BidNoLevel(v.LongLetter);
        LevelFixedF = true;
        c.Ended = true;
        return true;
    }
    if (AdjPts >= 6 && v.LastSuitLen >= 3 && PartnerJumpNotWeak() && IsMajorStrain(v.OwnLast.Strain) &&
        IsMinorStrain(v.OwnFirst.Strain) && v.FirstSuitLen <= v.LastSuitLen) {
        AgreeNoLevel(c, v.OwnLast.Strain, true);
        return true;
    }
    if ((SideOvercaller() == PartnerLetter() && v.OwnFirst.Strain != v.OwnLast.Strain) || PartnerJumpNotWeak()) {
        if ((IsGameReached() && PartnerHoldsContract() && AdjPts < 13 && v.OppLastStrain != ' ') ||
            (SideOvercaller() == PartnerLetter() && PartnerHoldsContract() && ContractLevelChar() >= '4' && AdjPts < 13 &&
             v.OppLastStrain != ' ' && IsEnemyConvOn("int_OvercallF"))) {
            c.PassNow();
            return true;
        }
        if (!IsGameReached() && SideCallFlag() && v.FirstSuitLen >= 3 && IsMajorStrain(v.OwnFirst.Strain) &&
            v.OwnLast.By == v.OwnFirst.By && IsMinorStrain(v.OwnLast.Strain))
            c.CallStrain = v.OwnFirst.Strain;
        else if (v.FirstSuitLen >= v.LastSuitLen)
            c.CallStrain = v.OwnFirst.Strain;
        else
            c.CallStrain = v.OwnLast.Strain;
        SetSideAgreedSuit(c.CallStrain);
        if (IsPassedHand() && v.OwnFirst.By == v.OwnLast.By && v.LastSuitLen >= 2 && ContractLevelChar() <= '3' && AdjPts >= 6 &&
            c.CallStrain > v.OwnLast.Strain) {
            Auction.NewLevel = ContractLevelPlus(1);
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '1';
        }
        if (AdjPts >= 6 && PartnerJumpShifted()) LevelFixedF = true;
        c.Decided = true;
        c.Ended = true;
        return true;
    }
    const bool oneNotrump = v.OwnLast.Level == '1' && v.OwnLast.Strain == 't';
    if (oneNotrump && TkOutDblMade && OppMadeTakeoutDbl()) {
        CurSuit = LetterToSuit(MajorOtherThanOppFirst());
        if (ContractLevelChar() <= '2' && TotalPts < 12 && CurSuitStopped() && v.LongLen < 6)
            BidAndReturn(c, 't', '1');
        else
            c.PassNow();
        return true;
    }
    if (oneNotrump) {
        if (IsPassedHand() && v.LastSuitLen == 0 && v.OwnFirst.Level == '1' && OppOvercaller() != ' ' &&
            v.OppFirst.Strain == 't' && HCP < 10) {
            c.PassNow();
            return true;
        }
        const i32 before = RecordedCallCount();
        RaiseOrRebidFirstSuit(c.Decided, c.CallStrain);
        // Its penalty double over partner's redouble is the call.
        if (FinishChooserCall(before))
            c.Made();
        else if (PassChosenF)
            c.PassNow();
        else
            c.Ended = true;
        return true;
    }
    return false;
}

bool PreferenceWithVeto(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (TotalPts >= 10 && v.AgreedStrain != 'b' && ContractLevelChar() < '3' && v.OppFirst.Level == ' ' && v.OppFirst.By != ' ' &&
        v.OppSecond.By == 'D' && v.LongLen >= 6 && v.LongLetter < v.AgreedStrain) {
        BidAndReturn(c, v.LongLetter, '1');
        return true;
    }
    if (ContractLevelChar() < '4' && v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnLast.By == v.OwnFirst.By &&
        (v.LastSuitLen >= 6 || (v.LastSuitLen == 5 && ContractLevelChar() < '3'))) {
        const WideChar level = v.LastSuitLen >= 6 ? '4' : '1';
        c.Bid(v.OwnLast.Strain, level);
        SetSideAgreedSuit(v.OwnLast.Strain);
        if (v.SecondBidder == v.OwnFirst.By && ContractLevelChar() == '3' && ContractByLetter() != 'D' && ContractByLetter() != 'Z' && !PartnerHoldsContract() &&
            BidderDoesNotHoldContract() && level == '4' && (AdjPts >= 9 || (AdjPts == 8 && RankAt(CurSuit, 2) >= kTen)))
            LevelFixedF = true;
        c.Ended = true;
        return true;
    }
    const bool ranged = TotalPts >= 10 || (TotalPts >= 7 && IsConvOn("T15_17")) || (TotalPts >= 6 && IsConvOn("T16_18"));
    if (ranged && v.OwnLast.Strain == 't' && (PartnerJumpShifted() || v.OppFirst.Level == '2') &&
        IsMinorStrain(v.OwnFirst.Strain) && v.OwnFirst.Strain != v.OppFirst.Strain && ContractLevelChar() < '4') {
        BidAndReturn(c, 't', '1');
        return true;
    }
    if (ContractLevelChar() >= '2' && v.OwnLast.Strain == 't' && v.OwnLast.Strain != v.OwnFirst.Strain && HCP < 9) {
        c.PassNow();
        return true;
    }
    if (ContractLevelChar() < '4' && v.OwnLast.Strain != v.OwnFirst.Strain) {
        const i32 before = RecordedCallCount();
        RaiseOrRebidFirstSuit(c.Decided, c.CallStrain);
        // Its penalty double over partner's redouble is the call.
        if (FinishChooserCall(before)) {
            c.Made();
            return true;
        }
        if (AdjPts >= 12 && v.LastSuitLen < 2 && v.LongLen >= 7 && LongScore(v) >= 10 && (HasVoid() || HasSingleton())) {
            c.CallStrain = v.LongLetter;
            Auction.NewLevel = LongScore(v) >= 11 && IsMinorStrain(v.LongLetter) ? '5' : '4';
            if (Auction.NewLevel == '4' && ContractLevelChar() == '2' && ContractStrain() > v.LongLetter) MarkJumpShift(c.CallStrain);
            c.Decided = true;
            c.Ended = true;
            return true;
        }
        bool pass = PassChosenF;
        const WideChar chosen = c.CallStrain;
        if (!pass && chosen == v.OwnFirst.Strain && AdjPts <= 9)
            pass = ContractLevelChar() >= '4' || (ContractLevelChar() == '3' && chosen < ContractStrain()) ||
                   (ContractLevelChar() == '2' && AdjPts < 6 && chosen < ContractStrain());
        if (!pass && chosen == v.OwnLast.Strain)
            pass = (AdjPts <= 9 && v.LastSuitLen < 5) || (AdjPts <= 12 && v.LastSuitLen < 2);
        if (pass && !(v.OwnLast.Level == '2' && ReverseMade && v.OwnFirst.By == v.OwnLast.By)) {
            c.PassNowF = true;
            if (v.OwnFirst.By == v.SecondBidder) SetSideAgreedSuit('b');
        }
        c.Ended = true;
        return true;
    }
    return false;
}

bool AfterOwnCueBid(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const TCallRec second = SideSecondBidNow();
    if (second.Strain == v.OwnFirst.Strain && TotalPts >= 10) {
        Auction.NewLevel = '1';
        WideChar strain = 'b';
        if (v.LastSuitLen >= 3 && IsMajorStrain(v.OwnLast.Strain)) {
            strain = v.OwnLast.Strain;
            SetSideAgreedSuit(strain);
        } else if (v.LastSuitLen < 3 && ContractLevelChar() <= '3' && v.OwnLast.Strain <= 'd' && !OppMadeTakeoutDbl() &&
                   StopsOppSuit(true) && StopsOppSuit(false) && IsBalanced()) {
            strain = 't';
        } else if (v.LastSuitLen >= 3 && IsMinorStrain(v.OwnLast.Strain) && AdjPts >= 13) {
            strain = v.OwnLast.Strain;
            SetSideAgreedSuit(strain);
            if (ContractLevelChar() <= '3') {
                Auction.NewLevel = '5';
                MarkSideJumpBid();
            }
        } else if (v.LongLen >= 6 && PartnerHoldsContract() && ContractLevelChar() == '2' && v.OwnFirst.By == PartnerLetter() &&
                   v.OppFirst.Level == '1' && HCP >= 10 && v.LongLetter == v.OppFirst.Strain && SideOvercaller() == ' ' &&
                   OtherFiveCardSuit() > v.OwnLast.Strain && v.OwnLast.Strain == v.OwnFirst.Strain && v.LastSuitLen == 0) {
            strain = OtherFiveCardSuit();
        }
        if (strain == 'b') {
            c.PassNow();
        } else {
            c.CallStrain = strain;
            c.Decided = true;
            c.Ended = true;
        }
        return true;
    }
    if (ContractLevelChar() > '2' && ContractByLetter() != 'D' && !PartnerHoldsContract() && BidderDoesNotHoldContract() && second.Strain == v.OppLastStrain &&
        SideMadeTakeoutDbl() && OppMadeTakeoutDbl() && v.OwnFirst.Strain != ' ' && IsPassedHand() && HCP < 10) {
        c.PassNow();
        return true;
    }
    TCallRec oppThird = kEmptyCall;
    OppThirdBid(oppThird);
    const bool unstoppedMajor = RhoIsPassedHand() && OppMadeTakeoutDbl() && IsMinorStrain(v.OwnFirst.Strain) &&
                                v.OppSecond.Strain == v.OwnFirst.Strain && IsMajorStrain(oppThird.Strain) &&
                                !HasStopper(LetterToSuit(oppThird.Strain));
    if (ContractLevelChar() < '4' && second.Strain == v.OppLastStrain && StopsOppSuit(true) && IsBalanced() && !unstoppedMajor) {
        if (ContractLevelChar() == '2' && TotalPts >= 10) {
            c.Bid('t', '3');
            MarkJumpShift('t');
        } else {
            c.Bid('t', '1');
        }
        c.Ended = true;
        return true;
    }
    if (second.Strain == v.OppLastStrain && !StopsOppSuit(true)) {
        if (v.FirstSuitLen >= 4) {
            Agree(c, v.OwnFirst.Strain, '1', false);
        } else if (v.LongSuit > 0 && v.LongLetter != v.OppLastStrain) {
            BidAndReturn(c, v.LongLetter, '1');
        } else {
            bool found = false;
            const WideChar suit = FourCardSuitOverOppMinor(found);
            if (suit != v.OppLastStrain) {
                c.CallStrain = FourCardSuitOverOppMinor(c.Decided);
                if (!c.Decided) c.CallStrain = PickThreeCardSuit(c.Decided);
            }
            c.Ended = true;
        }
        return true;
    }
    return false;
}

bool LastPreferences(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (PartnerHoldsContract() && !IsGameReached() && SideOvercaller() == ' ' &&
        ((v.OwnLast.Level == '3' && AdjPts >= 6) || (v.OwnLast.Level == '4' && AdjPts >= 9)) &&
        v.OwnFirst.Strain > v.OwnLast.Strain && v.FirstSuitLen >= 2 &&
        (v.FirstSuitLen >= v.LastSuitLen || v.FirstSuitLen + 1 == v.LastSuitLen)) {
        AgreeNoLevel(c, v.OwnFirst.Strain, false);
        return true;
    }
    const bool ownThree = v.OwnFirst.By == v.OwnLast.By && v.OwnLast.Level == '3' && v.OwnLast.Strain != v.OwnFirst.Strain &&
                          v.LastSuitLen >= 4 && AdjPts >= 9 && OppOvercaller() != ' ';
    if (ownThree && v.OppFirst.Level == '2' && v.OppFirst.Strain == 't' && ContractLevelChar() <= '4') {
        AgreeNoLevel(c, v.OwnLast.Strain, false);
        return true;
    }
    if (ownThree && v.OppFirst.Level == '2' && v.OppFirst.Strain == v.OppSecond.Strain &&
        v.OppFirst.Strain < v.OwnLast.Strain && ContractLevelChar() == '4') {
        AgreeNoLevel(c, SideSecondBidNow().Strain, false);
        return true;
    }
    c.PassNow();
    return true;
}

} // namespace

void ContinuationResponderBlockLater(ContinuationState& c)
{
    if (FollowUpsAndRaises(c) || WeakResponderPasses(c) || NotrumpByRange(c) || CueBidsAndJumpRaises(c) ||
        AfterPartnersNotrumpOrJump(c) || PreferenceWithVeto(c) || AfterOwnCueBid(c))
        return;
    LastPreferences(c);
}

} // namespace kestrix
