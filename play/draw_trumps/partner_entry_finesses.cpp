// The trump-drawing chain's entries, finesses and ruffing leads: a group of
// slam and game plans on the dummy's long suit and partner's entries, then
// single rules on finesses, ducks and leads toward partner's ruffs, and two
// closing rules on a touching top sequence and partner's long suit.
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
#include "play/predicates/draw_trump_side_finders.h"
#include "play/predicates/dummy_reversal_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/side_suit_finders.h"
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


// The leader's low trump over the dummy's top trump, while no cover of the
// card led is on.
bool TrumpOverDummyNoCover() { return LowestCdOverDummyTop(true) && !CoverLedCd(true); }

// The leader's top two cards of CurSuit touch and partner's top card lies
// just below them.
bool TouchingTop(const Fact& f)
{
    const i32 c = CurSuit, top = OwnTop(c, 1), second = OwnTop(c, 2);
    return IsSuit(c) && second != 0 && second == top - 1 && Partners(f, c, 1) == second - 1;
}

// --- The slam and game plans on the dummy's long suit and partner's entries.

bool SlamRuffPlanWithDummysAKSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (!AtSixLevel() || Partners(f, t, 2) < kQueen || RankAccountedFor(kJack) || RankAccountedFor(kTen)) return false;
    if (!PlayedAtLeast(t, 4) || PlayedRankOf(t, 1) < kQueen || !IsSuit(d) || d == t) return false;
    if (!SideDealtTopHonours(d, true) || SideDealtTopHonours(d, false)) return false;
    if (Partners(f, d, 1) < kKing || Partners(f, d, 2) < kEight || OwnTop(d, 1) < kKing) return false;
    if (!VoidPartnerSingletonWithEntry()) return false;
    if (PartnerWinnerWhereVoid()) {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = f.Partner;
    }
    PlanSuits[0] = t;
    PlanActiveF = true;
    RuffPlanF = true;
    ChosenSuit = d;
    return DecideHeldTop(Done);
}

bool OneTrumpOutTowardPartnersRunningSuit(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !BelowSlamContract() || !OppsHoldTrumpCount(1) || !SideHasMasterCard()) return false;
    if (!FindSuitPartnerCanRun() || !FindRuffSuitForPartnerLowTrump()) return false;
    return DecideLowestCard(Done);
}

bool SlamEntryPlanForAKQSuit(bool& Done, Fact& f)
{
    if (!AtSixLevel() || SideTrumpLen != 9 || PlayedAtLeast(f.Trumps, 4) || !SolidTrumps || !TrumpsAreLongFit(f)) return false;
    if (!TrumpOverDummyNoCover() || !OppOutOfCurSuit() || !FindSharedSuitNoMaster() || !FindSideAKQSuitUnder(6)) return false;
    if (!HoldsExactly(CurSeat, ChosenSuit, 1) || !FindPartnerEntry(true)) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    if (FindSideAKQSuitUnder(6) && ChooseLowestCd()) Done = true;
    LastRuleSuit = ChosenSuit;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, false);
    return true;
}

bool MarkLowCardOfEqualToppedSuit(bool&, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !TrumpOverDummyNoCover()) return false;
    const i32 s = ChosenSuit;
    if (!PartnerAtMostOne(f, s) || !AreRanksEquivalent(OwnTop(s, 1), Partners(f, s, 1))) return false;
    if (SideSuitLenOf(s) + PlayedCountChosen() >= 12) return false;
    if (Partners(f, s, 1) >= kJack && OwnTop(s, 1) == kKing && s == f.Trumps) return false;
    // The card is noted for a later rule; the group ends undecided.
    ChosenCardIdx = BidSeatChosenSuitLen();
    return true;
}

bool LowToPartnersEntrySixTrumpsToTen(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || SideTrumpLen != 8 || PlayedAtLeast(t, 1) || CurSuit != t) return false;
    if (DealtCountOf(t) != 6 || DealtRankOf(t, 4) != kTen || !TrumpsAreLongFit(f) || !TrumpOverDummyNoCover()) return false;
    if (RankAccountedFor(kQueen) || !FindPartnerEntry(true) || !DecideLowestCard(Done)) return false;
    const i32 s = ChosenSuit;
    CurSuit = s;
    if (PlayedExactly(s, 4) && HoldsExactly(CurSeat, s, 1) && PartnerTopTwoAreWinners() && CombinedSuitLen() <= 6
        && !OppOutOfCurSuit())
        SetDeclarerLeadPlan(f.Partner, s, false);
    return true;
}

