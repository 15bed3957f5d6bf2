// The second half's long-trump block (the trumps marked as the side's long
// suit: draw them, cash or ruff a short side suit, the slam's low trump)
// and the rules after it, most of them for the Advanced level: eight- and
// nine-card fits, slam plans, trump finesses toward partner and late
// ruffing leads.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/late_block_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/long_trump_plan_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using namespace late_terms;

// --- The long-trump block: the first rule that fires ends it.

// Establish dummy's long suit from the leader's two cards while the solid
// trumps wait.
bool EstablishDummyLongSuit(bool& Done, Fact& f)
{
    const i32 c = CurSuit, d = DummyShape.LongSuit;
    if (!BelowSlamContract() || f.CardsPlayed >= 5 || !SolidTrumps || !FindVoidSideSuit() || !f.IsDecl) return false;
    if (HeHolds(f, ChosenSuit, 2) || !IsSuit(d) || PlayedAtLeast(d, 1) || His(f, d, 2) < kTen) return false;
    if (!OwnHoldsExactly(d, 2) || Mine(d, 2) < kTen || SideDealtTopHonours(d, false) || d == c) return false;
    if (His(f, c, 1) < kTen || Mine(c, BidSeatTrumpLen()) >= His(f, c, 1) || !PartnerLacksMasterOutside(d, false)) return false;
    if (!TopIn(d, Done)) return false;
    PlanSuits[0] = d;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

bool DrawWhenTheSideCan(bool& Done, Fact& f)
{
    if (f.TrumpsGone || !CanDrawOppTrumpsByTops()) return false;
    const i32 c = CurSuit, mine = Mine(c, 1), his = His(f, c, 1);
    const bool touching = his != 0
        && (his == mine - 1
            || (his == mine - 2 && His(f, c, 2) == his - 1 && (IsRankPlayed(his + 1) || Mine(c, 2) == his + 1)));
    if (touching && LowOrTopInCurSuit(Done)) return true;
    if (EstablishDummyLongSuit(Done, f)) return true;
    DecideTopOfCurSuit(Done);
    return true;
}

bool CashShortSuitPartnerCannotFollow(bool& Done, Fact& f)
{
    if (!IHold(CurSuit, 1) || !f.MoreTrumps || !PlanHoldF || !HeHolds(f, f.Trumps, 2) || OppsDefeatWith(1, false)) return false;
    if (!FindSideSuitPartnerVoid() || CombinedChosenSuitLen() >= 6 || PlayedAtLeast(ChosenSuit, 1)) return false;
    if (Mine(ChosenSuit, 3) < kJack || !FindSharedSuitLackingMaster(false)) return false;
    const i32 s = ChosenSuit;
    if (!TopIn(s, Done)) return false;
    PlanSuits[0] = s;
    PlanHoldF = false;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool TrumpRulesWithPartnersStrongSuit(bool& Done, Fact& f)
{
    if (!IHold(CurSuit, 1) || CurSuit != f.Trumps || !f.MoreTrumps || !PlanHoldF || !HeHolds(f, f.Trumps, 2)) return false;
    i32 s = 0;
    if (OppsDefeatWith(1, false) || !PartnerTrumpsAndOneSuit(s)) return false;
    ChosenSuit = s;
    if (!SideDealtTopHonours(s, false)) return false;
    RuffPlanF = true;
    PlanSuits[0] = f.Trumps;
    TrumpLeadRules(Done);
    return true;
}

// The singleton is kept for the ruff and only recorded in the plan; the
// card led is the lowest trump.
bool SmallSlamLowTrumpKeepingSingleton(bool& Done, Fact& f)
{
    if (Level() != '6' || f.CardsPlayed >= 4 || !IHold(CurSuit, 1) || !f.MoreTrumps || !PlanHoldF) return false;
    if (SideTrumpHonourCount() != 5 || !HeHolds(f, f.Trumps, 2) || His(f, f.Trumps, 1) < kTen || OppsDefeatWith(1, false)) return false;
    if (!FindVoidSideSuit() || !PartnerTopIsWinner(true)) return false;
    if (!FindSideSuitPartnerVoid() || !OwnHoldsExactly(ChosenSuit, 1) || PlayedAtLeast(ChosenSuit, 5)) return false;
    const i32 lowTrump = BidSeatTrumpLen();
    // The lowest trump must be a card the leader still holds.
    if (lowTrump < 1 || Mine(f.Trumps, lowTrump) == 0) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    ChosenSuit = f.Trumps;
    ChosenCardIdx = lowTrump;
    return true;
}

bool LowWhereARuffIsAvailable(bool& Done, Fact& f)
{
    if (!PlanHoldF || !f.MoreTrumps || f.TrumpsGone || OppsHoldTopTrump() || SideTrumpHonourCount() != 5) return false;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s)) return false;
    ChosenSuit = s;
    const bool voidSuit = FindSideSuitPartnerVoid() && IHold(ChosenSuit, 1) && !HasMasterIn(ChosenSuit);
    if (!voidSuit && !(HasTwoSideVoids(true, true) && IHold(ChosenSuit, 1) && !HasMasterIn(ChosenSuit))) return false;
    DecideLowestCard(Done);
    return true;
}

