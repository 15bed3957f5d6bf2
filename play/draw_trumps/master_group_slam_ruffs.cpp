// The master group's slam and ruffing rules: partner's trump ruffs planned,
// short strong trump holdings in slams, dummy's leads into partner's void,
// the four-four fit late in the hand, and the long-suit rules handed on to.
// A rule that fires ends the middle block.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/draw_trumps/middle_block_terms.h"
#include "play/lead_chains/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace middle_terms;

bool TopOfSingletonWinnerPlanningPartnersRuffs(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || f.CardsPlayed >= 5 || ContractLevelChar() >= '7' || PlayedRankOf(t, 7) == 0 || !OppsHoldTrumpCount(2)) return false;
    if (!LhoOutOfTrumps() || !FindSideSuitPartnerVoid() || !FindSideSingleton() || !ChosenSuitHasSideWinner()) return false;
    if (PlayedRankOf(ChosenSuit, 2) != 0 || His(f, ChosenSuit, 4) != kTen || !DecideHeldTop(Done)) return false;
    PlanSuits[0] = t;
    PlanHoldF = false;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = f.Partner;
    SuitPlanSet = true;
    return true;
}

// Partner must hold trumps and one other suit; the lead is the top trump.
bool SlamTopTrumpFromShortStrongHolding(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!SlamContract() || !SolidTrumps || !NoTrumpPlayed(f) || SideTrumpLen < 9 || DealtCountOf(t) > 2 || DealtRankOf(t, 2) < kJack) return false;
    i32 x = 0;
    if (LeadCard.Suit == t || !PartnerTrumpsAndOneSuit(x)) return false;
    ChosenSuit = t;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[0] = t;
    PlanHoldF = true;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool SmallSlamDummyLowestTowardNineTenDoubleton(bool& Done, Fact& f)
{
    const i32 l = DummyShape.LongSuit;
    if (ContractLevelChar() != '6' || f.IsDecl || !IsSuit(l) || l == f.Trumps || !SolidTrumps) return false;
    if (Mine(l, 1) != kAce || !IHold(l, 5) || (Mine(l, 2) != kNine && Mine(l, 2) != kTen)) return false;
    if (!HeHoldsExactly(f, l, 2) || (His(f, l, 1) != kNine && His(f, l, 1) != kTen)) return false;
    if (PlayedRankOf(l, 1) != 0 || !NoTrumpPlayed(f) || SideTrumpLen < 9 || !ShortStrongDealtTrumps(f)) return false;
    return LowestByCount(l, Done);
}

bool SlamTrickTwoLowestOfLedSuitTowardVoid(bool& Done, Fact& f)
{
    const i32 led = LeadCard.Suit;
    if (!SlamContract() || f.CardsPlayed != 1 || !SolidTrumps || !NoTrumpPlayed(f) || SideTrumpLen < 9 || !ShortStrongDealtTrumps(f)) return false;
    if (!IsSuit(led) || led == f.Trumps || HeHolds(f, led, 1) || !HeHolds(f, f.Trumps, 1) || HasMasterIn(led)) return false;
    return LowestByCount(led, Done);
}

bool LowOrTopShortSolidTrumps(bool& Done, Fact& f)
{
    if (!SolidTrumps || !NoTrumpPlayed(f) || SideTrumpLen < 9 || !ShortStrongDealtTrumps(f)) return false;
    return DecideLowOrTop(Done);
}

bool DummyIntoPartnersVoidPlanningLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (CurSuit != t || f.CardsPlayed >= 4 || f.IsDecl || !BelowSix() || !NoTrumpPlayed(f) || SideTrumpLen != 9) return false;
    if (!FindSharedSuitNoMaster() || ChosenSuit != l) return false;
    const i32 s = ChosenSuit;
    if (DealtCountOf(s) < 5 || DealtRankOf(s, 2) != kQueen || !HeHolds(f, s, 1) || PlayedRankOf(s, 2) != 0) return false;
    if (!IsSuit(ShortWeakSuit) || ShortWeakSuit == s || !FindSideSuitPartnerVoid() || His(f, t, 6) != kNine) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanSuits[0] = l;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

