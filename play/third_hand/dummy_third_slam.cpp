// Dummy's third hand after the declarer's lead at a slam, when the second
// hand's card below the queen is winning and dummy can beat it: which of
// dummy's cards of the suit led goes. Once the block is entered it always
// chooses a card.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/suit_leads/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;

// A rule's answer: the slot of dummy's card, kLowest for its lowest card of
// the suit led, 0 when the rule does not apply.
constexpr i32 kLowest = -1;

bool Lvl(i32 l) { return ContractLevel() == l; }

i32 DuckUnderPlannedFollowUp(const F& f)
{
    if (LedIsTrump(f) || LongestSuit() != f.LedSuit || !Lvl(6)) return 0;
    if (FollowUpLead.Suit != f.LedSuit || FollowUpLead.Seat != CurSeat || !PlanLeadF) return 0;
    if (LeadPlan.DeclSuit != f.LedSuit || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark) return 0;
    return kLowest;
}

i32 AceJackInEightFit(const F& f)
{
    if (CombinedSuitLen() != 8 || RankAccountedFor(kKing) || !RankAccountedFor(kQueen)) return 0;
    return D(f, 1) == kAce && D(f, 2) >= kJack ? 2 : 0;
}

i32 ThirdWhileRuffingPlanRuns(const F& f)
{
    const i32 p = PlanSuits[0];
    if (LdToPartnerF || f.Trump == 0 || SecondCardOfTrick().Suit != f.Trump || !Lvl(6) || SideTrumpLen < 10) return 0;
    if (p <= 0 || p == f.Trump || !PlanActiveF || PlanHoldF || D(f, 3) < kEight || !f.Beats(D(f, 3))) return 0;
    if (f.Decl(p, 1) != 0 || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != p) return 0;
    return 3;
}

i32 TrumpLeadJackMissing(const F& f)
{
    const i32 t = f.Trump;
    if (!LedIsTrump(f) || LeadCard.Suit != t || !SolidTrumps || RankAccountedFor(kJack) || LdToPartnerF) return 0;
    if (ContractLevel() >= 7 || WinningCard.Rank >= kEight || F::Played(t, 1) < kQueen) return 0;
    const TCardRec& second = PlayedCards[t][2];
    if (second.Rank < kEight || second.Rank >= kQueen || second.Seat == f.Partner || second.Seat == CurSeat) return 0;
    if (second.Seat != LetterToSeat(LhoLetter()) || SideTrumpLen != 8) return 0;
    if (f.Own(t, 1) < kQueen || f.Decl(t, 1) < kQueen || !HoldsAtLeast(f.Partner, t, 2) || !HoldsAtLeast(CurSeat, t, 3))
        return 0;
    return OppsDefeatWith(1, false) ? 2 : 0;
}

i32 AceQueenTenLate(const F& f)
{
    if (f.TricksDone < 6 || !NotrumpOrTrumpsCounted(f) || D(f, 1) != kAce || D(f, 2) != kQueen) return 0;
    if (D(f, 3) != kTen && D(f, 3) != kNine) return 0;
    if (!HoldsAtLeast(f.Partner, f.LedSuit, 2) || P(f, 1) > kNine || Pl(f, 1) > kNine || !f.Beats(D(f, 3))) return 0;
    if (!OppsDefeatWith(2, false) || HasMasterInOtherSideSuit(true, false)) return 0;
    return 3;
}

i32 DealtAceJackOfTrumps(const F& f)
{
    const i32 t = f.Trump;
    if (LdToPartnerF || WinningCard.Rank > kNine || !LedIsTrump(f) || F::Dealt(t, 1) != kAce || F::Dealt(t, 2) != kJack)
        return 0;
    if (F::Played(t, 3) != 0 || SecondCardOfTrick().Suit != t || !f.Beats(D(f, 2))) return 0;
    if (RankAccountedFor(kKing) || RankAccountedFor(kQueen) || f.Decl(t, 1) != 0) return 0;
    PlanHoldF = true;
    return 2;
}

i32 NearlyExhaustedSuit(const F& f)
{
    if (LdToPartnerF || !LedSuitNearlyExhausted()) return 0;
    if (!f.Beats(D(f, 2)) || D(f, 2) > kNine || P(f, 1) > kNine || P(f, 1) == 0) return 0;
    if (!HasMasterCardWithTrick(false) || FiveHonoursAccounted() || OppsDefeatWith(1, false)) return 0;
    if (!OppsDefeatWith(2, false) || !OtherSuitWithAceOppKing()) return 0;
    return 2;
}

