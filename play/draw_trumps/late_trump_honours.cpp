// The trump-drawing chain's late rules: a trump honour, the long fit suit
// or dummy's long suit while the side holds more trumps than the opponents,
// with refinements that may change the card once the current suit is led;
// then the leads from the side's master and the trump finesses.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_terms.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/long_fit_plan_finders.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/singleton_trump_services.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;

i32 Mine(i32 s, i32 k) { return OwnRank(s, k); }
i32 Partners(i32 s, i32 k) { return PartnerRankOf(s, k); }
bool HoldsCurSuit() { return IsSuit(CurSuit) && OwnHoldsAtLeast(CurSuit, 1); }
bool BothHoldTrumps(const Fact& f, i32 n) { return OwnHoldsAtLeast(f.Trumps, n) && PartnerHoldsAtLeast(f.Trumps, n); }
// The slot of the leader's trumps that dummy's counted trump length names:
// the leader's lowest trump when that slot is empty.
void TrumpAtDummysLength(const Fact& f)
{
    ChosenSuit = f.Trumps;
    const i32 k = DummyTrumpLen();
    ChosenCardIdx = k >= 1 && OwnRank(f.Trumps, k) != 0 ? k : OwnHeld(f.Trumps);
}
// The declarer whose lowest trump is not above dummy's top trump.
bool DeclarerNotOverDummy(const Fact& f) { return f.IsDecl && !LowestCdOverDummyTop(true) && f.MoreTrumps; }

// --- Block A: the trump honours and the long fit suit.

bool TopTrumpOpponentsBidHigh(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, level = ContractLevelChar();
    if (!f.MoreTrumps || PlanKeepF || !SolidTrumps || !PlayedExactly(t, 4) || (level != '4' && level != '5')) return false;
    TCallRec opp;
    OppFirstBid(opp);
    const bool bidHigh = (opp.Level >= '3' && OppFirstBidByRHO()) || (LeadDirDbl && !LhoMadePenaltyDbl());
    if (!bidHigh || !PartnerTopIsWinner(false) || PartnerTopTwoAreWinners()) return false;
    if (DealtRankOf(t, 2) < kQueen || DealtCountOf(t) < 4 || DealtRankOf(t, 4) >= kJack) return false;
    if (!PartnerHoldsAtLeast(t, 3) || Partners(t, 2) >= kJack) return false;
    ChosenSuit = t;
    return DecideHeldTop(Done);
}

bool TrumpTenTowardPartnersAceJack(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SolidTrumps || PlayedRankOf(t, 1) != 0 || PlanKeepF || Mine(t, 1) != kTen || DealtCountOf(t) < 4) return false;
    if (!f.MoreTrumps || !BelowSlamContract() || Partners(t, 1) != kAce || Partners(t, 3) != kJack) return false;
    ChosenSuit = t;
    return DecideHeldTop(Done);
}

bool ThirdCardOfLongFitOneTrumpOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = LongFitSuit;
    if (PlanKeepF || !HoldsCurSuit() || !SolidTrumps || SideTrumpLen < 9 || !DeclarerNotOverDummy(f)) return false;
    if (!IsSuit(l) || l == t || !OppsHoldTrumpCount(1) || !OppMadeTakeoutDbl()) return false;
    if (Mine(l, 2) != kQueen || RankAccountedForInSuit(l, kAce) || Mine(l, 3) < kTen || PlayedCountOf(l) != 0) return false;
    if (Mine(t, 1) < kQueen || !FindAKxPartnerThreeSuit()) return false;
    ChosenSuit = l;
    ChosenCardIdx = 3;
    Done = true;
    return true;
}

bool CashTopTrumpAfterWinningTrumpTrick(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (PlanKeepF || SideTrumpLen >= 9 || !DeclarerNotOverDummy(f) || !BelowSlamContract() || c != f.Trumps) return false;
    if (!WinnerMemoNamesLeaderIn(f.Trumps) || Mine(c, 1) < kJack || !PartnerHoldsAtLeast(c, 2)) return false;
    if (!IsOneTopHonourOut(true, false) || !PartnerTopIsWinner(false)) return false;
    ChosenSuit = f.Trumps;
    return DecideHeldTop(Done);
}

