// The master group of the middle block, first rules: the leader holds a card
// of the current suit, the side its master and partner a sure winner there.
// Finesses toward partner in slams, leads of partner's ace suit, late plans
// for the long side suit, ruffs in partner's hand and leads in the trump suit
// toward partner's winners. When the group's guard fails the middle block
// ends without a card; a rule that fires ends it.
#include "core/auction_position.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/draw_trumps/middle_block_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/side_suit_plan_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace middle_terms;

bool ExactlyThreeTrumpsPlayed(const Fact& f) { return PlayedRankOf(f.Trumps, 3) != 0 && PlayedRankOf(f.Trumps, 4) == 0; }
bool NoOppOvercall() { return OppOvercaller() == ' ' || OppOvercaller() == 0; }

bool SlamFinesseBothHonoursOut(bool& Done, Fact&)
{
    const i32 c = CurSuit;
    if (!SlamContract() || !SideDealtTopHonours(c, true) || RankAccountedFor(kJack) || RankAccountedFor(kQueen)) return false;
    if (SideTrumpLen < 9 || DealtCountOf(c) > 2 || !FindFinesseTowardPartner(true)) return false;
    LeadCdInSuitRules(Done);
    return true;
}

// The honour to lead once the low card is found: the first refinement that
// applies changes the card.
void RefineFinesseCard(Fact& f)
{
    const i32 c = CurSuit, lowSuit = ChosenSuit;
    if (Mine(c, 1) >= kKing && IHold(c, 2) && His(f, c, 1) >= kKing && His(f, c, 2) == kJack &&
        ((OppFirstBidByLHO() && NoOppOvercall()) || LhoMadePenaltyDbl())) {
        ChosenCardIdx = 1;
        FinesseSuit = c;
        return;
    }
    if (ContractLevelChar() == '6' && Mine(c, 1) >= kTen && OwnHoldsExactly(c, 2) && His(f, c, 2) >= kTen && His(f, c, 1) >= kKing &&
        PlayedRankOf(c, 1) >= kKing && FindFinesseTowardPartner(false) && HasLowSharedSuitNoMaster()) {
        ChosenCardIdx = 2;
        FinesseSuit = 0;
        return;
    }
    // The finesse finder above may have moved the current suit; the later
    // refinements read it where it was left.
    const i32 now = CurSuit;
    if (Mine(now, 1) >= kTen && IHold(now, 2) && His(f, now, 2) >= kTen && His(f, now, 1) >= kKing && PlayedRankOf(now, 1) >= kKing &&
        FindSharedSuitLackingMaster(false)) {
        ChosenCardIdx = 1;
        FinesseSuit = now;
        return;
    }
    if (!f.IsDecl && Mine(now, 1) >= kKing && His(f, now, 1) >= kKing && IHold(now, 2) && PlayedRankOf(now, 1) == 0 && now == f.Trumps &&
        !RankAccountedFor(kQueen) && !FindSharedSuitLackingMaster(false) && HasTrumpsAndOneSideSuit(false)) {
        const i32 s = ChosenSuit;
        if (s == DummyShape.LongSuit && HeHolds(f, s, 2) && PlayedRankOf(s, 1) == 0 && SideTrumpLen <= 9 && CountSideNinesUp(s) == 5 &&
            OppFirstBidByRHO() && OppsDefeatWith(1, false)) {
            ChosenSuit = f.Trumps;
            ChosenCardIdx = 1;
            FinesseSuit = f.Trumps;
            return;
        }
    }
    // The side-suit finder of the last refinement leaves its suit in
    // ChosenSuit when that refinement does not apply; the low card found
    // stays in its own suit, so no slot is read in another suit.
    ChosenSuit = lowSuit;
}

bool LowThenHonourForFinesse(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    const bool longFit = !RankAccountedFor(kQueen) && CombinedSuitLen() >= 9;
    const bool tens = Mine(c, 3) >= kTen && His(f, c, 2) >= kTen && PartnerShorterInSuit();
    if (!(longFit || tens) || !DecideLowestCard(Done)) return false;
    RefineFinesseCard(f);
    if (SlamContract()) RuffPlanF = true;
    return true;
}

