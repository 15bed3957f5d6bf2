// The plan-suit branch's slam plans and the long-fit branch: the plan suit
// cashed behind solid trumps, the grand- and small-slam leads toward
// partner's ruffs, entries and follow-up suits, a plan given up once an
// opponent has shown out of its suit, and, with no trumps left out (or in
// notrump), the move to the side's long fit that may run the cascade once
// more with the new plan suit.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/later_plan_terms.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using namespace later_plan;
using F = TLaterLeadFacts;

// The opponents' cards of CurSuit still out.
i32 OppsCardsOut() { return 13 - PlayedCount(false) - SideSuitLen(); }
bool DealtAtLeast(i32 s, i32 n) { return IsSuit(s) && n >= 1 && n <= 13 && BidHand[s][n].Rank != 0; }

// Solid trumps and a long side plan suit dealt with its top honours: cash
// the plan suit while partner ruffs nothing of it.
bool CashBehindSolidTrumps(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || f.LeaderOnDefence || !f.MoreTrumpsThanOpps || !SuitContract || !SidePlan(f)) return false;
    if (!HeIsVoid(p) || !HeHolds(f.TrumpSuit, 1) || !IHold(p, 1) || f.TrumpsAccounted || !SideHasMasterCard()) return false;
    if (OppsCardsOut() > SideSuitLen() || !SolidTrumps || !IsTrumpSideLongSuit() || !DealtAtLeast(p, 5)) return false;
    if (CombinedSuitLen() < 8 || !IsCurSuitSideLong() || !SideDealtTopHonours(p, false)) return false;
    // The lead is the plan suit's top card: the suit this rule cashes.
    return Top(p, Done);
}

// Grand slam: the king of the plan suit is the master with the queen out,
// the leader on a marked plan and partner's trumps noted: low toward the
// ruff.
bool GrandSlamLowToTheRuff(bool& Done, F& f)
{
    if (Done || f.LeaderOnDefence || !SuitContract || Level() != '7' || !SidePlan(f) || Plan() != CurSuit) return false;
    if (!PlanActiveF || f.TrumpsAccounted || LeadPlan.DeclSuit != CurSuit || Mine(CurSuit, 1) < kKing) return false;
    if (PlayedRankOf(CurSuit, 1) < kKing || RankAccountedForInSuit(CurSuit, kQueen)) return false;
    if (LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark) return false;
    if (SeatSuitMemo.Seat != f.Partner || SeatSuitMemo.Suit != f.TrumpSuit) return false;
    if (!HoldsTopTrump(true) || !OppOutOfCurSuit()) return false;
    return DecideLowestOf(CurSuit, Done);
}

// Small slam on eight solid trumps, partner's marked plan and a short weak
// suit both hands are void in: low to partner's entry.
bool SmallSlamTowardPartnersEntry(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || f.LeaderOnDefence || Level() != '6' || SideTrumpLen != 8 || !SolidTrumps || !SuitContract) return false;
    if (!SidePlan(f) || f.TrumpsAccounted || !OppOutOfSuitOf(p) || LeadPlan.DeclSeat != f.Partner) return false;
    if (!LhoOutOfTrumps() || !HoldsTopTrump(false) || !LeadPlan.DeclMark || LeadPlan.DeclSuit != p) return false;
    if (OppsDefeatWith(1, false) || !OppsHoldTrumpCount(2)) return false;
    const i32 w = ShortWeakSuit;
    if (!IsSuit(w) || IHold(w, 1) || HeHolds(w, 1) || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

// Small slam on nine trumps with a solid side suit where partner is short:
// cash the leader's top card and leave partner the solid suit to lead next.
bool SmallSlamFollowUpLead(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || f.LeaderOnDefence || Level() != '6' || !SuitContract || SideTrumpLen != 9 || !SidePlan(f)) return false;
    if (FindSolidSideSuitPartnerShort() == 0 || p != f.SavedCurSuit || f.TrumpsAccounted) return false;
    if (!OppOutOfSuitOf(CurSuit) || !PlanActiveF || LeadPlan.DeclSeat != CurSeat || !RhoOutOfTrumps()) return false;
    if (!LeadPlan.DeclMark || LeadPlan.DeclSuit != p || !OppsDefeatWith(1, false) || !HasMasterCard()) return false;
    if (PlayedCount(false) + SideSuitLen() >= 13 || !RhoOutOfSuit() || ChooseTopCard(true) == 0) return false;
    FollowUpLead.Seat = f.Partner;
    FollowUpLead.Suit = FindSolidSideSuitPartnerShort();
    Done = true;
    PlanSuits[0] = FollowUpLead.Suit;
    LeadPlan.DeclSuit = PlanSuits[0];
    LeadPlan.DeclMark = false;
    return true;
}

