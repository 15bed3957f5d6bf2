// The later lead rules' plan-suit checks: continue a long plan suit with
// trumps, make the side's plan suit the working suit, hand the lead to the
// trump-drawing chain when the side should draw trumps, stop at slam level,
// drop a plan suit that has run out, play a plan whose suit is trumps or a
// suit only partner still holds, and once make trumps the plan suit and
// run the cascade again.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/singleton_lead_for_ruff.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLaterLeadFacts;

// The plan suit is the trump suit; no plan suit (0) is never the trump suit
// of a notrump contract.
bool PlanIsTrumps(const F& f) { return IsSuit(PlanSuits[0]) && PlanSuits[0] == f.TrumpSuit; }

// ---- Checks on the plan suit and hand-overs to the trump-drawing chain ----

// The leader holds trumps and one side suit, the plan suit: its top card
// when partner can ruff no more there and the suit is nearly all counted,
// or the master trump when only one trump is out.
void LongPlanSuitWithTrumps(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (Done || !Prefs.Advanced || !SuitContract || f.TrumpsAccounted || !IsSuit(t)) return;
    if (!IsSuit(PlanSuits[0]) && !IsSuit(PlanSuits[1])) return;
    if (!HasTrumpsAndOneSideSuit(false)) return;
    const i32 side = ChosenSuit;
    const bool isPlan = (IsSuit(PlanSuits[0]) && side == PlanSuits[0]) || (IsSuit(PlanSuits[1]) && side == PlanSuits[1]);
    if (!isPlan || !IsChosenSuitSideLong()) return;
    CurSuit = t;
    if (f.TricksPlayed > 5 && !f.LeaderOnDefence && HeIsVoid(side) && IHold(t, 1) &&
        SideSuitLenOf(side) + PlayedCountChosen() >= 12 && HeHolds(t, 1) && PartnerTopIsWinner(false) &&
        DecideHeldTop(Done))
        return;
    if (HasMasterCard() && PlayedCount(true) + SideSuitLen() == 12 && Top(t, Done)) return;
    CurSuit = f.SavedCurSuit;
}

// A defender's side singleton, for partner to return the suit for a ruff.
void SingletonForRuff(bool& Done, F& f)
{
    if (Done || f.LeaderIsDeclarer || !IsSuit(PlanSuits[0]) || f.TricksPlayed >= 5 || OppsDefeatWith(1, false)) return;
    if (SingletonLeadForRuff()) DecideHeldTop(Done);
}

// The side's plan suit becomes the suit the later rules work on.
void WorkingSuit(bool Done, F& f)
{
    if (Done) return;
    if (IsSuit(PlanSuits[0]) && !f.LeaderOnDefence) CurSuit = ChosenSuit = PlanSuits[0];
    else if (IsSuit(PlanSuits[1]) && f.LeaderOnDefence) CurSuit = ChosenSuit = PlanSuits[1];
}

// Ten or more cards of the working suit with eight or more trumps: draw
// trumps first, and the trump-drawing chain has the last word.
bool HandOverWithLongPlanSuit(bool& Done, F& f)
{
    if (Done || !SuitContract || PlanHoldF || Level() > '5' || SideTrumpLen <= 7 || f.TrumpsAccounted) return false;
    if (!IsSuit(CurSuit) || SideSuitLen() < 10) return false;
    PlanHoldF = true;
    DrawTrumpRules(Done);
    return true;
}

// At slam level with solid trumps and a plan held, a long fit whose cards
// are going stays unled for now: the cascade ends with nothing decided.
bool StopAtSlamLevel(bool Done, F& f)
{
    if (Done || !SuitContract || !PlanHoldF || !SlamContract() || ChosenSuit == f.TrumpSuit || !SolidTrumps) return false;
    return !f.TrumpsAccounted && !ChosenSuitFitUnder8OrFresh();
}

void ReleaseTrumpPlanHold(bool Done, F& f)
{
    if (!Done && f.TrumpsAccounted && SuitContract && PlanIsTrumps(f) && PlanHoldF) PlanHoldF = false;
}

// Partner's ace took the plan suit's trick: with K-J (or K-10 under
// partner's jack) the leader crosses to partner's entry.
void UnblockTowardPartnerAfterAce(bool& Done, F& f)
{
    const i32 p = PlanSuits[0];
    if (Done || !SuitContract || !IsSuit(p) || LeadCard.Suit != p || LeadCard.Rank != kAce) return;
    if (Mine(p, 1) != kKing || !(Mine(p, 2) == kJack || (Mine(p, 2) == kTen && His(p, 1) == kJack))) return;
    if (CombinedSuitLen() != 8 || (OppsHoldTrumpCount(1) && PlanIsTrumps(f)) || !FindPartnerEntry(false)) return;
    CurSuit = ChosenSuit;
    if (LowOrTopInCurSuit(Done)) PlanRecFlag = true;
}

