// The master group's closing rules and its default: hand-overs to the
// long-suit rules and to the card rules of the suit led, dummy's slam plans
// at trick 2, cashing the masters of the suit led and of partner's void, and
// at last the top trump (or the second trump beside partner's equal honour).
// The middle block ends here in every case.
#include "core/auction_position.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/draw_trumps/middle_block_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_trick_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_plan_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace middle_terms;

// Hands on to the later lead rules; the block ends whether or not they
// decide.
bool HandOnToLongSuitThroughPartnersEntry(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSix() || SideTrumpLen < 9 || SideTrumpHonourCount() != 5 || !PartnerTopIsWinner(false)) return false;
    if (!IsRankAt(false, 1, kEight) && !IsRankAt(true, 1, kEight)) return false;
    if (!RankAccountedForInSuit(t, kNine) || !IHold(t, 4) || !HeHolds(f, t, 5) || !IsSuit(FindSuitToCash(t))) return false;
    if (CountSideSuitWinners() >= 2 || !FindDoubletonToPartnerWinner() || !FindLongSuitSideAKNoQ() || TwoSuitsMakeContract()) return false;
    if (!PartnerSideSuitEntry() || !FindSuitPartnerTopWins(0)) return false;
    PlanSuits[0] = ChosenSuit;
    PlanHoldF = false;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool LowestTrumpByCountFiveHonours(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen < 8 || SideTrumpHonourCount() != 5 || PlayedRankOf(t, 2) != 0) return false;
    if (!IHold(t, 2) || Mine(t, 1) < kTen || Mine(t, 2) >= kNine) return false;
    return CountedSlotOf(t, BidSeatTrumpLen(), Done);
}

bool SmallSlamTrickTwoLowestOfLedSuit(bool& Done, Fact& f)
{
    const i32 led = f.LedSuit;
    if (f.CardsPlayed != 1 || ContractLevelChar() != '6' || SideTrumpLen != 8 || !SolidTrumps || SideTrumpHonourCount() != 4) return false;
    if (!(RankAccountedFor(kNine) || RankAccountedFor(kJack)) || !NoTrumpPlayed(f) || !IsSuit(led) || HeHolds(f, led, 1)) return false;
    if (!IHold(led, 3) || Mine(led, 1) >= kTen || HasMasterIn(led) || LongestSideLongSuit(true) == 0) return false;
    return LowestByCount(led, Done);
}

bool SmallSlamCashMasterInPartnersVoidOneTrumpLeft(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || f.CardsPlayed >= 5 || ContractLevelChar() != '6' || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (SideTrumpHonourCount() != 4 || !RankAccountedFor(kNine) || PlayedRankOf(t, 1) < kNine || !OwnHoldsExactly(t, 1)) return false;
    if (OppsDefeatWith(1, false) || !FindVoidSideSuit() || !FindSideSuitPartnerVoid() || !HasMasterIn(ChosenSuit)) return false;
    return DecideHeldTop(Done);
}

bool DummyTrickTwoLowInLongSuitTowardVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || f.CardsPlayed != 1 || f.IsDecl || ContractLevelChar() < '5' || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (SideTrumpHonourCount() != 3 || !NoTrumpPlayed(f) || !OwnHoldsExactly(t, 1) || His(f, t, 5) < kEight || RankAccountedFor(kJack)) return false;
    if (OppsDefeatWith(1, false) || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit) || ChosenSuit != DummyShape.LongSuit) return false;
    return DecideLowestCard(Done);
}

bool SmallSlamDummyLowestOfKingHighLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (CurSuit != t || f.CardsPlayed != 1 || f.IsDecl || ContractLevelChar() != '6' || SideTrumpLen != 9 || !SolidTrumps) return false;
    if (SideTrumpHonourCount() != 5 || !NoTrumpPlayed(f) || DealtCountOf(t) != 2 || Mine(t, 1) < kNine || OppsDefeatWith(1, false)) return false;
    if (FindSideSuitPartnerVoid() || !FindVoidSideSuit() || PartnerTopIsWinner(true) || !IsSuit(l) || l == t) return false;
    if (!IHold(l, 6) || Mine(l, 1) != kKing || HeHolds(f, l, 2) || His(f, l, 1) >= kKing || !IsSuit(FindSuitToCash(l))) return false;
    return LowestByCount(l, Done);
}

