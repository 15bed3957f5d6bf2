// The first blocks of the declaring side's inline lead cascade: continuing,
// changing or dropping the side's plan suit in game and slam contracts, the
// plan block with its hand-over to the later lead rules, and the early plan
// rules after it.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace cascade_terms;

// The plan suit is a side suit the leader holds and partner is void in.
bool PlanSuitLeaderOnly(const Facts& f) { return PlanOnSideSuit(f) && IHold(Plan(), 1) && !PardHolds(f, Plan(), 1); }

// The opening guards the plan-suit rules share at the Advanced level.
bool AdvancedPlanStart(const Facts&)
{
    return AdvancedLevel() && !SkipLongFitF && NotedSuit == 0;
}

// --- The opening rules, each tried while nothing is decided.

bool ContinueOwnPlanSuitAtFiveLevel(bool& Done, Facts& f)
{
    if (Done || !AdvancedPlanStart(f) || ContractLevelChar() < '5' || !PlanSuitLeaderOnly(f) || f.TrumpsGone) return false;
    const i32 p = Plan();
    if (FindMasterCardSuit() || !PlanActiveF || LeadPlan.DeclSuit != p || LeadPlan.DeclSeat != CurSeat) return false;
    if (Mine(p, 2) < kJack || PlayedRankOf(p, 1) >= kJack) return false;
    if (!LeadTopOf(p, Done)) return false;
    PlanLeadF = true;
    return true;
}

// Leads low in whatever suit ChosenSuit holds when it runs.
bool FourthTrickLowWithEightTrumps(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (Done || f.CardsPlayed != 3 || !AdvancedPlanStart(f) || SideTrumpLen != 8 || DealtCountOf(t) != 4) return false;
    if (!IsGameReached() || ContractLevelChar() >= '6' || !PlanSuitLeaderOnly(f) || PlanHoldF || f.TrumpsGone) return false;
    if (!PartnerLacksMasterOutside(Plan(), false) || FindMasterCardSuit() || FindSuitToCash(t) != 0) return false;
    if (SideTrumpHonourCount() != 5 || Pard(f, t, 2) != kKing || Pard(f, t, 3) >= kQueen) return false;
    if (Mine(t, 4) != kEight || !NoTrumpPlayed(f)) return false;
    return LeadLowInChosen(Done);
}

bool KingFinesseFirstThenTrumps(bool& Done, Facts& f)
{
    if (Done || f.CardsPlayed >= 3 || SideTrumpLen != 8 || !AdvancedPlanStart(f) || ContractLevelChar() >= '6') return false;
    if (!PlanSuitLeaderOnly(f) || f.TrumpsGone || !NoTrumpPlayed(f)) return false;
    if (!FindKingFinesseLd() || FindMasterCardSuit()) return false;
    const i32 c = ChosenSuit;
    if (IHold(c, 3)) return false;
    const i32 nines = CountSideNinesUp(c);
    if (!(nines >= 5 || (nines == 4 && Mine(c, 1) >= kTen))) return false;
    if (CombinedChosenSuitLen() < 7 || SideTrumpHonourCount() != 5) return false;
    PlanHoldF = true;
    PlanSuits[0] = f.Trumps;
    RuffPlanF = true;
    TrumpLeadRules(Done);
    return true;
}

// Keeps the card the finesse finder chose, the touching card included.
bool TakeKingFinesseInGame(bool& Done, Facts& f)
{
    if (Done || !AdvancedPlanStart(f) || !IsGameReached() || ContractLevelChar() >= '6') return false;
    if (!PlanSuitLeaderOnly(f) || f.TrumpsGone) return false;
    if (!FindKingFinesseLd() || FindMasterCardSuit()) return false;
    const i32 c = ChosenSuit, k = ChosenCardIdx;
    if (HoldsExactly(CurSeat, c, 1) && PardHolds(f, f.Trumps, 1) && FindSideSuitPartnerVoid()) return false;
    if (!IHold(c, k) || k < 1) return false;
    Done = true;
    return true;
}