bool SingletonOfDummysSuitTowardPartner(bool& Done, Fact& f)
{
    const i32 l = DummyLongSuit();
    if (PlanKeepF || !HoldsCurSuit() || !DeclarerNotOverDummy(f) || !IsSuit(l)) return false;
    if (!HoldsExactly(CurSeat, l, 1) || Mine(l, 1) >= kQueen || !SideDealtTopHonours(l, false) || Partners(l, 2) < kQueen) return false;
    if (LongFitSuit != l || !OppsHoldTrumpCount(1)) return false;
    Done = true;
    ChosenSuit = l;
    ChosenCardIdx = 1;
    PlanSuits[0] = l;
    SetDeclarerLeadPlan(f.Partner, l, true);
    return true;
}

bool RuffPlanTopOfCurrentSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (PlanKeepF || !f.MoreTrumps || !RuffPlanF || !f.IsDecl || !HasTrumpsAndOneSideSuit(true) || ChosenSuit != DummyLongSuit()) return false;
    if (!BothHoldTrumps(f, 2) || SideTrumpLen < 8 || !IsChosenSuitSideLong() || !HoldsTopTrump(true) || !HoldsTopTrump(false)) return false;
    if (!PartnerLacksMasterOutside(t, false) || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != t || LeadPlan.DeclMark) return false;
    return draw_terms::DecideIfChosen(Done, ChooseTopCard(true) != 0);
}

constexpr RuleFn<Fact> kBlockA[] = {
    TopTrumpOpponentsBidHigh,
    TrumpTenTowardPartnersAceJack,
    ThirdCardOfLongFitOneTrumpOut,
    CashTopTrumpAfterWinningTrumpTrick,
    SingletonOfDummysSuitTowardPartner,
    RuffPlanTopOfCurrentSuit,
};

// --- The refinements of the current-suit lead: each true ends them.

bool PartnersThirdTrumpAsGood(const Fact& f)
{
    const i32 t = f.Trumps;
    if (!AreRanksEquivalentIn(Partners(t, 3), Mine(t, 2), t) || Partners(t, 3) <= Mine(t, 2) || !OwnHoldsAtLeast(ChosenSuit, 2)) return false;
    ChosenCardIdx = 2;
    return true;
}

bool PartnersSecondTrumpAsGood(const Fact& f)
{
    const i32 t = f.Trumps;
    if (!AreRanksEquivalentIn(Partners(t, 2), Mine(t, 1), t) || !HoldsExactly(CurSeat, t, 2)) return false;
    ChosenCardIdx = 1;
    return true;
}

// Partner's top trump a winner, the leader's second trump as good as
// partner's top less two.
bool SecondTrumpTwoBelowPartnersTop(const Fact& f)
{
    const i32 t = f.Trumps;
    return SideTrumpLen == 8 && BelowSlamContract() && PlanHoldF && PartnerTopIsWinner(false)
           && AreRanksEquivalentIn(Partners(t, 1) - 2, Mine(t, 2), t);
}

bool TopTrumpCardBelowPartnersOut(const Fact& f)
{
    const i32 t = f.Trumps;
    if (PlayedRankOf(t, 2) != 0 || CurSuit != t || !SecondTrumpTwoBelowPartnersTop(f) || RankAccountedFor(Partners(t, 1) - 1)) return false;
    ChosenCardIdx = 1;
    return true;
}

bool TopOfCurrentSuitAfterFiveTrumps(const Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || !PlayedExactly(t, 5) || !f.MoreTrumps || CurSuit == t || !SecondTrumpTwoBelowPartnersTop(f)) return false;
    if (!RankAccountedFor(Partners(t, 1) - 1) || !FindLongSuitSideAKNoQ() || !FindVoidSuitPartnerLowLength()) return false;
    ChosenCardIdx = 1;
    ChosenSuit = CurSuit;
    return true;
}

