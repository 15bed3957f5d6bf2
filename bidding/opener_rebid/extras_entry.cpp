// The extras of the opener's rebid: its entry and the calls its rules
// build, then its first sections: competition after the opponents'
// negative double, partner's penalty double, partner's jump shift and cue
// bid, partner's limit raise or better, and partner's four-level bids.
#include "bidding/common/hand_tests.h"
#include "bidding/common/side_call_tests.h"
#include "bidding/opener_rebid/slam_hand_tests.h"
#include "bidding/opener_rebid/extras_frame.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/reads.h"

namespace kestrix {

void ExtrasState::Bid(WideChar strain, WideChar level)
{
    NameCallAt(Decided, CallStrain, strain, level);
}

void ExtrasState::BidLevelUnchanged(WideChar strain)
{
    NameCallStrain(Decided, CallStrain, strain);
}

void ExtrasState::Ask() { StartAceAsk(Decided, CallStrain); }

void ExtrasState::Make()
{
    MakeBid(CallStrain);
    StoreSideThirdBid();
    CallMadeF = true;
    // The call made here stands: a pass asked for earlier is not made too.
    ExtrasPassF = false;
    Returned = true;
}

void ExtrasState::AskAndMake()
{
    Ask();
    if (Decided) Make();
}

void ExtrasState::CueBid(WideChar level)
{
    const WideChar cue = AceControlCueBid();
    if (cue == '0') {
        CallStrain = V.AgreedStrain;
    } else {
        CallStrain = cue;
        MarkSideCueBid();
    }
    if (level != 0) Auction.NewLevel = level;
    Decided = true;
}

void ExtrasState::DoubleAndMake()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    // A double of partner's own contract is not a call: nothing is made and
    // the rules go on.
    if (!CallFlags[0]) return;
    Decided = true;
    FinishCall();
    CallMadeF = true;
    ExtrasPassF = false;
    Returned = true;
}

namespace {

bool OppNegativeDouble() { return NegDoubler != ' ' && NegDoubler != BidLetter && NegDoubler != PartnerLetter(); }
bool Singleton() { return HasSingleton(); }
bool AcedOrShort(i32 suit) { return RankAt(suit, 1) == kAce || !HoldsCard(suit, 2); }

// ---- Section 1: their negative double, partner's penalty double, the 2NT overcall.
void AfterTheirNegativeDouble(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (!OppNegativeDouble() || !SideJumpBid()) return;
    if (x.Open() && v.LongLen >= 6 && AdjPts >= 16 && !PartnerHoldsContract() && v.AgreedStrain >= 'h' && ContractLevelChar() <= '4')
        x.Bid(v.AgreedStrain, '1');
    if (x.Open() && ContractLevelChar() == '3' && v.AgreedStrain >= 'h' && !PartnerHoldsContract() && ContractStrain() == 't' &&
        v.OwnLast.By == PartnerLetter() && v.OwnFirst.By == BidLetter && AdjPts >= 15)
        x.Bid(v.OwnLast.Strain, '1');
    if (x.Open() && ContractStrain() < v.AgreedStrain && v.OppFirst.Strain < v.OppSecond.Strain && ContractStrain() < v.OwnLast.Strain &&
        !PartnerHoldsContract() && ContractByLetter() != 'D' && AdjPts >= 16 && ContractLevelChar() == '4' && v.LastSuitLen >= 5 &&
        RankAt(CurSuit, 3) >= kTen)
        x.Bid(v.OwnLast.Strain, '1');
    if (!x.Open()) return;
    const bool game = IsGameReached();
    const bool major = v.OwnLast.Strain >= 'h';
    if ((!game && !major && AdjPts <= 21) || (!game && major && AdjPts <= 18) || (game && major && AdjPts <= 25))
        x.Pass();
}

void AfterPartnersPenaltyDouble(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (!x.OpenNoPass() || !PartnerPenaltyDoubled() || (ContractLevelChar() != '4' && ContractLevelChar() != '5')) return;
    if (v.OwnFirst.Level >= '3' && v.LongLen >= 9 && ContractStrain() < v.LongLetter) {
        x.Bid(v.LongLetter, '1');
        return;
    }
    if (v.OwnFirst.Level >= '3' || (Prefs.Advanced && v.OwnFirst.Level == ' ' && v.OwnFirst.By != ' ' &&
                                    v.OppFirst.Level == '3' && v.OppFirst.Strain == 't'))
        x.Pass();
}

void SuitAfterOwnTwoNotrumpOvercall(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (x.OpenNoPass() && SideOvercaller() == BidLetter && v.OwnFirst.Level == '2' && v.OwnFirst.Strain == 't' &&
        v.LastSuitLen >= 5 && AdjPts >= 15 && !PartnerHoldsContract() &&
        (ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < v.OwnLast.Strain))) {
        x.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(x.CallStrain);
    }
}