bool TowardKingSecondFromFiveWithTen(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!BelowSlamContract() || SideTrumpLen != 8 || !IsSuit(c) || Partners(f, c, 1) >= kTen) return false;
    if (!HoldsExactly(CurSeat, c, 5) || OwnTop(c, 5) != kTen || PlayedAtLeast(f.Trumps, 1) || !TrumpsAreLongFit(f)) return false;
    if (!TrumpOverDummyNoCover() || !FindVoidSideSuit() || !FindKingSecondSuit()) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kEntryPlanRules[] = {
    SlamRuffPlanWithDummysAKSuit,
    OneTrumpOutTowardPartnersRunningSuit,
    SlamEntryPlanForAKQSuit,
    MarkLowCardOfEqualToppedSuit,
    LowToPartnersEntrySixTrumpsToTen,
    TowardKingSecondFromFiveWithTen,
};

// --- Single rules on finesses, ducks and leads toward partner's ruffs.

// The slam position the two rules toward partner's entry share: nine
// trumps, four gone, the right-hand opponent out, both hands void in the
// weak suit, partner's trumps low, the leader's five and no long side suit.
bool SlamRhoOutOfTrumps(const Fact& f)
{
    const i32 t = f.Trumps, w = ShortWeakSuit;
    if (!AtSixLevel() || SideTrumpLen != 9 || !PlayedExactly(t, 4) || CurSuit != t || !TrumpsAreLongFit(f)) return false;
    if (!TrumpOverDummyNoCover() || !RhoOutOfTrumps() || !IsSuit(w) || OwnTop(w, 1) != 0 || Partners(f, w, 1) != 0) return false;
    return Partners(f, t, 1) < kTen && DealtCountOf(t) >= 5 && LongestSideLongSuit(true) == 0 && f.IsDecl;
}

bool SlamToPartnersEntryRhoOut(bool& Done, Fact& f)
{
    if (!SlamRhoOutOfTrumps(f) || !FindPartnerEntry(true) || OppOutOfSuitOf(ChosenSuit)) return false;
    return DecideLowestCard(Done);
}

bool SlamLateLastSideSuit(bool& Done, Fact& f)
{
    if (f.CardsPlayed < 9 || !SlamRhoOutOfTrumps(f) || !EitherHandTrumpsAndOneSideSuit()) return false;
    if (OwnHoldsAtLeast(ChosenSuit, 2) || !(HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true))) return false;
    return DecideLowestCard(Done);
}

bool LowOrTopTrumpLongSuitNoEntry(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = f.LongSuit;
    if (CurSuit != t || !TrumpsAreLongFit(f) || !TrumpOverDummyNoCover() || LongestSuitLen() < 6) return false;
    if (!IsSuit(l) || l == t || DealtRankOf(l, 2) != kKing || DealtRankOf(l, 4) < kTen) return false;
    if (!PartnerAtMostOne(f, l) || !HoldsAtLeast(f.Partner, t, 2) || LeaderEntrySuitExcept(t, l) != 0) return false;
    if (!Decide(Done, ChooseLowOrTopCd() != 0)) return false;
    if (Partners(f, t, 2) >= kJack && OwnTop(t, 1) >= kJack && !PartnerTopTwoAreWinners() && !HasTwoTopWinners())
        SetDeclarerLeadPlan(f.Partner, CurSuit, false);
    return true;
}

bool AfterLhosNineAgainstSmallHolding(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || f.CardsPlayed != 1 || SideTrumpLen != 9 || SolidTrumps || !BelowSlamContract()) return false;
    if (!TrumpsAreLongFit(f) || !TrumpOverDummyNoCover() || PlayedAtLeast(f.Trumps, 1)) return false;
    if (OpeningLd.Rank != kNine || OpeningLd.Suit == f.Trumps || OpeningLd.Leader != LhoLetter()) return false;
    const i32 led = LeadCard.Suit;
    if (!IsSuit(led) || PlayedRankOf(led, 1) != kAce || PlayedRankOf(led, 3) >= kJack || LastTrick[3].Rank < kJack) return false;
    if (!PartnerLacksMasterOutside(0, false) || CountAces() >= 4 || CountKings() >= 2) return false;
    TCallRec opp;
    OppFirstBid(opp);
    if (!IsBlankCallLetter(opp.By) || !FindPartnerKxShortSuit() || !DecideLowestCard(Done)) return false;
    PlanRecFlag = true;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, false);
    return true;
}