bool SmallSlamLowInKingQueenOppositeBareAce(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || f.CardsPlayed != 1 || f.IsDecl || ContractLevelChar() != '6' || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (SideTrumpHonourCount() != 4 || !NoTrumpPlayed(f) || OppsDefeatWith(1, false) || FindSideSuitPartnerVoid() || DummyShape.LongSuit != 0) return false;
    if (!FindKQxSuit() || !HeHoldsExactly(f, ChosenSuit, 1) || His(f, ChosenSuit, 1) != kAce || IsSuit(FindSuitToCash(t))) return false;
    return DecideLowestCard(Done);
}

bool SmallSlamDummyCashesPlannedMaster(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || f.CardsPlayed < 4 || f.IsDecl || ContractLevelChar() != '6' || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (PlayedRankOf(t, 6) == 0 || OppsDefeatWith(1, false) || !FindSideSuitPartnerVoid() || DummyShape.LongSuit != 0) return false;
    const i32 s = ChosenSuit;
    if (!HasMasterIn(s) || s == t || IsSuit(FindSuitToCash(s)) || LeadPlan.DeclSuit != s || LeadPlan.DeclSeat != CurSeat) return false;
    if (!DecideHeldTop(Done)) return false;
    ClearPlanRec(1);
    return true;
}

bool DummyLowInLongAceKingSuitTowardDoubletonHonour(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, weak = ShortWeakSuit;
    if (CurSuit != t || f.CardsPlayed >= 4 || f.IsDecl || !BelowSix() || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (PlayedRankOf(t, 5) != 0 || OppsDefeatWith(1, false) || DummyShape.LongSuit != 0 || DealtCountOf(t) > 2 || !IHold(t, 1)) return false;
    if (!IsSuit(weak) || IHold(weak, 2) || !HeHolds(f, weak, 2) || !FindLongSuitSideAKNoQ() || ChosenSuit == weak) return false;
    if (!FindSuitMissingOnlyAK() || HeHolds(f, ChosenSuit, 3) || His(f, ChosenSuit, 1) < kTen) return false;
    return DecideLowestCard(Done);
}

bool CashMasterOfLedSuitInPartnersVoid(bool& Done, Fact& f)
{
    const i32 led = f.LedSuit;
    if (CurSuit != f.Trumps || !IsSuit(led) || led == f.Trumps || HeHolds(f, led, 1) || !HasMasterIn(led)) return false;
    if (PlayedRankOf(led, 5) != 0 || IsSuit(FindSuitToCash(led)) || OppOutOfSuitOf(led)) return false;
    ChosenSuit = led;
    return DecideHeldTop(Done);
}

bool DummyPlansRuffInDeclarersHand(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || CurSuit != t || f.CardsPlayed >= 3 || f.IsDecl || !BelowSix() || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (PlayedRankOf(t, 4) != 0 || !RhoOutOfTrumps() || !FindSideSuitPartnerVoid()) return false;
    const i32 s = ChosenSuit;
    if (s != ShortWeakSuit || s != DummyShape.LongSuit || s == t || HasMasterIn(s) || FindSuitToCash(s) != t) return false;
    if (!PartnerSideSuitEntry() || !FindSuitPartnerTopWins(0) || CountSideSuitWinners() != 1) return false;
    if (!OwnHoldsExactly(ChosenSuit, 3) || Mine(ChosenSuit, 2) != kQueen || !DecideLowestCard(Done)) return false;
    PlanHoldF = true;
    PlanSuits[0] = t;
    RuffPlanSuit = t;
    RuffPlanF = true;
    return true;
}

bool DummyTrumpLeadBeforeRunningLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (!SolidTrumps || f.IsDecl || CurSuit != t || !BelowSix() || SideTrumpHonourCount() != 4 || PlayedRankOf(t, 1) < kTen) return false;
    if (Mine(t, 1) < kTen || Mine(t, 2) >= kNine || HisLowestTrump(f) >= Mine(t, 1)) return false;
    if (!IsSuit(l) || l != LongFitSuit || l == t || PlayedRankOf(t, 5) != 0 || Mine(l, 2) < kTen || CountSideNinesUp(l) < 4) return false;
    if (PlayedRankOf(l, 1) != 0 || IsSuit(FindSuitToCash(l))) return false;
    return DecideLowOrTop(Done);
}

