// The declaring side's ruffing and trump-control leads in suit contracts:
// a ruffing plan begun with the top of the suit led last, the planned suit
// toward partner's void, trumps drawn or held back by who holds the trump
// honours, an entry to partner with a trump, queen or finesse to follow,
// and a singleton for partner to ruff. Several rules end the routine
// without a decision; the caller then goes on with its own rules. The
// rules only choose.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/notrump/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

struct TDummyRevFacts {
    i32 Trumps = 0;
    i32 Partner = 0;
    i32 PrevSuit = 0; // the suit of the card that won the last trick
};
using F = TDummyRevFacts;

// k trumps have been played this deal.
bool TrumpsPlayed(const F& f, i32 k) { return PlayedAtLeast(f.Trumps, k); }
bool BelowLevel(char level) { return ContractLevelChar() < level; }
i32 Plan() { return IsSuit(PlanSuits[0]) ? PlanSuits[0] : 0; }
// BidHand, the leader's dealt hand, holds a k-th card of s.
bool Dealt(i32 s, i32 k) { return DealtRankOf(s, k) != 0; }

// ChooseLowOrTopCd in CurSuit; decided only when it named a card the
// leader holds.
bool LowOrTop(bool& Done)
{
    if (!IsSuit(CurSuit) || ChooseLowOrTopCd() == 0) return false;
    if (!IsSuit(ChosenSuit) || OwnRank(ChosenSuit, ChosenCardIdx) == 0) return false;
    Done = true;
    return true;
}

// ---- before the trump block ----

// After a takeout double, with solid trumps and a side suit partner is void
// in: the top of the suit led last (the queen third dealt, partner's nine
// fourth behind it) starts a ruffing plan. The leader must still hold a
// card of the suit: no card is named from an empty slot.
bool RuffingPlanFromTheSuitLedLast(bool& Done, F& f)
{
    const i32 t = f.Trumps, ps = f.PrevSuit;
    if (!BelowLevel('6') || TrumpsPlayed(f, 2) || !SolidTrumps || !FindSideSuitPartnerVoid() || Dealt(t, 4) ||
        !AdvancedLevel() || !OppFirstBidByRHO() || !OppMadeTakeoutDbl() || !FindSharedSuitLackingMaster(false))
        return false;
    if (!IsSuit(ps) || !SideDealtTopHonours(ps, false) || ps == t || DealtRankOf(ps, 3) != kQueen || OwnRank(ps, 3) != 0 ||
        OwnRank(ps, 1) == 0 || RankOf(f.Partner, ps, 4) == 0 || RankOf(f.Partner, ps, 3) != kNine)
        return false;
    ChosenSuit = ps;
    PlanHoldF = true;
    PlanSuits[0] = t;
    RuffPlanF = true;
    ChooseTopCd(Done);
    return true;
}

// An opponent out of trumps below a slam: the kept plan is dropped.
bool DropThePlanWhenTrumpsBreakBadly(bool&, F& f)
{
    if (TrumpsPlayed(f, 8) || !BelowLevel('6') || !OppOutOfSuitOf(f.Trumps)) return false;
    PlanKeepF = false;
    return true;
}

bool TopFromASingletonOppositeLength(bool& Done, F& f)
{
    const i32 ps = Plan();
    if (TrumpsPlayed(f, 8) || ps == 0 || RankOf(f.Partner, ps, 2) == 0 || !HoldsExactly(CurSeat, ps, 1)) return false;
    ChosenSuit = ps;
    ChooseTopCd(Done);
    return true;
}

// A slam with solid trumps and nine or more of them, the planned suit five
// long in the dealt hand and untouched with partner void: the ruffing plan
// goes to the later lead rules.
bool SlamRuffingPlanToTheLaterRules(bool& Done, F& f)
{
    const i32 ps = Plan();
    if (BelowLevel('6') || !SolidTrumps || SideTrumpLen < 9 || TrumpsPlayed(f, 8) || ps == 0) return false;
    if (RankOf(f.Partner, ps, 1) != 0 || OwnRank(ps, 1) >= kTen || !Dealt(ps, 5) || PlayedRankOf(ps, 1) != 0) return false;
    PlanHoldF = true;
    PlanSuits[0] = f.Trumps;
    RuffPlanF = true;
    PlanKeepF = false;
    LaterLeadRules(Done);
    return true;
}

