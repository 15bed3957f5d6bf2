// The plan-continuation block's middle group: cashing a suit before the
// plan suit runs on, reaching partner, dropping a plan the side can no
// longer run, and the honour leads of the plan suit. Each rule returns true
// when it ended the block.
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "play/notrump/first_cascade_finders.h"
#include "play/notrump/nt_init2_plan_continuation.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/find_solid_suit_with_jack_out_fit.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTInit2Frame;
using namespace plan_terms;

// Early, the leader's honour equal to partner's bare one in the plan
// suit, a suit to cash beside it: low in the plan suit, which passes to
// partner as the record's suit to cash. Held back once the opponents are
// out of the suit just led and partner is shorter there.
bool PassPlanToPartnersCashingSuit(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Part(f, p, 1) > kJack || f.Played >= 5 || Own(p, 1) < kQueen) return false;
    // The two top cards are compared by what has been played of CurSuit.
    if (!AreRanksEquivalent(Own(p, 1), Part(f, p, 1)) || PartHolds(f, p, 2)) return false;
    const i32 s = FindSuitToCash(p);
    if (!IsSuit(s)) return false;
    if (CurSuit == ChosenSuit && OppsOutOfLedSuit() && PartnerShorterInSuit()) return false;
    if (!LeadHeldLowest(p, Done)) return false;
    PlanSuits[0] = s;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

// Dummy's fresh long suit headed by its queen or better, the jack out and
// the left-hand opponent out of the suit just led: low in it, unless
// partner has no master, no entry outside and no six-card fit to wait on.
bool LowInDummysLongSuit(bool& Done, F& f)
{
    const i32 p = Plan();
    if (!LeaderIsDummy(f) || p != DummyShape.LongSuit || Part(f, p, 1) > kJack || PlayedCountOf(p) >= 4) return false;
    if (f.Played >= 5 || Own(p, 1) < kQueen || CurSuit != p || !SideDealtTopHonours(CurSuit, false)) return false;
    if (RankAccountedFor(kJack) || !LhoOutOfSuit()) return false;
    if (PartnerLacksMasterOutside(CurSuit, true) && !PartnerEntryOutsideSuit(true) && !FindSixFitSuitAceOut())
        return false;
    return LeadLowest(Done);
}

// The leader's queen or better over partner's low cards of the plan suit:
// the top card.
bool TopOverPartnersLowCards(bool& Done, F& f)
{
    if (Part(f, Plan(), 1) > kJack || Own(Plan(), 1) < kQueen) return false;
    LeadTop(Done);
    return true;
}

// Late, the leader's own record without a master in the plan suit and one
// trick from defeat: cash another suit and clear the record.
bool LateCashOutOfOwnRecord(bool& Done, F& f)
{
    if (f.Played <= 6 || LeadPlan.DeclSeat != CurSeat || PartnerTopIsWinner(true) || HasMasterIn(ChosenSuit)) return false;
    if (!OppsDefeatWith(1, false)) return false;
    const i32 s = FindSuitToCash(Plan());
    if (!IsSuit(s)) return false;
    LeadTopOf(s, Done);
    ClearPlanRec(1);
    return true;
}

// Partner void in the unmarked plan suit, one trick from defeat, no
// master and nothing to cash: low to partner's entry.
bool LowToPartnersEntryNothingToCash(bool& Done, F& f)
{
    const i32 p = Plan();
    if (LeadPlan.DeclMark || PartHolds(f, p) || !OppsDefeatWith(1, false) || HasMasterCard()) return false;
    if (FindSuitToCash(p) != 0 || !FindPartnerEntry(false)) return false;
    return LeadLowest(Done);
}

// The leader's last card of an unmarked plan suit partner is void in,
// not the master, one trick from defeat: the plan is dropped.
bool DropLostSingletonPlan(bool&, F& f)
{
    const i32 p = Plan();
    if (LeadPlan.DeclMark || PartHolds(f, p) || !OwnExactlyOne(p) || HasMasterIn(p) || !OppsDefeatWith(1, false))
        return false;
    DropPlan();
    return true;
}

// Partner void in the unmarked recorded plan suit with nothing to cash:
// partner's K-x-x-x in a suit the side was dealt the ace and king of
// becomes the finesse plan, low from the leader.
bool SwitchToPartnersKingSuitFinesse(bool& Done, F& f)
{
    const i32 p = Plan();
    if (f.Played < 5 || LeadPlan.DeclMark || p != LeadPlan.DeclSuit || PartHolds(f, p) || HasMasterCard()) return false;
    if (FindSuitToCash(p) != 0 || !FindLongSuitSideAKNoQ()) return false;
    const i32 c = ChosenSuit;
    if (Part(f, c, 2) != kKing || !PartHolds(f, c, 4) || !OwnHolds(c) || SideDealtTopHonours(c, false)) return false;
    if (SideSuitLenOf(c) < 7 || !ChooseLowestCd()) return false;
    Done = true;
    PlanLeadF = true;
    PlanSuits[0] = c;
    FinesseSuit = c;
    return true;
}

