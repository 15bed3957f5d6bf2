// The continuation's raise after the opponents' take-out double, the
// passed hand's jumps in a long major after partner's minor opening, and
// the first half of the responder's block: partner made the side's first
// bid, the bidder its second, and the side's last call is not in the
// opponents' suit.
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/side_call_tests.h"
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/raise_and_preference_choosers.h"
#include "bidding/opener_rebid/continuation_frame.h"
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

bool IntervenerOpponent() { return Intervener != '0' && Intervener != PartnerLetter() && Intervener != BidLetter; }
void AgreeFixedAndReturn(ContinuationState& c, WideChar strain)
{
    c.Bid(strain, '1');
    SetSideAgreedSuit(strain);
    LevelFixedF = true;
    c.Ended = true;
}
void AgreeAndReturn(ContinuationState& c, WideChar strain, WideChar level)
{
    c.Bid(strain, level);
    SetSideAgreedSuit(strain);
    c.Ended = true;
}

bool GoodLongMajor(const RebidValues& v)
{
    return v.LongLen >= 6 && IsMajorSuit(v.LongSuit) && RankAt(v.LongSuit, 1) >= kQueen && RankAt(v.LongSuit, 2) >= kTen;
}

void RaiseAndPassedHandJumps(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (c.Open() && OppMadeTakeoutDbl() && RhoIsPassedHand() && AdjPts >= 8 && v.FirstSuitLen >= 4 &&
        (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && v.OppSecond.Strain < v.AgreedStrain)) && v.AgreedStrain >= 'h' &&
        v.OwnLast.Strain == 'b' && v.OwnFirst.By != BidLetter && v.OppSecond.Strain != ' ') {
        c.Bid(v.AgreedStrain, '1');
        LevelFixedF = true;
        c.Ended = true;
        return;
    }
    const bool points = AdjPts >= 10 || (AdjPts >= 7 && AdjPts <= 9 && IsConvOn("T15_17")) ||
                        (AdjPts >= 6 && AdjPts <= 9 && IsConvOn("T16_18"));
    if (c.Open() && GoodLongMajor(v) && points && ContractLevelChar() == '1' && v.OwnLast.Strain == 't' && IsPassedHand() &&
        IsMinorStrain(v.OwnFirst.Strain) && v.OwnFirst.Strain != v.OppFirst.Strain && v.OwnFirst.Level != ' ' &&
        v.OwnFirst.By != BidLetter && v.LongLetter != v.OppFirst.Strain && !SideDblF && !PartnerHasPassed() &&
        SideOvercaller() == ' ') {
        c.Bid(v.LongLetter, '4');
        LevelFixedF = true;
        c.Ended = true;
        return;
    }
    if (c.Open() && IsConvOn("TwoWeakBidF") && GoodLongMajor(v) &&
        (ContractLevelChar() < '2' || (ContractLevelChar() == '2' && ContractStrain() < v.LongLetter)) && IsPassedHand() &&
        v.OwnFirst.Strain != v.OppFirst.Strain && v.OwnFirst.Level != ' ' && v.OwnFirst.By != BidLetter &&
        v.LongLetter != v.OppFirst.Strain && v.LongLetter != v.OppSecond.Strain &&
        (!SideDblF || (OppMadeTakeoutDbl() && v.OwnFirst.Strain >= 'h')) && !PartnerHasPassed() &&
        SideOvercaller() == ' ') {
        c.Bid(v.LongLetter, '2');
        if (ContractLevelChar() == '1') MarkJumpShift(v.LongLetter);
        LevelFixedF = true;
        c.Ended = true;
    }
}