bool DummyDrawsBelowPartnersTwoWinners(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (CurSuit != t || !PartnerTopIsWinner(false) || !PartnerTopTwoAreWinners() || !PartnerMatchesLength()) return false;
    if (HisLowestTrump(f) >= Mine(CurSuit, 1) || f.CardsPlayed >= 5 || f.IsDecl || !BelowSix() || PlayedRankOf(t, 2) != 0) return false;
    if (SideTrumpLen != 8 || !FindSharedSuitNoMaster() || ChosenSuit != l) return false;
    const i32 s = ChosenSuit;
    if (DealtCountOf(s) < 3 || DealtRankOf(s, 2) != kQueen || !HeHolds(f, s, 1) || PlayedRankOf(s, 5) != 0) return false;
    if (!IsSuit(ShortWeakSuit) || ShortWeakSuit == s || !FindVoidSideSuit() || HeHolds(f, ChosenSuit, 1)) return false;
    return DecideLowOrTop(Done);
}

bool GrandSlamLowInMasterSuitPlanningRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || f.CardsPlayed >= 4 || SideTrumpLen < 9 || SideTrumpHonourCount() != 5 || !RankAccountedFor(kNine)) return false;
    if (ContractLevelChar() != '7' || !NoTrumpPlayed(f) || !FindVoidSideSuit() || ChosenSuit == FirstPartnerVoidSuit()) return false;
    if (!FindSideSuitPartnerVoid()) return false;
    const i32 w = ChosenSuit;
    if (Mine(w, 1) < kKing || PlayedRankOf(w, 1) < kKing || PlayedRankOf(w, 4) == 0 || PlayedRankOf(w, 5) != 0 || !IHold(w, 5)) return false;
    if (RankAccountedForInSuit(w, kQueen) || CountKings() >= 2 || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = w;
    PlanActiveF = true;
    SeatSuitMemo.Seat = f.Partner;
    SeatSuitMemo.Suit = t;
    PlanRecFlag = true;
    SetDeclarerLeadPlan(CurSeat, w, true);
    return true;
}

// Ends the block once its guard holds, whether or not a trump is led.
bool LowTrumpBeforePartnersSingletonRunsOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSix() || !SolidTrumps || IHold(t, 3) || Mine(t, 2) >= kJack || PlanKeepF || SkipLongFitF) return false;
    if (!LastPartnerSideSingleton(CurSeat) || IHold(ChosenSuit, 1) || PlayedRankOf(ChosenSuit, 9) != 0 || OppOutOfSuitOf(ChosenSuit)) return false;
    ChosenSuit = t;
    DecideLowestCard(Done);
    return true;
}

// Ends the block once its guard holds, whether or not a trump is led.
bool LowTrumpWhileDummysLongSuitStands(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (CurSuit != t || !HoldsTopTrump(true) || !HoldsTopTrump(false) || !IsSuit(l)) return false;
    if (!IHold(l, 6) || Mine(l, 2) < kQueen || His(f, l, 1) < kQueen || !HeHolds(f, l, 2)) return false;
    if (!FindVoidSideSuit() || His(f, ChosenSuit, 2) != kKing || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    ChosenSuit = t;
    DecideLowestCard(Done);
    return true;
}

// The four-four fit late in the hand, the trumps solid and the current suit
// held by both with its master on the side.
bool FourFourFitLate(const Fact& f)
{
    return BelowSix() && f.CardsPlayed >= 4 && SideTrumpLen == 8 && DealtCountOf(f.Trumps) == 4 && !PlanKeepF && SolidTrumps &&
           IHold(CurSuit, 1) && HeHolds(f, CurSuit, 1) && SideHasMasterCard();
}

bool FourFourLowInSingletonPartnerWins(bool& Done, Fact& f)
{
    if (!FourFourFitLate(f) || IsSuit(FindSuitToCash(f.Trumps)) || !FindSideSingleton() || OppOutOfSuitOf(ChosenSuit)) return false;
    if (PlayedRankOf(ChosenSuit, 8) != 0 || !PartnerTopIsWinner(true)) return false;
    return DecideLowestCard(Done);
}

bool FourFourLowInPartnersVoid(bool& Done, Fact& f)
{
    if (!FourFourFitLate(f) || !FindVoidSideSuit() || !HeHolds(f, ChosenSuit, 1)) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit) || OppOutOfSuitOf(ChosenSuit)) return false;
    return DecideLowestCard(Done);
}