bool SmallSlamLowToEntryLhoOutOfSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (!AdvancedLevel() || !SolidTrumps || f.IsDecl || CurSuit != t || ContractLevelChar() != '6' || SideTrumpHonourCount() < 4) return false;
    if (PlayedRankOf(t, 1) < kTen || !IHold(t, 1) || !IsSuit(l) || l == t || LongFitSuit != t || PlayedRankOf(t, 5) != 0) return false;
    if (CountSideNinesUp(l) != 0 || PlayedRankOf(l, 3) < kTen || IsSuit(FindSuitToCash(l))) return false;
    if (!FindVoidSideSuit() || !HeHolds(f, ChosenSuit, 2) || PartnerTopIsWinner(true)) return false;
    if (SideSuitLenOf(ChosenSuit) + PlayedCountOf(ChosenSuit) != 12 || !LhoOutOfChosenSuit()) return false;
    if (!PartnerSideSuitEntry() || OppsDefeatWith(1, false)) return false;
    return DecideLowestCard(Done);
}

// Hands on to the card rules of the suit led; the block ends whether or
// not they decide.
bool ShortFitHandOnToLedSuitCardRules(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (!AdvancedLevel() || SolidTrumps || f.IsDecl || CurSuit != t || !BelowSix() || SideTrumpHonourCount() >= 2) return false;
    if (HoldsTopTrump(false) || !HoldsTopTrump(true) || PartnerTopTwoAreWinners() || PlayedRankOf(t, 3) < kTen || !IHold(t, 1)) return false;
    if (!IsSuit(l) || l == t || LongFitSuit == t || PlayedRankOf(t, 7) == 0 || !PartnerSideSuitEntry() || OppsDefeatWith(1, false)) return false;
    if (!OppOutOfSuitOf(t) || SideTrumpLen != 8 || !OppsHoldTrumpCount(2)) return false;
    if (!FindFinesseTowardPartner(true) || CurSuit != f.LedSuit || CurSuit == t || CombinedSuitLen() >= 7 || !PartnerSameLenInSuit()) return false;
    LeadCdInSuitRules(Done);
    return true;
}

bool TrickTwoJackFromKingJackInLongFit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, lf = LongFitSuit;
    if (!AdvancedLevel() || f.CardsPlayed != 1 || SideTrumpHonourCount() != 5 || CurSuit != t || !BelowSix() || !IHold(t, 1)) return false;
    if (DummyShape.LongSuit != 0 || SideTrumpLen != 8 || !IsSuit(lf) || lf == t || PlayedRankOf(t, 2) != 0) return false;
    if (!FindVoidSideSuit() || HeHolds(f, ChosenSuit, 1)) return false;
    if (Mine(lf, 1) != kKing || Mine(lf, 2) != kJack || !IHold(lf, 5) || His(f, lf, 1) >= kJack) return false;
    if (!PartnerSideSuitEntry() || ChosenSuit == lf) return false;
    return CountedSlotOf(lf, 2, Done);
}

bool SlamCashSingletonAceBeforeLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (!SolidTrumps || f.IsDecl || CurSuit != t || !SlamContract() || SideTrumpHonourCount() < 4 || !NoTrumpPlayed(f)) return false;
    if (!IsSuit(l) || l == t || !FindSingletonAce(false) || HeHolds(f, ChosenSuit, 1) || !IsSuit(FindSuitToCash(ChosenSuit))) return false;
    if (!IHold(l, 6) || Mine(l, 2) != kQueen || RankAccountedForInSuit(l, kAce) || PlayedRankOf(l, 1) != 0) return false;
    if (CombinedSuitLenOf(l) < 8 || !HeHolds(f, l, 2)) return false;
    return DecideHeldTop(Done);
}

bool SmallSlamCashLedMasterBothTrumpsAndOneSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() != '6' || PlanHoldF || CurSuit != t || SideTrumpLen != 8 || SolidTrumps || !LhoOutOfTrumps()) return false;
    if (!HasTrumpsAndOneSideSuit(true) || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (s != LeadCard.Suit || !HasMasterIn(s) || PlayedRankOf(s, 8) != 0 || !LhoOutOfSuitOf(s)) return false;
    if (PlayedCountOf(s) + BidSeatChosenSuitLen() >= 12 || HeHolds(f, s, 1) || !HeHolds(f, t, 1)) return false;
    if (Mine(t, BidSeatTrumpLen()) >= His(f, t, 1) || !DecideHeldTop(Done)) return false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, s, true);
    return true;
}

