// The second half of the trump-drawing chain: its entry facts, its first
// block (the trumps marked as the side's long suit: planned suits, masters
// before the last trumps, slam finesses) and the rules up to its middle block.
#include "core/auction_position.h"
#include "core/double_predicates.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/lead_chains/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/contract_trick_tests.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/short_suit_lead_finders.h"
#include "play/predicates/side_honour_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;

i32 TrumpsPlayed() { return PlayedCount(true); }
i32 HighestTrumpPlayed(const Fact& f) { return PlayedRankOf(f.Trumps, 1); }
i32 PlanSuit() { return IsSuit(PlanSuits[0]) ? PlanSuits[0] : 0; }

// --- Block 1: the trumps carry the side's long-suit mark.

bool LowToPartnersEntryForPlannedSuit(bool& Done, Fact& f)
{
    const i32 p = PlanSuit();
    if (!PlanKeepF || p == 0 || TrumpsPlayed() < 8 || PlayedCountOf(p) < 7 || !f.IsDecl) return false;
    if (BidSeatTrumpLen() < DummyTrumpLen() || !HoldsAtLeast(f.Partner, p, 1)) return false;
    if (OwnTop(f.Trumps, 1) == 0 || OwnTop(p, 1) != 0 || !FindPartnerEntry(true)) return false;
    return DecideLowestCard(Done);
}

bool LowTrumpWhilePlannedSuitRuffedOut(bool& Done, Fact& f)
{
    if (!TransferDoneF || !PlanKeepF || TrumpsPlayed() < 4 || !PartnerTopIsWinner(true)) return false;
    const i32 p = PlanSuit();
    if (p == 0 || PlayedCountOf(p) < 7 || !f.IsDecl || BidSeatTrumpLen() > DummyTrumpLen()) return false;
    if (HoldsAtLeast(f.Partner, p, 1) || !HoldsAtLeast(CurSeat, f.Trumps, 2) || !HoldsAtLeast(f.Partner, f.Trumps, 2)) return false;
    if (OwnTop(f.Trumps, 1) < kQueen) return false;
    return DecideLowestCard(Done);
}

bool CashLastCardOfPlannedSuit(bool& Done, Fact& f)
{
    if (!TransferDoneF || !PlanKeepF || TrumpsPlayed() < 8 || !PartnerTopIsWinner(true)) return false;
    const i32 p = PlanSuit();
    if (p == 0 || PlayedCountOf(p) < 7 || !f.IsDecl || BidSeatTrumpLen() > DummyTrumpLen()) return false;
    if (HoldsAtLeast(f.Partner, p, 1) || !HoldsAtLeast(f.Partner, f.Trumps, 1) || OwnTop(f.Trumps, 1) < kQueen) return false;
    if (!HoldsExactly(CurSeat, p, 1)) return false;
    ChosenSuit = p;
    return DecideHeldTop(Done);
}

