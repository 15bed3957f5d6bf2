// The completion's rules after partner's call in the opponents' suit, the
// strong balanced hand over their bidding, the notrump rebids, the
// long-suit rebids after partner's new suit, and the answer to partner's
// reverse; they end in the step that sets or clears the side's call flag.
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/new_suit_rebid_choosers.h"
#include "bidding/opener_rebid/raise_and_preference_choosers.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/opener_rebid/rebid_services.h"
#include "bidding/opener_rebid/completion_frame.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/not_two_over_one.h"

namespace kestrix {

using namespace completion_terms;

namespace {

bool SideOvercalled(const RebidValues& v) { return SideOvercaller() != ' ' && SideOvercaller() == v.OwnFirst.By; }
bool MinorLong(const RebidValues& v) { return v.LongSuit == kClubs || v.LongSuit == kDiamonds; }
bool DoublerNotOurs() { return LastDoubler != PartnerLetter() && LastDoubler != BidLetter; }
// A pass chosen here leaves the decided flag as it is: later rules are
// still tried, and the closing step passes.
void ChoosePassOnly() { PassChosenF = true; }

// ---- Partner's last call is in the opponents' suit.
bool PassAfterPartnersCueAsOvercaller(RebidState& c)
{
    const RebidValues& v = c.V;
    if (c.Decided || v.OwnLast.Strain != v.OppLastStrain || v.AgreedStrain != v.OppLastStrain || !RhoHasPassed()) return false;
    if (v.LongLen >= 6 || AdjPts >= 15 || PartnerPenaltyDoubled() || !IsEnemyConvOn("LmtRF") || v.OwnFirst.Strain < 'h' ||
        !SideOvercalled(v))
        return false;
    ChoosePassOnly();
    return true;
}

bool CueGroupApplies(const RebidState& c)
{
    const RebidValues& v = c.V;
    const TCallRec second = OppSecondBidNow();
    if (c.Decided || v.OwnLast.Strain != v.OppLastStrain) return false;
    if (!((v.OppFirst.Level > v.OwnLast.Level && v.OppFirst.Strain == v.OwnLast.Strain) ||
          (second.Level > v.OwnLast.Level && second.Strain == v.OwnLast.Strain)))
        return false;
    if (v.OppFirst.Strain == 'c' && v.OppFirst.Level == '2' && OppOpenedWeakTwo()) return false;
    if (!RhoHasPassed()) return false;
    if (v.LongLen < 5 && !(PartnerHoldsContract() && SideCallFlag())) return false;
    return !PartnerPenaltyDoubled();
}

void LongSuitLevelAfterCue(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool majorFirst = v.OwnFirst.Strain >= 'h';
    const bool belowTheirs = v.OppFirst.Strain < 'h' || (v.OppFirst.Strain == 'h' && v.OwnFirst.Strain == 's');
    if (majorFirst && (belowTheirs || OppsOvercalled()) && AdjPts >= 15 && IsConvOn("LmtRF") &&
        !(AdjPts == 15 && v.OppFirst.Level >= '2') && !(IsOvercaller() && AdjPts < 16)) {
        Auction.NewLevel = '4';
        if (v.OppFirst.Strain < 'h' && ContractLevelChar() < '4') MarkJumpShift(c.Strain);
    } else if (majorFirst && belowTheirs && IsOvercaller() && AdjPts >= 15) {
        if (StopsOppSuit(true) || HandSuitLen(OppFirstBidSuit()) < 3) {
            Auction.NewLevel = '4';
        } else {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
    }
}

void AnswerPartnersCue(RebidState& c)
{
    const RebidValues& v = c.V;
    if (v.LongLetter == v.OppLastStrain || v.LongSuit == 0) {
        c.Strain = FourCardSuitToBid(true, c.Decided);
        if (!c.Decided) c.Strain = PickThreeCardSuit(c.Decided);
    } else if (Prefs.Advanced && TotalPts >= 13 && ContractLevelChar() == '2' && !HasVoid() && v.LongLen < 6 && MinorLong(v) &&
               IsOvercaller() && HasFirmStopper(true)) {
        DecideStrain(c, 't');
    } else if (TotalPts >= 13 && ContractLevelChar() == '2' && NewBiddableSuit() != 'b' && v.AgreedStrain == 'b') {
        DecideStrain(c, NewBiddableSuit());
    } else if (Prefs.Advanced && HCP >= 11 && v.OwnLast.Strain >= 'h' && ContractLevelChar() < '3' && PartnerHoldsContract() &&
               v.LastSuitLen < 4 && v.LongLen <= 6 && MinorLong(v) && IsOvercaller() && StopsOppSuit(true) && !HasVoid() &&
               NewBiddableSuit() == 'b' && v.AgreedStrain == 'b' && PartnerIsPassedHand() && RhoIsPassedHand()) {
        DecideStrain(c, 't');
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    } else if (BidLetter != v.OwnFirst.By && v.OwnFirst.By == v.OwnLast.By && MinorLong(v) && v.OwnLast.Strain >= 'h' &&
               v.OwnLast.Strain == v.OwnFirst.Strain && v.LastSuitLen >= 3 && v.LongLen < 7) {
        if (OppSecondBidNow().Strain != 't') {
            DecideStrain(c, v.OwnLast.Strain);
            SetSideAgreedSuit(c.Strain);
        } else {
            ChoosePassOnly();
        }
    } else {
        DecideStrain(c, v.LongLetter);
        LongSuitLevelAfterCue(c);
    }
}

// Returns true when the completion ends here: the answer to partner's
// take-out double made the call.
bool PartnersCueBidGroup(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!CueGroupApplies(c)) return false;
    AnswerPartnersCue(c);
    if (!c.Decided && SideMadeTakeoutDbl() && BidLetter != v.OwnFirst.By && v.OwnLast.By == v.OwnFirst.By) {
        AnswerPartnerTkOutDbl();
        c.Ended = true;
        return true;
    }
    if (c.Decided && ContractLevelChar() >= '3' && AdjPts < 9 && BidLetter != v.OwnFirst.By && v.OwnLast.By == v.OwnFirst.By &&
        v.OwnLast.Strain == v.OwnFirst.Strain) {
        c.Decided = false;
        ChoosePassOnly();
    }
    if (c.Decided) LevelFixedF = true;
    return false;
}

// ---- Strong balanced hands and the opponents' notrump.
void StrongBalancedAndTheirNotrump(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!c.Decided && v.OppLastStrain != ' ' && HCP >= 18 && IsBalanced() && v.LongLen < 5 && StopsOppSuit(true) &&
        SideCallFlag() && v.OwnLast.Strain != 'b' && DoublerNotOurs() && RhoHasPassed() && ContractLevelChar() < '3' &&
        v.OwnLast.By != v.OwnFirst.By && v.LastSuitLen >= 3 && !IsConvOn("ACOLF")) {
        DecideStrain(c, v.OppLastStrain);
        SetSideCallFlag();
        SetSideFlag(true);
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    }
    if (!c.Decided && v.OppLastStrain != ' ' && v.OppFirst.Strain == 't' && v.OwnLast.Strain != v.OppLastStrain &&
        v.OwnLast.Level == '2' && PartnerHoldsContract() && v.LastSuitLen >= 5 && PartnerPenaltyDoubled() &&
        IsEnemyConvOn("T12_14")) {
        DecideStrain(c, v.OwnLast.Strain);
        SetSideAgreedSuit(c.Strain);
    }
    if (!c.Decided && v.OppLastStrain != ' ' && v.OppLastStrain != 't' && v.OwnFirst.By == ' ' && v.OppFirst.Strain == 't' &&
        v.OwnLast.Level == '2' && v.LastSuitLen < 4 && AdjPts < 10 && PartnerPenaltyDoubled() && !StopsOppSuit(false) &&
        IsEnemyConvOn("T12_14"))
        ChoosePassOnly();
}

// ---- Notrump rebids.
bool NotrumpJumpRange(bool needStoppers)
{
    if (IsConvOn("T12_14"))
        return HCP == 17 || HCP == 18 || (HCP == 16 && !IsNot5332() && (!needStoppers || CountStoppedSuits(true) >= 3));
    if (IsConvOn("T16_18")) return HCP == 19 || HCP == 20;
    if (IsConvOn("T15_17")) return HCP == 18 || HCP == 19;
    return false;
}

bool NotrumpRebid(RebidState& c)
{
    const RebidValues& v = c.V;
    if (c.Decided || !(v.OppLastStrain == ' ' || StopsOppSuit(true)) || !(TotalPts < 19 || v.LongSuit == 0)) return false;
    if (v.LongLen >= 6 || !SideCallFlag() || v.OwnLast.Strain == 'b' || !DoublerNotOurs() || !RhoHasPassed() ||
        ContractLevelChar() >= '3' || v.OwnLast.By == v.OwnFirst.By || HasVoid())
        return false;
    if (v.OwnFirst.By == ' ' && AdjPts < 6 && v.OppFirst.Strain == 't') return false;
    DecideStrain(c, 't');
    const bool quiet = v.OppLastStrain == ' ';
    if (ContractLevelChar() == '1' && quiet && NotrumpJumpRange(true) && IsBalanced()) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    } else if (ContractLevelChar() == '2' && !quiet && NotrumpJumpRange(false) && IsBalanced() && HasFirmStopper(true)) {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    } else if (SpadeLen >= 3 && v.OppFirst.Strain <= 'h' && v.OppFirst.Level == '1' && v.OwnLast.Level == '1' &&
               v.OwnLast.Strain == 's' && IsConvOn("NegDblF")) {
        c.Strain = 's';
        SetSideAgreedSuit('s');
    } else if (quiet && IsBalanced() && (v.LongSuit == 0 || (MinorLong(v) && v.OwnLast.Level == '1')) &&
               (TotalPts == 18 || (TotalPts == 17 && IsConvOn("ACOLF")))) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    } else if (PartnerHoldsContract() && v.AgreedStrain != 'b' && TotalPts < 15 && v.OwnLast.Strain == v.OwnFirst.Strain &&
               StopsOppSuit(true)) {
        ChoosePassOnly();
    } else if (ContractLevelChar() == '2' && c.SuitsToStop == 3 && c.StoppersHeld >= 3 && IsMinorStrain(v.AgreedStrain) && !quiet &&
               HCP >= 19 && !HasVoid() && StopsOppSuit(true) && OppSecondBidNow().By == ' ') {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    } else {
        Auction.NewLevel = '1';
    }
    return true;
}