bool SmallSlamCashAceKingSuitPartnerRuffs(bool& Done, Fact& f)
{
    if (ContractLevelChar() != '6' || f.CardsPlayed >= 5 || SideTrumpLen != 9 || SideTrumpHonourCount() != 5 || DealtCountOf(f.Trumps) != 5) return false;
    if (PlanKeepF || !IHold(CurSuit, 1) || !HeHolds(f, CurSuit, 1) || !PartnerTopIsWinner(false)) return false;
    if (!FindVoidSideSuit() || !HeHolds(f, ChosenSuit, 2) || PartnerHasTwoTopWinnersInChosenSuit() || OppOutOfSuitOf(ChosenSuit)) return false;
    if (!FindAKSuitPartnerShortWithTrumps()) return false;
    return DecideHeldTop(Done);
}

bool PartScoreTowardPartnersSingleWinningTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (IsGameReached() || CurSuit != t || HeHolds(f, t, 2) || !IHold(t, 2) || !PartnerTopIsWinner(false)) return false;
    return DecideLowOrTop(Done);
}

bool LowInSharedSuitPartnerRuffsLowOpening(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSix() || LongFitSuit != t || !BothTopsAboveOpps() || !LdForPartnerRuff()) return false;
    const i32 s = ChosenSuit;
    if (s == t || PlayedRankOf(s, 5) != 0 || !IHold(s, 3) || HasMasterIn(s) || LongestSideLongSuit(true) != 0) return false;
    if (!OppFirstBidByRHO() || OppOpenedWeakTwo() || OppFirstBidLevel() > '2' || !HasAxOppositeQxSuit() || !FindSharedSuitNoMaster()) return false;
    return DecideLowestCard(Done);
}

bool SmallSlamThreeOutDummyLowestIntoVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() != '6' || !SolidTrumps || !LhoOutOfTrumps() || !OppsHoldTrumpCount(3) || RankAccountedFor(kJack)) return false;
    if (SideTrumpLen < 9 || !ShortStrongDealtTrumps(f) || !FindSideSuitPartnerVoid()) return false;
    if (His(f, t, 2) != kKing || !HeHolds(f, t, 4) || IHold(t, 3)) return false;
    return LowestByCount(ChosenSuit, Done);
}

// Hands on to the later lead rules; the block ends whether or not they
// decide.
bool SingleHighTrumpHandOnToLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSix() || !SolidTrumps || !LhoOutOfTrumps() || !OppsHoldTrumpCount(2) || !BothTopsAboveOpps()) return false;
    if (!OwnHoldsExactly(t, 1) || Mine(t, 1) < kQueen || !FindFourTenPlusSuitAceOut()) return false;
    PlanSuits[0] = ChosenSuit;
    PlanHoldF = false;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool SmallSlamBelowPartnersBareQueen(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() != '6' || SolidTrumps || !RhoOutOfTrumps() || !OppsHoldTrumpCount(3) || RankAccountedFor(kJack)) return false;
    if (SideTrumpLen != 9 || DealtCountOf(t) < 6 || DealtRankOf(t, 1) < kKing || His(f, t, 1) != kQueen || HeHolds(f, t, 4)) return false;
    if (Mine(t, 2) < kTen || PlayedRankOf(t, 1) < kKing) return false;
    return DecideLowOrTop(Done);
}

