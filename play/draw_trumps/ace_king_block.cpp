// The second half's entries to partner, trump finesses and suits for
// partner to ruff, then the ace-king block: with an A-K-Q suit, or failing
// that an A-K suit, run it, draw trumps first, or lead toward partner's
// honours.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/draw_trumps/late_block_terms.h"
#include "play/predicates/ace_king_suit_finders.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using namespace late_terms;

bool LowToPartnersWinnerInNotedSuit(bool& Done, Fact& f)
{
    const i32 n = NotedSuit;
    if (!IsSuit(n) || !HeHolds(f, n, 1) || IHold(n, 1) || !FindLeadToPartnerWinner() || !IHold(ChosenSuit, 1)) return false;
    if (!IHold(f.Trumps, 2)) return false;
    return DecideLowestCard(Done);
}

bool SingletonTowardTouchingTops(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !SuitContract || !f.TrumpsGone || !HasVoidInCountedHands()) return false;
    const i32 single = FirstSingletonSuit();
    if (single <= 0 || HeHolds(f, single, 2) || !FindTouchingTopsSuit() || CurSuit == f.Trumps) return false;
    if (His(f, CurSuit, 1) < kKing || Mine(CurSuit, 1) < kKing) return false;
    return TopIn(single, Done);
}

bool StartEightCardFitQueenHigh(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || RankAccountedFor(kAce) || Mine(t, 1) < kQueen || His(f, t, 1) < kQueen || SideTrumpLen < 8) return false;
    if ((!OppFirstBidByLHO() && HeHolds(f, t, 3)) || IsTrumpSideLongSuit() || OppOvercaller() != ' ') return false;
    if (!LowOrTopInCurSuit(Done)) return false;
    EightFitSuit = t;
    return true;
}

bool TrumpAceCrossToPartner(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed > 5 || f.TrumpsGone || IsTrumpSideLongSuit() || Mine(t, 1) != kAce) return false;
    if (!((Mine(t, 2) >= kTen && His(f, t, 1) >= kTen) || Mine(t, 3) >= kTen) || !HeHolds(f, t, 1)) return false;
    if (RankAccountedFor(kKing) || RankAccountedFor(kQueen) || SideTrumpLen < 9 || !FindPartnerTwoWinnerEntry()) return false;
    return DecideLowestCard(Done);
}

bool LowTowardPartnersTrumpTenace(bool& Done, Fact& f)
{
    if (f.TrumpsGone || !FindPartnerAJTSuit() || ChosenSuit != f.Trumps) return false;
    return DecideLowestCard(Done);
}

void ForgetSideSuitFinesse(Fact& f)
{
    if (!f.TrumpsGone && FindPartnerAJTSuit() && ChosenSuit != f.Trumps) FinesseSuit = 0;
}

bool ContinuePlannedLongSuit(bool& Done, Fact&)
{
    const i32 p = PlanSuits[0];
    if (SideTrumpLen < 8 || !SolidTrumps || !OppsDefeatWith(1, false) || !OppsHoldTopTrump() || !FindSuitForPartnerRuffs()) return false;
    if (!IsSuit(p) || !IHold(p, 1) || !SideDealtTopHonours(p, false) || CombinedSuitLenOf(p) < 7) return false;
    CurSuit = p;
    LaterLeadRules(Done);
    return Done;
}

// The plan is written whether or not the later lead rules decide, with the
// suit they leave chosen.
bool PlanAKxOppositeLength(bool& Done, Fact& f)
{
    if (f.TrumpsGone || SideTrumpLen != 8 || SideTrumpHonourCount() < 4 || SolidTrumps || !HeHolds(f, f.Trumps, 1)) return false;
    if (PlanSuits[0] != 0 || !FindVoidSideSuit() || !FindSuitForPartnerRuffs() || !FindAKxOppositeLongSuit()) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    LaterLeadRules(Done);
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    return Done;
}

bool LowInSuitPartnerCanRuff(bool& Done, Fact& f)
{
    if (f.TrumpsGone || !(SideTrumpLen >= 8 || SolidTrumps) || !HeHolds(f, f.Trumps, 1) || !FindSuitForPartnerRuffs()) return false;
    return DecideLowestCard(Done);
}

bool SlamLowTrumpTowardPartnersQueen(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!SlamContract() || f.TrumpsGone || SideTrumpLen != 9 || TopPlayed(t) != kAce || PlayedRankOf(t, 2) >= kTen) return false;
    if (PlayedAtLeast(t, 6) || !HeHoldsExactly(f, t, 2) || His(f, t, 1) != kQueen || His(f, t, 2) < kSix) return false;
    if (DealtRankOf(t, 2) != kTen || DealtRankOf(t, 5) != kSix || !FindVoidSideSuit()) return false;
    return LowIn(t, Done);
}

