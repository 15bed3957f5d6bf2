// The extras once game is reached, while the side's last call is not in the
// opponents' last suit and the side did not overcall: slam tries and
// sign-offs over partner's game or theirs, competitive and penalty
// doubles, notrump slams, strong two-bids, new suits and raises after their
// competition; every hand that reaches the end passes.
#include "bidding/competitive/entries.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/extras_frame.h"
#include "bidding/common/slam_calls.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "bidding/common/four_card_suit.h"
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

bool ByNoneOf(WideChar a, WideChar b, WideChar c) { return ContractByLetter() != a && ContractByLetter() != b && ContractByLetter() != c; }
bool MajorLetter(WideChar s) { return s == 's' || s == 'h'; }
bool ThreeNotrump(const TCallRec& c) { return c.Level == '3' && c.Strain == 't'; }
bool ShortIn(WideChar strain) { return SuitOfLength(1) == strain || SuitOfLength(0) == strain; }
// The side-suit test moves the chosen-suit mark that the card play reads;
// the auction leaves it as it found it.
bool AceDoubletonSideSuit()
{
    CursorScope keep(ChosenSuit);
    return FindAceDoubletonSideSuit();
}

// ---- Stage one: the first rule that acts ends it.
bool GameSlamTriesWithSixteen(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (!(WeakJumpOvercaller != BidLetter && WeakJumpOvercaller != PartnerLetter()) || HCP < 16) return false;
    const TCallRec second = SideSecondBidNow();
    if (v.AgreedStrain >= 'h' && AdjPts <= 22 && v.OppFirst.Level == '2' && v.OppSecond.Level > '3' &&
        v.OwnLast.Level == '3' && SideJumpBid() && v.LongLen < 6) {
        if (HasGoodHoldingInBidSuit() && HasLengthInContractStrain()) {
            x.DoubleAndMake();
            if (x.Returned) return true;
        }
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    if (v.AgreedStrain >= 'h' && AdjPts >= 22 && v.OwnLast.Level == '3' && AcesForSlamWithTrumpKing()) {
        if (HasVoid()) {
            x.CueBid(0);
            return true;
        }
        if (ContractLevelChar() <= '4') {
            x.Ask();
            return true;
        }
        return true;  // nothing decided; the second stage runs
    }
    if (v.AgreedStrain >= 'h' && v.OwnLast.Strain != 'b' &&
        (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < v.AgreedStrain)) && AdjPts >= 19 && AdjPts <= 21) {
        x.Bid(v.OwnLast.Strain, '4');
        return true;
    }
    if (v.AgreedStrain == 'b' && v.OwnLast.Strain == 's' && ContractLevelChar() == '4' && ContractStrain() < 's' && AdjPts >= 19 &&
        AdjPts <= 21 &&
        (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(CurSuit, 1) >= kQueen && IsConvOn("NegDblF")))) {
        x.BidLevelUnchanged(v.OwnLast.Strain);
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    if (v.AgreedStrain == 'b' && ContractLevelChar() == '4' && v.OppFirst.By == ' ' && AdjPts >= 16 && v.LastSuitLen >= 1 &&
        CountAces() >= 3 && !AceAskUnsuitable()) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        x.Ask();
        return true;
    }
    if (v.AgreedStrain == 'b' && ContractLevelChar() == '3' && v.OppFirst.By == ' ' && HCP >= 16 && v.LongLen == 5 &&
        v.OwnFirst.Strain < 'h' && !HasVoid() && HasSingleton() && RankIn(SuitOfLength(1), 1) >= kQueen) {
        x.Bid(v.OwnLast.Strain, '6');
        return true;
    }
    if (v.AgreedStrain != 'b' && ContractLevelChar() == '4' && v.OppFirst.By == ' ' && AdjPts >= 20 && v.LastSuitLen >= 5 &&
        CountAces() >= 3 && (!AceAskUnsuitable() || (!HasVoidInUnbidSuit() && AceDoubletonSideSuit()))) {
        x.Ask();
        return true;
    }
    const bool skipDouble =
        v.OwnFirst.Strain == 't' || (v.OwnFirst.By == BidLetter && v.OwnLast.Strain == 'b' && OppAgreedSuit() != 'b' &&
                                     OppAgreedSuit() == DoubledContract.Strain && second.By == 'D');
    if (!skipDouble) {
        i32 result = 0;
        ConsiderCompetitiveDouble(result, x.Decided);
        if (x.Decided) {
            FinishCall();
            x.CallMadeF = true;
            x.ExtrasPassF = false;
            x.Returned = true;
        }
    }
    return true;
}

