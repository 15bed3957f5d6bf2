// The later lead rules' trump-control group: an early low lead with solid
// trumps, a slam-level return to the suit the side last ran, and the block
// for partner holding trumps and one side suit (cash or ruff partner's
// suit, keep control with the master trump, hand over to the trump-drawing
// chain, or lead a low trump toward partner).
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLaterLeadFacts;

bool NeitherHasTwoTopWinners() { return !HasTwoTopWinners() && !PartnerTopTwoAreWinners(); }

// The leader's low card in a suit: the slot of its held length as the
// declarer, of the dummy's counted length otherwise (the lowest card for
// the declarer and for the dummy on lead).
i32 LeaderLow(const F& f, i32 s)
{
    if (!IsSuit(s)) return 0;
    const i32 n = f.LeaderIsDeclarer ? HeldLenRef(s) : CountedLenRef(s);
    return n >= 1 && n <= 13 ? Mine(s, n) : 0;
}

// The leader's low card lies under partner's top card there; when the
// leader is not the declarer the dummy holds the suit too.
bool LowUnderPartnersTop(const F& f, i32 s)
{
    if (LeaderLow(f, s) >= His(s, 1)) return false;
    return f.LeaderIsDeclarer || HoldsAtLeast(DummySeat(), s, 1);
}

bool EarlyLeadWithSolidTrumps(bool& Done, F& f)
{
    if (Done || !Prefs.Advanced || Level() > '5' || !f.TrumpsAccounted || f.TricksPlayed > 4) return false;
    if (OppsDefeatWith(1, false) || !SolidTrumps || SideTrumpLen < 9) return false;
    return FindTopHonourThirdSuit() && DecideLowestCard(Done);
}

bool SlamReturnToLastRunSuit(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit, s = LastRuleSuit;
    if (Done || Level() != '6' || !SuitContract || SideTrumpLen != 9 || !SolidTrumps || t == PlanSuits[0]) return false;
    if (PlanActiveF || f.TrumpsAccounted || OppsHoldTopTrump() || !IsSuit(s)) return false;
    if (LeadPlan.DeclSuit != s || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark) return false;
    if (!SideDealtTopHonours(s, false) || !HeHolds(t, 1) || !HeIsVoid(s) || !FindSharedSuitNoMaster()) return false;
    // The suit's top card only when the leader still holds one there.
    if (!IHold(s, 1)) return false;
    PlanSuits[0] = s;
    return Top(s, Done);
}

// ---- The block for partner holding trumps and one side suit ----

struct Block {
    F& f;
    i32 t;          // the trump suit
    i32 ps;         // partner's side suit, as found on entry
};

bool CashPlanTrumpsThenRuffPlan(bool& Done, Block& b)
{
    if (Done || b.t != PlanSuits[0] || !PartnerTopIsWinner(false) || !BothTopsAboveOpps() || !OppsHoldTrumpCount(1)) return false;
    if (!IHold(b.t, 2) || !HeHolds(b.t, 2) || !IHold(b.ps, 2) || !HeHoldsExactly(b.ps, 2)) return false;
    if (HasTwoTopWinnersInChosenSuit() || PartnerHasTwoTopWinnersInChosenSuit()) return false;
    return PlanPartnerVoidSuit() && DecideLowestCard(Done);
}

bool ContinueLastTrickSuit(bool& Done, Block& b)
{
    F& f = b.f;
    const i32 s = LeadCard.Suit;
    if (Done || f.TricksPlayed >= 6 || MasterPlusOtherWinner() || !IsSuit(s) || OppFirstBidSuit() == s) return false;
    if (PlayedCountOf(s) >= 9 || !IHold(s, 1) || !HeIsVoid(s) || Level() < '3') return false;
    SideSecondBid(f.SecondBid);
    // No second bid: a blank strain (zero before the deal state is first written).
    if (!IsBlankCallLetter(f.SecondBid.Strain)) return false;
    return Top(s, Done);
}

