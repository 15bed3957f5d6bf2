// The plan-suit branch's honour leads and plan continuations. First the
// plan suit becomes the working suit and an honour in it is tried (the
// jack or ten under partner's honours, a singleton to partner's king in a
// trump plan, the cashing leads of a side that can count its tricks);
// then, once the opponents' trumps are gone, a recorded plan is continued:
// toward the lone winner, through the hand that has shown out, by cashing
// or by leading to partner, or the plan suit is dropped.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_void_or_queen_under_king.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLaterLeadFacts;

bool PlanIsTrumps(const F& f, i32 p) { return IsSuit(p) && p == f.TrumpSuit; }

// ---- Honour leads in the plan suit ----

// A trump plan at the second trick with eight trumps: low to partner's
// singleton king.
bool SingletonToPartnersKing(bool& Done, F& f, i32 p)
{
    if (!SuitContract || Level() > '5' || !PlanIsTrumps(f, p) || f.TricksPlayed != 1 || SideTrumpLen != 8) return false;
    if (f.TrumpsAccounted || !LastPartnerSideSingleton(CurSeat) || His(ChosenSuit, 1) != kKing) return false;
    if (TrickMargin < 2 || OppFirstBidByRHO()) return false;
    return DecideLowestCard(Done);
}

// The jack under partner's king-third, the ten gone and the queen out.
bool JackUnderPartnersKingThird(bool& Done, i32 p)
{
    if (Mine(p, 1) != kJack || His(p, 2) != kKing || !HeHolds(p, 3) || RankAccountedFor(kQueen) || !RankAccountedFor(kTen))
        return false;
    return DecideHeldTop(Done);
}

// Ten trumps, the leader's jack under partner's king with no trump played.
bool TrumpJackUnderPartnersKing(bool& Done, F& f, i32 p)
{
    const i32 t = f.TrumpSuit;
    if (!PlanIsTrumps(f, p) || SideTrumpLen != 10 || Mine(t, 1) != kJack || His(t, 2) != kKing || SolidTrumps) return false;
    if (!HeHolds(t, 3) || !IHold(t, 2) || PlayedCountOf(t) != 0) return false;
    return DecideHeldTop(Done);
}

// The ten when the jack has fallen under partner's queen or better: the
// ten itself in dummy's long suit at the fourth trick of a tight game,
// else low toward partner.
bool TenWithTheJackGone(bool& Done, F& f, i32 p)
{
    if (Mine(p, 1) != kTen || His(p, 1) < kQueen || PlayedRankOf(p, 2) != kJack) return false;
    if (SuitContract && Level() <= '5' && TrickMargin == 0 && SideTrumpLen == 9 && !SolidTrumps && f.LeaderIsDeclarer &&
        p != f.TrumpSuit && Prefs.Advanced && f.TricksPlayed == 3 && !f.TrumpsAccounted && p == DummyShape.LongSuit &&
        LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclSuit == CurSuit && !LeadPlan.DeclMark && ChooseTopCard(true) != 0) {
        Done = true;
        PlanLeadF = true;
        return true;
    }
    return DecideLowestCard(Done);
}

// Trumps drawn, partner void in the plan suit and in trumps, the suit
// counted to one card out: its top when partner's holdings elsewhere
// cannot block.
bool TopWithPartnerOutOfPlay(bool& Done, F& f, i32 p)
{
    const i32 t = f.TrumpSuit;
    if (!Prefs.Advanced || !SuitContract || OppsDefeatWith(1, false) || PlayedCount(false) + SideSuitLen() != 12) return false;
    if (!f.TrumpsAccounted || !HeIsVoid(p) || !HeIsVoid(t) || !IHold(t, 1) || !PartnerVoidOrQueenUnderKing()) return false;
    return DecideHeldTop(Done);
}

// One more trick makes the contract with the opponents out of trumps:
// cash the master, or low to partner's winner.
bool CashForTheContract(bool& Done, F& f, i32 p)
{
    if ((SuitContract && !f.TrumpsAccounted) || !MakesContractWith(1) || !IHold(p, 1)) return false;
    if (HasMasterCard()) return DecideHeldTop(Done);
    return PartnerTopIsWinner(false) && DecideLowestCard(Done);
}