// Drops a plan suit neither hand holds (or trumps once drawn); otherwise
// a sequence toward partner's single trump, or with trumps the plan suit
// and one trump out: a finesse toward partner or partner's ace.
void DropPlanOrPlayLastTrumpOut(bool& Done, F& f)
{
    const i32 p = PlanSuits[0], t = f.TrumpSuit;
    if (!Done && ((IsSuit(p) && !IHold(p, 1) && HeIsVoid(p)) || (SuitContract && f.TrumpsAccounted && IsSuit(t) && ChosenSuit == t))) {
        PlanSuits[0] = 0;
        return;
    }
    if (Prefs.Advanced && !Done && SuitContract && FindSequenceSuitPartnerOneTrump()) {
        DecideHeldTop(Done);
        return;
    }
    const bool oneTrumpOut = OppsHoldTopTrump() && OppsHoldTrumpCount(1);
    // With a strong side suit to run, the last trump may stay out.
    if (!Done && PlanIsTrumps(f) && !OppsDefeatWith(1, false) && oneTrumpOut && IHold(t, 2) && StrongSideSuit != 0) return;
    if (!Done && Level() <= '5' && PlanIsTrumps(f) && oneTrumpOut && FindFinesseTowardPartner(false) && CurSuit != t) {
        LeadCdInSuitRules(Done);
        return;
    }
    if (!Done && oneTrumpOut && !WinnerMemo.Flag && WinnerMemo.Seat == CurSeat && PartnerAceOneHonourOut())
        Top(WinnerMemo.Suit, Done);
}

// ---- Trumps are the plan suit ----

// The ace over the jack, partner below the jack, no high trump played, and
// eleven trumps counted: the ace.
bool AceOverJackElevenCounted(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (Mine(t, 1) != kAce || Mine(t, 2) != kJack || His(t, 1) >= kJack || PlayedRankOf(t, 2) >= kJack) return false;
    const i32 counted = f.LeaderIsDeclarer ? CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false)
                                           : PartnerSuitLenCounted(false) + CountedSuitLen(true) + PlayedCount(false);
    if (counted != 11) return false;
    DecideHeldTop(Done);
    return true;
}

bool QueenTenNineUnderMissingAceJack(bool& Done, F&)
{
    if (Prefs.Basic || RankAccountedFor(kAce) || RankAccountedFor(kJack)) return false;
    const i32 t = CurSuit;
    if (Mine(t, 2) != kQueen || Mine(t, 3) != kTen || Mine(t, 4) != kNine || !IsSuit(t) || BidHand[t][6].Rank == 0) return false;
    if (CombinedSuitLen() <= 7) return false;
    return Top(t, Done);
}

// The side lacks the trump master and one trump is out: reach partner in a
// suit the leader can lead to partner's winner (its top when the two tops
// touch or the leader holds a master elsewhere), or lead low there and
// plan partner's ruff.
bool ReachPartnerWithOneTrumpOut(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (!Prefs.Advanced || SideHasMasterCard() || PlayedCount(true) + SideSuitLen() != 12 || !IHold(t, 1)) return false;
    if (!CanReachPartnerWhileVoid() || PlayedCountChosen() >= 8) return false;
    const auto touchOrMaster = [] {
        const i32 mine = Mine(ChosenSuit, 1);
        return (mine != 0 && mine + 1 == His(ChosenSuit, 1)) || HasMasterInAnySuit(false);
    };
    if (!((MakesContractWith(3) && touchOrMaster()) || (!HasMasterInAnySuit(false) && MakesContractWith(2)))) return false;
    if (CanReachPartnerWhileVoid()) {
        if (touchOrMaster()) {
            DecideHeldTop(Done);
        } else if (ChooseLowestCd()) {
            const i32 keep = ChosenSuit;
            Done = true;
            if (FindRuffingSuit()) {
                LeadPlan.DeclSuit = ChosenSuit;
                LeadPlan.DeclSeat = f.Partner;
                ChosenSuit = keep;
            }
        }
    }
    PlanHoldF = false;
    return true;
}

// The master trump three ranks above partner's, the card between them
// still out: cross to partner's entry for a finesse.
bool CrossToPartnerForTrumpFinesse(bool& Done, F&)
{
    const i32 t = CurSuit, top = Mine(t, 1);
    if (!Prefs.Advanced || SideTrumpLen > 8 || !HasMasterCard() || top == 0 || top != His(t, 1) + 3) return false;
    if (!RankAccountedFor(top - 2) || RankAccountedFor(top - 1) || WinnerMemo.Suit != CurSuit || WinnerMemo.Seat != CurSeat)
        return false;
    if (OppsDefeatWith(1, false) || !FindPartnerEntry(false)) return false;
    CurSuit = ChosenSuit;
    LowOrTopInCurSuit(Done);
    PlanRecFlag = true;
    return true;
}