// The planned suit partner is void in: its master when no opponent is out
// of it, else the low or top card. Ends the routine even without a card.
bool ThePlannedSuitPartnerIsVoidIn(bool& Done, F& f)
{
    const i32 ps = Plan();
    if (TrumpsPlayed(f, 8) || ps == 0 || RankOf(f.Partner, ps, 1) != 0 || OwnRank(ps, 1) == 0) return false;
    CurSuit = ps;
    if (HasMasterIn(ps) && !OppOutOfCurSuit()) {
        ChosenSuit = ps;
        ChooseTopCd(Done);
        return true;
    }
    LowOrTop(Done);
    return true;
}

// ---- the trump block: both hands hold trumps, fewer than eight are gone ----

bool KeepsFiveTrumpsHeadedByTheMaster(const F& f)
{
    return PlanKeepF && Dealt(f.Trumps, 5) && HasMasterIn(f.Trumps);
}

// Partner's top trump just under the leader's top trump sequence.
bool PartnerTrumpUnderTheSequence(const F& f)
{
    CursorScope keep(CurSuit);
    CurSuit = f.Trumps;
    return RankOf(f.Partner, f.Trumps, 1) == TopSequenceLowRank() - 1;
}

// The first entry to partner (not trumps) with fewer than four of its cards
// gone, and its low card.
bool LowToAFreshEntry()
{
    return FindPartnerEntry(true) && !PlayedAtLeast(ChosenSuit, 4) && ChooseLowestCd();
}

bool LowToPartnersEntryUnderTheTrumpSequence(bool& Done, F& f)
{
    if (!KeepsFiveTrumpsHeadedByTheMaster(f) || !PartnerTrumpUnderTheSequence(f) || !LowToAFreshEntry()) return false;
    Done = true;
    return true;
}

// A trump, low or top. The entry search of the rule before may have moved
// the cursor; the card is a trump.
bool TrumpUnderTheSequence(bool& Done, F& f)
{
    if (!KeepsFiveTrumpsHeadedByTheMaster(f) || !PartnerTrumpUnderTheSequence(f)) return false;
    CurSuit = f.Trumps;
    return LowOrTop(Done);
}

bool LowWherePartnerWinsOverTheSecondTrump(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!KeepsFiveTrumpsHeadedByTheMaster(f) || !PartnerTopIsWinner(true) || OwnRank(t, 2) >= RankOf(f.Partner, t, 2)) return false;
    return DecideLowestCard(Done);
}

// The leader's second card of the deal, partner the dummy with no sure
// trump winner, an eight-card fit headed by the ace alone among its top
// honours: the trump ace.
bool TrumpAceBeforeTheRuffingPlan(bool& Done, F& f)
{
    const i32 t = f.Trumps, ps = Plan();
    if (!BelowLevel('5') || CardsPlayedByCurSeat() != 1 || f.PrevSuit == t || !PlanKeepF || !PartnerIsTheDummy() ||
        OwnRank(t, 1) != kAce || PartnerTopIsWinner(false) || !Dealt(t, 5) || SideTrumpLen != 8)
        return false;
    if (ps == 0 || ps == t || !PlanActiveF || RankAccountedForInSuit(t, kKing) || RankAccountedForInSuit(t, kQueen) ||
        RankAccountedForInSuit(t, kJack))
        return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// A grand slam with all five trump honours and two aces: low in a suit
// partner is void in, which becomes the plan; partner's trumps noted for
// the following rules.
bool GrandSlamLowWherePartnerIsVoid(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() != '7' || !PlanKeepF || SideTrumpLen != 8 || SideTrumpHonourCount() != 5 || CountAces() != 2 ||
        DealtRankOf(t, 1) < kTen || RankOf(f.Partner, t, 3) != kQueen || !FindSideSuitPartnerVoid() || !ChooseLowestCd())
        return false;
    PlanSuits[0] = ChosenSuit;
    Done = true;
    SeatSuitMemo.Seat = f.Partner;
    SeatSuitMemo.Suit = t;
    return true;
}

// 11a: partner's high trump and the leader's jack third, a void of the
// leader's where partner keeps three cards without a winner: the top trump.
bool TopTrumpBeforeTheVoid(F& f)
{
    const i32 t = f.Trumps;
    if (TrumpsPlayed(f, 2) || RankOf(f.Partner, t, 1) < kQueen || OwnRank(t, 3) != kJack || !FindVoidSideSuit()) return false;
    if (RankOf(f.Partner, ChosenSuit, 3) == 0 || PartnerTopIsWinner(true)) return false;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    return true;
}

