// The trump-plan leads while partner is void in a side suit and holds
// trumps: a low trump or the trump-drawing rules in fixed honour positions,
// a low card for partner's ruff, a cash or unblock, the long suit to set up
// against a pre-empt; then a low card of partner's void suit when nothing
// better came.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/late_lead_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/two_suiter.h"
#include "core/bid_memory.h"
#include "play/suit_leads/trump_plan_frame.h"

namespace kestrix {

namespace {

using Fact = TTrumpPlanFacts;

// The rules that end the first group when they fire.

// Partner's jack of trumps, the leader's ace, the king and queen out, the
// leader dealt three trumps at most: a low trump.
bool LowTrumpUnderPartnersJack(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (PartnerRankIn(f, t, 1) != kJack || HoldsMasterInLedSuit() || SideTrumpLen != 8 || OwnRank(t, 1) != kAce)
        return false;
    if (!RankStillOutIn(f.Trumps, kQueen) || !RankStillOutIn(f.Trumps, kKing) || DealtRankOf(t, 4) != 0) return false;
    if (!RankStillOutIn(f.Trumps, kTen) || RankStillOutIn(f.Trumps, kNine) || ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

// A suit to unblock toward partner that the opponents opened, seven or more
// together, with the trump ace and king dealt: the trump-drawing rules lead,
// the plan held.
bool DrawTrumpsBeforeUnblocking(bool& Done, Fact& f)
{
    if (ContractLevelChar() >= '6' || SideTrumpLen != 8 || !SideDealtTopHonours(f.Trumps, true) || !NothingPlayedInSuit(f.Trumps))
        return false;
    if (!FindUnblockSuitToPartner(true) || f.AllTrumpsKnown || OppFirstBidSuit() != ChosenSuit) return false;
    if (CombinedChosenSuitLen() < 7) return false;
    PlanHoldF = true;
    DrawTrumpRules(Done);
    return true;
}

// Early, the dummy partner with its long suit solid at the top, the trump
// ace and king out and the queen as good as the ten: a trump.
bool TrumpBesideDummysSolidSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (f.CardsPlayed >= 3 || f.Partner != DummySeat() || ContractLevelChar() >= '6' || !NothingPlayedInSuit(f.Trumps)) return false;
    if (SideTrumpLen != 8 || !RankStillOutIn(f.Trumps, kAce) || !RankStillOutIn(f.Trumps, kKing)) return false;
    if (!AreRanksEquivalent(kQueen, kTen) || l == 0 || l == t || !SideDealtTopHonours(l, false)) return false;
    if (!PartnerHoldsAtLeast(l, 5) || !OwnHoldsAtLeast(l, 4) || PartnerRankIn(f, t, 1) < kTen) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

constexpr RuleFn<Fact> kEndingRules[] = {LowTrumpUnderPartnersJack, DrawTrumpsBeforeUnblocking,
                                         TrumpBesideDummysSolidSuit};

// The rules that go on to the closing steps.

// Partner holds trumps and one side suit, its lowest trump below the ten:
// a low card of its void suit to ruff, kept as the plan with trumps to
// spare on both sides.
bool LowForPartnersRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    i32 a = 0, b = 0;
    if (!PartnerHoldsTwoSuits(a, b) || !EitherIsTrump(a, b) || PartnerRankIn(f, t, 1) == 0) return false;
    if (RankOf(f.Partner, t, PartnerTrumpCount()) >= kTen || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit))
        return false;
    if (!ChooseLowestCd()) return false;
    Done = true;
    if (PartnerHoldsAtLeast(t, 2) && OwnHoldsAtLeast(ChosenSuit, 2)) SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    return true;
}

// A suit to cash, or to unblock toward partner: its top card (none where
// the leader holds no card of it).
bool CashOrUnblock(bool& Done, Fact&)
{
    if (!ChooseCashingSuit(false) && !FindUnblockSuitToPartner(true)) return false;
    DecideHeldTop(Done);
    return true;
}

// Partner's K-x-x of trumps over the leader's two small, the side's long
// suit dealt to the leader with the jack fourth: a trump, the plan held.
bool TrumpTowardPartnersKing(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen != 8 || !NothingPlayedInSuit(f.Trumps) || DealtRankOf(t, 3) != 0 || DealtRankOf(t, 1) >= kJack) return false;
    if (PartnerRankIn(f, t, 2) != kKing || PartnerRankIn(f, t, 3) >= kJack || SolidTrumps) return false;
    const i32 m = LongestSideLongSuit(true);
    if (m == 0 || DealtRankOf(m, 4) != kJack || PartnerHoldsAtLeast(m, 4)) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    PlanHoldF = PlanLeadF = true;
    return true;
}

// After the right-hand opponent's pre-empt or weak jump overcall: the top of
// a long suit to set up, as the plan; where the leader cannot, the cash or
// unblock finders name the suit the closing step tries.
bool SetUpLongSuitAfterPreempt(bool& Done, Fact& f)
{
    if (f.CardsPlayed < 5 || !OppFirstBidByRHO()) return false;
    TCallRec opp;
    OppFirstBid(opp);
    const bool preempt = opp.Level >= '3' || (!IsBlankCallLetter(WeakJumpOvercaller) && !IsBlankCallLetter(OppOvercaller())) ||
                         OppOpenedWeakTwo();
    if (!preempt || OppsDefeatWith(3, false) || !ChooseLongSuitToSetUp()) return false;
    if (OwnHoldsAtLeast(ChosenSuit, 1) && !PlayedAtLeast(ChosenSuit, 1)) {
        ChooseTopCd(Done);
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclMark = false;
    } else if (!ChooseCashingSuit(false)) {
        FindUnblockSuitToPartner(true);
    }
    return true;
}

// Partner's ace of trumps over the leader's jack dealt two at most, the
// king and queen out, the left-hand opponent the one who bid first: the
// jack.
bool TrumpJackUnderPartnersAce(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() >= '6' || !NothingPlayedInSuit(f.Trumps) || PartnerRankIn(f, t, 1) != kAce || OwnRank(t, 1) != kJack)
        return false;
    if (DealtRankOf(t, 3) != 0 || SideTrumpLen != 8 || !RankStillOutIn(f.Trumps, kKing) || !RankStillOutIn(f.Trumps, kQueen))
        return false;
    if (OppFirstBidByRHO() || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// The dummy in a major game with seven trumps, the ace and king out, three
// honours between the hands and the nine accounted for: its top trump,
// trumps planned with ruffs.
bool DummyTopTrumpRuffPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSeat != DummySeat() || ContractLevelChar() != '4' || CurSuit != t || (t != kSpades && t != kHearts))
        return false;
    if (LowestCdOverDummyTop(false) || f.AllTrumpsKnown || !NothingPlayedInSuit(f.Trumps) || SideTrumpLen != 7) return false;
    if (!RankStillOutIn(f.Trumps, kAce) || !RankStillOutIn(f.Trumps, kKing) || SideTrumpHonourCount() != 3) return false;
    if (OwnRank(t, 1) == 0 || OwnRank(t, 2) > kEight || !RankAccountedForInSuit(t, kNine)) return false;
    PlanSuits[0] = t;
    PlanHoldF = RuffPlanF = true;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

constexpr RuleFn<Fact> kGoOnRules[] = {LowForPartnersRuff,        CashOrUnblock,
                                       TrumpTowardPartnersKing,   SetUpLongSuitAfterPreempt,
                                       TrumpJackUnderPartnersAce, DummyTopTrumpRuffPlan};

// The closing steps: with eight trumps and an eight-card suit current, the
// later lead rules with trumps planned; then a low card of the suit chosen
// last, unless it is a master, the opponents are out of it or a finesse
// toward partner is better.
void ClosingSteps(bool& Done, Fact& f)
{
    if (!Done && AdvancedLevel() && SideTrumpLen == 8 && SideSuitLen() == 8 && !SolidTrumps && NothingPlayedInSuit(f.Trumps)) {
        PlanSuits[0] = f.Trumps;
        LaterLeadRules(Done);
    }
    if (Done) return;
    CurSuit = ChosenSuit;
    if (IsSuit(CurSuit) && !HasMasterCard() && !f.AllTrumpsKnown && !OppOutOfCurSuit() && !PlayedAtLeast(CurSuit, 8) &&
        !FindFinesseTowardPartner(false) && ChooseLowestCard(true) != 0) {
        Done = true;
        return;
    }
    CurSuit = f.RestoreSuit;
}

} // namespace

bool TrumpPlanPartnerVoidRules(bool& Done, TTrumpPlanFacts& f)
{
    if (Done || Prefs.Basic != 0 || SkipLongFitF || f.CardsPlayed > 5 || IsTrumpSideLongSuit() || SideTrumpLen > 8)
        return false;
    if (PartnerRankIn(f, f.Trumps, 1) == 0 || !FindSideSuitPartnerVoid()) return false;
    CurSuit = f.Trumps;
    if (FirstThatFires(kEndingRules, Done, f)) return true;
    FirstThatFires(kGoOnRules, Done, f);
    ClosingSteps(Done, f);
    return false;
}

} // namespace kestrix
