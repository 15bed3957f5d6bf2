// The last-resort leads when partner is void in no side suit the leader
// holds: rules on the current suit C (normally the suit led last) and the
// trumps, that continue C, cash, ruff in the dummy or hand over to the
// later lead rules. The chain goes on with the trump-control block after.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/current_suit_lead_services.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using Fact = TLastLeadFacts;

// The branch's facts: the chain's and the current suit C at its start.
struct CurFacts {
    Fact& f;
    i32 C = 0;
};

bool CIsTrumps(const CurFacts& v) { return v.C == v.f.Trumps; }
bool OwnHolds(i32 s, i32 n = 1) { return IsSuit(s) && HoldsAtLeast(CurSeat, s, n); }
bool PartnerHolds(const Fact& f, i32 s, i32 n = 1) { return IsSuit(s) && HoldsAtLeast(f.Partner, s, n); }
// The leader won the previous trick in C (with the recorder's flag, or without it).
bool WonLastInC(const CurFacts& v) { return WinnerMemo.Seat == CurSeat && WinnerMemo.Suit == v.C; }
bool WonLastInCFlagged(const CurFacts& v) { return WonLastInC(v) && WinnerMemo.Flag; }
bool SideHoldsMasterTrump(const Fact& f) { return HasMasterIn(f.Trumps) || PartnerHoldsMasterIn(f.Trumps); }
bool RunLongSuitTenThird(bool& Done, CurFacts& v)
{
    if (CIsTrumps(v) || !OwnHolds(v.C, 4) || OwnTop(v.C, 3) < kTen || !PartnerHolds(v.f, v.f.Trumps) || PartnerHolds(v.f, v.C, 3)) return false;
    if (!DecideTopOfCurSuit(Done)) return false;
    NoteSuitForSide();
    return true;
}

