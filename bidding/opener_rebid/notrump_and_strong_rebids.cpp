// The rebid after a response that is not two-over-one: the balanced
// opener's notrump rebids, the answers after partner's jump, the slam moves
// with a fit and the strong rebids of 19 points or more.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/new_suit_rebid_choosers.h"
#include "bidding/opener_rebid/rebid_services.h"
#include "bidding/opener_rebid/control_cue_bid.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool NoSideMarks(const RebidState& r) { return !r.V.SideMark && !SideCallFlag(); }

// The band just above the side's notrump opening range.
bool AboveNotrumpRange()
{
    if (IsConvOn("T12_14")) return HCP == 17 || HCP == 18;
    if (IsConvOn("T15_17")) return HCP == 18 || HCP == 19;
    if (IsConvOn("T16_18")) return HCP == 19 || HCP == 20;
    return false;
}

// The two-notrump rebid band of the side's range.
bool TwoNotrumpBand()
{
    if (IsConvOn("T12_14")) {
        if (!IsConvOn("ACOLF")) return HCP >= 17 && HCP <= 19;
        return HCP >= 16 && IsNot4333();
    }
    if (IsConvOn("T15_17")) return HCP == 18 || HCP == 19;
    if (IsConvOn("T16_18")) return HCP == 19 || HCP == 20;
    return false;
}

// ---- A balanced opener after partner's one-level response.
bool BalancedOpenerRules(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool noSuit = v.OppLastStrain == ' ';
    const WideChar second = SecondSuitChar();
    if (noSuit && !IsNot5422() && v.LastSuitLen < 4 && r.StoppersHeld == 1 && r.SuitsToStop == 2 && second != 'b' &&
        (HCP >= 19 || (TotalPts >= 19 && second < v.OwnFirst.Strain))) {
        r.BidNoLevel(second);
        Auction.NewLevel = ContractLevelPlus(second < v.OwnLast.Strain ? 2 : 1);
        MarkJumpShift(second);
        return true;
    }
    const bool acol = IsConvOn("ACOLF");
    if (noSuit && !IsNot5422() && v.LastSuitLen < 4 && v.OwnFirst.Level == '1' &&
        ((HCP == 17 && acol) || HCP == 18 || (HCP == 19 && !acol))) {
        r.Bid('t', '2');
        MarkJumpShift('t');
        return true;
    }
    if (noSuit && v.LastSuitLen < 4 && v.OwnFirst.Level == '1' && HCP >= 19 && acol) {
        r.Bid('t', '2');
        MarkJumpShift('t');
        return true;
    }
    if (noSuit && !IsNot5422() && v.LastSuitLen < 4 && second > v.OwnFirst.Strain && second != 'b' &&
        v.OwnFirst.Level == '1' &&
        (TotalPts >= 17 || (v.LongLen >= 6 && v.LosersX2 <= 10 && TotalPts >= 13) ||
         (v.LosersX2 <= 8 && TotalPts >= 12))) {
        bool found = false;
        ChooseFourCardSuitRebid(found, r.Decided, r.Strain);
        return true;
    }
    if (v.OwnLast.Level == '1' && AboveNotrumpRange() && v.OppLastStrain != ' ' && StopsOppSuit(true) && NoShortSuit()) {
        r.Bid('t', '3');
        MarkSideJumpBid();
        return true;
    }
    if (v.LongLen >= 5 && HCP >= 16 && HCP <= 18 && noSuit && v.OwnLast.Level == '1' && v.OwnLast.Strain == 't' &&
        acol) {
        r.BidNoLevel(v.LongLetter);
        return true;
    }
    if (noSuit && IsConvOn("T12_14") && (HCP == 15 || HCP == 16) && acol) {
        const bool shape = !IsNot5422() ||
                           (!IsFiveFour() && HasSingleton() && SuitOfLength(1) == v.OwnLast.Strain &&
                            RankAt(v.LongSuit, 2) < kJack) ||
                           IsBalanced();
        const bool minorWithSixteen = second < ContractStrain() && HCP == 16 && v.OwnFirst.Strain < 'h' &&
                                      IsMinorSuit(v.LongSuit);
        if (shape && second <= ContractStrain() && !minorWithSixteen) {
            r.Bid('t', '1');
            return true;
        }
    }
    if (TwoNotrumpBand() && (v.OppFirst.By == ' ' || StopsOppSuit(true)) && NoShortSuit()) {
        r.Bid('t', '2');
        if (v.OwnLast.Strain != 't') MarkJumpShift('t');
        return true;
    }
    return false;
}