// The shared seven-card suit with no master, no card of it played and the
// leader dealt no queen or better there (ChosenSuit := it).
bool SevenCardSharedSuitNoMaster()
{
    if (!FindSharedSuitNoMaster()) return false;
    const i32 s = ChosenSuit;
    return PlayedCountOf(s) == 0 && DealtRankOf(s, 1) < kQueen && CombinedSuitLenOf(s) == 7;
}

bool StaymanLowTowardPartnersAKQ(const Fact& f)
{
    if (!AdvancedLevel() || f.CardsPlayed >= 4 || !BelowSlamContract() || !SideUsedStayman() || !RhoOutOfTrumps() || SideTrumpLen != 8) return false;
    if (!SolidTrumps || !SevenCardSharedSuitNoMaster() || !FindSixFitPartnerAKQ() || !ChooseLowestCd()) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, false);
    return true;
}

bool TopOfTwoTrumpsBesideCashingSuit(const Fact& f)
{
    const i32 t = f.Trumps;
    if (!PartnerMatchesLength() || !SolidTrumps || CurSuit != t || FindSuitToCash(CurSuit) <= 0) return false;
    if (!HoldsExactly(CurSeat, t, 2) || Mine(t, 1) < kJack || Mine(t, 2) >= kTen) return false;
    ChosenCardIdx = 1;
    return true;
}

bool StaymanLowInSingletonPlanSuit(const Fact& f)
{
    if (!AdvancedLevel() || f.CardsPlayed <= 5 || !BelowSlamContract() || !OppsHoldTrumpCount(4) || !SideUsedStayman()) return false;
    if (!BothHoldTrumps(f, 3) || !RhoOutOfTrumps() || SideTrumpLen != 8 || !SolidTrumps || !SevenCardSharedSuitNoMaster()) return false;
    if (!HasTrumpsAndOneSideSuit(true) || !FindSideSingleton()) return false;
    const i32 x = ChosenSuit;
    if (LeadPlan.DeclSuit != x || HasMasterIn(x) || !PartnerVoidIn(x)) return false;
    return ChooseLowestCd();
}

bool LowTowardPartnersKingFifth(const Fact& f)
{
    if (!SolidTrumps || CurSuit != f.Trumps || f.CardsPlayed >= 4 || !BelowSlamContract() || FindSuitToCash(CurSuit) != 0) return false;
    // Either search finding no suit counts as 0.
    if (!PlanHoldF || SideTrumpLen < 9 || FirstPartnerVoidSuitHeld() != FindKxDoubletonAceOut()) return false;
    return FindLowSuitPartnerKingFive() && ChooseLowestCd();
}

void RefineCurrentSuitLead(const Fact& f)
{
    const bool towardPartner = (OppsDefeatWith(1, false) || (SideTrumpLen == 8 && BelowSlamContract())) && PartnerTopIsWinner(false)
                               && FindFinesseTowardPartner(false);
    if (towardPartner) {
        (void)(PartnersThirdTrumpAsGood(f) || PartnersSecondTrumpAsGood(f) || TopTrumpCardBelowPartnersOut(f)
               || TopOfCurrentSuitAfterFiveTrumps(f));
        return;
    }
    (void)(StaymanLowTowardPartnersAKQ(f) || TopOfTwoTrumpsBesideCashingSuit(f) || StaymanLowInSingletonPlanSuit(f)
           || LowTowardPartnersKingFifth(f));
}

