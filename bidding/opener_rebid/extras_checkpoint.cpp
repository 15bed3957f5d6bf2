// The extras' checkpoint, where the earlier sections meet: slam moves for
// very strong hands, the strong balanced block (notrump by range, raises to
// game, help-suit tries), the bidder's cue-bid overcall with a long suit,
// and partner's 2NT and 3NT with a balanced or an unbalanced hand.
#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/opener_rebid/new_suit_rebid_choosers.h"
#include "bidding/opener_rebid/raise_and_preference_choosers.h"
#include "bidding/opener_rebid/rebid_services.h"
#include "bidding/opener_rebid/slam_hand_tests.h"
#include "bidding/opener_rebid/control_cue_bid.h"
#include "bidding/opener_rebid/extras_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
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

bool OppsHaveBid(const RebidValues& v)
{
    const WideChar s = v.OppFirst.Strain;
    return s == 'c' || s == 'd' || s == 'h' || s == 'p' || s == 's' || s == 't';
}
void HelpSuitAlertWhenOn()
{
    if (Prefs.AHelpSuitGF) HelpSuitAlert = true;
}

// ---- The checkpoint.
void VeryStrongHands(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (x.ExtrasPassF) return;
    if (!Prefs.Basic && x.Open() && v.AgreedStrain != 'b' && AdjPts >= 27 && !AceAskUnsuitable()) x.Ask();
    if (AdjPts >= 27 && x.Open() && v.AgreedStrain != 'b') x.CueBid(0);
    if (HasVoid() && HasSingleton()) {
        const bool slam = CountAces() >= 3 && IsOvercaller() && v.AgreedStrain != 'b' && AdjPts >= 21;
        if (!Prefs.Basic && x.Open() && slam && !AceAskUnsuitable()) x.Ask();
        if (x.Open() && slam) x.CueBid(0);
    }
    if (!Prefs.Advanced && TotalPts >= 19 && x.Open() && v.AgreedStrain != 'b' && !SideJumpBid())
        RaiseWithLevelByStrain(x.Decided, x.CallStrain);
}

bool StrongBalancedEntry(const ExtrasState& x)
{
    if (!x.OpenNoPass()) return false;
    if (!(TotalPts >= 19 || (TotalPts == 18 && Shape4333()))) return false;
    const bool stopped = (x.SuitsToStop == 3 && x.StoppersHeld >= 3) || (x.SuitsToStop == 2 && x.StoppersHeld >= 2);
    return stopped && IsBalanced();
}

bool NotrumpAndSlamWithBalancedHand(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if ((TotalPts == 20 || (TotalPts == 19 && (Shape4333() || StopsOppSuit(true)))) && OppsHaveBid(v) &&
        v.OwnFirst.Strain <= 'd' && CallIs(v.OwnLast, '1', 't') && ContractLevelChar() <= '3') {
        x.Bid('t', '3');
        SetSideCallFlag();
        x.CallFlagWanted = true;
        return true;
    }
    if (CallIs(v.OwnLast, '2', 't') && !(SideOpenedWeakTwo() && SideFirstBidStrongTwo()) && WeakJumpOvercaller == ' ') {
        x.Bid('t', '6');
        return true;
    }
    if (CallIs(v.OwnLast, '3', 't')) {
        x.Bid('t', '7');
        return true;
    }
    if (v.OppFirst.By == ' ' && HCP >= 19 && CountAces() >= 3 && v.LongLen >= 5 && v.LongLetter == v.AgreedStrain &&
        RankAt(CurSuit, 1) == kAce && SideJumpBid() && !AceAskUnsuitable()) {
        x.Ask();
        return true;
    }
    if ((TotalPts >= 16 || v.TopLongLetter != '0') && SideJumpBid() &&
        (CountAces() >= 2 || (CountAces() >= 1 && HasVoid())) && (!IsBalanced() || CountAces() >= 3 || HCP >= 19)) {
        ControlCueBidOrPass(x.Decided, x.CuePassF, x.CallFlagWanted, x.CallStrain);
        return true;
    }
    if (v.OppFirst.Level >= '3' && ContractLevelChar() <= '4' && v.AgreedStrain != 'b' && v.OwnLast.Level >= '3' &&
        CountAces() >= 1) {
        if (!AceAskUnsuitable())
            x.Ask();
        else
            x.CueBid(0);
        return true;
    }
    return false;
}