bool CashLoneMasterSuitPartnerJackFourth(bool& Done, Fact& f)
{
    if (!BelowSix() || !NoTrumpPlayed(f) || His(f, f.Trumps, 4) != kJack || SideTrumpLen != 8 || !FindLoneMasterSuit()) return false;
    const i32 s = ChosenSuit;
    if (PlayedRankOf(s, 1) != 0 || CombinedSuitLenOf(s) < 7 || IsSuit(FindSideSuitToCash(s)) || !DecideHeldTop(Done)) return false;
    PlanHoldF = false;
    PlanActiveF = true;
    PlanSuits[0] = s;
    return true;
}

bool SmallSlamCashShortAceKingQueen(bool& Done, Fact&)
{
    if (ContractLevelChar() != '6' || HasMasterCard() || !PartnerTopIsWinner(false) || PartnerTopTwoAreWinners() || !RhoOutOfTrumps()) return false;
    if (SideTrumpLen != 8 || !OppsHoldTrumpCount(2) || !FindSideAKQSuitUnder(8)) return false;
    const i32 s = ChosenSuit;
    if (Mine(s, 1) < kQueen || Mine(s, 2) >= kQueen || PlayedRankOf(s, 1) != 0 || !DecideHeldTop(Done)) return false;
    PlanHoldF = false;
    PlanActiveF = true;
    PlanSuits[0] = s;
    SetDeclarerLeadPlan(CurSeat, s, true);
    return true;
}

// Ends the block once its guard holds, whether or not a trump is led; the
// plan is written in either case.
bool LowTrumpPlanningPartnersBareAceKingQueen(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSix() || SideTrumpLen < 8 || SideTrumpHonourCount() != 5 || !PartnerTopIsWinner(false)) return false;
    if (!IHold(t, 2) || Mine(t, 1) < kTen || Mine(t, 2) >= kNine || !FindSideAKQSuitUnder(9)) return false;
    const i32 s = ChosenSuit;
    if (PlayedRankOf(s, 1) != 0 || !HeHoldsExactly(f, s, 3) || His(f, s, 3) != kQueen || Mine(s, 4) != kEight) return false;
    if (IsSuit(FindSuitToCash(t))) return false;
    PlanSuits[0] = s;
    ChosenSuit = t;
    DecideLowestCard(Done);
    PlanHoldF = false;
    PlanActiveF = true;
    SetDeclarerLeadPlan(f.Partner, t, false);
    return true;
}

constexpr RuleFn<Fact> kSlamRuffRules[] = {
    TopOfSingletonWinnerPlanningPartnersRuffs,
    SlamTopTrumpFromShortStrongHolding,
    SmallSlamDummyLowestTowardNineTenDoubleton,
    SlamTrickTwoLowestOfLedSuitTowardVoid,
    LowOrTopShortSolidTrumps,
    DummyIntoPartnersVoidPlanningLongSuit,
    DummyDrawsBelowPartnersTwoWinners,
    GrandSlamLowInMasterSuitPlanningRuff,
    LowTrumpBeforePartnersSingletonRunsOut,
    LowTrumpWhileDummysLongSuitStands,
    FourFourLowInSingletonPartnerWins,
    FourFourLowInPartnersVoid,
    SmallSlamCashAceKingSuitPartnerRuffs,
    PartScoreTowardPartnersSingleWinningTrump,
    LowInSharedSuitPartnerRuffsLowOpening,
    SmallSlamThreeOutDummyLowestIntoVoid,
    SingleHighTrumpHandOnToLongSuit,
    SmallSlamBelowPartnersBareQueen,
    CashLoneMasterSuitPartnerJackFourth,
    SmallSlamCashShortAceKingQueen,
    LowTrumpPlanningPartnersBareAceKingQueen,
};

} // namespace

DrawStep MasterGroupSlamRuffs(bool& Decided, TDrawTrumpFacts& f)
{
    if (!MiddleBlockOpen(Decided, f)) return DrawStep::Next;
    RunMiddleRules(kSlamRuffRules, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