// Low or top in the current suit, then refined. True when its guard held.
bool LeadCurrentSuitThenRefine(bool& Done, const Fact& f)
{
    if (PlanKeepF || !HoldsCurSuit() || !DeclarerNotOverDummy(f) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    const i32 suit = ChosenSuit, slot = ChosenCardIdx;
    RefineCurrentSuitLead(f);
    // A refinement's tests may leave ChosenSuit on a suit whose slot the
    // leader does not fill: the current-suit card chosen first is led then.
    if (!NamedCardHeld()) {
        ChosenSuit = suit;
        ChosenCardIdx = slot;
    }
    return true;
}

bool LowOrTopPartnersSingleTrumpTouching(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, c = CurSuit;
    if (PlanKeepF || !HoldsCurSuit() || !CoverLedCd(true)) return false;
    const i32 gap = Partners(t, 1) - Mine(c, 1);
    if ((gap != 1 && gap != -1) || !f.MoreTrumps || PartnerHoldsAtLeast(t, 2)) return false;
    return draw_terms::DecideIfChosen(Done, ChooseLowOrTopCd() != 0);
}

bool RuffPlanOneSuitedLowOrTop(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!f.MoreTrumps || !RuffPlanF || !BothHoldTrumps(f, 2) || SideTrumpLen < 8 || !EitherHandTrumpsAndOneSideSuit()) return false;
    if (!IsChosenSuitSideLong() || !HoldsTopTrump(true) || !HoldsTopTrump(false) || !PartnerLacksMasterOutside(t, false)) return false;
    if (!draw_terms::DecideIfChosen(Done, ChooseLowOrTopCd() != 0)) return false;
    SetDeclarerLeadPlan(f.Partner, t, true);
    return true;
}

bool FourthCardOfUnplayedLongFit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = LongFitSuit;
    if (!BelowSlamContract() || !HoldsCurSuit() || !f.MoreTrumps || !IsSuit(l) || l == t || !OppsHoldTrumpCount(1)) return false;
    if (!FindLongSuitSideAKNoQ() || !FindLongestSuitSideAKNoQ() || PlayedCountOf(l) != 0 || CombinedSuitLenOf(l) < 8) return false;
    if (!OwnHoldsAtLeast(l, 4) || !PartnerHoldsAtLeast(l, 4) || Mine(l, 1) >= kJack) return false;
    ChosenSuit = l;
    ChosenCardIdx = 4;
    Done = true;
    PlanSuits[0] = l;
    PlanActiveF = true;
    PlanHoldF = false;
    SetDeclarerLeadPlan(f.Partner, l, false);
    return true;
}

constexpr RuleFn<Fact> kBlockAAlternatives[] = {
    LowOrTopPartnersSingleTrumpTouching,
    RuffPlanOneSuitedLowOrTop,
    FourthCardOfUnplayedLongFit,
};

// --- Block B, its first rules: each ends the block when it fires.

bool TopAfterCoverTest(bool& Done, Fact& f)
{
    if (!HoldsCurSuit() || DummyIsToPlay() || !CoverLedCd(true) || !f.MoreTrumps || PartnerTopExtendsSequence()) return false;
    const bool keepForPartner = OwnHoldsAtLeast(f.Trumps, 2) && !HasTwoTopWinners() && LastPartnerSideSingleton(CurSeat)
                                && !PartnerTopIsWinner(true) && HoldsTopTrump(true) && HoldsTopTrump(false);
    if (keepForPartner) return false;
    return draw_terms::DecideIfChosen(Done, ChooseTopCard(true) != 0);
}

bool HonourOverPartnersTouchingPair(bool& Done, Fact& f)
{
    const i32 c = CurSuit, p1 = Partners(c, 1);
    if (!HoldsCurSuit() || !SideHasMasterCard() || !f.MoreTrumps || p1 == 0 || Mine(c, 1) != p1 + 2) return false;
    if (Partners(c, 2) != p1 - 1 || !IsRankPlayed(p1 + 1)) return false;
    return draw_terms::DecideIfChosen(Done, ChooseLowOrTopCd() != 0);
}