// Ends the block once its guard holds, whatever card it finds.
bool LeadTowardPartnersAceInLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSix() || !SolidTrumps || !PartnerAceOppKingInLongSuit() || PlayedRankOf(ChosenSuit, 1) != 0 || !IHold(ChosenSuit, 1)) return false;
    if (SideTrumpLen == 8 && !RankAccountedFor(kJack) && RankAccountedFor(kTen) && Mine(t, 3) == kTen && His(f, t, 1) >= kQueen) return false;
    const i32 s = ChosenSuit, o = OppFirstBidSuit();
    if (f.CardsPlayed == 1 && Mine(s, 1) == kQueen && HeHoldsExactly(f, s, 2) && His(f, s, 2) == kTen && s != t && PlayedRankOf(t, 2) == 0 &&
        SideTrumpLen == 9 && RankAccountedFor(kJack) && !PlanKeepF && !f.IsDecl && s == DummyShape.LongSuit && IHold(s, 6) &&
        OppFirstBidByLHO() && IsSuit(o) && DealtCountOf(o) == 0 && HeHolds(f, o, 2) && !PartnerHasMasterIn(o) && DecideLowestCard(Done)) {
        PlanHoldF = false;
        PlanSuits[0] = s;
        PlanActiveF = true;
        SetDeclarerLeadPlan(CurSeat, s, false);
        return true;
    }
    if (Mine(s, 1) == kQueen || (Mine(s, 1) >= kJack && His(f, s, 1) >= kJack))
        DecideHeldTop(Done);
    else
        DecideLowestCard(Done);
    return true;
}

bool LowFromSingletonOppositeBareAce(bool& Done, Fact&)
{
    if (!SolidTrumps || SideTrumpLen < 10 || !FindSideSuitBothSingleton() || !FindPartnerBareAceSuit(true)) return false;
    return DecideLowestCard(Done);
}

bool DeclarerLowWhenPartnerHasNoEntry(bool& Done, Fact& f)
{
    if (!SolidTrumps || !PlanKeepF || !f.IsDecl || !HasMasterInAnySuit(true) || !PartnerTopTrumpIsWinner() || FindPartnerEntry(true)) return false;
    return DecideLowestCard(Done);
}

// Hands on to the later lead rules; the block ends whether or not they
// decide.
bool SlamLhoOutOfTrumpsHandOnToLongSuit(bool& Done, Fact& f)
{
    if (!SlamContract() || !SolidTrumps || SideTrumpLen != 9 || !ExactlyThreeTrumpsPlayed(f) || !LhoOutOfTrumps()) return false;
    const i32 l = LongestSideLongSuit(true);
    if (!IsSuit(l) || !SideDealtTopHonours(l, false) || DealtCountOf(l) < 5) return false;
    CurSuit = l;
    PlanHoldF = false;
    PlanSuits[0] = l;
    LaterLeadRules(Done);
    return true;
}

bool CashPlannedSuitBeforeSecondTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, p = LeadPlan.DeclSuit;
    if (!BelowSix() || SolidTrumps || !SideDealtTopHonours(t, true) || His(f, t, 2) != kKing || !IHold(t, 1) || SideTrumpLen != 8) return false;
    if (!IsSuit(p) || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark || HeHolds(f, p, 1)) return false;
    if (DealtCountOf(t) != 2 || DealtRankOf(t, 1) >= kTen || !HasMasterCard()) return false;
    ChosenSuit = p;
    return DecideHeldTop(Done);
}

bool TopAfterTrumpTrickBelowPartnersWinners(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SolidTrumps || !SideDealtTopHonours(t, true) || !HeHolds(f, t, 2) || Mine(t, 1) >= kJack) return false;
    if (WinnerMemo.Suit != t || WinnerMemo.Seat != CurSeat || !WinnerMemo.Flag || !PartnerTopTrumpIsWinner()) return false;
    if (!AreRanksEquivalent(His(f, t, 2), Mine(t, 1))) return false;
    return TopOfCurSuit(Done);
}

bool LowOrTopTowardPartnersTrumpHonours(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SolidTrumps || !SideDealtTopHonours(t, true) || His(f, t, 1) < kKing || Mine(t, 1) >= kJack) return false;
    return DecideLowOrTop(Done);
}

// Ends the block once the plan holds, whether or not a card is found.
bool SlamUnblockTowardPartnersSingletonAce(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || ContractLevelChar() != '6' || !ExactlyThreeTrumpsPlayed(f) || SideTrumpHonourCount() != 5) return false;
    if (!SingletonAceUnblockPlan()) return false;
    if (Mine(ChosenSuit, 1) == kAce)
        DecideHeldTop(Done);
    else
        DecideLowestCard(Done);
    return true;
}