// ---- Section 2: partner's jump shift, cue bid and jump raise over a double.
// Returns true when the section ends.
bool JumpShiftCueBidAndJumpRaise(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (x.OpenNoPass() && PartnerJumpShifted() && WeakJumpOvercaller != PartnerLetter() &&
        SideOvercaller() != PartnerLetter() && SideOvercaller() != BidLetter)
        NonTwoOverOneExtras2(x.StoppersHeld, x.SuitsToStop, x.Decided, x.ExtrasPassF, x.CallStrain);
    if (x.OpenNoPass() && v.OwnLast.Strain == v.OppFirst.Strain && v.SideMark && AdjPts >= 22 && !AceAskUnsuitable()) {
        x.AskAndMake();
        return true;
    }
    if (!x.OpenNoPass() || v.AgreedStrain == 'b' || !SideJumpBid() || AdjPts >= 26) return false;
    const bool raise = (!IsConvOn("LmtRF") && v.OwnLast.Strain >= 'h') || (!IsConvOn("VelInvMinorR") && v.OwnLast.Strain < 'h');
    if (!raise || SideOvercaller() != ' ' || TkOutDblMade || !OppMadeTakeoutDbl()) return false;
    const bool major = v.OwnLast.Strain >= 'h';
    if (ContractLevelChar() < '5' && ((major && AdjPts >= 19) || AdjPts >= 22)) {
        x.Bid(v.AgreedStrain, major ? '1' : '5');
        return true;
    }
    const WideChar second = SecondFiveCardSuit();
    if (ContractLevelChar() == '3' && ContractByLetter() != PartnerLetter() && ContractByLetter() != 'D' && ContractByLetter() != 'Z' && ContractByLetter() != BidLetter &&
        AdjPts >= 16 && second != '0' && second != v.OppLastStrain) {
        x.BidLevelUnchanged(second);
        return true;
    }
    x.Pass();
    return true;
}

// ---- Section 3: partner's limit raise or better of a major.
bool LimitRaiseEntry(const ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (!x.OpenNoPass() || !IsConvOn("LmtRF") || v.AgreedStrain < 'h') return false;
    if (v.OwnLast.Strain == v.OppLastStrain && v.OwnLast.Level == '3' && SideOvercaller() == ' ') return true;
    if (SideJumpBid() && SideOvercaller() == ' ' && v.OppLastStrain == ' ') return true;
    return v.OwnLast.Level == '2' && v.OwnLast.Strain == 't' && OppMadeTakeoutDbl();
}

// After their competition, with a jump raise behind.
void SlamOrGameAfterCompetition(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (AdjPts >= 19 && ContractLevelChar() <= '4' && (HasVoid() || (Singleton() && !HasSingletonKQJ())) && AcesForSlamWithTrumpKing()) {
        if (!HasVoid()) {
            x.AskAndMake();
        } else if (PartnerHoldsContract() || ContractLevelChar() == '3' || (ContractLevelChar() == '4' && AceControlCueBid() > ContractStrain())) {
            x.CueBid('1');
        } else {
            x.BidLevelUnchanged(v.AgreedStrain);
        }
        return;
    }
    if (ContractLevelChar() == '4' && ContractStrain() < v.AgreedStrain && AdjPts >= 14) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return;
    }
    if (v.OppLastStrain != ' ' && HCP < 14 && PartnerHoldsContract() && OppOvercaller() != ' ') {
        x.Pass();
        return;
    }
    if ((AdjPts >= 15 && ContractLevelChar() < '4') || (ContractLevelChar() == '4' && ContractStrain() < v.AgreedStrain)) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return;
    }
    x.Pass();
}

bool FirstSingletonBelowJack() { return Singleton() && RankIn(SuitOfLength(1), 1) < kJack; }

void SplinterSwitchOffSlamMoves(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (HCP >= 17 && !AceAskUnsuitable()) {
        x.Ask();
        return;
    }
    if (CountAces() >= 1) {
        x.CueBid(0);
        return;
    }
    if (AdjPts >= 15 && !IsGameReached()) {
        x.Bid(v.AgreedStrain, '1');
        return;
    }
    if (v.LongLen >= 6 && DbledCall.By == PartnerLetter() && !IsGameReached()) {
        x.Bid(v.AgreedStrain, '1');
        return;
    }
    x.Pass();
}

