// The dummy's second-hand card, final rules: the last covers and ducks, the
// plans recorded for the next leads, and the low card when nothing else
// applies.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/dummy_second.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/suit_pickers.h"
#include "play/second_hand/trump_try_tests.h"

namespace kestrix::dummy_second {

namespace {

bool OppsMadeNoBid()
{
    TCallRec opp;
    OppFirstBid(opp);
    return opp.By == ' ';
}

bool SideMadeNoThirdBid()
{
    TCallRec third;
    SideThirdBid(third);
    return third.By == ' ';
}

// ---- Discards and the plans that go with a low card ----

bool DiscardAfterTheirSuitRan()
{
    const i32 t = F.T;
    return !NotrumpPlay() && LevelBelow('6') && !TrumpsLed() && F.d(1) == 0 && PlayedCountOf(F.S) >= 8 &&
           PlayedCountOf(t) == 0 && OppFirstBidByRHO() && OppFirstBidSuit() == F.S && F.d(t, 1) != 0 &&
           F.d(t, 2) == 0 && !FindPartnerEntry(false) && !OneMoreTrickDefeats() && ChooseDiscard();
}

bool DuckAndPlanLongSuit(bool& Done)
{
    if (!NotrumpPlay() || F.N != 0 || ContractLevelLetter() != '3' || HasMasterCardWithTrick(false) || F.d(1) == 0 || F.p(1) == 0)
        return false;
    if (F.d(BidSeatCurSuitLen()) >= F.p(1) || F.p(2) <= kTen || F.d(3) == 0 || F.d(1) <= kTen) return false;
    const i32 s = F.LS();
    if (s <= 0 || !HoldsAtLeast(CurSeat, s, 6) || F.d(s, 4) <= kEight || F.p(s, 1) >= kNine || HasMasterIn(s)) return false;
    if (SideOvercaller() != BidLetter || !OppFirstBidByRHO()) return false;
    Low(Done);
    SetDeclarerLeadPlan(F.Decl, s, true);
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool LowFromKingSuitInSlam(bool& Done)
{
    const i32 t = F.T;
    if (F.N != 0 || NotrumpPlay() || F.d(t, 2) != kKing || !HoldsAtLeast(F.Decl, t, 6) || ContractLevelLetter() != '6' || TrumpsLed() ||
        F.d(1) != 0 || !LowLdInAceSmallSuit() || !FindSideSuitPartnerVoid())
        return false;
    const i32 c = ChosenSuit;
    if (F.d(c, 5) == 0 || F.d(c, 2) != kKing || F.d(c, 3) >= kJack || SideTrumpLen != 9 || !SolidTrumps) return false;
    CurSuit = c;
    if (ChooseLowOrTopCd() != 0) Done = true;
    PlanHoldF = false;
    PlanSuits[0] = CurSuit;
    PlanActiveF = true;
    return true;
}

bool TopBeforeRuffingPartnersVoid(bool& Done)
{
    const i32 t = F.T;
    if (F.N >= 5 || NotrumpPlay() || PlayedCountOf(t) != 0 || SideTrumpLen < 9 || F.d(t, 3) != 0 || F.d(3) == 0 ||
        F.p(3) == 0 || SideTrumpHonourCount() != 3 || RankAccountedForInSuit(t, kKing) || !HasMasterCard() ||
        HasTwoTopWinners() || PTW())
        return false;
    if (!LastPartnerSideSingleton(CurSeat) || !PartnerTopIsWinner(true) || !FindSideSuitPartnerVoid() ||
        F.d(ChosenSuit, 2) != kKing)
        return false;
    Top(Done);
    PlanHoldF = false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    return true;
}

bool TopQueenOfLastSideSuit()
{
    return !NotrumpPlay() && F.l(2) == 0 && OnlySideSuitLeft(false) && F.d(2) == kQueen && F.p(1) != 0 && F.DeclTrump() &&
           !PTW() && PartnerShorterInSuit() && !OppFirstBidByRHO() && PartnerLacksMasterOutside(ChosenSuit, false);
}

bool TopAgainstStaymanFour()
{
    if (NotrumpPlay() || TrumpsLed() || ContractLevelLetter() != '4' || F.N != 0 || F.W() != kQueen || F.d(1) <= kQueen ||
        F.d(2) >= kTen || F.d(4) == 0 || F.p(1) <= kQueen || F.p(2) >= kNine || F.p(4) != 0 || TrickMargin != 0)
        return false;
    return SideUsedStayman() && CountAces() < 2 && FindSuitToCash(F.S) == 0 && FindSideSingleton() &&
           F.p(ChosenSuit, 3) > kTen;
}

bool DuckAceForCashingSuits()
{
    if (F.N != 0 || NotrumpPlay() || !LevelBelow('6') || F.d(1) != kAce || F.d(3) != 0 || F.p(1) >= kQueen || F.p(3) != 0 ||
        F.d(2) >= kQueen || F.Led() >= kSix || TrickMargin <= 1 || HasMasterIn(F.T))
        return false;
    const i32 s = FindSuitToCash(F.S);
    return s > 0 && FindSuitToCashExcept2(s, F.S) == 0;
}

bool FirstRules(bool& Done)
{
    const i32 d1 = F.d(1), d2 = F.d(2), d3 = F.d(3), p1 = F.p(1), w = F.W();
    if (DiscardAfterTheirSuitRan()) return PlayChosenCard(Done), true;
    if (DuckAndPlanLongSuit(Done)) return true;
    if (NotrumpPlay() && w < kSeven && !HasMasterCardWithTrick(false) && F.l(2) == 0 && p1 == kKing && F.p(2) > kEight &&
        F.p(3) != 0 && d2 > kEight && d3 != 0)
        return Top(Done), true;
    if (LowFromKingSuitInSlam(Done) || TopBeforeRuffingPartnersVoid(Done)) return true;
    if (TopQueenOfLastSideSuit()) return Top(Done), true;
    const bool sideLed = !NotrumpPlay() && !TrumpsLed();
    if (sideLed && w == kKing && ContractLevelLetter() > '5' && F.l(2) == 0 && d1 == kAce && d2 < kQueen && p1 < kQueen)
        return Top(Done), true;
    if (sideLed && w < kSix && ContractLevelLetter() <= '5' && F.l(2) == 0 && d1 > kQueen && d2 < kQueen && p1 < kQueen &&
        F.p(2) == 0 && F.DeclTrump() && OppFirstBidByRHO())
        return Top(Done), true;
    if (NotrumpPlay() && F.N == 0 && w < kSeven && ContractLevelLetter() == '3' && d1 == kAce && d2 != 0 && d3 == 0 && p1 == kTen &&
        F.p(2) == kNine && F.p(4) != 0 && TrickMargin > 0)
        return Top(Done), true;
    if (TopAgainstStaymanFour()) return Top(Done), true;
    if (sideLed && w < kQueen && d2 > kJack && F.p(2) < kNine && F.p(3) == 0 && F.l(2) == 0 &&
        HasTrumpsAndOneSideSuit(false) && OppFirstBidByLHO())
        return Top(Done), true;
    if (F.N == 0 && NotrumpPlay() && w < kSeven && d1 == kJack && p1 == kKing && F.p(3) != 0 && F.p(2) < kTen && d3 != 0 &&
        Csl() == 6 && OppFirstBidByRHO())
        return Top(Done), true;
    if (F.N == 0 && !NotrumpPlay() && w == kKing && d1 == kAce && p1 != 0 && p1 < kQueen && (Csl() <= 6 || IsCurSuitSideLong()))
        return Top(Done), true;
    if (DuckAceForCashingSuits()) return Low(Done), true;
    if (F.N == 0 && !NotrumpPlay() && d1 == kAce && p1 < kQueen && F.p(3) == 0 && d2 < kQueen && Csl() <= 6)
        return Top(Done), true;
    if (!NotrumpPlay() && SideTrumpLen == 7 && SolidTrumps && ContractLevelLetter() >= '4' && LevelBelow('6') && d1 == kAce && p1 != 0 &&
        p1 < kTen && d3 == 0 && Csl() <= 5 && F.N == 0 && F.d(F.T, 2) == 0)
        return Top(Done), true;
    if (!NotrumpPlay() && F.TAA && d1 == 0 && !TrumpsLed() && PTW() && p1 > w && ChooseDiscard()) return PlayChosenCard(Done), true;
    return false;
}

// ---- Masters, entries and plans ----

bool TopAceForTheLongSuit()
{
    if (F.N != 0 || NotrumpPlay() || F.d(1) != kAce || SolidTrumps || TrumpsLed() || F.W() <= kTen || PTW() ||
        SideSuitLen() >= 7)
        return false;
    const i32 s = F.LS();
    return s > 0 && s != F.S && s != F.T && LongestSideLongSuit(true) == s;
}

bool TopToUnblockForTwoSuiter()
{
    const bool noTrumps = NotrumpPlay() || (F.TAA && !F.DummyTrump() && !F.DeclTrump());
    i32 a = 0, b = 0;
    return noTrumps && F.d(3) == 0 && F.p(3) != 0 && AreRanksEquivalent(F.d(1), F.p(3)) && PTW() && Csl() >= 7 &&
           F.LS() != F.S && FindTwoSuitsHeld(a, b);
}

bool LowOfKingsSuitWithQueenOut(bool& Done)
{
    if (F.N >= 5 || NotrumpPlay() || SideTrumpLen < 9 || !SolidTrumps || !LevelBelow('6') || TrumpsLed() ||
        PlayedCountOf(F.T) != 0 || PlayedCountOf(F.S) < 9 || F.d(1) != 0 || !FindSuitSideKingsQueenOut())
        return false;
    const i32 c = ChosenSuit;
    const i32 slot = BidSeatChosenSuitLen();
    // The slot comes from the counted length; one that names no card of the
    // dummy's would be no card at all, so the rule needs a card there.
    if (c == F.T || F.d(c, 1) == 0 || F.d(c, slot) == 0 || F.d(c, slot) >= kTen || OneMoreTrickDefeats()) return false;
    CurSuit = c;
    CurCardIdx = slot;
    Done = true;
    return true;
}

bool TopMasterInSlamWithVoid()
{
    return F.N == 0 && F.l(2) == 0 && !NotrumpPlay() && CountedHandVoidSuit() > 0 && SolidTrumps && ContractLevelLetter() == '6' &&
           !TrumpsLed() && LowWinnerFoundF && HasMasterCard() && !HasTwoTopWinners() && F.d(2) != 0 && F.p(2) != 0 &&
           !PTW();
}

bool DuckMasterOfLongFit(bool& Done)
{
    if (NotrumpPlay() || SideTrumpLen < 10 || !SolidTrumps || !LevelBelow('6') || TrumpsLed() || F.N != 0 ||
        F.W() <= kJack || F.p(3) == 0 || F.p(1) >= kJack || F.d(2) >= kJack || F.d(5) == 0 || !LowWinnerFoundF ||
        !HasMasterCard() || Csl() <= 7)
        return false;
    Low(Done);
    FollowUpLead.Suit = F.S;
    FollowUpLead.Seat = CurSeat;
    return true;
}

bool TopMasterOverHonourLed()
{
    return F.N == 0 && !TrumpsLed() && F.S != F.LS() && !SideDealtTopHonours(F.S, false) && !NotrumpPlay() && F.l(2) == 0 &&
           F.Led() >= kJack && F.p(1) != 0 && !PTW() && LowWinnerFoundF && HasMasterCard() && Csl() >= 7;
}

// Records a finesse toward the declarer and leaves the card open.
bool PlanFinesseAndLeaveOpen()
{
    if (ContractLevelLetter() < '4' || !LevelBelow('6') || NotrumpPlay() || !SolidTrumps || F.N != 0 || LosingTricksX2() < 8) return false;
    const i32 cash = FindSuitToCash(F.S);
    if (!(cash == 0 || (cash == F.T && FindSuitToCashExcept2(F.T, F.S) == 0))) return false;
    if (HasTwoTopWinners() || PTW() || SideSuitLen() < 6 || !FindFinesseTowardPartner(true)) return false;
    PlanHoldF = false;
    SetDeclarerLeadPlan(CurSeat, CurSuit, true);
    CurSuit = F.S;
    return true;
}

bool MiddleRules(bool& Done)
{
    if (TopAceForTheLongSuit() || TopToUnblockForTwoSuiter()) return Top(Done), true;
    if (F.N == 0 && F.W() > kEight && F.d(1) > kQueen && F.p(1) > kQueen && F.p(2) < kNine && !HasTwoTopWinners() &&
        F.d(2) > F.W())
        return SecondTopRecorded(Done), true;
    if (LowOfKingsSuitWithQueenOut(Done)) return true;
    if (TopMasterInSlamWithVoid()) return Top(Done), true;
    if (DuckMasterOfLongFit(Done)) return true;
    if (TopMasterOverHonourLed()) return Top(Done), true;
    if (PlanFinesseAndLeaveOpen()) return true;
    if (!NotrumpPlay() && F.TAA && F.d(1) == 0 && F.DummyTrump() && PTW()) return LowCardOrDiscardRules(Done), true;
    if (!NotrumpPlay() && LevelBelow('5') && PlayedCountOf(F.T) == 0 && !TrumpsLed() && SideTrumpHonourCount() == 5 &&
        SideTrumpLen >= 9 && F.l(3) == 0 && F.b(F.S, 4) > kNine && F.p(2) == 0)
        return Top(Done), true;
    if (NotrumpPlay() && LevelBelow('6') && F.l(2) == 0 && F.d(2) != 0 && F.b(F.S, 4) == 0 && F.b(F.S, 1) > kJack &&
        F.b2() == kTen && F.p(4) == 0 && F.p(1) > kJack && F.Led() < kSix && !RankAccountedFor(kAce))
        return SecondTopRecorded(Done), true;
    if (!NotrumpPlay() && F.l(2) == 0 && F.d(1) == 0 && F.p(1) == kAce && F.p(2) == kQueen && ChooseDiscard())
        return PlayChosenCard(Done), true;
    return false;
}

// ---- The last rules ----

bool LowInPlannedSuitAsTrumpsRunOut(bool& Done)
{
    const i32 t = F.T;
    if (!LevelBelow('6') || BeatsWinnerF || LhoShowedOutOfSuit() || NotrumpPlay() || TrumpsLed() || F.TAA ||
        PlayedCountOf(t) != 4 || SideTrumpLen != 8 || !EitherHandTrumpsAndOneSideSuit())
        return false;
    const i32 c = ChosenSuit;
    if (PlanSuits[0] != c || !PlanActiveF || F.p(c, 1) != 0 || LongFitSuit != c || HasMasterIn(c) || OneMoreTrickDefeats() ||
        OppsHoldTopTrump() || !PartnerLacksMasterOutside(F.S, false) || OppOutOfSuitOf(F.S))
        return false;
    const i32 side = SideSuitLenOf(t);
    const i32 played = PlayedCount(true);
    if (13 - side - played != BidSeatTrumpLen() || !IsOneTopHonourOut(true, true)) return false;
    CurSuit = c;
    if (ChooseLowestInCurSuit() != 0) Done = true;
    return true;
}

bool TopPlanningAceDoubleton(bool& Done)
{
    if (F.N != 0 || !NotrumpPlay() || F.d(1) <= kQueen || F.p(1) <= kQueen || RankAccountedFor(kQueen) ||
        RankAccountedFor(kJack) || !PartnerLacksMasterOutside(F.S, false) || !FindAceDoubletonSuit() ||
        !PartnerIsPassedHand() || IsPassedHand() || SideOvercaller() != ' ')
        return false;
    PlanSuits[0] = ChosenSuit;
    Top(Done);
    return true;
}

bool TopBesideWeakRuffingSuit()
{
    if (F.N != 0 || NotrumpPlay() || !HasMasterCard() || F.p(1) >= kKing || SideTrumpLen <= 8 || !LevelBelow('6') ||
        PartnerLacksMasterOutside(F.S, false) || HasTwoTopWinners() || !FindSideSuitPartnerVoid())
        return false;
    return ChosenSuit == ShortWeakSuit && ChosenSuit != F.S && !SolidTrumps && !HasMasterIn(ChosenSuit);
}

// A flat dummy opposite a flat notrump game with no bidding by the
// opponents.
bool FlatNotrumpGame(bool margin)
{
    return NotrumpPlay() && (margin ? TrickMargin > 0 : TrickMargin == 0) && OppsMadeNoBid() && ContractLevelLetter() == '3' &&
           F.N == 0 && SideHCPOfCurSeat() <= 26 && HCP < 12 && !HasVoid() && !HasSingleton();
}

bool TopQueenLedIntoFlatHands()
{
    if (!FlatNotrumpGame(false) || FindSideSingleton() || FindVoidSideSuit() || !SideMadeNoThirdBid()) return false;
    if (F.b(F.S, 4) != 0 || F.b(F.S, 1) <= kQueen || F.d(1) <= kQueen || F.p(4) != 0 || F.Led() != kQueen ||
        RankAccountedFor(kJack) || IsNot4333())
        return false;
    const i32 s = CountedLongestSuit();
    return s > 0 && !HoldsAtLeast(CurSeat, s, 5);
}

bool SecondCardBesideFiveCardSuit()
{
    if (!FlatNotrumpGame(true) || F.b(F.S, 4) != 0 || F.b(F.S, 1) <= kQueen || F.b2() >= kTen || F.d(1) <= kQueen ||
        F.p(4) != 0 || F.d(2) <= kNine || F.Led() >= kSeven || RankAccountedFor(kQueen))
        return false;
    const i32 s = CountedLongestSuit();
    return s > 0 && s != F.S && HoldsAtLeast(CurSeat, s, 5) && Csl() < 7;
}

bool TopOfStrongDummysLongSuit()
{
    return NotrumpPlay() && TrickMargin > 0 && F.N == 0 && OppsMadeNoBid() && LevelBelow('3') && SideHCPOfCurSeat() < 24 &&
           HCP >= 16 && F.d(3) == kJack && F.S == F.LS() && F.d(6) != 0 && F.p(2) == 0 && !RankAccountedFor(kAce) &&
           Csl() == 7;
}

bool LastRules(bool& Done)
{
    if (LowInPlannedSuitAsTrumpsRunOut(Done) || TopPlanningAceDoubleton(Done)) return true;
    if (TopBesideWeakRuffingSuit()) return Top(Done), true;
    const bool sideLed = F.N == 0 && !NotrumpPlay() && !TrumpsLed();
    const i32 d1 = F.d(1), d2 = F.d(2), p1 = F.p(1), p2 = F.p(2);
    if (sideLed && d1 == kKing && d2 != 0 && d2 < kTen && p1 == kJack && p2 != 0 && F.p(3) == 0 &&
        HoldsAtLeast(F.Decl, F.T, 8) && F.W() == kQueen)
        return Top(Done), true;
    if (sideLed && d1 == kAce && d2 != 0 && d2 < kJack && p1 < kTen && p2 != 0 && F.p(3) != 0 && Csl() <= 6)
        return Top(Done), true;
    if (sideLed && d2 == kKing && p1 < kQueen && p2 != 0 && Csl() <= 6) return Top(Done), true;
    if (TopQueenLedIntoFlatHands()) return Top(Done), true;
    if (SecondCardBesideFiveCardSuit()) return SecondTopRecorded(Done), true;
    if (TopOfStrongDummysLongSuit()) {
        PlanSuits[0] = F.S;
        Top(Done);
        return true;
    }
    return false;
}

} // namespace

void CompleteSecondCdFinalRules(bool& Done)
{
    if (FirstRules(Done) || MiddleRules(Done) || LastRules(Done)) return;
    Low(Done);
}

} // namespace kestrix::dummy_second
