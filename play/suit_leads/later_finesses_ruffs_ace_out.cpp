// The plan-suit branch's finesses, ruffs and suits missing the ace: the
// finesse toward partner after a low opening lead, the plan ended once its
// suit is down to a master singleton, slam leads toward partner's void and
// around a suit that misses only its ace, the trump leads that start a
// ruffing plan, and the leads toward partner's winners and side suit.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/later_plan_terms.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using namespace later_plan;
using F = TLaterLeadFacts;

// Eight cards of the plan suit gone, the declaring side still with trumps
// and the master of the plan suit.
bool PlanSuitDownToItsMaster(const F& f, i32 p)
{
    return !f.LeaderOnDefence && IsSuit(p) && PlayedCountOf(p) == 8 && SuitContract && !f.TrumpsAccounted &&
           IHold(f.TrumpSuit, 1) && SideTrumpLen >= 8 && HasMasterIn(p);
}

// After the right-hand opponent's opening two, the plan suit down to a
// master singleton: its top card before the finesse toward partner.
bool MasterBeforeTheFinesse(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || !SuitContract || !SidePlan(f) || SolidTrumps || f.TrumpsAccounted) return false;
    if (OpeningLd.Rank != kTwo || OpeningLd.Leader != RhoLetter() || PlayedCountOf(p) != 8) return false;
    if (!FindMasterSingletonPartnerVoid() || OppOutOfSuitOf(ChosenSuit) || ChosenSuit != p || Level() >= '6') return false;
    if (CombinedSuitLen() >= 6 || !PlanActiveF || PlanHoldF || !HasMasterCard() || !FindFinesseTowardPartner(true))
        return false;
    return Top(p, Done);
}

// The plan suit down to a master singleton with partner void: the plan
// ends and the routine with it, nothing decided.
bool EndOnTheMasterSingleton(bool Done, F& f)
{
    const i32 p = Plan();
    if (Done || !SuitContract || !SidePlan(f) || f.TrumpsAccounted || PlayedCountOf(p) != 8) return false;
    if (!FindMasterSingletonPartnerVoid() || ChosenSuit != p) return false;
    PlanSuits[0] = 0;
    return true;
}

// Slam on a marked plan with partner void in the suit: low or top toward
// his ruff; from a doubleton the plan turns to trumps and is held.
bool SlamTowardPartnersVoid(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || !DeclaredBy(CurSeat, p, true) || !PlanActiveF || !SlamContract() || !HeHolds(f.TrumpSuit, 1)) return false;
    if (!HeIsVoid(CurSuit) || !IHold(CurSuit, 2) || HasTwoTopWinners()) return false;
    const bool doubleton = !IHold(CurSuit, 3);
    if (!LowOrTopInCurSuit(Done)) return false;
    if (doubleton) {
        PlanSuits[0] = f.TrumpSuit;
        ClearPlanRec(1);
        PlanActiveF = false;
        PlanHoldF = true;
    }
    return true;
}

// Slam with the trumps the suit that misses only its ace: the plan suit's
// master, or its low card, and the plan left to no seat.
bool SlamAroundTheTrumpAce(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || f.TrumpsAccounted || f.TricksPlayed >= 5 || !SlamContract() || PlanHoldF || !SidePlan(f)) return false;
    if (LeadPlan.DeclSuit != p) return false;
    const bool master = HasMasterIn(p);
    if (!master && !(PartnerLacksMasterOutside(p, false) && IHold(p, 1))) return false;
    if (!FindSuitMissingOnlyAce() || ChosenSuit != f.TrumpSuit) return false;
    LeadPlan.DeclSuit = p;
    LeadPlan.DeclSeat = 0;
    if (master)
        Top(p, Done);
    else
        DecideLowestOf(p, Done);
    return true;
}

// Below slam, the plan suit dealt to the king at most third and eight of
// it gone before any trump: its top card, and the plan ends.
bool TopCardEndsThePlan(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (Done || Level() >= '6' || !Prefs.Advanced || !IsSuit(p) || f.LeaderOnDefence || PlayedCountOf(p) != 8) return false;
    if (!SuitContract || PlayedCountOf(t) != 0 || SideTrumpLen != 8 || f.TrumpsAccounted) return false;
    if (BidHand[p][2].Rank != kKing || BidHand[p][4].Rank != 0 || !IHold(p, 1) || !HeHolds(p, 3)) return false;
    if (LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != p || !FindVoidSideSuit()) return false;
    if (PartnerLacksMasterOutside(p, true) || IHold(ChosenSuit, 1)) return false;
    ChosenSuit = p;
    ChosenCardIdx = 1;
    Done = true;
    PlanSuits[0] = 0;
    PlanActiveF = false;
    ClearPlanRec(1);
    return true;
}