bool SlamLowOrTopTowardPartnersTrumpQueen(bool& Done, Fact& f)
{
    if (ContractLevelChar() != '6' || SolidTrumps || His(f, f.Trumps, 2) != kQueen || RankAccountedFor(kKing) || OppOutOfSuitOf(f.Trumps)) return false;
    return DecideLowOrTop(Done);
}

bool LowInWeakVoidSuitThroughPartnersEntry(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSix()) return false;
    if (!(SideTrumpHonourCount() == 5 || (PlayedRankOf(t, 1) >= kTen && SideTrumpHonourCount() == 4))) return false;
    if (!FindVoidSideSuit() || !HeHolds(f, ChosenSuit, 1) || His(f, ChosenSuit, 1) >= kJack || !IHold(t, 2)) return false;
    if (PlayedRankOf(ChosenSuit, 8) != 0 || ChosenSuit != ShortWeakSuit || !FindPartnerEntry(true)) return false;
    return DecideLowestCard(Done);
}

// Ends the block once its guard holds, whether or not a card is found.
bool SlamLowInLedSuitPlanningKingDoubleton(bool& Done, Fact& f)
{
    const i32 led = f.LedSuit;
    if (!AdvancedLevel() || f.CardsPlayed != 1 || !IsSuit(led) || led == f.Trumps || HeHolds(f, led, 1)) return false;
    if (!IHold(led, 1) || Mine(led, 1) >= kQueen || ContractLevelChar() != '6' || !SolidTrumps || !RankAccountedFor(kJack)) return false;
    if (SideTrumpLen < 9 || !FindThreeThreeSuitWithWinner(false) || !FindSolidMidFitSuitHeld()) return false;
    const i32 s = ChosenSuit;
    if (PlayedRankOf(s, 1) != 0 || !HeHoldsExactly(f, s, 2) || His(f, s, 2) != kKing) return false;
    SeatSuitMemo.Seat = f.Partner;
    SeatSuitMemo.Suit = s;
    PlanRecFlag = true;
    ChosenSuit = led;
    DecideLowestCard(Done);
    return true;
}

// Ends the block once its guard holds, whether or not a trump is led.
bool LowTrumpPlanningKingQueenSuit(bool& Done, Fact& f)
{
    if (His(f, f.Trumps, 3) < kTen || SideTrumpLen < 9 || SideTrumpHonourCount() != 5 || !FindKQxSuit()) return false;
    if (!HeHoldsExactly(f, ChosenSuit, 1) || His(f, ChosenSuit, 1) != kAce || !HasNoSideWinners()) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    ChosenSuit = f.Trumps;
    DecideLowestCard(Done);
    return true;
}

bool CashLedKingPlanningPartnersEntry(bool& Done, Fact& f)
{
    const i32 led = f.LedSuit;
    if (!AdvancedLevel() || f.CardsPlayed >= 3 || !OppsDefeatWith(1, false) || SideTrumpLen < 9 || SideTrumpHonourCount() != 5) return false;
    if (!FindFreshQJTSuit(false) || IHold(ChosenSuit, 4) || !HeHoldsExactly(f, ChosenSuit, 2) || His(f, ChosenSuit, 2) != kKing) return false;
    if (!IsSuit(led) || !OwnHoldsExactly(led, 2) || Mine(led, 2) != kQueen || HeHolds(f, led, 1)) return false;
    if (PlayedRankOf(led, 5) != 0 || PlayedRankOf(led, 1) != kAce || IsSuit(FindSuitToCash(led))) return false;
    const i32 entrySuit = ChosenSuit;
    ChosenSuit = led;
    if (!DecideHeldTop(Done)) return false;
    FollowUpLead.Seat = f.Partner;
    FollowUpLead.Suit = entrySuit;
    PlanHoldF = false;
    PlanSuits[0] = led;
    PlanActiveF = true;
    return true;
}

bool LowInSingletonMasterOnlyRhoOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, top = His(f, t, 1);
    if (!AdvancedLevel() || !IHold(t, 1) || !OppsDefeatWith(1, false) || !OnlyRhoOutOfTrumps()) return false;
    if (SideSuitLenOf(t) + PlayedCount(true) != 11 || top == 0 || His(f, t, 2) != top - 2 || RankAccountedFor(top - 1)) return false;
    i32 x = 0;
    if (!PartnerTopTrumpIsWinner() || !PartnerTrumpsAndOneSuit(x) || !IsSuit(x)) return false;
    ChosenSuit = x;
    if (!HeHoldsExactly(f, x, 1) || !FindSideSingleton() || !HasMasterIn(ChosenSuit)) return false;
    if (LeadPlan.DeclSuit != ChosenSuit || LeadPlan.DeclSeat != CurSeat || CombinedChosenSuitLen() > 5 || OppOutOfSuitOf(ChosenSuit)) return false;
    return DecideLowestCard(Done);
}