// ---- The responder's block, first half. Each returns true when it acted.
bool OverTheirPreempt(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const TCallRec second = SideSecondBidNow();
    if ((v.OppFirst.Level == '3' || (v.OppFirst.Level == '4' && v.OwnLast.Strain > v.OppFirst.Strain)) &&
        v.LastSuitLen >= 2 &&
        ((v.OwnLast.Strain >= 'h' && (AdjPts >= 10 || (AdjPts == 9 && v.LastSuitLen >= 3))) || AdjPts >= 12) &&
        !PartnerJumpShifted() && second.Strain == v.OwnFirst.Strain) {
        AgreeFixedAndReturn(c, v.OwnLast.Strain);
        return true;
    }
    if (v.OppFirst.Level == '4' && v.OppFirst.Strain != 't' && PartnerPenaltyDoubled() &&
        !HoldsCard(OppFirstBidSuit(), 3) && AdjPts >= 10 && v.FirstSuitLen >= 5 &&
        RankAt(SideFirstBidSuit(), 2) >= kTen) {
        AgreeAndReturn(c, v.OwnFirst.Strain, '1');
        return true;
    }
    if (v.OppFirst.Level >= '3' && ContractLevelChar() == '4' && ContractStrain() < v.OwnFirst.Strain && v.OwnLast.By == 'D' &&
        v.FirstSuitLen >= 4 && v.OwnFirst.By == PartnerLetter()) {
        AgreeAndReturn(c, v.OwnFirst.Strain, '1');
        return true;
    }
    if (v.OppFirst.Level == '3' && !PartnerJumpShifted() && PartnerHoldsContract() && v.OwnLast.Strain != v.OwnFirst.Strain &&
        v.OwnFirst.Level == '1' && v.OwnFirst.By == PartnerLetter() && v.FirstSuitLen >= 2 && AdjPts >= 13) {
        c.CallStrain = v.FirstSuitLen + 1 >= v.LastSuitLen ? v.OwnFirst.Strain : v.OwnLast.Strain;
        SetSideAgreedSuit(c.CallStrain);
        Auction.NewLevel = '4';
        if (AdjPts >= 16 && CountAces() >= 2 && IsMajorStrain(c.CallStrain) && !AceAskUnsuitable())
            StartAceAsk(c.Decided, c.CallStrain);
        c.Decided = true;
        c.Ended = true;
        return true;
    }
    if (v.OppFirst.Level == '3' && ContractStrain() < v.AgreedStrain && !PartnerHoldsContract() && BidderDoesNotHoldContract() && ContractByLetter() != 'D' &&
        ContractByLetter() != 'Z' && AdjPts >= 10 && !PartnerJumpShifted() && RhoIsPassedHand() && LhoIsPassedHand() &&
        !HoldsCard(OppFirstBidSuit(), 3)) {
        c.BidNoLevel(v.AgreedStrain);
        c.Ended = true;
        return true;
    }
    if (v.OppFirst.Level == '3' && ContractLevelChar() == '3' && v.OppSecond.By == ' ' && !PartnerJumpShifted() &&
        v.LastSuitLen < 4 && AdjPts >= 8 && IsMinorStrain(v.OwnLast.Strain) && v.OwnFirst.Strain >= 'h' &&
        v.OwnFirst.Strain > v.OppLastStrain && v.FirstSuitLen >= 3 && !IsConvOn("ACOLF")) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.CallStrain);
        c.Ended = true;
        return true;
    }
    if (v.OppFirst.Level >= '3' && !PartnerJumpShifted()) {
        c.PassNow();
        return true;
    }
    return false;
}

bool PartnersDoubles(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!Prefs.Basic && CallFlags[1] && LastDoubler == PartnerLetter() && v.OppSecond.Strain != ' ' &&
        v.OwnLast.By == 'D' && v.OppFirst.Level == '1' && v.OppFirst.Strain == 't' && IntervenerOpponent()) {
        AnswerDoubleOfOneNT();
        StoreSideSecondBid(Auction.Contract);
        SaveLastBid();
        c.Made();
        return true;
    }
    if (v.OwnLast.By == 'D' && CallFlags[1] && !PartnerPenaltyDoubled() && LastDoubler == PartnerLetter()) {
        AnswerPartnerTkOutDbl();
        StoreSideSecondBid(v.OwnLast);
        StoreSideThirdBid();
        c.Made();
        return true;
    }
    return false;
}

