// The first rules of the declaring side's long-suit block: a top trump or
// a trump to finesse over the opponents' honours, the strong suit handed to
// the later lead rules, a low card toward partner's void or entry, and the
// lowest card of the strong or long suit from a hand the auction placed.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/third_hand/entries.h"
#include "play/suit_leads/mid_group_blocks.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using namespace mid_block;

bool SidePlanSuitFree() { return PlanSuits[0] == 0; }

// The strong suit becomes the plan and the later lead rules take the lead.
bool StrongSuitToLaterRules(bool& Done, Fact& f)
{
    PlanHoldF = false;
    PlanSuits[0] = f.StrongSuit;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

// Q-10 second and third of nine trumps or more, the king and jack out,
// before the strong suit: the top trump, ruffs planned.
bool TopTrumpOverKingJack(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!SideSuitSet(f.StrongSuit, f) || OwnRank(t, 2) != kQueen || OwnRank(t, 3) != kTen || SideTrumpLen < 9) return false;
    if (PlayedAtLeast(t, 1) || !NothingPlayedInSuit(f.StrongSuit) || CurSuit != t) return false;
    if (RankAccountedForInSuit(t, kKing) || RankAccountedForInSuit(t, kJack) || ChooseTopCard(true) == 0) return false;
    Done = true;
    PlanHoldF = RuffPlanF = true;
    PlanSuits[0] = t;
    return true;
}

// Eight trumps, not solid, the leader longer in the fresh strong suit, and
// the trumps the suit to cash beside it: the strong suit planned.
bool StrongSuitPlannedOverTrumps(bool& Done, Fact& f)
{
    if (SideTrumpLen != 8 || SolidTrumps || f.StrongSuit == 0 || f.CardsPlayed >= 5 || !NothingPlayedInSuit(f.StrongSuit)) return false;
    if (HeldCount(f.Partner, f.StrongSuit) >= CurSeatSuitLenOf(f.StrongSuit)) return false;
    if (FindSuitToCash(f.StrongSuit) != f.Trumps) return false;
    return StrongSuitToLaterRules(Done, f);
}

// Solid trumps at the first trick, nothing to cash beside the strong suit:
// a low card of a third suit partner is void in, where the leader lacks
// the master.
bool LowInPartnersVoidBesideStrongSuit(bool& Done, Fact& f)
{
    if (SideTrumpLen < 8 || !SolidTrumps || f.StrongSuit == 0 || f.CardsPlayed != 1 || !NothingPlayedInSuit(f.StrongSuit)) return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit == f.StrongSuit || ChosenSuit == f.Trumps || HasMasterIn(ChosenSuit))
        return false;
    if (FindSuitToCash(f.StrongSuit) != 0) return false;
    return DecideLowestCard(Done);
}

// A small slam on eight trumps dealt K second opposite, the leader's ten
// second after four trumps, the jack out: a low card to partner's entry,
// the trumps then finessed from partner's hand.
bool SlamToPartnerForTrumpFinesse(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen != 8 || ContractLevelChar() != '6' || DealtRankOf(t, 2) != kKing || OwnRank(t, 2) != kTen) return false;
    if (!PlayedAtLeast(t, 4) || FindShortAKQTripletonSuit() || RankAccountedForInSuit(t, kJack)) return false;
    if (!SideSuitSet(f.StrongSuit, f) || f.CardsPlayed >= 3 || !NothingPlayedInSuit(f.StrongSuit)) return false;
    if (!FindPartnerEntry(false) || !DecideLowestCard(Done)) return false;
    SetDeclarerLeadPlan(f.Partner, t, true);
    FinesseSuit = t;
    return true;
}

// Declarer with seven trumps (the jack fourth) and partner short, both void
// in a side suit: the top card of dummy's long suit under the queen, the
// ace out.
bool TopOfDummysSuitBothVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (!f.DeclarerF || SideTrumpLen != 7 || OwnRank(t, 4) != kJack || PlayedAtLeast(t, 2)) return false;
    if (!PartnerHoldsAtMost(f, t, 1) || !VoidSuitBothHands(f) || l == 0 || l == f.StrongSuit) return false;
    if (!NothingPlayedInSuit(f.StrongSuit) || OwnRank(l, 2) != kQueen || RankAccountedForInSuit(l, kAce)) return false;
    CurSuit = l;
    if (ChooseTopCard(true) != 0) Done = true;
    return true;
}

// The strong suit is dummy's long suit, fresh, under the leader's king or
// ace, with the side dealt its tops.
bool TopsInDummysStrongSuit(Fact& f, i32 l)
{
    if (l == 0 || l != f.StrongSuit || PlayedAtLeast(l, 1) || OwnRank(l, 1) < kKing) return false;
    return SideDealtTopHonours(l, false);
}