// Small slam with partner left with trumps and one side suit, the plan
// suit the one suit either hand still holds beside trumps: cash its top and
// note the suit as the leader's.
bool SmallSlamPartnerTrumpsAndOneSuit(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || f.LeaderOnDefence || Level() != '6' || !SuitContract || !SidePlan(f) || f.TrumpsAccounted) return false;
    if (!OppOutOfSuitOf(p) || !PlanActiveF || !HasMasterCard() || LeadPlan.DeclSeat != CurSeat) return false;
    if (!RhoOutOfTrumps() || !HoldsTopTrump(true) || LeadPlan.DeclMark || LeadPlan.DeclSuit != p) return false;
    if (!OppsDefeatWith(1, false) || !PartnerTrumpsAndOneSuit(f.PartnerSuit) || IHold(f.PartnerSuit, 1)) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || ChosenSuit != p || !LhoOutOfChosenSuit()) return false;
    if (!DecideHeldTop(Done)) return false;
    SeatSuitMemo.Seat = CurSeat;
    SeatSuitMemo.Suit = ChosenSuit;
    return true;
}

// Below slam the dummy leads its long suit, low or top, while partner's
// low trumps can still ruff.
bool DummyLeadsItsLongSuit(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (Done || f.LeaderOnDefence || Level() >= '6' || SideTrumpLen != 8 || !SuitContract || !SidePlan(f)) return false;
    if (f.TrumpsAccounted || !OppOutOfSuitOf(p) || !PlanActiveF || f.LeaderIsDeclarer || p != DummyShape.LongSuit) return false;
    if (!HasMasterCard() || !HeIsVoid(p) || !HeHolds(t, 1) || SolidTrumps) return false;
    if (His(t, PartnerHeldCount(t)) >= kTen || LeadPlan.DeclSeat != 0 || !HoldsTopTrump(true)) return false;
    if (OppsDefeatWith(1, false) || HasTwoTopWinners() || !OppOutOfCurSuit()) return false;
    return LowOrTopInCurSuit(Done);
}

// The two ways a plan survives an opponent showing out of its suit.
bool KeepWithTwoTrumpsOut(i32 p)
{
    return PlanActiveF && IHold(p, 1) && LeadPlan.DeclSeat == CurSeat && RhoOutOfTrumps() && HoldsTopTrump(true) &&
           LeadPlan.DeclMark && LeadPlan.DeclSuit == p && !OppsDefeatWith(1, false) && OppsHoldTrumpCount(2);
}
bool KeepWithOneTrumpOut(i32 p)
{
    return Level() < '6' && PlanActiveF && IHold(p, 1) && LeadPlan.DeclSeat == CurSeat && LhoOutOfSuit() &&
           HoldsTopTrump(true) && !LeadPlan.DeclMark && LeadPlan.DeclSuit == p && !OppsDefeatWith(1, false) &&
           OppsHoldTrumpCount(1);
}

// An opponent out of the plan suit ends the plan unless one of the keep
// tests holds; then the branch stops here.
bool GiveUpShownOutPlan(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || f.LeaderOnDefence || !SuitContract || !SidePlan(f) || f.TrumpsAccounted || !OppOutOfSuitOf(p)) return false;
    if (KeepWithTwoTrumpsOut(p) || KeepWithOneTrumpOut(p)) return false;
    PlanSuits[0] = 0;
    return true;
}