bool SideSuitForPartnersRuffOrCash(bool& Done, Fact& f)
{
    if (!IHold(CurSuit, 1) || !f.MoreTrumps || !BelowSlamContract() || !PlanHoldF || !HeHolds(f, f.Trumps, 2)) return false;
    if (OppsDefeatWith(1, false) || !FindSideSuitPartnerVoid() || CombinedChosenSuitLen() >= 6) return false;
    if (PlayedAtLeast(ChosenSuit, 9) || !DecideLowestCard(Done)) return false;
    const i32 s = ChosenSuit;
    bool top = false;
    if (!HasMasterIn(s)) {
        top = false;
    } else if (FindSuitToCash(s) == 0 || CountSideSuitWinners() == 1) {
        top = true;
    } else if (CountSideSuitWinners() != 2 || HoldsTopTrump(false) || !FindTouchingTopsSuit() || CurSuit == f.Trumps
               || FindSideSuitToCash(CurSuit) != s) {
        top = false;
    } else {
        top = true;
    }
    // The card stays in the suit led low: the finders above may have moved
    // ChosenSuit and CurSuit to another suit.
    ChosenSuit = CurSuit = s;
    if (!top) {
        RuffPlan(f);
        return true;
    }
    ChosenCardIdx = 1;
    if (CountSideSuitWinners() == 2) {
        SetDeclarerLeadPlan(CurSeat, s, false);
        FinesseSuit = s;
        PlanHoldF = false;
    }
    return true;
}