bool LowTowardPartnersHonourDoubleton(bool& Done, Fact&)
{
    const i32 c = CurSuit, o = OpeningLd.Suit;
    if (SideTrumpLen < 9 || !IsSuit(c) || PlayedCountOf(c) != 0 || !BelowSlamContract() || !HoldsExactly(CurPartner(), c, 2)) return false;
    if (Partners(c, 1) < kKing || Mine(c, 1) < kKing || Mine(c, 2) != kJack || RankAccountedFor(kQueen)) return false;
    if (!IsSuit(o) || !HoldsExactly(CurPartner(), o, 2) || Partners(o, 2) != kKing || OwnHoldsAtLeast(o, 2)) return false;
    return draw_terms::DecideIfChosen(Done, ChooseLowOrTopCd() != 0);
}

bool TrumpFinesseQueenOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || !HoldsCurSuit() || PlayedRankOf(t, 4) != 0 || !IsTrumpSideLongSuit() || RankAccountedFor(kQueen)) return false;
    if (Partners(t, 1) < kKing || (Mine(t, 1) != kJack && Mine(t, 2) != kJack) || !SideHasMasterCard() || !f.MoreTrumps) return false;
    if (SideTrumpLen == 8 && BelowSlamContract() && Partners(t, 2) < kJack && PartnerSameLenInSuit()) return false;
    // K-J under partner's ace in an eight-card fit: low or top; otherwise
    // the top or the second card of ChosenSuit.
    const bool lowOrTop = Mine(t, 1) == kKing && Mine(t, 2) == kJack && Partners(t, 1) == kAce && SideTrumpLen == 8
                          && ChooseLowOrTopCd() != 0;
    if (!lowOrTop) {
        const bool top = Mine(t, 1) == kJack
                         || (Mine(t, 1) >= kKing && SideTrumpLen < 10 && Mine(t, 2) >= kTen && Partners(t, 2) >= kTen && BothHoldTrumps(f, 3));
        ChosenCardIdx = top ? 1 : 2;
    }
    FinesseSuit = t;
    Done = true;
    return true;
}

bool TrumpLeadsWithThirdTopHonourSuit(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || !BelowSlamContract() || f.CardsPlayed >= 5 || OppsDefeatWith(1, false) || !SolidTrumps) return false;
    if (!IsTrumpSideLongSuit() || SideTrumpLen < 9 || !SideHasMasterCard() || !FindTopHonourThirdSuit()) return false;
    TrumpLeadRules(Done);
    return true;
}

constexpr RuleFn<Fact> kBlockBFirst[] = {
    TopAfterCoverTest,
    HonourOverPartnersTouchingPair,
    LowTowardPartnersHonourDoubleton,
    TrumpFinesseQueenOut,
    TrumpLeadsWithThirdTopHonourSuit,
};

// --- Block B, its later rules, while nothing is decided; a hand-over to the
// finesse suit's rules ends the block.

enum class Late { Next, EndBlock };

Late SlamDummysLowTrumpTowardQueen(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyLongSuit();
    if (Done || LeadCard.Suit == t || ContractLevelChar() != '6' || TrickMargin < 2 || !AdvancedLevel() || f.IsDecl) return Late::Next;
    if (!f.MoreTrumps || f.CardsPlayed != 1 || OppsDefeatWith(1, false) || !FindVoidSideSuit()) return Late::Next;
    const i32 v = ChosenSuit;
    if (!PartnerHoldsAtLeast(v, 2) || Partners(v, 1) >= kQueen || SideTrumpLen != 8 || Partners(t, 3) != kQueen) return Late::Next;
    if (!PartnerHoldsAtLeast(t, 4) || DealtCountOf(t) < 4 || RankAccountedFor(kJack) || !RankAccountedFor(kTen)) return Late::Next;
    if (!IsSuit(l) || l == t || Mine(l, 5) != kNine || !PartnerHoldsAtLeast(l, 2) || Partners(l, 1) < kJack) return Late::Next;
    if (!SideDealtTopHonours(l, false) || !FindFinesseTowardPartner(false) || !OwnHoldsAtLeast(t, 1)) return Late::Next;
    PlanLeadF = true;
    FinesseSuit = t;
    PlanLeaderSeat = f.Partner;
    TrumpAtDummysLength(f);
    Done = true;
    PlanSuits[0] = OpeningLd.Suit;
    PlanHoldF = false;
    return Late::Next;
}

