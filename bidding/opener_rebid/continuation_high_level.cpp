// The continuation for a side whose first call was at the three level or
// higher with partner holding the contract, the pass with a balanced
// minimum and a solid first suit, the side call flag, Drury, the answer to
// the opponents' Jacoby 2NT, and the opener's rebid after partner's
// Jacoby 2NT (or the limit-raise 3NT).
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/opener_rebid/continuation_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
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
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// The first sub-rule that applies acts; most choose a strain with no level.
void HighLevelChoice(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!Prefs.Basic && GrandSlamForceBidder == PartnerLetter() && CallIs(v.OwnLast, '5', 't') && v.AgreedStrain != 'b') {
        GrandSlamForceReply(c.CallStrain, c.Decided);
        c.Decided = true;
        c.Made();
        return;
    }
    if (v.OwnFirst.By == PartnerLetter() && OppMadeTakeoutDbl() && v.OwnFirst.Strain >= 'h' && !LhoIsPassedHand()) {
        c.PassNow();
        return;
    }
    if (v.OwnLast.Level == '6' && v.LongLetter > v.OwnLast.Strain && OppOpenedWeakTwo() && !OppsFirstBidStrongTwo() &&
        v.OppSecond.By == ' ' && v.LongLen >= 8 && LongScore(v) >= 11 && HasVoid() &&
        SuitOfLength(0) == v.OppFirst.Strain && (TwoOrMoreVoids() || HasSingleton())) {
        c.BidNoLevel(v.LongLetter);
        return;
    }
    if (v.OwnLast.Level >= '6') {
        c.PassNow();
        return;
    }
    const bool fit = v.LastSuitLen >= 3 ||
                     (v.LastSuitLen == 2 && v.OwnLast.Strain >= 'h' && v.OwnLast.Strain > v.OwnFirst.Strain);
    const bool ownLongSuit = v.LongLen >= 8 && LongScore(v) >= 11 && OppAgreedSuit() != 'b' &&
                             LenIn(OppAgreedSuit()) <= 2 && !PartnerIsPassedHand() && !IsSideVul();
    if (v.OwnLast.Level < '4' && fit && !ownLongSuit) {
        c.BidNoLevel(v.OwnLast.Strain);
        SetSideAgreedSuit(c.CallStrain);
        return;
    }
    const WideChar top = TopOfEqualLongSuits();
    if (ContractLevelChar() == '5' && ContractStrain() < v.LongLetter && v.LosersX2 <= 8 && v.LastSuitLen < 4 &&
        v.OwnFirst.Strain == v.OppFirst.Strain && v.OwnFirst.By == BidLetter && SideOvercaller() == BidLetter &&
        ((v.LongLen >= 6 && v.LongLetter > v.OwnLast.Strain) || (v.LongLen < 6 && top > v.OwnLast.Strain))) {
        c.BidNoLevel(v.LongLen >= 6 ? v.LongLetter : top);
        return;
    }
    if (v.OwnLast.Level == '3' && v.LongLen < 8 && v.OwnLast.Strain > v.OwnFirst.Strain && v.OwnLast.Strain != 't' &&
        v.LastSuitLen > 0) {
        const WideChar second = SecondSuitChar();
        if (second != 'b' && second != v.OppFirst.Strain) {
            c.BidNoLevel(second);
        } else if (c.SuitsToStop == 2 && c.StoppersHeld == 2) {
            c.BidNoLevel('t');
        } else if (ContractLevelChar() < '4' && v.LastSuitLen < 2 && v.LongLen >= 7 && LongScore(v) >= 10) {
            c.BidNoLevel(v.LongLetter);
        } else {
            c.BidNoLevel(v.OwnLast.Strain);
            SetSideAgreedSuit(c.CallStrain);
        }
        return;
    }
    if (v.LongLen < 8 && ((CallIs(v.OwnLast, '3', 't') && (v.LongSuit == kClubs || v.LongSuit == kDiamonds)) ||
                          v.LastSuitLen >= 2 || (v.LastSuitLen == 1 && v.OwnLast.Strain >= 'h'))) {
        c.PassNow();
        return;
    }
    if (Doubler == BidLetter && DbledCall.By == PartnerLetter() && Intervener == BidLetter && OppMadeTakeoutDbl()) {
        const WideChar dbled = DbledCall.Strain;
        if (ContractLevelChar() < '4' && (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && v.OwnLast.Strain >= 'h' && !IsConvOn("ACOLF")))) {
            c.BidNoLevel(v.OwnLast.Strain);
            SetSideAgreedSuit(c.CallStrain);
        } else if ((ContractLevelChar() < '3' || (v.OwnLast.Level == '3' && ContractLevelChar() == '3')) && v.OwnLast.Strain == 't' &&
                   !HasVoid() && FirstUnshownSuitStopped()) {
            c.BidNoLevel('t');
        } else if (ContractLevelChar() < '4' && (LenIn(dbled) >= 4 || (dbled >= 'h' && LenIn(dbled) == 3 && !IsConvOn("ACOLF")))) {
            c.BidNoLevel(dbled);
            SetSideAgreedSuit(c.CallStrain);
        } else {
            c.PassNow();
        }
        return;
    }
    const bool pass =
        (SideOvercaller() == BidLetter && CallIs(v.OwnLast, '3', 't') && !HasVoid()) ||
        (v.OwnFirst.Level == '4' && PreemptBidder == BidLetter && v.OwnLast.Level == '5' && IsMajorStrain(v.OwnLast.Strain)) ||
        (CallIs(v.OwnFirst, '3', 't') && Prefs.Advanced && v.OwnLast.Level == '5' && v.OwnLast.Strain == v.LongLetter) ||
        (v.OwnLast.Level == '5' && SideOvercaller() == BidLetter && v.LastSuitLen >= 1 && v.LongLen < 7 &&
         v.OppFirst.Level == '2' && IsEnemyConvOn("TwoWeakBidF") && !OppsFirstBidStrongTwo()) ||
        (SideOvercaller() == ' ' && PreemptBidder == BidLetter && CallIs(v.OwnLast, '3', 't')) ||
        (v.OwnFirst.Level == '3' && PreemptBidder == BidLetter && v.OwnLast.Strain > v.OwnFirst.Strain &&
         IsMajorStrain(v.OwnLast.Strain) && LongScore(v) < 10);
    if (pass) {
        c.PassNow();
        return;
    }
    c.BidNoLevel(v.OwnFirst.Strain);
}

} // namespace

