// The opener's rebid after a response that is not two-over-one: the entry,
// the answers after the opponents' take-out double, the inverted minor
// raise, the slam tries after partner's jump raise and the minimum hand's
// answer to it.
#include "bidding/opener_rebid/not_two_over_one.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/opener_rebid/control_cue_bid.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"

namespace kestrix {

void RebidState::Bid(WideChar strain, WideChar level)
{
    NameCallAt(Decided, Strain, strain, level);
}

void RebidState::BidNoLevel(WideChar strain)
{
    NameCallStrain(Decided, Strain, strain);
}

void RebidState::PassAtOnce()
{
    PassBid();
    CountPass();
    CallMadeF = true;
    Ended = true;
}

void RebidState::ChoosePass()
{
    PassChosenF = true;
    Decided = true;
}

namespace {

bool OppDoubleStands() { return CallFlags[1] && LastDoubler != '0' && LastDoubler != PartnerLetter(); }
bool AcesOrAceKing()
{
    const i32 first = SideFirstBidSuit();
    return CountAces() >= 2 || (CountAces() == 1 && (RankAt(first, 1) == kKing || RankAt(first, 2) == kKing));
}

void CueForControl(RebidState& r) { ControlCueBidOrPass(r.Decided, r.CuePassF, r.CallFlagWanted, r.Strain); }

// Fewer than three aces, a balanced hand below 20 whose first doubleton is
// headed by the queen or the jack: no slam move.
bool BalancedDoubletonGuard()
{
    if (CountAces() >= 3 || AdjPts >= 20 || !IsBalanced()) return false;
    const i32 doubleton = LetterToSuit(FirstDoubletonSuit());
    const i32 top = RankAt(doubleton, 1);
    return top == kQueen || top == kJack;
}

// ---- An opponent's take-out double stands.
void AceAskWithSupportDoubleFit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || !(HasVoid() || HasSingleton()) || AdjPts < 16 || !IsConvOn("SupportDbF")) return;
    if (v.FirstSuitLen < 3 || !IsMajorStrain(v.OwnFirst.Strain) || v.OwnLast.Strain != 'b' || v.AgreedStrain != 'b')
        return;
    if (!OppDoubleStands() || !OppMadeTakeoutDbl() || !AcesOrAceKing() || AceAskUnsuitable()) return;
    SetSideAgreedSuit(v.OwnFirst.Strain);
    AskForAcesHere(r);
}

void RedoubleWithValues(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || TotalPts < 16 || v.OwnLast.Strain == 't') return;
    if (v.LastSuitLen > (IsMajorStrain(v.OwnLast.Strain) ? 2 : 3) || v.AgreedStrain != 'b') return;
    if (!OppDoubleStands() || !OppMadeTakeoutDbl() || OppPenaltyDoubled()) return;
    CallFlags[1] = false;
    CallFlags[2] = true;
    r.Decided = true;
    MakeDoubleCall();
    if (CallFlags[0]) FinishCall();
    r.CallMadeF = true;
    r.Ended = true;
}

// ---- A fit for partner's suit with shortness and slam values.
void AceAskWithFitAndShortness(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.OwnLast.By == 'D' || AdjPts < 22 || OppMadeTakeoutDbl() || ContractLevelChar() > '4') return;
    if (v.OppFirst.By != ' ' && v.OppFirst.Level >= '3') return;
    if (!(HasVoid() || HasSingleton())) return;
    if (!(v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(v.LastSuitNum, 2) >= kJack))) return;
    if (IsMinorStrain(v.AgreedStrain) && v.LongLen < 6 && CountAces() < 3) {
        if (IsConvOn("VelInvMinorR") ? SideJumpBid() : v.OwnLast.Level == '2') return;
    }
    if (AceAskUnsuitable()) return;
    AskForAcesHere(r);
    SetSideAgreedSuit(v.OwnLast.Strain);
}

// ---- Partner's inverted minor raise.
bool AtMostOneIn(i32 suit) { return !HoldsCard(suit, 2); }

