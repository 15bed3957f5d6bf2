// The last-resort leads around the suit E in which partner can win a
// trick: continue E, cash, adopt a trump or crossruff plan, lead singleton
// honours, early leads after the opening lead, and hand-overs to the trump
// rules, the extra lead rules or a discard. With no such suit the block is
// passed; the first rule that decides, or that leaves, ends it.
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "play/discards/entries.h"
#include "play/lead_chains/last_resort_terms.h"
#include "play/notrump/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace last_resort_terms;

// The block's facts: the chain's and partner's entry suit E.
struct EntryFacts {
    Fact& f;
    i32 E = 0;
};

bool ETrumps(const EntryFacts& v) { return v.E == v.f.Trumps; }
bool Equivalent(i32 a, i32 b, i32 s) { return AreRanksEquivalentIn(a > b ? a : b, a > b ? b : a, s); }

// A rule answers true when it decides or leaves the block.

bool LowForPartnersRuffTrumpsEntry(bool& Done, EntryFacts& v)
{
    if (!ETrumps(v) || !v.f.TrumpsGone || OppsDefeatWith(1, false) || !FindRuffSuitPartnerSingleton()) return false;
    return LowIn(ChosenSuit, Done);
}

bool LowWherePartnerVoidTrumpsAndE(bool& Done, EntryFacts& v)
{
    i32 other = 0;
    if (ETrumps(v) || v.f.TrumpsGone || OppsDefeatWith(1, false) || !PartnerTrumpsAndOneSuit(other) || other != v.E) return false;
    if (!OppsHoldTopTrump() || !FindSideSuitPartnerVoid()) return false;
    return LowIn(ChosenSuit, Done);
}

bool CashMasterOfDoubletonE(bool& Done, EntryFacts& v)
{
    if ((v.f.TrumpsGone && ETrumps(v)) || !HoldsExactly(CurSeat, v.E, 2)) return false;
    CurSuit = v.E;
    if (!PartnerMatchesLength() || !HasMasterIn(v.E)) return false;
    return TopOf(v.E, Done);
}

// Waits on the only-entry finder, which says no until the notrump play's
// safety rules are built.
bool DrawLastTrumpToPartnersWinners(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    if (!OppsHoldTrumpCount(1) || !FindSharedSuitLackingMaster(false) || OppsDefeatWith(1, false)) return false;
    if (!FindLongSuitWithTopHonours() || Mine(ChosenSuit) || !Mine(f.Trumps, 2) || HisTrumps(f) || !FindOnlyEntryToPartnerWinners()) return false;
    return TopOf(f.Trumps, Done);
}

bool CashEMasterOverBrokenHonours(bool& Done, EntryFacts& v)
{
    const i32 e = v.E, top = HisTop(v.f, e, 1);
    if (!v.f.TrumpsGone || !HasMasterIn(e) || !Mine(e, 2) || HisTop(v.f, e, 2) == 0) return false;
    if (HisTop(v.f, e, 2) != top - 2 || RankAccountedForInSuit(e, top - 1)) return false;
    return TopOf(e, Done);
}

bool UnblockDoubletonUnderPartnersWinners(bool& Done, EntryFacts& v)
{
    const i32 e = v.E;
    if (TrumpTwoSuiterSideSuitLong() || OwnTop(e, 1) == 0 || HisTop(v.f, e, 2) != OwnTop(e, 1) + 1 || !v.f.TrumpsGone) return false;
    CurSuit = e;
    if (!HisTopWins(e) || !PartnerTopTwoAreWinners() || !HoldsExactly(CurSeat, e, 2)) return false;
    return DecideTopOfCurSuit(Done);
}

bool LowSingletonUnderPartnersHonours(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || !Mine(v.E, 3) || !His(f, v.E, 3) || !Mine(f.Trumps, 2)) return false;
    CurSuit = v.E;
    if (HasTwoTopWinners() || PartnerTopTwoAreWinners() || !FindSingletonUnderPartnerHonours() || !OppsDefeatWith(2, false)) return false;
    return LowIn(ChosenSuit, Done);
}