bool SideSuitWherePartnerIsAsLong(bool& Done, Fact& f)
{
    if (!IHold(CurSuit, 1) || CurSuit != f.Trumps || !PlayedAtLeast(f.Trumps, 3) || PlayedAtLeast(f.Trumps, 4)) return false;
    if (!f.MoreTrumps || SideTrumpLen > 8 || !PlanHoldF || SolidTrumps || !PartnerSameLenInSuit()) return false;
    if (!FindVoidSideSuit() || PartnerTrumpCount() < 1 || His(f, ChosenSuit, PartnerTrumpCount()) == 0) return false;
    if (!FindPartnerBareHonourSuit() || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool TopUnlessPartnerContinuesSequence(bool& Done, Fact& f)
{
    if (!IHold(CurSuit, 1) || !f.MoreTrumps || !PlanHoldF || PartnerTopExtendsSequence()) return false;
    DecideTopOfCurSuit(Done);
    return true;
}

constexpr RuleFn<Fact> kLongTrumpBlock[] = {
    DrawWhenTheSideCan,
    CashShortSuitPartnerCannotFollow,
    TrumpRulesWithPartnersStrongSuit,
    SmallSlamLowTrumpKeepingSingleton,
    LowWhereARuffIsAvailable,
    SideSuitForPartnersRuffOrCash,
    SideSuitWherePartnerIsAsLong,
    TopUnlessPartnerContinuesSequence,
};

// --- The Advanced trump plans. A rule that names the slam
// rule below hands over to it when its guard held and nothing was decided.

enum class Then { Next, SlamRule };

Then SideSuitWhileLongFitDrawn(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !f.IsDecl || !BothTopsAboveOpps() || SideTrumpLen < 10) return Then::Next;
    if (BidSeatTrumpLen() <= DummyTrumpLen() || !PlanActiveF || !PlanSuitSet() || PlanSuits[0] == f.Trumps) return Then::Next;
    LowOrTopInCurSuit(Done);
    return Then::Next;
}

Then AceQueenOfTrumpsEightFit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || SideTrumpLen < 8 || SideSuitLen() < 8 || Mine(t, 1) != kAce || Mine(t, 2) != kQueen) return Then::Next;
    if (His(f, t, 1) == kKing || TopPlayed(t) >= kQueen) return Then::Next;
    if (FindFinesseTowardPartner(false) && CurSuit != t && LowOrTopInCurSuit(Done)) {
        FinesseSuit = CurSuit;
        LdToPartnerF = true;
        return Then::SlamRule;
    }
    const TCallRec& bid = f.SideFirstBid;
    if (bid.Strain == 't' && bid.Level == '2' && bid.By == BidLetter && SideTrumpLen == 8 && OwnHoldsExactly(t, 3)
        && Mine(t, 3) == kTen && His(f, t, 1) < kTen && His(f, t, 3) >= kSeven && NoTrumpPlayed(f)) {
        PlanHoldF = true;
        PartnerTopTrumpLeadRules(Done);
        return Then::SlamRule;
    }
    if (FindPartnerEntry(true) && DecideLowestCard(Done)) return Then::SlamRule;
    PlanHoldF = true;
    PartnerTopTrumpLeadRules(Done);
    return Then::SlamRule;
}

Then CashLedSuitWhileTrumpTopsOut(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || SideTrumpLen != 9 || RankAccountedFor(kAce) || RankAccountedFor(kKing)) return Then::Next;
    if (!PlanSuitSet() || PlanSuits[0] == f.Trumps || LeadPlan.DeclSeat != CurSeat) return Then::Next;
    if (LeadPlan.DeclSuit == PlanSuits[0] || LeadPlan.DeclSuit == f.Trumps) return Then::Next;
    TopIn(f.LedSuit, Done);
    LeadPlan.DeclSuit = PlanSuits[0];
    LeadPlan.DeclMark = true;
    return Then::SlamRule;
}

Then SlamSolidMiddleFitTopTrumpOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!SlamContract() || !AdvancedLevel() || !OppsHoldTopTrump()) return Then::Next;
    if ((Mine(t, 3) != kJack && His(f, t, 3) != kJack) || TopPlayed(t) >= kQueen) return Then::Next;
    if (!FindSharedSuitLackingMaster(false) || !FindSolidMidFitSuit()) return Then::Next;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    LaterLeadRules(Done);
    return Then::SlamRule;
}

Then TrumpFinesseThroughTheBidder(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!NoTrumpPlayed(f) || !AdvancedLevel() || SideTrumpLen < 8) return Then::Next;
    if (RankAccountedFor(kAce) || RankAccountedFor(kJack) || RankAccountedFor(kTen)) return Then::Next;
    if (His(f, t, 1) < kQueen || Mine(t, 1) < kQueen) return Then::Next;
    TCallRec bid;
    OppFirstBid(bid);
    if (bid.By == ' ') return Then::Next;
    if (OppFirstBidByRHO() && HisLowestTrump(f) < kTen && FindPartnerEntry(false) && DecideLowestCard(Done)) {
        SetDeclarerLeadPlan(f.Partner, t, true);
        return Then::SlamRule;
    }
    if (OppFirstBidByLHO() && IHold(t, 1) && DealtRankOf(t, BidSeatTrumpLen()) < kTen && LowOrTopInCurSuit(Done)) {
        SetDeclarerLeadPlan(CurSeat, t, true);
        return Then::SlamRule;
    }
    PlanHoldF = true;
    PartnerTopTrumpLeadRules(Done);
    return Then::SlamRule;
}

