// The trump-drawing chain's side-suit leads while the side holds more
// trumps than the opponents have left: the side's masters and honour
// suits, the dummy's or partner's long suit, leads toward partner's
// singleton or winner, each with the plan it records. The block keeps the
// ChosenSuit the earlier blocks left: a rule that picks without naming a
// suit picks there.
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


bool SecondCardOfAceTenSuit(bool& Done, Fact& f)
{
    if (!BelowSlamContract() || f.CardsPlayed >= 3 || SideTrumpLen < 9 || !SolidTrumps || !IsSuit(CurSuit)) return false;
    if (!PlayedExactly(CurSuit, 4) || !f.MoreTrumps || !PartnerShortBesideEqualTops(f) || FindPartnerEntry(false)) return false;
    if (CountAces() != 2 || !OppFirstBidByRHO() || !FindAceSuitOppositeTenThree() || !DecideHeldTop(Done)) return false;
    // The second card, not the ace, goes toward partner's three.
    ChosenCardIdx = 2;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, false);
    return true;
}

bool SlamContinueDummysLongSuit(bool& Done, Fact& f)
{
    const i32 d = DummyShape.LongSuit;
    if (!AtSixLevel() || !SolidTrumps || !f.IsDecl || !IsSuit(d) || d == f.Trumps || !HoldsTopTrump(true)) return false;
    i32 x = 0;
    if (!CurSuitHeld() || !OppsHoldTrumpCount(1) || !PartnerTrumpsAndOneSuit(x) || x != d) return false;
    if (!SideDealtTopHonours(x, false) || Partners(f, x, 2) < kQueen || !HoldsExactly(CurSeat, x, 1)) return false;
    if (DealtCountOf(x) > 2 || PlayedAtLeast(x, 5) || LeadCard.Suit != x || PlayedRankOf(x, 1) != kQueen) return false;
    CurSuit = x;
    Decide(Done, ChooseLowOrTopCd() != 0);
    PlanSuits[0] = x;
    PlanActiveF = true;
    SetDeclarerLeadPlan(f.Partner, x, false);
    return true;
}

bool CashMasterOfLastSuitTowardSingleton(bool& Done, Fact& f)
{
    const i32 c = CurSuit, led = LeadCard.Suit;
    if (!f.MoreTrumps || !IsSuit(c) || !PartnerAtMostOne(f, c) || !OwnHoldsAtLeast(c, 2)) return false;
    if (!IsSuit(led) || led == c || OwnTop(led, 1) < kKing || OwnTop(led, 2) >= kJack) return false;
    if (!HoldsExactly(f.Partner, led, 1) || !HasMasterIn(led) || PlayedAtLeast(led, 5)) return false;
    ChosenSuit = led;
    return DecideHeldTop(Done);
}

