#include "bidding/responses/complete_second_call.h"

#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/notrump/entries.h"
#include "bidding/responses/competitive_response.h"
#include "bidding/responses/completion_frame.h"
#include "bidding/responses/one_level_response.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/small_routines.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

void RecordPassCall(const CompletionFrame& f)
{
    if (!HasPassed() && f.SideFirst.By != BidLetter) MarkPassedHand();
    PassBid();
    CountPass();
    MarkPassFlag();
}

namespace {


bool LimitedRaiseHand(const CompletionFrame& f)
{
    if (f.OppLast.Level < '3' || f.OppLast.Strain == 't' || OppRound() != 1 || f.RaiseMade || SplinterBid.Bidder != ' ')
        return false;
    const TCallRec& last = Auction.LastBid;
    if (f.Strain == f.SideLast.Strain) {
        if (f.Strain < 'h') return AdjPts < 15;
        return (AdjPts < 12 && last.Level == '3') || (AdjPts < 15 && last.Level == '4' && last.Strain > f.Strain);
    }
    return TotalPts < 15;
}

bool PassedPairNotMichaels(const CompletionFrame& f)
{
    return IsPassedHand() && PartnerIsPassedHand() && !f.NTOvercallAnswer && !f.OwnLevel &&
           MichaelsBidder != PartnerLetter();
}

void Decide(CompletionFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Done = true;
}

// ---- The opponents opened at the three level.

void OverTheirThreeLevelOpening(CompletionFrame& f)
{
    if (f.Done || f.SideFirst.Strain >= 'e' || TotalPts < 9 || f.OppFirst.Level != '3') return;
    if (!((SpadeLen >= 4 && f.OppFirst.Strain <= 'h') || (HeartLen >= 4 && f.OppFirst.Strain <= 'd'))) return;
    Auction.NewLevel = '1';
    const WideChar nb = NewBiddableSuit();
    if (f.LongSuitLen == 5 && AdjPts >= 16 && MadeByBidder(f.SideFirst) && f.LongSuitNo >= 3 && f.LongSuitCh != f.OppFirst.Strain &&
        nb > 'd') {
        Decide(f, nb);
        return;
    }
    if (f.LongSuitLen >= 5 && f.LongSuitNo >= 3 && f.LongSuitCh != f.OppFirst.Strain && OtherFiveCardSuit() == 'b') {
        Decide(f, f.LongSuitCh);
        if ((f.LongSuitCh > f.OppFirst.Strain && AdjPts >= 10) || AdjPts >= 13) {
            SpecialCallF = true;
            LevelFixedF = true;
        }
        return;
    }
    if (ContractLevelChar() == '3' && SideOvercaller() == ' ' && MadeByPartner(f.SideFirst) && f.LongSuitLen < 5 &&
        f.LongSuitCh != f.OppFirst.Strain && OtherFiveCardSuit() == 'b' && HCP >= 13 && IsBalanced() &&
        StopsOppSuit(true)) {
        Decide(f, 't');
        SpecialCallF = true;
        LevelFixedF = true;
        return;
    }
    if (HCP >= 10 && !(HCP < 16 && f.Strain != f.SideFirst.Strain && ContractLevelChar() >= '3' && MadeByBidder(f.SideFirst)))
        BidMajorAtOneLevel(f.Done, f.Strain);
}

// ---- The hand-overs and early passes; true when the completion ends.

bool LongSuitOverTheirGame(CompletionFrame& f)
{
    if (f.Done || !MadeByPartner(f.SideFirst) || !(f.Len >= 7 || (f.Len >= 6 && f.SideLast.Strain != 'c'))) return false;
    if (SideOvercaller() != ' ' || PassChosenF) return false;
    const bool fiveAbove = f.OppLast.Level == '5' && f.SideLast.Strain > f.OppLast.Strain;
    if (!(f.OppLast.Level == '4' || fiveAbove) || f.SideFirst.Level >= '3' || SideRound() != 1) return false;
    Auction.NewLevel = '1';
    Decide(f, f.SideLast.Strain);
    SetSideAgreedSuit(f.Strain);
    const WideChar pre = PreemptBidder;
    if (fiveAbove && HandRank(CurSuit, 1) >= kJack && pre != ' ' && pre != BidLetter && pre != PartnerLetter()) {
        SpecialCallF = true;
        LevelFixedF = true;
    }
    return false;
}

void DoubleTheirFiveLevelOpening(CompletionFrame& f)
{
    if (f.Done || PassChosenF || ContractLevelChar() != '5' || SideOvercaller() != ' ' || QuickTricks < 1) return;
    if (ContractByLetter() == PartnerLetter() || ContractByLetter() == BidLetter || f.SideFirst.Level != '1' || f.OppFirst.Level != '5') return;
    if (HCP < 10 && IsPassedHand() && LhoIsPassedHand()) return;
    MakePenaltyDouble(f.Done);
}

bool PassOverTheirHighBid(CompletionFrame& f)
{
    if (f.Done || PassChosenF) return false;
    const bool high = (f.OppLast.Level == '4' && TotalPts < 19) || (f.OppLast.Level == '5' && TotalPts < 16);
    if (!high || f.SideFirst.Level >= '3' || SideRound() != 1 || TotalPts >= 16) return false;
    if (HCP < 10 && f.SideFirst.Level == '1' && IsPassedHand() && LhoIsPassedHand()) return false;
    RecordPassCall(f);
    return true;
}

void CompetitiveDouble(CompletionFrame& f)
{
    if (IsConvOn("NegDblF") || f.Done || PassChosenF) return;
    const bool levelAllows = ContractLevelChar() < '4' || (ContractLevelChar() == '4' && StopsOppSuit(false) && TotalPts >= 19) ||
                             (ContractLevelChar() >= '5' && StopsOppSuit(false) && TotalPts >= 16);
    if (!levelAllows || !(OppOvercaller() == ' ' || f.OppLast.Level >= '3')) return;
    if (f.SideFirst.Level == '2' && SideOvercaller() == PartnerLetter() && HCP < 10) return;
    i32 result = 0;
    ConsiderCompetitiveDouble(result, f.Done);
}

bool BalancingTakeoutDouble(CompletionFrame& f)
{
    if (f.Done || IsGameReached() || OppAgreedSuit() != 'b' || PassChosenF || ContractByLetter() == PartnerLetter() ||
        ContractByLetter() == BidLetter || MadeByBidder(f.SideFirst))
        return false;
    if (f.SideFirst.Level != '1' || f.SideLast.Strain != 'b' || !Prefs.Advanced) return false;
    if (!(f.OppFirst.Level == '3' || (f.OppLastSuitCh == 'h' && f.OppFirst.Level == '4')) || f.OppLastSuitCh == ' ') return false;
    const i32 ofs = OppFirstBidSuit();
    if (!RhoHasPassed() || ofs <= 0 || HandRank(ofs, 1) >= kQueen || !AtMost(ofs, 3) || IsPassedHand()) return false;
    MakeTakeoutDoubleAsSecondBid();
    if (IsBalancingSeat()) Intervener = BidLetter;
    return true;
}

// The rules before the groups of the competitive completion; true when the
// completion ends without its commit.
bool OwnRules(CompletionFrame& f)
{
    OverTheirThreeLevelOpening(f);
    if (!f.Done && !PassChosenF) {
        OneLevelOpeningResponse(f.StopperCount, f.Len, f.ContF9, f.Done, f.ResponsePass, f.OwnLevel, f.Strain);
        if (f.ResponsePass) {
            RecordPassCall(f);
            return true;
        }
    }
    if (!f.Done && !PassChosenF)
        CompetitiveResponseRules(f.StopperCount, f.Len, f.Done, f.ContF9, f.OwnLevel, f.RaiseMade, f.Strain);
    if (!f.Done && SideOpenedWeakTwo() && f.SideLast.Strain == 'b') {
        RecordPassCall(f);
        return true;
    }
    LongSuitOverTheirGame(f);
    DoubleTheirFiveLevelOpening(f);
    if (PassOverTheirHighBid(f)) return true;
    CompetitiveDouble(f);
    return BalancingTakeoutDouble(f);
}

// ---- The commit.

bool PassInstead(const CompletionFrame& f)
{
    if (LastDoubler == BidLetter) return false;
    if (f.PreemptRulesNoCall) return true;
    const bool weakNotrumpDouble = f.Done && IsCallStrainLetter(f.Strain) && f.OppFirst.Strain == 't' &&
                                   f.SideFirst.By == 'D' && f.SideFirst.Level == '1' && Doubler != ' ' &&
                                   IsEnemyConvOn("T12_14");
    if (PassedPairNotMichaels(f) && !weakNotrumpDouble) return true;
    if (f.Strain == f.OppLastSuitCh && MichaelsBidder != PartnerLetter() && MichaelsBidder != ' ' &&
        !OppNTWithOvercallOrTransfer() && !f.OwnLevel && SplinterBid.Bidder == ' ' && !HasJumpShifted())
        return true;
    return LastDoubler != PartnerLetter() && CallFlags[2] && !SideOpenedWeakTwo() && !SideOpenedStrongTwo() &&
           TotalPts < 19 && ContractLevelChar() > '1';
}

// Takes back this seat's own entry of the turn (never another seat's call).
void UndoOwnBid()
{
    if (CallAlreadyMade()) UndoLastBid();
}

void BidNotKept(CompletionFrame& f)
{
    const bool partnerDoubledLast = LastDoubler == PartnerLetter();
    if (!PassChosenF && f.Done &&
        ((partnerDoubledLast && (CallFlags[1] || CallFlags[2]) && RhoHasPassed()) ||
         ((partnerDoubledLast || !SideMadeTakeoutDbl()) && f.OppLast.Level >= '3' && f.OppLast.Strain != 't' &&
          OppRound() == 1) ||
         (!partnerDoubledLast && f.SideLast.Level >= '3' && f.SideLast.Strain != 't' && SideRound() == 1 &&
          !f.RaiseMade))) {
        UndoOwnBid();
        ClearSideJumpBid();
        ClearJumpShift();
        SetSideAgreedSuit('b');
    } else if (!PassChosenF && f.Done && IsCallStrainLetter(f.Strain)) {
        UndoOwnBid();
    }
    RecordPassCall(f);
    const TCallRec& c = Auction.Contract;
    if (!SideDblF && f.SideFirst.Level == ' ' &&
        !(PassChosenF && f.Done && c.By == 'D' && c.Strain == 't' && PartnerPenaltyDoubled()))
        Auction.Contract = Auction.LastBid;
}

// Enter the call or the pass.
void EnterTheCall(CompletionFrame& f)
{
    if (PassInstead(f)) {
        RecordPassCall(f);
        ClearSideJumpBid();
        if (SideTwoOverOne()) ClearSideTwoOverOne();
        return;
    }
    const bool doubleBooking =
        (TkOutDblMade && ((Doubler == PartnerLetter() && !IsCallStrainLetter(f.Strain)) || Doubler == BidLetter)) ||
        (f.Done && CallFlags[0] && CallFlags[3]) ||
        (f.Done && CallFlags[0] && CallFlags[2] && Doubler == BidLetter &&
         (f.OppLast.By == 'D' || Auction.LastBid.By == 'D'));
    // Only a call this seat made can be booked here.
    if (!PassChosenF && doubleBooking && CallAlreadyMade()) {
        FinishCall();
        return;
    }
    const TCallRec& c = Auction.Contract;
    if (LastDoubler == BidLetter && CallFlags[0] && CallFlags[1] && TotalPts >= 13 && CallAlreadyMade() &&
        (c.Level <= '3' ||
         (c.Level == '4' && c.Strain < 'h' && c.By == 'D' && f.Strain >= 'h' && OppOvercaller() != ' '))) {
        FinishCall();
        return;
    }
    if (f.Done && NegDoubler != BidLetter && !PassChosenF && !CallAlreadyMade()) EnterBidStrain(f.Strain);
    if (!f.Done && SpecialCallF && !PassChosenF && c.By != BidLetter && c.By != 'D' && c.By != 'Z') {
        RecordPassCall(f);
        return;
    }
    const bool twoBid = SideOpenedWeakTwo() || SideOpenedStrongTwo();
    const bool notKept =
        !SpecialCallF && ((PassChosenF && twoBid) ||
                          (!SideDblF && f.SideLast.Level >= '3' && f.SideLast.Strain != 't' && !f.RaiseMade &&
                           f.SideLast.Strain != f.OppLastSuitCh) ||
                          (!twoBid && (LimitedRaiseHand(f) || !f.Done || PassChosenF)));
    if (notKept) {
        BidNotKept(f);
        return;
    }
    if (SpecialCallF && !AcolStrongTwoResponse() && NegDoubler != BidLetter &&
        ((c.Level > '2' && !LevelFixedF) || !f.Done)) {
        UndoOwnBid();
        RecordPassCall(f);
        return;
    }
    if (PassChosenF && f.Done && IsCallStrainLetter(f.Strain)) {
        RecordPassCall(f);
        return;
    }
    // A turn that entered nothing ends in a pass rather than in the
    // bookkeeping of a call never made.
    if (!CallAlreadyMade()) {
        RecordPassCall(f);
        return;
    }
    FinishCall();
    TCallRec second;
    SideSecondBid(second);
    if (f.SideLast.Level == '0' || (f.Strain != 'b' && second.Level == ' ')) {
        StoreSideSecondBid(Auction.Contract);
        SaveLastBid();
    }
}

// Book the side's second bid and set its call flag.
void BookTheSecondBid(const CompletionFrame& f)
{
    if (LastDoubler == BidLetter && CallFlags[0] && CallFlags[1]) {
        TCallRec last;
        SideLastCall(last);
        StoreSideSecondBid(last);
        Auction.LastBid = last;
    } else if (f.SideLast.Level > '0' && !PassChosenF && !SeatPassFlag()) {
        StoreSideSecondBid(Auction.Contract);
        SaveLastBid();
    }
    const TCallRec& c = Auction.Contract;
    if (LastDoubler != BidLetter && !SideTwoOverOne() && !IsPassedHand() && !SeatPassFlag() &&
        c.Strain != f.SideFirst.Strain && c.By != f.SideFirst.By && c.Strain != 'b' && c.Strain != 't' &&
        !RhoHasPassed())
        SetSideCallFlag();
}

} // namespace

