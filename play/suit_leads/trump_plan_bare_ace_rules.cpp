// The trump-plan leads while partner holds the trump ace over small trumps
// and the leader's second trump is small: the side's long suits as the
// plan, the planned suit continued, the trump jack after the king fell,
// the long fit handed to the later lead rules, a low card for partner's
// ruff, and a low trump when nothing else fits.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/auction_position.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/trump_plan_frame.h"

namespace kestrix {

namespace {

using Fact = TTrumpPlanFacts;

// Four or five trumps gone with the ace and king dealt to the side, and a
// long suit of the side's A-K-Q-J: that suit planned (trumps instead at a
// slam with the trumps out and partner long in it), to the later lead rules.
bool PlanLongTopFourSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SolidTrumps || !SideDealtTopHonours(t, true) || !PlayedAtLeast(t, 4) || PlayedAtLeast(t, 6)) return false;
    if (!FindSideLongTopFourSuit()) return false;
    if (!f.AllTrumpsKnown && ContractLevelChar() >= '6' && SideSuitLenOf(ChosenSuit) >= 9 &&
        PartnerHoldsAtLeast(ChosenSuit, 7))
        PlanSuits[0] = t;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

// The leader's planned side suit, with the left-hand opponent out of trumps
// and the side's master in it: low toward partner's void, else its top.
bool ContinuePlannedSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = LeadPlan.DeclSuit;
    if (f.AllTrumpsKnown || PlanHoldF || !LhoOutOfTrumps() || !IsSuit(s) || s == t || LeadPlan.DeclSeat != CurSeat)
        return false;
    if (!PlanActiveF || PlanSuits[0] != s || OppsHoldTopTrump() || !HasMasterIn(PlanSuits[0])) return false;
    if (PartnerRankIn(f, t, 1) == 0) return false;
    ChosenSuit = PlanSuits[0];
    if (!PartnerHoldsAtLeast(ChosenSuit, 1) && ChooseLowestCd()) {
        Done = true;
        return true;
    }
    DecideHeldTop(Done);
    return true;
}

// The king of trumps fell under partner's ace and the leader holds the jack:
// without transfers on the side's card, a low card of the leader's marked
// plan suit with the trumps handed to partner; or below a slam a low card
// of partner's void suit when that is the plan; else the jack.
bool TrumpJackAfterKingFell(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || SolidTrumps || f.AllTrumpsKnown || DefeatThreatWithTopTrump() || PlanKeepF) return false;
    if (OwnRank(t, 1) != kJack || PartnerRankIn(f, t, 1) != kAce) return false;
    if (PlayedRankOf(t, 1) != kKing || PlayedRankOf(t, 2) >= kQueen) return false;
    if (SideFirstBidSuit() == 0 && PartnerSameLenInSuit()) return false;
    if (ChooseTopCard(true) == 0) return false;
    const i32 plan = LeadPlan.DeclSuit;
    if (!IsConvOn("JTBF") && plan != t && LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclMark &&
        OwnHoldsAtLeast(plan, 1)) {
        ChosenSuit = plan;
        if (ChooseLowestCd()) {
            SetDeclarerLeadPlan(f.Partner, t, true);
            PlanHoldF = true;
            PlanSuits[0] = t;
            PlanActiveF = true;
            SafePlayPlan.Suit = t;
            SafePlayPlan.Seat = f.Partner;
        }
    } else if (!(ContractLevelChar() < '6' && !PlanHoldF && SideTrumpLen >= 8 && OwnHoldsAtLeast(t, 1) &&
                 PartnerHoldsAtLeast(t, 1) && FindVoidSideSuit() && ChosenSuit == PlanSuits[0] &&
                 FindSideSuitPartnerVoid() && ChooseLowestCd())) {
        // The finders above may have moved the suit: the lead is the jack,
        // the leader's top trump.
        ChosenSuit = CurSuit = t;
        ChosenCardIdx = 1;
        PlanLeadF = true;
    }
    Done = true;
    return true;
}

// One trump honour between the hands, partner's three trumps, and the long
// fit ready to run: the long fit planned, to the later lead rules.
bool PlanReadyLongFit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || SideTrumpHonourCount() != 1 || !PartnerHoldsAtLeast(t, 3) || PlayedRankOf(t, 1) > kTen) return false;
    if (LongFitSuit == 0 || LongFitSuit == t || !LongFitSuitReady(f)) return false;
    PlanHoldF = false;
    PlanSuits[0] = LongFitSuit;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