bool LeadForPartnersRuffPlanningOtherSuit(bool& Done, Fact& f)
{
    if (Prefs.Basic || !LdForPartnerRuff() || HasMasterIn(ChosenSuit)) return false;
    if (13 - SideSuitLenOf(ChosenSuit) - PlayedCountChosen() >= BidSeatChosenSuitLen()) return false;
    i32 x = 0;
    if (!PartnerTrumpsAndOneSuit(x) || !IsSuit(x) || x == ChosenSuit || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    SetDeclarerLeadPlan(f.Partner, x, true);
    PlanSuits[0] = x;
    PlanActiveF = true;
    return true;
}

bool LowOrTopTowardPartnersSingletonWinner(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (HeHolds(f, c, 2) || !IHold(c, 2) || HasTwoTopWinners() || !PartnerTopIsWinner(false)) return false;
    return DecideLowOrTop(Done);
}

bool CashAceKingDoubletonTrumpCountMatches(bool& Done, Fact&)
{
    if (!BelowSix() || !FindVoidSideSuit() || !FindSideSuitPartnerVoid() || !IHold(ChosenSuit, 1) || !SolidTrumps || SideTrumpLen < 9) return false;
    if (HasMasterIn(ChosenSuit) || !FindLongSuitSideAKNoQ() || !OwnHoldsExactly(ChosenSuit, 2) || Mine(ChosenSuit, 2) != kKing) return false;
    if (PartnerSuitLenCounted(true) - 2 != BidSeatTrumpLen() || !DecideHeldTop(Done)) return false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool TrumpsBelowPartnersTwoWinnersTwoOut(bool& Done, Fact& f)
{
    if (CurSuit != f.Trumps || !PartnerTopIsWinner(false) || !PartnerTopTwoAreWinners() || !PartnerMatchesLength()) return false;
    if (HisLowestTrump(f) >= Mine(CurSuit, 1) || !OppsHoldTrumpCount(2)) return false;
    return DecideLowOrTop(Done);
}

bool TrumpsBelowPartnersWinnerOneOut(bool& Done, Fact& f)
{
    if (CurSuit != f.Trumps || !OppsHoldTrumpCount(1) || !PartnerTopIsWinner(false) || !PartnerMatchesLength()) return false;
    if (HisLowestTrump(f) >= Mine(CurSuit, 1)) return false;
    return DecideLowOrTop(Done);
}

constexpr RuleFn<Fact> kMasterGroupFirstRules[] = {
    SlamFinesseBothHonoursOut,
    LowThenHonourForFinesse,
    LeadTowardPartnersAceInLongSuit,
    LowFromSingletonOppositeBareAce,
    DeclarerLowWhenPartnerHasNoEntry,
    SlamLhoOutOfTrumpsHandOnToLongSuit,
    CashPlannedSuitBeforeSecondTrump,
    TopAfterTrumpTrickBelowPartnersWinners,
    LowOrTopTowardPartnersTrumpHonours,
    SlamUnblockTowardPartnersSingletonAce,
    SlamLowOrTopTowardPartnersTrumpQueen,
    LowInWeakVoidSuitThroughPartnersEntry,
    SlamLowInLedSuitPlanningKingDoubleton,
    LowTrumpPlanningKingQueenSuit,
    CashLedKingPlanningPartnersEntry,
    LowInSingletonMasterOnlyRhoOut,
    LeadForPartnersRuffPlanningOtherSuit,
    LowOrTopTowardPartnersSingletonWinner,
    CashAceKingDoubletonTrumpCountMatches,
    TrumpsBelowPartnersTwoWinnersTwoOut,
    TrumpsBelowPartnersWinnerOneOut,
};

} // namespace

DrawStep MasterGroupFirstRules(bool& Decided, TDrawTrumpFacts& f)
{
    if (!MiddleBlockOpen(Decided, f)) return DrawStep::Next;
    if (!IHold(CurSuit, 1) || !SideHasMasterCard() || !PartnerTopIsWinner(false) || f.TrumpsGone || !f.MoreTrumps || PartnerTopExtendsSequence()) {
        f.MiddleBlockEnded = true;
        return DrawStep::Next;
    }
    RunMiddleRules(kMasterGroupFirstRules, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
