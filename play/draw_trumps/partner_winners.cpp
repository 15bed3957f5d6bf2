// The trump-drawing chain's block on partner's winners while the side holds
// more trumps than the opponents: partner's two-suited hand, leads toward
// partner's runnable suits and entries, finesses toward partner with one
// trump out, plans in the side's long suits, and the rules that apply only
// while no plan is kept.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_terms.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/notrump/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/draw_trump_side_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/side_trump_tests.h"
#include "play/predicates/singleton_trump_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_fit_six_or_seven.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;
using namespace draw_terms;

// A seat's k-th card of a suit; a slot before the first counts as empty.
i32 SlotRank(i32 seat, i32 s, i32 k) { return k >= 1 ? RankOf(seat, s, k) : 0; }
// The declarer with the dummy's top trump over its low trumps: the leader
// cannot lead a trump over the dummy's.
bool DeclarerUnderDummysTrump(const Fact& f) { return CurSuitHeld() && f.IsDecl && !LowestCdOverDummyTop(true) && f.MoreTrumps; }

bool PartnerOutOfTrumpsTwoSuits(bool& Done, Fact& f)
{
    i32 a = 0, b = 0;
    if (!LhoOutOfTrumps() || Partners(f, f.Trumps, 1) != 0 || !f.MoreTrumps || !PartnerHoldsTwoSuits(a, b)) return false;
    const bool masterA = PartnerHoldsMasterIn(a);
    if (!(masterA || PartnerHoldsMasterIn(b)) || SkipLongFitF || !TrumpFitSixOrSevenLong() || !OppTopTrumpJackPlus()) return false;
    PlanSuits[0] = masterA ? a : b;
    LaterLeadRules(Done);
    return true;
}

bool TopCardWhenTopsNotEquals(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!CurSuitHeld() || !f.IsDecl || !LowestCdOverDummyTop(true) || !f.MoreTrumps || !NoSequenceHelpFromPartner()) return false;
    if (AreRanksEquivalentIn(OwnTop(c, 1), Partners(f, c, 1), c)) return false;
    return Decide(Done, ChooseTopCard(true) != 0);
}

bool SingletonHonourTowardPartnersAceSuit(bool& Done, Fact& f)
{
    if (Prefs.Basic || f.CardsPlayed >= 5 || !BelowSlamContract() || !HoldsAtLeast(f.Partner, f.Trumps, 3) || SideTrumpLen < 9) return false;
    if (!IsTrumpSideLongSuit() || !FindSingletonHonourOppositeAceFive()) return false;
    return DecideLowestCard(Done);
}

bool LeadForPartnersRuffWithLowTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Prefs.Basic || Partners(f, t, 1) == 0 || !IsTrumpSideLongSuit() || !PartnerShorterInSuit()) return false;
    if (SlotRank(f.Partner, t, PartnerTrumpCount()) >= kTen) return false;
    const i32 v = FirstPartnerVoidSuitHeld();
    if (v == 0 || v == t || PlayedAtLeast(v, 8) || !BelowSlamContract()) return false;
    if (f.CardsPlayed < 4 && PlayedAtLeast(v, 3) && v == FindKxDoubletonAceOut()) return false;
    CurSuit = v;
    Decide(Done, ChooseLowestCard(true) != 0);
    return true;
}

// The slam position of the two rules beside partner's singleton: all five
// trump honours, fewer than two trumps gone, the nine accounted for, the
// ace opposite partner's singleton untouched and no second singleton.
bool AceOppositePartnersSingleton(const Fact& f)
{
    if (PlanKeepF || SideTrumpHonourCount() != 5 || PlayedAtLeast(f.Trumps, 2) || !RankAccountedFor(kNine)) return false;
    return AceOppPartnerSingleton() && !PlayedAtLeast(ChosenSuit, 1) && SecondSingletonSuit(true) == 0;
}

