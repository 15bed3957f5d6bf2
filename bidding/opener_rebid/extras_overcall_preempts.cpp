// The extras after the opponents' overcall with a weak jump overcall made
// and a long suit in hand; the rules on preempts, their weak two-bids and
// partner's four-level calls; and the first rules once game is reached.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/extras_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool TheirWeakJumpOvercall()
{
    return WeakJumpOvercaller != ' ' && WeakJumpOvercaller != BidLetter && WeakJumpOvercaller != PartnerLetter();
}
bool MajorLetter(WideChar s) { return s == 's' || s == 'h'; }
bool TwoSuited(const RebidValues& v) { return v.TopLongLetter != '0' || TwoSuiterLongSuit() != '0'; }

// ---- Section 5: the long suit after their overcall.
bool ShortInTheirLastSuit(const RebidValues& v)
{
    if (v.OppLastStrain == ' ') return true;
    if (HasSingleton() && SuitOfLength(1) == v.OppLastStrain && !HasSingletonKQJ()) return true;
    return HasVoid() && SuitOfLength(0) == v.OppLastStrain;
}

bool SlamMovesWithShortness(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (v.AgreedStrain == 'b' || Prefs.Basic || ContractLevelChar() > '4' || AdjPts < 18 || !ShortInTheirLastSuit(v) ||
        !AcesForSlamWithTrumpKing())
        return false;
    const WideChar unbid5 = UnbidFiveCardSuit();
    if (v.OppLastStrain != ' ' && AdjPts < 19) {
        Auction.NewLevel = v.AgreedStrain >= 'h' ? '4' : '5';
        x.CallStrain = v.AgreedStrain;
    } else if (HasSingleton() && v.AgreedStrain < 'h' && CountAces() < 3 && OppAgreedSuit() != 'b' && TwoSuited(v) &&
               unbid5 != 'b' && RankIn(unbid5, 1) < kJack) {
        Auction.NewLevel = '5';
        x.CallStrain = v.AgreedStrain;
    } else if (HasSingleton()) {
        x.Ask();
    } else {
        x.CueBid(0);
    }
    x.Make();
    return true;
}

bool LongSuitTest(const RebidValues& v)
{
    if (v.LongLen == 6 && RankAt(v.LongSuit, 4) >= kTen) return true;
    if (v.LongLen >= 7) return true;
    return v.LongLen == 6 && TotalPts >= 16 && ContractStrain() < v.LongLetter && LhoIsPassedHand() && v.LastSuitLen < 3;
}

WideChar OpeningStrainLevel(const RebidValues& v)
{
    const bool major = IsMajorSuit(v.LongSuit);
    if (v.LongLen < 7 || LongScore(v) < (major ? 10 : 11)) return '1';
    if (!major) return '5';
    return ContractLevelChar() > '4' && ContractStrain() < v.LongLetter ? '1' : '4';
}

