// The extras once game is reached after partner cue-bid the opponents' suit
// or when the side overcalled: slam moves and sign-offs after the cue bid,
// the overcaller facing partner's game, penalty doubles of their game; every
// hand that reaches the end passes.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/extras_frame.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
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

bool IsBid(const TCallRec& c) { return c.Strain == 'c' || c.Strain == 'd' || c.Strain == 'h' || c.Strain == 's' || c.Strain == 't'; }
i32 AgreedNum() { return SideAgreedSuitNum(); }
i32 TheirAgreedNum() { return LetterToSuit(OppAgreedSuit()); }
bool HighAndShort(i32 suit) { return !HoldsCard(suit, 1) || (RankAt(suit, 1) >= kKing && !HoldsCard(suit, 3)); }

bool OvercallerFacingPartnersCue(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (v.OwnFirst.Strain != v.OppFirst.Strain || !IsOvercaller() || !PartnerHoldsContract()) return false;
    const bool jackUp = v.LastSuitNum > 0 && RankAt(CurSuit, 1) >= kJack;
    if ((v.LastSuitLen >= 5 || (v.LastSuitLen == 4 && v.OwnLast.Strain >= 'h')) && jackUp && AdjPts >= 25 &&
        !AceAskUnsuitable()) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        x.AskAndMake();
        if (x.Returned) return true;
    }
    if (CurSuit > 0 && RankAt(CurSuit, 1) >= kJack && v.LastSuitLen < 6 && v.OwnLast.Strain < 'h' &&
        (v.LongSuit == kSpades || v.LongSuit == kHearts) && v.LongLen >= 6 && LongScore(v) >= 10 && ContractLevelChar() <= '5') {
        x.BidLevelUnchanged(v.LongLetter);
        return true;
    }
    if (CurSuit > 0 && RankAt(CurSuit, 1) >= kJack &&
        (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && v.OwnLast.Strain >= 'h'))) {
        x.Pass();
        return true;
    }
    if (v.OwnLast.Strain == 't' && IsMinorSuit(v.LongSuit) && v.LongLen < 7 && SuitOfLength(0) == v.OppFirst.Strain &&
        x.StoppersHeld == 3 && x.SuitsToStop == 3) {
        if (v.OwnLast.Level == '3' && ContractLevelChar() == '3')
            x.Pass();
        else
            x.Bid(v.LongLetter, '1');
        return true;
    }
    if (v.LongSuit > 0) {
        x.Bid(v.LongLetter, '1');
        return true;
    }
    const WideChar second = SecondSuitChar();
    if (v.OwnFirst.By == 'D' && v.OppFirst.Level >= '4' && v.OppSecond.By == ' ' && v.OppFirst.Strain < 'h' &&
        v.LastSuitLen < 2 && second != 'b') {
        x.BidLevelUnchanged(second);
        return true;
    }
    x.Pass();
    return true;
}