bool HelpSuitAndGameRaises(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool majorLast = (v.LastSuitNum == kSpades || v.LastSuitNum == kHearts);
    if (v.OppFirst.By == ' ' && majorLast && v.LastSuitLen >= 4 && ContractLevelChar() == '2' &&
        (v.AgreedStrain == 'h' || v.AgreedStrain == 's') && AdjPts >= 22 && CountAces() == 3 &&
        HasWeakDoubletonInUnbidSuit()) {
        if (IsConvOn("HelpSuitGF")) {
            x.BidLevelUnchanged(FirstDoubletonSuit());
            HelpSuitAlertWhenOn();
        } else {
            ControlCueBidOrPass(x.Decided, x.CuePassF, x.CallFlagWanted, x.CallStrain);
        }
        return true;
    }
    const i32 theirs = OppFirstBidSuit();
    if (majorLast && v.LastSuitLen >= 4 && ContractLevelChar() == '2' && v.OppLastStrain != ' ' && v.AgreedStrain == 'b' &&
        HCP >= 19 && AdjPts < 22 && RankAt(theirs, 1) == kAce && !HoldsCard(theirs, 3)) {
        x.BidLevelUnchanged(v.OppLastStrain);
        SetSideCallFlag();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return true;
    }
    const bool a = ((IsConvOn("NegDblF") && v.LastSuitLen >= 3 && v.OppLastStrain != ' ') || v.LastSuitLen >= 4) &&
                   majorLast && OppAgreedSuit() != 'b' && ContractLevelChar() <= '2' && !HasFirmStopper(false);
    const bool b = v.LastSuitLen >= 4 && majorLast && (v.AgreedStrain == 'b' || AdjPts < 22);
    if (TotalPts < 26 && (a || b)) {
        x.Bid(v.OwnLast.Strain, '4');
        SetSideAgreedSuit(x.CallStrain);
        if (v.OwnLast.Level == '2' && ContractLevelChar() == '2' && ContractStrain() <= v.OwnLast.Strain) {
            SetSideCallFlag();
            MarkSideJumpBid();
        }
        return true;
    }
    return false;
}

bool NotrumpJumpsOverOneLevel(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool oneSuit = ContractLevelChar() == '1' && ContractStrain() != 't' && v.AgreedStrain == 'b' && v.OppFirst.Strain == ' ';
    if (oneSuit && IsConvOn("T12_14") && HCP >= 19) {
        x.Bid('t', '3');
        return true;
    }
    if (oneSuit && ((IsConvOn("T16_18") && HCP >= 19 && HCP <= 20) || (IsConvOn("T15_17") && HCP >= 18 && HCP <= 19) ||
                    (IsConvOn("T12_14") && HCP >= 17 && HCP <= 18))) {
        x.Bid('t', '2');
        MarkJumpShift('t');
        return true;
    }
    // The unbid suit stays written even when the rule does not act.
    if (ContractLevelChar() == '1' && ContractStrain() < 's' && v.AgreedStrain == 'b' && v.OppFirst.Strain == ' ' &&
        PickUnbidSuit(v.OwnFirst.Strain, x.CallStrain) && x.CallStrain >= 'h' && x.CallStrain > v.OwnLast.Strain &&
        v.OwnFirst.Strain != 'c') {
        x.Decided = true;
        MarkJumpShift(x.CallStrain);
        SetSideFlag(true);
        SetSideCallFlag();
        Auction.NewLevel = '2';
        return true;
    }
    if (ContractLevelChar() == '1' && v.OwnLast.Strain == 't' && v.AgreedStrain == 'b' && v.OppFirst.Strain == ' ') {
        x.Bid('t', '3');
        MarkSideJumpBid();
        return true;
    }
    return false;
}