void LimitRaiseRules(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const i32 aces = CountAces();
    if (AdjPts >= 23 && aces == 4 && v.OppFirst.By == ' ' && !AceAskUnsuitable()) {
        x.Ask();
        return;
    }
    if (AdjPts >= 24 && aces >= 3 && v.OppFirst.By == ' ' && (Singleton() || HasVoid())) {
        x.Bid(v.AgreedStrain, '6');
        return;
    }
    if (AdjPts >= 22 && !OppMadeTakeoutDbl() && (aces >= 2 || (aces == 1 && RankAt(CurSuit, 1) != kAce)) &&
        (HasVoid() || v.OwnLast.Strain != v.OppLastStrain) && !OtherSuitsControlled()) {
        x.CueBid('1');
        return;
    }
    if (AdjPts <= 24 && OppMadeTakeoutDbl() && !PartnerIsPassedHand() && aces < 4 && v.LongLen < 7 && SideJumpBid() &&
        v.OwnLast.Level == '3' && PartnerHoldsContract()) {
        x.BidLevelUnchanged(v.AgreedStrain);
        return;
    }
    if (AdjPts >= 22 && (aces >= 2 || (aces == 1 && HasTrumpKing())) && HCP >= 17 && !AceAskUnsuitable()) {
        x.AskAndMake();
        return;
    }
    if (!OppMadeTakeoutDbl() && v.OppLastStrain != ' ' && (PartnerHoldsContract() || ContractLevelChar() >= '4') && AdjPts < 22 &&
        SideJumpBid()) {
        SlamOrGameAfterCompetition(x);
        return;
    }
    const WideChar doubleton = FirstDoubletonSuit();
    if (!OppMadeTakeoutDbl() && Prefs.Advanced && v.OwnLast.Level <= '3' && v.OppFirst.Strain >= 'h' &&
        v.OppFirst.Strain == v.OwnFirst.Strain && v.OppFirst.Level == '2' && IsEnemyConvOn("MichaelsCueBF") &&
        OtherMajorOfSideLastCall() == v.OwnFirst.Strain && AdjPts >= 21 && ContractByLetter() != 'D' && ContractByLetter() != BidLetter && HasVoid() &&
        v.AgreedStrain >= 'h' && aces >= 2 && v.LongLen >= 6 && RankAt(v.LongSuit, 1) >= kKing &&
        RankAt(v.LongSuit, 3) >= 7 && doubleton != '0' && RankIn(doubleton, 2) >= kQueen) {
        x.Bid(v.AgreedStrain, '6');
        return;
    }
    if (!OppMadeTakeoutDbl() &&
        (v.OppSecond.Level == '3' || (v.OppSecond.Level == '4' && v.OppLastStrain < v.AgreedStrain))) {
        x.Bid(v.AgreedStrain, AdjPts >= 15 && v.OppSecond.Level == '3' ? '4' : '1');
        return;
    }
    if (!IsConvOn("SplinterF") && v.OppLastStrain == ' ' && v.AgreedStrain != 'b' && SideJumpBid() && aces == 3 &&
        v.LongLen >= 5 && AdjPts >= 18 && HasVoid() && RankAt(v.LongSuit, 2) >= kJack) {
        x.Bid(v.AgreedStrain, '6');
        return;
    }
    if (!OppMadeTakeoutDbl() && v.AgreedStrain != 'b' && SideJumpBid() && SideOvercaller() == ' ' && !Prefs.Basic &&
        v.OppLastStrain == ' ' && !SideOpenedWeakTwo() &&
        ((HasVoid() && AdjPts < 18) || (Singleton() && HCP < 16 && FirstSingletonBelowJack())) && IsConvOn("SplinterF")) {
        x.Bid(v.AgreedStrain, '1');
        return;
    }
    if (!OppMadeTakeoutDbl() && !Prefs.Basic && v.OppLastStrain == ' ' && AdjPts >= 18 &&
        (HasVoid() || FirstSingletonBelowJack()) && !IsConvOn("SplinterF"))
        SplinterSwitchOffSlamMoves(x);
}