bool OvercallerSlamMoves(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (v.OwnLast.Strain != v.OppLastStrain && IsOvercaller() && PartnerHoldsContract() && ContractLevelChar() < '6' && TotalPts >= 19 &&
        CountAces() == 3 && v.OppFirst.Level == '3' && (v.AgreedStrain != 'b' || v.OwnLast.Strain == v.LongLetter) &&
        FirstVoidIsStrain(v.OppFirst.Strain)) {
        x.Bid(v.OwnLast.Strain, '1');
        return true;
    }
    if (Prefs.Advanced && IsOvercaller() && ContractLevelChar() < '6' && AdjPts >= 23 && CountAces() >= 2 &&
        v.OppFirst.Level == '3' && v.OwnLast.Strain == v.AgreedStrain && OppAgreedSuit() != 'b' &&
        (SuitOfLength(0) == v.OppFirst.Strain || (SuitOfLength(1) == v.OppFirst.Strain && CountAces() >= 3)) &&
        RankAt(AgreedNum(), 4) == kJack) {
        x.Bid(v.AgreedStrain, '6');
        return true;
    }
    if (v.OwnLast.Level == '5' && CountAces() >= 2 && v.OppFirst.Level == '3' && v.OppSecond.By == ' ' &&
        PreemptBidder != ' ' && v.OwnLast.Strain == v.AgreedStrain && IsOvercaller() && PartnerHoldsContract() &&
        AdjPts >= 19 && StopsOppSuit(true)) {
        const i32 theirs = OppFirstBidSuit();
        if (SuitOfLength(0) == v.OppFirst.Strain || (RankAt(theirs, 1) >= kKing && !HoldsCard(theirs, 3))) {
            x.Bid(v.AgreedStrain, '7');
            MarkSideJumpBid();
        } else {
            x.BidLevelUnchanged(v.AgreedStrain);
        }
        return true;
    }
    const bool fourNotrumpFirst = v.OwnFirst.Level == '4' && v.OwnFirst.Strain == 't';
    if (v.OwnLast.Strain != v.OppLastStrain && IsOvercaller() && PartnerHoldsContract() && v.OppFirst.Level == '4' &&
        v.OppSecond.By == ' ' && PreemptBidder != ' ' && v.LongLen >= 7 && v.LastSuitLen < 4 && fourNotrumpFirst &&
        v.OwnLast.Strain != v.LongLetter) {
        x.BidLevelUnchanged(v.LongLetter);
        return true;
    }
    if (v.OppFirst.Level == '4' && OppsFirstBidThreePlus() && v.OppFirst.Strain >= 'h' && fourNotrumpFirst &&
        v.OwnLast.Strain != v.OppLastStrain && IsOvercaller() && PartnerHoldsContract() && ContractStrain() < v.LongLetter &&
        v.LastSuitLen < 5) {
        x.BidLevelUnchanged(v.LongLetter);
        return true;
    }
    if (v.AgreedStrain >= 'h' && v.AgreedStrain == v.LongLetter && v.OwnFirst.By == BidLetter && v.LongLen >= 6 &&
        v.OppFirst.Strain < 'h' && AdjPts >= 20 && v.OwnFirst.Strain > v.OppFirst.Strain &&
        (CountAces() >= 2 || (CountAces() == 1 && RankAt(v.LongSuit, 1) == kAce && LongScore(v) >= 9)) &&
        FirstUnshownSuitStopped() && LenIn(v.OppFirst.Strain) <= 1 && !AceAskUnsuitable()) {
        x.Ask();
        return true;
    }
    if (v.OwnLast.Strain != v.OppLastStrain &&
        ((PartnerOvercalled() && ContractByLetter() == BidLetter) || (IsOvercaller() && PartnerHoldsContract()))) {
        x.Pass();
        return true;
    }
    return false;
}