bool LastBalancedRules(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (Prefs.Advanced && v.LongSuit != 0 && v.OppFirst.Strain == 't' && HasPenaltyDoubled() && v.OwnLast.Level <= '2') {
        x.Bid(v.LongLetter, '1');
        return true;
    }
    if (ContractLevelChar() == '4' && !HasVoid() && !HasSingleton() && PartnerHoldsContract() && !IsGameReached()) {
        x.BidLevelUnchanged(v.OwnLast.Strain);
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    if (ContractLevelChar() == '3' && !HasSingleton() && PartnerHoldsContract() && v.AgreedStrain == 'b' && v.LastSuitLen >= 3 &&
        v.OppFirst.By != ' ' && v.OppFirst.Strain != v.OwnFirst.Strain && v.OppFirst.Strain != v.OwnLast.Strain &&
        v.OppFirst.Level == '3' && AdjPts >= 20 && v.OwnLast.Strain >= 'h' && CountAces() >= 2 && StopsOppSuit(true) &&
        !OppMadeTakeoutDbl() && !AceAskUnsuitable()) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        x.Ask();
        return true;
    }
    const bool theyAllow = v.OppLastStrain == ' ' ||
                           (v.OppLastStrain != v.OwnFirst.Strain && v.OppLastStrain != v.OwnLast.Strain &&
                            (CallIs(v.OwnLast, '2', 't') || StopsOppSuit(true)));
    if (v.AgreedStrain < 'h' && theyAllow && !OppMadeTakeoutDbl()) {
        WideChar level = '1';
        if ((TotalPts >= 23 || (IsConvOn("T15_17") && TotalPts >= 20) || (IsConvOn("T16_18") && TotalPts >= 19)) &&
            v.OwnFirst.Strain < 'h' && v.OwnLast.Strain < 'h') {
            level = '3';
        } else if (ContractLevelChar() == '1' && v.OwnLast.Strain != 't' &&
                   ((HCP >= 18 && HCP <= 19 && IsConvOn("T15_17")) || (HCP >= 19 && HCP <= 20 && IsConvOn("T16_18")))) {
            level = '2';
        } else if (ContractLevelChar() == '2' || (ContractLevelChar() == '1' && (IsConvOn("ACOLF") || v.OwnLast.Strain == 't') && HCP >= 19)) {
            level = '3';
            if (IsConvOn("ACOLF") && ContractLevelChar() == '1' && HCP >= 19) {
                SetSideFlag(true);
                SetSideCallFlag();
            }
        }
        x.Bid('t', level);
        if (!(ContractLevelChar() >= '3' || (level == '3' && ContractLevelChar() == '1'))) {
            MarkJumpShift('t');
            SetSideFlag(true);
            SetSideCallFlag();
        }
        return true;
    }
    return false;
}

} // namespace

void ExtrasCheckpoint(ExtrasState& x)
{
    VeryStrongHands(x);
    if (!StrongBalancedEntry(x)) return;
    if (NotrumpAndSlamWithBalancedHand(x) || HelpSuitAndGameRaises(x)) return;
    if (NotrumpJumpsOverOneLevel(x)) return;
    LastBalancedRules(x);
}

