// The last-resort leads' first rules on the side's long fit suit L (the
// strictly longest combined suit): cash or run L, unblock it toward
// partner, singleton honours equivalent to partner's, short-weak-suit leads
// that set L up, and hand-overs to the later lead rules with a plan. With
// no long fit suit, or a lead already decided, the chain goes on with the
// no-fit rules; a lead decided or handed over here passes the rest of these
// rules, and the chain goes on with the long fit suit's last rules.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/lead_chains/last_resort_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace last_resort_terms;

// The rules' facts: the chain's and the long fit suit L.
struct FitFacts {
    Fact& f;
    i32 L = 0;
};

bool LTrumps(const FitFacts& v) { return v.L == v.f.Trumps; }
bool Skip() { return SkipLongFitF; }
bool Equivalent(i32 a, i32 b, i32 s) { return AreRanksEquivalentIn(a > b ? a : b, a > b ? b : a, s); }
// The leader's second card of s is two ranks below its top, the card between still out.
bool TopTwoBroken(i32 s) { return OwnTop(s, 2) != 0 && OwnTop(s, 2) == OwnTop(s, 1) - 2 && !RankAccountedForInSuit(s, OwnTop(s, 1) - 1); }
// L untouched, without the three top honours dealt, the contract one trick from safe.
bool UntouchedLBelowSlam(const FitFacts& v)
{
    return !Skip() && v.f.TrumpsGone && LevelBelow('6') && Played(v.L) == 0 && !SideDealtTopHonours(v.L, false) && !OppsDefeatWith(1, false);
}

// A rule answers true when it decides or hands over.

bool CashWeakSuitAceWhileLHonoursOut(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    const i32 w = ShortWeakSuit, l = v.L;
    if (!f.TrumpsGone || !IsSuit(w) || Played(w) != 0 || BidHand[w][3].Rank != 0 || BidHand[w][2].Rank > kQueen) return false;
    if (!Mine(w, 2) || OwnTop(w, 1) != kAce || !HoldsExactly(f.Partner, w, 2) || HisTop(f, w, 1) > kQueen || CombinedSuitLenOf(l) < 7) return false;
    if (RankAccountedForInSuit(l, kAce) || RankAccountedForInSuit(l, kKing) || !RankAccountedForInSuit(l, kQueen) || !RankAccountedForInSuit(l, kJack))
        return false;
    return TopOf(w, Done);
}

bool RunLAfterWinningInIt(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    const i32 l = v.L;
    if (Played(l) < 4 || !f.TrumpsGone || HisTop(f, l, 1) < kTen || !WinnerMemoNamesLeaderIn(l) || CombinedSuitLen() < 7) return false;
    if (!HasMasterIn(l) || !Mine(l, 2) || RankAccountedForInSuit(l, kKing) || Played(l) + SideSuitLenOf(l) < 12) return false;
    return DecideLowOrTop(Done);
}

bool UnblockLTowardPartnersWinners(bool& Done, FitFacts& v)
{
    const i32 l = v.L;
    if (Skip() || !His(v.f, l, 2) || !HasMasterIn(l) || !HisTopWins(l) || !PartnerShorterInSuit()) return false;
    if (!IsSolidMidFitSuit() && !IsCurSuitSideLong()) return false;
    return DecideLowOrTop(Done);
}

bool OnlyTrumpsContinueAgainstThree(bool& Done, FitFacts& v)
{
    const i32 t = v.f.Trumps;
    if (Skip() || !LTrumps(v) || !HasMasterIn(t) || !HoldsOnlyOneSuit() || RankAccountedForInSuit(t, kJack) || RankAccountedForInSuit(t, kTen)) return false;
    if (!Mine(t, 3) || OwnTop(t, 2) < kEight || HisTop(v.f, t, 1) < kEight || Played(t) + SideSuitLenOf(t) != 10 || !RhoOutOfTrumps()) return false;
    return DecideLowOrTop(Done);
}

// Waits on the finder of the leader's other side suit, which finds none
// until the later-trick lead cascade is built.
bool BothVoidHandOverWithShortSuitPlan(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    if (LTrumps(v) || !f.TrumpsGone || !OwnTrumps(f) || !His(f, v.L) || OppsDefeatWith(1, false) || !SideHasMasterCard()) return false;
    const i32 pv = FirstPartnerVoidSuit();
    if (!IsSuit(pv) || Mine(pv) || !FindOtherHeldSideSuit(false)) return false;
    const i32 c = ChosenSuit;
    if (!IsSuit(c) || (His(f, c, 2) && Mine(c, 2))) return false;
    PlanOn(c);
    LeadPlan.DeclSuit = c;
    NotedSuit = c;
    LaterLeadRules(Done);
    return true;
}