// Declarer's four trumps to the nine with partner's honour, both void in a
// side suit, the left-hand opponent's call: the nine, to finesse.
bool NineOfTrumpsBothVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (!f.DeclarerF || SideTrumpLen != 7 || !HoldsExactly(CurSeat, t, 4) || OwnRank(t, 4) != kNine) return false;
    if (PlayedAtLeast(t, 2) || !PartnerHoldsAtMost(f, t, 2) || OwnRank(t, 1) < kKing || PartnerCard(f, t, 1) < kKing)
        return false;
    if (!VoidSuitBothHands(f) || !TopsInDummysStrongSuit(f, l) || OwnHoldsAtLeast(l, 3)) return false;
    if (!OppFirstBidByLHO() || f.OppBid.Level < '2' || SideOvercaller() != ' ') return false;
    ChosenSuit = t;
    ChosenCardIdx = 4;
    Done = true;
    PlanLeadF = true;
    return true;
}

// Dummy out of trumps late, holding two suits with the strong suit one of
// them, partner's Q or better second in trumps: dummy's low card of the
// strong suit, the right-hand opponent's call at the two level or higher.
bool LowStrongSuitFromTwoSuiter(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (f.DeclarerF || SideTrumpLen != 7 || OwnRank(t, 1) != 0 || !PlayedAtLeast(t, 9)) return false;
    if (!PartnerHoldsAtMost(f, t, 2) || PartnerCard(f, t, 2) < kQueen) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (f.StrongSuit != a && f.StrongSuit != b)) return false;
    if (!TopsInDummysStrongSuit(f, l) || PartnerCard(f, l, 1) < kKing || !PartnerHoldsAtMost(f, l, 2)) return false;
    if (!OppFirstBidByRHO() || f.OppBid.Level <= '1' || SideOvercaller() != ' ') return false;
    return LeadCountedLowest(l, Done);
}

// Declarer void in the short weak suit where partner holds a losing
// singleton, the strong and long suits fresh with low second cards: the
// leader's lowest strong-suit card, partner to lead the short suit later.
bool LowStrongSuitPartnerRuffsLater(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit, s = f.StrongSuit;
    if (f.CardsPlayed >= 5 || !f.DeclarerF || SideTrumpLen != 7 || ShortWeakSuit == 0) return false;
    if (OwnRank(ShortWeakSuit, 1) != 0 || !LastPartnerSideSingleton(CurSeat) || ChosenSuit != ShortWeakSuit) return false;
    if (PartnerTopIsWinner(true) || PlayedAtLeast(t, 2) || !PartnerHoldsAtMost(f, t, 2) || PartnerCard(f, t, 1) >= kTen)
        return false;
    if (l == 0 || OwnRank(l, 2) > kNine || OwnRank(s, 2) > kNine || !OwnHoldsAtLeast(s, 2) || l == s) return false;
    if (PlayedAtLeast(l, 1) || PlayedAtLeast(s, 1) || !SideDealtTopHonours(l, false) || !SideDealtTopHonours(s, false))
        return false;
    if (!LeadCountedLowest(s, Done)) return false;
    LeadPlan.DeclSuit = ShortWeakSuit;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

// Declarer's small slam on nine trumps, A-Q over partner's ten-high five
// and dummy's five-card suit to the queen third: the top trump.
bool SlamTopTrumpOverPartnersTen(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (f.CardsPlayed >= 3 || !f.DeclarerF || ContractLevelChar() != '6' || SideTrumpLen != 9 || ShortWeakSuit == 0)
        return false;
    if (OwnRank(t, 1) != kAce || OwnRank(t, 2) != kQueen || PlayedAtLeast(t, 1) || !PartnerHoldsAtMost(f, t, 5)) return false;
    if (PartnerCard(f, t, 1) != kTen || PartnerCard(f, t, 2) < kEight || DealtRankOf(t, 3) < kEight) return false;
    if (l == 0 || l == t || !PartnerHoldsAtLeast(l, 5) || PartnerCard(f, l, 3) != kQueen || PlayedAtLeast(l, 1)) return false;
    if (SideSuitLenOf(l) < 8) return false;
    ChosenSuit = t;
    ChooseTopCd(Done);
    return true;
}

// Ace of trumps from five dealt, a ruffing plan in another suit, partner's
// master in the strong suit and the trump honours out: the leader's lowest
// strong-suit card to partner's master.
bool LowStrongSuitToPartnersMaster(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (s == 0 || ContractLevelChar() > '4' || OwnRank(t, 1) != kAce || DealtRankOf(t, 5) == 0 || SideTrumpLen != 8)
        return false;
    if (!PlanKeepF || PlanSuits[0] == 0 || PlanSuits[0] == s || !PlanActiveF) return false;
    if (!OwnHoldsAtLeast(s, 1) || !PartnerHasMasterIn(s)) return false;
    if (RankAccountedForInSuit(t, kKing) || RankAccountedForInSuit(t, kQueen) || RankAccountedForInSuit(t, kJack))
        return false;
    if (!LeadCountedLowest(s, Done)) return false;
    SetDeclarerLeadPlan(CurSeat, s, true);
    return true;
}

// Fewer than eight trumps, the leader's K second in the fresh strong suit
// with partner short there: the strong suit planned.
bool StrongSuitPlannedKingSecond(bool& Done, Fact& f)
{
    const i32 s = f.StrongSuit;
    if (SideTrumpLen >= 8 || SolidTrumps || s == 0 || f.CardsPlayed >= 3 || !NothingPlayedInSuit(f.StrongSuit)) return false;
    if (!PartnerHoldsAtMost(f, s, 1) || !SidePlanSuitFree() || OwnRank(s, 2) != kKing) return false;
    return StrongSuitToLaterRules(Done, f);
}

// Nine trumps with five gone to the top honours, partner without an outside
// master: the leader's lowest card of the fresh strong suit headed by the
// queen or better, the leader planned to ruff high.
bool LowStrongSuitAfterTopTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (!BelowSlamContract() || SideTrumpLen != 9 || SolidTrumps || !PlayedExactly(t, 5)) return false;
    if (DealtRankOf(t, 2) != kKing || DealtRankOf(t, 5) < kEight || PartnerCard(f, t, 1) < kEight) return false;
    if (PlayedRankOf(t, 1) < kKing || s == 0 || f.CardsPlayed >= 3 || !NothingPlayedInSuit(f.StrongSuit)) return false;
    if (!PartnerLacksMasterOutside(s, false) || !SidePlanSuitFree() || OwnRank(s, 1) < kQueen) return false;
    if (!SideDealtTopHonours(s, false) || !LeadCountedLowest(s, Done)) return false;
    PlanLeaderSeat = CurSeat;
    return true;
}

