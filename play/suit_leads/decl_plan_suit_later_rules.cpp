// The declaring side's planned-suit rules, second group: most continue the
// plan suit after a trick it won, or the trump plan: a trump toward the
// suit partner can run, the plan suit's master or top card, the exhausted
// suit dropped, the run continued (with its trump and side-suit turns), a
// singleton under partner's honour, the top card for partner to ruff, top
// trumps under the ruffing plan and a low trump under the marked one. The
// plan is dropped at the end when the side lacks the plan suit's master.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/decl_plan_suit_frame.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TDeclPlanFacts;

bool LeaderOwnsPlan() { return LeadPlan.DeclSeat == CurSeat; }
bool UnmarkedPlanOfLeader() { return LeaderOwnsPlan() && !LeadPlan.DeclMark; }
// The last trick was led in the plan suit.
bool LastLedInPlanSuit(const F& f) { return IsSuit(f.PlanSuit) && LeadCard.Suit == f.PlanSuit; }
bool SmallSlam() { return Level() == '6'; }

bool TrumpTowardPartnersRunningSuit(bool& Done, F& f)
{
    const i32 t = TrumpSuitNow();
    if (CurSuit != t || !IsSuit(t) || !f.LeaderIsDeclarer || !IsTrumpSideLongSuit() || !LeaderOwnsPlan()) return false;
    if (!HasMasterCard() || !HeHoldsExactly(t, 1) || !IHold(t, 2) || !OppsHoldTrumpCount(1)) return false;
    if (!PartnerTopIsWinner(false) || !FindSuitPartnerCanRun()) return false;
    CurSuit = t;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool CashPlanMasterAfterItsTrick(bool& Done, F& f)
{
    const i32 ps = f.PlanSuit;
    if (!LastLedInPlanSuit(f) || !IsTrumpSideLongSuit() || !LeaderOwnsPlan() || !HasMasterCard()) return false;
    if (!HeHolds(TrumpSuitNow(), 1) || PartnerHeldCount(ps) > 1 || !IHold(ps, 2) || PlayedCountChecked(ps) >= 8) return false;
    ChosenSuit = CurSuit;
    return TopOfChosenFires(Done);
}

bool TopWhenEightAreGone(bool& Done, F& f)
{
    const i32 ps = f.PlanSuit, t = TrumpSuitNow();
    if (!LastLedInPlanSuit(f) || SideTrumpLen != 8 || f.CardsPlayed >= 5 || f.TrumpsKnown || ps == t) return false;
    if (PlayedCountChecked(ps) != 8 || !IsTrumpSideLongSuit() || !UnmarkedPlanOfLeader()) return false;
    if (!HeIsVoid(ps) || !HeHolds(t, 1) || OppOutOfCurSuit() || CombinedSuitLen() >= 7) return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool DropExhaustedPlanSuit(bool&, F& f)
{
    const i32 ps = f.PlanSuit;
    if (f.CardsPlayed >= 5 || f.TrumpsKnown || ps == TrumpSuitNow() || PlayedCountChecked(ps) < 8) return false;
    if (!LastLedInPlanSuit(f) || !IsTrumpSideLongSuit() || !LeaderOwnsPlan()) return false;
    ClearPlanRec(1);
    return true;
}

bool QueenAfterTheAceHasGone(bool& Done, F& f)
{
    const i32 ps = f.PlanSuit;
    if (!IsSuit(ps) || Mine(ps, 1) != kQueen || !SmallSlam() || f.CardsPlayed >= 5 || f.TrumpsKnown) return false;
    if (ps == TrumpSuitNow() || PlanSuits[0] != ps || !PlanActiveF) return false;
    if (PlayedCountChecked(ps) >= 8 || PlayedRankOf(ps, 1) != kAce || !LastLedInPlanSuit(f)) return false;
    if (SideTrumpHonourCount() != 5 || !UnmarkedPlanOfLeader() || !RhoOutOfTrumps()) return false;
    ChosenSuit = CurSuit;
    TopOfChosenFires(Done);
    ClearPlanRec(1);
    return true;
}

// The turns of the continued plan suit. Each answers whether it replaced
// the card; a turn whose test fails leaves the chosen card as it was.
bool SlamTrumpPlanTop(bool& Done, const F& f)
{
    const i32 t = TrumpSuitNow(), ps = f.PlanSuit;
    if (f.TrumpsKnown || !SolidTrumps || !SmallSlam() || ps != t || PlanSuits[0] != t || !RuffPlanF) return false;
    if (!HasMasterCard() || !HeIsVoid(t)) return false;
    ChosenSuit = CurSuit;
    return DecideHeldTop(Done);
}

bool TurnToSideSuitKingSecond(bool& Done, const F& f)
{
    const i32 t = TrumpSuitNow();
    if (f.CardsPlayed >= 5 || f.TrumpsKnown || !SolidTrumps || Level() >= '6' || f.PlanSuit != t || RuffPlanF) return false;
    if (PlanSuits[0] != 0 || !HoldsTopTrump(true) || !EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 c = ChosenSuit;
    if (!IsSuit(c) || Mine(c, 2) != kKing || !IHold(c, 5) || SideTrumpLen >= 9 || !OppOutOfSuitOf(t)) return false;
    if (!DecideHeldTop(Done)) return false;
    ClearPlanRec(1);
    PlanSuits[0] = c;
    PlanHoldF = false;
    PlanActiveF = true;
    return true;
}

// The top card of CurSuit decides and the plan is dropped.
bool TopCardAndDropPlan(bool& Done)
{
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    ClearPlanRec(1);
    return true;
}

bool LastTrumpOutTopTrump(bool& Done, const F&)
{
    const i32 t = TrumpSuitNow();
    if (!HeIsVoid(CurSuit) || CurSuit != t || !OppsHoldTrumpCount(1) || !HasMasterCard()) return false;
    return TopCardAndDropPlan(Done);
}

bool SlamTopTrumpsThreeOut(bool& Done, const F& f)
{
    const i32 t = TrumpSuitNow(), ps = f.PlanSuit;
    if (f.CardsPlayed >= 5 || f.TrumpsKnown || !SolidTrumps || !SmallSlam() || PlayedRankOf(t, 1) < kQueen) return false;
    if (ps != t || CurSuit != ps || His(CurSuit, 1) < kQueen || Mine(CurSuit, 1) < kQueen) return false;
    if (!OppsHoldTrumpCount(3) || !HasMasterCard() || PlanSuits[0] != t || LeadPlan.DeclMark) return false;
    return TopCardAndDropPlan(Done);
}

bool TopTrumpUnderTheRuffPlan(bool& Done, const F& f)
{
    const i32 t = TrumpSuitNow(), ps = f.PlanSuit;
    if (f.CardsPlayed >= 5 || f.TrumpsKnown || CurSuit != t || SolidTrumps || Level() >= '6' || ps != t) return false;
    if (!RuffPlanF || PlanSuits[0] != t || HoldsTopTrump(true) || Mine(CurSuit, 2) < kTen || His(CurSuit, 1) >= kTen)
        return false;
    if (SideTrumpLen > 9 || OppOutOfSuitOf(t) || SideTrumpHonourCount() >= 3 || PlayedRankOf(CurSuit, 2) >= kTen)
        return false;
    ChosenSuit = CurSuit;
    return DecideHeldTop(Done);
}

bool ContinuePlanSuitAfterItsTrick(bool& Done, F& f)
{
    if (f.CardsPlayed >= 5 || !LastLedInPlanSuit(f) || !IsTrumpSideLongSuit() || !LeaderOwnsPlan()) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    // The low-or-top card stands unless a turn replaces it; the finders a
    // failing turn calls may move ChosenSuit, so the card is kept apart.
    const i32 keepSuit = ChosenSuit, keepIdx = ChosenCardIdx, keepCur = CurSuit;
    auto restore = [&] {
        ChosenSuit = keepSuit;
        ChosenCardIdx = keepIdx;
        CurSuit = keepCur;
    };
    if (SlamTrumpPlanTop(Done, f)) return true;
    restore();
    if (TurnToSideSuitKingSecond(Done, f)) return true;
    restore();
    if (LastTrumpOutTopTrump(Done, f)) return true;
    restore();
    if (SlamTopTrumpsThreeOut(Done, f)) return true;
    restore();
    if (TopTrumpUnderTheRuffPlan(Done, f)) return true;
    restore();
    Done = true;
    ClearPlanRec(1);
    return true;
}

bool SingletonUnderPartnersHonour(bool& Done, F& f)
{
    const i32 ps = f.PlanSuit;
    if (f.CardsPlayed >= 6 || !IsSuit(ps) || !IsTrumpSideLongSuit() || His(ps, 1) < kQueen || !OwnHoldsExactly(ps, 1))
        return false;
    if (!LeadPlan.DeclMark || !LeaderOwnsPlan() || PlanSuits[0] != ps || RankAccountedForInSuit(ps, kAce)) return false;
    Top(ps, Done);
    PlanSuits[0] = 0;
    ClearPlanRec(1);
    return true;
}

bool TopForPartnerToRuff(bool& Done, F& f)
{
    const i32 ps = f.PlanSuit;
    if (!LastLedInPlanSuit(f) || OppOutOfCurSuit() || !HeHolds(TrumpSuitNow(), 1) || PlayedCountChecked(CurSuit) >= 9) return false;
    if (!HeIsVoid(ps) || !IsTrumpSideLongSuit() || !LeaderOwnsPlan()) return false;
    Top(ps, Done);
    PlanSuits[0] = 0;
    ClearPlanRec(1);
    return true;
}

// The ruffing plan, the side's plan and the declaring plan all name trumps,
// with every plan flag set.
bool WholeTrumpPlan(const F& f)
{
    const i32 t = TrumpSuitNow();
    return RuffPlanSuit == t && PlanSuits[0] == t && f.PlanSuit == t && RuffPlanF && PlanHoldF && PlanActiveF;
}

bool TopTrumpWithLongDealtTrumps(bool& Done, F& f)
{
    const i32 t = TrumpSuitNow();
    if (f.TrumpsKnown || !IsSuit(t) || BidHand[t][8].Rank == 0 || !WholeTrumpPlan(f)) return false;
    if (!UnmarkedPlanOfLeader() || Mine(t, 1) < kTen || SideDealtTopHonours(t, true)) return false;
    Top(t, Done);
    return true;
}

bool TopWithAceKingNoQueen(bool& Done, F& f)
{
    const i32 t = TrumpSuitNow(), ps = f.PlanSuit;
    if (f.TrumpsKnown || !IsSuit(t) || !IsSuit(ps) || BidHand[t][8].Rank != 0 || RuffPlanSuit == t) return false;
    if (PlanSuits[0] == t || PlanSuits[0] != ps || !HeIsVoid(ps) || !HeHolds(t, 1)) return false;
    if (!IsSuit(FindSuitToCash(CurSuit)) || !UnmarkedPlanOfLeader()) return false;
    if (!SideDealtTopHonours(CurSuit, true) || SideDealtTopHonours(CurSuit, false) || Mine(CurSuit, 2) != kTen) return false;
    Top(ps, Done);
    return true;
}

bool LowTrumpUnderMarkedPlan(bool& Done, F& f)
{
    const i32 t = TrumpSuitNow(), ps = f.PlanSuit;
    if (TrickMargin != 0 || Level() >= '6' || PlanSuits[0] != t || !RuffPlanF || !PlanHoldF || !PlanActiveF) return false;
    if (ps != t || !LeaderOwnsPlan() || !LeadPlan.DeclMark || Mine(t, 1) < kTen || !SideDealtTopHonours(t, true))
        return false;
    if (!OppFirstBidByRHO() || !HasTrumpsAndOneSideSuit(false) || HasMasterIn(ChosenSuit)) return false;
    if (!HeHolds(ChosenSuit, 1) || PartnerTopIsWinner(true) || OppsDefeatWith(2, false)) return false;
    if (!OppsHoldTrumpCount(1) || !OppsHoldTopTrump() || !IHold(ps, 1)) return false;
    ChosenSuit = ps;
    Done = true;
    // The lowest trump: the seat's own count names a slot it fills.
    ChosenCardIdx = OwnHeld(ps);
    PlanSuits[0] = 0;
    ClearPlanRec(1);
    return true;
}

constexpr RuleFn<F> kLaterRules[] = {
    TrumpTowardPartnersRunningSuit, CashPlanMasterAfterItsTrick, TopWhenEightAreGone,
    DropExhaustedPlanSuit,          QueenAfterTheAceHasGone,     ContinuePlanSuitAfterItsTrick,
    SingletonUnderPartnersHonour,   TopForPartnerToRuff,         TopTrumpWithLongDealtTrumps,
    TopWithAceKingNoQueen,          LowTrumpUnderMarkedPlan,
};

} // namespace

void DeclPlanSuitLaterRules(bool& Done, TDeclPlanFacts& f)
{
    // The first group's finders may have moved CurSuit: the rules read the
    // plan suit there.
    CurSuit = f.PlanSuit;
    if (FirstThatFires(kLaterRules, Done, f)) return;
    CurSuit = f.PlanSuit;
    if (!SideHasMasterCard()) ClearPlanRec(1);
}

} // namespace kestrix