// Partner drew trumps on a marked plan: low or high toward partner's top
// card, and the finesse in the suit starts.
bool TowardPartnerAfterHisTrumpPlan(bool& Done, F& f, i32 p)
{
    if (!PartnerTopIsWinner(false) || LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != f.TrumpSuit) return false;
    if (!LeadPlan.DeclMark || !f.TrumpsAccounted || CurSuit == f.TrumpSuit || !PlanActiveF || !IHold(CurSuit, 1)) return false;
    if (PlayedCount(false) >= 8) return false;
    const i32 slot = f.LeaderIsDeclarer ? BidSeatCurSuitLen() : CountedSuitLen(true);
    if (slot < 1 || slot > 13 || Mine(p, slot) >= His(p, 1) || !LowOrTopInCurSuit(Done)) return false;
    SetDeclarerLeadPlan(0, 0, false);
    FinesseSuit = CurSuit;
    return true;
}

void HonourLeads(bool& Done, F& f)
{
    const i32 p = PlanSuits[0];
    ChosenSuit = CurSuit = p;
    if (SingletonToPartnersKing(Done, f, p)) return;
    // A failed search above may have left partner's singleton suit chosen:
    // the top-card leads below lead whatever suit is chosen.
    if (JackUnderPartnersKingThird(Done, p) || TrumpJackUnderPartnersKing(Done, f, p)) return;
    if (TenWithTheJackGone(Done, f, p) || TopWithPartnerOutOfPlay(Done, f, p)) return;
    if (CashForTheContract(Done, f, p)) return;
    TowardPartnerAfterHisTrumpPlan(Done, f, p);
}

// ---- Continuing a recorded plan ----

bool OwnPlanRunning(const F& f, i32 p)
{
    return LeadPlan.DeclSeat == CurSeat && PlanActiveF && f.TrumpsAccounted && IHold(p, 1) && LeadPlan.DeclSuit == p;
}

// The opponents hold one winner in a suit: low in the plan suit toward
// partner's length.
bool TowardTheLoneWinner(bool& Done, F& f, i32 p)
{
    if (!OwnPlanRunning(f, p) || OppsDefeatWith(1, false) || !HeHolds(p, 2) || !FindSuitOppsLoneWinner(false)) return false;
    return DecideLowestCard(Done);
}

// The right-hand opponent has shown out and the left-hand one follows:
// low through him, unless the suit is the finesse toward partner's winner.
bool ThroughTheHandThatShowedOut(bool& Done, F& f, i32 p)
{
    if (!OwnPlanRunning(f, p) || p != CurSuit || !RhoOutOfSuit() || LhoOutOfSuit()) return false;
    if (FinesseSuit == CurSuit && HeHolds(CurSuit, 2) && PartnerTopIsWinner(false)) return false;
    return DecideLowestCard(Done);
}

// The leader holds trumps and one suit, partner can ruff: the master or low.
bool TwoSuitsWithTrumpsApply(const F& f, i32 p)
{
    if (!SuitContract || !f.TrumpsAccounted || p == f.TrumpSuit || !PlanActiveF) return false;
    if (!(HeIsVoid(CurSuit) || HasMasterCard()) || !HeHolds(f.TrumpSuit, 1) || NotedSuit != 0) return false;
    return HoldsTwoSuitsWithTrumps();
}

void TwoSuitsWithTrumps(bool& Done)
{
    if (HasMasterCard()) {
        DecideHeldTop(Done);
        return;
    }
    DecideLowestCard(Done);
}

// The rules that cash the longest marked suit, lead to partner's winner or
// drop the plan suit. A rule ends the row when it decides, or when it
// drops the plan suit or ends the cascade.
struct Row {
    F& f;
    i32 p;
    bool endNow = false;
};

bool CashingGuard(const Row& r) { return SuitContract && r.f.TrumpsAccounted && NotedSuit == 0; }
bool LongestIsNotPlan(const Row& r) { return LongestMarkedSuit() != r.p; }

bool LowOrTopDecides(bool& Done) { return LowOrTopInCurSuit(Done); }

