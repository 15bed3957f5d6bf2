// The last-resort leads' last rules on the long fit suit, on the current
// suit C the first rules leave (normally the long fit suit): singleton
// leads toward partner's king, the top trump from a two-suiter, the default
// play of C with its refinements, cashing plans when partner has no entry;
// and the four rules that run in their place when there is no long fit
// suit. Both end in the chain's closing rules.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/last_resort_terms.h"
#include "play/notrump/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_run_reads.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace last_resort_terms;

// The rules' facts: the chain's and the current suit C at their start.
struct LastFitFacts {
    Fact& f;
    i32 C = 0;
};

bool CTrumps(const LastFitFacts& v) { return v.C == v.f.Trumps; }

// A rule answers true when it decides or ends the block.

bool SingletonTowardPartnersKing(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    const i32 c = v.C;
    if (f.CardsPlayed < 6 || !f.TrumpsGone || OppsDefeatWith(1, false) || HisTop(f, c, 1) != kKing || !His(f, c, 3)) return false;
    if (!Mine(c, 3) || OwnTop(c, 1) >= kJack || HisTop(f, c, 2) >= kJack || RankAccountedForInSuit(c, kAce) || !Mine(f.Trumps, 2)) return false;
    if (!FindVoidSideSuit()) return false;
    const i32 s = FirstSingletonSuit();
    if (!IsSuit(s) || HisTop(f, s, 1) != kKing || OwnTop(s, 1) >= kQueen || PlayedRankOf(s, 1) >= kKing) return false;
    if (HasMasterInOtherSideSuit(false, false)) return false;
    return SlotOf(s, 1, Done);
}

bool TopTrumpFromTwoSuiterNoEntries(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    i32 a = 0, b = 0;
    if (f.TrumpsGone || OppsDefeatWith(1, false) || !FindTwoSuitsHeld(a, b) || (a != f.Trumps && b != f.Trumps)) return false;
    if (HasMasterIn(a) || HasMasterIn(b) || FindPartnerEntry(false) || HisTrumps(f)) return false;
    return TopOf(f.Trumps, Done);
}

bool SevenFitAceCashEqualSharedSuit(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    const i32 c = v.C;
    if (f.CardsPlayed < 6 || !f.TrumpsGone || (OwnTop(c, 1) != kAce && HisTop(f, c, 1) != kAce) || CombinedSuitLen() != 7) return false;
    if (CountSideNinesUp(0) < 3 || OppsDefeatWith(1, false) || RankAccountedForInSuit(c, kKing) || RankAccountedForInSuit(c, kQueen)) return false;
    if (!FindVoidSideSuit() || His(f, ChosenSuit) || !HisTrumps(f) || !OwnTrumps(f) || !FindSharedSuitLackingMaster(true)) return false;
    const i32 s = ChosenSuit;
    if (!Mine(s) || !His(f, s) || HisLen(f, s) != OwnHeldCount(s)) return false;
    return TopOf(s, Done);
}

bool SlamTrumplessLowToPartnersEntry(bool& Done, LastFitFacts& v)
{
    if (!SlamContract() || OwnTrumps(v.f) || !OppsHoldTrumpCount(1) || !HoldsTopTrump(true) || !FindPartnerEntry(false)) return false;
    return LowIn(ChosenSuit, Done);
}

bool TopTrumpTenHighSecond(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    const i32 t = f.Trumps;
    if (OppsDefeatWith(1, false) || !HasTrumpsAndOneSideSuit(false) || !IsOneOfTopFiveOut(t) || OwnTop(t, 2) < kTen || HisTop(f, t, 2) >= kTen) return false;
    return TopOf(t, Done);
}

bool UnblockUnderPartnersHigherHonour(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    const i32 c = v.C, his = HisTop(f, c, 1);
    if (!SideHasMasterCard() || his <= OwnTop(c, 1) || !f.TrumpsGone || OwnTop(c, 1) < kJack || his < kQueen) return false;
    if (RankAccountedForInSuit(c, his - 1) || OppsDefeatWith(1, false)) return false;
    return DecideTopOfCurSuit(Done);
}

// Where the cashing suit is missing or not held, the top card of C goes,
// as the dispatcher would play it; void in C as well, the rule passes.
bool CashAfterSplitAKSixCardSuit(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    if (OppsDefeatWith(1, false) || !FindVoidSideSuit() || !FindSplitAKSixCardSuit()) return false;
    const i32 x = FindSuitToCash(ChosenSuit);
    const bool shortInLed = !Mine(f.LedSuit, 2) && !His(f, f.LedSuit, 2);
    if (x <= 0 && !shortInLed) return false;
    if (x > 0 && TopOf(x, Done)) return true;
    return TopOf(v.C, Done);
}