bool SwitchPlanToShortFitWinner(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = DummyLongSuit();
    if (Done || !NoTrumpPlayed(f) || !AdvancedLevel() || !IsGameReached() || ContractLevelChar() >= '6' || Plan() != t) return false;
    if (SideTrumpHonourCount() != 5 || Pard(f, t, 3) != kNine || SideTrumpLen != 8) return false;
    if (!IsSuit(l) || l == t || HasMasterIn(l) || !FindShortFitTopWinnerSuit() || ChosenSuit == l) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return LeadTopOf(ChosenSuit, Done);
}

constexpr RuleFn<Facts> kOpeningRules[] = {
    ContinueOwnPlanSuitAtFiveLevel,
    FourthTrickLowWithEightTrumps,
    KingFinesseFirstThenTrumps,
    TakeKingFinesseInGame,
    SwitchPlanToShortFitWinner,
};

// --- The plan block: the first rule whose guard holds ends the block, also
// when its card pick then finds no card; the rules marked so pass on when
// their pick finds none.

bool SetUpThreeThreeSuitAsPlan(bool& Done, Facts& f)
{
    if (ContractLevelChar() >= '6' || PlanHoldF || SideTrumpHonourCount() != 5 || SideTrumpLen != 8) return false;
    if (!PlanOnSideSuit(f) || PardHolds(f, Plan(), 1) || HasMasterIn(Plan())) return false;
    if (!FindSharedSuitLackingMaster(false) || !FindThreeThreeSuitWithWinner(false)) return false;
    const i32 c = ChosenSuit;
    if (SideSuitLenOf(c) != 7) return false;
    if (Mine(c, 1) == kAce) ChooseTopCd(Done);
    else LeadLowInChosen(Done);
    // The plan is recorded whether or not a card was found.
    PlanActiveF = true;
    PlanSuits[0] = c;
    LeadPlan.DeclSuit = c;
    return true;
}

bool SlamCashLongPlanSuitUnderKing(bool& Done, Facts& f)
{
    if (ContractLevelChar() < '6' || !f.TrumpsGone || !PlanKxxOppJackSuit() || !PlanOnSideSuit(f)) return false;
    const i32 p = Plan();
    if (PlayedAtLeast(p, 1) || SideDealtTopHonours(p, false) || Pard(f, p, 2) != kKing) return false;
    if (!PardHolds(f, p, 4) || !IHold(p, 6) || FindSuitToCash(p) != 0) return false;
    LeadPlan.DeclMark = false;
    LeadTopOf(p, Done);
    return true;
}

bool DropPlanWithNoTrickToSpare(bool&, Facts&)
{
    if (TrickMargin != 0 || !PlanKxxOppJackSuit()) return false;
    if (ContractLevelChar() >= '6') ClearPlanRec(1);
    PlanSuits[0] = 0;
    return true;
}

bool TopTrumpKeepsPartnersKingSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() >= '6' || !PlanOnSideSuit(f)) return false;
    const i32 p = Plan();
    if (PlayedAtLeast(p, 1) || !NoTrumpPlayed(f) || SideDealtTopHonours(p, false) || Pard(f, p, 2) != kKing) return false;
    if (!PardHolds(f, p, 5) || !HoldsExactly(CurSeat, p, 2) || !SolidTrumps || !f.IsDecl) return false;
    if (SideTrumpHonourCount() != 5 || SideTrumpLen < 9) return false;
    const i32 nextToLowest = OwnLowestSlot(t) - 1;
    if (nextToLowest < 1 || Mine(t, nextToLowest) >= Pard(f, t, 2)) return false;
    LeadTopOf(t, Done);
    return true;
}