bool SpareTrickSingletonLackingMaster(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || TrickMargin <= 0 || !OwnTrumps(f) || (Skip() && LTrumps(v)) || !HasMasterIn(v.L) || !TopTwoBroken(v.L)) return false;
    if (OppsDefeatWith(1, false) || HasMasterInOtherSideSuit(false, false) || HasMasterInOtherSideSuit(true, false) || !FindSingletonLacksMaster()) return false;
    return LowIn(ChosenSuit, Done);
}

bool KeepTrumpControlPartnerNoSideMasters(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    const i32 p = PlanSuits[0], t = f.Trumps;
    if (!f.TrumpsGone || !LTrumps(v) || !IsSuit(p) || p == t || Mine(p) || !PartnerLacksMasterOutside(p, false) || Skip()) return false;
    if (!HasMasterIn(t) || !Mine(t, 2) || !EitherHandTrumpsAndOneSideSuit() || HasMasterIn(ChosenSuit)) return false;
    return LowOrTopIn(t, Done);
}

// The top trump, only when the leader holds one: no card from an empty slot.
bool DrawLastTrumpPartnerHoldsOnlyL(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    const i32 l = v.L;
    if (LTrumps(v) || OppOutOfSuitOf(l) || Skip() || !HasMasterIn(l) || HisTop(f, l, 1) == 0 || HisTop(f, l, 1) != OwnTop(l, 1) - 2) return false;
    if (RankAccountedForInSuit(l, OwnTop(l, 1) - 1) || OppsDefeatWith(1, false) || !OppsHoldTrumpCount(1) || PartnerOnlySuit() != l) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || !OppsHoldTopTrump()) return false;
    return TopOf(f.Trumps, Done);
}

bool CashWeakSuitQueenTowardPartner(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    const i32 w = ShortWeakSuit;
    if (Skip() || !LevelBelow('7') || !f.TrumpsGone || !IsSuit(w) || HisTrumps(f) || OwnTop(w, 1) != kQueen) return false;
    if (OwnTop(w, 2) < kNine || OwnTop(w, 2) >= HisTop(f, w, 1) || !His(f, w, 2) || PlayedRankOf(w, 2) < kJack) return false;
    if (!FindKQJSuit(true) || Mine(ChosenSuit)) return false;
    return TopOf(w, Done);
}

// The leader's singleton s and partner's top card there are equivalent.
bool SingletonMatchesPartnersTop(const Fact& f, i32 s)
{
    return IsSuit(s) && His(f, s, 2) && IsOneOfTopFiveOut(s) && Equivalent(OwnTop(s, 1), HisTop(f, s, 1), s) && !OppsDefeatWith(1, false);
}