bool QueenDoubletonUnderPartnersAce(i32 s, const F& f)
{
    return HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kQueen && RankOf(f.Partner, s, 1) == kAce && RankOf(f.Partner, s, 2) != 0 &&
           RankOf(f.Partner, s, 2) < kKing;
}

// 11b: a further entry in which the leader's bare queen sits under
// partner's ace: the queen. The search for a further entry starts from the
// first entry again, whatever suit the void test above left named.
bool QueenOfAFurtherEntry(i32 entry, const F& f)
{
    ChosenSuit = entry;
    if (!FindPartnerEntry(true) || !QueenDoubletonUnderPartnersAce(ChosenSuit, f)) return false;
    ChosenCardIdx = 1;
    return true;
}

// 11c: an eight-card fit with three trump honours and the king out, the
// entry a queen-high doubleton under partner's ace: its top card, and the
// plan to come back to it.
bool PlanTheEntryWithItsTop(i32 entry, const F& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != entry || PlayedAtLeast(t, 1) || OwnRank(t, 2) < kJack || RankOf(f.Partner, t, 1) < kJack ||
        SideTrumpHonourCount() != 3 || OwnRank(t, 4) != 0 || SideTrumpLen != 8 || RankAccountedForInSuit(t, kKing))
        return false;
    if (!HoldsExactly(CurSeat, entry, 2) || OwnRank(entry, 1) < kQueen || OwnRank(entry, 2) >= kJack ||
        RankOf(f.Partner, entry, 1) != kAce || RankOf(f.Partner, entry, 2) == 0 || RankOf(f.Partner, entry, 2) >= kKing)
        return false;
    ChosenCardIdx = 1;
    ChosenSuit = entry;
    SetDeclarerLeadPlan(CurSeat, CurSuit, true);
    PlanSuits[0] = CurSuit;
    PlanHoldF = true;
    return true;
}

// 11d: tricks to spare below a slam, early, with a finesse toward partner
// open: its top card.
bool FinesseTowardPartner(i32 entry, const F& f)
{
    if (TrickMargin <= 0 || CurSuit != entry || !BelowLevel('6') || TrumpsPlayed(f, 2) || !IsSuit(ChosenSuit) ||
        PlayedRankOf(ChosenSuit, 1) != 0 || OppsDefeatWith(1, false) || !FindFinesseTowardPartner(true) ||
        ChooseTopCard(true) == 0)
        return false;
    ChosenSuit = CurSuit;
    return true;
}

// A low card to a fresh entry of partner's; before it goes, a top trump, a
// queen under partner's ace, a planned top card or a finesse card may take
// its place, in that order. Decides once the entry and its low card stand.
bool EntryToPartner(bool& Done, F& f)
{
    if (!PlanKeepF || OwnRank(f.Trumps, 1) == 0 || RankOf(f.Partner, f.Trumps, 1) == 0 || !LowToAFreshEntry()) return false;
    const i32 entry = ChosenSuit, low = ChosenCardIdx;
    if (!TopTrumpBeforeTheVoid(f) && !QueenOfAFurtherEntry(entry, f) && !PlanTheEntryWithItsTop(entry, f) &&
        !FinesseTowardPartner(entry, f)) {
        ChosenSuit = entry;
        ChosenCardIdx = low;
    }
    Done = true;
    return true;
}

// Trumps remembered below a slam, all five honours the side's: a singleton
// for partner to ruff, the first one before the other, never the leader's
// master.
bool SingletonForPartnerToRuff(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!BelowLevel('6') || SuitMemo != t || TrumpsPlayed(f, 3) || Dealt(t, 4) || RankOf(f.Partner, t, 1) < kJack ||
        SideTrumpHonourCount() != 5)
        return false;
    const i32 s1 = FirstSingletonSuit(), s2 = OtherSingletonSuit(false);
    const auto ruffable = [&f](i32 s) { return IsSuit(s) && RankOf(f.Partner, s, 1) == 0 && OwnRank(s, 1) != 0 && !HasMasterIn(s); };
    const i32 s = ruffable(s1) ? s1 : (ruffable(s2) ? s2 : 0);
    if (s == 0) return false;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// ---- after the trump block (it did not run) ----