bool PassedHandRaises(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!IsPassedHand()) return false;
    if (SideOvercaller() == PartnerLetter() && ContractLevelChar() == '2' && !PartnerHoldsContract() && v.OwnLast.Strain >= 'h' &&
        v.OwnLast.Strain == v.OwnFirst.Strain && v.LastSuitLen >= 3 && RankAt(CurSuit, 1) >= kQueen &&
        (AdjPts >= 6 || (AdjPts == 5 && !IsNot4333()))) {
        AgreeFixedAndReturn(c, v.OwnLast.Strain);
        return true;
    }
    const bool redoubledFit = v.OwnFirst.By == PartnerLetter() && v.OwnLast.By == 'Z' && CurSuit > 0 &&
                              HoldsCard(CurSuit, 4);
    if (ContractLevelChar() <= '2' && !PartnerHoldsContract() && BidderDoesNotHoldContract() &&
        ((v.OwnFirst.Strain == v.OwnLast.Strain && v.LastSuitLen >= 4) || redoubledFit)) {
        AgreeFixedAndReturn(c, redoubledFit ? v.OwnFirst.Strain : v.OwnLast.Strain);
        return true;
    }
    if (v.OwnFirst.Strain == v.OwnLast.Strain && AdjPts < 8) {
        if (v.LastSuitLen >= 4 && ContractLevelChar() == '3' && !PartnerHoldsContract() && ContractByLetter() != 'D' && BidderDoesNotHoldContract()) {
            c.BidNoLevel(v.OwnLast.Strain);
            SetSideAgreedSuit(c.CallStrain);
            LevelFixedF = true;
            c.Ended = true;
        } else if (AdjPts >= 6 && (v.LastSuitLen >= 5 || (v.LastSuitLen == 4 && CurSuitStopped())) &&
                   PartnerHoldsContract() && ContractLevelChar() == '3' && SideOpenedStrongTwo()) {
            c.BidNoLevel(v.OwnLast.Strain);
            SetSideAgreedSuit(c.CallStrain);
            LevelFixedF = true;
            c.Ended = true;
        } else {
            c.PassNow();
        }
        return true;
    }
    return false;
}

bool AfterTheirTakeout(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (AdjPts >= 10 && OppPenaltyDoubled() &&
        (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(CurSuit, 1) >= kQueen)) && ContractByLetter() == 'D' && !RhoHasPassed()) {
        c.PassNow();
        return true;
    }
    if ((ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < v.OwnLast.Strain)) && v.OwnLast.Strain != v.OwnFirst.Strain &&
        v.OwnLast.Strain != 't' && !PartnerHoldsContract() && BidderDoesNotHoldContract() && v.LastSuitLen >= 5) {
        AgreeFixedAndReturn(c, v.OwnLast.Strain);
        return true;
    }
    const bool partnerMajor = v.OwnFirst.By == PartnerLetter() && IsMajorStrain(v.OwnFirst.Strain);
    if (v.LongLen >= 6 && IsMinorSuit(v.LongSuit) && NegDoubler == ' ' && ContractLevelChar() <= '2' && HCP >= 10 &&
        v.OwnLast.Strain != v.OwnFirst.Strain && partnerMajor && OppMadeTakeoutDbl() && RhoIsPassedHand()) {
        WideChar strain = 'b';
        if (SideTwoOverOne() && ContractStrain() < v.OwnFirst.Strain && v.FirstSuitLen >= 3 && AdjPts < 12) {
            strain = v.OwnFirst.Strain;
            SetSideAgreedSuit(strain);
        } else if (v.LongLen < 8 && !StopsOppSuit(false)) {
            strain = v.OppLastStrain;
            if (Prefs.AConsultMF) ConsultManualAlert = true;
        } else if (!HasVoid() && StopsOppSuit(false)) {
            strain = 't';
        } else if (v.LongLen >= 8 && RankAt(v.LongSuit, 1) >= kQueen && RankAt(v.LongSuit, 2) >= kTen) {
            strain = v.LongLetter;
        }
        if (strain == 'b') {
            c.PassNow();
        } else {
            c.Bid(strain, '1');
            c.Ended = true;
        }
        return true;
    }
    if (SideOpenedWeakTwo() && v.OwnFirst.By == PartnerLetter() && AdjPts >= 17 && ContractLevelChar() == '4' &&
        !PartnerHoldsContract() && v.OwnFirst.Strain != 'c' && v.LongLen >= 9 && RankAt(v.LongSuit, 2) == kKing &&
        IsMinorSuit(v.LongSuit) && IsOppVul() && !(IsConvOn("BenjF") && v.OwnFirst.Strain == 'd')) {
        c.Bid(v.LongLetter, '5');
        c.Ended = true;
        return true;
    }
    if (v.OwnFirst.Strain != v.OwnLast.Strain && v.AgreedStrain == 'b' && v.FirstSuitLen >= 4 && CurSuit > 0 &&
        RankAt(CurSuit, 1) >= kQueen && partnerMajor && OppMadeTakeoutDbl() && !LhoIsPassedHand() && RhoIsPassedHand()) {
        AgreeAndReturn(c, v.OwnFirst.Strain, '4');
        return true;
    }
    if (v.OwnFirst.Strain != v.OwnLast.Strain && partnerMajor && AdjPts >= 6 && OppMadeTakeoutDbl() &&
        !LhoIsPassedHand() && ContractLevelChar() == '2' && ContractStrain() < v.OwnFirst.Strain && !PartnerHoldsContract() && ContractByLetter() != 'D' &&
        BidderDoesNotHoldContract() && v.FirstSuitLen >= 3 && !IsConvOn("ACOLF")) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.CallStrain);
        c.Ended = true;
        return true;
    }
    if (v.OwnFirst.Strain != v.OwnLast.Strain && partnerMajor && OppMadeTakeoutDbl() && !LhoIsPassedHand() &&
        !(ContractLevelChar() == '3' && ContractStrain() < v.AgreedStrain && !PartnerHoldsContract() && ContractByLetter() != 'D' && BidderDoesNotHoldContract() &&
          v.OwnLast.By == ' ' && v.FirstSuitLen >= 4)) {
        c.PassNow();
        return true;
    }
    return false;
}