i32 AceKingSideSuitDummyOutOfTrumps(const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || LdToPartnerF || LedIsTrump(f) || !Lvl(6)) return 0;
    if (WinningCard.Rank <= D(f, 2) || SideDealtTopHonours(f.LedSuit, false) || !SideDealtTopHonours(f.LedSuit, true))
        return 0;
    if (CombinedSuitLen() != 8 || Pl(f, 2) < kTen || Pl(f, 3) > kEight || Pl(f, 4) != 0) return 0;
    if (f.HoldsTrump() || FindSuitToCash(f.LedSuit) < 1) return 0;
    return kLowest;
}

i32 TrumpsAllAboveWinnerHeld(const F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || !LedIsTrump(f) || LdToPartnerF || WinningCard.Rank > kNine) return 0;
    if (!SideHoldsAllAboveWinner() || !f.Beats(D(f, 2)) || F::Played(t, 3) != 0 || !SolidTrumps) return 0;
    if (!RankAccountedFor(kJack) || !RankAccountedFor(kTen) || !HoldsTopTrump(false) || f.Own(t, 2) < kTen) return 0;
    if (F::Dealt(t, 3) > kNine) return 0;
    return PartnerMatchesLength() ? 2 : 0;
}

i32 GrandSlamLowCardsOut(const F& f)
{
    return Lvl(7) && Pl(f, 1) < kTen && D(f, 2) < kTen && HasMasterCard() ? 1 : 0;
}

i32 TrumpFinessePlanAtTrickTwo(const F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || f.TricksDone != 1 || !LdToPartnerF || !Lvl(6) || FinesseSuit != t || !SolidTrumps) return 0;
    if (!LedIsTrump(f) || SideTrumpLen < 9 || !FindLongSuitSideAKNoQ()) return 0;
    const i32 ch = ChosenSuit;
    if (f.Own(ch, 2) != kKing || HoldsAtLeast(CurSeat, ch, 4) || f.Own(ch, 3) > kTen || f.Decl(ch, 1) > kNine) return 0;
    if (f.Own(t, 2) < kNine || SideTrumpHonourCount() < 4 || !HoldsAtLeast(CurSeat, t, 3) || f.Own(t, 1) < kQueen)
        return 0;
    LdToPartnerF = false;
    FinesseSuit = 0;
    return 2;
}

i32 DeclarersHighCardInLongFit(const F& f)
{
    if (P(f, 1) < kQueen || !SideDealtTopHonours(f.LedSuit, false)) return 0;
    return CombinedSuitLen() >= 9 || (P(f, 2) >= kJack && IsCurSuitSideLong()) ? 1 : 0;
}

i32 TwoSuitedDummyWithMaster(const F& f)
{
    if (P(f, 1) == 0 || Pl(f, 1) < kKing || Pl(f, 8) != 0 || D(f, 1) < kKing || !OppsDefeatWith(1, false)) return 0;
    if (!SideDealtTopHonours(f.LedSuit, true) || RankAccountedFor(kQueen)) return 0;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !FindMasterPartnerVoid()) return 0;
    return 1;
}

i32 MemoPointsAtDummysMaster(const F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || !HasMasterCard()) return 0;
    if (WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != f.LedSuit || WinnerMemo.Flag) return 0;
    return f.Beats(D(f, 2)) && D(f, 2) >= kJack ? 2 : 1;
}

// ---- Second group ----

i32 GrandSlamAceAccounted(const F& f)
{
    if (!Lvl(7) || D(f, 1) < kKing || !RankAccountedFor(kAce) || HasTwoTopWinners()) return 0;
    return OppsDefeatWith(1, false) ? 1 : 0;
}

i32 AceQueenAgainstWeakJump(const F& f)
{
    const WideChar w = WeakJumpOvercaller;
    if (!SuitContract || !f.TrumpsCounted || w == ' ' || w == BidLetter || w == PartnerLetter()) return 0;
    if (D(f, 1) != kAce || D(f, 2) != kQueen || F::Dealt(f.LedSuit, 3) != 0 || RankAccountedFor(kKing)) return 0;
    if (CombinedSuitLen() != 6 || SideTrumpLen < 10 || !OppFirstBidByRHO() || !FindShortFitTopWinnerSuit()) return 0;
    if (!RankAccountedForInChosen(kKing) || RankAccountedForInChosen(kQueen) || !RankAccountedForInChosen(kJack))
        return 0;
    if (SideSuitLenOf(ChosenSuit) != 6 || !FindSideSuitPartnerVoid()) return 0;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    return 1;
}