// No record, eight or more of the plan suit gone and its master out: cash
// another suit; with two sure winners there it becomes the plan.
bool CashElsewhereAfterPlanSuitRun(bool& Done, F& f)
{
    const i32 p = Plan();
    if (f.Played < 5 || LeadPlan.DeclSuit != 0 || PlayedCountOf(p) < 8 || HasMasterIn(p)) return false;
    const i32 s = FindSuitToCash(p);
    if (!IsSuit(s)) return false;
    ChosenSuit = s;
    if ((PartnerTopIsWinner(true) && OwnHolds(s, 2) && PartHolds(f, s, 2)) || HasTwoTopWinnersInChosenSuit())
        PlanSuits[0] = s;
    LeadTop(Done);
    return true;
}

// The test rules 580 and 581 share: partner down to two suits with a
// singleton in one (ChosenSuit) whose master the leader lacks, and a
// finesse toward partner (CurSuit left on it).
bool PartnersSingletonAndFinesse(F&)
{
    return PartnerHasTwoSuitsNoTrump() && LastPartnerSideSingleton(CurSeat) && !HasMasterIn(ChosenSuit);
}

// Late, a seatless record of the plan suit run to eleven cards, partner
// void in it: low in partner's singleton suit toward the finesse.
bool LowInPartnersSingletonSuit(bool& Done, F& f)
{
    const i32 p = Plan();
    if (f.Played <= 7 || f.Played >= 10 || LeadPlan.DeclSuit != p || LeadPlan.DeclSeat != 0 || PartHolds(f, p)) return false;
    if (!OwnHolds(p) || PlayedCountOf(p) < 11 || HasMasterIn(p) || !PartnersSingletonAndFinesse(f)) return false;
    if (!OwnHolds(ChosenSuit) || !FindFinesseTowardPartner(true)) return false;
    return LeadLowest(Done);
}

// As the rule before at three notrump with an unmarked record, nothing to
// cash and partner's singleton not a winner: low or top in the finesse
// suit, with the lead plan pending.
bool LowOrTopTowardFinesse(bool& Done, F& f)
{
    const i32 p = Plan();
    if (!AdvancedLevel() || f.Played <= 7 || Level() != '3' || LeadPlan.DeclMark || LeadPlan.DeclSuit != p) return false;
    if (PartHolds(f, p) || HasMasterIn(p) || FindSuitToCash(p) != 0 || PlayedCountOf(p) < 11) return false;
    if (!PartnersSingletonAndFinesse(f) || PartnerTopIsWinner(true) || !FindFinesseTowardPartner(true)) return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    PlanLeadF = true;
    return true;
}

// Dummy's long suit kept as the plan before the main block, a solid suit
// beside it and one card of it out: dummy's lowest card of it.
bool LowInDummysKeptPlanOneOut(bool& Done, F& f)
{
    const i32 k = f.KeptPlan;
    if (Level() >= '6' || !LeaderIsDummy(f) || DummyShape.LongSuit != k || !FindSolidSuitWithJackOutFit()) return false;
    if (!IsSuit(k) || k == ChosenSuit || !OwnHolds(k) || !OppsHoldExactly(1, k)) return false;
    return LeadHeldLowest(k, Done);
}

// Partner void in the plan suit and its master out: the plan is dropped.
bool DropPlanPartnerVoidNoMaster(bool&, F& f)
{
    if (PartHolds(f, Plan()) || HasMasterIn(Plan())) return false;
    DropPlan();
    return true;
}

// Partner void in an unmarked plan suit: the top card.
bool TopPartnerVoidUnmarked(bool& Done, F& f)
{
    if (LeadPlan.DeclMark || PartHolds(f, Plan())) return false;
    LeadTop(Done);
    return true;
}

// In CurSuit: the leader's honours under partner's ace in partner's longer
// holding, or the leader's jack in its own finesse suit over the missing
// queen with partner's top the winner: the top card.
bool TopOfHonoursInCurSuit(bool& Done, F& f)
{
    const i32 c = CurSuit;
    bool toAce = Own(c, 2) == kQueen && OwnHolds(c, 3);
    if (!toAce) toAce = !(Own(c, 1) < kQueen || PlayedRankOf(c, 1) < kQueen || !OwnHolds(c, 2));
    if (toAce && Part(f, c, 1) == kAce && PartnerLongerInSuit()) {
        LeadTop(Done);
        return true;
    }
    if (Plan() != c || Own(c, 1) != kJack || LeadPlan.DeclMark || !PlanRecordNamesLeaderIn(c) || FinesseSuit != c) return false;
    if (RankAccountedFor(kQueen) || !PartnerTopIsWinner(true)) return false;
    LeadTop(Done);
    return true;
}

// Early, the leader's queen in its own unmarked record suit with the king
// out and partner's top the winner: the queen.
bool QueenTowardPartnersWinner(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (f.Played >= 3 || Own(c, 1) != kQueen || LeadPlan.DeclMark || !PlanRecordNamesLeaderIn(c)) return false;
    if (RankAccountedForInChosen(kKing) || !PartnerTopIsWinner(true)) return false;
    LeadTop(Done);
    return true;
}