bool FinesseTrumpsLowTowardPartnersSuit(bool& Done, Block& b)
{
    F& f = b.f;
    const i32 t = b.t;
    if (Done || t != WinnerMemo.Suit || Level() > '5' || Mine(t, 1) < kKing || His(t, 1) < kKing) return false;
    if (BidHand[t][3].Rank != kNine || f.TrumpsAccounted || WinnerMemo.Seat != CurSeat || PlanHoldF || !WinnerMemo.Flag)
        return false;
    if (!HasTrumpsAndOneSideSuit(true) || !IHold(ChosenSuit, 1) || !PartnerTopIsWinner(true)) return false;
    if (RankAccountedFor(kTen) || RankAccountedFor(kQueen) || !DecideLowestCard(Done)) return false;
    FinesseSuit = t;
    return true;
}

bool MasterTrumpWithLength(bool& Done, Block& b)
{
    if (Done || !HasMasterCard() || !IHold(b.ps, 1) || !PartnerTopIsWinner(false)) return false;
    if (HeHolds(b.t, 3) || !IHold(b.t, 3)) return false;
    return LowOrTopInCurSuit(Done);
}

bool LastSingletonWhileLhoOut(bool& Done, Block& b)
{
    F& f = b.f;
    const i32 ps = b.ps;
    if (Done || !HasMasterCard() || !IHold(ps, 1) || f.LeaderIsDeclarer || !HeHoldsExactly(ps, 1))
        return false;
    const i32 n = CountedLenRef(ps);
    if (n < 1 || n > 13 || Mine(ps, n) >= His(ps, 1)) return false;
    if (!LhoOutOfTrumps() || !LastSingletonPartnerVoid()) return false;
    return DecideHeldTop(Done);
}

bool SingletonToRuffUnderHonours(bool& Done, Block& b)
{
    F& f = b.f;
    const i32 ps = b.ps;
    if (Done || !HasMasterCard() || !IHold(ps, 1) || !LowUnderPartnersTop(f, ps)) return false;
    if (His(ps, 1) < kQueen || Mine(ps, 1) < kQueen || !SideDealtTopHonours(ps, false)) return false;
    if (!FindSideSingleton() || !HeIsVoid(ChosenSuit) || OppOutOfSuitOf(ChosenSuit) || !OppsHoldTrumpCount(1)) return false;
    return DecideLowestCard(Done);
}

// The first of these that fires ends the chain; with none, ChosenSuit goes
// back to partner's side suit.
constexpr RuleFn<Block> kPartnersSuitChain[] = {
    CashPlanTrumpsThenRuffPlan, ContinueLastTrickSuit, FinesseTrumpsLowTowardPartnersSuit,
    MasterTrumpWithLength,      LastSingletonWhileLhoOut, SingletonToRuffUnderHonours,
};

bool MasterTrumpOverPartnersEntry(bool& Done, Block& b)
{
    if (Done || !HasMasterCard() || !IHold(ChosenSuit, 1) || !LowUnderPartnersTop(b.f, ChosenSuit)) return false;
    return Top(CurSuit, Done);
}

bool UnblockTrumpTowardPartnersKing(bool& Done, Block& b)
{
    F& f = b.f;
    const i32 p = PlanSuits[0];
    if (Done || LeaderLow(f, b.t) >= His(b.t, 1) || !IsSuit(p)) return false;
    if (!IHold(p, 1) || IHold(p, 3) || Mine(p, 1) != kJack || His(p, 2) != kKing || !PartnerMatchesLength()) return false;
    return Top(CurSuit, Done);
}