bool ThirdCardFromDummysWeakDoubleton(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (f.CardsPlayed != 1 || !TrumpsAreLongFit(f) || SideTrumpLen != 8 || !IsSuit(c) || DealtCountOf(c) != 5) return false;
    if (PlayedAtLeast(c, 1) || !BelowSlamContract() || SideTrumpHonourCount() != 5 || !RankAccountedFor(kNine)) return false;
    if (!LeaderAKQShortFit()) return false;
    const i32 d = DummyWeakDoubletonSideSuit();
    if (d == 0 || OwnTop(d, 1) >= kJack || DealtCountOf(d) != 3 || !PartnerLacksMasterOutside(0, false)) return false;
    // The third card as dealt; the rule leads it only while the leader still
    // holds a third card there, so no empty slot is named.
    if (OwnTop(d, 3) == 0) return false;
    ChosenSuit = d;
    ChosenCardIdx = 3;
    Done = true;
    PlanSuits[0] = d;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, d, false);
    PlanHoldF = false;
    return true;
}

bool TowardPartnersVoidTwoTricksDefeat(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || OwnTop(f.Trumps, 3) != kQueen || !TrumpOverDummyNoCover()) return false;
    if (!EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 s = ChosenSuit;
    if (!OwnHoldsAtLeast(s, 2) || PlayedAtLeast(s, 8) || OppOutOfSuitOf(s) || HasMasterIn(s)) return false;
    if (!PartnerAtMostOne(f, s) || Partners(f, f.Trumps, 1) == 0 || !OppsDefeatWith(2, false)) return false;
    return DecideLowestCard(Done);
}

bool LowWhenLongGoodSuitTopGone(bool& Done, Fact& f)
{
    const i32 g = LongGoodSuit;
    if (!TrumpsAreLongFit(f) || !IsSuit(g) || PlayedRankOf(g, 1) < kKing || LhoPointsShown() < 10) return false;
    if (!DecideLowestCard(Done)) return false;
    if (PlayedRankOf(g, 1) == kKing) FinesseSuit = f.Trumps;
    return true;
}

bool TopTrumpUnlessKingUnderPartnersJack(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !f.IsDecl || !TrumpOverDummyNoCover()) return false;
    const i32 d = DummyShape.LongSuit;
    if (f.CardsPlayed < 4 && IsSuit(d) && Partners(f, d, 3) == kQueen && OwnHoldsAtLeast(d, 1)
        && OwnHoldsAtLeast(f.Trumps, 6))
        return false;
    const i32 s = ChosenSuit;
    if (Partners(f, s, 1) >= kJack && OwnTop(s, 1) == kKing && s == f.Trumps && !IsGameReached()) return false;
    return Decide(Done, ChooseTopCard(true) != 0);
}

bool LowestWhenNotDummy(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || DummyIsToPlay() || CoverLedCd(true)) return false;
    return Decide(Done, ChooseLowestCard(true) != 0);
}

bool OneTrumpOutPlanWeakSharedSuit(bool& Done, Fact& f)
{
    if (DummyIsToPlay() || !BelowSlamContract() || SideTrumpLen < 9 || !IsSuit(CurSuit) || !PartnerAtMostOne(f, CurSuit)) return false;
    if (!f.MoreTrumps || !OppsHoldTrumpCount(1) || !SideHasMasterCard() || !PartnerTopIsWinner(false)) return false;
    if (!HasMasterCard() || !FindSharedSuitNoMaster()) return false;
    const i32 s = ChosenSuit;
    if (BidSeatChosenSuitLen() != 3 || OwnTop(s, 1) >= kTen || Partners(f, s, 1) >= kTen) return false;
    if (!HoldsExactly(f.Partner, s, 2) || PlayedAtLeast(s, 5) || OppsDefeatWith(2, false)) return false;
    if (FindSuitToCash(f.Trumps) != 0 || !PartnerLacksMasterOutside(f.Trumps, false) || !DecideLowestCard(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    PlanHoldF = false;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    return true;
}

bool AceOverPlayedKingTowardPartnersQueen(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!IsSuit(c) || PlayedRankOf(c, 1) != kKing || OwnTop(c, 1) != kAce) return false;
    if (!HoldsExactly(f.Partner, c, 1) || Partners(f, c, 1) != kQueen || !f.MoreTrumps) return false;
    return Decide(Done, ChooseLowOrTopCd() != 0);
}

bool LowFromQueenThirdTowardJack(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!CurSuitHeld() || !f.IsDecl || OwnTop(c, 3) != kQueen || Partners(f, c, 1) != kJack) return false;
    if (!HoldsAtLeast(f.Partner, c, 2) || !f.MoreTrumps || PartnerCardJustBelowChosen()) return false;
    return Decide(Done, ChooseLowestCard(true) != 0);
}