bool CashKingOfLongSuitAfterRhosAceLead(bool& Done, Fact& f)
{
    if (f.CardsPlayed != 3 || RankAccountedForInSuit(f.Trumps, kQueen) || !BelowSix() || SideTrumpHonourCount() != 4) return false;
    if (!IsTrumpSideLongSuit() || !OppsDefeatWith(2, false) || CountAcesSideOrPlayed() != 3) return false;
    if (RhoLetter() != OpeningLd.Leader || OpeningLd.Rank != kAce || !LhoIsPassedHand() || !FindKingLongSuitAceOut()) return false;
    return DecideHeldTop(Done);
}

bool TopTrumpOnceLongGoodSuitsAceFell(bool& Done, Fact& f)
{
    if (LongFitSuit != 0 || !IsSuit(LongGoodSuit) || PlayedRankOf(LongGoodSuit, 1) != kAce) return false;
    ChosenSuit = f.Trumps;
    if (!DecideHeldTop(Done)) return false;
    FinesseSuit = f.Trumps;
    return true;
}

bool DummyDrawsWhileLongSuitStands(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (LongFitSuit != t || f.IsDecl || CurSuit != t || PlayedRankOf(t, 4) == 0 || SideTrumpLen != 8) return false;
    if (!IsSuit(l) || HeHolds(f, l, 1) || Mine(t, 1) < kJack || !IHold(t, 2) || !PartnerTopIsWinner(false) || !PartnerTopTwoAreWinners()) return false;
    if (!HasMasterIn(l) || PlayedRankOf(l, 8) != 0 || OppOutOfCurSuit() || OppOutOfSuitOf(l)) return false;
    return DecideLowOrTop(Done);
}

// The last rule ends the block in every case. A leader void in trumps is
// given no card here: the slot would be empty, and the lead is left to the
// later rules and, failing them, to the dispatcher's closing choice.
bool TopTrumpOrSecondBesidePartnersEqual(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    ChosenSuit = t;
    if (!DecideHeldTop(Done)) return true;
    if (Prefs.Basic || RuffPlanF || SolidTrumps || !IsTrumpSideLongSuit()) return true;
    if (Mine(t, 1) < kJack || !IHold(t, 2) || Mine(t, 2) >= kJack || His(f, t, 2) < kJack || HisLowestTrump(f) >= Mine(t, 2)) return true;
    if (AreRanksEquivalent(His(f, t, 2), Mine(t, 2)) && PartnerTopIsWinner(true) && OppTopTrumpJackPlus()) ChosenCardIdx = 2;
    return true;
}

constexpr RuleFn<Fact> kMasterGroupLastRules[] = {
    HandOnToLongSuitThroughPartnersEntry,
    LowestTrumpByCountFiveHonours,
    SmallSlamTrickTwoLowestOfLedSuit,
    SmallSlamCashMasterInPartnersVoidOneTrumpLeft,
    DummyTrickTwoLowInLongSuitTowardVoid,
    SmallSlamDummyLowestOfKingHighLongSuit,
    SmallSlamLowInKingQueenOppositeBareAce,
    SmallSlamDummyCashesPlannedMaster,
    DummyLowInLongAceKingSuitTowardDoubletonHonour,
    CashMasterOfLedSuitInPartnersVoid,
    DummyPlansRuffInDeclarersHand,
    DummyTrumpLeadBeforeRunningLongSuit,
    SmallSlamLowToEntryLhoOutOfSuit,
    ShortFitHandOnToLedSuitCardRules,
    TrickTwoJackFromKingJackInLongFit,
    SlamCashSingletonAceBeforeLongSuit,
    SmallSlamCashLedMasterBothTrumpsAndOneSuit,
    CashKingOfLongSuitAfterRhosAceLead,
    TopTrumpOnceLongGoodSuitsAceFell,
    DummyDrawsWhileLongSuitStands,
    TopTrumpOrSecondBesidePartnersEqual,
};

} // namespace

DrawStep MasterGroupDefault(bool& Decided, TDrawTrumpFacts& f)
{
    if (!MiddleBlockOpen(Decided, f)) return DrawStep::Next;
    RunMiddleRules(kMasterGroupLastRules, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