Then BareKingAfterKingLed(bool& Done, Fact& f)
{
    if (!BelowSlamContract() || f.CardsPlayed != 1 || !AdvancedLevel() || OpeningLd.Rank != kKing || OpeningLd.Leader != LhoLetter()) return Then::Next;
    if (SideTrumpLen < 8 || SideSuitLen() < 8 || SideHoldsTrumpAKQ() || TopPlayed(f.Trumps) >= kQueen) return Then::Next;
    if (SideTrumpHonourCount() != 2 || !NoTrumpPlayed(f) || His(f, CurSuit, 1) != kKing || RankAccountedFor(kAce)) return Then::Next;
    if (!FindSideSingleton() || DealtRankOf(ChosenSuit, 1) != kKing || RankAccountedForInChosen(kAce)) return Then::Next;
    TCallRec bid;
    OppFirstBid(bid);
    if (bid.By != ' ') return Then::Next;
    DecideHeldTop(Done);
    return Then::SlamRule;
}

constexpr Then (*kAdvancedPlans[])(bool&, Fact&) = {
    AceQueenOfTrumpsEightFit,
    CashLedSuitWhileTrumpTopsOut,
    SlamSolidMiddleFitTopTrumpOut,
    TrumpFinesseThroughTheBidder,
    BareKingAfterKingLed,
};

void SmallSlamSixTrumpsToTheKing(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Level() != '6' || DealtRankOf(t, 1) != kKing || DealtRankOf(t, 6) == 0 || HeHolds(f, t, 3) || His(f, t, 1) >= kTen) return;
    if (!AdvancedLevel() || SideTrumpLen != 8 || SideSuitLen() != 8 || SolidTrumps || !NoTrumpPlayed(f)) return;
    const i32 v = FirstPartnerVoidSuit();
    if (v == 0 || v == t || RankAccountedFor(kJack)) return;
    if (!FindSideSingleton() || ChosenSuit != DummyShape.LongSuit || !f.IsDecl) return;
    if (PartnerLacksMasterOutside(ChosenSuit, true)) return;
    DecideLowestCard(Done);
}

// --- The later plans: each that fires and does not decide hands over to the
// next block.

bool EightFromAceTenEightTowardQueen(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Level() != '6' || !AdvancedLevel() || SideTrumpLen != 9 || His(f, t, 1) != kQueen) return false;
    if (DealtRankOf(t, 6) == 0 || DealtRankOf(t, 7) != 0 || !NoTrumpPlayed(f) || Mine(t, 3) != kEight || Mine(t, 2) != kTen) return false;
    if (RankAccountedFor(kKing) || RankAccountedFor(kJack) || !HasMasterCard()) return false;
    ChosenSuit = t;
    ChosenCardIdx = 3;
    Done = true;
    return true;
}

