// The trump-drawing chain where the trumps are also the side's longest fit
// and the declarer holds more of them than dummy: which trump to lead (top,
// low, the queen, the third or fourth), and when to cross to partner's long
// suit or give partner a ruff first. Three chains, each ended by the first
// rule that fires; a decision in the first two goes on at the group of
// strong trumps and singleton leads.
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_terms.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/draw_trump_side_finders.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/long_fit_plan_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;

using draw_terms::TrumpsAreLongFit;
bool DeclarerLonger(const Fact& f) { return f.IsDecl && BidSeatTrumpLen() > DummyTrumpLen(); }
bool TrumpsPlayedFewerThan(const Fact& f, i32 n) { return PlayedRankOf(f.Trumps, n) == 0; }
i32 Mine(i32 s, i32 k) { return OwnRank(s, k); }
i32 Partners(i32 s, i32 k) { return PartnerRankOf(s, k); }
i32 LowestTrump(const Fact& f) { return OwnRank(f.Trumps, OwnHeld(f.Trumps)); }
// Dummy's long suit when it is a side suit, 0 otherwise.
i32 DummySideLongSuit(const Fact& f)
{
    const i32 d = DummyLongSuit();
    return IsSuit(d) && d != f.Trumps ? d : 0;
}
// The leader's lowest card of `s`, decided when it holds one.
bool LowestOf(bool& Done, i32 s)
{
    if (!IsSuit(s) || !OwnHoldsAtLeast(s, 1)) return false;
    ChosenSuit = s;
    ChosenCardIdx = OwnHeld(s);
    Done = true;
    return true;
}
void PlanSuitOfLeader(i32 s, bool mark)
{
    PlanSuits[0] = s;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, s, mark);
}

// --- Chain A.

bool FirstLeadLowInSuitLedNotingPartnersTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || f.CardsPlayed != 1 || !TrumpsPlayedFewerThan(f, 2) || Mine(t, 1) != kAce || !DeclarerLonger(f)) return false;
    if (Partners(t, 2) >= kTen || (!PartnerHoldsAtLeast(t, 2) && Partners(t, 1) >= kJack)) return false;
    if (!NoPartnerEntryLeaderLongerShared() || ChosenSuit != LeadCard.Suit || !DecideLowestCard(Done)) return false;
    CurSuit = ChosenSuit;
    NoteSuitForSide();
    SeatSuitMemo.Seat = f.Partner;
    SeatSuitMemo.Suit = t;
    PlanHoldF = false;
    return true;
}

bool PartnerRuffsTheWeakSuit(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !TrumpsPlayedFewerThan(f, 2) || DealtRankOf(f.Trumps, 5) < kNine || Partners(f.Trumps, 1) < kNine) return false;
    if (!f.MoreTrumps || FindLongSuitWithTopHonours() || !FindSharedSuitLackingMaster(false) || OppsDefeatWith(1, false)) return false;
    return FindWeakSuitPartnerVoid() && DecideLowestCard(Done);
}

bool RuffInPartnersHandQueenSecond(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || !TrumpsPlayedFewerThan(f, 2) || SideTrumpLen > 9 || Mine(t, 2) != kQueen || !PartnerHoldsAtLeast(t, 2)) return false;
    if (RankAccountedForInSuit(t, kKing) || FindSuitToPartnerWinner() || HasMasterInAnySuit(true) || !FindSideSuitPartnerVoid()) return false;
    const i32 v = ChosenSuit;
    if (PlayedCountOf(v) >= 8 || OppOutOfSuitOf(v)) return false;
    return LowestOf(Done, v);
}

bool TrumpTenFromAceTenOppositeHighDoubleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || !TrumpsPlayedFewerThan(f, 2) || Mine(t, 1) != kAce || Mine(t, 3) != kTen || Partners(t, 1) < kJack) return false;
    if (!DeclarerLonger(f) || !HoldsExactly(f.Partner, t, 2) || Partners(t, 2) >= kTen || SideTrumpLen < 9) return false;
    if (!FindSuitPartnerCanRun() || LowestTrump(f) >= Partners(t, 2) || RankAccountedForInSuit(t, kKing)) return false;
    ChosenSuit = t;
    ChosenCardIdx = 3;
    Done = true;
    return true;
}