bool RaiseOfPartnersLastSuit(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (IsGameReached()) return false;
    const bool values = (AdjPts >= 6 && ContractLevelChar() == '1') || (ContractLevelChar() == '2' && ContractStrain() < v.OwnLast.Strain) ||
                        AdjPts >= 10;
    if (!values || !(v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(CurSuit, 1) >= kQueen))) return false;
    RaisePartnerLastSuit(c.Decided, c.CallStrain);
    const bool raise = c.CallStrain == v.OwnLast.Strain && PartnerHoldsContract();
    if (IsMajorStrain(c.CallStrain) && v.LastSuitLen >= 5 && v.OwnLast.Level == '1' && AdjPts >= 6 && ContractLevelChar() <= '3' &&
        IntervenerOpponent() && HCP < 10) {
        Auction.NewLevel = '4';
    } else if (raise && ((ContractLevelChar() >= '3' && PartnerIsPassedHand() && IsPassedHand()) ||
                         (ContractLevelChar() >= '2' && IsMinorStrain(v.OwnLast.Strain) && HCP < 10 &&
                          v.OwnLast.By == v.OwnFirst.By && v.OppFirst.Strain == 't'))) {
        c.PassNow();
        return true;
    } else if (raise && ContractLevelChar() >= '3' && IsPassedHand() && HCP < 13 && v.OwnLast.By == v.OwnFirst.By &&
               v.OppSecond.By == v.OppFirst.By && SideOvercaller() == PartnerLetter() && Intervener == PartnerLetter()) {
        c.PassNow();
        return true;
    } else if (raise && (v.LastSuitLen < 4 || (v.LastSuitLen == 4 && Intervener == PartnerLetter())) && HCP < 9 &&
               ContractLevelChar() >= '3' && v.OwnLast.By == v.OwnFirst.By && v.OwnLast.Strain != v.OwnFirst.Strain &&
               v.OppSecond.By != ' ') {
        c.PassNow();
        return true;
    }
    c.Ended = true;
    return true;
}

bool AfterTheirNotrump(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (Prefs.Basic || v.OppFirst.Level != '1' || v.OppFirst.Strain != 't' || !IntervenerOpponent() ||
        !(v.LastSuitLen >= 4 || (v.OwnFirst.Strain >= 'h' && v.FirstSuitLen >= 3)))
        return false;
    WideChar strain = 'b';
    if (IsMajorStrain(v.OwnFirst.Strain) && v.FirstSuitLen >= 3 && v.FirstSuitLen >= v.LastSuitLen)
        strain = v.OwnFirst.Strain;
    else if (v.LastSuitLen >= 4)
        strain = v.OwnLast.Strain;
    else {
        c.PassNow();
        return true;
    }
    if (strain == 'b') {
        c.Ended = true;
        return true;
    }
    AgreeFixedAndReturn(c, strain);
    return true;
}