namespace {

// ---- Section 12: the cue-bid overcall, partner's 3NT, partner's 2NT with a balanced hand.
void CueBidOvercallWithLongSuit(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (!x.OpenNoPass() || IsConvOn("MichaelsCueBF") || !v.SideMark || v.OwnFirst.Strain != v.OppFirst.Strain ||
        !IsOvercaller())
        return;
    const i32 theirs = OppFirstBidSuit();
    const bool voidTheirs = !HoldsCard(theirs, 1) && (TwoOrMoreVoids() || HasSingleton());
    const bool aceTheirs = RankAt(theirs, 1) == kAce && !HoldsCard(theirs, 2) && HasVoid();
    if (v.LongLen >= 7 && AdjPts >= 29 && CountAces() >= 3 && (voidTheirs || aceTheirs) &&
        RankAt(v.LongSuit, 3) == kQueen) {
        x.Bid(v.LongLetter, '6');
        return;
    }
    if (v.OwnLast.Strain == 't') x.Bid(v.LongLetter, '1');
}

void AfterPartnersThreeNotrump(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (!x.OpenNoPass() || !CallIs(v.OwnLast, '3', 't')) return;
    if (Prefs.Advanced && v.LongLen >= 6 && CountAces() >= 3 && HasSingleton()) {
        x.Bid(v.OwnFirst.Strain, '6');
        return;
    }
    if (HCP >= 19 && v.LongLen < 6 && !HasVoid()) {
        x.Bid('t', '7');
        return;
    }
    const bool kingTop = RankAt(v.LongSuit, 1) == kKing || RankAt(v.LongSuit, 2) == kKing;
    if ((v.LongLen >= 7 || (v.LongLen == 6 && IsMajorSuit(v.LongSuit))) && TotalPts >= 16 &&
        (CountAces() >= 2 || (v.OwnFirst.Strain != 'c' && CountAces() == 1 && kingTop))) {
        if ((HasSingleton() && !HasSingletonKQJ()) || HCP >= 18) {
            SwitchSideToGerber();
            x.Ask();
            return;
        }
    }
    x.Pass();
}

bool HelpSuitMinorTry(const RebidValues&, WideChar& minor)
{
    if (ClubLen == 3 && RankAt(kClubs, 1) < kJack && HasStopper(kDiamonds)) {
        minor = 'c';
        return true;
    }
    if (DiamondLen == 3 && RankAt(kDiamonds, 1) < kJack && HasStopper(kClubs)) {
        minor = 'd';
        return true;
    }
    return false;
}

void CueOrAskAfterTakeout(ExtrasState& x)
{
    const RebidValues& v = x.V;
    SetSideAgreedSuit(v.OwnFirst.Strain);
    const WideChar agreed = SideAgreedSuit();
    if (!HasSingleton() && CountAces() >= 1) {
        const WideChar cue = AceControlCueBid();
        x.CallStrain = cue == '0' ? agreed : cue;
        if (!RhoHasPassed() && x.CallStrain < ContractStrain()) {
            x.CuePassF = true;
            x.Pass();
        } else if ((agreed == 'h' && x.CallStrain == 'h') || (agreed == 's' && x.CallStrain == 's')) {
            Auction.NewLevel = '1';
        }
        if (!x.CuePassF) {
            x.CallFlagWanted = true;
            MarkSideCueBid();
        }
        x.Decided = true;
        return;
    }
    if (!AceAskUnsuitable()) x.Ask();
}

void BalancedAfterPartnersTwoNotrump(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool modernOff = !IsEnemyConvOn("ModernTkOutResponseF");
    const bool agreedFiveJack = HoldsCard(SideAgreedSuitNum(), 5) && RankAt(SideAgreedSuitNum(), 2) >= kJack;
    WideChar minor = 'b';
    if (OppOpenedWeakTwo() && Intervener == BidLetter && PartnerIsPassedHand() && HCP < 14) {
        x.Pass();
    } else if (TotalPts < 19 && v.AgreedStrain >= 'h' && OppMadeTakeoutDbl() && modernOff) {
        const bool four = AdjPts >= 15 && (ContractLevelChar() == '2' || (ContractLevelChar() == '3' && ContractStrain() < v.AgreedStrain));
        x.Bid(v.OwnFirst.Strain, four ? '4' : '1');
        if (four) MarkSideJumpBid();
    } else if (TotalPts >= 19 && OppMadeTakeoutDbl() && modernOff) {
        CueOrAskAfterTakeout(x);
    } else if (PartnerIsPassedHand() && v.OwnFirst.Strain >= 'h' && OppMadeTakeoutDbl() && AdjPts >= 15) {
        x.Bid(v.OwnFirst.Strain, '4');
        SetSideAgreedSuit(x.CallStrain);
    } else if (v.OwnFirst.By == PartnerLetter() && PartnerHoldsContract() && v.OppFirst.Level >= '2' && IsPassedHand() &&
               TotalPts <= 8 && !OppMadeTakeoutDbl()) {
        x.Pass();
    } else if (PartnerIsPassedHand() && v.OppLastStrain == ' ' && TotalPts <= 14 && !OppMadeTakeoutDbl()) {
        x.Pass();
    } else if (v.OwnFirst.Strain <= 'd' && ContractLevelChar() <= '3' && PartnerHoldsContract() && v.OppLastStrain != ' ' &&
               TotalPts >= 12 && PartnerJumpShifted()) {
        x.Bid('t', '3');
    } else if (v.OwnFirst.Strain <= 'd' && v.OppLastStrain != ' ' && TotalPts < 14) {
        x.Pass();
    } else if (AdjPts < 15 && v.AgreedStrain != 'b' && IsConvOn("ModernTkOutResponseF")) {
        x.Bid(v.AgreedStrain, '1');
    } else if (AdjPts >= 15 && v.AgreedStrain >= 'h' && agreedFiveJack && IsConvOn("HelpSuitGF") &&
               IsConvOn("ModernTkOutResponseF") && ContractLevelChar() == '2' && SideSlamStage() == ' ' &&
               v.OppFirst.Strain == ' ' && OppMadeTakeoutDbl() && HelpSuitMinorTry(v, minor)) {
        x.Bid(minor, '3');
        HelpSuitAlertWhenOn();
    } else if (AdjPts >= 15 && v.AgreedStrain >= 'h' && agreedFiveJack && IsConvOn("ModernTkOutResponseF")) {
        x.Bid(v.AgreedStrain, '4');
    } else if (v.AgreedStrain != 'b' && ContractByLetter() != PartnerLetter() && ContractByLetter() != 'D' && ContractByLetter() != BidLetter &&
               !StopsOppSuit(false) && IsConvOn("ModernTkOutResponseF")) {
        x.Bid(v.AgreedStrain, '1');
    } else if (HCP < 13 && OppOvercaller() != ' ' && v.OppFirst.Level >= '2') {
        x.Pass();
    } else if (HCP < 13 && IsOvercaller() && v.OppFirst.Level == '1') {
        x.Pass();
    } else if (TotalPts <= 17) {
        x.Bid('t', '3');
    } else {
        x.Bid('t', '4');
    }
    x.Returned = true;
}

// ---- Section 13: partner's 2NT with an unbalanced hand.
void LongSuitAfterTwoNotrump(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (v.LongLen < 5 || v.LongLetter == v.OppLastStrain) return;
    if (LevelFixedF && !LongSuitJackSecond() && !OppMadeTakeoutDbl()) {
        x.Pass();
        return;
    }
    Auction.NewLevel = '1';
    x.CallStrain = v.LongLetter;
    const bool modernEnemy = IsEnemyConvOn("ModernTkOutResponseF");
    const WideChar four = NewFourCardSuit();
    const WideChar second = SecondSuitChar();
    x.Decided = true;
    if (Prefs.Advanced && ContractLevelChar() <= '3' && TotalPts >= 14 && v.LongLen == 6 && IsMinorSuit(v.LongSuit) &&
        RankAt(v.LongSuit, 1) == kAce && RankAt(v.LongSuit, 2) >= kQueen && IsOvercaller() && CountAces() >= 2 &&
        StopsOppSuit(false)) {
        x.CallStrain = 't';
    } else if (!PartnerHoldsContract() && AdjPts >= 12 && four != 'b' && (ContractLevelChar() < '3' || (ContractLevelChar() == '3' && four > ContractStrain())) &&
               !(v.AgreedStrain != 'b' && v.LongLetter == v.OwnFirst.Strain && AdjPts < 15 && CallIs(v.OwnLast, '2', 't') &&
                 OppMadeTakeoutDbl() && IsConvOn("ModernTkOutResponseF"))) {
        x.CallStrain = four;
    } else if (v.LongLen >= 6 && IsOvercaller() && v.OppFirst.Strain == 't') {
        if (v.FirstSuitLen >= 7 ||
            (AdjPts >= 16 && IsMajorSuit(v.LongSuit) && LongScore(v) >= 10 && ContractLevelChar() == '2'))
            Auction.NewLevel = '4';
    } else if (v.FirstSuitLen < 7 && IsOvercaller() && (modernEnemy || !OppMadeTakeoutDbl()) &&
               !(Intervener == BidLetter && HasJumpShifted()) &&
               !(v.LongLen >= 6 && AdjPts >= 15 &&
                 (RankAt(v.LongSuit, 2) >= kJack ||
                  (RankAt(v.LongSuit, 2) == 8 && RankAt(v.LongSuit, 4) == 6 && v.OppFirst.Strain < 'h' &&
                   v.OppSecond.Strain < 'h' && v.OppFirst.Strain != v.OppSecond.Strain &&
                   v.OppLastStrain == v.OppFirst.Strain)))) {
        x.Pass();
    } else if (Prefs.Advanced && OppMadeTakeoutDbl() && AdjPts >= 16 && LosingTricksX2() <= 14 && v.LongLen >= 6 &&
               IsMajorSuit(v.LongSuit) && (HasSingleton() || HasVoid())) {
        Auction.NewLevel = '4';
    } else if (Prefs.Advanced && OppMadeTakeoutDbl() && AdjPts >= 16 && LosingTricksX2() <= 12 && v.LongLen >= 5 &&
               IsMajorSuit(v.LongSuit)) {
        Auction.NewLevel = '4';
    } else if (Prefs.Advanced && !modernEnemy && OppMadeTakeoutDbl() && AdjPts < 16) {
        Auction.NewLevel = '3';
    } else if (v.OppFirst.Strain == ' ' && TotalPts < 16 && v.LongSuit == kSpades && v.LongLen >= 5 && HeartLen >= 4) {
        x.CallStrain = 'h';
    } else if (Prefs.Advanced && v.LongLen >= 6 && (HasSingleton() || HasVoid())) {
        if (TotalPts >= 19 && CountAces() >= 1 && PartnerJumpShifted() && !AceAskUnsuitable()) {
            x.Decided = false;
            x.Ask();
        } else if (v.FirstSuitLen <= 7 && IsMinorSuit(v.LongSuit) && HCP >= 12 && ContractLevelChar() == '2' && !HasVoid() &&
                   IsOvercaller()) {
            x.CallStrain = 't';
        } else if (IsMinorSuit(v.LongSuit) && TotalPts >= 15) {
            Auction.NewLevel = '5';
        } else if (IsMinorSuit(v.LongSuit) && TotalPts < 15 && ContractLevelChar() <= '3') {
            x.CallStrain = 't';
        } else if (v.FirstSuitLen < 7 && IsOvercaller() && (modernEnemy || !OppMadeTakeoutDbl()) && IsPassedHand() &&
                   PartnerIsPassedHand()) {
            Auction.NewLevel = '1';
        } else {
            Auction.NewLevel = '4';
        }
    } else if (!LevelFixedF && v.OwnLast.By != v.OwnFirst.By && ContractLevelChar() == '2' && PartnerHoldsContract() &&
               !PartnerJumpShifted() && HCP < 13 && v.LongLen <= 5 && IsMinorSuit(v.LongSuit) && OppOvercaller() != ' ' &&
               IsEnemyConvOn("int_OvercallF") && OppJumpShifted()) {
        x.Pass();
    } else if (!LevelFixedF && ContractLevelChar() <= '3' && TotalPts < 19 && v.OwnFirst.Strain <= 'd' &&
               (v.LongLen == 5 || v.TopLongLetter != '0' ||
                (v.LongLen == 6 && IsMinorSuit(v.LongSuit) && !HasSingleton() && !HasVoid() && SpadeLen <= 3 &&
                 HeartLen <= 3)) &&
               !(HCP < 16 && PartnerIsPassedHand() && OppOvercaller() != ' ' && v.OppFirst.Level == '2')) {
        x.CallStrain = 't';
    } else if (AdjPts >= 16 && v.OppLastStrain == ' ' && second != 'b' &&
               (HCP >= 15 || !IsConvOn("ModernTkOutResponseF") || NegDoubler != ' ' || !OppMadeTakeoutDbl())) {
        x.CallStrain = second;
    } else if (!LevelFixedF && ContractLevelChar() == '2' && v.OwnLast.By == v.OwnFirst.By && v.LongLen >= 6 &&
               IsMajorSuit(v.LongSuit) && AdjPts >= 6) {
        LevelFixedF = true;
    }
}

bool UnbalancedAfterTwoNotrump(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (v.OwnLast.By == v.OwnFirst.By && HCP < 6 && SideOvercaller() == PartnerLetter()) return true;
    if (v.LongLen < 6 && TotalPts >= 19 &&
        !(v.OppFirst.Level == '2' && OppOvercaller() != ' ' && CountStoppedSuits(true) >= 3) &&
        ChooseNewSuitRebid(x.CallStrain)) {
        x.Decided = true;
        x.CallFlagWanted = true;
        return true;
    }
    if (IsOvercaller() && v.OwnFirst.Level == '1' && TotalPts >= 13 && ContractLevelChar() <= '3' && PartnerJumpShifted() &&
        v.LongLen < 7 && FirstUnbidStoppedSuit() != '0') {
        x.Bid('t', '1');
        return true;
    }
    if (ContractLevelChar() <= '3' && v.OppLastStrain != ' ' && PartnerJumpShifted() && v.LongLen < 7 && v.OwnFirst.Strain <= 'd' &&
        TotalPts >= 15 && TotalPts <= 18) {
        x.Bid('t', '1');
        return true;
    }
    const WideChar newSuit = NewBiddableSuit();
    if (v.OppFirst.Strain != ' ' && ContractLevelChar() <= '3' && PartnerJumpShifted() && v.LongLen < 7 && newSuit != 'b') {
        bool bid = !IsOvercaller();
        if (!bid && (newSuit == 'h' || newSuit == 's')) bid = HCP >= 10 || HasVoid();
        if (!bid && (newSuit == 'c' || newSuit == 'd')) bid = HCP >= 12 || ContractLevelChar() != '3' || HasVoid();
        if (bid) {
            x.Bid(newSuit, '1');
            return true;
        }
    }
    if (v.OwnFirst.Strain <= 'd' && ContractLevelChar() <= '3' && SideOvercaller() == ' ' && v.LongLen <= 6 && TotalPts >= 15 &&
        !PartnerIsPassedHand()) {
        x.Bid('t', '1');
        return true;
    }
    if ((v.OwnFirst.Strain <= 'd' && !PartnerIsPassedHand() && v.LongLen < 5 && TotalPts < 15) ||
        (v.LongLen >= 5 && v.LongLen <= 6 && !PartnerHoldsContract() && HCP < 13 && IsOvercaller())) {
        x.Pass();
        return true;
    }
    if (v.OwnLast.By == v.OwnFirst.By && OppOvercaller() != ' ' && IsPassedHand() && ContractLevelChar() == '2' &&
        PartnerHoldsContract() && HCP >= 6 && !HasVoid() && Intervener == PartnerLetter()) {
        x.Bid('t', '1');
        return true;
    }
    if (v.OwnLast.By == v.OwnFirst.By && ContractLevelChar() >= '2' && PartnerHoldsContract() && HCP < 10 && v.LongLen <= 6) {
        x.Pass();
        return true;
    }
    LongSuitAfterTwoNotrump(x);
    return true;
}

} // namespace

void ExtrasPartnersNotrump(ExtrasState& x)
{
    const RebidValues& v = x.V;
    CueBidOvercallWithLongSuit(x);
    AfterPartnersThreeNotrump(x);
    if (x.OpenNoPass() && CallIs(v.OwnLast, '2', 't') && IsBalanced()) {
        BalancedAfterPartnersTwoNotrump(x);
        return;
    }
    if (!x.Open() || !CallIs(v.OwnLast, '2', 't')) return;
    UnbalancedAfterTwoNotrump(x);
}

} // namespace kestrix