// The trumps drawn: a low card of partner's void suit the leader has no
// master in.
bool LowInPartnersVoidTrumpsDrawn(bool& Done, Fact& f)
{
    if (!f.AllTrumpsKnown || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    return DecideLowestCard(Done);
}

// The opponents hold as many cards of the suit as the leader's counted
// length there (partner being void in it).
bool OppsMatchLeadersLength(i32 s)
{
    CursorScope keep(CurSuit);
    CurSuit = s;
    const i32 len = BidSeatCurSuitLen();
    return 13 - PlayedCountOf(s) - len == len;
}

// The leader's master of a side suit partner is void in and the left-hand
// opponent is out of, with a winner under it.
bool MasterSuitBesidePartnersVoid(i32 s) { return !PartnerHoldsAtLeast(s, 1) && HasMasterIn(s) && LhoOutOfSuitOf(s); }

// The leader with one trump at most: a long side suit or an A-K-Q suit the
// left-hand opponent is out of and partner is void in, run from the top
// once the left-hand opponent is out of trumps too.
bool RunSuitWithLoneTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (OwnHoldsAtLeast(t, 2)) return false;
    const i32 m = LongestSideLongSuit(true);
    const bool longSuit = m != 0 && MasterSuitBesidePartnersVoid(m) && AreRanksEquivalentIn(OwnRank(m, 1), OwnRank(m, 2), m) &&
                          OppsMatchLeadersLength(m);
    const bool akqSuit = !longSuit && FindOtherSideAKQSuit() && MasterSuitBesidePartnersVoid(ChosenSuit) &&
                         HasTwoTopWinnersInChosenSuit() &&
                         13 - PlayedCountChosen() - BidSeatChosenSuitLen() == BidSeatChosenSuitLen();
    if ((!longSuit && !akqSuit) || !LhoOutOfTrumps()) return false;
    if (FindOtherSideAKQSuit() && MasterSuitBesidePartnersVoid(ChosenSuit))
        PlanSuits[0] = ChosenSuit;
    else
        PlanSuits[0] = ChosenSuit = m;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    DecideHeldTop(Done);
    return true;
}

// The previous trick was led with a trump (and so was the one before when
// the side led it), the right-hand opponent opened and is out of trumps:
// the dummy's long suit, K second in five or more, planned for the later
// lead rules.
bool DummyLongSuitAfterTrumpLeads(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit, n = f.CardsPlayed;
    if ((n != 4 && n != 5) || CurSuit != t || !SolidTrumps || LastTrick[1].Suit != t) return false;
    const i32 leader = LastTrick[1].Seat;
    if (leader == f.Partner || leader == CurSeat) {
        const TCardRec& before = AllTricks.Tricks[n - 1][1];
        if (before.Suit != t || before.Seat == f.Partner || before.Seat == CurSeat) return false;
    }
    if (!OppFirstBidByRHO() || !RhoOutOfTrumps() || !DummyIsToPlay() || l == 0 || l == t) return false;
    if (!OwnHoldsAtLeast(l, 5) || OwnRank(l, 2) != kKing || PartnerHoldsAtLeast(l, 2) || PlayedAtLeast(l, 1)) return false;
    if (!FindSideSuitBothSingleton()) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

// Six trumps gone, both hands with two or more and partner's top trump a
// winner, the leader void in the short weak suit: the side's long suit from
// the top, as the plan.
bool LongSuitBesideWeakVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || f.AllTrumpsKnown || f.CardsPlayed >= 5 || PlanHoldF || FindFinesseTowardPartner(false))
        return false;
    if (LongestSideLongSuit(true) == 0 || !FindOtherSideAKQSuit() || CurSuit != t) return false;
    if (ShortWeakSuit == 0 || OwnHoldsAtLeast(ShortWeakSuit, 1) || SolidTrumps) return false;
    if (!OwnHoldsAtLeast(t, 2) || !PartnerHoldsAtLeast(t, 2) || !PartnerTopIsWinner(false) || !PlayedAtLeast(t, 6))
        return false;
    PlanSuits[0] = ChosenSuit = LongestSideLongSuit(true);
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    DecideHeldTop(Done);
    return true;
}

// A low trump, unless a finesse toward partner is on, partner's winning top
// trump would drop the leader's equal or master one, or the trumps are all
// known.
bool LowTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    const auto keepTrumps = [&] {
        if (CurSuit != t || !OwnHoldsAtLeast(t, 2) || !PartnerHoldsAtLeast(t, 2) || !PartnerTopIsWinner(false)) return false;
        return HasMasterCard() || AreRanksEquivalent(PartnerRankIn(f, t, 1), OwnRank(t, 1));
    };
    if (!FindFinesseTowardPartner(false) && !keepTrumps() && !(CurSuit == t && f.AllTrumpsKnown) &&
        ChooseLowestCard(true) != 0) {
        Done = true;
        return true;
    }
    CurSuit = f.RestoreSuit;
    return true;
}

constexpr RuleFn<Fact> kBareAceRules[] = {
    PlanLongTopFourSuit, ContinuePlannedSuit,           TrumpJackAfterKingFell, PlanReadyLongFit, LowInPartnersVoidTrumpsDrawn,
    RunSuitWithLoneTrump, DummyLongSuitAfterTrumpLeads, LongSuitBesideWeakVoid, LowTrump,
};

} // namespace

void TrumpPlanBareAceRules(bool& Done, TTrumpPlanFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || SkipLongFitF || f.CardsPlayed > 5 || SideTrumpLen > 8) return;
    if (PartnerRankIn(f, t, 1) != kAce || PartnerRankIn(f, t, 2) >= kJack || OwnRank(t, 2) >= kJack) return;
    CurSuit = t;
    FirstThatFires(kBareAceRules, Done, f);
}

} // namespace kestrix