// The plan for partner is recorded whether or not a singleton could be led.
bool SingletonHonourTowardOpeningLeadSuit(bool& Done, Fact& f)
{
    const i32 o = OpeningLd.Suit;
    if (!BelowSlamContract() || f.CardsPlayed >= 4 || !AdvancedLevel() || SideTrumpLen < 8 || DealtRankOf(f.Trumps, 6) < kSeven) return false;
    if (TopPlayed(f.Trumps) >= kQueen || FollowUpFromVoid(f) || !IsSuit(o)) return false;
    bool shape = false;
    if (FindSideSingleton() && !PlayedAtLeast(ChosenSuit, 1)) {
        const i32 other = OtherSingletonSuit(false);
        shape = IsSuit(other) && OwnHoldsExactly(other, 1);
    }
    if (!shape) {
        // The second singleton found becomes the suit the rest of the rule reads.
        const i32 other = OtherSingletonSuit(false);
        if (IsSuit(other) && !PlayedAtLeast(other, 1)) {
            ChosenSuit = other;
            shape = !IHold(ChosenSuit, 2);
        }
    }
    if (!shape || Mine(ChosenSuit, 1) < kJack || His(f, ChosenSuit, 3) < kJack || His(f, o, 1) < kKing) return false;
    if (HoldsTopTrump(true) || SideDealtTopHonours(o, false) || TopPlayed(o) < kQueen) return false;
    if (PartnerLacksMasterOutside(ChosenSuit, true) || ChosenSuit != o || FirstPartnerVoidSuit() != 0) return false;
    if (FindSideSingleton() && !PlayedAtLeast(ChosenSuit, 1)) {
        DecideLowestCard(Done);
    } else {
        const i32 other = OtherSingletonSuit(false);
        if (IsSuit(other) && !PlayedAtLeast(other, 1)) LowIn(other, Done);
    }
    PlanSuits[0] = ChosenSuit;
    PlanRecFlag = true;
    SuitMemo = o;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, false);
    PlanHoldF = false;
    return true;
}

bool GameWithTrumpAceKingToLeadRules(bool& Done, Fact& f)
{
    const i32 l = f.LedSuit;
    if (!BelowSlamContract() || f.CardsPlayed >= 3 || !NoTrumpPlayed(f) || SideTrumpLen != 8 || !IHold(l, 1) || !HeHolds(f, l, 1)) return false;
    if (Mine(l, 1) >= kQueen || His(f, l, 1) >= kQueen || SolidTrumps || !IsGameReached()) return false;
    if (!SideDealtTopHonours(f.Trumps, true) || HasMasterIn(l) || PartnerHoldsMasterIn(l) || FollowUpFromVoid(f)) return false;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
    return true;
}

bool EightTrumpsWithoutSolidTop(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || SideTrumpLen != 8 || SideSuitLen() != 8 || SolidTrumps || !NoTrumpPlayed(f) || FollowUpFromVoid(f)) return false;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
    return true;
}

bool PartnersTrumpRulesWithoutAKQ(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || SideTrumpLen < 8 || SideSuitLen() < 8 || SideHoldsTrumpAKQ() || TopPlayed(f.Trumps) >= kQueen) return false;
    if (FollowUpFromVoid(f)) return false;
    PlanHoldF = true;
    PartnerTopTrumpLeadRules(Done);
    return true;
}

bool LateLowToPartnersSingletonWinner(bool& Done, Fact& f)
{
    if (f.CardsPlayed <= 5 || f.TrumpsGone || !SideHasMasterCard() || SideTrumpLen < 8 || !SolidTrumps) return false;
    if (!IsTrumpSideLongSuit() || !HeHolds(f, f.Trumps, 5) || !IHold(f.Trumps, 1) || !FindPartnerSingletonWinner()) return false;
    if (PlayedAtLeast(ChosenSuit, 4) || OppOutOfSuitOf(ChosenSuit)) return false;
    DecideLowestCard(Done);
    return true;
}

bool LateCashOtherMasterBeforeRuff(bool& Done, Fact& f)
{
    if (f.TrumpsGone || f.CardsPlayed <= 5 || !SideHasMasterCard() || SideTrumpLen < 8 || !IsTrumpSideLongSuit()) return false;
    if (!LdForPartnerRuff() || ChosenSuit == f.Trumps || !OwnHoldsExactly(ChosenSuit, 1) || !HasMasterIn(ChosenSuit)) return false;
    if (!PlayedAtLeast(ChosenSuit, 8) || !ChosenSuitShortFit()) return false;
    if (!TwoSuitsHeld(f) || IHold(f.Trumps, 1)) return false;
    const i32 ruffSuit = ChosenSuit;
    i32 pick = 0;
    for (i32 s : {f.PairA, f.PairB})
        if (pick == 0 && IsSuit(s) && s != ruffSuit && HasMasterIn(s) && !PlayedAtLeast(s, 5)) pick = s;
    if (pick == 0) return false;
    TopIn(pick, Done);
    return true;
}