// Always decides: the leader holds a trump.
bool AdoptCrossruffPartnersTwoSuits(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || !OwnTrumps(f) || !PartnerHasTwoSuitsNoTrump() || !PartnerLacksMasterOutside(v.E, false)) return false;
    const i32 c = ChosenSuit;
    if (!IsSuit(c) || !Equivalent(HisTop(f, c, 1), OwnTop(c, 1), c) || !FindSharedSuitNoMaster()) return false;
    CurSuit = v.E;
    if (BidSeatCurSuitLen() - 1 >= BidSeatTrumpLen()) return false;
    TrumpRuffPlan(f);
    SetDeclarerLeadPlan(CurSeat, f.Trumps, false);
    return TopOf(f.Trumps, Done);
}

// Leaves the block whether or not the pick finds a card.
bool TrumplessRunLongFitTowardTwoSuits(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    const i32 l = LongFitSuit;
    if (f.CardsPlayed >= 9 || !IsSuit(l) || !f.TrumpsGone || OwnTrumps(f) || HisTop(f, l, 1) < kJack || Played(l) != 0) return false;
    const i32 top = OwnTop(l, 1);
    if (top < kTen || !HasMasterIn(l) || RankAccountedForInSuit(l, top - 1) || !PartnerHasTwoSuitsNoTrump()) return false;
    i32 a = 0, b = 0;
    if (PartnerLacksMasterOutside(l, false) || !FindTwoSuitsHeld(a, b) || !His(f, a) || !His(f, b) || OppsDefeatWith(1, false)) return false;
    LowOrTopIn(l, Done);
    return true;
}

bool CashEPartnersTopTwoWin(bool& Done, EntryFacts& v)
{
    if (!v.f.TrumpsGone || ETrumps(v) || !Mine(v.E, 2) || (!HasMasterIn(v.E) && !HisTopWins(v.E))) return false;
    CurSuit = v.E;
    if (HasTwoTopWinners() || !PartnerTopTwoAreWinners()) return false;
    return DecideTopOfCurSuit(Done);
}

bool CashAKTrumpsPlanRuffs(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    if (f.TrumpsGone || ETrumps(v) || !HoldsExactly(CurSeat, f.Trumps, 2) || OwnTop(f.Trumps, 2) != kKing || FindSuitToCash(f.Trumps) > 0) return false;
    TrumpRuffPlan(f);
    return TopOf(f.Trumps, Done);
}

// The early-play shape both rules on the opening-lead suit O share.
bool EarlyEightTrumpsShape(const EntryFacts& v, i32 o)
{
    const Fact& f = v.f;
    if (f.TrumpsGone || f.CardsPlayed >= 5 || ETrumps(v) || !IsSuit(o) || o == f.Trumps || SolidTrumps || SideTrumpHonourCount() > 3) return false;
    if (LongestSuitLen() >= 6 || LongestSuit() == f.Trumps || SideTrumpLen != 8 || !OppTopTrumpJackPlus()) return false;
    return Played(o) < 8 && !OppOutOfSuitOf(o) && LevelBelow('6');
}

bool EarlyKingTrumpsContinueE(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    const i32 t = f.Trumps, o = OpeningLd.Suit;
    // Without a trump suit there is no trump king to read.
    if (!IsSuit(t)) return false;
    if (f.CardsPlayed >= 3 || ETrumps(v) || o == t || SolidTrumps || SideTrumpHonourCount() > 3 || BidHand[t][2].Rank != kKing) return false;
    if (LongestSuitLen() != 6 || LongestSuit() != t || (SideTrumpLen != 8 && SideTrumpLen != 9) || !OppTopTrumpJackPlus() || !RhoOutOfTrumps()) return false;
    if (!LowOrTopIn(v.E, Done)) return false;
    SkipLongFitF = true;
    return true;
}

// Leaves the block whether or not the leader holds a card of O.
bool EarlyReturnOpeningSuitPartnerVoid(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    const i32 o = OpeningLd.Suit;
    if (!EarlyEightTrumpsShape(v, o) || His(f, o) || !HisTrumps(f) || FindSideSuitToCash(o) > 0 || CombinedSuitLenOf(o) >= 6) return false;
    LowIn(o, Done);
    return true;
}