bool PartnersOvercall(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (SideOvercaller() != PartnerLetter()) return false;
    const TCallRec second = SideSecondBidNow();
    const bool secondNotFirst = second.Strain != v.OwnFirst.Strain;
    if (Prefs.Advanced && v.LastSuitLen < 3 && v.LongLen >= 7 && RankAt(v.LongSuit, 1) >= kJack &&
        v.LongLetter != v.OppFirst.Strain && v.LongLetter != v.OppSecond.Strain && secondNotFirst && PartnerHoldsContract()) {
        c.Bid(v.LongLetter, '1');
        LevelFixedF = true;
        c.Ended = true;
        return true;
    }
    if (v.OwnFirst.By == 'D' && v.OppFirst.Strain == 't' && PartnerHoldsContract() && IsGameReached()) {
        c.PassNow();
        return true;
    }
    if (Prefs.Advanced && IsMinorStrain(v.OppFirst.Strain) && v.OwnFirst.Level == '2' && v.OwnFirst.Strain == 't' &&
        v.SecondBidder == PartnerLetter() && v.LastSuitLen < 3) {
        const WideChar strain = HeartsOrOtherMinor();
        if (strain == v.OwnLast.Strain) {
            c.PassNow();
        } else {
            c.Bid(strain, '1');
            LevelFixedF = true;
            c.Ended = true;
        }
        return true;
    }
    if ((AdjPts < 6 && v.OwnFirst.By == 'D' && secondNotFirst && PartnerHoldsContract()) ||
        (v.OppFirst.Strain == 't' && v.OwnFirst.By == 'D' && PartnerHoldsContract() && v.LastSuitLen < 2)) {
        c.PassNow();
        return true;
    }
    const bool base = secondNotFirst && v.OwnFirst.Strain != 't' && PartnerHoldsContract();
    if (base && AdjPts >= 6 && ContractStrain() != 't' && v.FirstSuitLen < 4 && v.LastSuitLen >= 4 &&
        IsMajorStrain(v.OwnLast.Strain) && IsMinorStrain(v.OwnFirst.Strain)) {
        c.CallStrain = v.OwnLast.Strain;
        SetSideAgreedSuit(c.CallStrain);
        if (AdjPts >= 9 && ContractLevelChar() < '3') {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        LevelFixedF = true;
        c.Decided = true;
        c.Ended = true;
        return true;
    }
    if (base && AdjPts >= 9 && ContractStrain() != 't' && v.FirstSuitLen >= 2 && !IsGameReached()) {
        c.CallStrain = v.OwnFirst.Strain;
        SetSideAgreedSuit(c.CallStrain);
        LevelFixedF = true;
        c.Decided = true;
        c.Ended = true;
        return true;
    }
    if (base) {
        RaiseOrRebidFirstSuit(c.Decided, c.CallStrain);
        c.Ended = true;
        return true;
    }
    return false;
}

bool RaiseOfFirstSuitAtThree(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (v.OwnFirst.Strain == v.OwnLast.Strain && v.OwnLast.By != v.OwnFirst.By && !IsGameReached() &&
        v.OwnLast.Level >= '3' && v.LastSuitLen >= 2 &&
        ((IsMajorStrain(v.OwnLast.Strain) && AdjPts >= 9) || (IsMinorStrain(v.OwnLast.Strain) && AdjPts >= 12)) &&
        (OppOvercaller() != ' ' || OppMadeTakeoutDbl())) {
        AgreeFixedAndReturn(c, v.OwnLast.Strain);
        if (IsMinorStrain(v.OwnLast.Strain)) Auction.NewLevel = '5';
        return true;
    }
    return false;
}

} // namespace

void ContinuationResponderBlock(ContinuationState& c)
{
    RaiseAndPassedHandJumps(c);
    const RebidValues& v = c.V;
    if (!c.Open() || v.OwnLast.Strain == 'b' || v.OwnLast.Strain == v.OppLastStrain || v.OwnFirst.By == v.SecondBidder ||
        v.OwnFirst.Strain == v.OppFirst.Strain || v.OwnFirst.By == BidLetter || v.OwnFirst.Level == ' ' ||
        !(!SideDblF || OppMadeTakeoutDbl()) || PartnerHasPassed())
        return;
    if (OverTheirPreempt(c) || PartnersDoubles(c) || PassedHandRaises(c) || AfterTheirTakeout(c) ||
        RaiseOfPartnersLastSuit(c) || AfterTheirNotrump(c) || PartnersOvercall(c) || RaiseOfFirstSuitAtThree(c))
        return;
    ContinuationResponderBlockLater(c);
}

} // namespace kestrix