// Back to the caller's suit late in the play; its master goes when partner
// can ruff there and the opponents still follow.
void BackToTheCallersSuit(bool& Done, Block& b)
{
    F& f = b.f;
    if (Done || f.TricksPlayed <= 4 || !NeitherHasTwoTopWinners() || Level() > '5' || OppsDefeatWith(2, false)) return;
    if (!IHold(CurSuit, 1)) return;
    CurSuit = f.SavedCurSuit;
    if (HeHolds(b.t, 1) && HasMasterCard() && HeIsVoid(CurSuit) && !OppOutOfCurSuit() && Top(CurSuit, Done)) return;
    CurSuit = b.t;
}

bool DoubletonPlanSuitLedLast(bool& Done, Block& b)
{
    F& f = b.f;
    if (Done || SkipLongFitF || LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != f.SavedCurSuit || f.TricksPlayed <= 5)
        return false;
    if (!SideHasMasterCard() || !OppsHoldTrumpCount(2) || OppsDefeatWith(1, false) || !NeitherHasTwoTopWinners()) return false;
    if (!OppOutOfCurSuit() || !PlanDoubletonLedLast()) return false;
    return DecideHeldTop(Done);
}

bool SwitchToAceKingSuitBothHold(bool& Done, Block& b)
{
    F& f = b.f;
    const i32 saved = f.SavedCurSuit;
    if (Done || SkipLongFitF || f.TricksPlayed <= 6 || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != saved) return false;
    if (!HeIsVoid(saved) || !SideHasMasterCard() || !OppsHoldTrumpCount(2) || OppsDefeatWith(1, false)) return false;
    if (!NeitherHasTwoTopWinners() || !OppOutOfCurSuit() || !OwnHoldsExactly(CurSuit, 1)) return false;
    const i32 k = FindAceKingSuitBothHold(saved);
    if (!IsSuit(k) || Mine(LeadPlan.DeclSuit, 1) >= kJack) return false;
    CurSuit = k;
    if (HeHolds(b.t, 1) && Mine(k, 2) == kKing && Top(k, Done)) {
        LeadPlan.DeclSuit = k;
        return true;
    }
    if (His(k, 1) >= kKing && Mine(k, 1) >= kKing && LowOrTopInCurSuit(Done)) {
        LeadPlan.DeclSuit = k;
        LeadPlan.DeclSeat = f.Partner;
        return true;
    }
    CurSuit = saved;
    return false;
}

bool LowToPartnersVoidAtTrickTen(bool& Done, Block& b)
{
    F& f = b.f;
    if (Done || SkipLongFitF || His(b.t, 1) < kQueen || LeadPlan.DeclSuit != f.SavedCurSuit || f.TricksPlayed != 10) return false;
    if (!PartnerTopTrumpIsWinner() || !OppsHoldTrumpCount(2) || OppsDefeatWith(1, false) || !RhoOutOfTrumps()) return false;
    if (!FindSideSuitPartnerVoid() || Mine(ChosenSuit, 1) >= kJack || !HeHolds(b.t, 2)) return false;
    return DecideLowestCard(Done);
}

// One of the three rules above: the first that fires.
constexpr RuleFn<Block> kPlanDoubletonOrSwitch[] = {
    DoubletonPlanSuitLedLast, SwitchToAceKingSuitBothHold, LowToPartnersVoidAtTrickTen};

bool JackUnderPartnersQueenThird(bool& Done, Block&)
{
    if (Done || SkipLongFitF || His(CurSuit, 3) != kQueen || !HeHolds(CurSuit, 4) || Mine(CurSuit, 1) != kJack) return false;
    if (!PartnerMatchesLength()) return false;
    return Top(CurSuit, Done);
}

bool MasterTrumpWithElevenCounted(bool& Done, Block& b)
{
    if (Done || SkipLongFitF || PlayedCount(true) + SideSuitLen() != 11 || !HasMasterCard() || !HasTwoTopWinners()) return false;
    return Top(b.t, Done);
}