bool StaymanSlamLowTowardPartnersAQ(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    const i32 c = v.C;
    if (CTrumps(v) || !f.TrumpsGone || !HisTrumps(f) || !OwnTrumps(f) || HisTop(f, c, 1) != kAce || HisTop(f, c, 2) != kQueen) return false;
    if (RankAccountedForInSuit(c, kKing) || !Level('6') || !SideUsedStayman() || !FindVoidSideSuit() || His(f, ChosenSuit) || OppsDefeatWith(1, false))
        return false;
    const i32 x = FindSideSuitToCash(c);
    if (x <= 0 || OwnTop(x, 1) < kKing || HisTop(f, x, 1) < kKing || !SlotOf(x, OwnHeldCount(x), Done)) return false;
    PlanOn(x);
    SetDeclarerLeadPlan(f.Partner, x, true);
    return true;
}

bool TrumpsCurrentLowInCashingSuitQueenFell(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    if (!CTrumps(v) || !f.TrumpsGone || OppsDefeatWith(1, false)) return false;
    const i32 x = FindSuitToCash(v.C);
    if (x <= 0 || !Mine(x, 3) || OwnTop(x, 2) < kNine || RankAccountedForInSuit(x, kJack) || HisTop(f, x, 1) < kNine || PlayedRankOf(x, 2) != kQueen)
        return false;
    return SlotOf(x, OwnHeldCount(x), Done);
}

// The default play of C, then its refinements; the trump rules' answer
// stands when the first refinement hands over.
bool DefaultPlayOfCurrentSuit(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    const i32 c = v.C, t = f.Trumps;
    if ((OppsDefeatWith(1, false) && OwnTrumps(f)) || !LowOrTopIn(c, Done)) return false;
    if (!IsGameReached() && !CTrumps(v) && Played(c) >= 4 && PlayedRankOf(c, 1) >= kJack && !HasMasterIn(c) && OwnTop(c, 2) >= kJack && HisTop(f, c, 1) < kTen) {
        if (!f.TrumpsGone && SideTrumpHonourCount() >= 2) {
            Done = false;
            TrumpLeadRules(Done);
        } else {
            ChosenCardIdx = 1;
        }
        return true;
    }
    if (c != t && Played(c) == 0 && FindFinesseTowardPartner(true) && CurSuit == c) return TopOf(c, Done);
    CurSuit = c;
    const bool onlyTrumps = OwnTrumps(f) && HoldsOnlyOneSuit();
    if (onlyTrumps && !OppsDefeatWith(1, false) && IsOneOfTopFiveOut(t) && !PartnerHoldsMasterIn(t)) return TopOf(c, Done);
    if (CTrumps(v) && Played(t) == 0 && SideSuitLen() >= 10 && OwnTop(t, 1) > HisTop(f, t, 1) && !SolidTrumps) return TopOf(c, Done);
    LowOrTopIn(c, Done);
    return true;
}

bool NoEntryCashLongSideSuitPlan(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || FindPartnerEntry(false) || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 x = ChosenSuit;
    if (CombinedChosenSuitLen() < 8 || OwnTop(x, 2) < kJack || HisTop(f, x, 2) >= kTen || !TopOf(x, Done)) return false;
    PlanSuits[0] = x;
    return true;
}

// The leader's side suit beside trumps is the long fit suit.
bool LongFitIsTheSideSuit() { return HasTrumpsAndOneSideSuit(false) && IsSuit(LongFitSuit) && ChosenSuit == LongFitSuit; }

bool ContractLostLowInLongFit(bool& Done, LastFitFacts& v)
{
    const i32 l = LongFitSuit;
    if (!v.f.TrumpsGone || !LongFitIsTheSideSuit() || HasMasterIn(l) || His(v.f, l, 2) || !OppsDefeatWith(0, false)) return false;
    return LowIn(l, Done);
}

bool SecondCardBelowPlayedHonours(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    const i32 x = LongFitSuit;
    if (!f.TrumpsGone || !LongFitIsTheSideSuit() || HasMasterIn(x) || OppsDefeatWith(0, false) || PartnerHoldsMasterIn(x) || !His(f, x)) return false;
    ChosenSuit = x;
    if (!Mine(x, 2) || !TopCardNextBelowPlayedRun(true)) return false;
    return SlotOf(x, 2, Done);
}