i32 KingOverDeclarersJack(const F& f)
{
    return D(f, 1) >= kKing && P(f, 1) >= kKing && P(f, 2) == kJack && !RankAccountedFor(kQueen) ? 1 : 0;
}

i32 NotrumpHighCardsBothSides(const F& f)
{
    if (SuitContract || LdToPartnerF || D(f, 1) < kQueen || P(f, 1) < kQueen || Pl(f, 1) < kQueen) return 0;
    return OppsDefeatWith(1, false) ? 1 : 0;
}

i32 DeclarersWinnerEqualLength(const F& f)
{
    if (!PartnerTopIsWinner(false)) return 0;
    if (!HasMasterCard() && !AreRanksEquivalent(P(f, 1), D(f, 1))) return 0;
    return PartnerSameLenInSuit() && HoldsExactly(CurSeat, f.LedSuit, 2) ? 1 : 0;
}

i32 FinesseTowardDeclarerInLongSuit(const F& f)
{
    if (!SuitContract || LdToPartnerF || P(f, 1) == 0 || f.LedSuit != DummyShape.LongSuit || LedIsTrump(f)) return 0;
    if (D(f, 2) != kKing || F::Dealt(f.LedSuit, 3) > kNine || P(f, 1) > kNine || SideTrumpLen < 9) return 0;
    if (SideTrumpHonourCount() != 5 || CombinedSuitLen() < 7 || !FindFinesseTowardPartner(false)) return 0;
    return kLowest;
}

i32 MasterWithOpponentsOut(const F&) { return HasMasterCard() && OppsOutOfLedSuit() ? 1 : 0; }

i32 KingJackOverDeclarersAce(const F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || D(f, 1) != kKing || D(f, 2) != kJack || P(f, 1) != kAce || P(f, 2) == 0) return 0;
    if (OppFirstBidByRHO() || RankAccountedFor(kQueen)) return 0;
    LeadPlan.DeclSuit = f.LedSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    PlanSuits[0] = f.LedSuit;
    PlanActiveF = true;
    return 1;
}

i32 DeclarerTwoSuitedNoSideWinner(const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || !HasTrumpsAndOneSideSuit(true)) return 0;
    const i32 ch = ChosenSuit;
    if (f.Own(ch, 1) == 0 || HasMasterIn(ch) || PartnerTopIsWinner(true)) return 0;
    const i32 x = FindSuitToCash(f.LedSuit);
    return x >= 1 && f.Decl(x, 1) == 0 ? 1 : 0;
}

bool ShortHoldingWindow(const F& f)
{
    return NotrumpOrTrumpsCounted(f) || (!LedIsTrump(f) && Pl(f, 8) == 0 && !OppOutOfCurSuit());
}

i32 DeclarersTouchingHonours(const F& f)
{
    if (!ShortHoldingWindow(f) || !PartnerTopIsWinner(false) || !HoldsExactly(CurSeat, f.LedSuit, 2)) return 0;
    if (!HoldsAtLeast(f.Partner, f.LedSuit, 3)) return 0;
    return AreRanksEquivalent(P(f, 1), D(f, 1)) && AreRanksEquivalent(P(f, 1), P(f, 2)) ? 1 : 0;
}

i32 DeclarersTouchingDoubleton(const F& f)
{
    if (!ShortHoldingWindow(f) || !PartnerTopIsWinner(false) || !HoldsExactly(f.Partner, f.LedSuit, 2)) return 0;
    return AreRanksEquivalent(P(f, 1), P(f, 2)) && CombinedSuitLen() < 7 ? 1 : 0;
}

i32 TwoHighTopsTrumpsDrawn(const F& f)
{
    if (P(f, 1) < kKing || D(f, 1) < kKing || !SuitContract || !f.TrumpsCounted || LedIsTrump(f) || !SolidTrumps)
        return 0;
    if (Pl(f, 3) != 0 || OppOutOfCurSuit() || !PartnerTopIsWinner(false) || RankAccountedFor(kQueen)) return 0;
    return 1;
}