// Solid trumps with the top two in one hand, the plan suit counted out,
// and partner's one side suit headed by his queen third: low toward it.
// The branch ends here whether or not a card is found.
bool LowToPartnersQueenSuit(bool& Done, F& f)
{
    const i32 p = Plan(), t = f.TrumpSuit;
    if (Done || f.LeaderOnDefence || !SuitContract || !SidePlan(f) || f.TrumpsAccounted || !SolidTrumps) return false;
    if (!IsTrumpSideLongSuit() || !HeIsVoid(p) || !HeHolds(t, 1) || !IHold(t, 2) || !OppsHoldTrumpCount(2)) return false;
    if (!LhoOutOfTrumps() || !HasMasterIn(t) || !HasTopTwoTrumpsInOneHand()) return false;
    if (PlayedCount(false) + BidSeatCurSuitLen() != 13 || !PartnerTrumpsAndOneSuit(f.PartnerSuit)) return false;
    if (!IHold(f.PartnerSuit, 2) || His(f.PartnerSuit, 3) != kQueen) return false;
    DecideLowestOf(f.PartnerSuit, Done);
    return true;
}

// The cashing steps of the plan suit behind solid trumps; the first that
// applies decides.
void SolidTrumpCashSteps(bool& Done, F& f, i32 p)
{
    // An early slam cash of the plan suit's top card after its king fell.
    if (f.TricksPlayed < 4 && !PlanHoldF && DeclaredBy(CurSeat, p, false) && CurSuit == p && PlanActiveF &&
        !f.TrumpsAccounted && Level() == '6' && SolidTrumps && SideTrumpLen == 8 && HeHolds(f.TrumpSuit, 1) &&
        HeIsVoid(CurSuit) && SideDealtTopHonours(p, true) && PlayedRankOf(CurSuit, 1) >= kKing &&
        PlayedCount(false) < 5 && !OppOutOfCurSuit() && !SideDealtTopHonours(p, false) && ChooseTopCard(true) != 0) {
        Done = true;
        return;
    }
    // The ace gone and the king left on top: low for partner to ruff.
    if (PlayedRankOf(p, 1) == kAce && PlayedCountOf(p) < 8 && Mine(p, 1) == kKing && !FindSideSuitBothSingleton() &&
        DecideLowestOf(p, Done))
        return;
    // The dummy holds the lead in its long suit with one trump out: the
    // plan is held and the lead already chosen stands, when it names a card
    // the leader holds; otherwise the plan suit's top card below.
    if (!PlanHoldF && !f.LeaderIsDeclarer && DeclaredBy(CurSeat, p, true) && CurSuit == p &&
        p == DummyShape.LongSuit && OppsHoldTrumpCount(1)) {
        PlanHoldF = true;
        if (IsSuit(ChosenSuit) && ChosenCardIdx >= 1 && ChosenCardIdx <= 13 && OwnRank(ChosenSuit, ChosenCardIdx) != 0) {
            Done = true;
            return;
        }
    }
    Top(p, Done);
}

bool SolidTrumpCash(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || f.LeaderOnDefence || !SuitContract || !SidePlan(f) || f.TrumpsAccounted || !SolidTrumps) return false;
    if (!IsTrumpSideLongSuit() || !HeIsVoid(p) || !DealtAtLeast(p, 5) || !HeHolds(f.TrumpSuit, 1)) return false;
    if (CombinedSuitLen() < 7 || OppOutOfCurSuit() || IsCurSuitSideLong() || !SideDealtTopHonours(p, true)) return false;
    SolidTrumpCashSteps(Done, f, p);
    return true;
}

// ---- The long-fit branch ----