bool SlamTrumpPlanAfterRhosOvercall(bool& Done, Fact& f)
{
    if (!AceOppositePartnersSingleton(f) || !HoldsTopTrump(true) || !SlamSingletonOvercallSuit()) return false;
    // The overcall test leaves ChosenSuit on the trumps: the leader's lowest
    // trump is led.
    const i32 low = BidSeatTrumpLen();
    ChosenSuit = f.Trumps;
    if (low < 1 || OwnTop(f.Trumps, low) == 0) return false;
    Done = true;
    ChosenCardIdx = low;
    PlanSuits[0] = f.Trumps;
    PlanActiveF = true;
    return true;
}

bool CashAceOppositePartnersSingleton(bool& Done, Fact& f)
{
    if (!AceOppositePartnersSingleton(f)) return false;
    return DecideHeldTop(Done);
}

bool TopOnWayToPartnersRunningSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || !CurSuitHeld() || !IsTrumpSideLongSuit() || !f.IsDecl || LowestCdOverDummyTop(true)) return false;
    if (!FindSuitPartnerCanRun() || OwnTop(t, 1) < kJack) return false;
    if (RankOf(f.Dummy, t, 2) == 0 && RankOf(f.Dummy, t, 1) >= OwnTop(t, 1)) return false;
    if (HoldsExactly(f.Partner, t, 2) && OwnHoldsAtLeast(t, 2) && AreRanksEquivalent(OwnTop(t, 1), Partners(f, t, 2))) return false;
    if (!PartnerTopIsWinner(false)) return false;
    return Decide(Done, ChooseTopCard(true) != 0);
}

bool PlanStrongSideSuitThroughGeneralRules(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || !CurSuitHeld() || !IsTrumpSideLongSuit() || !f.IsDecl || LowestCdOverDummyTop(true)) return false;
    if (!OppOutOfCurSuit() || !FindSuitPartnerCanRun()) return false;
    const i32 strong = FindStrongSideSuit();
    if (strong == 0) return false;
    if (SideTrumpLen == 8 && DealtCountOf(t) == 5 && !PlayedAtLeast(t, 4) && PlayedRankOf(t, 1) >= kQueen
        && SideTrumpHonourCount() == 4)
        return false;
    PlanSuits[0] = strong;
    LaterLeadRules(Done);
    PlanHoldF = false;
    return true;
}

bool CashAKQxInShortFit(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || f.CardsPlayed >= 5 || !IsTrumpSideLongSuit() || ContractLevelChar() >= '5') return false;
    if (!FindAKQxSuitShortFit() || !DecideHeldTop(Done)) return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    return true;
}

// One trump out, the leader with the top trump and a finesse toward partner.
bool OneTrumpOutFinessing(const Fact& f)
{
    return !OppsDefeatWith(1, false) && f.MoreTrumps && OppsHoldTrumpCount(1) && FindFinesseTowardPartner(false);
}

bool OneTrumpOutFinesseInLongSuit(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (ContractLevelChar() >= '5' || f.CardsPlayed >= 5 || !CurSuitHeld() || Partners(f, c, 1) == 0) return false;
    if (SlotRank(f.Partner, c, PartnerTrumpCount()) >= OwnTop(c, 1) || !HoldsTopTrump(false) || HasEntrySuitOutside(false)) return false;
    if (!OneTrumpOutFinessing(f)) return false;
    const i32 l = CurSuit;
    if (l != f.LongSuit || !OwnHoldsAtLeast(l, 5) || OwnTop(l, 1) < kJack) return false;
    if (!HoldsAtLeast(f.Partner, l, 3) || Partners(f, l, 2) < kJack || PlayedAtLeast(l, 1) || SideDealtTopHonours(l, false)) return false;
    if (!Decide(Done, ChooseLowOrTopCd() != 0)) return false;
    FinesseSuit = CurSuit;
    LdToPartnerF = true;
    return true;
}

bool OneTrumpOutCashTopTrumpFirst(bool& Done, Fact& f)
{
    if (!CurSuitHeld() || !HoldsTopTrump(false) || !(HasEntrySuitOutside(false) || PartnerLengthUnderLeaderTop())) return false;
    if (!OneTrumpOutFinessing(f)) return false;
    ChosenSuit = f.Trumps;
    return DecideHeldTop(Done);
}