i32 DeclarerTwoSuitedWithSideWinner(const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || !HasTrumpsAndOneSideSuit(true)) return 0;
    if (f.Own(ChosenSuit, 1) == 0 || !PartnerTopIsWinner(true) || FindSuitToCash(f.LedSuit) != 0) return 0;
    return HasMasterCard() ? 1 : 0;
}

i32 DeclarerOutTrumpsDrawn(const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || P(f, 1) != 0 || FindSuitToCash(f.LedSuit) != 0) return 0;
    return HasMasterCard() ? 1 : 0;
}

i32 KingOrAceNothingToCash(const F& f)
{
    if (!SuitContract || D(f, 1) < kKing || !PartnerTopIsWinner(false)) return 0;
    return FindSuitToCash(f.LedSuit) == 0 ? 1 : 0;
}

i32 AceAfterDeclarersSingleton(const F& f)
{
    if (!SuitContract || D(f, 1) != kAce || !SolidTrumps || Pl(f, 3) != 0 || P(f, 1) != 0 || HasTwoTopWinners())
        return 0;
    i32 s = 0;
    if (OppsDefeatWith(1, false) && !HoldsAtLeast(CurSeat, f.Trump, 2) && FindSuitToCash(f.LedSuit) == 0 &&
        PartnerTrumpsAndOneSuit(s) && s != f.LedSuit && SureTricksShortOfContract())
        return 0;
    return 1;
}

i32 LateWithSolidTrumps(const F& f)
{
    if (!SuitContract || f.TricksDone < 8 || !f.TrumpsCounted || !SolidTrumps || !HasMasterCard()) return 0;
    if (F::SeenOf(f.LedSuit) < 10 || FindSuitToCash(f.LedSuit) <= 0 || PartnerTopIsWinner(true) || D(f, 2) < kTen)
        return 0;
    if (!IsOneTopHonourOut(true, false) || HasTwoTopWinners() || SecondCardOfTrick().Suit != f.LedSuit) return 0;
    return !LhoShowedOutOfSuit() && OppsDefeatWith(1, false) ? 1 : 0;
}

i32 EarlyTrumpLeadTenOut(const F& f)
{
    if (!SuitContract || !Lvl(6) || SideTrumpLen != 9 || D(f, 1) < kJack || !LedIsTrump(f) || f.TricksDone > 3)
        return 0;
    if (f.TrumpsCounted || SolidTrumps || RankAccountedFor(kTen) || HasMasterCard() || !PartnerTopIsWinner(false))
        return 0;
    if (FindSuitToCash(f.LedSuit) < 1 || D(f, 2) > kNine || !IsOneTopHonourOut(true, false) || HasTwoTopWinners())
        return 0;
    if (SecondCardOfTrick().Suit != f.LedSuit || LhoShowedOutOfSuit() || OppsDefeatWith(1, false)) return 0;
    return LongestSideLongSuit(true) == 0 ? 1 : 0;
}

i32 MasterWithDeclarersEntry(const F& f)
{
    if (!SuitContract || LedIsTrump(f) || SideTrumpLen < 9 || !HasTrumpsAndOneSideSuit(true) || D(f, 1) < kJack)
        return 0;
    if (f.TricksDone > 3 || f.TrumpsCounted || !HasMasterCard() || P(f, 1) != 0 || !FindPartnerEntry(false)) return 0;
    return PartnerTopIsWinner(true) && PartnerHasTwoTopWinnersInChosenSuit() ? 1 : 0;
}

i32 MasterAfterSixCards(const F& f)
{
    if (!SuitContract || LedIsTrump(f) || SideTrumpLen < 9 || Pl(f, 6) == 0 || Pl(f, 7) != 0 || f.TricksDone > 4)
        return 0;
    if (f.TrumpsCounted || f.Decl(f.Trump, 1) == 0 || P(f, 1) != 0 || !HasMasterCard() || HasTwoTopWinners()) return 0;
    if (FinesseSuit == f.LedSuit && SureTricksShortOfContract() && !OppsDefeatWith(1, false) &&
        D(f, 2) == D(f, 1) - 2 && !RankAccountedFor(D(f, 1) - 1))
        return 0;
    return 1;
}

// ---- Third group ----