// Partner's short top winners in notrump slams: cash the lone plan card
// first; otherwise the long fit becomes the working suit.
void LongFitFirstStep(bool& Done, F& f, i32 p)
{
    if (OwnHoldsExactly(CurSuit, 1) && PartnerTopTwoAreWinners() && !SuitContract && SlamContract() &&
        PartnerHeldCount(CurSuit) <= 3 && PlayedCount(false) == 8 && f.TricksPlayed < 5 && PartnerMatchesLength() &&
        FindShortFitTopWinnerSuit() && NothingPlayedInSuit(ChosenSuit)) {
        Top(p, Done);
        return;
    }
    CurSuit = LongFitSuit;
}

// The leader's lone honour of the plan suit under partner's, the suit's
// honours fallen in a known order: cash it and record the plan.
bool LoneHonourUnderPartners(bool& Done, F&, i32 p)
{
    if (Done || LeadRuleLatch || !OwnHoldsExactly(p, 1) || Mine(p, 1) < kQueen) return false;
    if (His(p, 1) < kQueen || His(p, 3) != kSeven || PlayedRankOf(p, 1) < kQueen || PlayedCountOf(p) != 4) return false;
    if (PlayedRankOf(p, 2) <= kSeven || PlayedCards[p][2].Seat != LetterToSeat(LhoLetter())) return false;
    if (PartnerLacksMasterOutside(p, false) || SideSuitLenOf(p) < 5 || !Top(p, Done)) return false;
    PlanRecFlag = true;
    LeadRuleLatch = false;
    return true;
}

// Notrump, dummy's long plan suit: unblock the leader's lone card under
// partner's top while partner holds the long fit's second suit.
bool UnblockIntoDummysLongSuit(bool& Done, F& f, i32 p)
{
    if (Done || SuitContract || !f.LeaderIsDeclarer || p != DummyShape.LongSuit || !OwnHoldsExactly(p, 1)) return false;
    if (Mine(p, 1) >= His(p, 1) || !PartnerLacksMasterOutside(p, false) || LeadRuleLatch) return false;
    if (LongestSideLongSuit(false) != CurSuit || CurSuit == p || !HasMasterCard() || !HeHolds(CurSuit, 1)) return false;
    if (!PartnerHasTwoSuitsNoTrump()) return false;
    return Top(p, Done);
}

// The long fit becomes the plan suit and the cascade runs once more; the
// latch keeps the nested run from restarting again.
bool RestartOnTheLongFit(bool& Done)
{
    if (Done || LeadRuleLatch || LongestSideLongSuit(false) != CurSuit) return false;
    if (!HasMasterCard() && !PartnerTopIsWinner(false)) return false;
    PlanSuits[0] = CurSuit;
    LeadRuleLatch = true;
    LaterLeadRules(Done);
    return true;
}

bool LongFitBranch(bool& Done, F& f)
{
    const i32 p = Plan();
    if (Done || f.LeaderOnDefence || (SuitContract && !f.TrumpsAccounted) || !IsSuit(p) || p != CurSuit) return false;
    if (HasMasterCard() || !IsSuit(LongFitSuit) || !IHold(LongFitSuit, 1)) return false;
    LongFitFirstStep(Done, f, p);
    if (LoneHonourUnderPartners(Done, f, p) || UnblockIntoDummysLongSuit(Done, f, p) || RestartOnTheLongFit(Done))
        return true;
    if (!Done && IsSuit(PlanSuits[0]) && Top(PlanSuits[0], Done)) LeadRuleLatch = false;
    return true;
}

} // namespace

LaterStep LaterSlamPlansAndLongFit(bool& Done, TLaterLeadFacts& f)
{
    if (CashBehindSolidTrumps(Done, f) || GrandSlamLowToTheRuff(Done, f) || SmallSlamTowardPartnersEntry(Done, f) ||
        SmallSlamFollowUpLead(Done, f) || SmallSlamPartnerTrumpsAndOneSuit(Done, f) || DummyLeadsItsLongSuit(Done, f))
        return LaterStep::Next;
    if (GiveUpShownOutPlan(Done, f)) return LaterStep::ToClosing;
    if (LowToPartnersQueenSuit(Done, f) || SolidTrumpCash(Done, f) || LongFitBranch(Done, f)) return LaterStep::ToClosing;
    return LaterStep::Next;
}

} // namespace kestrix