bool SlamQueenOfAceQueenTowardDummysSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummySideLongSuit(f);
    if (!AdvancedLevel() || !SlamContract() || f.CardsPlayed >= 3 || !TrumpsAreLongFit(f) || !TrumpsPlayedFewerThan(f, 2)) return false;
    if (Mine(t, 5) != kTen || !DeclarerLonger(f) || LowestTrump(f) >= Partners(t, 1) || !PartnerHoldsAtLeast(t, 3)) return false;
    if (SideTrumpLen < 9 || DummyShape.HCP >= 4 || !IsSuit(d) || !PartnerHoldsAtLeast(d, 5)) return false;
    if (!HoldsExactly(CurSeat, d, 2) || Mine(d, 1) != kAce || Mine(d, 2) != kQueen || LongestSideLongSuit(true) != d) return false;
    if (SideDealtTopHonours(d, true) || FindOtherSideAKQSuit()) return false;
    ChosenSuit = d;
    ChosenCardIdx = 2;
    Done = true;
    SeatSuitMemo.Seat = CurSeat;
    SeatSuitMemo.Suit = t;
    return true;
}

bool LowDoubletonOppositePartnersKQ(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || f.CardsPlayed >= 3 || !TrumpsAreLongFit(f) || !SolidTrumps || Mine(t, 1) < kQueen || Mine(t, 1) <= Partners(t, 1)) return false;
    if (PartnerVoidIn(t) || !TrumpsPlayedFewerThan(f, 1) || !FindPartnerKQSuit()) return false;
    const i32 k = ChosenSuit;
    if (PartnerLacksMasterOutside(k, false) || PlayedCountOf(k) != 0 || !HoldsExactly(CurSeat, k, 2) || Mine(k, 1) >= kJack) return false;
    if (!LowestOf(Done, k)) return false;
    PlanSuits[0] = k;
    PlanActiveF = true;
    LeadPlan.DeclSuit = k;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool GameRuffInPartnersShortSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, level = ContractLevelChar();
    if ((level != '4' && level != '5') || !TrumpsAreLongFit(f) || !TrumpsPlayedFewerThan(f, 2) || Mine(t, 1) != kAce) return false;
    if (AreRanksEquivalent(kAce, Partners(t, 1)) || !DeclarerLonger(f) || !PartnerHoldsAtLeast(t, 2) || Partners(t, 2) >= kTen) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit) || CombinedChosenSuitLen() >= 6) return false;
    return LowestOf(Done, ChosenSuit);
}

constexpr RuleFn<Fact> kChainA[] = {
    FirstLeadLowInSuitLedNotingPartnersTrumps,
    PartnerRuffsTheWeakSuit,
    RuffInPartnersHandQueenSecond,
    TrumpTenFromAceTenOppositeHighDoubleton,
    SlamQueenOfAceQueenTowardDummysSuit,
    LowDoubletonOppositePartnersKQ,
    GameRuffInPartnersShortSuit,
};

// --- Chain B.

bool LowInSuitLedAfterQueenOpening(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || SideTrumpLen != 8 || f.CardsPlayed != 1 || !BelowSlamContract() || OpeningLd.Rank != kQueen || !SolidTrumps) return false;
    if (!PlanAceSuitPartnerShort() || ChosenSuit != LeadCard.Suit) return false;
    return LowestOf(Done, ChosenSuit);
}

// The declarer's Q third of trumps opposite partner's top trump of `top`.
bool QueenThirdOppositePartner(const Fact& f, i32 top)
{
    return TrumpsAreLongFit(f) && f.IsDecl && Mine(f.Trumps, 3) == kQueen && DeclarerLonger(f) && Partners(f.Trumps, 1) == top;
}

bool TopTrumpBeforeBareAce(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!QueenThirdOppositePartner(f, kJack) || !PartnerHoldsAtLeast(t, 2) || Partners(t, 2) > kFive || LowestTrump(f) <= Partners(t, 2)) return false;
    if (!FindSingletonAce(false) || !PartnerTopIsWinner(true) || FindPartnerEntry(true)) return false;
    return draw_terms::DecideIfChosen(Done, ChooseTopCard(true) != 0);
}

bool SlamFourthTrumpTowardDummysSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummySideLongSuit(f);
    if (!SmallSlamContract() || !TrumpsAreLongFit(f) || f.CardsPlayed >= 3 || !f.IsDecl || Mine(t, 3) != kQueen || !DeclarerLonger(f)) return false;
    if (Partners(t, 2) != kTen || !PartnerHoldsAtLeast(t, 3) || !IsSuit(d) || OwnHoldsAtLeast(d, 1) || Partners(d, 4) < kEight) return false;
    if (PlayedRankOf(d, 1) != kAce || !PartnerLacksMasterOutside(d, false) || Mine(t, 4) == 0) return false;
    ChosenSuit = t;
    ChosenCardIdx = 4;
    Done = true;
    PlanSuits[0] = d;
    PlanActiveF = true;
    LeadPlan.DeclSuit = d;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

bool LowTowardPartnersKxJSingletonSuit(bool& Done, Fact& f)
{
    if (!QueenThirdOppositePartner(f, kJack) || f.CardsPlayed >= 3 || !FindSideSingleton()) return false;
    const i32 x = ChosenSuit;
    if (Mine(x, 1) >= kJack || Partners(x, 1) != kKing || Partners(x, 3) != kJack) return false;
    return LowestOf(Done, x);
}

bool LowTrumpQueenThirdOppositeJack(bool& Done, Fact& f)
{
    if (!QueenThirdOppositePartner(f, kJack)) return false;
    return draw_terms::DecideIfChosen(Done, ChooseLowestCard(true) != 0);
}

bool UnblockLongSuitWithPartnersTrumpEntry(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!f.MoreTrumps || !PartnerHoldsAtLeast(t, 2) || !OwnHoldsAtLeast(t, 2) || !UnblockLongSuitTrumpEntry()) return false;
    const i32 s = ChosenSuit;
    const bool keepSuit = PlayedCountOf(t) >= 4 && PlayedCountOf(s) == 0 && Mine(s, 2) >= kQueen && CombinedChosenSuitLen() >= 8;
    if (!keepSuit) ChosenSuit = t;
    return DecideHeldTop(Done);
}

// The declarer's Q second of trumps opposite partner's J-x with the trump
// ace gone.
bool QueenSecondAceGone(const Fact& f)
{
    const i32 t = f.Trumps;
    return f.IsDecl && f.MoreTrumps && PlayedRankOf(t, 1) == kAce && Mine(t, 2) == kQueen && DeclarerLonger(f)
           && Partners(t, 1) == kJack && PartnerHoldsAtLeast(t, 2);
}

bool SlamFinesseInPartnersKQTenSingletonSuit(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !SmallSlamContract() || SideTrumpLen != 9 || !SolidTrumps || !QueenSecondAceGone(f) || !FindSideSingleton()) return false;
    const i32 x = ChosenSuit;
    if (PlayedCountOf(x) != 0 || Partners(x, 1) != kKing || Partners(x, 2) != kQueen || Partners(x, 3) != kTen || Mine(x, 1) >= kTen) return false;
    if (!LowestOf(Done, x)) return false;
    FinesseSuit = x;
    PlanHoldF = false;
    return true;
}

bool TopTrumpRecordingTheTrumpPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!QueenSecondAceGone(f) || !SolidTrumps || SideTrumpLen < 9 || !RankAccountedForInSuit(t, kJack) || LowestTrump(f) >= kTen) return false;
    if (PartnerLacksMasterOutside(CurSuit, false) || (OppsHoldTrumpCount(1) && PartnerTopTrumpIsWinner())) return false;
    ChosenSuit = t;
    if (!DecideHeldTop(Done)) return false;
    SetDeclarerLeadPlan(CurSeat, t, true);
    RuffPlanF = false;
    return true;
}