// ---- Long-suit rebids: the first rule of the group that applies.
bool LongSuitRebid(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool quiet = v.OppLastStrain == ' ';
    const TCallRec second = OppSecondBidNow();
    const WideChar by = Auction.Contract.By;
    const bool bidderOpened = BidLetter == v.OwnFirst.By;
    const i32 firstSuit = SideFirstBidSuit();
    TCallRec third = kEmptyCall;
    OppThirdBid(third);
    if (TotalPts >= 19 && ContractLevelChar() <= '2' && v.LastSuitLen >= 4) {
        RaiseWithLevelByStrain(c.Decided, c.Strain);
    } else if (v.AgreedStrain == 'b' && HCP >= 19 && HCP < 26 && v.OwnLast.Strain != 't' && ContractLevelChar() == '1' &&
               c.SuitsToStop == 2 && c.StoppersHeld == 2 && v.LongLen >= 6 && MinorLong(v) && v.LastSuitLen < 3 && quiet &&
               !HasVoid() && !HasSingleton()) {
        DecideStrain(c, 't');
        Auction.NewLevel = '3';
    } else if (v.AgreedStrain == 'b' && TotalPts >= 19 && ContractLevelChar() == '1' && v.LongLen >= 6 && MinorLong(v) &&
               v.LastSuitLen < 4 && quiet && !HasSingleton() && !HasVoid()) {
        DecideStrain(c, 't');
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    } else if (v.AgreedStrain == 'b' && TotalPts >= 19 && ContractLevelChar() <= '2' && v.LongLen >= 6 && v.LastSuitLen < 4 && quiet &&
               (HasSingleton() || HasVoid())) {
        c.Strain = v.LongLetter;
        Auction.NewLevel = static_cast<WideChar>(ContractLevelChar() + 2);
        MarkSideJumpBid();
        c.CallFlagWanted = true;
        c.Decided = true;
    } else if (TotalPts >= 19 && ContractLevelChar() <= '2' && ChooseNewSuitRebid(c.Strain)) {
        c.Decided = true;
        c.CallFlagWanted = true;
    } else if ((TotalPts >= 19 && RankAt(firstSuit, 4) >= kTen) || v.LongLen >= 7) {
        Auction.NewLevel = v.OwnFirst.Strain >= 'h' ? '4' : '5';
        DecideStrain(c, v.LongLetter);
    } else if (TotalPts >= 19 && ContractLevelChar() <= '3' && !quiet && StopsOppSuit(true) && v.LongLen < 6) {
        Auction.NewLevel = '3';
        if (ContractLevelChar() == '2') MarkJumpShift('t');
        DecideStrain(c, 't');
    } else if (v.AgreedStrain == 'b' && v.LastSuitLen < 4 && v.OwnLast.Strain < 'h' && by == v.OwnLast.By &&
               v.OwnLast.Level == '3' && HCP >= 12 && second.By == ' ' && v.OppFirst.Strain > v.OwnLast.Strain &&
               v.OppFirst.Level == '2' && ContractLevelChar() == '3' && v.LongLen < 6 && !quiet && !HasVoid() && StopsOppSuit(true)) {
        Auction.NewLevel = '1';
        DecideStrain(c, 't');
    } else if (v.AgreedStrain == 'b' && v.LastSuitLen < 4 && by == v.OwnLast.By && ContractLevelChar() == '1' && v.FirstSuitLen == 6 &&
               bidderOpened && v.OwnFirst.Strain < 'h' && HCP == 14 && v.OppFirst.By == ' ' && !HasVoid() &&
               !HasSingleton()) {
        Auction.NewLevel = '1';
        DecideStrain(c, 't');
    } else if (HandSuitLen(firstSuit) >= 6 && v.AgreedStrain == 'b' && v.LastSuitLen < 4 && by == v.OwnLast.By &&
               ContractLevelChar() == '1' && bidderOpened && v.OwnFirst.Strain >= 'h' && HCP >= 15 && v.OppFirst.By == ' ' &&
               (HasVoid() || HasSingleton()) && v.LongSuit != 0 && LongScore(v) >= 9) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        DecideStrain(c, v.LongLetter);
    } else if (HandSuitLen(firstSuit) >= 5) {
        DecideStrain(c, v.OwnFirst.Strain);
        const bool values = (AdjPts >= 16 && StopsOppSuit(true)) || (AdjPts >= 15 && HandSuitLen(OppFirstBidSuit()) < 3);
        if (v.AgreedStrain != 'b' && v.LongLen >= 5 && values && v.LongLetter > v.OwnLast.Strain && ContractLevelChar() == '3' &&
            PartnerHoldsContract() && v.OwnLast.Level == '3' && v.OwnLast.Strain == v.OppFirst.Strain && second.By == ' ') {
            Auction.NewLevel = '4';
        } else if (v.LongLen >= 6 && (HCP >= 16 || (HCP == 15 && RankAt(firstSuit, 3) >= kJack)) && ContractLevelChar() == '1') {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
    } else if (v.AgreedStrain == 'b' && v.LastSuitLen == v.FirstSuitLen && v.OwnLast.Strain < v.OwnFirst.Strain &&
               by == v.OwnLast.By && v.OwnLast.Level < '5' && v.OppFirst.Strain > v.OwnLast.Strain && v.LongLen < 6 && !quiet) {
        DecideStrain(c, v.OwnFirst.Strain);
        SetSideAgreedSuit(c.Strain);
    } else if (v.AgreedStrain == 'b' && v.FirstSuitLen < 3 && v.LastSuitLen < 3 && v.OwnLast.Strain > v.OwnFirst.Strain &&
               v.OwnLast.Strain != 't' && by == v.OwnLast.By && v.OwnLast.Level < '4' && v.LongLen >= 6 && !quiet &&
               IsPassedHand() && v.OwnLast.By == v.OwnFirst.By && second.By == ' ' && SideOvercaller() == ' ') {
        DecideStrain(c, v.LongLetter);
        LevelFixedF = true;
    } else if (v.AgreedStrain == 'b' && HCP >= 8 && v.FirstSuitLen < 3 && v.LastSuitLen < 4 &&
               v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnLast.Strain != 't' && v.OwnLast.By == v.OwnFirst.By &&
               by == v.OwnLast.By && !quiet && IsPassedHand() && SideOvercaller() == ' ' && !HasVoid() && StopsOppSuit(true)) {
        DecideStrain(c, 't');
        LevelFixedF = true;
    } else if (v.AgreedStrain == 'b' && v.OwnLast.Strain == v.OppFirst.Strain && v.OwnLast.Level > v.OppFirst.Level &&
               v.FirstSuitLen < 3 && (v.OppFirst.Strain != v.LongLetter || third.Strain != v.OppFirst.Strain)) {
        DecideStrain(c, v.LongLetter);
        LevelFixedF = true;
    } else if (v.AgreedStrain == 'b' && ReverseMade && second.By == ' ' && v.OwnLast.By == v.OwnFirst.By &&
               v.OwnLast.Strain > v.OppFirst.Strain && v.FirstSuitLen >= v.LastSuitLen) {
        DecideStrain(c, v.OwnFirst.Strain);
        SetSideAgreedSuit(c.Strain);
        LevelFixedF = true;
    }
    return true;
}