bool SlamLowWithMasterWhilePartnerRuffs(bool& Done, Row& r)
{
    const i32 p = r.p;
    if (!SuitContract || r.f.TricksPlayed >= 5 || CurSuit == r.f.TrumpSuit || LeadPlan.DeclSeat != CurSeat) return false;
    if (!LeadPlan.DeclMark || !PlanActiveF || Level() != '6' || !HasMasterCard() || LeadPlan.DeclSuit != p || p != CurSuit)
        return false;
    if (PlanHoldF || HeHolds(p, 2) || !HeHolds(r.f.TrumpSuit, 1) || HasTwoTopWinners()) return false;
    return CombinedSuitLen() > 7 && DecideLowestCard(Done);
}

bool UnblockAbovePartnersDoubleton(bool& Done, Row& r)
{
    if (!CashingGuard(r) || !LongestIsNotPlan(r) || ChooseCashingSuit(false) || !HeHoldsExactly(CurSuit, 2)) return false;
    if (His(CurSuit, 1) >= Mine(CurSuit, 1) || !PartnerShorterInSuit() || !PartnerTopIsWinner(false)) return false;
    return LowOrTopDecides(Done);
}

bool HighOverPartnersLowLength(bool& Done, Row& r)
{
    if (!CashingGuard(r) || !LongestIsNotPlan(r) || !IHold(r.p, 2) || !HeHolds(r.p, 2)) return false;
    if (CombinedSuitLen() <= 6 || Mine(CurSuit, 1) < kQueen || His(CurSuit, 1) >= kJack || SideHasMasterCard()) return false;
    return LowOrTopDecides(Done);
}

// The tests the two rules below share: a game in a suit whose longest
// marked suit is another, no suit to cash, and a plan marked on another
// suit. Each then plays the plan suit's ace over the ten, the queen gone,
// and drops the plan.
bool PlanSuitOutTests(const Row& r)
{
    const i32 p = r.p;
    if (!SuitContract || Level() > '5' || !CashingGuard(r) || !LongestIsNotPlan(r) || LeadPlan.DeclSuit == p) return false;
    if (ChooseCashingSuit(false) || !LeadPlan.DeclMark) return false;
    return true;
}

bool PlanSuitOutForPartner(bool& Done, Row& r)
{
    const i32 p = r.p;
    if (!PlanSuitOutTests(r) || LeadPlan.DeclSeat != r.f.Partner || !FindFreshLongSuitNoMaster()) return false;
    if (His(p, 1) < kTen || Mine(p, 1) != kAce || Mine(p, 2) < kTen || PlayedRankOf(p, 2) < kQueen) return false;
    if (!PartnerLacksMasterOutside(p, false)) return false;
    CurSuit = p;
    LowOrTopDecides(Done);
    PlanSuits[0] = 0;
    return true;
}

bool PlanSuitOutForLeader(bool& Done, Row& r)
{
    const i32 p = r.p;
    if (!PlanSuitOutTests(r) || LeadPlan.DeclSeat != CurSeat || !FindFreshLongSuitNoMaster()) return false;
    if (His(p, 1) < kTen || Mine(p, 1) != kAce || Mine(p, 2) < kTen || PlayedRankOf(p, 2) < kQueen) return false;
    if (FindSuitToCash(p) != 0) return false;
    CurSuit = p;
    LowOrTopDecides(Done);
    PlanSuits[0] = 0;
    return true;
}

bool SlamToPartnersWinner(bool& Done, Row& r)
{
    if (!SlamContract() || !CashingGuard(r) || !LongestIsNotPlan(r) || ChooseCashingSuit(false)) return false;
    if (CurSuit == r.f.TrumpSuit || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark || !PlanActiveF) return false;
    if (IHold(CurSuit, 2) || !PartnerTopIsWinner(false)) return false;
    return LowOrTopDecides(Done);
}

