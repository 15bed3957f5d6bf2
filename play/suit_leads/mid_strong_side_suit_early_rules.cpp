// The strong side suit in the first tricks, while trumps are still out and
// the side's top trumps cannot draw them: an A-K suit before the trumps, a
// king-second suit opposite partner's singleton, a singleton to ruff at
// game, the strong suit against a weak two, a singleton toward partner's
// ace, a low trump in a quiet auction, a card of dummy's long suit; else
// the strong suit is planned with the ruffs for the later lead rules.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/long_trump_plan_tests.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/mid_group_blocks.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using namespace mid_block;

bool PrevWonBySideSuit(Fact& f) { return f.PrevWinSuit != f.Trumps; }

// The strong suit is marked long for the side and the side was dealt three
// of its ace, king and queen.
bool StrongSuitMarkedWithTops(Fact& f)
{
    CursorScope keep(CurSuit);
    CurSuit = f.StrongSuit;
    return IsCurSuitSideLong() && SideDealtTopHonours(f.StrongSuit, false);
}

// Both void in a side suit, the trumps short of the ace-king: the top of an
// A-K suit partner is short in, before drawing trumps.
bool AceKingBeforeTrumps(bool& Done, Fact& f, bool bothVoid)
{
    const i32 t = f.Trumps;
    if (!bothVoid || SideDealtTopHonours(t, true) || SideTrumpLen != 8 || DealtRankOf(t, 3) != 0) return false;
    if (OwnRank(t, 1) == 0 || !FindAKSuitPartnerShortWithTrumps() || !DecideHeldTop(Done)) return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    return true;
}

// A side suit, neither trumps nor the suit that won, where the leader's
// second card is the king.
bool KingSecondIn(Fact& f, i32 s)
{
    return IsSuit(s) && s != f.Trumps && s != f.PrevWinSuit && OwnRank(s, 2) == kKing;
}

// Partner's singleton of a suit where the leader holds the king second, the
// suit that won all but gone: the top of it, partner to lead the suit that
// won next.
bool TopOppositePartnersSingleton(bool& Done, Fact& f)
{
    if (!PrevWonBySideSuit(f) || SolidTrumps || !PlayedAtLeast(CurSuit, 8)) return false;
    const bool last = LastPartnerSideSingleton(CurSeat) && KingSecondIn(f, ChosenSuit);
    if (!last && !KingSecondIn(f, OtherSingletonSuit(true))) return false;
    if (ChosenSuit == f.PrevWinSuit || ChosenSuit == f.Trumps) ChosenSuit = OtherSingletonSuit(true);
    FollowUpLead.Suit = f.PrevWinSuit;
    FollowUpLead.Seat = f.Partner;
    // The top card is named only from a suit the leader holds.
    DecideHeldTop(Done);
    return true;
}

// A game in the first tricks, the short weak suit the one that won with
// low cards in both hands, the trump ace and king out: the leader's
// singleton toward partner's queen third, to ruff.
bool SingletonToRuffAtGame(bool& Done, Fact& f)
{
    const i32 p = f.PrevWinSuit, t = f.Trumps;
    if (!PrevWonBySideSuit(f) || f.CardsPlayed > 2 || Prefs.Basic != 0 || ShortWeakSuit != p) return false;
    if (!OwnHoldsAtLeast(p, 2) || !PartnerHoldsAtLeast(p, 2) || OwnRank(p, 1) > kJack || PartnerCard(f, p, 1) > kJack)
        return false;
    if (!BelowSlamContract() || !IsGameReached() || RankAccountedForInSuit(t, kAce) || RankAccountedForInSuit(t, kKing))
        return false;
    if (!f.MoreTrumps || !FindSideSingleton() || PartnerCard(f, ChosenSuit, 3) != kQueen) return false;
    return DecideLowestCard(Done);
}

// Against the left-hand opponent's weak two with its suit agreed and its
// points shown, queen-high trumps or better in both hands and the trump ace
// out: the low or top card of the strong suit toward partner's winner.
bool StrongSuitAgainstWeakTwo(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    CurSuit = f.StrongSuit;
    if (DealtRankOf(t, 1) < kQueen || PartnerCard(f, t, 1) < kQueen || RankAccountedForInSuit(t, kAce)) return false;
    if (!OppOpenedWeakTwo() || OppsFirstBidStrongTwo() || OppAgreedSuit() == 'b' || LhoPointsShown() < 8) return false;
    if (!StrongSuitMarkedWithTops(f) || !PartnerTopIsWinner(false) || !OppFirstBidByLHO()) return false;
    return LowOrTopInCurSuit(Done);
}