bool SlamSecondLowestTrumpUnderPartners(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummySideLongSuit(f), low = OwnHeld(t);
    if (!SmallSlamContract() || !f.MoreTrumps || TrumpsAreLongFit(f) || Mine(t, 2) != kQueen || !DeclarerLonger(f) || !PartnerHoldsAtLeast(t, 2)) return false;
    if (!IsSuit(d) || OwnHoldsAtLeast(d, 1) || Partners(d, 3) < kEight || PlayedRankOf(d, 1) != kAce || !PartnerLacksMasterOutside(d, false)) return false;
    if (low < 2 || Mine(t, low) >= Partners(t, 2) || Mine(t, low - 1) >= Partners(t, 1)) return false;
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    ChosenCardIdx -= 1;
    return true;
}

bool LowTrumpQueenSecondOppositeJack(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !QueenSecondAceGone(f)) return false;
    return draw_terms::DecideIfChosen(Done, ChooseLowestCard(true) != 0);
}

bool TopTrumpPlanningDummysSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummySideLongSuit(f);
    if (!TrumpsAreLongFit(f) || SideTrumpLen >= 10 || !f.MoreTrumps || !SolidTrumps || Mine(t, 2) < kQueen || !DeclarerLonger(f)) return false;
    if (Partners(t, 1) < kQueen || !IsSuit(d) || Partners(d, 2) != kKing || !PartnerHoldsAtLeast(d, 6) || Partners(d, 3) >= kTen) return false;
    if (!HoldsExactly(CurSeat, d, 1) || SideDealtTopHonours(d, false)) return false;
    ChosenSuit = t;
    if (!DecideHeldTop(Done)) return false;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = CurSeat;
    PlanSuits[0] = d;
    return true;
}

bool RuffSuitWhoseKingFell(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, w = ShortWeakSuit, d = DummySideLongSuit(f);
    if ((f.CardsPlayed != 2 && f.CardsPlayed != 3) || !IsSuit(w) || Partners(w, 1) != kAce || Partners(w, 2) >= kJack) return false;
    if (Mine(w, 1) >= kJack || !BelowSlamContract() || !TrumpsAreLongFit(f) || Mine(t, 2) != kKing || !DeclarerLonger(f)) return false;
    if (SideTrumpHonourCount() != 5 || !IsSuit(d) || d == LeadCard.Suit || !PartnerHoldsAtLeast(d, 6) || Partners(d, 3) < kNine) return false;
    if (DealtCountOf(d) > 1 || Partners(t, 1) < kQueen || Partners(t, 2) < kTen || !RankAccountedForInSuit(t, kNine)) return false;
    if (!FindSideSuitPartnerVoid()) return false;
    const i32 v = ChosenSuit;
    if (DealtCountOf(v) < 4 || PlayedRankOf(v, 2) != kKing || PlayedCountOf(v) < 8 || v == w || HasMasterIn(v)) return false;
    if (!LowestOf(Done, v)) return false;
    PlanHoldF = false;
    SetDeclarerLeadPlan(CurSeat, v, true);
    return true;
}

bool SlamTopTrumpBeforeAceHonourDoubleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || !SmallSlamContract() || Mine(t, 2) != kKing || !DeclarerLonger(f) || Partners(t, 1) != kQueen || Partners(t, 2) >= kTen) return false;
    if (Mine(t, 4) < kTen || PlayedCountOf(t) != 3 || SideTrumpLen != 9 || !LhoOutOfTrumps() || !OwnHoldsAtLeast(CurSuit, 1)) return false;
    if (!PartnerShorterInSuit() || !DummyTopTrumpOverLowTrump() || !FindAceHonourDoubletonQueenOut() || FindPartnerEntry(false)) return false;
    return draw_terms::DecideIfChosen(Done, ChooseTopCard(true) != 0);
}

bool FirstLeadTopOfShortWeakSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, w = ShortWeakSuit;
    if (!BelowSlamContract() || f.CardsPlayed != 1 || !IsSuit(w) || !TrumpsAreLongFit(f) || DealtRankOf(w, 2) != kKing || !DeclarerLonger(f)) return false;
    if (Partners(t, 1) != kQueen || !PartnerHoldsAtLeast(t, 2) || PartnerHoldsAtLeast(w, 3) || Mine(t, 5) != kNine || SideTrumpLen != 8) return false;
    ChosenSuit = w;
    return DecideHeldTop(Done);
}

bool ContinueSuitLedTowardPartnersVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = LeadCard.Suit;
    if (!TrumpsAreLongFit(f) || TrickMargin != 0 || !f.IsDecl || ShortWeakSuit != 0 || !SolidTrumps || SideTrumpHonourCount() < 4) return false;
    if (SideTrumpLen > 9 || f.CardsPlayed != 2 || !BelowSlamContract() || Mine(t, 2) != kKing || Partners(t, 1) < kQueen) return false;
    if (DealtCountOf(t) < 6 || !TrumpsPlayedFewerThan(f, 1) || !IsSuit(l) || PlayedCountOf(l) < 8) return false;
    if (!OwnHoldsAtLeast(l, 1) || !PartnerVoidIn(l) || HasMasterIn(l) || FindOtherSideAKQSuit()) return false;
    LowestOf(Done, l);
    if (OwnHoldsAtLeast(l, 2)) {
        PlanHoldF = false;
        SetDeclarerLeadPlan(CurSeat, l, true);
    }
    return true;
}

bool PreempterContinuesSuitLed(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = LeadCard.Suit;
    if (!AdvancedLevel() || f.CardsPlayed != 1 || !TrumpsAreLongFit(f) || PreemptBidder != BidLetter || Mine(t, 2) != kKing) return false;
    if (Partners(t, 1) != kQueen || ContractLevelChar() != '4' || !HasVoid() || !IsSuit(l) || l == t) return false;
    if (DealtRankOf(l, 2) != kQueen || PlayedRankOf(l, 2) != kKing || PartnerHoldsAtLeast(l, 2) || SideOvercaller() != BidLetter) return false;
    return LowestOf(Done, l);
}

// The declarer's K second of trumps opposite partner's queen.
bool KingSecondOppositeQueen(const Fact& f)
{
    return TrumpsAreLongFit(f) && f.IsDecl && Mine(f.Trumps, 2) == kKing && DeclarerLonger(f) && Partners(f.Trumps, 1) == kQueen;
}

bool EarlyLowInShortWeakSingleton(bool& Done, Fact& f)
{
    if (f.CardsPlayed >= 3 || !KingSecondOppositeQueen(f) || !BelowSlamContract() || !FindSideSingleton() || ChosenSuit != ShortWeakSuit) return false;
    const i32 w = ChosenSuit;
    if (PlayedCountOf(w) < 4 || HasMasterIn(w) || PartnerTopIsWinner(true)) return false;
    return LowestOf(Done, w);
}

bool TopTrumpWithPartnersKQxEight(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyLongSuit();
    if (!TrumpsAreLongFit(f) || !f.IsDecl || !TrumpsPlayedFewerThan(f, 1) || !DeclarerLonger(f) || Partners(t, 1) < kTen || Partners(t, 2) > kEight) return false;
    if (SideTrumpHonourCount() != 5 || !IsSuit(d) || d == CurSuit || !PartnerHoldsAtLeast(d, 5)) return false;
    if (Partners(d, 1) < kKing || Partners(d, 2) != kQueen || Partners(d, 4) != kEight) return false;
    if (!OwnHoldsAtLeast(d, 3) || Mine(d, 1) < kKing || Mine(d, 2) != kTen) return false;
    if (!HasMasterInOtherSideSuit(true, true) || ChosenSuit != d) return false;
    ChosenSuit = t;
    if (!DecideHeldTop(Done)) return false;
    SetDeclarerLeadPlan(CurSeat, t, false);
    PlanSuits[0] = t;
    PlanActiveF = true;
    return true;
}

bool RuffInPartnersShortTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || !TrumpsAreLongFit(f) || !f.IsDecl || SideTrumpHonourCount() != 5 || PartnerHoldsAtLeast(t, 3) || Partners(t, 2) > kEight) return false;
    if (!FindSideSingleton()) return false;
    const i32 x = ChosenSuit;
    if (!PartnerVoidIn(x) || HasMasterIn(x) || !HoldsTopTrump(true)) return false;
    return LowestOf(Done, x);
}