bool SetUpDummysLongFitThroughGeneralRules(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (!f.MoreTrumps || !IsSuit(CurSuit) || !PartnerAtMostOne(f, CurSuit) || !SolidTrumps || SideTrumpLen >= 9) return false;
    if (!f.IsDecl || CurSuit != t || !BelowSlamContract() || SideTrumpHonourCount() != 3 || PlayedRankOf(t, 2) < kTen) return false;
    if (OwnTop(t, 2) < kTen || OwnTop(t, BidSeatTrumpLen()) >= Partners(f, t, 1)) return false;
    if (!IsSuit(d) || d != LongFitSuit || d == t || PlayedAtLeast(t, 8) || OwnTop(d, 2) < kNine) return false;
    if (CountSideNinesUp(d) < 4 || PlayedAtLeast(d, 1) || !OppOutOfCurSuit() || !PartnerLacksMasterOutside(d, false)) return false;
    PlanHoldF = false;
    PlanSuits[0] = d;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool LowBesidePartnersShortness(bool& Done, Fact& f)
{
    if (!f.MoreTrumps || !PartnerShortBesideEqualTops(f)) return false;
    return DecideLowestCard(Done);
}

bool SlamSingletonTowardWinnerLhoOut(bool& Done, Fact& f)
{
    if (!SlamContract() || SideTrumpLen != 8 || RankAccountedFor(kJack) || !SolidTrumps || !f.MoreTrumps) return false;
    if (!IsSuit(CurSuit) || Partners(f, CurSuit, 1) != 0 || !LhoOutOfTrumps() || !FindSideSingleton()) return false;
    if (CombinedChosenSuitLen() > 5 || OppOutOfSuitOf(ChosenSuit) || !PartnerTopIsWinner(true)) return false;
    return DecideLowestCard(Done);
}

bool OneTrumpOutTowardSuitMissingAK(bool& Done, Fact& f)
{
    if (!CurSuitHeld() || !SideHasMasterCard() || !f.IsDecl || !OppsHoldTrumpCount(1) || !f.MoreTrumps) return false;
    if (PartnerCardJustBelowChosen() || !BelowSlamContract() || !FindSuitMissingOnlyAK() || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool CashMasterOfSuitJustWon(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, w = WinnerMemo.Suit;
    if (!AdvancedLevel() || TrickMargin <= 1 || !OwnHoldsAtLeast(t, 1) || SideTrumpLen < 9) return false;
    if (WinnerMemo.Seat != CurSeat || !IsSuit(w) || w == t || !WinnerMemo.Flag || OppOutOfSuitOf(w)) return false;
    if (!IsTrumpSideLongSuit() || !HasMasterIn(w) || !HoldsExactly(f.Partner, w, 1)) return false;
    if (Partners(f, t, 1) == 0 || Partners(f, t, 1) >= kJack || !LhoOutOfTrumps()) return false;
    ChosenSuit = w;
    if (!DecideHeldTop(Done)) return false;
    PlanHoldF = false;
    SetDeclarerLeadPlan(CurSeat, w, false);
    return true;
}

bool SlamRunDummysLongSuitOneOut(bool& Done, Fact& f)
{
    const i32 d = DummyShape.LongSuit;
    if (!CurSuitHeld() || !AtSixLevel() || TrickMargin <= 1 || SideTrumpLen != 8 || !f.IsDecl) return false;
    if (!LowestCdOverDummyTop(true) || !OppsHoldTrumpCount(1) || !f.MoreTrumps || !NoSequenceHelpFromPartner()) return false;
    if (!IsSuit(d) || !HoldsAtLeast(f.Dummy, d, 5) || RankOf(f.Dummy, d, 1) < kKing || OwnTop(d, 1) < kKing) return false;
    if (DealtCountOf(d) > 2 || SolidTrumps || !RankAccountedFor(kQueen) || PlayedAtLeast(d, 1) || !SideHasMasterCard()) return false;
    ChosenSuit = d;
    if (!DecideHeldTop(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = d;
    PlanActiveF = true;
    // The seat of the plan stays as it was.
    LeadPlan.DeclSuit = d;
    LeadPlan.DeclMark = false;
    return true;
}

bool AfterRhosWeakTwoStartAKSuit(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (f.CardsPlayed < 5 || !OppsHoldTrumpCount(1) || !HasMasterCard() || !IsSuit(c) || !HoldsExactly(f.Partner, c, 1)) return false;
    if (TrickMargin <= 1 || f.OppSuit == kClubs || !OppFirstBidByRHO() || !OppOpenedWeakTwo() || !FindLongSuitSideAKNoQ()) return false;
    const i32 s = ChosenSuit;
    if (PlayedAtLeast(s, 1) || HoldsAtLeast(f.Partner, s, 3) || !OwnHoldsAtLeast(s, 3) || OwnTop(s, 3) >= kJack) return false;
    if (!DecideHeldTop(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, s, false);
    return true;
}

bool TwoOutTowardPartnersQueenThird(bool& Done, Fact& f)
{
    if (!f.MoreTrumps || !OppsHoldTrumpCount(2) || !HasMasterCard() || !HasTwoTopWinners() || !OppOutOfCurSuit()) return false;
    if (!OppsDefeatWith(1, false) || !PartnerShorterInSuit() || !EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 s = ChosenSuit;
    if (!OwnHoldsAtLeast(CurSuit, 2) || !PartnerTopIsWinner(true) || Partners(f, s, 3) != kQueen || PlayedAtLeast(s, 1)) return false;
    if (!IsChosenSuitSideLong() || !PartnerLacksMasterOutside(s, false) || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    return true;
}

bool WeakSuitTowardVoidPartnerOneTrump(bool& Done, Fact& f)
{
    if (!CurSuitHeld() || !f.IsDecl || !LowestCdOverDummyTop(true) || !f.MoreTrumps || !NoSequenceHelpFromPartner()) return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit != ShortWeakSuit || !HoldsExactly(f.Partner, f.Trumps, 1)) return false;
    if (!OwnHoldsAtLeast(ChosenSuit, 2) || !HasMasterIn(ChosenSuit)) return false;
    return DecideLowestCard(Done);
}

// The opponents' bidding leaves the suit to the side: their first bid was
// in another strain, or the left-hand opponent's second bid named it again.
bool OppsLeftTheSuitAlone(i32 s)
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    const WideChar strain = SuitToLetter(s);
    return strain != first.Strain || (strain == second.Strain && second.By == LhoLetter());
}

bool BelowFourTowardPartnersKing(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!CurSuitHeld() || !f.IsDecl || !LowestCdOverDummyTop(true) || !f.MoreTrumps || !NoSequenceHelpFromPartner()) return false;
    if (AreRanksEquivalentIn(OwnTop(c, 1), Partners(f, c, 1), c) || ContractLevelChar() >= '4' || TrickMargin <= 1) return false;
    if (!SolidTrumps || SideTrumpLen != 8 || !FindVoidSideSuit() || !FindLongSuitSideAKNoQ()) return false;
    const i32 s = ChosenSuit;
    if (PlayedAtLeast(s, 1) || RankAccountedForInChosen(kQueen) || DealtRankOf(s, 1) != kJack || DealtCountOf(s) < 2) return false;
    if (Partners(f, s, 2) != kKing || FindSuitToCash(s) == 0 || !OppFirstBidByLHO() || !OppsLeftTheSuitAlone(s)) return false;
    if (!DecideLowestCard(Done)) return false;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    return true;
}

constexpr RuleFn<Fact> kSideSuitRules[] = {
    SecondCardOfAceTenSuit,
    SlamContinueDummysLongSuit,
    CashMasterOfLastSuitTowardSingleton,
    SetUpDummysLongFitThroughGeneralRules,
    LowBesidePartnersShortness,
    SlamSingletonTowardWinnerLhoOut,
    OneTrumpOutTowardSuitMissingAK,
    CashMasterOfSuitJustWon,
    SlamRunDummysLongSuitOneOut,
    AfterRhosWeakTwoStartAKSuit,
    TwoOutTowardPartnersQueenThird,
    WeakSuitTowardVoidPartnerOneTrump,
    BelowFourTowardPartnersKing,
};

} // namespace

DrawStep SideSuitsTrumpsInControl(bool& Decided, TDrawTrumpFacts& f)
{
    FirstRuleThatFires(kSideSuitRules, Decided, f);
    return DrawStep::Next;
}

} // namespace kestrix