// The trump-drawing chain takes over; the cascade goes on whatever it
// decided. Counted, so that one lead hands over at most three times.
void HandOverWithQueenOut(bool& Done, Block&)
{
    if (Done || SkipLongFitF || RankAccountedFor(kQueen) || !RankAccountedFor(kKing) || !RankAccountedFor(kAce)) return;
    if (SideTrumpLen <= 8 || DrawTrumpCalls >= 3) return;
    PlanHoldF = true;
    ++DrawTrumpCalls;
    DrawTrumpRules(Done);
}

void HandOverWithSolidTrumps(bool& Done, Block& b)
{
    F& f = b.f;
    if (Done || SkipLongFitF || PlayedCount(true) < 6 || !HeHolds(b.t, 3) || f.TrumpsAccounted || !SolidTrumps) return;
    if (!PartnerTrumpsAndOneSuit(ChosenSuit) || FindSuitToCash(b.t) != 0 || !PartnerTopIsWinner(true)) return;
    if (!PartnerHasTwoTopWinnersInChosenSuit()) return;
    PlanHoldF = true;
    DrawTrumpRules(Done);
}

bool SlamLowToPartnersVoid(bool& Done, Block& b)
{
    if (Done || SkipLongFitF || !SlamContract() || !LhoOutOfTrumps() || !FindSideSuitPartnerVoid()) return false;
    if (OppOutOfSuitOf(ChosenSuit) || !HeHolds(b.t, 1)) return false;
    return DecideLowestCard(Done);
}

bool MasterOfPlanSuitPartnerVoid(bool& Done, Block& b)
{
    F& f = b.f;
    const i32 p = PlanSuits[0];
    if (Done || SkipLongFitF || !HeHolds(b.t, 1) || !IHold(p, 2) || !HeIsVoid(p) || f.LeaderOnDefence) return false;
    const i32 played = PlayedCountOf(p);
    if (played < 4 || played >= 8 || OppOutOfSuitOf(p) || !HasMasterIn(p) || !Top(p, Done)) return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    PlanActiveF = true;
    return true;
}

bool CashPlanSuitOverPartnersShortSuit(bool& Done, Block& b)
{
    F& f = b.f;
    if (Done || !PartnerTrumpsAndOneSuit(f.PartnerSuit) || IHold(f.PartnerSuit, 1)) return false;
    if (!HeHolds(f.PartnerSuit, 2) || His(f.PartnerSuit, 2) >= kTen || FindSuitToCash(b.t) != PlanSuits[0]) return false;
    return Top(PlanSuits[0], Done);
}

// The first of the three that fires.
constexpr RuleFn<Block> kPartnerVoidOrPlanSuit[] = {
    SlamLowToPartnersVoid, MasterOfPlanSuitPartnerVoid, CashPlanSuitOverPartnersShortSuit};

// True when the group ends with it.
bool CashSuitPartnerVoidHoldingTrumps(bool& Done, Block& b)
{
    F& f = b.f;
    if (Done || SkipLongFitF || !PartnerTrumpsAndOneSuit(f.PartnerSuit)) return false;
    const i32 s = FindSuitToCash(b.t);
    if (!IsSuit(s) || !HeIsVoid(s) || PlayedCountOf(s) >= 5 || CombinedSuitLenOf(s) >= 6 || !Top(s, Done)) return false;
    if (!HasTwoTopWinnersInChosenSuit() && !f.TrumpsAccounted && !OppsHoldTopTrump()) PlanHoldF = true;
    return true;
}