void BalancedOpener(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.AgreedStrain != 'b') return;
    if (!(IsBalanced() || (IsMinorSuit(v.LongSuit) && !IsNot5422()))) return;
    if (ContractLevelChar() != '1' || !(v.OwnLast.Strain <= 'd' || v.LastSuitLen < 4) || !RhoHasPassed()) return;
    BalancedOpenerRules(r);
}

// ---- After partner's jump.
void AfterPartnersJump(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!r.Decided && ContractLevelChar() <= '3' && v.OppFirst.By == ' ' && IsBalanced() && SideJumpBid() && TotalPts >= 12 &&
        TotalPts <= 15 && v.AgreedStrain <= 'd' && v.OwnLast.Strain <= 'd')
        r.Bid('t', '3');
    if (!r.Decided && IsConvOn("LmtRF") && ContractLevelChar() == '3' && AdjPts >= 15 && AdjPts <= 21 &&
        IsMajorStrain(v.AgreedStrain) && SideJumpBid() && NoSideMarks(r) && v.OppLastStrain == ' ' && NoShortSuit())
        r.Bid(v.AgreedStrain, '1');
    if (!r.Decided && IsConvOn("LmtRF") && ContractLevelChar() <= '4' && v.OppFirst.By != ' ' &&
        (v.LastSuitLen >= 7 || (v.LastSuitLen == 6 && AdjPts >= 16)) && v.OwnLast.Strain >= 'h' && SideJumpBid() &&
        NoSideMarks(r))
        r.Bid(v.AgreedStrain, '1');
    if (!r.Decided && v.LongLen < 5 && SideJumpBid() && NoSideMarks(r) && v.OppLastStrain == ' ' && ContractLevelChar() == '3' &&
        ContractStrain() < 'h' && IsMinorStrain(v.AgreedStrain) && r.StoppersHeld >= 3 && r.SuitsToStop >= 3 && IsBalanced() &&
        (HCP >= 12 || !PartnerIsPassedHand()))
        r.Bid('t', '3');
    if (!r.Decided && SideJumpBid() && NoSideMarks(r) && v.OppLastStrain == ' ' &&
        (v.AgreedStrain < 'h' || !IsConvOn("LmtRF") || AdjPts < 15)) {
        r.PassAtOnce();
        return;
    }
    if (!r.Decided && !RhoHasPassed() && IsGameReached() && !v.SideMark && SideSlamStage() != '0') r.PassAtOnce();
}

// ---- Slam moves with a fit.
bool OtherMajorGameTry(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsMajorStrain(v.AgreedStrain) || TotalPts < 19 || (ContractLevelChar() != '2' && ContractLevelChar() != '3')) return false;
    if (v.LastSuitLen < 4 || !IsMajorStrain(v.OwnLast.Strain)) return false;
    if (v.OppFirst.By == ' ' && v.OwnLast.Level == '2' && v.OwnLast.Strain == v.AgreedStrain &&
        !(HasVoid() || HasSingleton()))
        return false;
    if (OppOpenedWeakTwo() && !OppsFirstBidStrongTwo() && PartnerIsPassedHand()) return false;
    WideChar other = ' ';
    if (v.AgreedStrain == 'h' && SpadeLen >= 4 && ContractLevelChar() != '2' && v.OppLastStrain != 's') other = 's';
    if (v.AgreedStrain == 's' && HeartLen >= 4 && v.OppLastStrain != 'h') other = 'h';
    if (other == ' ') return false;
    if (PartnerHoldsContract() && v.OppFirst.Level == '2' && PartnerIsPassedHand() && AdjPts < 24) {
        r.BidNoLevel(v.AgreedStrain);
        return true;
    }
    r.Bid(other, '4');
    MarkJumpShift(other);
    SetSideFlag(true);
    r.CallFlagWanted = true;
    return true;
}