// Always decides: a low card wanted but missing gives way to the top.
bool ShortAKQSuitUnderDefeatThreat(bool& Done, CurFacts& v)
{
    if (!DefeatThreatWithTopTrump() || !FindShortSideAKQSuit()) return false;
    const i32 s = ChosenSuit;
    CurSuit = s;
    const bool low = (PartnerShorterInSuit() && OwnTop(s, 1) == kAce) || (PartnerMatchesLength() && RankOf(v.f.Partner, s, 1) == kAce);
    ChosenSuit = s;
    if (!low || !DecideLowestCard(Done)) {
        ChosenSuit = s;
        if (!DecideHeldTop(Done)) return false;
    }
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool LowInShortMasterSequenceForRuff(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (f.TrumpsGone || !f.MoreTrumps || CIsTrumps(v) || !OwnHolds(v.C) || !HoldsExactly(f.Partner, v.C, 1)) return false;
    if (!PartnerHolds(f, f.Trumps, 2) || SideHasMasterCard() || !FindShortMasterSequenceSuit()) return false;
    return DecideLowestCard(Done);
}

bool PlanPartnerHonourSuitToEntry(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (f.TrumpsGone || !f.MoreTrumps || CIsTrumps(v) || !IsSuit(v.C) || OppOutOfSuitOf(v.C) || PlayedCountOf(v.C) >= 8) return false;
    if (!WonLastInC(v) || !NotePartnerHonourSuitPlan() || !FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

bool CashCOppsHoldOne(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (f.TrumpsGone || !f.MoreTrumps || CIsTrumps(v) || !OwnHolds(v.C, 2)) return false;
    if (!HasMasterCard() && !FindPromotedTopCdSuit()) return false;
    CurSuit = v.C;
    if (PlayedCount(false) + SideSuitLen() != 12 || WonLastInCFlagged(v)) return false;
    return DecideTopOfCurSuit(Done);
}

bool CardBelowPartnersSecondHonour(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (f.TrumpsGone || !f.MoreTrumps || CIsTrumps(v) || !OwnHolds(v.C, 2) || PlayedCountOf(v.C) >= 8) return false;
    if (ShowedOutOf(LhoOf(CurSeat), v.C) || !WonLastInC(v) || WinnerMemo.Flag) return false;
    if (RankOf(f.Partner, v.C, 2) != OwnTop(v.C, 1) + 1 || !PartnerTopIsWinner(false)) return false;
    return DecideTopOfCurSuit(Done);
}

bool NineTrumpsAceOutCashThreeCardSuit(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (!BelowSlamContract() || f.TrumpsGone || SideTrumpLen < 9 || !f.MoreTrumps || CIsTrumps(v) || !IsSuit(v.C)) return false;
    if (!HoldsExactly(CurSeat, v.C, 1) || !HoldsExactly(f.Partner, v.C, 1) || SideHasMasterCard() || PlayedCountOf(v.C) < 8) return false;
    if (PlayedCountOf(f.Trumps) != 0 || RankAccountedForInSuit(f.Trumps, kAce) || SideTrumpHonourCount() != 4) return false;
    const i32 x = FindSuitToCash(v.C);
    if (x <= 0 || SideSuitLenOf(x) != 3 || PlayedCountOf(x) >= 5 || !AreRanksEquivalentIn(OwnTop(x, 1), OwnTop(x, 2), x)) return false;
    ChosenSuit = x;
    return DecideHeldTop(Done);
}

bool EightTrumpsContinuePlannedSuit(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (!BelowSlamContract() || SideTrumpLen != 8 || SolidTrumps || f.TrumpsGone || LongFitSuit != f.Trumps || !f.MoreTrumps) return false;
    if (CIsTrumps(v) || !OwnHolds(v.C) || PlayedCountOf(v.C) < 8 || WonLastInCFlagged(v) || OppsDefeatWith(2, false)) return false;
    const i32 p = PlanSuits[0];
    if (!IsSuit(p) || p == f.Trumps || PlanHoldF || LeadPlan.DeclSuit != p || !PlanActiveF || !OwnHolds(p)) return false;
    if (PlayedCountOf(p) != 8 || OppOutOfSuitOf(p)) return false;
    CurSuit = p;
    if (!HasMasterCard() && PartnerTopIsWinner(false) && DecideLowOrTop(Done)) return true;
    if (HasMasterCard() && DecideTopOfCurSuit(Done)) return true;
    DecideLowOrTop(Done);
    return true;
}

bool TrumpFitHandOverWithTrumpPlan(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (f.TrumpsGone || LongFitSuit != f.Trumps || !f.MoreTrumps || CIsTrumps(v) || !OwnHolds(v.C) || PlayedCountOf(v.C) < 8) return false;
    if (WonLastInCFlagged(v) || OppsDefeatWith(2, false)) return false;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
    return true;
}

bool CashCOppsOutOfLedSuit(bool& Done, CurFacts& v)
{
    if (CIsTrumps(v) || !v.f.TrumpsGone || !OppsOutOfLedSuit() || !HasMasterCard()) return false;
    return DecideTopOfCurSuit(Done);
}

bool SlamTwoSuiterSideSuitAfterTrumpTrick(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    const i32 p = PlanSuits[0];
    if (!CIsTrumps(v) || !IsSuit(p) || ContractLevelChar() != '6' || !OppsHoldTrumpCount(1) || !OppsHoldTopTrump()) return false;
    if (!OwnHolds(f.Trumps) || !PartnerHolds(f, f.Trumps) || p == f.Trumps) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || OwnHolds(p) || !PartnerHolds(f, p) || !PlaySideSuitOfTwoSuiter(a, b)) return false;
    Done = true;
    return true;
}

bool TrumplessToPartnersLastSideSuit(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (!CIsTrumps(v) || !LastPartnerSideSingleton(CurSeat) || OwnHolds(f.Trumps) || !OppsHoldTrumpCount(1) || HoldsTopTrump(false)) return false;
    if (!PartnerHolds(f, f.Trumps) || !EitherHandTrumpsAndOneSideSuit() || !PartnerTopIsWinner(true)) return false;
    if (LastPartnerSideSingleton(CurSeat)) LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = f.Partner;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    if (EitherHandTrumpsAndOneSideSuit()) DecideLowestCard(Done);
    return true;
}

bool LongSuitMissingHonourAfterTrumpTrick(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (!CIsTrumps(v) || !OppsHoldTrumpCount(1) || HoldsTopTrump(false) || !OwnHolds(f.Trumps) || !PartnerHolds(f, f.Trumps)) return false;
    if (!LongSuitMissingHonour()) return false;
    const i32 s = ChosenSuit, p = f.Partner;
    if (OwnTop(s, 2) >= kJack && RankOf(p, s, 1) >= kJack && !HoldsAtLeast(p, s, 3) && OwnHolds(s, 3)) return DecideLowestCard(Done);
    const i32 partnerLow = RankOf(p, s, HeldCountChecked(p, s));
    if (HeldCountChecked(p, s) < BidSeatChosenSuitLen() && RankOf(p, s, 1) >= kJack && partnerLow < OwnTop(s, 1)) return DecideLowestCard(Done);
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

// Leaves the branch whether or not the pick finds a card, the plan flag raised.
bool UnderleadTowardPartnersEntry(bool& Done, CurFacts& v)
{
    const i32 top = OwnTop(v.C, 1);
    if (!HasMasterCard() || top == 0 || top != RankOf(v.f.Partner, v.C, 1) + 3) return false;
    if (!RankAccountedFor(top - 2) || RankAccountedFor(top - 1) || !WonLastInC(v) || !FindPartnerEntry(false)) return false;
    CurSuit = ChosenSuit;
    DecideLowOrTop(Done);
    PlanRecFlag = true;
    return true;
}

bool DeclarerRunsStrongSuitTrumpsLong(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (!f.IsDecl || !BelowSlamContract() || (CIsTrumps(v) && f.TrumpsGone) || !IsTrumpSideLongSuit()) return false;
    if (OwnTop(v.C, 3) < kJack || RankOf(f.Partner, v.C, 1) >= kJack) return false;
    return DecideTopOfCurSuit(Done);
}

bool DeclarerCashesMasterPartnerShort(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (!f.IsDecl || !BelowSlamContract() || CIsTrumps(v) || !HasMasterCard() || PartnerHolds(f, v.C, 2)) return false;
    if (!f.TrumpsGone && (PlayedCountOf(v.C) >= 9 || OppOutOfSuitOf(v.C))) return false;
    if (PartnerTopIsWinner(false)) return false;
    return DecideTopOfCurSuit(Done);
}

bool DeclarerHandsOverForLongSuit(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    const i32 l = LongFitSuit;
    if (!f.IsDecl || !BelowSlamContract() || !CIsTrumps(v) || !PartnerHolds(f, f.Trumps) || !OppsHoldTrumpCount(1) || SideHoldsMasterTrump(f)) return false;
    if (!IsSuit(l) || l == f.Trumps || PartnerHolds(f, l, 3) || !OwnHolds(l, 3) || BidHand[l][5].Rank == 0 || HasMasterIn(l)) return false;
    if (PlayedRankOf(l, 1) >= kKing || !PartnerHolds(f, l) || RankOf(f.Partner, l, 1) >= kKing || SideTrumpLen < 10 || OppsDefeatWith(2, false)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

// Decided whatever the pickers find: the leader holds a trump either way.
bool DeclarerContinuesTrumpsThreeOut(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (!f.IsDecl || !BelowSlamContract() || !CIsTrumps(v) || f.TrumpsGone) return false;
    const bool highTop = OwnTop(f.Trumps, 1) >= kQueen;
    if (!highTop && !(RankOf(f.Partner, f.Trumps, 1) >= kQueen && OwnHolds(f.Trumps))) return false;
    if (SideHoldsMasterTrump(f) || !OppsHoldTrumpCount(3) || OppOutOfSuitOf(f.Trumps) || OppsDefeatWith(1, false)) return false;
    if (!highTop || !DecideTopOfCurSuit(Done)) ChooseLowestCard(false);
    Done = true;
    return true;
}

bool DeclarerFinesseGuard(const CurFacts& v)
{
    const Fact& f = v.f;
    if (!f.IsDecl || (CIsTrumps(v) && f.TrumpsGone) || LowestCdOverDummyTop(false)) return false;
    CurSuit = v.C;
    if (!SideHasMasterCard()) return true;
    if (f.TrumpsGone || (CIsTrumps(v) && OppsHoldTrumpCount(1) && HasMasterIn(f.Trumps))) return false;
    return PlayedCountOf(v.C) >= 5 || OppOutOfSuitOf(v.C);
}

bool DeclarerBelowGameFinesse(bool& Done, CurFacts& v)
{
    if (IsGameReached() || !DeclarerFinesseGuard(v) || !FindFinesseTowardPartner(true) || OppOutOfSuitOf(CurSuit)) return false;
    return DecideLowOrTop(Done);
}

bool DeclarerLowInSuitLed(bool& Done, CurFacts& v)
{
    if (!BelowSlamContract() || !DeclarerFinesseGuard(v) || ChooseLowestCard(false) == 0) return false;
    Done = true;
    return true;
}

bool DeclarerLeadsForDummysRuff(bool& Done, CurFacts& v)
{
    if (!v.f.IsDecl || DummyHoldsLedSuit() || !DummyHoldsTrumps() || ChooseLowestCard(false) == 0) return false;
    Done = true;
    return true;
}

bool DeclarerLowTowardDummysVoid(bool& Done, CurFacts& v)
{
    if (!v.f.IsDecl || CIsTrumps(v) || !IsSuit(v.C) || PartnerHolds(v.f, v.C) || ShortSuitHeldLen != 0 || !DummyHoldsTrumps()) return false;
    CurSuit = v.C;
    if (ChooseLowestSideCdInCurSuit() == 0) return false;
    ChosenSuit = v.C;
    Done = true;
    return true;
}

bool DrawTrumpsOneLoserFromDefeat(bool& Done, CurFacts& v)
{
    const Fact& f = v.f;
    if (f.CardsPlayed < 6 || !SuitContract || !OppsDefeatWith(1, false) || f.TrumpsGone || !OppsTwoTrumpsSideMaster()) return false;
    CurSuit = f.Trumps;
    ChosenSuit = f.Trumps;
    if (HasMasterIn(f.Trumps)) return DecideHeldTop(Done);
    return OwnHolds(f.Trumps) && DecideLowestCard(Done);
}

constexpr RuleFn<CurFacts> kCurrentSuitRules[] = {
    RunLongSuitTenThird,
    ShortAKQSuitUnderDefeatThreat,
    LowInShortMasterSequenceForRuff,
    PlanPartnerHonourSuitToEntry,
    CashCOppsHoldOne,
    CardBelowPartnersSecondHonour,
    NineTrumpsAceOutCashThreeCardSuit,
    EightTrumpsContinuePlannedSuit,
    TrumpFitHandOverWithTrumpPlan,
    CashCOppsOutOfLedSuit,
    SlamTwoSuiterSideSuitAfterTrumpTrick,
    TrumplessToPartnersLastSideSuit,
    LongSuitMissingHonourAfterTrumpTrick,
    UnderleadTowardPartnersEntry,
    DeclarerRunsStrongSuitTrumpsLong,
    DeclarerCashesMasterPartnerShort,
    DeclarerHandsOverForLongSuit,
    DeclarerContinuesTrumpsThreeOut,
    DeclarerBelowGameFinesse,
    DeclarerLowInSuitLed,
    DeclarerLeadsForDummysRuff,
    DeclarerLowTowardDummysVoid,
    DrawTrumpsOneLoserFromDefeat,
};

} // namespace

// Each rule starts from C in CurSuit, so that a test that moved the cursor
// cannot hand its suit to the next rule.
LastStep CurrentSuitNoPartnerVoid(bool& Decided, TLastLeadFacts& f)
{
    if (Decided || !IsSuit(CurSuit)) return LastStep::Next;
    CurFacts v{f, CurSuit};
    for (RuleFn<CurFacts> rule : kCurrentSuitRules) {
        CurSuit = v.C;
        if (rule(Decided, v)) break;
    }
    return LastStep::Next;
}

} // namespace kestrix