bool EarlyLowWherePartnerVoidNoteCash(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    const i32 o = OpeningLd.Suit;
    if (!EarlyEightTrumpsShape(v, o) || HisTop(f, o, 1) != kAce || !HisTrumps(f)) return false;
    const i32 x = FindSideSuitToCash(o);
    if (x <= 0 || !SideDealtTopHonours(x, false) || CombinedSuitLenOf(o) > 6 || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    if (!LowIn(ChosenSuit, Done)) return false;
    SuitMemo = x;
    return true;
}

bool SingletonHonourQualifies(const Fact& f, i32 s)
{
    return IsSuit(s) && OwnTop(s, 1) >= kQueen && His(f, s, 4) && Played(s) <= 1 && SideDealtTopHonours(s, false);
}

// The second singleton's only card goes by its slot.
bool SingletonHonourIntoPartnersLongSuit(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || ETrumps(v) || HisTrumps(f) || PartnerLacksMasterOutside(f.Trumps, false)) return false;
    if (FindSideSingleton() && SingletonHonourQualifies(f, ChosenSuit)) return LowIn(ChosenSuit, Done);
    const i32 second = OtherSingletonSuit(false);
    return SingletonHonourQualifies(f, second) && SlotOf(second, 1, Done);
}

bool CashAceOfAQUnderPartnersHonours(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || ETrumps(v) || HisTrumps(f) || !Mine(f.Trumps, 3)) return false;
    if (PartnerLacksMasterOutside(0, true) || !PartnerLacksMasterOutside(ChosenSuit, false) || !FindAQDoubleton(false)) return false;
    const i32 s = ChosenSuit;
    if (PlayedRankOf(s, 1) >= kKing || !His(f, s, 3) || HisTop(f, s, 1) < kJack || !TopOf(s, Done)) return false;
    PlanOn(s);
    SetDeclarerLeadPlan(CurSeat, s, false);
    return true;
}

bool SingletonJackToPartnersWinners(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || !HisTrumps(f) || !OwnTrumps(f) || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (s == SuitMemo || OwnTop(s, 1) != kJack || !HisTopWins(s) || HisTop(f, s, 2) <= kJack || PlayedRankOf(s, 1) <= kJack) return false;
    return LowIn(s, Done);
}

bool TrumpLeadLowTowardKingInWeakSuit(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    const i32 t = f.Trumps, w = ShortWeakSuit;
    if (f.TrumpsGone || f.CardsPlayed >= 3 || ETrumps(v) || OpeningLd.Suit != t || SolidTrumps || SideTrumpHonourCount() > 3) return false;
    if (LongestSuitLen() >= 6 || LongestSuit() == t || SideTrumpLen >= 8 || !OppTopTrumpJackPlus() || Played(t) >= 8) return false;
    if (HisTop(f, t, 1) != kAce || OwnTrumps(f) || IsGameReached() || !IsSuit(w) || !Mine(w) || HasMasterIn(w) || HisTop(f, w, 1) != kKing) return false;
    return SlotOf(w, OwnHeldCount(w), Done);
}

bool DrawLastTrumpOppsTop(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    if (!OppsHoldTrumpCount(1) || !OppsHoldTopTrump() || !FindSharedSuitLackingMaster(false) || OppsDefeatWith(1, false)) return false;
    if (!Mine(f.Trumps, 2) || HisTrumps(f)) return false;
    return TopOf(f.Trumps, Done);
}

// Leaves the block with the trump rules' answer.
bool SolidTrumpsHandOverOneFromDefeat(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    i32 a = 0, b = 0;
    if (f.TrumpsGone || ETrumps(v) || IsGameReached() || !FindTwoSuitsHeld(a, b) || (a != f.Trumps && b != f.Trumps)) return false;
    if (Played(f.Trumps) != 0 || f.CardsPlayed < 5 || !OppsDefeatWith(1, false) || !SolidTrumps || SideTrumpLen < 8) return false;
    ChosenSuit = f.Trumps;
    TrumpRuffPlan(f);
    TrumpLeadRules(Done);
    return true;
}

// With E trumps the pick stands undecided and the rules go on.
bool ContinueE(bool& Done, EntryFacts& v)
{
    if (SuitMemo == v.E) return false;
    CurSuit = v.E;
    if (ChooseLowOrTopCd() == 0 || ETrumps(v)) return false;
    Done = true;
    return true;
}

// Leaves the block whether or not a low trump is found.
bool LowTrumpUnderPartnersTopTrump(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || ETrumps(v) || !OwnTrumps(f) || MyLowest(f.Trumps) >= HisTop(f, f.Trumps, 1)) return false;
    LowIn(f.Trumps, Done);
    return true;
}