bool InvertedRaiseRules(RebidState& r)
{
    const RebidValues& v = r.V;
    const i32 oppFirstSuit = OppFirstBidSuit();
    if (AdjPts >= 13 && ContractLevelChar() < '4' && (PartnerHoldsContract() || v.AgreedStrain >= ContractStrain()) &&
        v.AgreedStrain != ContractStrain() && !ContractDoubled() &&
        (v.FirstSuitLen >= 6 || (v.FirstSuitLen == 5 && v.AgreedStrain == 'd')) && OppMadeTakeoutDbl()) {
        r.BidNoLevel(v.AgreedStrain);
        return true;
    }
    if (OpponentsHoldUndoubledOrRedoubled() && ContractLevelChar() < '4' && AdjPts >= 19 && v.AgreedStrain == v.LongLetter && LongScore(v) >= 10 &&
        (v.OppFirst.By == ' ' || AtMostOneIn(oppFirstSuit)) &&
        (v.OppSecond.By == ' ' || AtMostOneIn(LetterToSuit(v.OppSecond.Strain)))) {
        r.BidNoLevel(v.AgreedStrain);
        return true;
    }
    if (OpponentsHoldUndoubledOrRedoubled() && ContractLevelChar() == '4' && AdjPts >= 18 && v.AgreedStrain == v.LongLetter && LongScore(v) >= 10 &&
        OppMadeTakeoutDbl() && v.OppSecond.By != ' ' && AtMostOneIn(LetterToSuit(v.OppSecond.Strain)) &&
        v.AgreedStrain > ContractStrain()) {
        r.BidNoLevel(v.AgreedStrain);
        return true;
    }
    if (PartnerHoldsContract() && ContractLevelChar() == '3' && HCP >= 18 && IsBalanced() && v.OppFirst.By == ' ' &&
        CountStoppedSuits(true) == 4) {
        r.BidNoLevel('t');
        return true;
    }
    if (OpponentsHoldUndoubledOrRedoubled() && ContractLevelChar() == '3' && AdjPts >= 12 && v.LongLen >= 6 && LongScore(v) >= 10 &&
        v.LongLetter == v.OwnFirst.Strain && v.OwnFirst.By == PartnerLetter() && OppMadeTakeoutDbl() &&
        !HoldsCard(oppFirstSuit, 3)) {
        r.BidNoLevel(v.LongLetter);
        SetSideAgreedSuit(v.LongLetter);
        return true;
    }
    if (AdjPts < 22) {
        r.PassAtOnce();
        return true;
    }
    if (AdjPts >= 26)
        CueForControl(r);
    else
        r.Bid(v.AgreedStrain, '5');
    return true;
}

void InvertedMinorRaise(RebidState& r)
{
    if (!IsConvOn("VelInvMinorR") || SideOvercaller() != ' ' || OppOvercaller() != ' ' || !SideJumpBid()) return;
    if (r.Decided || !IsMinorStrain(r.V.AgreedStrain) || SideCallFlag()) return;
    InvertedRaiseRules(r);
}