bool CashSideAKWithSolidTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || !PartnerTopIsWinner(false) || !IsTrumpSideLongSuit() || !SolidTrumps) return false;
    if (DealtRankOf(t, 5) != kNine || Partners(f, t, 1) < kTen || !FindAKxSuitPartnerDoubleton()) return false;
    return DecideHeldTop(Done);
}

bool TopOfTouchingSequenceThreeWinners(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!BelowSlamContract() || !PartnerTopIsWinner(false) || !IsTrumpSideLongSuit() || !SolidTrumps || !CurSuitHeld()) return false;
    if (!CoverLedCd(true) || !TouchingTop(f) || !PartnerShorterInSuit() || !HoldsAtLeast(f.Partner, c, 2)) return false;
    if (!HasThreeTopWinners() || OwnTop(c, 3) >= Partners(f, c, 1)) return false;
    return Decide(Done, ChooseTopCard(true) != 0);
}

bool TopTrumpNotingFinesse(bool& Done, Fact& f)
{
    if (!OwnHoldsAtLeast(CurSuit, 3) || !BelowSlamContract() || DealtRankOf(CurSuit, 4) != kJack || !IsTrumpSideLongSuit()) return false;
    if (!FindVoidSideSuit() || ChosenSuit != ShortWeakSuit || !SolidTrumps || !PartnerShorterInSuit()) return false;
    if (OppsDefeatWith(1, false) || !SideHasMasterCard() || !f.MoreTrumps || !OppsHoldTrumpCount(2)) return false;
    if (!FindFinesseTowardPartner(false)) return false;
    const i32 c = CurSuit;
    if (c == f.Trumps || OwnTop(c, 2) != kNine || !OwnHoldsAtLeast(c, 4)) return false;
    if (Partners(f, c, 3) != kJack || !HoldsExactly(f.Partner, c, 3)) return false;
    FollowUpLead.Suit = c;
    FollowUpLead.Seat = f.Partner;
    SetDeclarerLeadPlan(CurSeat, f.Trumps, false);
    ChosenSuit = f.Trumps;
    return DecideHeldTop(Done);
}

constexpr RuleFn<Fact> kSingleRules[] = {
    SlamToPartnersEntryRhoOut,
    SlamLateLastSideSuit,
    LowOrTopTrumpLongSuitNoEntry,
    AfterLhosNineAgainstSmallHolding,
    ThirdCardFromDummysWeakDoubleton,
    TowardPartnersVoidTwoTricksDefeat,
    LowWhenLongGoodSuitTopGone,
    TopTrumpUnlessKingUnderPartnersJack,
    LowestWhenNotDummy,
    OneTrumpOutPlanWeakSharedSuit,
    AceOverPlayedKingTowardPartnersQueen,
    LowFromQueenThirdTowardJack,
    CashSideAKWithSolidTrumps,
    TopOfTouchingSequenceThreeWinners,
    TopTrumpNotingFinesse,
};

// --- The closing rules on the top sequence and partner's long suit.

bool LowOrTopFromTouchingTop(bool& Done, Fact& f)
{
    if (!CurSuitHeld() || !CoverLedCd(true) || !TouchingTop(f) || !PartnerShorterInSuit()) return false;
    return Decide(Done, ChooseLowOrTopCd() != 0);
}

bool TowardPartnersLongSuit(bool& Done, Fact& f)
{
    if (Prefs.Basic || !IsTrumpSideLongSuit() || !OppOutOfCurSuit() || !CurSuitHeld()) return false;
    if (!PlanPartnerLongSuitWithEntry()) return false;
    if (EitherHandTrumpsAndOneSideSuit() && IsChosenSuitSideLong() && HasMasterIn(f.Trumps)) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    return true;
}

constexpr RuleFn<Fact> kClosingRules[] = {
    LowOrTopFromTouchingTop,
    TowardPartnersLongSuit,
};


} // namespace

DrawStep EntriesFinessesRuffingLeads(bool& Decided, TDrawTrumpFacts& f)
{
    if (Decided) return DrawStep::Next;
    FirstRuleThatFires(kEntryPlanRules, Decided, f);
    if (!Decided) ChosenSuit = f.Trumps;
    FirstRuleThatFires(kSingleRules, Decided, f);
    if (!Decided) CurSuit = ChosenSuit = f.Trumps;
    FirstRuleThatFires(kClosingRules, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