bool LateTrumpsEntryToExtraRules(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    i32 x = 0;
    if (f.CardsPlayed < 9 || !f.TrumpsGone || !ETrumps(v) || FindSuitToCash(v.E) > 0 || !PartnerHasSideMaster()) return false;
    if (!PartnerTrumpsAndOneSuit(x) || !HasTrumpsAndOneSideSuit(false) || ChosenSuit != x) return false;
    if (!MakesContractWith(13 - f.CardsPlayed) || !FindFinesseTowardPartner(false)) return false;
    MoreExtraLdRules(Done);
    return true;
}

// Partner's master suit outside trumps (ChosenSuit), or 0.
i32 PartnersMasterSuit(const EntryFacts& v)
{
    if (PartnerLacksMasterOutside(v.E, true) || ChosenSuit == v.f.Trumps) return 0;
    return ChosenSuit;
}

bool DiscardRatherThanOvertake(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || !ETrumps(v) || FindSuitToCash(v.E) > 0 || PartnersMasterSuit(v) == 0) return false;
    if (!OwnTrumps(f) || MyLowest(f.Trumps) <= HisTop(f, f.Trumps, 1) || OppsDefeatWith(1, false)) return false;
    return DiscardAndPlay(Done);
}

bool LowToPartnersMasterInSuitLed(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    const i32 l = LongFitSuit;
    if (!f.TrumpsGone || !ETrumps(v) || FindSuitToCash(v.E) > 0) return false;
    const i32 m = PartnersMasterSuit(v);
    if (m == 0 || m != f.LedSuit || !IsSuit(l) || l == f.Trumps || l == m || !HisTopWins(m) || PartnerHoldsMasterIn(l)) return false;
    return LowIn(m, Done);
}

bool RuffAndCashCountTrumpsEntry(bool& Done, EntryFacts& v)
{
    const Fact& f = v.f;
    const i32 p = PlanSuits[0];
    if (!f.TrumpsGone || !ETrumps(v) || !IsSuit(p) || !HisTrumps(f) || !OwnTrumps(f) || MyLowest(f.Trumps) >= HisTop(f, f.Trumps, 1)) return false;
    if (FindSuitToCash(v.E) > 0 || PartnersMasterSuit(v) != p || Mine(p) || !MakesContractWith(SideSuitLenOf(p) + BidSeatTrumpLen())) return false;
    return LowOrTopIn(v.E, Done);
}

constexpr RuleFn<EntryFacts> kPartnerEntryRules[] = {
    LowForPartnersRuffTrumpsEntry,
    LowWherePartnerVoidTrumpsAndE,
    CashMasterOfDoubletonE,
    DrawLastTrumpToPartnersWinners,
    CashEMasterOverBrokenHonours,
    UnblockDoubletonUnderPartnersWinners,
    LowSingletonUnderPartnersHonours,
    AdoptCrossruffPartnersTwoSuits,
    TrumplessRunLongFitTowardTwoSuits,
    CashEPartnersTopTwoWin,
    CashAKTrumpsPlanRuffs,
    EarlyKingTrumpsContinueE,
    EarlyReturnOpeningSuitPartnerVoid,
    EarlyLowWherePartnerVoidNoteCash,
    SingletonHonourIntoPartnersLongSuit,
    CashAceOfAQUnderPartnersHonours,
    SingletonJackToPartnersWinners,
    TrumpLeadLowTowardKingInWeakSuit,
    DrawLastTrumpOppsTop,
    SolidTrumpsHandOverOneFromDefeat,
    ContinueE,
    LowTrumpUnderPartnersTopTrump,
    LateTrumpsEntryToExtraRules,
    DiscardRatherThanOvertake,
    LowToPartnersMasterInSuitLed,
    RuffAndCashCountTrumpsEntry,
};

} // namespace

LastStep PartnerEntrySuitLeads(bool& Decided, TLastLeadFacts& f)
{
    if (Decided || !FindPartnerEntry(false)) return LastStep::Next;
    EntryFacts v{f, ChosenSuit};
    CurSuit = v.E;
    if (ETrumps(v) && f.TrumpsGone && HasMasterInAnySuit(true)) return LastStep::Next;
    for (RuleFn<EntryFacts> rule : kPartnerEntryRules)
        if (rule(Decided, v) || Decided) break;
    return LastStep::Next;
}

} // namespace kestrix