bool LowPlanCardOneOut(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() >= '6' || CurSuit != t || !PlanOnSideSuit(f)) return false;
    const i32 p = Plan();
    if (!PartnerTrumpsAndOneSuit(f.Suit2) || f.Suit2 == p || !IHold(p, 2) || !PartnerTopTwoAreWinners()) return false;
    const i32 hisLowest = Pard(f, t, LowestSlotOf(f.Partner, t));
    if (hisLowest >= Mine(t, 1) || !OppsHoldTrumpCount(1) || FindPartnerEntry(false)) return false;
    if (SideSuitLenOf(p) + PlayedCountOf(p) != 12) return false;
    ChosenSuit = p;
    LeadLowInChosen(Done);
    return true;
}

// Passes on when no card is found.
bool TrumpThroughWithRhoOut(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() >= '6' || CurSuit != t || !PlanOnSideSuit(f) || !OppsHoldTrumpCount(2) || !RhoOutOfTrumps()) return false;
    if (!PartnerTopIsWinner(false) || RankOf(LhoOf(CurSeat), t, 2) >= Pard(f, t, 2)) return false;
    return LowOrTopInCurSuit(Done);
}

// Passes on when no card is found.
bool LowToPartnersWinnerNotingHisSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() >= '6' || CurSuit != t || !WinnerMemoNamesLeaderIn(t) || PlanHoldF || Plan() != t) return false;
    if (!HasMasterCard() || PartnerTopIsWinner(false) || !PardHolds(f, t, 1) || !OppsDefeatWith(1, false)) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || !PartnerTopIsWinner(true) || !LeadLowInChosen(Done)) return false;
    SeatSuitMemo.Seat = f.Partner;
    SeatSuitMemo.Suit = ChosenSuit;
    PlanRecFlag = true;
    return true;
}

bool ShortWeakSuitTowardPartnerAfterLhoOpened(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, w = ShortWeakSuit;
    if (ContractLevelChar() >= '6' || !IHold(t, 1) || !PardHolds(f, t, 1) || !OppFirstBidByLHO() || OppsDefeatWith(1, false)) return false;
    if (!OppsHoldTopTrump() || !OppsHoldTrumpCount(1) || !IsSuit(w) || w == OppFirstBidSuit()) return false;
    if (DealtRankOf(w, 1) < kQueen || DealtRankOf(w, 2) == 0 || DealtRankOf(w, 2) >= kTen) return false;
    if (Pard(f, w, 1) < kQueen || RankAccountedForInSuit(w, kAce)) return false;
    CurSuit = w;
    LowOrTopInCurSuit(Done);
    return true;
}

bool SlamShortWeakSuitTowardPartnerVoid(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, w = ShortWeakSuit;
    if (ContractLevelChar() < '6' || f.CardsPlayed != 1 || SideTrumpLen < 9 || !PardHolds(f, t, 1) || PardHolds(f, t, 3)) return false;
    if (!IsSuit(w) || HasMasterIn(w) || DealtCountOf(w) < 2 || PardHolds(f, w, 1)) return false;
    if (SideTrumpHonourCount() < 4 || !SideDealtTopHonours(t, true)) return false;
    CurSuit = w;
    LowOrTopInCurSuit(Done);
    return true;
}

bool TrumpTowardPartnersJackQueenOut(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, w = ShortWeakSuit;
    if (ContractLevelChar() >= '6' || SideTrumpLen < 9 || SolidTrumps || Pard(f, t, 2) != kJack || !IHold(t, 1)) return false;
    if (PlayedRankOf(t, 1) < kKing || !IsSuit(w) || HasMasterIn(w) || PartnerHasMasterIn(w)) return false;
    if (DealtCountOf(w) < 2 || !PardHolds(f, w, 2) || !SideDealtTopHonours(t, true) || HoldsTopTrump(false)) return false;
    if (!FindOtherMarkedSuitOppsHoldRank(kQueen)) return false;
    CurSuit = t;
    LowOrTopInCurSuit(Done);
    return true;
}

// The trump king still out, the left-hand opponent out of trumps.
bool SlamTrumpKingOutLhoOut(const Facts& f)
{
    return !RankAccountedForInSuit(f.Trumps, kKing) && LhoOutOfTrumps();
}

