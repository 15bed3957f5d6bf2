// The second half's rules under the hold plan: when to stop drawing trumps
// to cash or ruff side suits, when to lead toward partner's entries, and
// when to hand the lead to partner's trump rules or the later lead rules;
// then partner's trump cases.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/late_block_terms.h"
#include "play/lead_chains/entries.h"
#include "play/predicates/cascade_lead_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/hold_plan_finders.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/long_trump_plan_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using namespace late_terms;

bool Holding(const Fact& f) { return PlanHoldF && !f.TrumpsGone; }

bool CashMasterBeforeLastTrump(bool& Done, Fact& f)
{
    if (!Holding(f) || !OppsHoldTopTrump() || !OppsHoldTrumpCount(1) || !FindMasterSuitBeforeLoser()) return false;
    if (PlayedAtLeast(ChosenSuit, 8)) return false;
    return DecideHeldTop(Done);
}

bool RuffSmallCardInPartnersVoid(bool& Done, Fact& f)
{
    if (!Holding(f) || !f.MoreTrumps || !CashAndRuffMakesContract()) return false;
    return DecideLowestCard(Done);
}

bool PartnerLeadsOppsSuitToRuff(bool& Done, Fact&)
{
    if (SideTrumpLen > 8 || !SolidTrumps || !IsTrumpSideLongSuit() || LongestSideLongSuit(true) != 0) return false;
    if (!FindOppSuitLeaderCanRuff() || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

bool ContinueSuitPartnerWon(bool& Done, Fact& f)
{
    const i32 s = WinnerMemo.Suit;
    if (SideTrumpLen > 8 || WinnerMemo.Seat != f.Partner || WinnerMemo.Flag || !IsSuit(s)) return false;
    if (PlayedCards[s][1].Seat != f.Partner || PlayedRankOf(s, 1) != His(f, s, 2) + 1) return false;
    if (PlayedAtLeast(s, 8) || OppsDefeatWith(1, false)) return false;
    ChosenSuit = CurSuit = s;
    if (PartnerTopIsWinner(false) && !OppOutOfCurSuit() && DecideLowestCard(Done)) return true;
    CurSuit = f.Trumps;
    return false;
}

bool SingletonHonourTowardPartnersBareHonour(bool& Done, Fact& f)
{
    if (f.CardsPlayed >= 4 || !IsTrumpSideLongSuit() || !SolidTrumps || !Holding(f) || MasterPlusOtherWinner()) return false;
    if (!SingletonHonourToPartnerPlan()) return false;
    return DecideLowestCard(Done);
}

// PlanHoldF is cleared whether or not the suit goes to the lead rules.
bool LowLevelTrumpAndSideSuitPlan(bool& Done, Fact& f)
{
    if (f.TrumpsGone || Level() >= '4' || !IsTrumpSideLongSuit() || CanDrawOppTrumpsByTops()) return false;
    i32 s = 0;
    if (PartnerTrumpsAndOneSuit(s)) {
        ChosenSuit = s;
    } else if (TwoSuitsWithTrumps(f)) {
        s = f.PairA == f.Trumps ? f.PairB : f.PairA;
    } else {
        return false;
    }
    CurSuit = s;
    if (IsCurSuitSideLong() || IsSolidMidFitSuit()) {
        PlanSuits[0] = s;
        LaterLeadRules(Done);
    }
    PlanHoldF = false;
    return Done;
}

// The low card toward partner's king: the rule names the suit only; the
// leader's lowest card there goes.
bool SurplusTricksTowardPartnersKing(bool& Done, Fact& f)
{
    if (!Holding(f) || TrickMargin <= 0 || SideTrumpLen < 9 || HasMasterInAnySuit(false) || !FindLeadTowardPartnerKx()) return false;
    return DecideLowestCard(Done);
}

bool DummyContinuesPlanSuit(bool& Done, Fact& f)
{
    const i32 p = PlanSuits[0];
    if (!PlanKeepF || f.TrumpsGone || !IsSuit(p) || PlayedAtLeast(p, 7) || !PlayedAtLeast(f.Trumps, 8) || f.IsDecl) return false;
    if (BidSeatTrumpLen() < DummyTrumpLen() || !IHold(p, 1) || !HeHolds(f, p, 1)) return false;
    CurSuit = p;
    return LowOrTopInCurSuit(Done);
}

bool DeclarerDrawsInLatePlanSuit(bool& Done, Fact& f)
{
    const i32 p = PlanSuits[0];
    if (!PlanKeepF || f.TrumpsGone || !IsSuit(p) || !PlayedAtLeast(p, 7) || !f.IsDecl) return false;
    if (BidSeatTrumpLen() < DummyTrumpLen() || !HeHolds(f, p, 1)) return false;
    CurSuit = f.Trumps;
    if (HasMasterCard()) return TopIn(f.Trumps, Done);
    if (IHold(f.Trumps, 1) && MyLowestTrump(f) < His(f, f.Trumps, 1) && PartnerTopIsWinner(false)) return LowOrTopInCurSuit(Done);
    CurSuit = f.LedSuit;
    return false;
}

bool DummyRunsItsLongSuit(bool& Done, Fact& f)
{
    const i32 d = DummyShape.LongSuit;
    if (!Holding(f) || f.IsDecl || !IsSuit(d) || !IHold(d, 5)) return false;
    CurSuit = d;
    const i32 combined = CombinedSuitLenOf(d);
    if (combined >= 7 && !RankAccountedFor(kAce) && RankAccountedFor(kKing) && RankAccountedFor(kQueen) && Mine(d, 2) >= kNine
        && His(f, d, 1) >= kQueen)
        return LowOrTopInCurSuit(Done);
    if (combined >= 6 && Mine(d, 2) == kKing && !IHold(f.Trumps, 1) && !PlayedAtLeast(d, 1) && TwoSuitsHeld(f)
        && FindSideSingleton() && !HasMasterIn(ChosenSuit)) {
        CurSuit = d;
        return DecideTopOfCurSuit(Done);
    }
    CurSuit = f.LedSuit;
    return false;
}

bool DummyQueenTowardPartnersAce(bool& Done, Fact& f)
{
    if (!Holding(f) || f.IsDecl || !FindQueenOppositeAceSuit()) return false;
    return DecideHeldTop(Done);
}

bool SolidTrumpsSingletonPartnerCannotFollow(bool& Done, Fact& f)
{
    if (!Holding(f) || SideTrumpLen < 8 || !SolidTrumps || LongestSideLongSuit(true) != 0 || !FirstSingletonPartnerVoid()) return false;
    return DecideHeldTop(Done);
}

i32 SideTrumpCount() { return BidSeatTrumpLen() + PartnerTrumpCount(); }

bool TwoAKSixCardSuitsOneTrumpOut(bool& Done, Fact& f)
{
    if (!Holding(f) || !OppsHoldTopTrump() || IsTrumpSideLongSuit() || !OppsHoldTrumpCount(1) || SideTrumpCount() < 4) return false;
    if (SideTrumpLen >= 10 || !HasTwoAKSixCardSuits()) return false;
    LaterLeadRules(Done);
    return Done;
}

bool ShortHonourSuitOneTrumpOut(bool& Done, Fact& f)
{
    if (!Holding(f) || !OppsHoldTopTrump() || !IsTrumpSideLongSuit() || !OppsHoldTrumpCount(1) || SideTrumpCount() < 3) return false;
    if (SideTrumpLen >= 10 || OppsDefeatWith(2, false) || !FindShortHonoursNoMasterSuit()) return false;
    return DecideHeldTop(Done);
}

bool TrumpsBeforeLongSuitMissingHonour(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!PlanHoldF || Level() >= '4' || OppOutOfSuitOf(t) || f.TrumpsGone || !LongSuitMissingHonour() || ChosenSuit == t) return false;
    if (!OppsHoldTopTrump() || IsTrumpSideLongSuit() || SideTrumpLen < 7 || PlayedAtLeast(t, 8)) return false;
    const i32 mine = Mine(t, 1), his = His(f, t, 1);
    bool low;
    if (!PartnerMatchesLength() && (mine < his || his >= kTen))
        low = true;
    else if (mine < kNine)
        low = true;
    else if (!HeHolds(f, t, 2) || OwnHoldsExactly(t, 1) || HasTwoTopWinners())
        low = false;
    else
        low = AreRanksEquivalent(mine, his) || AreRanksEquivalent(his, mine);
    return low ? LowIn(t, Done) : TopIn(t, Done);
}

bool DevelopSixCardAKSuit(bool& Done, Fact& f)
{
    if (!Holding(f) || !OppsHoldTopTrump() || SolidTrumps || IsTrumpSideLongSuit() || OppsDefeatWith(1, false)) return false;
    if (!FindAKSixFitToDevelop()) return false;
    if (!IHold(ChosenSuit, 3) && Mine(ChosenSuit, 1) >= kKing) return DecideHeldTop(Done);
    return DecideLowestCard(Done);
}

bool PartScoreCashAndRuff(bool& Done, Fact& f)
{
    if (!HeHolds(f, f.Trumps, 1) || f.TrumpsGone || OppsHoldTopTrump() || OppsDefeatWith(1, false) || IsGameReached()) return false;
    if (SolidTrumps || IsTrumpSideLongSuit() || !ChosenSuitHasSideWinner() || !FindMasterCardSuit() || !FindMasterPartnerVoid()) return false;
    if (!FindSideSuitPartnerVoid()) return false;
    return DecideLowestCard(Done);
}

bool AceFirstFromAceQueenOfSeven(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!NoTrumpPlayed(f) || !Holding(f) || IsTrumpSideLongSuit() || Mine(t, 1) != kAce || Mine(t, 2) != kQueen) return false;
    if (SolidTrumps || SideTrumpLen != 7 || DealtRankOf(t, 6) == 0 || !TopIn(t, Done)) return false;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool CrossForTrumpFinesse(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!Holding(f) || IsTrumpSideLongSuit() || Mine(t, 1) != kAce || Mine(t, 2) != kQueen || SolidTrumps) return false;
    if (!FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

bool CashLedSuitBeforeRuff(bool& Done, Fact& f)
{
    const i32 l = f.LedSuit;
    if (!IsSuit(l) || l == f.Trumps || !IHold(l, 1) || PlayedAtLeast(l, 5) || !HasMasterIn(l) || !Holding(f)) return false;
    if (IHold(f.Trumps, 1) || !HeHolds(f, f.Trumps, 2) || PartnerTopTwoAreWinners() || OppsHoldTopTrump()) return false;
    if (!RhoOutOfTrumps() || !OppsHoldTrumpCount(2) || !OppsDefeatWith(1, false)) return false;
    PlanHoldF = false;
    TopIn(l, Done);
    if (!HeHolds(f, l, 2) && IHold(l, 2)) {
        PlanSuits[0] = l;
        PlanActiveF = true;
        LeadPlan.DeclSuit = l;
        LeadPlan.DeclSeat = CurSeat;
    }
    return Done;
}

bool SlamCashAceOppositeSingleton(bool& Done, Fact& f)
{
    if (f.CardsPlayed >= 4 || !Holding(f) || OppsHoldTopTrump() || !SlamContract() || !SolidTrumps || !FindVoidSideSuit()) return false;
    if (!PartnerLacksMasterOutside(f.Trumps, false) || OppsDefeatWith(1, false) || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 c = ChosenSuit;
    if (IHold(c, 3) || Mine(c, 1) != kAce || PlayedAtLeast(c, 5) || CombinedSuitLenOf(c) >= 6) return false;
    return DecideHeldTop(Done);
}

bool PartnerLastTrumpSharedSuit(bool& Done, Fact& f)
{
    if (f.CardsPlayed <= 5 || !PlanHoldF || !BelowSlamContract() || !HeHoldsExactly(f, f.Trumps, 1) || !OppsHoldTrumpCount(1)) return false;
    if (OppsHoldTopTrump() || !FindVoidSideSuit() || PartnerTopIsWinner(true) || !FindSharedSuitNoMaster()) return false;
    const i32 c = ChosenSuit;
    if (!IHold(c, 2) || !HeHoldsExactly(f, c, 1) || OppOutOfSuitOf(c) || OppsDefeatWith(1, false)) return false;
    return DecideLowestCard(Done);
}

bool QualifiesForRhoRuff(const Fact& f, i32 s)
{
    return IsSuit(s) && !HasMasterIn(s) && !HeHolds(f, s, 1) && OppOutOfSuitOf(s) && !LhoOutOfSuitOf(s);
}

bool LateSingletonRhoCannotFollow(bool& Done, Fact& f)
{
    if (f.CardsPlayed <= 7 || !PlanHoldF || !BelowSlamContract() || !HeHoldsExactly(f, f.Trumps, 1) || !OppsHoldTrumpCount(1)) return false;
    if (OppsHoldTopTrump() || FindSuitToCash(f.Trumps) != 0 || !FindVoidSideSuit() || PartnerTopIsWinner(true)) return false;
    if (!(FindSideSingleton() && QualifiesForRhoRuff(f, ChosenSuit))) {
        const i32 other = OtherSingletonSuit(false);
        if (!QualifiesForRhoRuff(f, other)) return false;
        ChosenSuit = other;
    }
    const i32 s = ChosenSuit;
    if (PartnerLacksMasterOutside(0, false) || !OppsDefeatWith(1, false) || !MakesContractWith(BidSeatTrumpLen() + 2)) return false;
    ChosenSuit = s;
    if (HeHolds(f, s, 1)) ChosenSuit = OtherSingletonSuit(false);
    // The card is the leader's top of the suit so named; none is named from a
    // suit it does not hold.
    if (!IHold(ChosenSuit, 1)) return false;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool NineSolidTrumpsTowardPartnersLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || !AdvancedLevel() || !Holding(f) || !BelowSlamContract() || SideTrumpLen < 9 || !SolidTrumps) return false;
    if (PlayedAtLeast(t, 2) || !RankAccountedForInSuit(t, kJack) || !FindVoidSideSuit() || HeHolds(f, ChosenSuit, 1)) return false;
    if (FindSuitToCash(t) != 0 || PartnerLacksMasterOutside(t, true)) return false;
    const i32 c = ChosenSuit;
    if (PlayedAtLeast(c, 1) || !HeHolds(f, c, 4) || His(f, c, 2) != kJack || DealtRankOf(c, 2) == 0 || DealtRankOf(c, 1) >= kJack) return false;
    if (OppsHoldTopTrump() || OppsDefeatWith(2, false) || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = c;
    PlanActiveF = true;
    return true;
}

bool RuffOutRhosLastTrumps(bool& Done, Fact& f)
{
    const i32 l = LongFitSuit;
    if (!AdvancedLevel() || !Holding(f) || OppsHoldTopTrump() || HeHolds(f, f.Trumps, 1) || OppsDefeatWith(1, false)) return false;
    if (!IsSuit(l) || l == f.Trumps || PlayedAtLeast(l, 1) || Mine(l, 3) != kQueen) return false;
    if (!OppsHoldTrumpCount(BidSeatTrumpLen()) || !RhoOutOfTrumps() || !OppTopTrumpJackPlus() || !TwoSuitsHeld(f)) return false;
    return DecideLowestCard(Done);
}

bool FirstTrickTowardPartnersKingFifth(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed != 1 || !AdvancedLevel() || !Holding(f) || !BelowSlamContract() || SideTrumpLen != 8) return false;
    if (DealtRankOf(t, 4) == 0 || DealtRankOf(t, 5) != 0 || DealtRankOf(t, 2) != kKing || DealtRankOf(t, 3) >= kQueen) return false;
    if (His(f, t, 4) != kEight || !NoTrumpPlayed(f) || SideTrumpHonourCount() != 5 || FindSuitToCash(t) != 0) return false;
    if (PartnerLacksMasterOutside(t, true)) return false;
    const i32 c = ChosenSuit;
    if (PlayedAtLeast(c, 1) || !HeHolds(f, c, 5) || His(f, c, 2) != kKing || His(f, c, 3) >= kTen) return false;
    if (DealtRankOf(c, 2) == 0 || DealtRankOf(c, 1) >= kJack || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = c;
    PlanActiveF = true;
    return true;
}

// The lowest card of the cashing suit, not its master.
bool PartScoreCashTouchingSideSuit(bool& Done, Fact& f)
{
    if (TrickMargin <= 0 || !PlanHoldF || SolidTrumps || SideTrumpHonourCount() != 1 || f.TrumpsGone || IsGameReached()) return false;
    if (SideTrumpLen >= 8 || !FindTouchingTopsSuit() || CurSuit == f.Trumps) return false;
    const i32 cash = FindSideSuitToCash(CurSuit);
    if (cash == 0 || LongFitSuit != 0 || OppsDefeatWith(1, false)) return false;
    PlanHoldF = false;
    ChosenSuit = cash;
    const i32 slot = BidSeatChosenSuitLen();
    if (slot < 1 || Mine(cash, slot) == 0) return false;
    ChosenCardIdx = slot;
    Done = true;
    return true;
}

bool PartnersTrumpRules(bool& Done, Fact& f)
{
    if (!Holding(f) || (OppsHoldTopTrump() && !(SlamContract() && !OppsDefeatWith(1, false)))) return false;
    PartnerTopTrumpLeadRules(Done);
    return Done;
}

constexpr RuleFn<Fact> kBeforeLongSuitPlan[] = {
    CashMasterBeforeLastTrump,
    RuffSmallCardInPartnersVoid,
    PartnerLeadsOppsSuitToRuff,
    ContinueSuitPartnerWon,
    SingletonHonourTowardPartnersBareHonour,
    LowLevelTrumpAndSideSuitPlan,
    SurplusTricksTowardPartnersKing,
    DummyContinuesPlanSuit,
    DeclarerDrawsInLatePlanSuit,
    DummyRunsItsLongSuit,
    DummyQueenTowardPartnersAce,
    SolidTrumpsSingletonPartnerCannotFollow,
    TwoAKSixCardSuitsOneTrumpOut,
    ShortHonourSuitOneTrumpOut,
    TrumpsBeforeLongSuitMissingHonour,
    DevelopSixCardAKSuit,
    PartScoreCashAndRuff,
    AceFirstFromAceQueenOfSeven,
    CrossForTrumpFinesse,
    CashLedSuitBeforeRuff,
    SlamCashAceOppositeSingleton,
};

// Plans partner's long suit after a bare ace was dealt; nothing is decided,
// and the rules after it are passed over.
bool PlanPartnersLongSuitAfterBareAce(Fact& f)
{
    if (!PlanHoldF || !SolidTrumps || SideTrumpLen < 8 || f.TrumpsGone || OppsHoldTopTrump() || !BelowSlamContract()) return false;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s)) return false;
    ChosenSuit = s;
    if (DealtRankOf(s, 3) != 0 || DealtRankOf(s, 1) != kAce || PlayedAtLeast(s, 1) || FindSuitToCash(s) != 0) return false;
    if (CombinedSuitLenOf(s) < 7) return false;
    PlanHoldF = false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

constexpr RuleFn<Fact> kPartnerTrumpCases[] = {
    PartnerLastTrumpSharedSuit,
    LateSingletonRhoCannotFollow,
    NineSolidTrumpsTowardPartnersLongSuit,
    RuffOutRhosLastTrumps,
    FirstTrickTowardPartnersKingFifth,
    PartScoreCashTouchingSideSuit,
    PartnersTrumpRules,
};

} // namespace

DrawStep HoldPlanPartnerTrumps(bool& Decided, TDrawTrumpFacts& f)
{
    for (RuleFn<Fact> rule : kBeforeLongSuitPlan)
        if (!Decided) rule(Decided, f);
    if (Decided || PlanPartnersLongSuitAfterBareAce(f)) return DrawStep::Next;
    for (RuleFn<Fact> rule : kPartnerTrumpCases)
        if (!Decided) rule(Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