bool LateStrongSuitWithPartnersTrumps(bool& Done, Fact& f)
{
    if (f.CardsPlayed <= 5 || !SideHasMasterCard() || SideTrumpLen < 8 || !IsTrumpSideLongSuit() || IHold(f.Trumps, 1)) return false;
    i32 s = 0;
    if (FindSuitToCash(0) != 0 || !PartnerTrumpsAndOneSuit(s)) return false;
    ChosenSuit = s;
    if (PlayedAtLeast(s, 2) || !(f.TrumpsGone || CanDrawOppTrumpsByTops())) return false;
    if (Mine(s, 1) < kQueen || His(f, s, 1) < kQueen || OppsDefeatWith(1, false)) return false;
    PlanSuits[0] = s;
    LaterLeadRules(Done);
    return true;
}

bool LateFinesseTowardPartner(bool& Done, Fact& f)
{
    if (f.CardsPlayed <= 5 || !SideHasMasterCard() || SideTrumpLen < 8 || !IsTrumpSideLongSuit()) return false;
    i32 s = 0;
    if (FindSuitToCash(0) != 0 || !PartnerTrumpsAndOneSuit(s)) return false;
    ChosenSuit = s;
    if (PlayedAtLeast(s, 4)) return false;
    if (!f.TrumpsGone && !(CanDrawOppTrumpsByTops() && !OppOutOfSuitOf(s) && !PartnerLacksMasterOutside(f.Trumps, false))) return false;
    if (TrickMargin <= 1 || !OppsDefeatWith(1, false) || !FindFinesseTowardPartner(false) || CurSuit == f.Trumps) return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    FinesseSuit = ChosenSuit;
    return true;
}

bool LateLeadForPartnersRuff(bool& Done, Fact& f)
{
    if (f.CardsPlayed <= 5 || !SideHasMasterCard() || SideTrumpLen < 8 || !IsTrumpSideLongSuit()) return false;
    if (!LdForPartnerRuff() || ChosenSuit == f.Trumps || !IHold(ChosenSuit, 1) || !ChosenSuitShortFit()) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kLateRules[] = {
    EightFromAceTenEightTowardQueen,
    SingletonHonourTowardOpeningLeadSuit,
    GameWithTrumpAceKingToLeadRules,
    EightTrumpsWithoutSolidTop,
    PartnersTrumpRulesWithoutAKQ,
    LateLowToPartnersSingletonWinner,
    LateCashOtherMasterBeforeRuff,
    LateStrongSuitWithPartnersTrumps,
    LateFinesseTowardPartner,
    LateLeadForPartnersRuff,
};

} // namespace

DrawStep LongTrumpBlock(bool& Decided, TDrawTrumpFacts& f)
{
    if (!Decided && IsTrumpSideLongSuit() && !OppLastTrumpBeatsOurs()) {
        // The block's rules do not test the flag again: the first that fires
        // ends it.
        for (RuleFn<Fact> rule : kLongTrumpBlock)
            if (rule(Decided, f)) break;
    }
    if (!Decided) SideSuitWhileLongFitDrawn(Decided, f);
    for (auto rule : kAdvancedPlans)
        if (Decided || rule(Decided, f) == Then::SlamRule) break;
    if (!Decided) SmallSlamSixTrumpsToTheKing(Decided, f);
    if (Decided) return DrawStep::Next;
    ChosenSuit = f.Trumps;
    for (RuleFn<Fact> rule : kLateRules)
        if (rule(Decided, f) || Decided) break;
    return DrawStep::Next;
}

} // namespace kestrix