// Ends the block when the second look or the low card fails.
bool OneShortLowUnderPartnersWinner(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    if (!f.TrumpsGone || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 x = ChosenSuit;
    if (!HisTopWins(x) || !OppsDefeatWith(1, false) || MakesContractWith(1) || !Mine(x, 2) || !OwnTrumps(f)) return false;
    if (!LastPartnerSideSingleton(CurSeat) || Mine(ChosenSuit) || PartnerHoldsMasterIn(ChosenSuit)) return false;
    if (HasTrumpsAndOneSideSuit(false)) LowIn(ChosenSuit, Done);
    return true;
}

bool BelowGameLowForRuffPartnersKingSecond(bool& Done, LastFitFacts& v)
{
    const Fact& f = v.f;
    const i32 l = LongFitSuit;
    if (!f.TrumpsGone || IsGameReached() || !IsSuit(l) || ChosenSuit != l || l == f.Trumps || !HisTrumps(f) || !OwnTrumps(f)) return false;
    if (CombinedChosenSuitLen() < 7 || Played(l) >= 2 || CountSideNinesUp(l) >= 3 || HisTop(f, l, 2) != kKing) return false;
    if (!FindVoidSideSuit() || His(f, ChosenSuit) || !FindSharedSuitLackingMaster(true) || !Mine(ChosenSuit)) return false;
    return LowIn(ChosenSuit, Done);
}

constexpr RuleFn<LastFitFacts> kLongFitLastRules[] = {
    SingletonTowardPartnersKing,
    TopTrumpFromTwoSuiterNoEntries,
    SevenFitAceCashEqualSharedSuit,
    SlamTrumplessLowToPartnersEntry,
    TopTrumpTenHighSecond,
    UnblockUnderPartnersHigherHonour,
    CashAfterSplitAKSixCardSuit,
    StaymanSlamLowTowardPartnersAQ,
    TrumpsCurrentLowInCashingSuitQueenFell,
    DefaultPlayOfCurrentSuit,
    NoEntryCashLongSideSuitPlan,
    ContractLostLowInLongFit,
    SecondCardBelowPlayedHonours,
    OneShortLowUnderPartnersWinner,
    BelowGameLowForRuffPartnersKingSecond,
};

// --- The rules without a long fit suit.

bool CashMasterOfPartnersOnlySideSuit(bool& Done, LastFitFacts& v)
{
    if (!v.f.TrumpsGone || !HasTrumpsAndOneSideSuit(true) || ChosenSuit != v.C || !HasMasterIn(v.C)) return false;
    return DecideTopOfCurSuit(Done);
}

bool RepeatFinesseThroughPartnersEntry(bool& Done, LastFitFacts&)
{
    if (!FindRepeatFinesseEntry()) return false;
    return LowIn(ChosenSuit, Done);
}

bool CashLedSuitMasterOneFromDefeat(bool& Done, LastFitFacts& v)
{
    const i32 led = v.f.LedSuit;
    if (!v.f.TrumpsGone || !IsSuit(led) || v.C == led || !HasMasterIn(led) || !OppsDefeatWith(1, false) || PartnerHoldsMasterIn(led)) return false;
    return TopOf(led, Done);
}

bool DummyLowInSuitLedBefore(bool& Done, LastFitFacts& v)
{
    if (v.f.IsDecl || ChooseLowestCard(false) == 0 || CurSuit == v.f.Trumps) return false;
    ChosenSuit = CurSuit;
    Done = true;
    return true;
}

constexpr RuleFn<LastFitFacts> kNoFitRules[] = {
    CashMasterOfPartnersOnlySideSuit,
    RepeatFinesseThroughPartnersEntry,
    CashLedSuitMasterOneFromDefeat,
    DummyLowInSuitLedBefore,
};

} // namespace

LastStep LongFitSuitLastRules(bool& Decided, TLastLeadFacts& f)
{
    if (Decided) return LastStep::ToFinalRules;
    LastFitFacts v{f, CurSuit};
    for (RuleFn<LastFitFacts> rule : kLongFitLastRules) {
        CurSuit = v.C;
        if (rule(Decided, v) || Decided) return LastStep::ToFinalRules;
    }
    CurSuit = f.LedSuit;
    return LastStep::ToFinalRules;
}

// Each rule starts from the current suit the no-fit rules began with.
LastStep NoFitSuitLeads(bool& Decided, TLastLeadFacts& f)
{
    if (Decided) return LastStep::Next;
    LastFitFacts v{f, CurSuit};
    for (RuleFn<LastFitFacts> rule : kNoFitRules) {
        CurSuit = v.C;
        if (rule(Decided, v) || Decided) break;
    }
    return LastStep::Next;
}

} // namespace kestrix