void SlamMovesWithFit(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool oppsSilent = v.OppFirst.Strain == ' ';
    const i32 aces = CountAces();
    if (!r.Decided && TotalPts >= 19 && r.SuitsToStop == 3 && r.StoppersHeld >= 3 &&
        v.OwnFirst.Strain == v.OwnLast.Strain && RankAt(v.LastSuitNum, 1) <= kJack && oppsSilent &&
        v.LastSuitLen >= 4 && IsMajorStrain(v.OwnLast.Strain))
        r.Bid('t', '3');
    if (!r.Decided && v.AgreedStrain == 'b' && TotalPts >= 19 && v.LongLen >= 6 && AdjPts >= 21 && oppsSilent &&
        !OppMadeTakeoutDbl() && v.LastSuitLen >= 4 && v.OwnLast.Strain != 't' &&
        (RankAt(v.LastSuitNum, 1) >= kKing || RankAt(v.LastSuitNum, 2) >= kJack) && HasSingleton() &&
        !AceAskUnsuitable()) {
        AskForAcesHere(r);
        SetSideAgreedSuit(v.OwnLast.Strain);
    }
    if (!r.Decided) OtherMajorGameTry(r);
    if (!r.Decided && v.AgreedStrain != 'b' && ((AdjPts >= 22 && TwoOrMoreSingletons()) || AdjPts >= 26) &&
        v.OppFirst.By == ' ' && (aces >= 2 || (aces == 1 && HasTrumpKing())) && !AceAskUnsuitable()) {
        const i32 single = LetterToSuit(SuitOfLength(1));
        const bool twoSuiter = v.AgreedStrain == TwoSuiterLongSuit() && RankIn(SecondSuitChar(), 3) == kQueen &&
                               RankAt(single, 1) < kKing;
        if ((!HasSingletonKQJ() || twoSuiter) && (!PartnerIsPassedHand() || HCP >= 18)) AskForAcesHere(r);
    }
    if (!r.Decided && v.AgreedStrain != 'b' && v.LongLen >= 6 && AdjPts >= 22 && v.OppFirst.By == ' ' && aces >= 3 &&
        !AceAskUnsuitable() && HasSingleton() && !HasSingletonKQJ())
        AskForAcesHere(r);
    if (!r.Decided && v.AgreedStrain == 'b' && IsConvOn("BlackWoodF") && v.LastSuitLen >= 4 && AdjPts >= 26 &&
        aces >= 2 && v.OppFirst.Strain != ' ' && SuitOfLength(1) == v.OppFirst.Strain && v.LongLen == 0 &&
        CountKings() >= 3 && CountQueens() >= 3 && !SideOpenedStrongTwo()) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        AskForAcesHere(r);
    }
    if (!r.Decided && AdjPts >= 19 && !SideOpenedStrongTwo() && v.OppFirst.By == ' ' && v.LastSuitLen >= 6 &&
        IsMajorStrain(v.AgreedStrain) && IsConvOn("ACOLF") && (aces >= 2 || (aces == 1 && HasTrumpKing())) &&
        !HasVoid())
        AskForAcesHere(r);
    if (!r.Decided && HCP >= 19 && AdjPts >= 25 && !SideOpenedStrongTwo() && v.OppFirst.By == ' ' && ContractLevelChar() == '1' &&
        v.LastSuitLen >= 4 && v.OwnLast.Strain >= 'h' && aces == 2 && HasVoid() && RankAt(v.LastSuitNum, 1) < kAce) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        AskForAcesHere(r);
    }
}

// ---- Strong rebids of 19 points or more.
void TakeoutDoubledMinor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (ContractLevelChar() == '4') {
        const bool values = AdjPts >= 22 || (v.FirstSuitLen >= 6 && v.OwnFirst.Level == '1') ||
                            (v.LastSuitLen >= 4 && RankAt(v.LastSuitNum, 1) >= kQueen && v.OwnFirst.Level == '3' &&
                             AdjPts >= 15 && !IsSideVul() && HasVoid() && SideOvercaller() == ' ');
        if (values) {
            r.BidNoLevel(v.AgreedStrain);
            return;
        }
    }
    r.PassAtOnce();
}