bool AfterTheirRaiseAndPartnersDouble(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (v.AgreedStrain != 'b' && ContractLevelChar() == '5' && Prefs.Advanced && v.OppSecond.Level == '4' &&
        v.OwnLast.Level == '5' && v.FirstSuitLen >= 7 && AdjPts >= 21 && (HasVoid() || HasSingleton()) && !IsSideVul()) {
        x.Bid(v.OwnLast.Strain, '1');
        return true;
    }
    if (v.OppFirst.Strain == v.OwnFirst.Strain && v.OppFirst.Level == '3' && OppOvercaller() == ' ' && IsBid(v.OwnLast)) {
        x.Bid(v.LongLetter, '1');
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    if (v.OwnLast.Strain == 'b' && PartnerOvercalled() && v.OppFirst.Level == '1' && v.OwnFirst.Level >= '3' &&
        HCP >= 19 && StopsOppSuit(true)) {
        x.DoubleAndMake();
        if (x.Returned) return true;
    }
    if (v.OwnLast.Strain == v.AgreedStrain && SideOvercaller() != ' ' &&
        (ContractLevelChar() > '4' || (ContractLevelChar() == '4' && ContractStrain() > v.AgreedStrain)) && v.OppFirst.Level != '2') {
        x.Pass();
        return true;
    }
    if (ContractLevelChar() == '4' && ContractByLetter() == 'D' && v.OwnLast.Strain == v.OppLastStrain && v.OwnLast.By == 'D' && IsPassedHand() &&
        PartnerOvercalled() && v.OwnFirst.Level == '2' && v.OwnFirst.Strain == 't' && OppAgreedSuit() >= 'h' &&
        v.OppSecond.Level == '2' && v.OppSecond.Strain == v.OppFirst.Strain && PartnerPenaltyDoubled() &&
        ClubLen >= 4 && DiamondLen >= 4 && AdjPts >= 3) {
        x.BidLevelUnchanged('t');
        return true;
    }
    if (v.OwnLast.Strain == v.OppLastStrain && v.OwnLast.By == 'D' && PartnerPenaltyDoubled()) {
        x.Pass();
        return true;
    }
    return false;
}

bool AfterPartnersCue(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool cue = v.OwnLast.Strain == v.OppLastStrain && v.OwnLast.Strain >= 'h' && v.AgreedStrain >= 'h';
    if (cue && AdjPts >= 16 && v.OppFirst.Level == '4' && PreemptBidder != ' ' && OppOvercaller() != ' ' &&
        (CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing()))) {
        x.Bid(v.AgreedStrain, '6');
        return true;
    }
    const bool live = ContractLevelChar() < v.OwnLast.Level || ContractByLetter() == v.OwnLast.By;
    if (cue && live && IsConvOn("LmtRF")) {
        const WideChar newSuit = NewBiddableSuit();
        if (Prefs.Advanced && AdjPts >= 18 && ContractStrain() < v.AgreedStrain && PartnerHoldsContract() &&
            v.OwnLast.Level > v.OppFirst.Level && v.OppSecond.By == ' ' && FirstVoidIsStrain(v.OppFirst.Strain) && newSuit != 'b' &&
            newSuit < v.OwnFirst.Strain)
            x.BidLevelUnchanged(newSuit);
        else if (AdjPts >= 16 || (ContractStrain() < v.AgreedStrain && !PartnerHoldsContract()))
            x.BidLevelUnchanged(v.AgreedStrain);
        else
            x.Pass();
        return true;
    }
    if (v.OwnLast.Strain != v.OppLastStrain || !live) return false;
    const bool strong = (AdjPts >= 22 || (AdjPts >= 18 && (HasVoid() || HasSingleton()))) && CountAces() >= 2 &&
                        !AceAskUnsuitable();
    const WideChar newSuit = NewBiddableSuit();
    if (v.AgreedStrain >= 'h' && strong) {
        x.Ask();
    } else if (v.AgreedStrain != 'b' && ContractLevelChar() <= '4' && strong) {
        x.CueBid(0);
    } else if (PreemptBidder == BidLetter && !PartnerHoldsContract() && ContractLevelChar() >= '6') {
        x.Pass();
    } else if (OpponentsHoldUndoubledOrRedoubled() && OppCueBid() && (IsSuitUncued(v.LongLetter) || IsSuitUncued(newSuit))) {
        x.Pass();
    } else if (!PartnerHoldsContract() && v.AgreedStrain == 'b' && ContractByLetter() != BidLetter && ContractByLetter() != 'D' && v.LongSuit > 0 &&
               ContractStrain() > v.LongLetter && CountAces() < 2) {
        x.Pass();
    } else if (v.AgreedStrain == v.OwnLast.Strain && OpponentsHoldUndoubledOrRedoubled() && v.LongLetter == v.AgreedStrain && AdjPts < 16) {
        x.Pass();
    } else if (v.AgreedStrain == 'b' && PartnerHoldsContract() && AdjPts < 19 && SplinterBid.Bidder != 0 &&
               SplinterBid.Bidder != ' ' && SplinterBid.Strain == ContractStrain() && v.OwnFirst.Level == '4' &&
               v.OwnFirst.Strain == 't' && IsOvercaller()) {
        x.Pass();
    } else if (PartnerHoldsContract() && ContractLevelChar() < '6' && v.AgreedStrain >= 'h' && PartnerJumpShifted() &&
               LosingTricksX2() <= 12 && HasJumpShifted() && CountAces() >= 2 && HighAndShort(x.OppLastSuitNum) &&
               OppOpenedWeakTwo() && !OppsFirstBidStrongTwo()) {
        x.Bid(v.AgreedStrain, '6');
    } else if (v.LongSuit > 0) {
        x.BidLevelUnchanged(v.LongLetter);
    } else if (newSuit != 'b') {
        x.BidLevelUnchanged(newSuit);
    } else {
        x.BidLevelUnchanged(v.OwnFirst.Strain);
    }
    return true;
}