bool SlamLowInSingletonPartnerCovers(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || !SlamContract() || !IsTrumpSideLongSuit() || !f.MoreTrumps || !HasMasterCard()) return false;
    if (OnlyRhoOutOfTrumps() || LhoLetter() != OpeningLd.Leader || !PickSingletonSuit() || !DecideLowestCard(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool ContinueWinnerBelowPartnersTrumpAce(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || OwnTop(CurSuit, 1) == 0) return false;
    if (RankOf(f.Partner, f.Trumps, 1) != kAce || RankOf(f.Partner, f.Trumps, 2) < kTen || !f.MoreTrumps || ShortWeakSuit == 0) return false;
    if (WinnerMemo.Suit != CurSuit || WinnerMemo.Seat != CurSeat || !IsTrumpSideLongSuit()) return false;
    if (RankAccountedFor(kKing) || LastLeadOffTrumpOrTouching() || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool DummyCashesLongSuitOneTrumpOut(bool& Done, Fact& f)
{
    const i32 l = DummyShape.LongSuit;
    if (PlanKeepF || f.IsDecl || !IsSuit(l) || !IsTrumpSideLongSuit() || ContractLevelChar() >= '6' || !SideHasMasterCard()) return false;
    if (!OppsHoldTrumpCount(1) || !f.MoreTrumps || !HoldsAtLeast(f.Partner, f.Trumps, 1)) return false;
    if (PlayedTrumpsPlusSideLen() != 12 || OppsDefeatWith(3, false) || DealtCountOf(l) < 6 || PlayedCountOf(l) < 4) return false;
    if (!HoldsTopTrump(false) || FindSideSuitToCash(l) != 0 || OppOutOfSuitOf(l) || CombinedSuitLenOf(l) < 8) return false;
    ChosenSuit = l;
    return DecideHeldTop(Done);
}

// Decides in every case once the low card of the shared suit is found; the
// card then stays in that suit unless the second suit yields its own low card.
bool LowInSharedSuitWithoutMaster(bool& Done, Fact& f)
{
    if (PlanKeepF || !SideHasMasterCard() || !f.MoreTrumps || PlayedTrumpsPlusSideLen() != 12) return false;
    if (OppsDefeatWith(3, false) || FindPartnerEntry(true) || !FindSharedSuitNoMaster()) return false;
    const i32 s = ChosenSuit;
    if (!DecideLowestCard(Done)) return false;
    const i32 lowSlot = ChosenCardIdx;
    if (RankOf(f.Partner, s, 1) < kJack && FindSharedHonourSuitNoMaster() && DecideLowestCard(Done)) return true;
    ChosenSuit = s;
    CurSuit = s;
    ChosenCardIdx = lowSlot;
    if (PlayedCountOf(s) == 0 && CombinedChosenSuitLen() >= 8 && DealtCountOf(s) >= 6 && DealtRankOf(s, 2) == kQueen
        && !HoldsAtLeast(f.Partner, s, 3) && HoldsAtLeast(f.Partner, f.Trumps, 3) && !RankAccountedForInChosen(kAce))
        ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool DummyLowInPartnersVoidPlanningTouchingTops(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (f.CardsPlayed >= 5 || PlanKeepF || f.IsDecl || DealtCountOf(c) > 3 || DealtRankOf(c, 2) != kKing) return false;
    if (!SideHasMasterCard() || !f.MoreTrumps || SideTrumpLen < 9 || !IsTrumpSideLongSuit() || !SolidTrumps) return false;
    if (!RankAccountedFor(kJack) || !HasTwoTopWinners() || PlayedTrumpsPlusSideLen() < 11 || OppsDefeatWith(3, false)) return false;
    if (!FindSideSuitPartnerVoid() || OppFirstBidLevel() != '4' || !SideMadeTakeoutDbl()) return false;
    if (OppFirstBidSuit() != DummyShape.LongSuit || !FindTouchingTopsSuit()) return false;
    const i32 t = CurSuit;
    if (t == f.Trumps || FindSideSuitToCash(t) != 0) return false;
    const i32 slot = DummyChosenSuitLen();
    if (slot < 1 || OwnTop(ChosenSuit, slot) == 0) return false;  // no card named from an empty slot
    SetDeclarerLeadPlan(f.Partner, t, true);
    ChosenCardIdx = slot;
    Done = true;
    PlanKeepF = true;
    PlanSuits[0] = t;
    PlanActiveF = true;
    return true;
}

bool TopFromTouchingMaster(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (PlanKeepF || !HoldsAtLeast(CurSeat, c, 2) || !SideHasMasterCard() || !f.MoreTrumps) return false;
    if (RankOf(f.Partner, c, 1) == 0 || OwnTop(c, 1) != RankOf(f.Partner, c, 1) + 1 || !HasTwoTopWinners() || PlayedTrumpsPlusSideLen() < 11) return false;
    return DecideHeldTop(Done);
}

bool SmallSlamLowTowardPartnersAceKing(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (ContractLevelChar() != '6' || PlanKeepF || !HoldsExactly(CurSeat, c, 1) || OwnTop(c, 1) < kKing) return false;
    if (HighestTrumpPlayed(f) < kKing || !SideHasMasterCard() || !f.MoreTrumps || !IsTrumpSideLongSuit()) return false;
    if (!SolidTrumps || SideTrumpHonourCount() < 4 || !FindLongSuitSideAKNoQ() || RankOf(f.Partner, ChosenSuit, 2) != kKing) return false;
    if (TwoSuitsMakeContract() || !PartnerSideSuitEntry()) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kPlannedSuitRules[] = {
    LowToPartnersEntryForPlannedSuit,
    LowTrumpWhilePlannedSuitRuffedOut,
    CashLastCardOfPlannedSuit,
};

constexpr RuleFn<Fact> kMasterRules[] = {
    SlamLowInSingletonPartnerCovers,
    ContinueWinnerBelowPartnersTrumpAce,
    DummyCashesLongSuitOneTrumpOut,
    LowInSharedSuitWithoutMaster,
    DummyLowInPartnersVoidPlanningTouchingTops,
    TopFromTouchingMaster,
    SmallSlamLowTowardPartnersAceKing,
};

bool TopFromHighHonourPartnerMatches(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (Done || PlanKeepF || OwnTop(c, 1) < kKing || OwnTop(c, 2) >= kJack || HighestTrumpPlayed(f) < kKing) return false;
    if (!SideHasMasterCard() || !f.MoreTrumps || !IsTrumpSideLongSuit() || !SolidTrumps || OwnTop(f.Trumps, 2) >= kTen) return false;
    if (!(PartnerMatchesLength() || PartnerSameLenInSuit()) || !PartnerTopIsWinner(false)) return false;
    return DecideHeldTop(Done);
}

bool SlamTopTrumpWithFinesseOpen(bool& Done, Fact& f)
{
    if (Done || PlanKeepF || TrickMargin < 1 || !SlamContract() || OwnTop(CurSuit, 1) < kKing || HighestTrumpPlayed(f) < kKing) return false;
    if (TrumpsPlayed() < 4 || !f.MoreTrumps || SideTrumpLen < 9 || !IsTrumpSideLongSuit() || !SolidTrumps) return false;
    if (!RankAccountedFor(kJack) || !OppsDefeatWith(1, false) || !FindFinesseTowardPartner(false)) return false;
    ChosenSuit = f.Trumps;
    return DecideHeldTop(Done);
}

// Tries the rules in order while nothing is decided; true when one fired.
template <std::size_t N>
bool FirstThatFiresUndecided(const RuleFn<Fact> (&rules)[N], bool& Done, Fact& f)
{
    for (RuleFn<Fact> rule : rules)
        if (!Done && rule(Done, f)) return true;
    return false;
}

void LongTrumpsBlock(bool& Done, Fact& f)
{
    CurSuit = ChosenSuit = f.Trumps;
    if (FirstThatFiresUndecided(kPlannedSuitRules, Done, f)) return;
    if (FirstThatFiresUndecided(kMasterRules, Done, f)) return;
    ChosenSuit = f.Trumps;
    if (TopFromHighHonourPartnerMatches(Done, f)) return;
    SlamTopTrumpWithFinesseOpen(Done, f);
}

// --- The rules after the first block, run whether or not it ran.

bool LowTowardPartnersHonoursDummyLongSuitAceOut(bool& Done, Fact& f)
{
    if (PlanKeepF || !SolidTrumps || !HoldsAtLeast(CurSeat, f.Trumps, 2) || OwnTop(f.Trumps, 1) < kQueen) return false;
    if (OwnTop(f.Trumps, 2) >= kNine || TrumpsPlayed() != 0 || RankOf(f.Partner, CurSuit, 2) < kQueen || !PartnerMatchesLength()) return false;
    if (SideTrumpLen != 8 || !OppFirstBidByRHO() || OppFirstBidLevel() < '2' || !IsSuit(DummyShape.LongSuit)) return false;
    if (!LongSideSuitMissingAce() || ChosenSuit != DummyShape.LongSuit || HasMasterInOtherSideSuit(false, false)) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool TopWhenRhoBidPartnerHoldsHonours(bool& Done, Fact& f)
{
    if (PlanKeepF || !SolidTrumps || OwnTop(f.Trumps, 1) < kQueen || OwnTop(f.Trumps, 2) >= kQueen || TrumpsPlayed() != 0) return false;
    if (RankOf(f.Partner, CurSuit, 2) < kQueen || !PartnerMatchesLength() || SideTrumpLen != 8 || !OppFirstBidByRHO()) return false;
    if (OppFirstBidLevel() < '2') return false;
    return DecideHeldTop(Done);
}

bool LowToEntryPlanningPartnersRuff(bool& Done, Fact& f)
{
    if (PlanKeepF || !SolidTrumps || !HoldsExactly(CurSeat, f.Trumps, 1) || OwnTop(f.Trumps, 1) < kQueen) return false;
    if (TrumpsPlayed() != 0 || RankOf(f.Partner, f.Trumps, 3) < kJack || SideTrumpLen != 8 || SideTrumpHonourCount() < 4) return false;
    if (!LastVoidPartnerSingleton() || PartnerTopIsWinner(true) || !FindPartnerEntry(true)) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    const i32 saved = ChosenSuit;
    if (LastVoidPartnerSingleton()) {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = f.Partner;
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
    }
    ChosenSuit = saved;
    return true;
}

// Its plan is set whether or not the leader has a trump to lead; the group
// ends here either way.
bool SmallSlamDummyTrumpFinessePlan(bool& Done, Fact& f)
{
    if (f.CardsPlayed != 1 || DealtCountOf(f.Trumps) != 2 || DealtRankOf(f.Trumps, 1) < kQueen || DealtRankOf(f.Trumps, 2) >= kNine) return false;
    if (TrumpsPlayed() != 0 || f.IsDecl || ContractLevelChar() != '6' || PlanKeepF || !SolidTrumps || RankAccountedForInChosen(kJack)) return false;
    if (!AceOppPartnerSingleton() || PlayedCountOf(ChosenSuit) != 0) return false;
    const i32 second = SecondSingletonSuit(true);
    if (!IsSuit(second) || !HasMasterIn(second)) return false;
    const i32 l = DummyShape.LongSuit;
    if (!IsSuit(l) || OwnTop(l, 5) != kNine || !HoldsExactly(f.Partner, l, 1)) return false;
    ChosenSuit = f.Trumps;
    DecideLowestCard(Done);
    PlanHoldF = true;
    FinesseSuit = f.Trumps;
    LdToPartnerF = true;
    return true;
}

bool TwoOverOneCashAceOppositeSingleton(bool& Done, Fact&)
{
    if (PlanKeepF || !SideTwoOverOne() || !SolidTrumps || !AceOppPartnerSingleton() || PlayedCountOf(ChosenSuit) > 1) return false;
    const i32 second = SecondSingletonSuit(true);
    if (!IsSuit(second) || !HasMasterIn(second)) return false;
    return DecideHeldTop(Done);
}

bool LowOrTopPlanningRuffInLeadersVoid(bool& Done, Fact& f)
{
    if (PlanKeepF || OwnTop(f.Trumps, 1) < kQueen || OwnTop(f.Trumps, 2) >= kQueen || TrumpsPlayed() != 0) return false;
    if (RankOf(f.Partner, CurSuit, 3) < kJack || !PartnerMatchesLength() || SideTrumpLen != 8 || SideTrumpHonourCount() != 5) return false;
    if (!FindSideSuitPartnerVoid() || OwnTop(ChosenSuit, 1) == 0) return false;
    if (!FindVoidSideSuit() || PartnerTopIsWinner(true) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    PlanHoldF = false;
    const i32 cardSuit = ChosenSuit;
    if (FindVoidSideSuit()) PlanSuits[0] = ChosenSuit;
    // ChosenSuit goes back to the suit of the card chosen: the trumps, the
    // current suit here, unless an earlier finder left the current suit
    // elsewhere; then the card's own suit stays, so the slot never names a
    // card of another suit.
    ChosenSuit = cardSuit;
    PlanActiveF = true;
    return true;
}

constexpr RuleFn<Fact> kAfterBlockRules[] = {
    TopWhenRhoBidPartnerHoldsHonours,
    LowToEntryPlanningPartnersRuff,
    SmallSlamDummyTrumpFinessePlan,
    TwoOverOneCashAceOppositeSingleton,
    LowOrTopPlanningRuffInLeadersVoid,
};

bool GameLowInLongSharedSuitNotControlled(bool& Done, Fact& f)
{
    ChosenSuit = f.Trumps;
    if (f.CardsPlayed >= 4 || PlanKeepF || (ContractLevelChar() != '4' && ContractLevelChar() != '5') || !SolidTrumps || OwnTop(CurSuit, 1) == 0) return false;
    if (!SideHasMasterCard() || f.TrumpsGone || !f.MoreTrumps || SideTrumpLen != 8 || !FindSharedSuitLackingMaster(true)) return false;
    const i32 s = ChosenSuit;
    if (PlayedCountOf(s) != 0 || DealtCountOf(s) < 4 || !HoldsAtLeast(f.Partner, s, 4)) return false;
    if (DealtRankOf(s, 1) >= kJack || RankOf(f.Partner, s, 1) >= kJack || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

void TakeEntryFacts(Fact& f)
{
    f.Trumps = DealState.TrumpSuit;
    f.TrumpsGone = TrumpsAllAccounted();
    f.MoreTrumps = SideHasMoreTrumps();
    f.LedSuit = LastLeadSuit();
    f.Partner = PartnerSeat();
    f.IsDecl = IsDeclarer();
    f.PartnerRuffSuit = PartnerRuffedSuit();
    f.OppsOutSuit = BothOppsOutOfSomeSuit();
    f.MemoSuit = RememberedSuitForSide();
    CurSuit = f.LedSuit;
    f.CardsPlayed = CardsPlayedByCurSeat();
    CurSuit = ChosenSuit = f.Trumps;
    SideFirstBid(f.SideFirstBid);
}

} // namespace

DrawStep DrawTrumps2OpeningRules(bool& Decided, TDrawTrumpFacts& f)
{
    TakeEntryFacts(f);
    if (!Decided && IsTrumpSideLongSuit() && !OppLastTrumpBeatsOurs()) LongTrumpsBlock(Decided, f);

    if (!Decided) LowTowardPartnersHonoursDummyLongSuitAceOut(Decided, f);
    if (!Decided) ChosenSuit = f.Trumps;
    if (!Decided) FirstThatFiresUndecided(kAfterBlockRules, Decided, f);
    if (!Decided) GameLowInLongSharedSuitNotControlled(Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