// The leader's singleton of a suit other than the one that won, under
// partner's ace with three or more cards and no second top winner.
bool SingletonUnderPartnersAce(Fact& f)
{
    const i32 c = ChosenSuit;
    if (c == f.PrevWinSuit || PartnerCard(f, c, 1) != kAce || !PartnerHoldsAtLeast(c, 3)) return false;
    return !PartnerHasTwoTopWinnersInChosenSuit();
}

// Eight trumps topped by the queen or better in both hands, early: the
// leader's singleton toward partner's ace, the trumps held as the plan from
// the leader's hand.
bool SingletonTowardPartnersAce(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!PrevWonBySideSuit(f) || f.CardsPlayed > 2 || SideTrumpLen != 8 || !NothingPlayedInSuit(f.StrongSuit) || SolidTrumps) return false;
    if (OwnRank(t, 1) < kQueen || PartnerCard(f, t, 1) < kQueen || Prefs.Basic != 0) return false;
    const bool first = FindSideSingleton() && SingletonUnderPartnersAce(f);
    if (!first) {
        const i32 o = OtherSingletonSuit(false);
        if (!IsSuit(o) || o == t || PartnerCard(f, o, 1) != kAce || !PartnerHoldsAtLeast(o, 3) || PartnerCard(f, o, 2) > kNine)
            return false;
    }
    if (!(FindSideSingleton() && SingletonUnderPartnersAce(f))) ChosenSuit = OtherSingletonSuit(false);
    if (!DecideHeldSlot(ChosenSuit, 1, Done)) return false;
    PlanHoldF = true;
    PlanSuits[0] = t;
    LeadPlan.DeclSuit = t;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

// A quiet auction the leader's side won with strength, the leader the weak
// hand that intervened, Q second in trumps over partner's low ones, the ace
// out: the leader's lowest trump.
bool LowTrumpInQuietAuction(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || !PrevWonBySideSuit(f) || f.CardsPlayed > 2 || SideTrumpLen != 8 || !NothingPlayedInSuit(f.StrongSuit))
        return false;
    if (RankAccountedForInSuit(t, kAce) || OwnRank(t, 2) != kQueen || PartnerCard(f, t, 1) > kTen || !AdvancedLevel())
        return false;
    if (SideHCPOfCurSeat() <= 25 || !OppFirstBidByLHO() || OppMadeTakeoutDbl() || OppOvercaller() != ' ') return false;
    if (SideTrumpHonourCount() != 2 || !RhoIsPassedHand() || !PartnerIsPassedHand()) return false;
    if (Intervener != BidLetter || HCP >= 6) return false;
    return DecideHeldSlot(t, BidSeatTrumpLen(), Done);
}

// Dummy with six or more of its long suit, low, opposite partner's
// singleton or void at most, after a trump trick: dummy's lowest card of it.
bool LowOfDummysLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (!BelowSlamContract() || PrevWonBySideSuit(f) || f.CardsPlayed > 2 || SideTrumpLen != 8 || SolidTrumps) return false;
    if (!StrongSuitMarkedWithTops(f) || f.DeclarerF || l == 0 || l == t || l == f.StrongSuit) return false;
    if (DealtRankOf(l, 6) == 0 || !PartnerHoldsAtMost(f, l, 1) || OwnHoldsAtLeast(t, 2)) return false;
    if (DealtRankOf(l, 1) > kTen || PartnerCard(f, l, 1) > kTen || PlayedAtLeast(l, 1)) return false;
    return DecideHeldSlot(l, HeldCount(CurSeat, l), Done);
}

// The strong suit with its tops planned with the ruffs: the later lead
// rules take the lead.
bool StrongSuitPlannedWithRuffs(bool& Done, Fact& f)
{
    if (!StrongSuitMarkedWithTops(f)) return false;
    PlanHoldF = RuffPlanF = true;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
    return true;
}

} // namespace

void MidStrongSideSuitEarlyRules(bool& Done, const TMidLeadFacts& f)
{
    const i32 t = f.Trumps;
    if (Done || f.TrumpsKnown || f.CardsPlayed >= 5 || PlayedAtLeast(t, 2) || SideTrumpLen >= 9) return;
    if (!SideSuitSet(f.StrongSuit, f) || CanDrawOppTrumpsByTops() || IsTrumpSideLongSuit()) return;
    const bool bothVoid = VoidSuitBothHands(f);
    if (AceKingBeforeTrumps(Done, f, bothVoid)) return;
    if (TopOppositePartnersSingleton(Done, f) || SingletonToRuffAtGame(Done, f)) return;
    if (StrongSuitAgainstWeakTwo(Done, f)) return;
    constexpr RuleFn<Fact> kLaterBranches[] = {SingletonTowardPartnersAce, LowTrumpInQuietAuction, LowOfDummysLongSuit,
                                               StrongSuitPlannedWithRuffs};
    FirstThatFires(kLaterBranches, Done, f);
    if (!Done) CurSuit = f.PrevWinSuit;
}

} // namespace kestrix
