// The later refinements of the strong hand's rebid: cue bids of the
// opponents' suit, notrump jumps by range and stoppers, long-suit jumps,
// and the withdrawals after the side's penalty double.
#include "bidding/opener_rebid/raise_and_preference_choosers.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/common/strain_length.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool NotTheirCueBid(const RebidValues& v)
{
    if (v.OwnLast.Strain != v.OppLastStrain) return true;
    if (v.OppFirst.Strain == v.OwnLast.Strain && v.OwnLast.Level > v.OppFirst.Level) return false;
    if (v.OppSecond.Strain == v.OwnLast.Strain && v.OwnLast.Level > v.OppSecond.Level) return false;
    return true;
}

void Set(RebidState& r, WideChar strain, WideChar level)
{
    r.Strain = strain;
    Auction.NewLevel = level;
}

void SetJump(RebidState& r, WideChar strain, WideChar level)
{
    Set(r, strain, level);
    MarkSideJumpBid();
}

void NotrumpJumpShift(RebidState& r)
{
    Set(r, 't', '2');
    MarkJumpShift('t');
}

bool RangeForTwoNotrump()
{
    if (IsConvOn("ACOLF")) return HCP == 17 || HCP == 18;
    if (IsConvOn("T15_17")) return HCP == 18 || HCP == 19;
    if (IsConvOn("T16_18")) return HCP == 19 || HCP == 20;
    return false;
}

bool CompetitiveRefinements(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool theyBid = v.OppLastStrain != ' ';
    const i32 inChoice = StrainLength(r.Strain, 0);
    if (theyBid && r.Strain != v.OwnLast.Strain && NotTheirCueBid(v) && r.Strain != v.OppLastStrain && !StopsOppSuit(true)) {
        r.Strain = v.OppLastStrain;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        r.CallFlagWanted = true;
        if (v.AgreedStrain == 'b') SetSideFlag(true);
        return true;
    }
    if (ContractLevelChar() == '2' && r.Strain != 't' && r.Strain != v.OwnLast.Strain && r.Strain != v.OppLastStrain &&
        inChoice <= 2 && HasFirmStopper(false) && OppAgreedSuit() != 'b' && NoShortSuit() && RangeForTwoNotrump()) {
        Set(r, 't', '1');
        return true;
    }
    if (v.AgreedStrain == 'b' && IsMinorStrain(v.LongLetter) && v.LongLen >= 8 && LongScore(v) >= 11 && theyBid &&
        r.Strain != 't' && r.Strain != v.OwnLast.Strain && r.Strain != v.OppLastStrain && inChoice <= 2 &&
        StopsOppSuit(true)) {
        Set(r, v.LongLetter, '5');
        return true;
    }
    if (theyBid && r.Strain != v.OwnLast.Strain && r.Strain != v.OppLastStrain && HCP >= 19 && v.OwnLast.Strain == 'b') {
        r.Strain = v.OppLastStrain;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        r.CallFlagWanted = true;
        return true;
    }
    if (v.LastSuitLen < 3 && theyBid && r.Strain != v.OwnLast.Strain && ContractLevelChar() < '3' && v.LongLen >= 6 &&
        LongScore(v) >= 10 && r.Strain < v.LongLetter && inChoice <= 3) {
        SetJump(r, v.LongLetter, '3');
        return true;
    }
    // The call stands as chosen below the contract's strain at the two level.
    return theyBid && r.Strain != v.OwnLast.Strain && r.Strain != v.OppLastStrain && ContractLevelChar() == '2' &&
           r.Strain < ContractStrain();
}