// The slam plan that keeps the suit missing only its ace for later.
bool SlamPlanHoldsTheSuit(const F& f)
{
    return Level() == '6' && !PlanHoldF && SidePlan(f) && f.TricksPlayed < 3 && IsSuit(LeadPlan.DeclSuit) &&
           LeadPlan.DeclSuit != f.TrumpSuit && LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclMark;
}

// Outside the slam plan, the suit that misses only its ace: low to
// partner's lone honour or his higher card with an honour out, else its
// top.
bool SuitMissingOnlyItsAce(bool& Done, F& f)
{
    if (Done || SuitPlanSet || SlamPlanHoldsTheSuit(f) || !FindSuitMissingOnlyAce()) return false;
    const i32 s = ChosenSuit;
    if (!PlanHoldF && s == f.TrumpSuit && TwoTopWinnersWithLength(false)) return false;
    if (NothingPlayedInSuit(s) && HeHoldsExactly(s, 1) && His(s, 1) >= kJack && DecideLowestCard(Done)) return true;
    if (His(s, 1) > Mine(s, 1) && !PartnerTopIsWinner(true) && PartnerSuitLenCounted(true) == BidSeatChosenSuitLen() &&
        IsOneOfTopFiveOut(s) && DecideLowestCard(Done))
        return true;
    ChosenSuit = s;
    DecideHeldTop(Done);
    return true;
}

// Six-level, the plan suit's master kept, partner void there: low in the
// one side suit left when partner has no entry.
bool LowInTheLastSideSuit(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (Done || !PlanSuitDownToItsMaster(f, p) || Level() != '6' || !SidePlan(f) || !HasMasterCard()) return false;
    if (!SideTopTrumpsDrawRest() || !HeIsVoid(p) || !DeclaredBy(CurSeat, p, false) || !HeHolds(t, 1)) return false;
    if (PartnerHeldCount(CurSuit) > 1 || !EitherHandTrumpsAndOneSideSuit() || ChosenSuit != CurSuit) return false;
    if (OppOutOfSuitOf(CurSuit) || FindPartnerEntry(false)) return false;
    return DecideLowestOf(CurSuit, Done);
}

// A trump plan with partner out of trumps and the leader in one suit
// besides: that suit's master.
bool MasterOfTheOneSuitLeft(bool& Done, F& f)
{
    if (Done || !SuitContract || Plan() != f.TrumpSuit || f.LeaderOnDefence || f.TrumpsAccounted) return false;
    if (!HoldsOnlyOneSuit() || !HeIsVoid(f.TrumpSuit) || !HasMasterIn(ChosenSuit)) return false;
    return DecideHeldTop(Done);
}

// Below slam with a long suit of the leader's where partner is void: a
// trump starts the ruffing plan.
bool TrumpStartsTheRuffingPlan(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit, c = ChosenSuit;
    if (Done || Level() >= '6' || !SuitContract || f.LeaderOnDefence || !SidePlan(f) || f.TrumpsAccounted) return false;
    if (LeadPlan.DeclSuit != t || PlayedCountOf(t) >= 5 || !IHold(t, 1) || !IsSuit(c) || !HeIsVoid(c)) return false;
    if (Mine(c, 1) < kQueen || !IHold(c, 5) || SideTrumpLen < 8 || !SideDealtTopHonours(c, false)) return false;
    PlanHoldF = true;
    RuffPlanF = true;
    CurSuit = t;
    LowOrTopInCurSuit(Done);
    return true;
}

// Small slam: low or top toward partner's two winners in his one side
// suit, the plan handed to him.
bool SlamTowardPartnersTwoWinners(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || Level() != '6' || f.LeaderOnDefence || !SidePlan(f) || !SuitContract || f.TrumpsAccounted) return false;
    if (!PartnerTopTwoAreWinners() || !SideTopTrumpsDrawRest() || IHold(p, 2) || PartnerEntryOutsideSuit(false))
        return false;
    if (LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != p || !IHold(f.TrumpSuit, 1) || IHold(CurSuit, 2)) return false;
    if (FindSuitToCash(CurSuit) != 0 || !PartnerTrumpsAndOneSuit(f.PartnerSuit) || CurSuit != f.PartnerSuit) return false;
    if (OppOutOfSuitOf(CurSuit) || !LowOrTopInCurSuit(Done)) return false;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclMark = false;
    return true;
}