void CompleteSecondCall(i32 stopperCount, i32 lenInSideLastSuit, bool done, bool contF9, bool ownLevel,
                        bool preemptRulesNoCall, bool ntOvercallAnswer, bool raiseMade, WideChar strain)
{
    CompletionFrame f;
    f.StopperCount = stopperCount;
    f.Len = lenInSideLastSuit;
    f.Done = done;
    f.ContF9 = contF9;
    f.OwnLevel = ownLevel;
    f.PreemptRulesNoCall = preemptRulesNoCall;
    f.NTOvercallAnswer = ntOvercallAnswer;
    f.RaiseMade = raiseMade;
    f.Strain = strain;
    // A decision without a strain, without a pass and without a call made
    // (a splinter or an ace ask that found nothing) is no decision: the
    // completion's own rules go on to choose the call.
    if (f.Done && !IsCallStrainLetter(f.Strain) && !PassChosenF && !CallAlreadyMade()) f.Done = false;

    f.OppLastSuitCh = OppLastSuit();
    SideFirstBid(f.SideFirst);
    SideLastCall(f.SideLast);
    OppLastCall(f.OppLast);
    f.LongSuitNo = LongestSuit();
    f.LongSuitCh = SuitToLetter(f.LongSuitNo);
    OppFirstBid(f.OppFirst);
    f.LongSuitLen = LongestSuitLen();

    if (OwnRules(f)) return;
    CompletionRuleGroups(f);
    if (f.Ended) return;
    EnterTheCall(f);
    BookTheSecondBid(f);
}

} // namespace kestrix