i32 MasterOverDeclarersTwoWinners(const F& f)
{
    return Pl(f, 3) == 0 && HasMasterCard() && PartnerTopIsWinner(false) && PartnerTopTwoAreWinners() ? 1 : 0;
}

i32 MasterWithSuitToCash(const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || LedIsTrump(f) || !HasMasterCard() || !PartnerTopIsWinner(false)) return 0;
    return FindSuitToCash(f.LedSuit) >= 1 && !HasTwoTopWinners() ? 1 : 0;
}

i32 TrumplessDummyLoneMaster(const F& f)
{
    if (!SuitContract || f.TrumpsCounted || LedIsTrump(f) || f.HoldsTrump() || !HasMasterCard()) return 0;
    if (PartnerTopIsWinner(false) || FindSuitToCash(f.LedSuit) != 0) return 0;
    return HasTwoTopWinners() ? 0 : 1;
}

i32 QueenBesideDeclarersWinners(const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || LedIsTrump(f) || D(f, 1) < kQueen || !PartnerTopIsWinner(false)) return 0;
    if (!PartnerTopTwoAreWinners() || HasTwoTopWinners()) return 0;
    return SideDealtTopHonours(f.LedSuit, false) ? 1 : 0;
}

i32 MasterInDeclarersSideSuit(const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || LedIsTrump(f) || !HasMasterCard() || PartnerTopIsWinner(false)) return 0;
    if (HasTwoTopWinners() || HasTrumpsAndOneSideSuit(false)) return 0;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !HasTrumpsAndOneSideSuit(true)) return 0;
    const i32 ch = ChosenSuit;
    return !HoldsAtLeast(f.Partner, ch, 2) && HasMasterIn(ch) ? 1 : 0;
}

i32 AceJackThirdOverSingleton(const F& f)
{
    if (!SuitContract || !Lvl(6) || P(f, 1) != 0 || f.TricksDone > 3 || !f.TrumpsCounted || LedIsTrump(f)) return 0;
    if (!HoldsAtLeast(f.Partner, f.Trump, 2) || Pl(f, 4) != 0 || D(f, 1) != kAce || D(f, 3) != kJack) return 0;
    if (HasTwoTopWinners() || !LastPartnerSideSingleton(CurSeat) || HasMasterIn(ChosenSuit)) return 0;
    if (PartnerTopIsWinner(true)) return 0;
    return FindSuitToCash(f.LedSuit) >= 1 ? 1 : 0;
}

i32 EarlyWinForCashOut(const F& f)
{
    if (!SuitContract || !Lvl(6) || SideTrumpLen < 10 || !f.TrumpsCounted || LedIsTrump(f) || D(f, 1) < kQueen)
        return 0;
    if (HoldsAtLeast(f.Partner, f.LedSuit, 3) || f.TricksDone != 3 || Pl(f, 4) != 0) return 0;
    if (!HoldsExactly(CurSeat, f.LedSuit, 2) || !HasKQFiveCardSuitAceOut(true) || ChosenSuit != f.LedSuit) return 0;
    if (OppsDefeatWith(1, false) || !FindSideSuitPartnerVoid()) return 0;
    if (f.Own(ChosenSuit, 2) != kKing || !HoldsExactly(CurSeat, ChosenSuit, 2)) return 0;
    const i32 x = FindSuitToCash(f.Trump);
    if (x <= 0 || F::Played(x, 1) != 0 || !SideDealtTopHonours(x, true) || f.Own(x, 2) < kJack) return 0;
    if (f.Decl(x, 1) < kKing || HoldsAtLeast(CurSeat, x, 4)) return 0;
    if (LeadPlan.DeclSuit != f.LedSuit || LeadPlan.DeclSeat != f.Partner || !LeadPlan.DeclMark) return 0;
    ClearPlanRec(1);
    return 1;
}

i32 StartPlanInLedSuit(const F& f)
{
    if (!SuitContract || !Lvl(6) || !SkipLongFitF || f.TrumpsCounted || LedIsTrump(f) || P(f, 1) != 0) return 0;
    if (f.TricksDone > 3 || Pl(f, 4) != 0 || !HoldsAtLeast(CurSeat, f.LedSuit, 3) || OppsDefeatWith(1, false)) return 0;
    if (HasTwoTopWinners() || !SideDealtTopHonours(f.Trump, true) || SolidTrumps || LeadPlan.DeclSuit != 0) return 0;
    PlanSuits[0] = f.LedSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = f.LedSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    return 1;
}