// Toward partner's ace of the plan suit from the leader's singleton, the
// plan handed to him and marked.
bool TowardPartnersAce(bool& Done, F& f)
{
    const i32 p = Plan(), ls = LeadPlan.DeclSuit;
    if (Done || Level() >= '6' || SideTrumpLen != 8 || SideTrumpHonourCount() != 3 || f.LeaderOnDefence) return false;
    if (!SidePlan(f) || f.TrumpsAccounted || !IsSuit(ls) || PlayedCountOf(ls) >= 5 || p != ls || PlanHoldF) return false;
    if (!PlanActiveF || His(ls, 1) != kAce || !OwnHoldsExactly(ls, 1) || LongestSideLongSuit(true) != p) return false;
    if (OppsDefeatWith(1, false) || !PartnerTopTwoAreWinners() || FindSuitToCash(f.TrumpSuit) != 0) return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclMark = true;
    return true;
}

// Partner's winners over the leader's short plan suit: a trump starts the
// ruffing plan, or in a slam the declarer's top trump settles it.
bool TrumpTowardPartnersWinners(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (Done || f.LeaderOnDefence || !SidePlan(f) || !SuitContract || f.TrumpsAccounted || His(p, 1) <= Mine(p, 1))
        return false;
    if (!PartnerTopTwoAreWinners() || !SideTopTrumpsDrawRest() || IHold(p, 2) || PartnerEntryOutsideSuit(false))
        return false;
    if (!PlanHoldF && LhoOutOfTrumps() && LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclSuit == f.SavedCurSuit)
        return false;
    PlanHoldF = true;
    RuffPlanF = true;
    CurSuit = t;
    if (SlamContract() && f.LeaderIsDeclarer && Mine(t, 1) >= kQueen && His(t, 1) >= kQueen &&
        PlayedRankOf(t, 1) >= kQueen && DeclaredBy(CurSeat, t, false) && p == DummyShape.LongSuit &&
        ChooseTopCard(true) != 0) {
        PlanHoldF = false;
        RuffPlanF = false;
        Done = true;
        LeadPlan.DeclSuit = p;
        return true;
    }
    LowOrTopInCurSuit(Done);
    return true;
}

// Late in a part score, the leader's last trump: low to partner's entry in
// the suit opened with a low card, and the plan ends.
bool LateLowToPartnersEntry(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (Done || f.LeaderOnDefence || !SidePlan(f) || f.TricksPlayed <= 6 || Level() >= '6' || !SuitContract) return false;
    if (f.TrumpsAccounted || !OwnHoldsExactly(t, 1) || !HeIsVoid(t) || HasMasterIn(p)) return false;
    if (!FindSideSuitPartnerVoid() || !FindVoidSideSuit() || !HeHolds(ChosenSuit, 1)) return false;
    if (OpeningLd.Suit != ChosenSuit || OpeningLd.Rank < kTwo || OpeningLd.Rank > kFive || LhoOutOfChosenSuit()) return false;
    if (!RhoOutOfTrumps() || SideTopTrumpsDrawRest() || HasMasterIn(t) || !FindPartnerEntry(false)) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanSuits[0] = 0;
    PlanActiveF = false;
    return true;
}

} // namespace

LaterStep LaterFinessesRuffsAceOut(bool& Done, TLaterLeadFacts& f)
{
    MasterBeforeTheFinesse(Done, f);
    if (EndOnTheMasterSingleton(Done, f)) return LaterStep::EndNow;
    if (SlamTowardPartnersVoid(Done, f)) return LaterStep::Next;
    if (SlamAroundTheTrumpAce(Done, f)) return LaterStep::ToClosing;
    if (TopCardEndsThePlan(Done, f)) return LaterStep::Next;
    if (SuitMissingOnlyItsAce(Done, f)) return LaterStep::ToClosing;
    if (LowInTheLastSideSuit(Done, f) || MasterOfTheOneSuitLeft(Done, f)) return LaterStep::Next;
    if (!Done && PlanSuitDownToItsMaster(f, Plan())) return LaterStep::ToClosing;
    if (TrumpStartsTheRuffingPlan(Done, f)) return LaterStep::ToClosing;
    if (SlamTowardPartnersTwoWinners(Done, f) || TowardPartnersAce(Done, f)) return LaterStep::Next;
    if (TrumpTowardPartnersWinners(Done, f)) return LaterStep::ToClosing;
    LateLowToPartnersEntry(Done, f);
    return LaterStep::Next;
}

} // namespace kestrix