void StageOne(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (IsConvOn("SplinterF") && SplinterBid.Strain == v.OwnLast.Strain && !PartnerHoldsContract() &&
        ContractByLetter() == SplinterBid.Bidder)
        return;
    if (ContractByLetter() != 'D' && v.OwnFirst.Strain > v.OppLastStrain && v.FirstSuitLen >= 3 && v.OwnFirst.Strain >= 'h' &&
        ContractLevelChar() <= '4' && v.OwnLast.Strain == 'b' && v.OwnFirst.By == PartnerLetter() && AdjPts >= 13) {
        x.Bid(v.OwnFirst.Strain, '1');
        SetSideAgreedSuit(x.CallStrain);
        return;
    }
    const bool theirs = ContractByLetter() != PartnerLetter() && ContractByLetter() != BidLetter;
    const bool minorRaise = (IsConvOn("VelInvMinorR") && v.OwnLast.Level == '2') ||
                            (!IsConvOn("VelInvMinorR") && v.OwnLast.Level == '3' && SideJumpBid());
    if (theirs && ContractLevelChar() < '5' && (v.AgreedStrain == 'c' || v.AgreedStrain == 'd') && v.LastSuitLen >= 7 &&
        AdjPts >= 18 && minorRaise) {
        x.Bid(v.AgreedStrain, '5');
        return;
    }
    if (theirs && v.LongLen >= 6 && RankAt(v.LongSuit, 3) == kQueen &&
        (ContractLevelChar() < '5' || (ContractLevelChar() == '5' && ContractStrain() < v.LongLetter)) && v.AgreedStrain == 'b' &&
        v.OwnFirst.By == PartnerLetter() && TotalPts >= 16 && !HoldsCard(OppFirstBidSuit(), 2)) {
        x.Bid(v.LongLetter, '1');
        return;
    }
    GameSlamTriesWithSixteen(x);
}