bool LongSuitGroupApplies(const RebidState& c)
{
    const RebidValues& v = c.V;
    return !c.Decided && v.LongLen >= 5 && SideCallFlag() && v.OwnLast.Strain != 'b' && DoublerNotOurs() &&
           (RhoHasPassed() || ContractLevelChar() < '3');
}

// ---- The answer to partner's reverse.
void AnswerPartnersReverse(RebidState& c)
{
    const RebidValues& v = c.V;
    if (c.Decided || !SideCallFlag() || v.OwnLast.Strain == 'b' || v.OwnLast.By != v.OwnFirst.By || !ReverseMade ||
        !PartnerHoldsContract())
        return;
    NewSuitResponseSubDecider(c.Strain);
    if (c.Strain != 'b') c.Decided = true;
}

} // namespace

void CompletionCueBidsNotrumpAndLongSuits(RebidState& c)
{
    if (!PassAfterPartnersCueAsOvercaller(c) && PartnersCueBidGroup(c)) return;
    StrongBalancedAndTheirNotrump(c);
    if (!NotrumpRebid(c)) {
        if (LongSuitGroupApplies(c))
            LongSuitRebid(c);
        else
            AnswerPartnersReverse(c);
    }
    if (c.CallFlagWanted)
        SetSideCallFlag();
    else
        ClearSideCallFlag();
}

} // namespace kestrix