// The fresh strong suit's tops dealt to the side and a side suit both hands
// are void in, no plan suit yet.
bool StrongSuitFreshBothVoid(Fact& f)
{
    if (!SideSuitSet(f.StrongSuit, f) || f.CardsPlayed >= 5 || !NothingPlayedInSuit(f.StrongSuit) || !SidePlanSuitFree()) return false;
    return SideDealtTopHonours(f.StrongSuit, false) && VoidSuitBothHands(f);
}

// Nine trumps, the ace dealt opposite partner's queen, the jack out, the
// right-hand opponent's one-level call: a low card to partner's entry
// outside the strong suit.
bool LowToPartnersEntryJackOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || SideTrumpLen != 9 || SolidTrumps || PlayedAtLeast(t, 1)) return false;
    if (DealtRankOf(t, 1) != kAce || PartnerCard(f, t, 1) != kQueen || RankAccountedForInSuit(t, kJack)) return false;
    if (!StrongSuitFreshBothVoid(f) || !OppFirstBidByRHO() || f.OppBid.Level != '1') return false;
    if (!FindPartnerEntry(false) || ChosenSuit == f.StrongSuit || !DecideLowestCard(Done)) return false;
    PlanHoldF = true;
    return true;
}

// Partner's entry is a fresh suit the side was dealt the tops of, the
// leader dealt J or better doubleton there and partner four or more.
bool PartnersLongEntrySuit(Fact& f)
{
    const i32 c = ChosenSuit;
    if (c == f.StrongSuit || PlayedAtLeast(c, 1) || !SideDealtTopHonours(c, false)) return false;
    return DealtRankOf(c, 2) >= kJack && DealtRankOf(c, 3) == 0 && PartnerHoldsAtLeast(c, 4);
}

// Fewer than eight trumps dealt K second and eight fifth, the queen out,
// partner's long entry suit beside: the leader's third trump.
bool ThirdTrumpBesidePartnersEntry(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || SideTrumpLen >= 8 || SolidTrumps || PlayedAtLeast(t, 2)) return false;
    if (DealtRankOf(t, 2) != kKing || DealtRankOf(t, 5) < kEight || RankAccountedForInSuit(t, kQueen)) return false;
    if (!StrongSuitFreshBothVoid(f) || f.OppBid.Level != '1') return false;
    if (!FindPartnerEntry(false) || !PartnersLongEntrySuit(f)) return false;
    // The third trump is named only while the leader still holds it.
    if (!DecideHeldSlot(t, 3, Done)) return false;
    PlanHoldF = true;
    return true;
}

constexpr RuleFn<Fact> kBlockFirstRules[] = {
    TopTrumpOverKingJack,          StrongSuitPlannedOverTrumps,    LowInPartnersVoidBesideStrongSuit,
    SlamToPartnerForTrumpFinesse,  TopOfDummysSuitBothVoid,        NineOfTrumpsBothVoid,
    LowStrongSuitFromTwoSuiter,    LowStrongSuitPartnerRuffsLater, SlamTopTrumpOverPartnersTen,
    LowStrongSuitToPartnersMaster, StrongSuitPlannedKingSecond,    LowStrongSuitAfterTopTrumps,
    LowToPartnersEntryJackOut,     ThirdTrumpBesidePartnersEntry,
};

} // namespace

bool LongSuitBlockFirstRules(bool& Done, const TMidLeadFacts& f)
{
    return FirstThatFires(kBlockFirstRules, Done, f);
}

} // namespace kestrix