bool CashEquivalentSingletonHonour(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    const i32 w = ShortWeakSuit;
    if (Skip() || !f.TrumpsGone || !HoldsTopTrump(true) || !IsSuit(w) || !Mine(w) || Mine(w, 3) || OwnTop(w, 1) != kAce) return false;
    if (!FindVoidSideSuit() || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    return SingletonMatchesPartnersTop(f, s) && TopOf(s, Done);
}

bool BothShortInWeakSuit(const FitFacts& v)
{
    const Fact& f = v.f;
    const i32 w = ShortWeakSuit;
    return !Skip() && f.TrumpsGone && HoldsTopTrump(true) && IsSuit(w) && !Mine(w, 2) && HoldsExactly(f.Partner, w, 1) && FindVoidSideSuit();
}

bool FirstSingletonBothShortInWeakSuit(bool& Done, FitFacts& v)
{
    if (!BothShortInWeakSuit(v)) return false;
    const i32 s = FirstSingletonSuit();
    return s != ShortWeakSuit && SingletonMatchesPartnersTop(v.f, s) && SlotOf(s, 1, Done);
}

bool SecondSingletonBothShortInWeakSuit(bool& Done, FitFacts& v)
{
    if (!BothShortInWeakSuit(v)) return false;
    const i32 s = OtherSingletonSuit(false);
    return s != ShortWeakSuit && SingletonMatchesPartnersTop(v.f, s) && SlotOf(s, 1, Done);
}

bool SpareTrickLowTowardPartnersQTen(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    const i32 l = v.L;
    if (TrickMargin <= 0 || Skip() || !f.TrumpsGone || OwnTop(l, 2) != kKing || !OwnTrumps(f) || HasThreeTopWinners()) return false;
    if (!Mine(l, 3) || !His(f, l, 3) || HisTopWins(l) || !FindVoidSideSuit() || His(f, ChosenSuit)) return false;
    if (MyLowest(f.Trumps) >= HisTop(f, f.Trumps, 1) || !FindSuitPartnerQTx() || Played(ChosenSuit) != 0) return false;
    return LowIn(ChosenSuit, Done);
}

bool LowToEntryPartnersSingletonWins(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    const i32 l = v.L;
    if (Skip() || !f.TrumpsGone || !HasMasterIn(l) || !Mine(l, 2) || !His(f, l, 2) || HisTopWins(l)) return false;
    if (!LastPartnerSideSingleton(CurSeat) || Mine(ChosenSuit) || !PartnerTopIsWinner(true) || !FindPartnerEntry(false)) return false;
    return LowIn(ChosenSuit, Done);
}

// The leader's side suit X beside trumps, with its master and length but
// not two top winners; partner's side master M where the leader is void.
bool TrumpsAndMasteredSideSuit(const FitFacts& v, i32& x)
{
    const Fact& f = v.f;
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    x = ChosenSuit;
    if (!HasMasterIn(x) || !Mine(x, 2) || HasTwoTopWinnersInChosenSuit()) return false;
    return HisTrumps(f) && MyLowest(f.Trumps) < HisTop(f, f.Trumps, 1);
}
bool PartnersSideMasterWhereVoid() { return PartnerHasSideMaster() && !Mine(ChosenSuit); }

bool SlamEightTrumpsCashSideMaster(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    const i32 t = f.Trumps;
    if (Skip() || !LTrumps(v) || f.TrumpsGone || !Level('6') || SideTrumpLen != 8 || SolidTrumps || !HasMasterIn(t) || !RhoOutOfTrumps()) return false;
    i32 x = 0;
    if (!PartnersSideMasterWhereVoid() || !TrumpsAndMasteredSideSuit(v, x) || His(f, x, 2) || Played(x) >= 3) return false;
    return TopOf(x, Done);
}

bool TrumpTowardPartnersSideMaster(bool& Done, FitFacts& v)
{
    const i32 t = v.f.Trumps;
    i32 x = 0;
    if (Skip() || !LTrumps(v) || !HasMasterIn(t) || !TrumpsAndMasteredSideSuit(v, x) || !PartnersSideMasterWhereVoid()) return false;
    return LowOrTopIn(t, Done);
}

bool ThreeOppositeLowDoubleton(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    const i32 l = v.L;
    if ((Skip() && LTrumps(v)) || !HasMasterIn(l) || !HisTopWins(l) || !HoldsExactly(CurSeat, l, 3)) return false;
    if (!HoldsExactly(f.Partner, l, 2) || HisTop(f, l, 2) >= kNine || !HisTrumps(f) || FindSuitToCash(l) > 0) return false;
    return LowOrTopIn(l, Done);
}

bool UntouchedLLowForPartnersRuff(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    if (!UntouchedLBelowSlam(v) || FindSuitToCash(v.L) <= 0 || SideTrumpLen < 9 || FindVoidSideSuit() || FindSideSuitPartnerVoid()) return false;
    if (!FindSharedSuitLackingMaster(true)) return false;
    const i32 s = ChosenSuit;
    if (CombinedSuitLenOf(s) >= 6 || His(f, s, 2) || !HisTrumps(f) || !Mine(s, 2)) return false;
    return LowIn(s, Done);
}

bool TwoSpareCashQueenInPartnersMasterSuit(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    if (TrickMargin <= 1 || !UntouchedLBelowSlam(v) || FindSuitToCash(v.L) != f.Trumps || !PartnerHasSideMaster()) return false;
    const i32 m = ChosenSuit;
    if (OwnTop(m, 1) != kQueen || !Mine(m, 2) || !His(f, m, 2) || !RankAccountedForInSuit(m, kKing)) return false;
    return TopOf(m, Done);
}

bool UntouchedLHandOverWithCashingPlan(bool& Done, FitFacts& v)
{
    if (!UntouchedLBelowSlam(v)) return false;
    const i32 x = FindSuitToCash(v.L);
    if (x <= 0) return false;
    PlanSuits[0] = x;
    LaterLeadRules(Done);
    return true;
}

bool SetUpLByLeadingWeakSuit(bool& Done, FitFacts& v)
{
    const i32 l = v.L, w = ShortWeakSuit;
    if (!LevelBelow('6') || Prefs.Basic != 0 || Skip() || !v.f.TrumpsGone || !HasMasterIn(l) || Played(l) >= 2) return false;
    if (BidHand[l][5].Rank == 0 || CombinedSuitLen() < 7 || OppOutOfSuitOf(l) || OppsDefeatWith(1, false) || FindSideSuitToCash(l) > 0) return false;
    if (!PartnerLacksMasterOutside(l, false) || !ChooseLongSuitToSetUp() || ChosenSuit != l || !IsSuit(w) || !Mine(w)) return false;
    return SlotOf(w, OwnHeldCount(w), Done);
}

// The pick of L's master may stand undecided for the rules after it.
bool CashLMaster(bool& Done, FitFacts& v)
{
    const Fact& f = v.f;
    const i32 l = v.L;
    if ((Skip() && LTrumps(v)) || !HasMasterIn(l)) return false;
    CurSuit = l;
    if (ChooseTopCard(true) == 0) return false;
    const bool partnerWinsShort = HisTopWins(l) && Mine(l, 2) && !His(f, l, 2) && FindSuitToCash(l) > 0;
    bool overcallTwoSuiter = false;
    if (!Skip() && OppFirstBidByLHO() && SideOvercaller() != ' ' && !OwnTrumps(f)) {
        TCallRec first;
        OppFirstBid(first);
        i32 a = 0, b = 0;
        overcallTwoSuiter = first.Level == '1' && FindTwoSuitsHeld(a, b) && (SideDealtTopHonours(a, false) || SideDealtTopHonours(b, false));
    }
    ChosenSuit = l;
    ChosenCardIdx = 1;
    CurSuit = l;
    if (partnerWinsShort || overcallTwoSuiter) return false;
    Done = true;
    return true;
}

bool SecondCardUnderPartnersKing(bool& Done, FitFacts& v)
{
    CurSuit = v.L;
    if (!v.f.TrumpsGone || !PartnerKingAQOut() || !SlotOf(v.L, 2, Done)) return false;
    FinesseSuit = v.L;
    return true;
}

bool LowInPartnersSingletonSuit(bool& Done, FitFacts& v)
{
    if (OppsDefeatWith(2, false) || !HisTrumps(v.f) || !LastPartnerSideSingleton(CurSeat) || HasMasterIn(ChosenSuit)) return false;
    return LowIn(ChosenSuit, Done);
}

constexpr RuleFn<FitFacts> kLongFitRules[] = {
    CashWeakSuitAceWhileLHonoursOut,
    RunLAfterWinningInIt,
    UnblockLTowardPartnersWinners,
    OnlyTrumpsContinueAgainstThree,
    BothVoidHandOverWithShortSuitPlan,
    SpareTrickSingletonLackingMaster,
    KeepTrumpControlPartnerNoSideMasters,
    DrawLastTrumpPartnerHoldsOnlyL,
    CashWeakSuitQueenTowardPartner,
    CashEquivalentSingletonHonour,
    FirstSingletonBothShortInWeakSuit,
    SecondSingletonBothShortInWeakSuit,
    SpareTrickLowTowardPartnersQTen,
    LowToEntryPartnersSingletonWins,
    SlamEightTrumpsCashSideMaster,
    TrumpTowardPartnersSideMaster,
    ThreeOppositeLowDoubleton,
    UntouchedLLowForPartnersRuff,
    TwoSpareCashQueenInPartnersMasterSuit,
    UntouchedLHandOverWithCashingPlan,
    SetUpLByLeadingWeakSuit,
    CashLMaster,
    SecondCardUnderPartnersKing,
    LowInPartnersSingletonSuit,
};

} // namespace

// Each rule starts from L in CurSuit; the tests without a named suit read it.
LastStep LongFitSuitLeads(bool& Decided, TLastLeadFacts& f)
{
    if (Decided || !IsSuit(LongFitSuit)) return LastStep::ToNoFitRules;
    FitFacts v{f, LongFitSuit};
    for (RuleFn<FitFacts> rule : kLongFitRules) {
        CurSuit = v.L;
        if (rule(Decided, v) || Decided) return LastStep::Next;
    }
    CurSuit = v.L;
    return LastStep::Next;
}

} // namespace kestrix