bool OneTrumpOutBySuitRules(bool& Done, Fact& f)
{
    if (TrickMargin <= 0 || !CurSuitHeld() || OppsDefeatWith(1, false) || !SideHasMasterCard() || !f.MoreTrumps) return false;
    if (!OppsHoldTrumpCount(1) || !FindFinesseTowardPartner(false) || CurSuit == f.Trumps) return false;
    LeadCdInSuitRules(Done);
    return true;
}

bool DangerHonourSuitTowardPartnersVoid(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || f.CardsPlayed >= 5 || !f.MoreTrumps || !OppsDefeatWith(1, false) || LowestCdOverDummyTop(true)) return false;
    if (!IsTrumpSideLongSuit() || !SideDealtTopHonours(CurSuit, false) || RankAccountedFor(kTen) || !FindWeakSideSuit()) return false;
    if (Partners(f, ChosenSuit, 1) == 0 || Partners(f, ChosenSuit, 1) >= kTen) return false;
    if (!FindLongSuitWithTopHonours() || !FindSideSuitPartnerVoid() || !DecideLowestCard(Done)) return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, true);
    return true;
}

bool PartnerOneTrumpTowardVoidInLongSuit(bool& Done, Fact& f)
{
    if (PlanKeepF || !HoldsExactly(f.Partner, f.Trumps, 1) || SideHasMasterCard() || LowestCdOverDummyTop(true)) return false;
    if (!f.MoreTrumps || !FindPartnerEntry(false) || !IsChosenSuitSideLong() || !FindSideSuitPartnerVoid()) return false;
    if (!OwnHoldsAtLeast(ChosenSuit, 2) || OwnTop(ChosenSuit, 1) >= kJack) return false;
    return DecideLowestCard(Done);
}

bool OneTrumpOutTowardPartnersRunningSuit(bool& Done, Fact& f)
{
    if (PlanKeepF || !CurSuitHeld() || !f.MoreTrumps || !SideHasMasterCard() || !OppsHoldTrumpCount(1)) return false;
    if (!IsSuit(PlanSuits[0]) || PlanSuits[0] == CurSuit || !PartnerRunSuitFewWinners() || PlanSuits[0] != ChosenSuit) return false;
    const i32 s = ChosenSuit;
    if (WinnerMemo.Suit == s && WinnerMemo.Seat == CurSeat && OwnTop(s, 1) == kAce) return false;
    return DecideLowestCard(Done);
}

bool DangerTowardVoidFromQueenThird(bool& Done, Fact& f)
{
    if (PlanKeepF || !DeclarerUnderDummysTrump(f) || !SideHasMasterCard() || !OppsDefeatWith(1, false)) return false;
    if (!FindQueenThirdSuitPartnerVoid()) return false;
    return DecideLowestCard(Done);
}

bool SolidTrumpsJackGoneTowardRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (PlanKeepF || !SolidTrumps || f.CardsPlayed >= 5 || SideTrumpLen < 9 || CurSuit != t || !RankAccountedFor(kJack)) return false;
    if (!PlayedAtLeast(t, 4) || !CurSuitHeld() || !f.IsDecl || !f.MoreTrumps || !PartnerTopIsWinner(false)) return false;
    if (Partners(f, t, 2) < kQueen || !FindSideSuitPartnerVoid() || !PlayedAtLeast(ChosenSuit, 4)) return false;
    if (IsSuit(d) && d != t && RankOf(f.Dummy, d, 4) == kJack) return false;
    if (!DecideLowestCard(Done)) return false;
    SeatSuitMemo.Suit = t;
    SeatSuitMemo.Seat = f.Partner;
    return true;
}

bool TopFromShortHonourHolding(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (PlanKeepF || !SolidTrumps || OwnTop(c, 1) < kJack || DealtCountOf(c) > 2 || !f.IsDecl) return false;
    if (LowestCdOverDummyTop(true) || !f.MoreTrumps) return false;
    return Decide(Done, ChooseTopCard(true) != 0);
}

bool SlamCashBesidePartnersSingleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (PlanKeepF || !AtSixLevel() || !SolidTrumps || !CurSuitHeld() || DealtCountOf(CurSuit) > 2 || !f.IsDecl) return false;
    if (PlayedAtLeast(CurSuit, 4) || !LhoOutOfTrumps() || LowestCdOverDummyTop(true) || !f.MoreTrumps) return false;
    if (!FindSideSuitPartnerVoid() || !LastPartnerSideSingleton(CurSeat) || OwnTop(ChosenSuit, 1) != kAce) return false;
    const i32 l = LongestSideLongSuit(true);
    if (l == 0 || !HoldsAtLeast(f.Partner, l, 5) || Partners(f, l, 3) < kEight || OwnTop(l, 3) < kTen || DealtCountOf(l) > 3)
        return false;
    ChosenSuit = l;
    if (!DecideHeldTop(Done)) return false;
    RuffPlanF = true;
    PlanSuits[0] = t;
    SetDeclarerLeadPlan(f.Partner, t, false);
    return true;
}

bool PartnerHoldsTrumpAceKingOut(bool& Done, Fact& f)
{
    if (TrickMargin <= 0 || PlanKeepF || OwnTop(CurSuit, 2) != kJack || !f.IsDecl || Partners(f, f.Trumps, 1) != kAce) return false;
    if (!f.MoreTrumps || RankAccountedFor(kKing) || PlayedAtLeast(f.Trumps, 1)) return false;
    // The top card of ChosenSuit as the earlier rules left it, only while the
    // leader holds a card there.
    return DecideHeldTop(Done);
}