constexpr RuleFn<Fact> kChainB[] = {
    LowInSuitLedAfterQueenOpening,
    TopTrumpBeforeBareAce,
    SlamFourthTrumpTowardDummysSuit,
    LowTowardPartnersKxJSingletonSuit,
    LowTrumpQueenThirdOppositeJack,
    UnblockLongSuitWithPartnersTrumpEntry,
    SlamFinesseInPartnersKQTenSingletonSuit,
    TopTrumpRecordingTheTrumpPlan,
    SlamSecondLowestTrumpUnderPartners,
    LowTrumpQueenSecondOppositeJack,
    TopTrumpPlanningDummysSuit,
    RuffSuitWhoseKingFell,
    SlamTopTrumpBeforeAceHonourDoubleton,
    FirstLeadTopOfShortWeakSuit,
    ContinueSuitLedTowardPartnersVoid,
    PreempterContinuesSuitLed,
    EarlyLowInShortWeakSingleton,
    TopTrumpWithPartnersKQxEight,
    RuffInPartnersShortTrumps,
};

// --- Chain C.

bool LowTrumpKingSecondOppositeQueen(bool& Done, Fact& f)
{
    if (!KingSecondOppositeQueen(f)) return false;
    return draw_terms::DecideIfChosen(Done, ChooseLowestCard(true) != 0);
}

bool FirstLeadCashShortSuitsWinnerAsPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || f.CardsPlayed != 1 || !TrumpsAreLongFit(f) || !DeclarerLonger(f)) return false;
    if (!PartnerHoldsAtLeast(t, 2) || PartnerHoldsAtLeast(t, 4) || Partners(t, 2) < kTen || SideTrumpLen != 9) return false;
    if (SideTrumpHonourCount() != 5 || !FindShortSuitOneWinner() || !DecideHeldTop(Done)) return false;
    PlanHoldF = false;
    PlanSuitOfLeader(ChosenSuit, true);
    return true;
}

bool QueenOppositePartnersKingSecond(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || Partners(t, 2) != kKing || !DeclarerLonger(f) || Mine(t, 1) != kQueen) return false;
    if (!PartnerHoldsAtLeast(t, 3) || Partners(t, 3) >= kTen) return false;
    return draw_terms::DecideIfChosen(Done, ChooseTopCard(true) != 0);
}

bool LowTrumpWithTenTrumpsAndAPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, p = PlanSuits[0];
    if (!TrumpsAreLongFit(f) || SideTrumpLen < 10 || !DeclarerLonger(f) || !BothTopsAboveOpps() || !PlanActiveF) return false;
    if (!IsSuit(p) || p == t || !PlanHoldF) return false;
    return LowestOf(Done, t);
}

bool LowTrumpOrDummysSuitAsPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummySideLongSuit(f);
    if (!TrumpsAreLongFit(f) || !SolidTrumps || !f.IsDecl || !IsSuit(d) || PlayedCountOf(d) != 0) return false;
    if (!PartnerHoldsAtLeast(d, 6) || Partners(d, 2) != kKing || Partners(d, 3) < kNine) return false;
    if (LowestTrump(f) >= Partners(t, 1) || !BothTopsAboveOpps()) return false;
    PlanSuits[0] = d;
    if (!OwnHoldsAtLeast(d, 1) && OwnHoldsAtLeast(t, 1) && ChooseLowestCard(true) != 0) {
        Done = true;
        return true;
    }
    CurSuit = d;
    if (Mine(d, 1) == kQueen && PartnerHoldsAtLeast(t, 1)) {
        // The card the cursors named may not be the leader's: the queen of
        // dummy's suit is led instead.
        ChosenSuit = d;
        ChosenCardIdx = 1;
        Done = true;
        return true;
    }
    draw_terms::DecideIfChosen(Done, ChooseLowestCard(true) != 0);
    return true;
}

bool LowToPartnersEntryWithTheKeptPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyLongSuit();
    if (!TrumpsAreLongFit(f) || !PlanKeepF || !IsSuit(d) || !HoldsExactly(f.Partner, d, 1) || OwnHoldsAtLeast(d, 1) || !f.IsDecl) return false;
    if (PlanSuits[0] != d || !BothTopsAboveOpps() || PlayedCountOf(t) < 2 || PlayedRankOf(t, 1) >= kTen || !SolidTrumps) return false;
    if (!RankAccountedFor(kJack) || !FindPartnerEntry(false)) return false;
    return LowestOf(Done, ChosenSuit);
}

bool EarlyRuffForPartnerBesideDummysPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummySideLongSuit(f);
    if (!BelowSlamContract() || f.CardsPlayed >= 4 || !TrumpsAreLongFit(f) || SideTrumpHonourCount() != 5 || PlanKeepF) return false;
    if (!IsSuit(d) || PlanSuits[0] != d || !f.IsDecl || PartnerVoidIn(t)) return false;
    const i32 r = FindSideSuitPartnerCanRuff();
    if (r <= 0 || r == d || OwnHoldsAtLeast(d, 1) || !OwnHoldsAtLeast(r, 1)) return false;
    CurSuit = ChosenSuit = r;
    ChosenCardIdx = OwnHeld(r);
    Done = true;
    PlanHoldF = false;
    return true;
}

bool LowTrumpTowardPartnerInDummysPlanSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummySideLongSuit(f);
    if (!TrumpsAreLongFit(f) || !IsSuit(d) || PartnerVoidIn(d) || OwnHoldsAtLeast(d, 1) || !f.IsDecl || PlanSuits[0] != d) return false;
    if (Partners(d, 1) < kNine || LowestTrump(f) >= Partners(t, 1) || !BothTopsAboveOpps()) return false;
    return draw_terms::DecideIfChosen(Done, ChooseLowestCard(true) != 0);
}

bool LowTrumpOverDummysTopWhilePartnerShort(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!TrumpsAreLongFit(f) || !f.IsDecl || !LowestCdOverDummyTop(true) || !BothTopsAboveOpps() || !PartnerTopIsWinner(true)) return false;
    if (!OwnHoldsAtLeast(c, 2) || PartnerHoldsAtLeast(c, 2)) return false;
    return DecideLowestCard(Done);
}

bool SlamRuffPlanInMasterSuitPartnerVoid(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!SmallSlamContract() || !TrumpsAreLongFit(f) || SideTrumpHonourCount() != 5 || !f.IsDecl || !LowestCdOverDummyTop(true)) return false;
    if (!BothTopsAboveOpps() || !PartnerTopIsWinner(true) || !OwnHoldsAtLeast(c, 3) || !HoldsExactly(f.Partner, c, 2)) return false;
    if (Partners(c, 2) < kQueen || !FindMasterSuitPartnerVoidShortCur()) return false;
    const i32 m = ChosenSuit;
    if (!OwnHoldsAtLeast(m, 3) || !PartnerVoidIn(m) || !LowestOf(Done, m)) return false;
    PlanHoldF = false;
    PlanSuitOfLeader(m, true);
    return true;
}

constexpr RuleFn<Fact> kChainC[] = {
    LowTrumpKingSecondOppositeQueen,
    FirstLeadCashShortSuitsWinnerAsPlan,
    QueenOppositePartnersKingSecond,
    LowTrumpWithTenTrumpsAndAPlan,
    LowTrumpOrDummysSuitAsPlan,
    LowToPartnersEntryWithTheKeptPlan,
    EarlyRuffForPartnerBesideDummysPlan,
    LowTrumpTowardPartnerInDummysPlanSuit,
    LowTrumpOverDummysTopWhilePartnerShort,
    SlamRuffPlanInMasterSuitPartnerVoid,
};

// The first rule of a chain that fires ends it. Every rule reads CurSuit as
// the trump suit: a picker that failed in an earlier rule does not move it.
template <std::size_t N>
void FirstThatFiresOnTrumps(const RuleFn<Fact> (&rules)[N], bool& Done, Fact& f)
{
    for (RuleFn<Fact> rule : rules) {
        CurSuit = f.Trumps;
        if (rule(Done, f)) return;
    }
}

} // namespace

DrawStep TrumpsAsLongestFit(bool& Decided, TDrawTrumpFacts& f)
{
    if (!Decided) {
        ChosenSuit = f.Trumps;
        FirstThatFiresOnTrumps(kChainA, Decided, f);
    }
    if (Decided) return DrawStep::SingletonGroup;
    ChosenSuit = f.Trumps;
    FirstThatFiresOnTrumps(kChainB, Decided, f);
    if (Decided) return DrawStep::Next;
    ChosenSuit = f.Trumps;
    FirstThatFiresOnTrumps(kChainC, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