// One rule after another until one acts; the last passes.
void LongSuitRules(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (RankAt(v.LongSuit, 3) == kQueen && v.LongLen >= 7 && !AceAskUnsuitable()) {
        SetSideAgreedSuit(v.OwnFirst.Strain);
        x.AskAndMake();
        return;
    }
    if (SlamMovesWithShortness(x)) return;
    if (v.OwnLast.Strain <= 'd' && v.OwnLast.Level >= '3' && v.LastSuitLen >= 5 && AdjPts < 20 && ContractLevelChar() <= '4') {
        x.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(x.CallStrain);
        return;
    }
    if (v.OwnLast.Strain != 'b' && v.OwnLast.Strain < v.OwnFirst.Strain && RankAt(v.LongSuit, 2) >= kJack) {
        x.Bid(v.OwnFirst.Strain, OpeningStrainLevel(v));
        return;
    }
    if (v.OwnLast.Strain == 't' && ContractLevelChar() <= '3' && v.LongLen == 6 && IsMinorSuit(v.LongSuit) && TotalPts >= 12 &&
        (x.StoppersHeld == 4 || (x.StoppersHeld == 3 && !StopsOppSuit(false)))) {
        x.Bid('t', '1');
        return;
    }
    if (v.AgreedStrain != 'b' && PartnerHoldsContract() && AdjPts >= 22 && ContractLevelChar() == '3' && CountAces() >= 2 &&
        !(IsConvOn("GerberF") && AceControlCueBid() == 'c')) {
        x.CueBid(0);
        return;
    }
    const WideChar newSuit = NewBiddableSuit();
    if (v.AgreedStrain == 'b' && AdjPts >= 19 && newSuit != 'b' &&
        (ContractLevelChar() == '3' || (ContractLevelChar() == '4' && newSuit > ContractStrain())) && LongSuitTest(v) && RankIn(newSuit, 2) >= kJack) {
        x.BidLevelUnchanged(newSuit);
        return;
    }
    if (v.AgreedStrain == 'b' && !PartnerHoldsContract() && ContractByLetter() != 'D' && v.LongLen <= 7 && IsMinorSuit(v.LongSuit) &&
        v.OwnLast.Strain >= 'h' && ContractLevelChar() == '4' && v.LastSuitLen >= 4) {
        x.CallStrain = v.OwnLast.Strain;
        SetSideAgreedSuit(x.CallStrain);
        if (AdjPts >= 19 && (CountAces() >= 2 || (CountAces() == 1 && KingFirstOrSecond(CurSuit))) && !AceAskUnsuitable())
            x.Ask();
        else
            x.Decided = true;
        return;
    }
    if (v.AgreedStrain == 'b' && LongSuitTest(v) &&
        !(PartnerHoldsContract() && v.LongLen <= 7 && IsMinorSuit(v.LongSuit) && v.OwnLast.Strain >= 'h' && ContractLevelChar() == '4' &&
          v.LastSuitLen >= 1)) {
        const bool five = v.LongLen >= 7 && IsMinorSuit(v.LongSuit) && OppOvercaller() != ' ' &&
                          v.OwnLast.Level == '3' && v.OwnLast.Strain == 't' && PartnerHoldsContract();
        x.Bid(v.LongLetter, five ? '5' : '1');
        return;
    }
    if (v.AgreedStrain != 'b' && HCP >= 15 && ContractLevelChar() >= '5') {
        x.DoubleAndMake();
        if (x.Returned) return;
    }
    if (HCP < 16 && ContractLevelChar() < '3' && v.LongLen >= 6 && v.OwnFirst.Strain < v.OwnLast.Strain && v.OwnLast.Strain != 't' &&
        RankAt(v.LongSuit, 2) >= kJack && v.LastSuitLen < 3) {
        x.Bid(v.OwnFirst.Strain, '1');
        return;
    }
    const WideChar fourCard = NewFourCardSuit();
    if (v.LastSuitLen < 2 && TwoSuited(v) && fourCard != 'b') {
        x.Bid(fourCard, '1');
        return;
    }
    if (SideOvercaller() == ' ' && v.OppLastStrain != ' ' && v.LongLen >= 6 && HCP >= 16 && ContractLevelChar() < '3' &&
        v.LastSuitLen < 4) {
        x.BidLevelUnchanged(v.OwnLast.Strain <= 'd' && v.OwnFirst.Strain <= 'd' && StopsOppSuit(true) ? 't'
                                                                                                    : v.OwnFirst.Strain);
        return;
    }
    if (RankAt(v.LongSuit, 3) >= kJack && v.OwnLast.Level == '2' && v.OwnLast.Strain == 't' && !IsBalanced()) {
        x.BidLevelUnchanged(v.LongLetter);
        return;
    }
    const bool notTheirs = v.OwnLast.Strain != v.OppFirst.Strain && v.OwnLast.Strain != v.OppLastStrain;
    if (v.AgreedStrain != 'b' && !notTheirs && OppOvercaller() != ' ' && !IsGameReached() && PartnerHoldsContract()) {
        if (AdjPts >= 17 && (CountAces() >= 2 || (CountAces() == 1 && v.AgreedStrain > 'c' && HasTrumpKing())) &&
            !AceAskUnsuitable())
            x.Ask();
        else
            x.BidLevelUnchanged(v.AgreedStrain);
        return;
    }
    if (v.AgreedStrain == 'b' && notTheirs && OppOvercaller() != ' ' && !IsGameReached() && PartnerHoldsContract() &&
        ContractLevelChar() == '3' && TotalPts >= 19 && v.LongLen >= 6 && LongScore(v) >= 9) {
        x.BidLevelUnchanged(v.LongLetter);
        return;
    }
    if (v.AgreedStrain == 'b' && notTheirs && OppOvercaller() != ' ' && !IsGameReached() && !PartnerHoldsContract() &&
        ContractByLetter() != 'D' && ContractByLetter() != BidLetter && ContractLevelChar() == '2' && v.LongLen >= 6 && LongScore(v) >= 9 && HasVoid() &&
        SuitOfLength(0) == v.OppLastStrain) {
        x.BidLevelUnchanged(v.LongLetter);
        return;
    }
    if (v.AgreedStrain != 'b' && v.AgreedStrain == v.OwnLast.Strain && notTheirs && v.OppFirst.Level == '3' &&
        OppOvercaller() != ' ' && OppAgreedSuit() != 'b' &&
        (!IsGameReached() || (ContractLevelChar() == '5' && ContractStrain() < v.AgreedStrain)) && !PartnerHoldsContract() && ContractByLetter() != 'D' &&
        ContractByLetter() != BidLetter && v.LongLen >= 6 && LongScore(v) >= 10 && AdjPts >= 19) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return;
    }
    x.Pass();
}

} // namespace