// Trumps the side's long suit with a strong side suit to come: keep trumps
// as the plan, draw with the top trumps, lead toward partner's honours, or
// drop the plan.
bool TrumpsWithStrongSideSuit(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (!Prefs.Advanced || CurSuit != t || !IsTrumpSideLongSuit()) return false;
    const i32 oppsTrumps = 13 - SideSuitLen() - PlayedCount(true);
    if (oppsTrumps > SideSuitLen() || StrongSideSuit == 0) return false;
    if (IsSuit(StrongSideSuit) && !IHold(StrongSideSuit, 1)) {
        PlanSuits[0] = t;
        return true;
    }
    const bool drawing = !f.LeaderOnDefence && PlanIsTrumps(f) && !f.TrumpsAccounted;
    if (drawing && SideTopTrumpsDrawRest() && !FindPartnerEntry(false) && HasMasterInAnySuit(true)) {
        PlanHoldF = true;
        Top(t, Done);
        return true;
    }
    if (drawing && f.TricksPlayed < 3 && SideTrumpLen < 8 && SideTrumpHonourCount() == 4 && !SolidTrumps &&
        His(CurSuit, 2) >= kTen && !HeHolds(CurSuit, 3) && LowOrTopInCurSuit(Done))
        return true;
    PlanSuits[0] = 0;
    return true;
}

// A ruffing plan with the contract at stake: the top trump draws the last
// one; otherwise, with no more trumps than the opponents, the plan goes.
void TrumpForRuffPlanOrDrop(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    const bool oneLow = !OppsHoldTopTrump() && OppsHoldTrumpCount(1);
    const bool kingSecondTwoOut = Mine(t, 2) == kKing && OppsHoldTrumpCount(2);
    if (RuffPlanF && IHold(t, 1) && OppsDefeatWith(1, false) && (oneLow || kingSecondTwoOut) && Top(t, Done)) return;
    if (Prefs.Advanced && !f.MoreTrumpsThanOpps && !OppsDefeatWith(1, false)) PlanSuits[0] = 0;
}

void TrumpsArePlanSuit(bool& Done, F& f)
{
    CurSuit = PlanSuits[0];
    if (AceOverJackElevenCounted(Done, f) || QueenTenNineUnderMissingAceJack(Done, f)) return;
    if (ReachPartnerWithOneTrumpOut(Done, f)) return;
    if (CrossToPartnerForTrumpFinesse(Done, f) || TrumpsWithStrongSideSuit(Done, f)) return;
    TrumpForRuffPlanOrDrop(Done, f);
}

// ---- Only partner holds the plan suit ----

bool PartnerRunsPlanWithTrumps(const F& f)
{
    const i32 p = PlanSuits[0], t = f.TrumpSuit;
    return PlanActiveF && LeadPlan.DeclSeat == f.Partner && LeadPlan.DeclSuit == p && p != t && IHold(t, 1) &&
           HeHolds(t, 1) && PartnerTopTrumpIsWinner() && IsSuit(FirstPartnerVoidSuit());
}

// A small slam where partner runs dummy's long suit: trumps become the
// plan, for a ruffing plan from the top.
bool SlamTrumpRuffPlan(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit, l = DummyShape.LongSuit;
    if (Level() != '6' || !f.LeaderIsDeclarer || Mine(t, 2) < kQueen || His(t, 1) < kQueen) return false;
    if (!PartnerRunsPlanWithTrumps(f) || l == t || OppsDefeatWith(1, false) || l != LeadPlan.DeclSuit) return false;
    PlanHoldF = true;
    RuffPlanF = true;
    PlanSuits[0] = t;
    Top(t, Done);
    RuffPlanSuit = t;
    return true;
}