i32 SingleHighCardAmongHonours(const F& f)
{
    return NotrumpOrTrumpsCounted(f) && SideDealtTopHonours(f.LedSuit, false) && D(f, 1) >= kQueen && D(f, 2) <= kTen ? 1 : 0;
}

i32 DuckToKeepSideEntry(const F& f)
{
    if (!SuitContract || LedIsTrump(f) || !f.TrumpsCounted || !Lvl(6) || SideDealtTopHonours(f.LedSuit, false))
        return 0;
    if (!f.Beats(D(f, 2)) || P(f, 1) != 0 || D(f, 1) < kKing || OppsDefeatWith(1, false)) return 0;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s) || s == f.LedSuit || !SideDealtTopHonours(s, false) || f.Own(s, 1) < kQueen)
        return 0;
    return SureTricksShortOfContract() ? 2 : 0;
}

i32 QueenWithTrumpsDrawn(const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || SideDealtTopHonours(f.LedSuit, false) || D(f, 1) < kQueen) return 0;
    if (OppsDefeatWith(1, false)) return 0;
    i32 a = 0, b = 0;
    if (HoldsAtLeast(f.Partner, f.LedSuit, 2) && HoldsAtLeast(CurSeat, f.LedSuit, 3) && D(f, 3) <= kNine &&
        P(f, 2) < D(f, 3) && Pl(f, 5) == 0 && FindTwoSuitsHeld(a, b) && PartnerLacksMasterOutside(f.LedSuit, false) &&
        !HoldsAtLeast(f.Partner, f.Trump, 2) && f.HoldsTrump())
        return 0;
    return 1;
}

i32 LateMasterOneTrumpOut(const F& f)
{
    const i32 p = PlanSuits[0];
    if (!SuitContract || f.TricksDone < 8 || !PlanKeepF || f.TrumpsCounted || LedIsTrump(f) || !HasMasterCard()) return 0;
    if (HasTwoTopWinners() || HoldsAtLeast(f.Partner, f.LedSuit, 2) || p <= 0 || p != DummyShape.LongSuit) return 0;
    if (f.Own(p, 1) != 0 || !HasMasterIn(f.Trump) || !OppsHoldTrumpCount(1)) return 0;
    return OppsDefeatWith(1, false) ? 1 : 0;
}

i32 EarlyTrumpLeadTrumpsOut(const F& f)
{
    if (!SuitContract || f.TrumpsCounted || !LedIsTrump(f) || f.TricksDone > 3 || HasTwoTopWinners()) return 0;
    return !SolidTrumps && SideTrumpLen >= 9 && SideDealtTopHonours(f.LedSuit, true) ? 1 : 0;
}

i32 DeclarerOutHoldingTrumps(const F& f)
{
    return SuitContract && P(f, 1) == 0 && f.Decl(f.Trump, 1) != 0 && HasMasterCard() ? 1 : 0;
}

i32 EqualToDeclarersWinner(const F& f)
{
    if (!SuitContract || LedIsTrump(f) || !PartnerTopIsWinner(false)) return 0;
    return AreRanksEquivalent(P(f, 1), D(f, 1)) ? 1 : 0;
}

i32 LongSuitWithTrumpsMakes(const F& f)
{
    const i32 d = DummyShape.LongSuit;
    if (!SuitContract || LedIsTrump(f) || !f.TrumpsCounted || HasTwoTopWinners() || d <= 0) return 0;
    if (LeadPlan.DeclSuit != d || !HasMasterIn(d)) return 0;
    return MakesContractWith(DummySuitLenOf(d) + PartnerTrumpCount() + 1) ? 1 : 0;
}

i32 MasterWhenOneTrickDefeats(const F&) { return HasMasterCard() && OppsDefeatWith(1, false) ? 1 : 0; }

i32 TrumpLeadEqualToDeclarer(const F& f)
{
    if (!SuitContract || !LedIsTrump(f) || f.TrumpsCounted || SolidTrumps || HasMasterCard() || D(f, 1) < kJack)
        return 0;
    return AreRanksEquivalent(P(f, 1), D(f, 1)) ? 1 : 0;
}