bool OvercallingSideAtHighLevel(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const i32 theirs = TheirAgreedNum();
    if (!PartnerHoldsContract() && ContractByLetter() != BidLetter && v.AgreedStrain != 'b' && IsOvercaller() && v.OwnLast.Level >= '4' &&
        ContractLevelChar() > '4' && OppOpenedWeakTwo() && v.OppFirst.Strain != 'c' && ContractByLetter() != 'D') {
        x.DoubleAndMake();
        if (x.Returned) return true;
    }
    if (!PartnerHoldsContract() && ContractByLetter() != BidLetter && ContractStrain() < v.AgreedStrain && PartnerOvercalled() &&
        v.OwnLast.Strain == 'b' && ContractLevelChar() < '6' && HoldsCard(AgreedNum(), 6) &&
        (ContractLevelChar() < '5' || (TotalPts >= 13 && !IsSideVul() && !IsOppVul()))) {
        x.Bid(v.AgreedStrain, '1');
        return true;
    }
    if (AdjPts >= 16 && OpponentsHoldUndoubledOrRedoubled() && v.AgreedStrain != 'b' && IsOvercaller() && ContractLevelChar() < '6' && HoldsCard(AgreedNum(), 6) &&
        OppAgreedSuit() != 'b' && !HoldsCard(theirs, 2)) {
        const WideChar four = NewFourCardSuit();
        x.Bid(four != 'b' && RankIn(four, 3) == kQueen ? four : v.AgreedStrain, '1');
        return true;
    }
    if (HCP >= 10 && OpponentsHoldUndoubledOrRedoubled() && v.OwnFirst.Level == '2' && v.OwnFirst.Strain < v.OppFirst.Strain &&
        v.AgreedStrain != 'b' && PartnerOvercalled() && ContractLevelChar() < '6' && !HoldsCard(AgreedNum(), 5) &&
        OppAgreedSuit() != 'b' && HoldsCard(theirs, 2)) {
        x.DoubleAndMake();
        if (x.Returned) return true;
    }
    if (AdjPts >= 16 && OpponentsHoldUndoubledOrRedoubled() && v.OwnFirst.Level == '1' && OppAgreedSuit() != 'b' && v.AgreedStrain != 'b' &&
        IsOvercaller() && ContractLevelChar() < '5' && HoldsCard(AgreedNum(), 6) && !HoldsCard(theirs, 3) && !IsSideVul()) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    if (!Prefs.Basic && AdjPts >= 16 && v.OwnLast.Strain != 'b' && v.OwnLast.Strain > ContractStrain() && OpponentsHoldUndoubledOrRedoubled() &&
        OppAgreedSuit() != 'b' && v.AgreedStrain == 'b' && IsOvercaller() && ContractLevelChar() < '5' && v.LastSuitLen >= 3 &&
        !HoldsCard(theirs, 4) && !IsSideVul()) {
        x.BidLevelUnchanged(v.OwnLast.Strain);
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    if (IsOvercaller() && AdjPts >= 18 && v.AgreedStrain >= 'h' && !PartnerHoldsContract() && ContractByLetter() != 'D' &&
        ContractStrain() != 't' && v.LastSuitLen >= 5 && (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < v.AgreedStrain)) &&
        OppAgreedSuit() != 'b' && !HoldsCard(theirs, 3)) {
        x.Bid(v.AgreedStrain, '4');
        return true;
    }
    if (IsOvercaller() && AdjPts >= 16 && v.AgreedStrain == 'b' && !PartnerHoldsContract() && ContractByLetter() != 'D' &&
        ContractStrain() != 't' && v.LastSuitLen < 3 && ContractLevelChar() <= '4' && OppAgreedSuit() != 'b' && v.LongLen >= 7 &&
        LongScore(v) >= 11 && !HoldsCard(theirs, 3) && !PartnerIsPassedHand() && !IsSideVul()) {
        x.BidLevelUnchanged(v.LongLetter);
        return true;
    }
    if (AdjPts >= 18 && v.OwnFirst.By == BidLetter && OppAgreedSuit() == v.OwnLast.Strain && OpponentsHoldUndoubledOrRedoubled() &&
        v.OwnFirst.Level == '1' && OppAgreedSuit() != 'b' && v.AgreedStrain != 'b' && OppOvercaller() != ' ' &&
        ContractLevelChar() < '5' && HoldsCard(AgreedNum(), 6) && !HoldsCard(theirs, 3) && !IsSideVul()) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    return false;
}

} // namespace

void ExtrasCueBidsAndOvercalls(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (!x.Open()) return;
    if (Prefs.Advanced && v.OwnFirst.Strain == ' ' && v.LastSuitLen >= 4 && AdjPts >= 19 && (HasVoid() || HasSingleton())) {
        x.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(x.CallStrain);
        return;
    }
    if (OvercallerFacingPartnersCue(x) || x.Returned) return;
    if (OvercallerSlamMoves(x) || AfterTheirRaiseAndPartnersDouble(x) || x.Returned) return;
    if (AfterPartnersCue(x) || OvercallingSideAtHighLevel(x) || x.Returned) return;
    x.Pass();
}

} // namespace kestrix