bool SmallSlamCashAceOfPartnersSingleton(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, d = LeadPlan.DeclSuit;
    if (ContractLevelChar() != '6' || f.CardsPlayed != 5 || SideTrumpLen != 9 || f.TrumpsGone) return false;
    if (Pard(f, t, 1) != kAce || Pard(f, t, 2) < kJack || PlayedAtLeast(t, 4) || !SlamTrumpKingOutLhoOut(f)) return false;
    if (!IsSuit(d) || !PlayedAtLeast(d, 8) || d != Plan() || PlanHoldF || !PlanActiveF) return false;
    if (PardHolds(f, d, 1) || !IHold(d, 1) || OppsDefeatWith(1, false) || !LastPartnerSideSingleton(CurSeat)) return false;
    if (!HoldsExactly(CurSeat, ChosenSuit, 2) || Mine(ChosenSuit, 1) != kAce) return false;
    LeadTopOf(ChosenSuit, Done);
    PlanSuits[0] = ChosenSuit;
    ClearPlanRec(1);
    return true;
}

// The trump queen still out, one trump with the opponents, the left-hand
// one out of trumps.
bool SlamOneTrumpOutQueenOut(const Facts& f)
{
    return OppsHoldTrumpCount(1) && !RankAccountedForInSuit(f.Trumps, kQueen) && LhoOutOfTrumps();
}

bool SmallSlamCashAKSuitPartnerShort(bool& Done, Facts& f)
{
    if (ContractLevelChar() != '6' || f.CardsPlayed != 5 || SideTrumpLen != 9 || !OppsHoldTrumpCount(1)) return false;
    if (!FindAKSuitPartnerShortWithTrumps() || PardHolds(f, ChosenSuit, 2) || !SlamOneTrumpOutQueenOut(f)) return false;
    if (LeadPlan.DeclSuit != 0 || PlanHoldF || OppsDefeatWith(1, false) || !LastPartnerSideSingleton(CurSeat)) return false;
    if (Mine(ChosenSuit, 1) != kAce) return false;
    const i32 c = ChosenSuit;
    LeadTopOf(c, Done);
    PlanSuits[0] = c;
    SetDeclarerLeadPlan(CurSeat, c, false);
    return true;
}

bool SmallSlamCashTowardPartnersTwoSuiter(bool& Done, Facts& f)
{
    if (f.CardsPlayed <= 5 || ContractLevelChar() != '6' || SideTrumpLen != 9 || !SlamOneTrumpOutQueenOut(f)) return false;
    if (PlanHoldF || OppsDefeatWith(1, false) || !LastPartnerSideSingleton(CurSeat) || !PardHolds(f, f.Trumps, 1)) return false;
    if (!PartnerTrumpsAndOneSuit(f.Suit2) || !FindSharedSuitLackingMaster(true) || ChosenSuit != f.Suit2) return false;
    const i32 c = FindSuitToCash(ChosenSuit);
    if (!IsSuit(c)) return false;
    LeadTopOf(c, Done);
    ClearPlanRec(1);
    return true;
}

bool SmallSlamSwitchToDummysLongSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = DummyLongSuit();
    if (f.LedSuit == t || f.CardsPlayed < 4 || f.CardsPlayed > 5 || f.TrumpsGone || ContractLevelChar() != '6') return false;
    if (!SolidTrumps || SideTrumpLen != 8 || Plan() != CurSuit || HasMasterCard() || !PardHolds(f, t, 1) || !f.IsDecl)
        return false;
    if (!IsSuit(l) || !HoldsExactly(CurSeat, l, 1) || Pard(f, l, 5) != kTen || PlayedAtLeast(l, 2)) return false;
    if (!PartnerLacksMasterOutside(l, false) || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (s != Plan() || s == t || OppOutOfSuitOf(s) || !HoldsExactly(f.Partner, s, 1)) return false;
    if (HasMasterIn(s) || PartnerTopIsWinner(true)) return false;
    PlanSuits[0] = l;
    LeadTopOf(l, Done);
    return true;
}