Late FinesseSuitCardRules(bool& Done, Fact& f)
{
    if (Done || TrickMargin < 2 || !AdvancedLevel() || f.IsDecl || !f.MoreTrumps || f.CardsPlayed >= 5) return Late::Next;
    if (OppsDefeatWith(1, false) || !IsTrumpSideLongSuit() || !FindFinesseTowardPartner(false)) return Late::Next;
    LeadCdInSuitRules(Done);
    return Late::EndBlock;
}

Late TopTowardPartnersShorterWinner(bool& Done, Fact& f)
{
    if (Done || !HoldsCurSuit() || !SideHasMasterCard() || !f.MoreTrumps || !IsTrumpSideLongSuit() || !SolidTrumps) return Late::Next;
    if (!RankAccountedFor(kJack) || !PartnerShorterInSuit() || !PartnerTopIsWinner(false) || !PartnerWinnerOnlyInVoidSuit()) return Late::Next;
    draw_terms::DecideIfChosen(Done, ChooseTopCard(true) != 0);
    return Late::Next;
}

Late LowTowardPartnersMasterDoubletonTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !SolidTrumps || !HoldsExactly(CurPartner(), t, 2) || Partners(t, 2) >= kTen || !f.MoreTrumps) return Late::Next;
    if (TrickMargin < 2 || !PartnerShorterInSuit() || Mine(t, 2) < kTen || !PartnerTopTrumpIsWinner()) return Late::Next;
    if (FindSuitToCash(t) != 0 || !FindFinesseTowardPartner(true)) return Late::Next;
    DecideLowestCard(Done);
    return Late::Next;
}

Late DummysLowTrumpPlanningAceQueenSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, o = OpeningLd.Suit;
    if (!AdvancedLevel() || Done || f.IsDecl || Partners(t, 1) < kQueen || !OwnHoldsAtLeast(t, 3) || !f.MoreTrumps) return Late::Next;
    if (f.CardsPlayed != 1 || !BelowSlamContract() || !IsSuit(o) || o == t || !PartnerVoidIn(o) || Mine(o, 1) >= kTen || !OwnHoldsAtLeast(o, 4))
        return Late::Next;
    if (SideTrumpLen != 8 || !SolidTrumps) return Late::Next;
    const i32 c = FindSuitToCash(t);
    if (!IsSuit(c) || Mine(c, 1) != kAce || Mine(c, 2) != kQueen || PartnerVoidIn(c) || RankAccountedForInSuit(c, kKing)) return Late::Next;
    TrumpAtDummysLength(f);
    Done = true;
    PlanHoldF = false;
    SetDeclarerLeadPlan(f.Partner, c, true);
    PlanSuits[0] = c;
    PlanActiveF = true;
    return Late::Next;
}

Late LowFromLengthInPartnersVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || PartnerVoidIn(t) || !f.MoreTrumps || f.CardsPlayed >= 5 || !BelowSlamContract()) return Late::Next;
    const i32 v = FirstPartnerVoidSuit();
    if (!IsSuit(v) || v == t || !OwnHoldsAtLeast(v, 3) || Mine(v, 1) >= kTen || PlayedCountOf(v) >= 5 || FindSuitToCash(t) <= 0) return Late::Next;
    ChosenSuit = v;
    ChosenCardIdx = OwnHeld(v);
    Done = true;
    PlanHoldF = false;
    return Late::Next;
}