bool TwoSuitedLeaderCashKingSecondSuit(bool& Done, Fact& f)
{
    if (PlanKeepF || !DeclarerUnderDummysTrump(f) || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (!HoldsExactly(CurSeat, s, 3) || OwnTop(s, 2) != kKing || !HoldsAtLeast(f.Partner, s, 3) || Partners(f, s, 1) >= kTen) return false;
    if (PlayedAtLeast(s, 4) || !DecideHeldTop(Done)) return false;
    PlanSuits[0] = s;
    return true;
}

bool AfterTrumpWinCashTowardTwoWinners(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (TrickMargin <= 0 || PlanKeepF || !CurSuitHeld() || !f.IsDecl || !PartnerTopIsWinner(false) || !f.MoreTrumps) return false;
    if (WinnerMemo.Suit != f.Trumps || WinnerMemo.Seat != CurSeat || !WinnerMemo.Flag || !SideFourTrumpsTenUp()) return false;
    if (!AreRanksEquivalent(Partners(f, c, 2), OwnTop(c, 1))) return false;
    if (FindSuitToCash(c) != 0 && HasTwoTopWinnersInChosenSuit()) return false;
    if (!HasTrumpsAndOneSideSuit(true) || !PartnerTopIsWinner(true) || !PartnerHasTwoTopWinnersInChosenSuit()) return false;
    return Decide(Done, ChooseTopCard(true) != 0);
}

bool AfterSideOvercallTowardPartnersQJ(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (PlanKeepF || !PlayedAtLeast(t, 4) || SideTrumpLen != 8 || !SolidTrumps || !DeclarerUnderDummysTrump(f)) return false;
    if (DealtRankOf(t, 4) != kTen || !OppFirstBidByLHO() || IsBlankCallLetter(SideOvercaller()) || SideHCPOfCurSeat() < 25) return false;
    if (!DummyTopTrumpOverLowTrump() || FindPartnerEntry(false) || !FindAxOppositeQJSuit() || !DecideHeldTop(Done)) return false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool FinesseSuitWithPartnersWinnerElsewhere(bool& Done, Fact& f)
{
    if (PlanKeepF || !DeclarerUnderDummysTrump(f) || !EitherHandTrumpsAndOneSideSuit() || PlayedAtLeast(ChosenSuit, 1)) return false;
    if (!PartnerTopIsWinner(true) || !FindFinesseTowardPartner(true)) return false;
    ChosenSuit = CurSuit;
    if (!DecideHeldTop(Done)) return false;
    FinesseSuit = CurSuit;
    return true;
}

bool OneTrumpOutCashLongSuitKingOut(bool& Done, Fact& f)
{
    if (!BelowSlamContract() || PlanKeepF || SideTrumpLen <= 8 || !SolidTrumps || !CurSuitHeld() || !f.IsDecl) return false;
    if (LowestCdOverDummyTop(true) || !OppsHoldTrumpCount(1) || !f.MoreTrumps || !HoldsTopTrump(false) || !HoldsTopTrump(true)) return false;
    if (!LhoOutOfTrumps() || !LongestMarkedSuitOppsHoldRank(kKing)) return false;
    const i32 s = ChosenSuit;
    if (PlayedAtLeast(s, 1) || HoldsAtLeast(f.Partner, s, 3) || OppsDefeatWith(2, false) || !DecideHeldTop(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool ShortOfGameWeakSingletonForRuff(bool& Done, Fact& f)
{
    if (PlanKeepF || !DeclarerUnderDummysTrump(f) || !FindWeakSideSuit()) return false;
    const i32 s = ChosenSuit;
    if (!HoldsExactly(CurSeat, s, 1) || Partners(f, s, 1) != 0 || !HoldsTopTrump(true) || IsGameReached()) return false;
    if (FindPartnerEntry(false)) return false;
    return DecideLowestCard(Done);
}

bool SlamEightTrumpsTowardPartnersAKQ(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (PlanKeepF || !IsSuit(c) || Partners(f, c, 2) != kEight) return false;
    const bool nineFifth = OwnTop(c, 5) == kNine && !PlayedAtLeast(c, 1);
    const bool tenFourth = OwnTop(c, 4) == kTen && PlayedRankOf(c, 1) == kNine;
    if (!(nineFifth || tenFourth) || SideTrumpLen != 8 || !AtSixLevel() || !f.MoreTrumps || FindSuitToCash(c) != 0) return false;
    if (!FindVoidSideSuit() || Partners(f, ChosenSuit, 1) == 0) return false;
    if (!FindSideSuitPartnerVoid() || !OwnHoldsAtLeast(ChosenSuit, 1)) return false;
    if (!FindWeakSideSuit() || !HoldsTopTrump(true) || !FindOtherSideAKQSuit() || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

constexpr RuleFn<Fact> kPartnerWinnerRules[] = {
    PartnerOutOfTrumpsTwoSuits,
    TopCardWhenTopsNotEquals,
    SingletonHonourTowardPartnersAceSuit,
    LeadForPartnersRuffWithLowTrumps,
    SlamTrumpPlanAfterRhosOvercall,
    CashAceOppositePartnersSingleton,
    TopOnWayToPartnersRunningSuit,
    PlanStrongSideSuitThroughGeneralRules,
    CashAKQxInShortFit,
    OneTrumpOutFinesseInLongSuit,
    OneTrumpOutCashTopTrumpFirst,
    OneTrumpOutBySuitRules,
    DangerHonourSuitTowardPartnersVoid,
    PartnerOneTrumpTowardVoidInLongSuit,
    OneTrumpOutTowardPartnersRunningSuit,
    DangerTowardVoidFromQueenThird,
    SolidTrumpsJackGoneTowardRuff,
    TopFromShortHonourHolding,
    SlamCashBesidePartnersSingleton,
    PartnerHoldsTrumpAceKingOut,
    TwoSuitedLeaderCashKingSecondSuit,
    AfterTrumpWinCashTowardTwoWinners,
    AfterSideOvercallTowardPartnersQJ,
    FinesseSuitWithPartnersWinnerElsewhere,
    OneTrumpOutCashLongSuitKingOut,
    ShortOfGameWeakSingletonForRuff,
    SlamEightTrumpsTowardPartnersAKQ,
};

} // namespace

DrawStep PartnerWinnersKeptPlan(bool& Decided, TDrawTrumpFacts& f)
{
    if (Decided) return DrawStep::Next;
    ChosenSuit = f.Trumps;
    FirstRuleThatFires(kPartnerWinnerRules, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