// A grand slam with a memo on trumps: low to partner's entry after the
// king or ace has gone in partner's long suit where the leader is void.
bool GrandSlamLowToPartnersEntry(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (Level() != '7' || !SolidTrumps || SeatSuitMemo.Seat != CurSeat || SeatSuitMemo.Suit != t) return false;
    if (!FindVoidSideSuit() || His(ChosenSuit, 1) < kKing || PlayedRankOf(ChosenSuit, 1) < kKing) return false;
    if (!HeHolds(ChosenSuit, 4) || RankAccountedForInChosen(kQueen) || PlayedCountOf(t) >= 2) return false;
    if (!FindPartnerEntry(false) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Low in a suit partner is void in, for partner's ruff; at the six level
// with a lone high trump, to partner's entry first.
void LowForPartnersRuff(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit, d = LeadPlan.DeclSuit;
    CurSuit = FirstPartnerVoidSuit();
    if (Level() == '6' && !RuffPlanF && SideTrumpHonourCount() == 4 && OwnHoldsExactly(t, 1) && Mine(t, 1) >= kQueen &&
        !IHold(PlanSuits[0], 1) && IsSuit(d) && PartnerHasMasterIn(d) && HeHolds(d, 2) && His(d, 2) < kJack &&
        CanReachPartnerWhileVoid() && ChooseLowestCd()) {
        Done = true;
        FollowUpLead.Suit = ChosenSuit;
        FollowUpLead.Seat = CurSeat;
        return;
    }
    if (IsSuit(CurSuit) && ChooseLowestCard(true) != 0) Done = true;
}

void OnlyPartnerHoldsPlanSuit(bool& Done, F& f)
{
    const i32 p = PlanSuits[0], t = f.TrumpSuit;
    PlanHoldF = true;
    if (SlamTrumpRuffPlan(Done, f)) return;
    if (!PartnerRunsPlanWithTrumps(f)) {
        const i32 l = DummyShape.LongSuit;
        if (PlanActiveF && SolidTrumps && Level() == '6' && p != t && p == LeadPlan.DeclSuit && p == l &&
            LeadPlan.DeclSeat == f.Partner && LeadPlan.DeclMark && PartnerTopTrumpIsWinner()) {
            CurSuit = t;
            if (ChooseLowestCard(true) != 0) Done = true;
        }
        return;
    }
    if (!GrandSlamLowToPartnersEntry(Done, f)) LowForPartnersRuff(Done, f);
    PlanHoldF = false;
}

// The side lacks the master of the working suit and the opponents still
// hold trumps: the trump-drawing chain takes over (counted, at most three
// times within one lead).
void HandOverToDrawTrumps(bool& Done)
{
    PlanHoldF = true;
    ++DrawTrumpCalls;
    DrawTrumpRules(Done);
}

// Exactly one of the three, by their entry tests.
void PlanSuitByItsHolders(bool& Done, F& f)
{
    const i32 p = PlanSuits[0], t = f.TrumpSuit;
    if (Done) return;
    if (!Prefs.Basic && PlanIsTrumps(f)) {
        TrumpsArePlanSuit(Done, f);
        return;
    }
    if (IsSuit(p) && !IHold(p, 1) && SuitContract && !f.TrumpsAccounted && HeHolds(p, 1)) {
        OnlyPartnerHoldsPlanSuit(Done, f);
        return;
    }
    if ((!PlanActiveF || PlanIsTrumps(f)) && IsSuit(p) && SuitContract && !f.TrumpsAccounted && !SideHasMasterCard() &&
        (HeHolds(p, 1) || (HeIsVoid(p) && HeIsVoid(t))) && DrawTrumpCalls < 3)
        HandOverToDrawTrumps(Done);
}

// ---- Trumps as the plan suit ----

// Trumps become the plan suit when the side's long plan suit is dealt its
// top honours and a singleton opposite partner's short holding can be
// ruffed; the cascade runs again on the new plan.
bool TrumpsBecomePlanSuit(bool& Done, F& f)
{
    const i32 p = PlanSuits[0], t = f.TrumpSuit;
    if (Done || f.LeaderOnDefence || SkipLongFitF || !SuitContract || Level() > '5' || !IsCurSuitSideLong()) return false;
    if (!IsSuit(p) || p == t || !IHold(p, 2) || f.TrumpsAccounted || !IsTrumpSideLongSuit()) return false;
    if (!FindVoidSideSuit() || !HeIsVoid(ChosenSuit) || !SideDealtTopHonours(p, false)) return false;
    if (!FindSideSingleton() || HeHolds(ChosenSuit, 2) || !(HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true))) return false;
    if (!OppsHoldTrumpCount(2) || OppsHoldTopTrump() || !OppsDefeatWith(1, false)) return false;
    PlanSuits[0] = t;
    PlanHoldF = true;
    LaterLeadRules(Done);
    return true;
}

} // namespace

LaterStep LaterPlanSuitChecks(bool& Done, TLaterLeadFacts& f)
{
    LongPlanSuitWithTrumps(Done, f);
    SingletonForRuff(Done, f);
    WorkingSuit(Done, f);
    if (HandOverWithLongPlanSuit(Done, f)) return LaterStep::EndNow;
    if (StopAtSlamLevel(Done, f)) return LaterStep::EndNow;
    ReleaseTrumpPlanHold(Done, f);
    UnblockTowardPartnerAfterAce(Done, f);
    DropPlanOrPlayLastTrumpOut(Done, f);
    PlanSuitByItsHolders(Done, f);

    if (!TrumpsBecomePlanSuit(Done, f) && !Done && !f.LeaderOnDefence) ChosenSuit = PlanSuits[0];
    return LaterStep::Next;
}

} // namespace kestrix
