// The mid-play trump-control steps below the slam level: with the right-hand
// opponent out of trumps and partner holding the top trump, lead for
// partner to ruff or to draw the last trump; then a ten-fourth suit and the
// small slam's lines (a short long suit, cashing the last trick's suit, a
// finesse toward partner).
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/long_trump_plan_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/mid_trump_control.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using lead_terms::DecideIf;
using lead_terms::His;
using lead_terms::Mine;

// Partner's top trump over the right-hand opponent who is out of them,
// nothing to cash and no entry suit outside: the common ground of the steps.
bool PartnerControlsTrumps()
{
    return RhoOutOfTrumps() && HoldsTopTrump(true) && FindSuitToCash(DealState.TrumpSuit) == 0;
}
bool NoEntryOutside() { return !HasEntrySuitOutside(false); }
// The slam lines' common ground: six, Advanced, one more trick does not
// defeat it and the estimate leaves a margin.
bool SlamWithMargin()
{
    return ContractLevelChar() == '6' && AdvancedLevel() && !OppsDefeatWith(1, false) && TrickMargin > 1;
}
// A finesse toward partner in a side suit the leader holds, CurSuit on it.
bool SideFinesseFound(Fact& f)
{
    return FindFinesseTowardPartner(false) && OwnHoldsAtLeast(CurSuit, 1) && CurSuit != f.Trumps;
}

// Below four, the opponents' trumps one fewer than partner's, the
// right-hand opponent out of them: a low card of a suit partner is void in.
bool LowForPartnersRuffBelowFour(bool& Done, Fact& f)
{
    if (!ContractLevelBelow('4') || f.TrumpsKnown || !OwnHoldsAtLeast(f.Trumps, 1)) return false;
    if (!OppsHoldTrumpCount(PartnerTrumpCount() - 1) || !PartnerControlsTrumps() || !NoEntryOutside()) return false;
    return DecideIf(Done, FindVoidSideSuit() && FindSideSuitPartnerVoid() && ChooseLowestCd());
}

// Partner down to trumps and one side suit the leader lacks, its top there
// no sure winner: a low card of a suit partner can ruff.
bool LowInPartnersVoid(bool& Done, Fact& f)
{
    if (!ContractLevelBelow('6') || f.TrumpsKnown || !OwnHoldsAtLeast(f.Trumps, 1) || !PartnerControlsTrumps()) return false;
    if (!NoEntryOutside() || !HasTrumpsAndOneSideSuit(true) || OwnHoldsAtLeast(ChosenSuit, 1)) return false;
    if (PartnerTopIsWinner(true)) return false;
    if (!FindSideSuitPartnerVoid() && !HasTwoSideVoids(true, true)) return false;
    return DecideIf(Done, ChooseLowestCd());
}

// The leader down to trumps and one side suit partner is void in: its top
// card there first, when three of the top four honours are seen or partner's
// trumps outnumber the leader's cards there.
bool CashBeforeTheRuff(bool& Done, Fact& f)
{
    if (!ContractLevelBelow('6') || f.TrumpsKnown || !PartnerControlsTrumps() || !HasTrumpsAndOneSideSuit(false)) return false;
    if (HoldsAtLeast(f.Partner, ChosenSuit, 1) || OppsDefeatWith(1, false)) return false;
    if (!IsOneTopHonourOut(false, true) && PartnerTrumpCount() < BidSeatChosenSuitLen()) return false;
    return DecideHeldTop(Done);
}

// Partner's other suit is the long fit and an entry: a low card for
// partner to ruff, the long fit planned from partner's hand when the
// leader is short in it.
bool LowForRuffLongFitEntry(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!ContractLevelBelow('6') || f.TrumpsKnown || !OwnHoldsAtLeast(t, 1) || PlanHoldF || OppsDefeatWith(2, false)) return false;
    if (!HoldsTopTrump(true) || FindSuitToCash(t) != 0 || !NoEntryOutside() || !f.MoreTrumps) return false;
    if (!PlayedExactly(t, 7) || OppsHoldTopTrump() || CurSuit == t || SolidTrumps || PlanSuits[0] != CurSuit) return false;
    if (SideTrumpLen != 8 || !OppOutOfSuitOf(t)) return false;
    const i32 fit = LongFitSuit;
    if (!IsSuit(fit) || fit == t || PlayedAtLeast(fit, 2)) return false;
    if (!OwnHoldsAtLeast(t, 2) || !HoldsAtLeast(f.Partner, t, 2)) return false;
    i32 other = 0;
    if (!PartnerTrumpsAndOneSuit(other) || other != fit) return false;
    if (!FindSideSuitPartnerVoid() && !(HasTwoSideVoids(true, true) && OwnHoldsAtLeast(ChosenSuit, 1))) return false;
    if (HasMasterIn(ChosenSuit) || !DecideIf(Done, ChooseLowestCd())) return false;
    if (!OwnHoldsAtLeast(fit, 2)) {
        LeadPlan.DeclSuit = fit;
        LeadPlan.DeclSeat = f.Partner;
    }
    return true;
}