// ---- Section 4: partner's four-level bids and their high-level competition.
bool SlamAtFourLevel(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool majorLong = v.LongLetter == 's' || v.LongLetter == 'h';
    if (((TotalPts >= 21 && HasVoid()) || (TotalPts >= 24 && Singleton())) && v.OwnLast.Level == '4' &&
        v.OwnLast.Strain == v.OwnFirst.Strain && CountAces() >= 3) {
        x.Bid(v.AgreedStrain, '6');
        return true;
    }
    if (v.AgreedStrain >= 'h' && !IsConvOn("RKCF") && v.OwnLast.Level == '4' && majorLong && GrandSlamForceHand()) {
        Auction.NewLevel = '5';
        x.CallStrain = 't';
        GrandSlamForceBidder = BidLetter;
        if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
        x.Decided = true;
        return true;
    }
    if (v.AgreedStrain >= 'h' && v.OwnLast.Level == '4' && majorLong && AdjPts >= 26 && !AceAskUnsuitable()) {
        x.AskAndMake();
        return true;
    }
    if (v.AgreedStrain != 'b' && IsGameReached() && !PartnerHoldsContract() && ContractByLetter() != 'D' && ContractByLetter() != 'Z' &&
        ContractStrain() >= 'h' && ContractLevelChar() == '4' && SideOvercaller() != ' ' && AdjPts >= 20 && (HasVoid() || Singleton())) {
        x.Bid(v.AgreedStrain, '1');
        return true;
    }
    if (v.AgreedStrain == 'b' && AdjPts >= 16 && (HasVoid() || Singleton()) &&
        (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(CurSuit, 1) >= kJack)) && v.OwnLast.Level == '4' &&
        v.OppSecond.Level == '5' && v.OppSecond.Strain < v.OwnLast.Strain && ContractLevelChar() < '6') {
        x.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(x.CallStrain);
        return true;
    }
    if (v.OwnLast.Level == '4' && v.OwnLast.Strain == 't' && v.OppFirst.Level == '3' && v.OwnFirst.Strain == 't') {
        if (x.StoppersHeld >= 4 && TotalPts >= 18)
            x.Bid('t', '6');
        else
            x.Pass();
        return true;
    }
    return false;
}

bool TwoBidsOn() { return IsConvOn("TwoStrongBidF") || IsConvOn("TwoWeakBidF"); }

bool OverTheirFourLevelAfterTakeout(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool majorLong = v.LongLetter == 's' || v.LongLetter == 'h';
    const i32 last = x.V.LastSuitNum;
    if (ContractByLetter() != 'Z' && v.OwnFirst.Level == '1' && OppMadeTakeoutDbl() && TwoBidsOn() && v.OwnLast.Level == '4' &&
        majorLong && !PartnerHoldsContract() && ContractByLetter() != BidLetter && HoldsCard(last, 5) && RankAt(last, 2) >= kTen &&
        v.OppSecond.Level == '4' && ContractLevelChar() == '4' && RankIn(v.OppSecond.Strain, 2) < kQueen && !OppPenaltyDoubled() &&
        SideAgreedSuitNum() == last) {
        x.Bid(v.AgreedStrain, '1');
        return true;
    }
    return false;
}

bool CompetingAtFiveLevel(ExtrasState& x)
{
    const RebidValues& v = x.V;
    const bool majorLong = v.LongLetter == 's' || v.LongLetter == 'h';
    const i32 last = x.V.LastSuitNum;
    const bool twoBids = IsConvOn("TwoStrongBidF") ||
                         (IsConvOn("TwoWeakBidF") && !(v.OwnFirst.Level == '2' && v.OwnFirst.Strain != 'c'));
    const bool fourSpades = ContractLevelChar() == '4' && ContractStrain() == 's';
    if (ContractByLetter() == 'Z' || v.OwnFirst.Level >= '3' || !twoBids || v.OwnLast.Level != '4' || !majorLong ||
        PartnerHoldsContract() || ContractByLetter() == BidLetter || !HoldsCard(last, 4) || RankAt(last, 2) < kTen ||
        SideAgreedSuitNum() != last || (fourSpades && SpadeLen < 2) || SideOvercaller() != ' ')
        return false;
    const bool ownLong = v.AgreedStrain == v.LongLetter && ContractLevelChar() == '5' && ContractStrain() < v.LongLetter;
    if (ownLong && v.LongLen >= 6 && LongScore(v) >= 11) {
        x.Bid(v.AgreedStrain, '1');
    } else if (ownLong && ContractByLetter() != 'D' && v.LongLen >= 5 && AdjPts >= 17 && v.OwnLast.Level == '4' &&
               v.OppFirst.Level == '4' && v.OwnFirst.Level == '1' && PreemptBidder != ' ') {
        x.BidLevelUnchanged(v.AgreedStrain);
    } else if (ownLong && v.LongLen >= 5 && AdjPts >= 20 && ContractByLetter() != 'D' && !OppPenaltyDoubled() &&
               v.AgreedStrain >= 'h') {
        x.BidLevelUnchanged(v.AgreedStrain);
    } else if (ContractLevelChar() >= '5' && !OppPenaltyDoubled() && v.OwnLast.Level == '4' && IsEnemyConvOn("MichaelsCueBF") &&
               v.OppFirst.Strain >= 'h' && v.OppFirst.Level == '2' && MichaelsBidder != ' ' && AdjPts < 19) {
        x.Pass();
    } else if (ContractLevelChar() < '6' && !OppPenaltyDoubled()) {
        x.DoubleAndMake();
    }
    return true;
}