// ---- Slam tries after partner's jump raise.
void SlamTriesAfterJumpRaise(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool agreed = v.AgreedStrain != 'b';
    const bool noOvercaller = SideOvercaller() == ' ';
    if (!r.Decided && !IsConvOn("LmtRF") && !IsConvOn("SplinterF") && v.OppLastStrain == ' ' && agreed &&
        SideJumpBid() && CountAces() == 3 && v.LongLen >= 5 && AdjPts >= 19 && HasVoid() &&
        RankAt(v.LongSuit, 2) >= kJack)
        r.Bid(v.AgreedStrain, '6');
    if (!r.Decided && agreed && v.OppFirst.By != ' ' && v.OppFirst.Level == '1' && !IsGameReached() && noOvercaller &&
        AdjPts >= 16 && AdjPts <= 21 && SideJumpBid() && IsConvOn("LmtRF"))
        r.Bid(v.AgreedStrain, '1');
    if (!r.Decided && noOvercaller && AdjPts >= 22 && CountAces() >= 3 && SideJumpBid() && !HasVoid() &&
        (!PartnerIsPassedHand() || HasSingleton()))
        AskForAcesHere(r);
    if (!r.Decided && noOvercaller && SideJumpBid() && v.OppLastStrain == ' ' && !OppMadeTakeoutDbl()) {
        const bool values = AdjPts >= 19 || (v.TopLongLetter != '0' && ContractLevelChar() < '6' &&
                                             (AdjPts >= 18 || !IsConvOn("LmtRF")));
        const bool aces = CountAces() >= 2 || (CountAces() == 1 && HasVoid());
        const bool weakDoubleton = v.TopLongLetter == '0' && TotalPts < 19 && v.LongLen < 6 &&
                                   HasWeakDoubletonInUnbidSuit();
        const bool acolMinimum = IsConvOn("ACOLF") && HCP < 14 && ContractLevelChar() == '3';
        if (values && aces && !weakDoubleton && !acolMinimum) {
            if (CountAces() >= 3 && IsConvOn("BlackWoodF") && HCP >= 18)
                AskForAcesHere(r);
            else if (!BalancedDoubletonGuard())
                CueForControl(r);
        }
    }
    if (!r.Decided && ContractLevelChar() < '4' && !agreed && TotalPts < 16 && SideJumpBid() &&
        (v.LastSuitNum == kClubs || v.LastSuitNum == kDiamonds) && v.LastSuitLen < 6 && r.StoppersHeld >= 4 &&
        !IsGameReached())
        r.Bid('t', '1');
    if (!r.Decided && ContractLevelChar() <= '4' && agreed &&
        ((AdjPts >= 24 && SideOpenedStrongTwo()) ||
         (AdjPts >= 19 && noOvercaller && SideJumpBid() && v.OppLastStrain == ' ')) &&
        !BalancedDoubletonGuard() && !AceAskUnsuitable())
        AskForAcesHere(r);
    if (!r.Decided && agreed && TotalPts < 15 && v.OppLastStrain != ' ' && SideJumpBid() && !IsGameReached() &&
        PartnerIsPassedHand() && RhoIsPassedHand())
        r.PassAtOnce();
}

// ---- A minimum hand after partner's jump raise.
bool MinimumAnswerRules(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool acol = IsConvOn("ACOLF");
    if (SideOvercaller() == BidLetter && v.LastSuitLen < 5 && AdjPts < 18) {
        r.PassAtOnce();
        return true;
    }
    if (!IsConvOn("VelInvMinorR") && v.LastSuitLen < 5 && v.OwnFirst.Strain <= 'd' && PartnerHoldsContract() &&
        ContractLevelChar() == '3') {
        if (v.OppLastStrain == ' ' && AceControlCueBid() != '0' && !acol) {
            r.BidNoLevel(AceControlCueBid());
            MarkSideCueBid();
        } else if ((AdjPts < 15 && !acol) || (HCP < 14 && acol)) {
            r.PassAtOnce();
        } else {
            StopperBidAfterMinorRaise(r.Decided, r.Strain);
        }
        return true;
    }
    if (IsMajorStrain(v.OwnLast.Strain) && v.OppFirst.By == ' ' && AdjPts < 15 && IsConvOn("LmtRF") &&
        !(AdjPts == 14 && !IsNot5422())) {
        r.PassAtOnce();
        return true;
    }
    if (v.OwnLast.Level < '4' && v.AgreedStrain == v.OwnLast.Strain && v.OppSecond.By != ' ' &&
        v.OppSecond.Strain != v.OppFirst.Strain && HCP < 13 && v.LastSuitLen < 6 && !StopsOppSuit(true) &&
        !StopsOppSuit(false)) {
        r.PassAtOnce();
        return true;
    }
    if (IsConvOn("VelInvMinorR") && v.OppFirst.By == ' ' && AdjPts < 19 && v.AgreedStrain == v.OwnLast.Strain &&
        v.AgreedStrain <= 'd') {
        r.PassAtOnce();
        return true;
    }
    if (!IsConvOn("VelInvMinorR") && v.OppFirst.Level <= '3' && HCP >= 13 && v.OwnLast.Strain <= 'd' &&
        !ContractDoubled() && StopsOppSuit(true) && OppOvercaller() != ' ' && r.StoppersHeld >= 3 &&
        r.SuitsToStop >= 3 && IsBalanced()) {
        r.Bid('t', '3');
        return true;
    }
    if (ContractLevelChar() >= '4') return false;
    if (AdjPts < 16 && HasHonourQueenDoubleton()) {
        r.PassAtOnce();
        return true;
    }
    const bool fitInLast = v.AgreedStrain == v.OwnLast.Strain && v.LastSuitLen < 6;
    if (AdjPts < 14 && fitInLast && v.OppSecond.By != ' ' && PartnerIsPassedHand() && SideOvercaller() == BidLetter) {
        r.PassAtOnce();
        return true;
    }
    if (AdjPts < 21 && fitInLast && v.OppSecond.By == ' ' && v.OppFirst.Strain < 'h' && OppOvercaller() != ' ' &&
        IsConvOn("LmtRF")) {
        r.PassAtOnce();
        return true;
    }
    if (AdjPts >= 18 && fitInLast && v.OppSecond.By != ' ' && (SideJumpBid() || v.OwnLast.Level == '3') &&
        OppOvercaller() != ' ' && AtMostOneIn(OppFirstBidSuit()) && CountAces() >= 2 && !AceAskUnsuitable()) {
        AskForAcesHere(r);
        return true;
    }
    if (SideOvercaller() == BidLetter && v.OppFirst.Level == '1') return false;
    const bool fiveMinor = IsMinorStrain(v.AgreedStrain) && AdjPts >= 16 && v.AgreedStrain == v.OwnLast.Strain &&
                           PartnerHoldsContract() && ContractLevelChar() == '3';
    r.Bid(v.AgreedStrain, fiveMinor ? '5' : '4');
    return true;
}