// Ten tricks or so gone, solid trumps that draw theirs, the leader down to
// trumps and one side suit where both tops are the ten or better: its top.
bool TopOfLastSideSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!ContractLevelBelow('6') || f.TrumpsKnown || (f.CardsPlayed != 9 && f.CardsPlayed != 10) || !OwnHoldsAtLeast(t, 2)) return false;
    if (!SolidTrumps || !RhoOutOfTrumps() || FindSuitToCash(t) != 0 || !NoEntryOutside()) return false;
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (Mine(s, 1) < kTen || His(s, 1) < kTen || !CanDrawOppTrumpsByTops() || OppsDefeatWith(1, false)) return false;
    return DecideHeldTop(Done);
}

// The dummy's four trumps to the nine under partner's A-x-10, the
// right-hand opponent's 2NT overcall and its show-out: the top trump.
bool TopTrumpAgainstTwoNotrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!ContractLevelBelow('6') || f.PrevWinSuit != t || f.DeclarerF || f.CardsPlayed >= 6 || SideTrumpLen != 9) return false;
    if (f.TrumpsKnown || RankAccountedForInSuit(t, kKing) || PlayedAtLeast(t, 5) || DummyShape.LongSuit != t)
        return false;
    if (DealtRankOf(t, 4) == 0 || DealtRankOf(t, 5) != 0 || DealtRankOf(t, 2) != kNine) return false;
    if (His(t, 1) != kAce || His(t, 3) < kTen || Mine(t, 1) < kJack) return false;
    if (OppOvercaller() != RhoLetter() || f.OppBid.Level != '2' || f.OppBid.Strain != 't' || !RhoOutOfTrumps())
        return false;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// The leader's lowest trump toward partner's top trump.
bool LowestTrumpTowardPartner(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!ContractLevelBelow('6') || f.TrumpsKnown || !OwnHoldsAtLeast(t, 1) || !PartnerControlsTrumps() || !NoEntryOutside())
        return false;
    // The counted length names the lowest trump; a count that finds no card
    // names nothing.
    const i32 slot = BidSeatTrumpLen();
    if (Mine(t, slot) == 0) return false;
    ChosenSuit = t;
    ChosenCardIdx = slot;
    Done = true;
    return true;
}

bool TopOfTenFourthSuit(bool& Done, Fact&)
{
    return AdvancedLevel() && FindTenFourthSuitNoAce() && DecideHeldTop(Done);
}

// A small slam on seven solid trumps with none left in the leader's hand:
// the ace of the short weak suit partner holds singly, the finesse suit
// remembered and planned.
bool SlamAceOfShortWeakSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() != '6' || !SolidTrumps || SideTrumpLen != 7 || OwnHoldsAtLeast(t, 1)) return false;
    if (PlayedAtLeast(t, 5) || PlayedRankOf(t, 1) < kQueen || RankAccountedForInSuit(t, kJack)) return false;
    if (!SlamWithMargin() || !SideFinesseFound(f) || CombinedSuitLen() != 7 || !IsCurSuitSideLong()) return false;
    if (!LastPartnerSideSingleton(CurSeat) || ChosenSuit != ShortWeakSuit || PlayedAtLeast(ChosenSuit, 1)) return false;
    if (Mine(ChosenSuit, 1) != kAce || LongestSideLongSuit(true) == 0) return false;
    SuitMemo = CurSuit;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    return DecideHeldTop(Done);
}

// All trumps in at a small slam, the leader's ten second in the last
// trick's suit under the opponents' K-Q, partner out of trumps with a master
// elsewhere: the top card of that suit.
bool SlamCashLastTricksSuit(bool& Done, Fact& f)
{
    const i32 s = f.PrevWinSuit;
    if (!f.TrumpsKnown || !SlamWithMargin() || Mine(s, 2) != kTen || s == f.Trumps) return false;
    if (RankAccountedForInSuit(s, kQueen) || RankAccountedForInSuit(s, kKing) || !FindVoidSideSuit()) return false;
    if (!PartnerTopIsWinner(true) || HoldsAtLeast(f.Partner, f.Trumps, 1) || PartnerLacksMasterOutside(ChosenSuit, false))
        return false;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// A small slam's finesse toward partner in a side suit of seven or more.
bool SlamFinesseTowardPartner(bool& Done, Fact& f)
{
    if (!SlamWithMargin() || !SideFinesseFound(f) || CombinedSuitLen() <= 6) return false;
    if (SuitMemo == CurSuit && SideTrumpLen == 7) return false;
    LeadCdInSuitRules(Done);
    return Done;
}

constexpr RuleFn<Fact> kSteps[] = {
    LowForPartnersRuffBelowFour, LowInPartnersVoid,       CashBeforeTheRuff,        LowForRuffLongFitEntry,
    TopOfLastSideSuit,           TopTrumpAgainstTwoNotrump, LowestTrumpTowardPartner, TopOfTenFourthSuit,
    SlamAceOfShortWeakSuit,      SlamCashLastTricksSuit,  SlamFinesseTowardPartner,
};

} // namespace

bool MidTrumpControlSteps(bool& Done, Fact& f) { return !Done && FirstThatFires(kSteps, Done, f); }

} // namespace kestrix