// The defenders' slam rule reads the decided flag not at all: it may take
// the place of a card chosen earlier in the block.
bool DummysDoubletonAgainstSlam(bool& Done, Block& b)
{
    F& f = b.f;
    const i32 t = b.t;
    if (f.TrumpsAccounted || !RhoOutOfTrumps() || Level() != '6' || f.LeaderIsDeclarer || SideTrumpLen != 10) return false;
    if (!IHold(t, 1) || OppsDefeatWith(1, false) || His(t, 3) < kJack || ShortWeakSuit != 0) return false;
    const i32 l = DummyShape.LongSuit;
    if (!IsSuit(l) || l == CurSuit || l == t || !IHold(l, 5) || !HeIsVoid(l) || PlayedCountOf(l) != 0) return false;
    if (FindSuitToCash(t) != 0 || !PartnerTrumpsAndOneSuit(ChosenSuit) || IHold(ChosenSuit, 1)) return false;
    if (LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != ChosenSuit || !LeadPlan.DeclMark) return false;
    const i32 d = DummyDoubletonSuit();
    if (!IsSuit(d) || !HeIsVoid(d)) return false;
    // The leader's lowest card of the suit, read from its own hand: the
    // held-length counters hold the declarer's lengths while the dummy leads.
    const i32 slot = OwnLowestSlot(d);
    if (slot < 1) return false;
    ChosenSuit = d;
    ChosenCardIdx = slot;
    Done = true;
    return true;
}

// A low trump (or the top) toward partner's higher trump, unless the plan
// has partner ruffing high, the master should wait, or the opponents' last
// trumps fall under the leader's top trumps. The picker's writes stay when
// a later test fails.
bool LowTrumpTowardPartner(bool& Done, Block& b)
{
    F& f = b.f;
    const i32 t = b.t;
    if (Done || SkipLongFitF || LeaderLow(f, t) >= His(t, 1) || ChooseLowOrTopCd() == 0) return false;
    const i32 p = PlanSuits[0];
    if (!(PlanLeaderSeat != f.Partner || t == p || LeadPlan.DeclSuit != p || !LeadPlan.DeclMark || LeadPlan.DeclSeat != CurSeat))
        return false;
    if (HasMasterCard() && CombinedSuitLen() >= 9 && PlayedCount(false) >= 4) return false;
    const bool topsDrawLast = (HasTwoTopWinners() && OppsHoldTrumpCount(3)) || (HasThreeTopWinners() && OppsHoldTrumpCount(4));
    if (CurSuit == t && HasMasterCard() && !OppOutOfCurSuit() && topsDrawLast) return false;
    Done = true;
    return true;
}

void PartnerTrumpsAndOneSuitBlock(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (!SuitContract || !IsSuit(t) || !(t == PlanSuits[0] || !PlanActiveF) || f.TrumpsAccounted || OppsHoldTopTrump()) return;
    if (!HasTrumpsAndOneSideSuit(true) || !IHold(t, 1)) return;
    CurSuit = t;
    Block b{f, t, ChosenSuit};
    if (!FirstThatFires(kPartnersSuitChain, Done, b)) ChosenSuit = b.ps;

    if (!MasterTrumpOverPartnersEntry(Done, b)) UnblockTrumpTowardPartnersKing(Done, b);
    BackToTheCallersSuit(Done, b);
    FirstThatFires(kPlanDoubletonOrSwitch, Done, b);
    JackUnderPartnersQueenThird(Done, b);
    MasterTrumpWithElevenCounted(Done, b);
    HandOverWithQueenOut(Done, b);
    HandOverWithSolidTrumps(Done, b);
    if (FirstThatFires(kPartnerVoidOrPlanSuit, Done, b)) return;
    if (CashSuitPartnerVoidHoldingTrumps(Done, b)) return;
    if (DummysDoubletonAgainstSlam(Done, b)) {
        CurSuit = f.SavedCurSuit;
        return;
    }
    if (!LowTrumpTowardPartner(Done, b)) CurSuit = f.SavedCurSuit;
}

} // namespace

void LaterTrumpControlGroup(bool& Done, TLaterLeadFacts& f)
{
    // The early lead with solid trumps excludes the rest of the group.
    if (EarlyLeadWithSolidTrumps(Done, f)) return;
    if (SlamReturnToLastRunSuit(Done, f)) return;
    PartnerTrumpsAndOneSuitBlock(Done, f);
}

} // namespace kestrix