void MinimumHandAfterJumpRaise(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Decided || v.AgreedStrain == 'b' || TotalPts < 13 || TotalPts > 15 || !SideJumpBid() || IsGameReached())
        return;
    if (!(ContractLevelChar() < '4' || (ContractLevelChar() == '4' && v.AgreedStrain > ContractStrain()))) return;
    MinimumAnswerRules(r);
}

} // namespace

void AfterTakeoutDoubleAndSlamTries(RebidState& r)
{
    AceAskWithSupportDoubleFit(r);
    RedoubleWithValues(r);
    if (r.Ended) return;
    AceAskWithFitAndShortness(r);
    InvertedMinorRaise(r);
    if (r.Ended) return;
    SlamTriesAfterJumpRaise(r);
    if (r.Ended) return;
    MinimumHandAfterJumpRaise(r);
}

void OpenerRebidNotTwoOverOne(i32 suitsToStop, i32 stoppersHeld, bool& decided, bool& callMadeF, WideChar& strain)
{
    RebidState r(suitsToStop, stoppersHeld, decided, callMadeF, strain);
    callMadeF = false;
    LoadRebidValues(r.V);
    NonTwoOverOneExtras(suitsToStop, stoppersHeld, r.CuePassF, r.CallFlagWanted, decided, callMadeF, r.ExtrasPassF,
                        strain);
    if (r.ExtrasPassF) {
        r.PassAtOnce();
        return;
    }
    if (callMadeF) return;
    using Section = void (*)(RebidState&);
    static constexpr Section kSections[] = {
        AfterTakeoutDoubleAndSlamTries, NotrumpRebidsAndStrongHands,   LongSuitOfSevenOrMore,
        NewSuitsReversesAndJumps,       StrongHandCall,
        GameTriesAndCompetitiveRebids,  SupportWithSixteenToEighteen,  SixteenToEighteenRebids,
        GameMovesAndMinimumNewSuit,     LastSectionsOfRebid,
    };
    for (Section section : kSections) {
        section(r);
        if (r.Ended) return;
    }
    NonTwoOverOneCompletion(suitsToStop, stoppersHeld, r.CallFlagWanted, decided, strain);
}

} // namespace kestrix