bool QuietRefinements(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool quiet = v.OppFirst.By == ' ';
    const i32 inChoice = StrainLength(r.Strain, 0);
    const bool acol = IsConvOn("ACOLF");
    if (ContractLevelChar() == '1' && v.OppLastStrain == ' ' && v.OwnFirst.Strain == 'c' && HCP >= 16 && HCP <= 18 &&
        v.LongSuit == kClubs && v.OwnLast.Strain == 'd' && NoShortSuit() && inChoice <= 2) {
        NotrumpJumpShift(r);
        return true;
    }
    if (quiet && r.Strain < 'h' && v.LastSuitLen < 4 && v.LongLen >= 6 && IsMajorSuit(v.LongSuit) &&
        RankAt(v.LongSuit, 2) >= kJack && ContractLevelChar() == '1' && v.OwnLast.Strain != 't' && HCP < 18) {
        if (v.LongLen >= 7 && LongScore(v) >= 10)
            Set(r, v.LongLetter, '4');
        else
            SetJump(r, v.LongLetter, '3');
        return true;
    }
    const bool oneStopper = r.StoppersHeld >= 1 && r.SuitsToStop == 2;
    if (quiet && oneStopper && v.LongLen == 6 && IsMajorStrain(v.OwnLast.Strain) && r.Strain < 'h' &&
        IsMinorSuit(v.LongSuit) && NoShortSuit() && ContractLevelChar() == '1' && TotalPts == 19) {
        NotrumpJumpShift(r);
        return true;
    }
    if (ContractLevelChar() == '1' && quiet && oneStopper && r.Strain < 'h' && (HCP == 17 || HCP == 18) && NoShortSuit() &&
        v.LastSuitLen < 4 && v.LongLen == 5 && acol) {
        NotrumpJumpShift(r);
        return true;
    }
    if (v.LongLen == 6 && ContractLevelChar() == '1' && HCP < 18 && r.Strain != 't' && inChoice <= 3 && IsMinorSuit(v.LongSuit) &&
        RankAt(v.LongSuit, 2) >= kJack && v.LastSuitLen < 3 && v.OwnLast.Strain != 't' && oneStopper && NoShortSuit()) {
        SetJump(r, v.LongLetter, '3');
        return true;
    }
    const bool overTheirThree = v.LastSuitLen < 2 && PartnerHoldsContract() && ContractLevelChar() == '3' && r.Strain < 'h' &&
                                r.Strain != v.OwnLast.Strain && r.Strain != v.OppLastStrain && r.Strain < ContractStrain() &&
                                v.OppLastStrain != ' ' && v.OppFirst.Level == '3' && HCP < 19;
    if (overTheirThree && v.LongLen <= 6 && HasFirmStopper(true)) {
        r.Strain = 't';
        return true;
    }
    if (overTheirThree && v.LongLen == 6 && LongScore(v) >= 10 && (!HasFirmStopper(true) || HasVoid())) {
        r.Strain = v.LongLetter;
        return true;
    }
    if (quiet && IsMajorStrain(v.OwnLast.Strain) && v.OwnLast.Level == '1' && v.LongLen <= 6 && r.Strain < 'h' &&
        r.Strain != v.LongLetter && IsMinorSuit(v.LongSuit) && (HCP == 18 || HCP == 19) && v.LastSuitLen < 3 &&
        inChoice < 4 && NoShortSuit()) {
        NotrumpJumpShift(r);
        return true;
    }
    if (quiet && v.LongLen >= 6 && RankAt(v.LongSuit, 1) == kAce && v.OwnLast.Level == '1' && HCP >= 16 &&
        v.LastSuitLen < 3 && inChoice < 4) {
        SetJump(r, v.LongLetter, '3');
        return true;
    }
    return false;
}

bool WithdrawalsAndLaterCalls(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool quiet = v.OppFirst.By == ' ';
    if (v.AgreedStrain != 'b' && r.Strain != v.OppLastStrain && OppOpenedWeakTwo() && OppsFirstBidStrongTwo()) {
        ClearSideCueBid();
        CueBidAlert = false;
        r.PassAtOnce();
        return true;
    }
    if (!v.SideMark && v.OppSecond.Strain == 't' && v.OppSecond.Level >= '2' && v.OwnLast.Strain == 'b' && AdjPts < 22 &&
        HasPenaltyDoubled()) {
        r.Decided = false;
        return true;
    }
    TCallRec second;
    SideSecondBid(second);
    if (!v.SideMark && v.OppSecond.Level < '4' && v.OwnLast.Level < '4' && v.OwnLast.Strain == 'b' && ContractLevelChar() >= '3' &&
        (second.By == BidLetter || (HasPenaltyDoubled() && second.Strain == DoubledContract.Strain)) && TotalPts < 22) {
        r.Decided = false;
        return true;
    }
    if (v.SideMark) return false;
    if (Prefs.Advanced && quiet && v.OwnLast.Level == '1' && !HoldsCard(v.LastSuitNum, 2) && v.LongLen <= 6 &&
        v.OwnFirst.Strain < 'h' && HCP >= 16 && HCP <= 18 && !IsConvOn("ACOLF") && IsMinorSuit(v.LongSuit) &&
        (LongScore(v) >= 10 || RankAt(v.LongSuit, 4) >= 8) && r.SuitsToStop >= 2 && r.StoppersHeld >= 2 &&
        OtherTwoSuitsStopped()) {
        Set(r, 't', '3');
        return true;
    }
    const bool acol = IsConvOn("ACOLF");
    if (quiet && v.OwnLast.Level == '1' && HasSingleton() && SuitOfLength(1) == v.OwnLast.Strain && v.LongLen <= 6 &&
        ((HCP == 17 && acol) || HCP == 18 || (HCP == 19 && !acol)) && IsMinorSuit(v.LongSuit) && !HasVoid()) {
        NotrumpJumpShift(r);
        return true;
    }
    if (quiet && v.OwnLast.Level == '1' && v.LastSuitLen < 4 && v.LongLen >= 7 && HCP < 22 && !HasVoid() &&
        LongScore(v) >= 10) {
        Set(r, v.LongLetter, IsMinorStrain(v.LongLetter) && LongScore(v) >= 11 ? '5' : '4');
        return true;
    }
    if (v.OppSecond.By == ' ' && v.OwnLast.Level == '1' && v.LastSuitLen < 4 && v.LongLen >= 6 && LongScore(v) >= 8 &&
        r.Strain != v.OwnLast.Strain && (HCP < 18 || (HCP == 18 && IsMajorSuit(v.LongSuit) && r.Strain < 'h')) &&
        SecondSuitChar() == 'b') {
        SetJump(r, v.LongLetter, '3');
        return true;
    }
    return false;
}