// Few cards of ChosenSuit gone (fewer than five) and partner without two
// top winners there.
bool FewGoneNoTwoTopsWithPartner()
{
    return !PlayedAtLeast(ChosenSuit, 5) && !PartnerHasTwoTopWinnersInChosenSuit();
}

bool DummyLeadsTowardPartnersMasterSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = DummyLongSuit();
    if (!AdvancedLevel() || f.LedSuit == t || f.CardsPlayed < 2 || f.CardsPlayed > 4 || f.TrumpsGone) return false;
    if (ContractLevelChar() >= '6' || LeadPlan.DeclSuit != 0 || SideTrumpHonourCount() != 5 || SideTrumpLen != 8) return false;
    if (Plan() != CurSuit || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    if (!IHold(s, 1) || HasMasterIn(s) || PartnerTopIsWinner(true) || HasMasterCard()) return false;
    if (!PardHolds(f, t, 5) || f.IsDecl || !IsSuit(l) || !IHold(l, 2) || PardHolds(f, l, 1)) return false;
    // The master test leaves ChosenSuit on the other suit where partner
    // holds the master.
    if (PartnerLacksMasterOutside(l, true)) return false;
    const i32 c = ChosenSuit;
    if (!PardHolds(f, c, 3) || !IHold(c, 2) || Mine(c, 1) >= kTen || !FewGoneNoTwoTopsWithPartner()) return false;
    if (OppsDefeatWith(2, false)) return false;
    LeadTopOf(c, Done);
    PlanSuits[0] = c;
    PlanActiveF = true;
    SetDeclarerLeadPlan(f.Partner, c, false);
    return true;
}

bool SmallSlamRecordOwnPlanInMasterSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, c = CurSuit;
    if (!AdvancedLevel() || f.LedSuit == t || f.CardsPlayed < 2 || f.CardsPlayed > 4 || f.TrumpsGone) return false;
    if (ContractLevelChar() != '6' || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != c || LeadPlan.DeclMark) return false;
    if (SideTrumpHonourCount() != 4 || SideTrumpLen != 8 || Plan() != c || PardHolds(f, c, 1) || !HasMasterCard()) return false;
    if (!PardHolds(f, t, 2) || !f.IsDecl || DummyLongSuit() != 0 || !FindVoidSideSuit()) return false;
    if (PartnerLacksMasterOutside(ChosenSuit, true)) return false;
    const i32 m = ChosenSuit;
    if (IHold(m, 2) || Mine(m, 1) >= kTen || !FewGoneNoTwoTopsWithPartner() || !OppsDefeatWith(2, false)) return false;
    LeadPlan.DeclSuit = c;
    LeadPlan.DeclSeat = CurSeat;
    CurSuit = c;
    LowOrTopInCurSuit(Done);
    return true;
}

// Passes on when no card is found.
bool SmallSlamLowToPartnersVoidSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || f.CardsPlayed < 2 || f.CardsPlayed > 4 || PlanHoldF || ContractLevelChar() != '6' || SideTrumpLen != 8) return false;
    if (!f.IsDecl || !SolidTrumps || !RankAccountedForInSuit(t, kJack) || Mine(t, 1) < kQueen || !IHold(t, 3)) return false;
    if (CurSuit != t || !HoldsExactly(f.Partner, t, 1) || Pard(f, t, 1) < kQueen || DummyLongSuit() != 0) return false;
    if (!FindSideSingleton() || !PartnerTopIsWinner(true)) return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit != Plan()) return false;
    if (!HasMasterIn(ChosenSuit) || HasTwoTopWinnersInChosenSuit()) return false;
    if (PartnerLacksMasterOutside(ChosenSuit, true) || !FindSideSuitPartnerVoid()) return false;
    return LeadLowInChosen(Done);
}