i32 OneHonourOutShortOfTricks(const F& f)
{
    if (!SuitContract || LedIsTrump(f) || !f.TrumpsCounted || HasMasterCard() || D(f, 1) < kTen) return 0;
    if (!IsOneTopHonourOut(true, false) || HasTwoTopWinners() || SecondCardOfTrick().Suit != f.LedSuit) return 0;
    if (LhoShowedOutOfSuit() || OppsDefeatWith(1, false) || LongestSideLongSuit(true) != 0) return 0;
    if (!SureTricksShortOfContract() || !PartnerTopIsWinner(false) || P(f, 2) < kNine) return 0;
    return Pl(f, 2) >= kJack ? 1 : 0;
}

i32 ThirdUnderRhosOneLevelOpening(const F& f)
{
    if (f.TricksDone >= 5 || !OppsDefeatWith(1, false) || D(f, 2) != kKing || !OppFirstBidByRHO()) return 0;
    // With the king as dummy's last card there is no third card to play:
    // the rule passes to the block's default then.
    if (D(f, 3) == 0) return 0;
    return LevelOf(f.OppsFirstBid) == 1 ? 3 : 0;
}

using Rule = i32 (*)(const F&);

constexpr Rule kSlamRules[] = {
    DuckUnderPlannedFollowUp,    AceJackInEightFit,
    ThirdWhileRuffingPlanRuns,   TrumpLeadJackMissing,
    AceQueenTenLate,             DealtAceJackOfTrumps,
    NearlyExhaustedSuit,         AceKingSideSuitDummyOutOfTrumps,
    TrumpsAllAboveWinnerHeld,    GrandSlamLowCardsOut,
    TrumpFinessePlanAtTrickTwo,  DeclarersHighCardInLongFit,
    TwoSuitedDummyWithMaster,    MemoPointsAtDummysMaster,
    GrandSlamAceAccounted,       AceQueenAgainstWeakJump,
    KingOverDeclarersJack,       NotrumpHighCardsBothSides,
    DeclarersWinnerEqualLength,  FinesseTowardDeclarerInLongSuit,
    MasterWithOpponentsOut,      KingJackOverDeclarersAce,
    DeclarerTwoSuitedNoSideWinner, DeclarersTouchingHonours,
    DeclarersTouchingDoubleton,  TwoHighTopsTrumpsDrawn,
    DeclarerTwoSuitedWithSideWinner, DeclarerOutTrumpsDrawn,
    KingOrAceNothingToCash,      AceAfterDeclarersSingleton,
    LateWithSolidTrumps,         EarlyTrumpLeadTenOut,
    MasterWithDeclarersEntry,    MasterAfterSixCards,
    MasterOverDeclarersTwoWinners, MasterWithSuitToCash,
    TrumplessDummyLoneMaster,    QueenBesideDeclarersWinners,
    MasterInDeclarersSideSuit,   AceJackThirdOverSingleton,
    EarlyWinForCashOut,          StartPlanInLedSuit,
    SingleHighCardAmongHonours,  DuckToKeepSideEntry,
    QueenWithTrumpsDrawn,        LateMasterOneTrumpOut,
    EarlyTrumpLeadTrumpsOut,     DeclarerOutHoldingTrumps,
    EqualToDeclarersWinner,      LongSuitWithTrumpsMakes,
    MasterWhenOneTrickDefeats,   TrumpLeadEqualToDeclarer,
    OneHonourOutShortOfTricks,   ThirdUnderRhosOneLevelOpening,
};

bool SlamBlockGuard(const F& f)
{
    if (!HoldsAtLeast(CurSeat, f.LedSuit, 2) || !Prefs.Advanced || AnyNTSlamSuitMarked()) return false;
    return !f.DeclWinning() && WinningCard.Rank < kQueen && LowWinnerFoundF && ContractLevel() > 5;
}

} // namespace

bool DummyThirdSlamBlock(bool& Done, const DummyThirdFacts& f)
{
    if (!SlamBlockGuard(f)) return false;
    i32 slot = 2;  // the block's default: the second card
    for (Rule rule : kSlamRules) {
        CurSuit = f.LedSuit;
        const i32 s = rule(f);
        if (s != 0) {
            slot = s;
            break;
        }
    }
    CurSuit = f.LedSuit;
    return DecideAndUpdate(Done, slot == kLowest ? BidSeatCurSuitLen() : slot);
}

} // namespace kestrix