constexpr RuleFn<Fact> kEntryRules[] = {
    LowToPartnersWinnerInNotedSuit,
    SingletonTowardTouchingTops,
    StartEightCardFitQueenHigh,
    TrumpAceCrossToPartner,
};

constexpr RuleFn<Fact> kRuffRules[] = {
    ContinuePlannedLongSuit,
    PlanAKxOppositeLength,
    LowInSuitPartnerCanRuff,
    SlamLowTrumpTowardPartnersQueen,
};

// --- The ace-king block. Each rule answers whether the block ends with it.

enum class Block { Ends, TryNext };

void TrumpRulesWithRuffPlan(bool& Done, Fact& f)
{
    PlanSuits[0] = f.Trumps;
    PlanHoldF = true;
    RuffPlanF = true;
    TrumpLeadRules(Done);
}

// Lead low in s; when no card is found the next rule is tried.
Block LowInOrNext(i32 s, bool& Done) { return LowIn(s, Done) ? Block::Ends : Block::TryNext; }

void AceKingQueenSuitRules(bool& Done, Fact& f, i32 s)
{
    const i32 t = f.Trumps;
    const bool partnerTrumps = HeHolds(f, t, 1), myTrumps = IHold(t, 1);
    // Lead low in a long A-K-Q-10 suit while partner has trumps.
    if (AdvancedLevel() && (f.TrumpsGone || OppsHoldTrumpCount(1)) && IHold(s, 5) && Mine(s, 4) >= kTen && HeHolds(f, s, 2)
        && His(f, s, 1) >= kTen && partnerTrumps && FindAxDoubletonSuit() > 0 && LowInOrNext(s, Done) == Block::Ends)
        return;
    // Small slam, nine trumps and two out.
    if (Level() == '6' && SideTrumpLen >= 9 && OppsHoldTrumpCount(2) && OppTopTrumpJackPlus() && !OppsDefeatWith(1, false)) {
        TrumpRulesWithRuffPlan(Done, f);
        return;
    }
    // Dummy with its long suit and one trump.
    if (BelowSlamContract() && !f.IsDecl && s == DummyShape.LongSuit && !HeHolds(f, s, 1) && OwnHoldsExactly(t, 1) && SideTrumpLen == 8
        && OppTopTrumpJackPlus() && !OppsDefeatWith(1, false) && FindSuitToCash(s) == 0) {
        TrumpRulesWithRuffPlan(Done, f);
        return;
    }
    const i32 lowest = Mine(s, OwnHeld(s));
    // Two suits left, no trumps: low under partner's high card.
    if (TwoSuitsHeld(f) && (OwnHoldsExactly(f.PairA, 1) || OwnHoldsExactly(f.PairB, 1)) && !f.TrumpsGone && !myTrumps && HoldsTopTrump(true)
        && OppsHoldTrumpCount(1) && Mine(s, 4) >= kTen && HeHolds(f, s, 2) && His(f, s, 1) >= kTen && lowest < His(f, s, 1)
        && LowInOrNext(s, Done) == Block::Ends)
        return;
    // Equal tops, no trumps: low to partner.
    if (!f.TrumpsGone && !OppsHoldTopTrump() && !HasMasterIn(t) && HasMasterIn(s) && AreRanksEquivalentIn(Mine(s, 1), His(f, s, 1), s)
        && !myTrumps && HoldsTopTrump(true) && OppsHoldTrumpCount(1) && lowest < His(f, s, 1) && HeHolds(f, s, 2)
        && LowInOrNext(s, Done) == Block::Ends)
        return;
    // Otherwise the top of the suit, unless partner's singleton below it
    // would be left to ruff while it still has trumps.
    const bool keep = !f.TrumpsGone && !OppTopTrumpJackPlus() && !myTrumps && partnerTrumps && HeHoldsExactly(f, s, 1)
        && His(f, s, 1) < Mine(s, 1);
    if (!keep) TopIn(s, Done);
}

// FindAKSuit again, for each rule: S other than trumps.
i32 AceKingSideSuit(const Fact& f)
{
    if (!FindAKSuit()) return 0;
    return ChosenSuit == f.Trumps ? 0 : ChosenSuit;
}

Block AceQueenOppositeKing(bool& Done, Fact&)
{
    const i32 q = ChosenSuit;
    const i32 partner = CurPartner();
    if (Mine(q, 1) == kKing && IHold(q, 2)) {
        const bool partnerAQ = HoldsExactly(partner, q, 2) && RankOf(partner, q, 1) == kAce && RankOf(partner, q, 2) == kQueen;
        if (!(partnerAQ && IHold(q, 3))) TopIn(q, Done);
        return Block::Ends;
    }
    if (Mine(q, 1) == kAce && IHold(q, 3)) {
        LowIn(q, Done);
        return Block::Ends;
    }
    if (Mine(q, 1) == kAce && !PartnerShorterInSuit()) TopIn(q, Done);
    return Block::Ends;
}