bool BothHoldTrumps(const F& f) { return OwnRank(f.Trumps, 1) != 0 && RankOf(f.Partner, f.Trumps, 1) != 0; }

bool ThePlannedSuitOnceTrumpsAreOut(bool& Done, F& f)
{
    const i32 ps = Plan();
    if (!TrumpsPlayed(f, 8) || RankOf(f.Partner, f.Trumps, 1) == 0 || ps == 0 || RankOf(f.Partner, ps, 1) != 0 || OwnRank(ps, 1) == 0) return false;
    CurSuit = ps;
    LowOrTop(Done);
    return true;
}

bool GrandSlamSuitToCash(bool& Done, F& f)
{
    const i32 ps = Plan();
    if (!TrumpsPlayed(f, 10) || ps == 0 || Dealt(ps, 1) || !BothHoldTrumps(f) || ContractLevelChar() != '7' ||
        !HoldsExactly(f.Partner, ps, 1))
        return false;
    const i32 cash = FindSuitToCash(CurSuit);
    if (!IsSuit(cash)) return false;
    CurSuit = cash;
    LowOrTop(Done);
    return true;
}

bool SlamLowWhereRhoIsOut(bool& Done, F& f)
{
    const i32 ps = Plan();
    if (!TrumpsPlayed(f, 8) || ps == 0 || Dealt(ps, 1) || !BothHoldTrumps(f) || BelowLevel('6') || OwnRank(ps, 1) != 0 ||
        RankOf(f.Partner, ps, 1) == 0 || !RhoOutOfSuit() || !PartnerTopIsWinner(false))
        return false;
    return DecideLowestCard(Done);
}

bool LowToPartnersEntryForThePlannedSuit(bool& Done, F& f)
{
    const i32 ps = Plan();
    if (!TrumpsPlayed(f, 8) || !BothHoldTrumps(f) || ps == 0 || OwnRank(ps, 1) != 0 || RankOf(f.Partner, ps, 1) == 0 ||
        !FindPartnerEntry(true))
        return false;
    return DecideLowestCard(Done);
}

// All trumps accounted for: the planned suit's master, or the plan dropped.
bool CashThePlannedMasterOrDropIt(bool& Done, F&)
{
    const i32 ps = Plan();
    if (!TrumpsAllAccounted() || ps == 0 || !Dealt(ps, 1)) return false;
    CurSuit = ps;
    if (HasMasterIn(ps) && OwnRank(ps, 1) != 0) {
        ChosenSuit = CurSuit;
        ChooseTopCd(Done);
    } else {
        PlanSuits[0] = 0;
    }
    return true;
}

constexpr RuleFn<F> kOpeningRules[] = {
    RuffingPlanFromTheSuitLedLast, DropThePlanWhenTrumpsBreakBadly, TopFromASingletonOppositeLength,
    SlamRuffingPlanToTheLaterRules, ThePlannedSuitPartnerIsVoidIn,
};

constexpr RuleFn<F> kTrumpBlock[] = {
    LowToPartnersEntryUnderTheTrumpSequence,
    TrumpUnderTheSequence,
    LowWherePartnerWinsOverTheSecondTrump,
    TrumpAceBeforeTheRuffingPlan,
    GrandSlamLowWherePartnerIsVoid,
    EntryToPartner,
    SingletonForPartnerToRuff,
};

constexpr RuleFn<F> kAfterTrumpsRules[] = {
    ThePlannedSuitOnceTrumpsAreOut, GrandSlamSuitToCash, SlamLowWhereRhoIsOut, LowToPartnersEntryForThePlannedSuit,
    CashThePlannedMasterOrDropIt,
};

} // namespace

void DummyRevRules(bool& Done)
{
    F f;
    f.Trumps = DealState.TrumpSuit;
    ChosenSuit = f.Trumps;
    if (Done || !IsSeat(CurSeat) || !SuitContract || !IsSuit(f.Trumps)) return;
    f.Partner = PartnerOf(CurSeat);
    f.PrevSuit = LeadCard.Suit;
    if (FirstThatFires(kOpeningRules, Done, f)) return;
    if (!TrumpsPlayed(f, 8) && BothHoldTrumps(f)) {
        CurSuit = f.Trumps;
        FirstThatFires(kTrumpBlock, Done, f);
        if (!Done) CurSuit = f.PrevSuit;
        return;
    }
    FirstThatFires(kAfterTrumpsRules, Done, f);
}

} // namespace kestrix