void AceAskOverWeakJumpOvercall(ExtrasState& x)
{
    const RebidValues& v = x.V;
    if (v.AgreedStrain != 'b' && ContractLevelChar() == '4' && (AdjPts >= 21 || (AdjPts >= 18 && Singleton())) &&
        v.OwnLast.Level == '4' && v.LongLetter >= 'h' && v.OppFirst.Level == '2' && OppOvercaller() != ' ' &&
        WeakJumpOvercaller != ' ' && WeakJumpOvercaller != BidLetter && WeakJumpOvercaller != PartnerLetter() &&
        v.OppFirst.Strain > v.OwnFirst.Strain && (HasTrumpQueen() || HasTrumpKing()) && !HasVoid() && CountAces() >= 3 &&
        RankAt(x.OppLastSuitNum, 1) == kAce) {
        x.AskAndMake();
        x.Returned = true;
    }
}

// Section 4: every rule tests the decided flag only; the first that acts
// sends the rules to the checkpoint.
bool PartnersFourLevelBids(ExtrasState& x)
{
    if (!x.Open()) return false;
    if (SlamAtFourLevel(x) || OverTheirFourLevelAfterTakeout(x) || CompetingAtFiveLevel(x)) return true;
    AceAskOverWeakJumpOvercall(x);
    return x.Decided || x.Returned;
}

} // namespace

bool OtherSuitsControlled()
{
    const WideChar cue = AceControlCueBid();
    const WideChar agreed = SideAgreedSuit();
    if (agreed == 'h' && cue == 'c') return AcedOrShort(kDiamonds);
    if (agreed == 'h' && cue == 'd') return AcedOrShort(kClubs);
    if (agreed == 'd' && cue == 'c') return AcedOrShort(kHearts) && AcedOrShort(kSpades);
    if (agreed == 'd' && cue == 'h') return AcedOrShort(kSpades);
    return false;
}

bool ExtrasSectionsOneToFour(ExtrasState& x)
{
    AfterTheirNegativeDouble(x);
    AfterPartnersPenaltyDouble(x);
    SuitAfterOwnTwoNotrumpOvercall(x);
    if (JumpShiftCueBidAndJumpRaise(x) || x.Returned) return true;
    if (LimitRaiseEntry(x)) {
        LimitRaiseRules(x);
        return true;
    }
    return PartnersFourLevelBids(x);
}

void NonTwoOverOneExtras(i32 suitsToStop, i32 stoppersHeld, bool& cuePassF, bool& callFlagWanted, bool& decided,
                         bool& callMadeF, bool& extrasPassF, WideChar& strain)
{
    strain = 'b';
    extrasPassF = false;
    ExtrasState x(suitsToStop, stoppersHeld, cuePassF, callFlagWanted, decided, callMadeF, extrasPassF, strain);
    LoadRebidValues(x.V);
    x.OppLastSuitNum = LetterToSuit(x.V.OppLastStrain);
    bool atCheckpoint = ExtrasSectionsOneToFour(x);
    if (x.Returned) return;
    if (!atCheckpoint && !ExtrasLongSuitAfterOvercall(x)) {
        const bool acted = ExtrasPreemptsAndWeakTwos(x);
        if (x.Returned) return;
        if (!acted) ExtrasGameReached(x);
    }
    if (x.Returned) return;
    ExtrasCheckpoint(x);
    if (x.Returned) return;
    ExtrasPartnersNotrump(x);
}

} // namespace kestrix