bool ExtrasLongSuitAfterOvercall(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (!x.Open() || v.OwnLast.Level > '4' || OppOvercaller() == ' ' || WeakJumpOvercaller == ' ' || v.LongLen < 6 ||
        AdjPts < 16 || (ContractByLetter() == 'D' && PartnerPenaltyDoubled()))
        return false;
    LongSuitRules(x);
    return true;
}

namespace {

// ---- Section 6: preempts, their weak two-bids, partner's four-level calls.
bool FourLevelAfterPreempt(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (v.OppFirst.Level == '3' && OppsFirstBidThreePlus() && AdjPts >= 25 && v.OwnFirst.Level == '3' &&
        ContractLevelChar() <= '5' && v.OwnLast.Level == '4' && v.OwnLast.Strain != v.OppLastStrain && v.AgreedStrain != 'b' &&
        MajorLetter(v.LongLetter) && v.LongLetter == v.AgreedStrain && ContractByLetter() != 'D' && SideOvercaller() != ' ' &&
        v.LongLen >= 5 && !HoldsCard(OppFirstBidSuit(), 2) && CountAces() == 4 && OppAgreedSuit() != 'b') {
        x.Bid(v.AgreedStrain, '6');
        return true;
    }
    if (v.OwnFirst.Level == '3' && v.OwnLast.Level == '4' && v.OwnLast.Strain != v.OppLastStrain &&
        MajorLetter(v.LongLetter)) {
        x.Pass();
        return true;
    }
    return false;
}

bool OverTheirWeakTwo(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool weakTwo = ContractLevelChar() <= '3' && v.OwnLast.Strain >= 'h' && v.OwnLast.Level == '3' && OppOpenedWeakTwo() &&
                         v.OppFirst.Level == '2' && v.OppFirst.Strain != 'c' && v.OwnFirst.Strain == 't' &&
                         TotalPts >= 16 && TotalPts <= 18;
    if (weakTwo && !IsConvOn("JTBF") && IsConvOn("TwoWeakBidF") && v.LastSuitLen >= 3 && RankAt(CurSuit, 2) >= kJack &&
        StopsOppSuit(true)) {
        x.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    if (weakTwo && v.OwnLast.Strain != 't' && IsEnemyConvOn("TwoWeakBidF") &&
        (v.LongLetter == 'c' || v.LongLetter == 'd') && IsBalanced() && StopsOppSuit(true)) {
        x.Bid('t', '1');
        return true;
    }
    return false;
}

bool LowCallsUnderFour(const RebidValues& v)
{
    return v.OppFirst.Level <= '2' && v.OppSecond.Level <= '2' && v.OwnFirst.Level <= '2';
}

bool OvercallersFourLevel(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool overcaller = SideOvercaller() == BidLetter && v.OwnLast.Level == '4';
    if (overcaller && !PartnerHoldsContract() && HCP >= 15 && v.OwnLast.By == PartnerLetter() && v.OwnLast.Strain >= 'h' &&
        LowCallsUnderFour(v)) {
        x.DoubleAndMake();
        if (x.Returned) return true;
    }
    if (overcaller && v.AgreedStrain >= 'h' && OppOpenedWeakTwo() && OppsFirstBidStrongTwo() &&
        (ContractLevelChar() < '5' || (ContractLevelChar() == '5' && ContractStrain() < v.AgreedStrain)) && AdjPts >= 16 && !PartnerIsPassedHand()) {
        x.Bid(v.AgreedStrain, '1');
        return true;
    }
    if (overcaller && v.OwnLast.Strain >= 'h' && LowCallsUnderFour(v)) {
        x.Pass();
        return true;
    }
    return false;
}

bool OverTheirWeakJump(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool jump = v.OwnLast.Level == '4' && v.OwnLast.Strain != v.OppLastStrain && TheirWeakJumpOvercall();
    const bool kingTop = RankAt(CurSuit, 1) == kKing || RankAt(CurSuit, 2) == kKing;
    if (jump && v.AgreedStrain != 'b' && (AdjPts >= 22 || (AdjPts >= 19 && !HasSingletonKQJ())) &&
        (CountAces() >= 2 || (CountAces() == 1 && v.AgreedStrain != 'c' && kingTop)) && !AceAskUnsuitable()) {
        x.Ask();
        return true;
    }
    if (jump && v.OwnLast.Strain < 'h' && v.OwnLast.Strain != v.OwnFirst.Strain &&
        ((v.LastSuitLen >= 4 && AdjPts >= 14) || (v.LastSuitLen == 3 && RankAt(CurSuit, 1) >= kQueen && AdjPts >= 19))) {
        const bool six = HCP >= 19 && CountAces() >= 3 && RankAt(CurSuit, 1) == kAce && !HoldsCard(OppFirstBidSuit(), 3);
        x.Bid(v.OwnLast.Strain, six ? '6' : '5');
        SetSideAgreedSuit(v.OwnLast.Strain);
        return true;
    }
    if (jump && !SideCallFlag()) {
        x.Pass();
        return true;
    }
    return false;
}

bool LastPreemptRules(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const WideChar two = TwoSuiterLongSuit();
    if (v.AgreedStrain >= 'h' && v.OwnLast.Level == '4' && v.OwnLast.Strain >= 'h' && (two == 'c' || two == 'd') &&
        SideOvercaller() == BidLetter) {
        x.Pass();
        return true;
    }
    if (IsEnemyConvOn("TwoWeakBidF") && v.OwnLast.Strain >= 'h' && OppOpenedWeakTwo() && v.OppFirst.Level == '2' &&
        v.OppFirst.Strain != 'c' && v.OwnFirst.Strain == 't' &&
        (v.LongLetter == 'c' || (v.LongLetter == 'd' && v.OppFirst.Strain != 'd')) && TotalPts >= 16 && TotalPts <= 18) {
        x.Bid(v.LongLetter, '5');
        return true;
    }
    if (!IsConvOn("LmtRF") && !IsConvOn("Jacoby2NT") && v.OppFirst.Strain == ' ' && v.OwnLast.Level == '3' &&
        v.OwnLast.Strain == 't' && TotalPts >= 16 && v.LongLen >= 5) {
        // The unbid suit is written as it is found; clubs stay undecided.
        if (PickUnbidSuit(v.OwnFirst.Strain, x.CallStrain) && x.CallStrain != 'c') {
            x.Decided = true;
            return true;
        }
    }
    return false;
}

} // namespace

bool ExtrasPreemptsAndWeakTwos(ExtrasState& x)
{
    if (!x.Open()) return false;
    return FourLevelAfterPreempt(x) || OverTheirWeakTwo(x) || OvercallersFourLevel(x) || OverTheirWeakJump(x) ||
           LastPreemptRules(x);
}

void ExtrasGameReached(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (!IsGameReached() || !x.Open()) return;
    const bool sideNotOvercalled = SideOvercaller() != BidLetter && SideOvercaller() != PartnerLetter();
    if (!Prefs.Advanced && TotalPts >= 16 && v.OwnLast.Strain == 't' && x.StoppersHeld >= 4 && v.OppLastStrain == ' ' &&
        sideNotOvercalled && IsBalanced()) {
        x.Bid('t', TotalPts >= 20 ? '7' : '6');
        return;
    }
    if (IsConvOn("LmtRF") && !IsConvOn("Jacoby2NT") && v.AgreedStrain >= 'h' && SideCallFlag() &&
        v.OwnLast.Level == '3' && v.OwnLast.Strain == 't' && sideNotOvercalled && v.OwnFirst.Strain >= 'h' &&
        v.OppLastStrain == ' ') {
        if (AdjPts >= 19 && !AceAskUnsuitable()) {
            x.Ask();
        } else if (AdjPts >= 16 || (AdjPts == 15 && (HasVoid() || HasSingleton()))) {
            if (HasSingleton())
                x.Ask();
            else
                x.CueBid(0);
        } else {
            x.Bid(v.AgreedStrain, '1');
        }
        return;
    }
    if (v.OwnLast.Strain != v.OppLastStrain && sideNotOvercalled)
        ExtrasGameReachedOwnStrain(x);
    else
        ExtrasCueBidsAndOvercalls(x);
}

} // namespace kestrix