// A suit to cash, except a remembered short suit below the six level.
bool CashSuitUnlessRememberedShort(bool& Done, F&)
{
    if (!ChooseCashingSuit(false)) return false;
    if (Level() < '6' && SuitMemo == ChosenSuit && CombinedChosenSuitLen() < 5) return false;
    LeadTop(Done);
    return true;
}

// Declarer's 4-3-3-3 with four aces, two kings and two queens at three
// notrump, the opening suit returned at trick 2 and dummy's long suit run:
// low in the opening suit.
bool LowInOpeningSuitWithAllAces(bool& Done, F& f)
{
    const i32 o = OpeningLd.Suit;
    if (TrickMargin <= 0 || f.Played != 5 || !IsSuit(o) || AllTricks.Tricks[2][4].Suit != o || !OwnHolds(o)) return false;
    if (IsNot4333() || CountAces() != 4 || CountKings() != 2 || CountQueens() != 2 || !f.IsDecl || Level() != '3')
        return false;
    const i32 s = LongestSideLongSuit(true);
    if (!IsSuit(s) || s != DummyShape.LongSuit || Part(f, s, 1) <= Own(s, 1) || !OwnHolds(s)) return false;
    if (PlayedCountOf(s) < 11 || !PartnerLacksMasterOutside(s, false)) return false;
    ChosenSuit = o;
    LeadLowest(Done);
    return true;
}

// Early, the leader's bare ace of its own unmarked record suit, dummy's
// six-card long suit, the king out and partner's top not a winner: the ace.
bool AceOfDummysLongRecordSuit(bool& Done, F& f)
{
    const i32 c = ChosenSuit;
    if (f.Played >= 3 || Own(c, 1) != kAce || DealtRankOf(c, 3) != 0 || Plan() != LeadPlan.DeclSuit) return false;
    if (LeadPlan.DeclMark || !PlanRecordNamesLeaderIn(c) || RankAccountedForInChosen(kKing)) return false;
    if (c != DummyShape.LongSuit || !HoldsAtLeast(f.Dummy, c, 6) || PartnerTopIsWinner(true)) return false;
    LeadTop(Done);
    return true;
}

// A trick to spare, the fresh plan suit of eight or more headed by
// partner's ace over the leader's dealt queen, the king out: the top card.
bool QueenTowardPartnersAce(bool& Done, F& f)
{
    const i32 p = Plan();
    if (TrickMargin <= 0 || !PlayedNone(p) || Part(f, p, 1) != kAce || DealtRankOf(p, 1) != kQueen) return false;
    if (RankAccountedForInSuit(p, kKing) || SideSuitLenOf(p) < 8) return false;
    LeadTopOf(p, Done);
    return true;
}

// No trick to spare below four notrump, partner's A-x-T(+) in a short
// plan suit and a void of the leader's: cash a suit of three dealt top
// honours whose jack is in, low from a holding below the queen.
bool CashSolidSuitWithoutSpare(bool& Done, F& f)
{
    const i32 p = Plan();
    if (TrickMargin != 0 || Level() >= '4' || PlayedCountOf(p) >= 5 || Part(f, p, 1) != kAce || Part(f, p, 3) < kTen)
        return false;
    // The void found is the leader's; partner must be void there too.
    if (!FindVoidSideSuit() || PartHolds(f, ChosenSuit) || SideSuitLenOf(p) >= 8) return false;
    const i32 s = FindSuitToCash(p);
    if (!IsSuit(s) || !SideDealtTopHonours(s, false) || SideSuitLenOf(s) + PlayedCountOf(s) < 8 ||
        !RankAccountedForInSuit(s, kJack))
        return false;
    ChosenSuit = s;
    if (Own(s, 1) < kQueen)
        LeadLowest(Done);
    else
        LeadTop(Done);
    return true;
}

using Rule = RuleFn<F>;

constexpr Rule kRules[] = {
    PassPlanToPartnersCashingSuit, LowInDummysLongSuit, TopOverPartnersLowCards, LateCashOutOfOwnRecord,
    LowToPartnersEntryNothingToCash, DropLostSingletonPlan, SwitchToPartnersKingSuitFinesse,
    CashElsewhereAfterPlanSuitRun, LowInPartnersSingletonSuit, LowOrTopTowardFinesse, LowInDummysKeptPlanOneOut,
    DropPlanPartnerVoidNoMaster, TopPartnerVoidUnmarked, TopOfHonoursInCurSuit, QueenTowardPartnersWinner,
    CashSuitUnlessRememberedShort, LowInOpeningSuitWithAllAces, AceOfDummysLongRecordSuit, QueenTowardPartnersAce,
    CashSolidSuitWithoutSpare,
};

} // namespace

bool NTInit2PlanCashAndDropRules(bool& Done, TNTInit2Frame& f)
{
    for (const Rule rule : kRules)
        if (rule(Done, f)) return true;
    return false;
}

} // namespace kestrix