bool DummyWithoutTrumpsLeadsForDeclarersRuff(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, l = DummyLongSuit();
    if (f.TrumpsGone || PlanHoldF || ContractLevelChar() >= '6' || SideTrumpLen < 9 || f.IsDecl || !SolidTrumps) return false;
    if (!PardHolds(f, t, 7) || !PlanOnSideSuit(f) || SideTrumpHonourCount() != 4 || IHold(t, 1)) return false;
    if (PlayedAtLeast(t, 5) || PlayedRankOf(t, 1) < kQueen || !IsSuit(l) || l != ChosenSuit) return false;
    if (SideDealtTopHonours(ChosenSuit, false) || !FindTwoSuitsHeld(f.Suit1, f.Suit2)) return false;
    const bool voidIn1 = !PardHolds(f, f.Suit1, 1), voidIn2 = !PardHolds(f, f.Suit2, 1);
    if ((!voidIn1 && !voidIn2) || !OppsDefeatWith(1, false)) return false;
    ChosenSuit = voidIn1 ? f.Suit1 : f.Suit2;
    PlanSuits[0] = t;
    RuffPlanF = true;
    RuffPlanSuit = t;
    const i32 lowest = OwnLowestSlot(ChosenSuit);
    if (lowest < 1) return true;
    ChosenCardIdx = lowest;
    Done = true;
    return true;
}

// Passes on when no card is found.
bool DummyLowTowardDeclarersVoid(bool& Done, Facts& f)
{
    if (!f.TrumpsGone || PlanHoldF || ContractLevelChar() >= '6' || f.IsDecl || !PlanOnSideSuit(f) || Plan() != CurSuit) return false;
    if (SideHasMasterCard() || !PardHolds(f, f.Trumps, 1) || !OppsDefeatWith(1, false) || !FindSideSuitPartnerVoid()) return false;
    return LeadLowInChosen(Done);
}

constexpr RuleFn<Facts> kPlanBlock[] = {
    SetUpThreeThreeSuitAsPlan,
    SlamCashLongPlanSuitUnderKing,
    DropPlanWithNoTrickToSpare,
    TopTrumpKeepsPartnersKingSuit,
    LowPlanCardOneOut,
    TrumpThroughWithRhoOut,
    LowToPartnersWinnerNotingHisSuit,
    ShortWeakSuitTowardPartnerAfterLhoOpened,
    SlamShortWeakSuitTowardPartnerVoid,
    TrumpTowardPartnersJackQueenOut,
    SmallSlamCashAceOfPartnersSingleton,
    SmallSlamCashAKSuitPartnerShort,
    SmallSlamCashTowardPartnersTwoSuiter,
    SmallSlamSwitchToDummysLongSuit,
    DummyLeadsTowardPartnersMasterSuit,
    SmallSlamRecordOwnPlanInMasterSuit,
    SmallSlamLowToPartnersVoidSuit,
    DummyWithoutTrumpsLeadsForDeclarersRuff,
    DummyLowTowardDeclarersVoid,
};

// The plan block runs at the Advanced level in game below a grand slam, on
// a usable plan suit or a new one the K-x-x finder plans.
bool EnterPlanBlock(bool Done, const Facts& f)
{
    if (Done || !AdvancedLevel() || !IsGameReached() || ContractLevelChar() >= '7') return false;
    const i32 p = Plan();
    const bool usable = IsSuit(p) && IHold(p, 1) && !(p == f.Trumps && f.TrumpsGone);
    return usable || PlanKxxOppJackSuit();
}

} // namespace

CascadeStep PlanSuitContinuation(bool& Decided, TLeadFacts& f)
{
    for (RuleFn<Facts> rule : kOpeningRules) rule(Decided, f);
    if (EnterPlanBlock(Decided, f) && !FirstThatFires(kPlanBlock, Decided, f)) {
        LaterLeadRules(Decided);
        if (PlanHoldF) return CascadeStep::ToClosing;
    }
    if (!Decided) EarlyNineTrumpLeadRules(Decided);
    return CascadeStep::Next;
}

} // namespace kestrix