// ---- Stage two, first rules. Each returns true when it acted.
bool SixLevelOrOwnSuit(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (Prefs.Advanced && v.OwnFirst.Strain == ' ' && v.LastSuitLen >= 4 && AdjPts >= 19 && (HasVoid() || HasSingleton())) {
        x.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    if (ContractLevelChar() == '5' && v.OppFirst.Strain == v.OwnLast.Strain && v.OppFirst.Strain == v.OwnFirst.Strain &&
        v.OwnFirst.Level == '3' && v.FirstSuitLen < 8 && IsSideVul()) {
        x.Pass();
        return true;
    }
    if (ContractLevelChar() <= '5' && v.OppFirst.Strain == v.OwnLast.Strain && v.FirstSuitLen >= 6 && !PartnerPenaltyDoubled()) {
        const WideChar doubleton = FirstDoubletonSuit();
        const bool a = v.OppFirst.Level >= '4' && AdjPts >= 19 && !HoldsCard(OppFirstBidSuit(), 2) &&
                       v.AgreedStrain != 'b' && SideOvercaller() == ' ' && ContractStrain() < v.AgreedStrain;
        const bool b = v.OwnLast.Strain == v.AgreedStrain && ContractLevelChar() == '5' && HasVoid() && CountAces() >= 2 &&
                       AdjPts >= 20 && !LhoHasPassed() && SuitOfLength(0) == ContractStrain() && PartnerIsPassedHand() &&
                       !IsConvOn("SplinterF") && IsEnemyConvOn("MichaelsCueBF") && OppMadeMichaels();
        const bool c = Prefs.Advanced && v.OwnLast.Level == '3' && AdjPts >= 21 && ContractByLetter() != 'D' && ContractByLetter() != BidLetter &&
                       HasVoid() && v.AgreedStrain >= 'h' && CountAces() >= 2 && v.LongLen >= 6 &&
                       RankAt(v.LongSuit, 1) >= kKing && RankAt(v.LongSuit, 3) >= 7 && doubleton != '0' &&
                       RankIn(doubleton, 2) >= kQueen;
        x.Bid(v.OwnFirst.Strain, a || b || c ? '6' : '1');
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    return false;
}

bool NotrumpSlams(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (v.OppLastStrain == ' ' && v.LongSuit > 0 && v.LongLen >= 6 && ContractLevelChar() <= '3' && Prefs.Advanced &&
        ThreeNotrump(v.OwnLast) && AdjPts >= 13) {
        if (HCP >= 13 && HCP <= 14 && v.LongLen < 7 && IsMinorSuit(v.LongSuit) && !HasVoid() && IsConvOn("ACOLF")) {
            x.Pass();
        } else if (v.OwnFirst.Level == '1' && v.OwnFirst.Strain == 'd' && HCP <= 15 && IsConvOn("VelInvMinorR") &&
                   !HasVoid()) {
            x.Pass();
        } else if (CountAces() >= 3) {
            x.Bid(v.LongLetter, '6');
            SetSideAgreedSuit(x.CallStrain);
        } else if (CountAces() >= 1 && !AceAskUnsuitable()) {
            SwitchSideToGerber();
            ClearSideNTAuction();
            x.AskAndMake();
        }
        return true;
    }
    if (v.OppLastStrain == ' ' && IsBalanced() && ThreeNotrump(v.OwnLast) && HCP >= 19 &&
        (IsConvOn("ACOLF") || (!IsConvOn("Forcing1NTF") && IsConvOn("T15_17"))) && !PartnerIsPassedHand() &&
        !AceAskUnsuitable()) {
        SwitchSideToGerber();
        ClearSideNTAuction();
        x.AskAndMake();
        return true;
    }
    if (v.OppFirst.By == ' ' && v.OwnFirst.Strain < 'h' && IsBalanced() && ThreeNotrump(v.OwnLast) && HCP >= 16 &&
        CountStoppedSuits(false) == 3) {
        x.BidLevelUnchanged('t');
        return true;
    }
    if (v.OppLastStrain == ' ' && IsBalanced() && ThreeNotrump(v.OwnLast) &&
        ((HCP >= 16 && !IsConvOn("ACOLF")) || (HCP >= 19 && IsConvOn("ACOLF"))) && !PartnerIsPassedHand()) {
        x.Bid('t', '6');
        return true;
    }
    return false;
}

bool StrongTwoDoubleAndPreemptAnswers(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool twoBid = (IsConvOn("TwoWeakBidF") && v.OwnFirst.Strain == 'c') || IsConvOn("TwoStrongBidF");
    if (twoBid && v.OwnFirst.Level == '2' && v.OppLastStrain != ' ' && OppAgreedSuit() != 'b' &&
        ((v.OwnFirst.By == BidLetter && HCP >= 16) ||
         (v.OwnFirst.By == PartnerLetter() && TotalPts < 8 && (HCP >= 5 || StopsOppSuit(false))))) {
        x.DoubleAndMake();
        if (x.Returned) return true;
    }
    if (!IsEnemyConvOn("NegDblF") && v.AgreedStrain == 'b' && ThreeNotrump(v.OwnLast) && v.OwnFirst.Level == '1' &&
        v.OppFirst.Level == '3') {
        const bool shortTheirs = SuitOfLength(0) == v.OppLastStrain || SuitOfLength(1) == v.OppLastStrain;
        if (ContractLevelChar() <= '5' && (AdjPts >= 20 || (AdjPts >= 15 && shortTheirs)) && v.LongLen >= 6 &&
            RankAt(v.LongSuit, 1) == kAce && RankAt(v.LongSuit, 2) >= kQueen) {
            x.Bid(v.LongLetter, '6');
            return true;
        }
        if (ContractByLetter() != PartnerLetter() && ContractByLetter() != BidLetter) {
            x.DoubleAndMake();
            if (x.Returned) return true;
        }
        x.Pass();
        return true;
    }
    return false;
}

bool RaiseOverTheirThree(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool shape = (ByNoneOf(PartnerLetter(), 'D', 'Z') && ContractByLetter() != BidLetter && v.OwnLast.Level == '3' &&
                        v.OppFirst.Level == '3') ||
                       (v.OppFirst.Level == '4' && v.OwnLast.Level == '4' && ContractStrain() < v.OwnLast.Strain);
    const bool values = (AdjPts >= 13 && v.OwnLast.Strain >= 'h') || AdjPts >= 16;
    const bool support = v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(CurSuit, 1) >= kQueen);
    if (ContractLevelChar() < '5' && shape && values && support) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        if (AdjPts >= 18 &&
            (CountAces() >= 2 || (CountAces() == 1 && v.OwnLast.Strain != 'c' && KingFirstOrSecond(CurSuit))) &&
            (AdjPts >= 19 || !IsEnemyConvOn("int_OvercallF")) && !AceAskUnsuitable()) {
            x.AskAndMake();
            if (x.Returned) return true;
        }
        x.Bid(v.OwnLast.Strain, '1');
        return true;
    }
    const bool level = ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < v.OwnLast.Strain &&
                                          (v.AgreedStrain == 'b' || !SideJumpBid() || OppOvercaller() == ' ' ||
                                           v.OppSecond.Strain == ' '));
    const bool support2 = v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && v.OwnFirst.Strain < 'h' &&
                                                 v.OwnLast.Strain >= 'h' && IsConvOn("NegDblF"));
    const bool takeout = !OppMadeTakeoutDbl() ||
                         (!SideJumpBid() && (HasFirmStopper(true) || v.OppSecond.Strain != 't' || OppAgreedSuit() == 'b'));
    if (level && !PartnerHoldsContract() && ContractByLetter() != 'D' && v.OwnLast.Strain != 'b' && support2 && AdjPts >= 16 &&
        AdjPts <= 18 && takeout) {
        x.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    if (IsEnemyConvOn("MichaelsCueBF") && v.OwnFirst.Strain == v.OppFirst.Strain && ContractLevelChar() <= '4' &&
        v.OwnLast.Strain != 'b' && v.LongLen >= 6) {
        const i32 theirs = x.OppLastSuitNum;
        const bool shortTheirs =
            !HoldsCard(theirs, 1) || (!HoldsCard(theirs, 2) && (RankAt(theirs, 1) == kAce || RankAt(theirs, 1) < kJack));
        if (v.LongLen >= 7 && LongScore(v) >= 10) {
            x.BidLevelUnchanged(v.LongLetter);
        } else if (v.OwnLast.Strain != v.OwnFirst.Strain &&
                   (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(CurSuit, 1) >= kJack)) && AdjPts >= 19 &&
                   v.OppSecond.Strain != ' ' && shortTheirs) {
            x.BidLevelUnchanged(v.OwnLast.Strain);
            SetSideAgreedSuit(x.CallStrain);
        } else {
            x.Pass();
        }
        return true;
    }
    return false;
}