void ContinuationHighLevelBlock(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || v.OwnLast.Strain == v.OppLastStrain || v.OwnFirst.Strain == v.OppLastStrain ||
        MichaelsBidder != ' ' || v.OwnFirst.Level < '3' || !PartnerHoldsContract() ||
        (IsConvOn("BlackWoodF") && CallIs(v.OwnLast, '4', 't')) || v.OwnLast.Strain == v.OwnFirst.Strain)
        return;
    HighLevelChoice(c);
}

namespace {

bool GoodAgreedSuit()
{
    const i32 suit = SideAgreedSuitNum();
    return HoldsCard(suit, 5) && RankAt(suit, 2) >= kJack;
}
// A weak three-card minor with the other minor stopped; 'b' when none.
WideChar WeakThreeCardMinor()
{
    if (ClubLen == 3 && RankAt(kClubs, 1) < kJack && HasStopper(kDiamonds)) return 'c';
    if (DiamondLen == 3 && RankAt(kDiamonds, 1) < kJack && HasStopper(kClubs)) return 'd';
    return 'b';
}

void PassWithDecision(ContinuationState& c)
{
    c.PassNowF = true;
    c.Decided = true;
}

// Returns true when a rule acted.
bool JacobyAfterTheirDouble(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const WideChar minor = WeakThreeCardMinor();
    const bool base = AdjPts >= 15 && IsConvOn("LmtRF") && GoodAgreedSuit() && ContractLevelChar() == '2' &&
                      SideSlamStage() == ' ' && v.OppFirst.Strain == ' ' && minor != 'b';
    if (base && IsConvOn("HelpSuitGF")) {
        c.Bid(minor, '3');
        if (Prefs.AHelpSuitGF) HelpSuitAlert = true;
        return true;
    }
    if (base) {
        c.Bid(v.AgreedStrain, '4');
        return true;
    }
    if (AdjPts >= 13 && IsConvOn("LmtRF") && !IsConvOn("HelpSuitGF") && GoodAgreedSuit() && ContractLevelChar() == '2' &&
        ContractStrain() == 't' && SideSlamStage() == ' ' && v.OppFirst.Strain == ' ') {
        c.BidNoLevel(v.AgreedStrain);
        return true;
    }
    if (HCP < 14 && IsBalanced()) {
        PassWithDecision(c);
        return true;
    }
    if ((v.OwnFirst.Strain == 's' && RankAt(kHearts, 3) >= kQueen) ||
        (v.OwnFirst.Strain == 'h' && RankAt(kSpades, 3) >= kQueen)) {
        MakeDoubleCall();
        if (CallFlags[0]) {
            c.Decided = true;
            FinishCall();
            c.Made();
            return true;
        }
    }
    return false;
}

bool VoidOrSingletonWithAce(WideChar shortSuit)
{
    if (shortSuit == 'd') return RankAt(kClubs, 1) == kAce;
    if (shortSuit == 'c') return RankAt(kDiamonds, 1) == kAce;
    return false;
}

bool JacobyWithoutTheirDouble(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (v.OwnFirst.Strain == v.OppLastStrain) {
        if (HCP < 14) {
            PassWithDecision(c);
        } else {
            c.Double();
            if (!c.Ended) return false;
        }
        return true;
    }
    if (v.OppFirst.Strain == 't') {
        if (HCP < 14 && IsBalanced()) {
            PassWithDecision(c);
            return true;
        }
        const bool shortness = (HasVoid() && VoidOrSingletonWithAce(SuitOfLength(0))) ||
                               (HasSingleton() && VoidOrSingletonWithAce(SuitOfLength(1)));
        if (AdjPts >= 16 && ContractLevelChar() <= '4' && AcesForSlamWithTrumpKing() && shortness) {
            StartAceAsk(c.Decided, c.CallStrain);
            return true;
        }
        c.Double();
        return c.Ended;
    }
    return false;
}

bool OpponentsAceHeld(const RebidValues& v) { return v.OppLastStrain == ' ' || RankAt(OppFirstBidSuit(), 1) == kAce; }

void JacobyRebidRest(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const bool limitThreeNT = Prefs.Advanced && !IsConvOn("Jacoby2NT") && IsConvOn("LmtRF");
    const bool jacoby = IsConvOn("Jacoby2NT");
    const bool shortness = HasVoid() || HasSingleton();
    if (limitThreeNT && v.OwnFirst.Strain >= 'h' && CallIs(v.OwnLast, '3', 't') &&
        (AdjPts >= 19 || (AdjPts >= 15 && HasVoid()) ||
         (AdjPts >= 15 && HasSingleton() && (AdjPts >= 18 || (!HasSingletonKQJ() && !HasAceQueenOrJackDoubleton())))) &&
        AcesForSlamWithTrumpKing() && OpponentsAceHeld(v)) {
        SwitchSideToGerber();
        ClearSideNTAuction();
        StartAceAsk(c.Decided, c.CallStrain);
        return;
    }
    const WideChar other5 = OtherFiveCardSuit();
    if (jacoby && ContractLevelChar() < '4' && (TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0') && other5 != 'b' &&
        other5 != 'c' && RankIn(other5, 2) >= kJack) {
        c.Bid(other5, '4');
        MarkJumpShift(other5);
        return;
    }
    if (!Prefs.Basic && jacoby && shortness && ContractLevelChar() == '2' && PartnerHoldsContract() && v.LongLen >= 5 &&
        RankAt(v.LongSuit, 2) >= kQueen && v.LongLetter != v.AgreedStrain) {
        c.BidNoLevel(v.LongLetter);
        return;
    }
    const WideChar shortSuit = HasSingleton() ? SuitOfLength(1) : SuitOfLength(0);
    if (jacoby && shortness &&
        (ContractLevelChar() < '4' ||
         (ContractLevelChar() == '4' && !PartnerHoldsContract() && shortSuit < v.OwnFirst.Strain && shortSuit > ContractStrain()))) {
        c.Bid(HasVoid() ? SuitOfLength(0) : SuitOfLength(1), '1');
        return;
    }
    if (!PartnerHoldsContract() && (ContractLevelChar() > '4' || (ContractLevelChar() == '4' && ContractStrain() > v.AgreedStrain))) {
        c.Double();
        if (c.Ended) return;
    }
    const WideChar top = TopOfEqualLongSuits();
    if (top != '0') {
        WideChar strain = v.AgreedStrain;
        if (top == v.AgreedStrain) {
            const WideChar newSuit = NewBiddableSuit();
            if (newSuit != 'b' && RankIn(newSuit, 2) >= kQueen && RankIn(newSuit, 3) >= kTen) strain = newSuit;
        } else if (top != v.OppLastStrain && RankIn(top, 2) >= kQueen && RankIn(top, 3) >= kTen) {
            strain = top;
        }
        c.Bid(strain, '4');
        return;
    }
    const bool limitAtThree = limitThreeNT && v.OwnLast.Level == '3';
    if ((HCP == 14 || HCP == 15) && !limitAtThree) {
        c.Bid('t', '1');
        return;
    }
    if (limitAtThree) {
        if (AdjPts >= 20 && AcesForSlamWithTrumpKing())
            StartAceAsk(c.Decided, c.CallStrain);
        else
            c.Bid(v.AgreedStrain, '1');
        return;
    }
    if (HCP >= 18 && AdjPts >= 20 && CountAces() >= 2 && jacoby && !HasTrumpKing() &&
        RankAt(SideAgreedSuitNum(), 1) == kAce && !shortness && CountKings() >= 2 && PartnerJumpShifted() &&
        v.OwnLast.Level == '2') {
        StartAceAsk(c.Decided, c.CallStrain);
        return;
    }
    c.Bid(v.AgreedStrain, HCP >= 16 ? '3' : '4');
}

void RebidAfterJacoby(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const bool jacoby = IsConvOn("Jacoby2NT") && PartnerJumpShifted() && v.OwnLast.Level == '2';
    const bool limit = Prefs.Advanced && !IsConvOn("Jacoby2NT") && IsConvOn("LmtRF") && v.OwnLast.Level == '3';
    if (!c.Open() || !(jacoby || limit) || SideOvercaller() != ' ' || v.AgreedStrain < 'h' || v.OwnFirst.Level != '1' ||
        !IsMajorStrain(v.OwnFirst.Strain) || v.OwnLast.Strain != 't' || PartnerIsPassedHand())
        return;
    const bool acted = OppMadeTakeoutDbl() ? JacobyAfterTheirDouble(c) : JacobyWithoutTheirDouble(c);
    if (acted || c.Ended || c.Decided || c.PassNowF) return;
    JacobyRebidRest(c);
}

} // namespace

void ContinuationDruryAndJacoby(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (c.Open() && (IsBalanced() || Shape4441()) &&
        v.LongSuit == 0 && FindSolidAKQSuit() == v.OwnFirst.Strain && TotalPts <= 12 && QuickTricks >= 3 &&
        (!SideCallFlag() || !RhoHasPassed())) {
        c.PassNow();
        return;
    }
    if ((v.OwnLast.Strain == 'b' || !RhoHasPassed()) &&
        !(Doubler == BidLetter && IsConvOn("ModernTkOutResponseF") && OppMadeTakeoutDbl()))
        ClearSideCallFlag();
    if (c.Open() && IsConvOn("DruryF") && DruryBidder == PartnerLetter()) {
        DruryOpenerRebid(c.Decided, c.PassNowF, c.CallStrain);
        if (c.PassNowF) {
            c.Ended = true;
            return;
        }
    }
    if (c.Open() && IsEnemyConvOn("Jacoby2NT") && v.OppFirst.Level == '1' && IsMajorStrain(v.OppFirst.Strain) &&
        !LhoIsPassedHand() && !RhoIsPassedHand() && OppJumpShifted() && CallIs(v.OppSecond, '2', 't') &&
        OppOvercaller() == ' ') {
        if (ContractLevelChar() >= '4' && OppPenaltyDoubled()) {
            c.PassNow();
            return;
        }
        const bool room = ContractLevelChar() < '4' || ((ContractLevelChar() == '4' || ContractLevelChar() == '5') && ContractStrain() < v.AgreedStrain);
        if (v.AgreedStrain != 'b' && room && ContractByLetter() != BidLetter && !PartnerHoldsContract()) {
            c.BidNoLevel(v.AgreedStrain);
            LevelFixedF = true;
        } else if (v.AgreedStrain == 'b' && v.OwnLast.Strain == 'c' && DiamondLen > ClubLen) {
            c.CallStrain = 'd';
            LevelFixedF = true;
        } else {
            c.PassNowF = true;
            LevelFixedF = true;
        }
    }
    RebidAfterJacoby(c);
}

} // namespace kestrix