void AceKingSuitRules(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    // Low to partner's bare queen.
    if (FindAKSuit()) {
        const i32 s = ChosenSuit;
        if (HeHoldsExactly(f, s, 1) && His(f, s, 1) == kQueen && FindSuitToCash(s) != 0 && LowInOrNext(s, Done) == Block::Ends) return;
    }
    // Nine trumps with two out: a shared suit toward partner's king.
    if (AceKingSideSuit(f) != 0 && Level() < '4' && SideTrumpLen >= 9 && !SolidTrumps && OppsHoldTrumpCount(2) && OppsHoldTopTrump()
        && FindVoidSideSuit() && FindSharedSuitLackingMaster(true)) {
        const i32 c = ChosenSuit;
        if (Mine(c, 1) <= kJack && Mine(c, 3) >= kEight && His(f, c, 1) == kKing && His(f, c, 2) >= kNine && !PlayedAtLeast(c, 1)
            && CombinedSuitLenOf(c) >= 8) {
            TopIn(c, Done);
            PlanSuits[0] = c;
            PlanActiveF = true;
            PlanHoldF = false;
            return;
        }
    }
    // The last trump toward a K-Q-J-10 suit.
    if (!f.TrumpsGone && PlanHoldF && OwnHoldsExactly(t, 1)) {
        const i32 s = AceKingSideSuit(f);
        if (s != 0 && HeHolds(f, s, 3) && FindKQJSuit(false) && Mine(ChosenSuit, 4) == kTen && !HeHolds(f, ChosenSuit, 3)
            && !RankAccountedForInChosen(kAce)) {
            LowIn(t, Done);
            return;
        }
    }
    // Partner's trump rules below an eight-card fit.
    if (OppsHoldTopTrump() && !OppOutOfSuitOf(t) && AceKingSideSuit(f) != 0 && !IsGameReached() && SideTrumpLen < 8 && !f.TrumpsGone
        && !PlayedAtLeast(t, 5)) {
        PartnerTopTrumpLeadRules(Done);
        return;
    }
    // Slam, no trumps in hand: the top of a side suit partner cannot follow.
    if (SlamContract()) {
        const i32 s = AceKingSideSuit(f);
        if (s != 0 && HeHolds(f, s, 2) && !IHold(t, 1) && FindSideSuitPartnerVoid()) {
            const i32 c = ChosenSuit;
            if (!PlayedAtLeast(c, 5) && !OppOutOfSuitOf(c) && HasMasterIn(c) && IHold(c, 3) && !HasTwoTopWinnersInChosenSuit()) {
                TopIn(c, Done);
                return;
            }
        }
    }
    // Small slam, partner out of trumps: cross to partner.
    if (Level() == '6' && SolidTrumps && !f.TrumpsGone && RhoOutOfTrumps() && OppsHoldTrumpCount(1) && SideTrumpLen >= 9
        && !HeHolds(f, t, 1) && IHold(t, 1) && OppTopTrumpJackPlus() && !OppsDefeatWith(1, false) && FindPartnerEntry(false)
        && LowInOrNext(ChosenSuit, Done) == Block::Ends)
        return;
    // Cash the ace-king suit.
    if (const i32 s = AceKingSideSuit(f); s != 0) {
        const bool trumpsSafe = IsGameReached() || SideTrumpLen > 8
            || (SideTrumpLen == 8 && (SolidTrumps || SideTrumpHonourCount() > 2));
        if (trumpsSafe || f.TrumpsGone || PlayedAtLeast(t, 5) || OppOutOfCurSuit()) {
            if (HeHolds(f, s, 2) && His(f, s, 1) == kQueen && LowIn(s, Done)) return;
            TopIn(s, Done);
            return;
        }
    }
    if (FindAQOppositeKingSuit()) {
        AceQueenOppositeKing(Done, f);
        return;
    }
    if (FindPartnerAQKingPlayedSuit()) DecideLowestCard(Done);
}

} // namespace

DrawStep PartnerEntriesRuffSuitsAceKing(bool& Decided, TDrawTrumpFacts& f)
{
    for (RuleFn<Fact> rule : kEntryRules)
        if (!Decided) rule(Decided, f);
    if (!Decided) {
        // A low trump toward partner's A-J-10 of trumps; when it leads, the
        // side-suit finesse is not forgotten.
        if (!LowTowardPartnersTrumpTenace(Decided, f)) ForgetSideSuitFinesse(f);
    }
    for (RuleFn<Fact> rule : kRuffRules)
        if (!Decided) rule(Decided, f);
    if (Decided) return DrawStep::Return;
    // The block's rules do not test the flag again; it ends with the first
    // that acts.
    if (FindAKQSuit())
        AceKingQueenSuitRules(Decided, f, ChosenSuit);
    else
        AceKingSuitRules(Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