bool LastStrongCalls(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.LongLen <= 6 && ContractLevelChar() == '1' && IsMajorSuit(v.LongSuit) && TotalPts < 22 && (HCP == 18 || HCP == 19) &&
        v.OwnLast.Level == '1' && v.OwnLast.Strain != 't' && r.SuitsToStop == 2 && r.StoppersHeld == 2 && NoShortSuit()) {
        Set(r, 't', '2');
        MakeJumpShiftCall(r.Decided, r.CallFlagWanted, r.Strain);
        SetSideFlag(true);
        return true;
    }
    if (v.LongLen >= 6 && ContractLevelChar() == '1' && IsMinorSuit(v.LongSuit) && HCP < 19 && v.LastSuitLen < 3 &&
        r.Strain != v.LongLetter && StrainLength(r.Strain, 0) <= 3 && v.OwnLast.Level == '1' && v.OwnLast.Strain != 't' &&
        r.SuitsToStop == 2 && r.StoppersHeld < 2 && LongScore(v) >= 8 && NoShortSuit()) {
        SetJump(r, v.LongLetter, '3');
        return true;
    }
    if (!v.SideMark && v.LongLen >= 6 && ContractLevelChar() == '4' && IsMajorSuit(v.LongSuit) && v.OppSecond.By == ' ' &&
        OppOvercaller() != ' ' && r.Strain < 'h' && v.OwnLast.Level == '4' && v.OwnLast.Strain < v.LongLetter &&
        HCP >= 16 && LongScore(v) >= 10) {
        r.Strain = v.LongLetter;
        return true;
    }
    if (!v.SideMark && v.OppFirst.By == ' ' && v.OwnLast.Level == '1' && IsMajorStrain(v.OwnLast.Strain) &&
        r.Strain <= 'd' && v.LastSuitLen < 4 && v.LongLen >= 6 && HCP >= 16 && HCP <= 18) {
        SetJump(r, v.LongLetter, '3');
        return true;
    }
    if (v.LongLen >= 8 && ContractLevelChar() == '4' && IsMinorSuit(v.LongSuit) && v.LastSuitLen < 3 && v.OwnLast.Level == '4' &&
        v.OwnLast.Strain < v.LongLetter && r.SuitsToStop == 2 && r.StoppersHeld < 2 && LongScore(v) >= 10 &&
        OppOvercaller() != ' ' && v.OppFirst.Level >= '3') {
        r.Strain = v.LongLetter;
        if (LongScore(v) >= 11) Auction.NewLevel = '5';
        return true;
    }
    if (!v.SideMark && v.LongLen >= 7 && LongScore(v) >= 10 && IsMajorSuit(v.LongSuit) && r.Strain < 'h' &&
        v.LastSuitLen < 4 && AdjPts >= 19 && OppOvercaller() != ' ') {
        r.Strain = v.LongLetter;
        return true;
    }
    if (!v.SideMark && v.OppSecond.By == ' ' && OppOvercaller() != ' ' && v.OwnLast.Level == '1' &&
        v.OwnLast.Strain != 't' && IsMinorSuit(v.LongSuit) && v.LongLen < 7 && HCP >= 18 && r.SuitsToStop >= 2 &&
        r.StoppersHeld >= 2 && OtherTwoSuitsStopped() && StopsOppSuit(true)) {
        Set(r, 't', '3');
        MarkJumpShift('t');
        return true;
    }
    return false;
}

} // namespace

void StrongHandLaterRefinements(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!v.SideMark && CompetitiveRefinements(r)) return;
    if (!v.SideMark && QuietRefinements(r)) return;
    if (WithdrawalsAndLaterCalls(r)) return;
    LastStrongCalls(r);
}

} // namespace kestrix