void StrongRebids(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool oppsSilent = v.OppFirst.Strain == ' ';
    if (!r.Decided && TotalPts >= 19 && !SideOpenedStrongTwo() &&
        (v.OppFirst.By == ' ' || ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() <= 'd')) && v.LastSuitLen >= 4 &&
        IsMajorStrain(v.OwnLast.Strain) &&
        (v.OwnLast.Strain != v.OppFirst.Strain || v.OwnLast.Level == v.OppFirst.Level) && v.LongLen >= 5 &&
        RankAt(v.LongSuit, 2) >= kJack) {
        const bool bothTwo = ContractLevelChar() == '2' && v.OwnLast.Level == '2';
        r.Bid(v.OwnLast.Strain, '4');
        SetSideAgreedSuit(v.OwnLast.Strain);
        if (bothTwo) MarkSideJumpBid();
    }
    if (!r.Decided && v.AgreedStrain == 'b' && TotalPts >= 19 && oppsSilent && v.LastSuitLen >= 4 &&
        IsMinorStrain(v.OwnLast.Strain) && (SpadeLen == 4 || HeartLen == 4)) {
        r.BidNoLevel(SpadeLen == 4 ? 's' : 'h');
        Auction.NewLevel = ContractLevelPlus(1);
        MarkJumpShift(r.Strain);
        SetSideFlag(true);
        r.CallFlagWanted = true;
    }
    if (!r.Decided && ContractLevelChar() > '3' && IsMinorStrain(v.AgreedStrain) && v.OwnFirst.Strain == v.OwnLast.Strain &&
        oppsSilent && v.OwnLast.Strain != 't' && OppMadeTakeoutDbl() && NegDoubler == ' ' && !OppPenaltyDoubled()) {
        TakeoutDoubledMinor(r);
        if (r.Ended) return;
    }
    if (!r.Decided && ContractLevelChar() == '2' && TotalPts >= 19 && v.LongLen == 5 && r.SuitsToStop == 3 &&
        r.StoppersHeld == 3 && v.AgreedStrain <= 'd' && v.OwnFirst.Strain == v.OwnLast.Strain && v.OppFirst.By == ' ' &&
        !IsConvOn("VelInvMinorR")) {
        r.Bid(v.AgreedStrain, '4');
        MarkSideJumpBid();
    }
    if (!r.Decided && ContractLevelChar() <= '3' && (TotalPts >= 19 || (TotalPts == 18 && !IsNot4333())) && r.SuitsToStop == 3 &&
        r.StoppersHeld >= 3 && v.AgreedStrain <= 'd' && v.OwnFirst.Strain == v.OwnLast.Strain && oppsSilent &&
        v.OwnLast.Strain != 't' && !OppMadeTakeoutDbl())
        r.Bid('t', '3');
    if (!r.Decided && ContractLevelChar() <= '2' && TotalPts >= 19 &&
        !(RhoIsPassedHand() && v.OppLastStrain != ' ' && v.OppLastStrain != v.OwnLast.Strain && !StopsOppSuit(true)) &&
        ((r.StoppersHeld >= 3 && r.SuitsToStop == 3) || (r.StoppersHeld >= 2 && r.SuitsToStop == 2)) && IsBalanced()) {
        const bool jump = ContractLevelChar() == '1';
        r.Bid('t', '2');
        if (jump) {
            MarkJumpShift('t');
            SetSideFlag(true);
        }
        r.CallFlagWanted = true;
    }
    if (!r.Decided && ContractLevelChar() <= '3' && !SideJumpBid() && TotalPts >= 19 && v.OwnFirst.Strain == v.OwnLast.Strain &&
        v.OwnFirst.Strain <= 'd' && IsBalanced())
        r.Bid('t', '3');
    if (!r.Decided && v.AgreedStrain != 'b' && SideOpenedStrongTwo() && ContractLevelChar() < '4')
        ControlCueBidOrPass(r.Decided, r.CuePassF, r.CallFlagWanted, r.Strain);
    if (!r.Decided && TotalPts >= 19 && Prefs.Advanced && v.AgreedStrain != 'b' && oppsSilent &&
        PickUnbidSuit(v.OwnFirst.Strain, r.Strain)) {
        r.Decided = true;
        if (v.AgreedStrain < r.Strain || ContractStrain() == 't') {
            const bool two = TotalPts >= 20 && v.AgreedStrain < 'h' && ContractStrain() == 't';
            Auction.NewLevel = ContractLevelPlus(two ? 2 : 1);
            MarkJumpShift(r.Strain);
            SetSideFlag(true);
            r.CallFlagWanted = true;
        }
    }
}

} // namespace

void NotrumpRebidsAndStrongHands(RebidState& r)
{
    BalancedOpener(r);
    AfterPartnersJump(r);
    if (r.Ended) return;
    SlamMovesWithFit(r);
    StrongRebids(r);
}

} // namespace kestrix