// Long solid trumps in the declarer's hand, trumps drawn: the plan suit's
// last cards go and the plan with them.
bool LastOfPlanSuitWithLongTrumps(bool& Done, Row& r)
{
    const i32 t = r.f.TrumpSuit, p = r.p;
    if (Level() > '5' || !CashingGuard(r) || SideTrumpLen <= 9 || !SolidTrumps || !IHold(t, 2) || !HeHolds(t, 1)) return false;
    if (!IsSuit(t) || BidHand[t][1].Rank < kKing || BidHand[t][7].Rank == 0) return false;
    const i32 slot = BidSeatTrumpLen();
    if (slot < 1 || slot > 13 || Mine(t, slot) >= His(t, 1) || !PartnerLacksMasterOutside(t, false)) return false;
    const i32 s = FindSuitToCash(t);
    if (!IsSuit(s) || PlayedCountOf(s) != 0 || !FindVoidSideSuit() || !HeIsVoid(ChosenSuit)) return false;
    if (LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != p || !LeadPlan.DeclMark || HeHolds(p, 2) || IHold(p, 2)) return false;
    CurSuit = p;
    LowOrTopDecides(Done);
    PlanSuits[0] = 0;
    return true;
}

// A small slam's solid middle fit, its plan unowned: the cascade ends here.
bool SlamSolidMidFitEndsCascade(bool&, Row& r)
{
    const i32 p = r.p;
    if (!r.f.TrumpsAccounted || ChosenSuit == r.f.TrumpSuit || Level() != '6' || PlayedCountChosen() < 4) return false;
    if (!SideDealtTopHonours(CurSuit, false) || !IsSolidMidFitSuit() || LeadPlan.DeclSuit != CurSuit || LeadPlan.DeclSeat != 0)
        return false;
    if (p != ChosenSuit || !PlanActiveF || !IHold(p, 1)) return false;
    r.endNow = true;
    return true;
}

// The side holds few cards of the plan suit for what has gone: drop it.
bool DropShortPlanSuit(bool&, Row& r)
{
    const i32 p = r.p;
    if (!SuitContract) {
        if (!IsSuit(p) || IHold(p, 1) || !HeIsVoid(p)) return false;
        PlanSuits[0] = 0;
        return true;
    }
    if (!CashingGuard(r) || !LongestIsNotPlan(r) || ChooseCashingSuit(false)) return false;
    const i32 side = SideSuitLenOf(p), gone = PlayedCountOf(p);
    if (side > 7 || (gone >= 4 && side > 5) || (gone >= 8 && side > 3)) return false;
    PlanSuits[0] = 0;
    return true;
}

constexpr RuleFn<Row> kPlanContinuations[] = {
    SlamLowWithMasterWhilePartnerRuffs, UnblockAbovePartnersDoubleton, HighOverPartnersLowLength,
    PlanSuitOutForPartner,              PlanSuitOutForLeader,          SlamToPartnersWinner,
    LastOfPlanSuitWithLongTrumps,       SlamSolidMidFitEndsCascade,    DropShortPlanSuit,
};

// The master with two top winners in the plan suit partner cannot follow:
// its top, and the suit is noted for the side.
bool CashPlanSuitPartnerRuffsElsewhere(bool& Done, F& f, i32 p)
{
    if (LeadPlan.DeclSeat != CurSeat || !SuitContract || NotedSuit != 0 || !f.TrumpsAccounted || p == f.TrumpSuit) return false;
    if (!PlanActiveF || !HasMasterCard() || !PartnerTrumpsAndOneSuit(ChosenSuit) || LeadPlan.DeclSuit != p) return false;
    if (!HeIsVoid(p) || !HasTwoTopWinners() || !Top(p, Done)) return false;
    NoteSuitForSide();
    return true;
}

LaterStep ContinueRecordedPlan(bool& Done, F& f)
{
    const i32 p = PlanSuits[0];
    if (TowardTheLoneWinner(Done, f, p) || ThroughTheHandThatShowedOut(Done, f, p)) return LaterStep::Next;
    if (TwoSuitsWithTrumpsApply(f, p)) {
        TwoSuitsWithTrumps(Done);
        return LaterStep::Next;
    }
    if (CashPlanSuitPartnerRuffsElsewhere(Done, f, p)) return LaterStep::Next;
    Row r{f, p};
    FirstThatFires(kPlanContinuations, Done, r);
    return r.endNow ? LaterStep::EndNow : LaterStep::Next;
}

} // namespace

LaterStep LaterPlanHonourLeads(bool& Done, TLaterLeadFacts& f)
{
    if (!Done) HonourLeads(Done, f);
    if (Done) return LaterStep::Next;
    return ContinueRecordedPlan(Done, f);
}

} // namespace kestrix