Late KingFromKQDoubletonBesidePartnersAKQ(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !f.MoreTrumps || f.CardsPlayed >= 5 || !BelowSlamContract() || SideTrumpLen != 8 || !SolidTrumps) return Late::Next;
    if (SideTrumpHonourCount() != 4 || RankAccountedFor(kTen) || !PartnerShorterInSuit() || !OppsDefeatWith(2, false)) return Late::Next;
    if (!FindVoidSideSuit() || !PartnerVoidIn(ChosenSuit) || PartnerLacksMasterOutside(t, true)) return Late::Next;
    const i32 m = ChosenSuit;
    if (!HoldsExactly(CurPartner(), m, 3) || Partners(m, 3) != kQueen || !OwnHoldsAtLeast(m, 4)) return Late::Next;
    if (!FindKQDoubletonSuit() || PlayedCountOf(ChosenSuit) != 0 || RankAccountedForInChosen(kAce)) return Late::Next;
    ChosenCardIdx = 1;
    Done = true;
    PlanHoldF = false;
    return Late::Next;
}

Late SlamTopWithPartnersMasterTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !SlamContract() || !SolidTrumps || !PartnerHoldsAtLeast(t, 2) || Partners(t, 2) >= kTen || Mine(t, 2) < kTen) return Late::Next;
    if (!PartnerTopTrumpIsWinner() || !HasMasterInOtherSideSuit(true, false)) return Late::Next;
    if (Mine(t, 3) >= kTen && !PartnerHoldsAtLeast(t, 3)) return Late::Next;
    draw_terms::DecideIfChosen(Done, ChooseTopCard(true) != 0);
    return Late::Next;
}

Late CashSideSuitWhileDummyKeepsAKQ(bool& Done, Fact& f)
{
    const i32 c = CurSuit, w = ShortWeakSuit;
    if (Done || f.CardsPlayed >= 5 || !HoldsCurSuit() || f.IsDecl || !SideHasMasterCard() || !f.MoreTrumps) return Late::Next;
    if (!PartnerShorterInSuit() || SideTrumpLen != 8 || !SolidTrumps || PlayedCountOf(c) < 5 || DealtCountOf(c) != 4) return Late::Next;
    if (!IsSuit(w) || PlayedCountOf(w) > 1 || Mine(w, 1) >= kKing || Partners(w, 1) >= kKing) return Late::Next;
    const i32 s = FindSuitToCash(c);
    if (!IsSuit(s) || !PartnerVoidIn(s) || !FindPartnerAKQSuit() || !OwnHoldsAtLeast(s, 1)) return Late::Next;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    Done = true;
    return Late::Next;
}

using LateRule = Late (*)(bool&, Fact&);

constexpr LateRule kBlockBLater[] = {
    SlamDummysLowTrumpTowardQueen,
    FinesseSuitCardRules,
    TopTowardPartnersShorterWinner,
    LowTowardPartnersMasterDoubletonTrump,
    DummysLowTrumpPlanningAceQueenSuit,
    LowFromLengthInPartnersVoid,
    KingFromKQDoubletonBesidePartnersAKQ,
    SlamTopWithPartnersMasterTrump,
    CashSideSuitWhileDummyKeepsAKQ,
};

void BlockB(bool& Decided, Fact& f)
{
    ChosenSuit = f.Trumps;
    for (RuleFn<Fact> rule : kBlockBFirst)
        if (rule(Decided, f)) return;
    for (LateRule rule : kBlockBLater)
        if (rule(Decided, f) == Late::EndBlock) return;
}

} // namespace

DrawStep LateTrumpHonoursLongFit(bool& Decided, TDrawTrumpFacts& f)
{
    if (Decided) return DrawStep::Next;
    ChosenSuit = f.Trumps;
    bool ended = false;
    for (RuleFn<Fact> rule : kBlockA)
        if (rule(Decided, f)) {
            ended = true;
            break;
        }
    if (!ended && !LeadCurrentSuitThenRefine(Decided, f))
        for (RuleFn<Fact> rule : kBlockAAlternatives)
            if (rule(Decided, f) && Decided) break;
    if (!Decided) BlockB(Decided, f);
    // A card the cursors name from a slot the leader does not fill (a test
    // moved ChosenSuit before an action that reads it) is not led: nothing
    // is decided, and the later blocks choose.
    if (Decided && !NamedCardHeld()) Decided = false;
    return DrawStep::Next;
}

} // namespace kestrix