bool StageTwoFirstRules(ExtrasState& x)
{
    return SixLevelOrOwnSuit(x) || NotrumpSlams(x) || StrongTwoDoubleAndPreemptAnswers(x) || RaiseOverTheirThree(x) ||
           x.Returned;
}

} // namespace

void ExtrasGameReachedOwnStrain(ExtrasState& x)
{
    if (!x.Open()) return;
    StageOne(x);
    if (x.Returned || x.Decided) return;
    if (StageTwoFirstRules(x) || x.Returned) return;
    ExtrasOwnStrainLaterRules(x);
}

namespace {

// ---- Stage two, later rules.
bool PenaltyDoublesAndNewSuits(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if ((!PartnerHoldsContract() && HCP >= 19 && v.OwnLast.By == PartnerLetter()) ||
        (ByNoneOf('D', BidLetter, PartnerLetter()) && HCP >= 13 && v.OwnLast.Strain == 'b' &&
         v.OwnFirst.By == PartnerLetter())) {
        x.DoubleAndMake();
        if (x.Returned) return true;
    }
    const bool fresh = v.AgreedStrain == 'b' && v.OwnFirst.Strain != v.OppFirst.Strain && v.LastSuitLen >= 4 &&
                       ContractStrain() < v.OwnLast.Strain && AdjPts >= 15;
    if (fresh && v.OwnLast.Level == '2' && ContractLevelChar() < '5') {
        x.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    if (fresh && WeakJumpOvercaller != ' ' && WeakJumpOvercaller != BidLetter && WeakJumpOvercaller != PartnerLetter() &&
        v.OwnLast.Level == '3' && ContractLevelChar() <= '5') {
        x.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    if (v.AgreedStrain == 'c' && v.OwnFirst.Strain != v.OppFirst.Strain && v.OwnFirst.Level == '1' &&
        v.OwnFirst.Strain == 'c' && v.OppFirst.By != ' ' && v.LastSuitLen >= 5 && ContractLevelChar() < '5' && !IsSideVul()) {
        x.Bid(v.OwnLast.Strain, '1');
        return true;
    }
    if (v.AgreedStrain == 'b' && ContractLevelChar() <= '5' && v.LastSuitLen >= 4 && v.OwnLast.Level == '1' &&
        v.OwnLast.Strain > v.OppLastStrain && AdjPts >= 19 && !HoldsCard(x.OppLastSuitNum, 2)) {
        x.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    if (v.AgreedStrain == 'b' && v.OwnFirst.Level == '1' && ThreeNotrump(v.OwnLast) && v.OppFirst.By == ' ' &&
        CountAces() < 4 && HCP <= 18 && (v.LongLen < 5 || IsMinorSuit(v.LongSuit)) && IsBalanced() && IsConvOn("ACOLF")) {
        x.Pass();
        return true;
    }
    return false;
}

bool LongSuitsAndRaises(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (v.AgreedStrain != 'b' && v.OwnLast.Level == '3' && v.OwnLast.Strain != 't' && v.OppFirst.Level == '1' &&
        v.OppSecond.Level == '4' && OppAgreedSuit() != 'b' && ContractLevelChar() == '4' && AdjPts >= 18 && IsConvOn("LmtRF") &&
        !HoldsCard(x.OppLastSuitNum, 1) && v.LongLen >= 7 && LongScore(v) >= 10) {
        x.Bid(v.AgreedStrain, '1');
        return true;
    }
    if (!PartnerHoldsContract() && ContractByLetter() != 'D' && v.LongLen >= 8 && RankAt(v.LongSuit, 4) == kJack &&
        (ContractLevelChar() < '5' || (ContractLevelChar() == '5' && ContractStrain() < v.LongLetter))) {
        x.BidLevelUnchanged(v.LongLetter);
        return true;
    }
    if (!PartnerHoldsContract() && v.LastSuitLen >= 5 && ContractByLetter() != 'D' && RankAt(CurSuit, 2) >= kJack && ContractLevelChar() == '4' &&
        !IsSideVul() && (v.AgreedStrain == 'c' || v.AgreedStrain == 'd') && AdjPts >= 16 && SideJumpBid()) {
        if (AdjPts >= 18 && v.LastSuitLen >= 6 &&
            (CountAces() >= 2 || (CountAces() == 1 && v.AgreedStrain > 'c' && HasTrumpKing())))
            x.Ask();
        else
            x.BidLevelUnchanged(v.LongLetter);
        return true;
    }
    if (v.OppLastStrain == ' ' && PartnerHoldsContract() && v.LastSuitLen >= 5 && RankAt(CurSuit, 2) >= kJack &&
        ContractLevelChar() == '2' && v.AgreedStrain != 'b' && AdjPts >= 19 && PartnerIsPassedHand()) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    if (v.OppLastStrain != ' ' && v.OppFirst.Level >= '3' && PartnerHoldsContract() && v.LastSuitLen < 2 && ContractLevelChar() <= '4' &&
        v.AgreedStrain == 'b' && AdjPts >= 19 && !PartnerIsPassedHand() && v.LongLen >= 7 && ContractStrain() < v.LongLetter &&
        LongScore(v) >= 10) {
        x.BidLevelUnchanged(v.LongLetter);
        return true;
    }
    const bool overTakeout = v.AgreedStrain != 'b' && OppMadeTakeoutDbl() &&
                             (v.OppSecond.Level == '3' || (v.OppSecond.Level == '4' && v.AgreedStrain > v.OppSecond.Strain)) &&
                             ContractByLetter() == v.OppSecond.By && ContractLevelChar() <= '4' && !PartnerIsPassedHand() && v.LongLen >= 6 &&
                             ContractStrain() < v.LongLetter;
    if (overTakeout && (LongScore(v) >= 10 || (AdjPts >= 16 && SideJumpBid()))) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    return false;
}

bool ShortnessInTheirSuit(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (v.AgreedStrain == 'b' && v.LastSuitLen >= 4 && AdjPts >= 22 && v.OwnLast.Level >= '2' && CountAces() >= 1 &&
        CountKings() >= 2 && CountQueens() >= 3 && FirstVoidIsStrain(v.OppLastStrain) && v.OppSecond.Level == '4' &&
        ContractLevelChar() <= '4' && !AceAskUnsuitable()) {
        x.Ask();
        return true;
    }
    if (v.AgreedStrain != 'b' && v.LastSuitLen >= 5 && AdjPts >= 19 && v.OwnLast.Level >= '2' && CountAces() >= 1 &&
        FirstVoidIsStrain(v.OppLastStrain) && v.OppSecond.Level == '4' && ContractLevelChar() <= '4' && ContractByLetter() == v.OppSecond.By &&
        ContractStrain() < v.AgreedStrain && !IsEnemyConvOn("MichaelsCueBF")) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    if (v.AgreedStrain != 'b' && v.OppSecond.By == ' ' && ThreeNotrump(v.OwnLast) && SideCallFlag() &&
        OppMadeTakeoutDbl() && IsConvOn("ModernTkOutResponseF")) {
        if (AdjPts < 19) {
            x.BidLevelUnchanged(v.AgreedStrain);
        } else {
            SwitchSideToGerber();
            x.AskAndMake();
        }
        return true;
    }
    if (v.AgreedStrain != 'b' && v.OppFirst.Level < '3' && AdjPts >= 20 && v.LongLen >= 6 && LongScore(v) >= 9 &&
        v.OwnLast.Level == '4' && v.OppLastStrain != ' ' && CountAces() >= 2 && SuitOfLength(0) == v.OppFirst.Strain &&
        !OppMadeTakeoutDbl() && !AceAskUnsuitable()) {
        x.Ask();
        return true;
    }
    if (ContractLevelChar() < '5' && v.AgreedStrain != 'b' && v.OppFirst.Level < '3' && AdjPts >= 22 && v.LongLen >= 5 &&
        v.LongLetter == v.AgreedStrain && v.OwnLast.Level == '3' && v.OppLastStrain != ' ' && CountAces() >= 2 &&
        OppAgreedSuit() != 'b' && SuitOfLength(0) == v.OppFirst.Strain && OppOvercaller() != ' ') {
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    return false;
}

bool ShortOrVoids()
{
    return (!HasSingletonKQJ() && HasSingleton() && (TwoOrMoreSingletons() || HasVoid())) || TwoOrMoreVoids();
}

bool OverTheirFourLevelRaise(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool theirRaise = v.OppFirst.Level == '1' && v.OppSecond.Level == '4' && OppOvercaller() != ' ';
    const bool earlyRound = OppRound() <= 2 && SideRound() == 2;
    const WideChar unbid5 = UnbidFiveCardSuit();
    if (unbid5 != 'b' && (ContractLevelChar() < '5' || (ContractLevelChar() == '5' && unbid5 > ContractStrain())) && v.AgreedStrain == 'b' &&
        theirRaise && AdjPts >= 17 && v.OwnLast.Strain == 'b' && v.OwnFirst.By != BidLetter &&
        !HoldsCard(OppFirstBidSuit(), 2) && ShortOrVoids() && earlyRound) {
        x.BidLevelUnchanged(unbid5);
        return true;
    }
    if (v.AgreedStrain == 'b' && theirRaise && HCP >= 10 && v.OwnLast.Strain == 'b' && v.OwnFirst.By != BidLetter) {
        x.DoubleAndMake();
        if (x.Returned) return true;
    }
    const WideChar newSuit = NewBiddableSuit();
    if (ContractLevelChar() < '6' && v.AgreedStrain == 'b' && v.OppFirst.Level == '4' && OppOvercaller() != ' ' && AdjPts >= 19 &&
        v.OwnLast.Level == '4' && v.OwnLast.Strain == 't' && v.OwnFirst.By == BidLetter && newSuit != 'b' &&
        !HoldsCard(OppFirstBidSuit(), 2) && !HasSingletonKQJ() && CountStoppedSuits(true) >= 2 && earlyRound) {
        x.BidLevelUnchanged(newSuit);
        return true;
    }
    if (ContractLevelChar() < '5' && v.AgreedStrain != 'b' && theirRaise && AdjPts >= 19 && v.OwnLast.Strain != 't' &&
        v.OwnLast.Level == '2' && v.OwnFirst.By == BidLetter && newSuit != 'b' && !HoldsCard(OppFirstBidSuit(), 1) &&
        (!HasSingletonKQJ() || TwoOrMoreVoids()) && CountStoppedSuits(true) >= 2 && earlyRound) {
        x.BidLevelUnchanged(newSuit);
        return true;
    }
    const bool raiseShape = v.LongLen >= 6 && v.LongLetter == v.AgreedStrain && v.AgreedStrain != 'b' && ContractLevelChar() < '5';
    const bool fromAdj = (AdjPts >= 22 || (AdjPts >= 19 && ContractStrain() < v.AgreedStrain)) &&
                         v.OwnLast.Strain == v.AgreedStrain && v.OwnLast.Level == '2' && v.OwnFirst.By == BidLetter &&
                         ShortIn(v.OppSecond.Strain);
    if (raiseShape && OppMadeTakeoutDbl() && v.OppSecond.Level == '4' && fromAdj) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    if (raiseShape && v.LongLen >= 7 && v.OppFirst.Level == '2' && v.OppSecond.Level == '4' &&
        v.OwnLast.Strain > v.OppFirst.Strain && v.OwnLast.Level == v.OppFirst.Level &&
        v.OppFirst.Strain == v.OppSecond.Strain && OppOvercaller() != ' ' && fromAdj) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    return false;
}

bool SlamMovesAtGame(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (ContractLevelChar() == '4' && v.AgreedStrain >= 'h' && v.LongLen >= 5 && v.LongLetter == v.AgreedStrain &&
        v.OppFirst.By == ' ' && AdjPts >= 23 && v.OwnFirst.By == BidLetter && HasSingleton() &&
        RankIn(SuitOfLength(1), 1) == kAce && CountAces() >= 3 && HasTrumpKing() && !AceAskUnsuitable()) {
        x.Ask();
        return true;
    }
    if (ContractLevelChar() == '4' && v.AgreedStrain >= 'h' && v.LongLen < 6 && v.LongLetter == v.AgreedStrain &&
        OppAgreedSuit() != 'b' && AdjPts >= 20 && v.OwnFirst.By == BidLetter && ShortIn(v.OppLastStrain) &&
        CountAces() >= 3) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    if (OpponentsHoldUndoubledOrRedoubled() && v.OwnFirst.Level == '1' && v.AgreedStrain == 'b' && MajorLetter(v.OwnLast.Strain) &&
        v.OppFirst.Level >= '3' && OppAgreedSuit() == v.OppFirst.Strain && v.LastSuitLen >= 3 && AdjPts >= 14 &&
        (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < v.OwnLast.Strain))) {
        x.BidLevelUnchanged(v.OwnLast.Strain);
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    const WideChar other5 = OtherFiveCardSuit();
    if (ThreeNotrump(v.OwnLast) && PartnerHoldsContract() && AdjPts >= 21 && OppOvercaller() != ' ' && other5 != 'b') {
        x.Bid(other5, '5');
        MarkJumpShift(x.CallStrain);
        return true;
    }
    if (Prefs.Advanced && !PartnerHoldsContract() && HCP >= 15 && v.OwnLast.By == PartnerLetter() && ContractByLetter() != BidLetter &&
        v.OwnFirst.By == BidLetter && OppOvercaller() != ' ' && v.AgreedStrain != 'b' && StopsOppSuit(true)) {
        x.DoubleAndMake();
        if (x.Returned) return true;
    }
    if (v.AgreedStrain != 'b' && AdjPts >= 25 &&
        ((v.OppFirst.By == ' ' && CountAces() >= 3) || (v.OppFirst.By != ' ' && CountAces() == 4 && HasSingleton())) &&
        v.OwnLast.By == PartnerLetter() && !AceAskUnsuitable()) {
        x.Ask();
        return true;
    }
    if (ContractStrain() < v.AgreedStrain && AdjPts >= 20 && ContractLevelChar() == '5' && OppAgreedSuit() != 'b' &&
        OppAgreedSuit() < v.AgreedStrain && OpponentsHoldUndoubledOrRedoubled()) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    if (v.AgreedStrain >= 'h' && v.LongLen >= 7 && RankAt(CurSuit, 1) == kAce && AdjPts >= 22 && v.OppFirst.By == ' ' &&
        CountAces() >= 3 && HasSingleton() && v.OwnLast.By == PartnerLetter() && v.OwnLast.Level == '4' &&
        !AceAskUnsuitable()) {
        x.Bid(v.AgreedStrain, '6');
        return true;
    }
    return false;
}

bool LastOwnStrainRules(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const i32 theirLast = x.OppLastSuitNum;
    if (v.AgreedStrain == 'b' && v.LongLen >= 8 && LongScore(v) >= 11 && AdjPts >= 21 && OppOvercaller() != ' ' &&
        !HoldsCard(theirLast, 2) && v.OwnLast.By == PartnerLetter() && ContractLevelChar() <= '4') {
        x.BidLevelUnchanged(v.LongLetter);
        return true;
    }
    const TCallRec second = SideSecondBidNow();
    if (v.AgreedStrain == 'b' && HCP >= 14 && OppMadeTakeoutDbl() && ContractLevelChar() >= '4' && OppAgreedSuit() != 'b' &&
        OpponentsHoldUndoubledOrRedoubled() && second.By == PartnerLetter() && HasLengthInContractStrain() && HasGoodHoldingInBidSuit()) {
        x.DoubleAndMake();
        if (x.Returned) return true;
    }
    if (v.AgreedStrain != 'b' && v.LongLen >= 6 && v.LongLetter == v.AgreedStrain && AdjPts >= 25 &&
        OppOvercaller() != ' ' && !HoldsCard(theirLast, 3) && v.OwnLast.By == PartnerLetter() && OppAgreedSuit() == 'b' &&
        CountAces() >= 2 && HasVoid()) {
        x.Bid(v.LongLetter, '6');
        return true;
    }
    if (v.AgreedStrain != 'b' && !IsSideVul() && !IsOppVul() && v.LongLen >= 6 && LongScore(v) >= 8 &&
        v.LongLetter == v.AgreedStrain && AdjPts >= 18 && OppOvercaller() != ' ' && !HoldsCard(theirLast, 2) &&
        v.OwnLast.By == PartnerLetter() && ContractLevelChar() == '4' && OppAgreedSuit() != 'b' && CountAces() >= 3 &&
        v.OwnLast.Level == '2') {
        x.BidLevelUnchanged(v.AgreedStrain);
        return true;
    }
    if (ContractLevelChar() < '6' && v.AgreedStrain == 'b' && v.OppFirst.Level == '4' && OppOvercaller() != ' ' && AdjPts >= 19 &&
        v.OwnLast.Level == '4' && v.OwnLast.Strain == 't' && v.OwnFirst.By == BidLetter &&
        !HoldsCard(OppFirstBidSuit(), 3) && HasSingleton() && CountStoppedSuits(true) >= 2 && OppRound() <= 2 &&
        SideRound() == 2 && NewBiddableSuit() == 'b') {
        // With no new biddable suit the hand names a four-card suit, else a
        // three-card one, at the level the call holds; with neither it
        // passes.
        x.CallStrain = FourCardSuitToBid(false, x.Decided);
        if (!x.Decided) x.CallStrain = PickThreeCardSuit(x.Decided);
        if (!x.Decided) x.Pass();
        return true;
    }
    if (ThreeNotrump(Auction.Contract) && PartnerHoldsContract() && v.OppFirst.By == ' ' && HCP >= 12 &&
        IsMajorSuit(v.LongSuit) && v.LongLen >= 5 && RankAt(v.LongSuit, 4) >= 8 &&
        (IsConvOn("ACOLF") || !IsConvOn("Jacoby2NT"))) {
        x.BidLevelUnchanged(v.LongLetter);
        return true;
    }
    if (ContractLevelChar() == '4' && ContractStrain() != 't' && ContractByLetter() != PartnerLetter() && ContractByLetter() != 'D' && v.AgreedStrain == 'b' &&
        v.OppFirst.Level == '1' && OppOvercaller() != ' ' && AdjPts >= 19 && v.OwnLast.Level >= '2' &&
        OppAgreedSuit() > v.LongLetter && v.LongLen >= 7 && LongScore(v) >= 10) {
        x.BidLevelUnchanged(v.LongLetter);
        return true;
    }
    return false;
}

} // namespace

void ExtrasOwnStrainLaterRules(ExtrasState& x)
{
    if (!x.Open()) return;
    if (PenaltyDoublesAndNewSuits(x) || x.Returned) return;
    if (LongSuitsAndRaises(x) || ShortnessInTheirSuit(x) || x.Returned) return;
    if (OverTheirFourLevelRaise(x) || x.Returned) return;
    if (SlamMovesAtGame(x) || x.Returned) return;
    if (LastOwnStrainRules(x) || x.Returned) return;
    x.Pass();
}

} // namespace kestrix
