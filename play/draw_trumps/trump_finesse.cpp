// The trump-drawing chain's trump finesse and partner-entry plans: the
// ace-queen of trumps crossing to partner's entry first, the leads toward
// the dummy's honour suit, the timing of a low trump once the ace has gone,
// plans handed to the general lead rules, and one rule that leaves the
// chain at once so that the caller's finesse rules choose the lead.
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


// --- The ace-queen of trumps: partner's entry first.

// Partner's queen second opposite the leader's nine or better: the top of
// the entry suit, a lead planned.
bool EntryTopBesidePartnersQueen(bool& Done, const Fact& f)
{
    const i32 c = CurSuit;
    if (Partners(f, c, 2) != kQueen || OwnTop(c, 2) < kNine || RankAccountedFor(kKing) || CombinedSuitLen() < 8) return false;
    if (!PartnerMatchesLength()) return false;
    PlanLeadF = true;
    DecideHeldTop(Done);
    return true;
}

bool EntryTopFromShortHonours(bool& Done, const Fact& f)
{
    const i32 c = CurSuit;
    if (OwnTop(c, 1) < kJack || OwnHoldsAtLeast(c, 3) || PlayedAtLeast(c, 1) || Partners(f, c, 2) != kQueen) return false;
    if (!SideDealtTopHonours(c, false) || CombinedSuitLen() < 7 || !PartnerMatchesLength()) return false;
    DecideHeldTop(Done);
    return true;
}

bool TrumpWithDummysLongSuitOppsAce(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (!BelowSlamContract() || !f.IsDecl || PlayedAtLeast(t, 1) || RankAccountedForInSuit(t, kKing) || !IsTrumpSideLongSuit()) return false;
    if (!IsSuit(ShortWeakSuit) || !IsSuit(d) || !FindPartnerEntry(false) || ChosenSuit == d) return false;
    if (!TrumpAceQueenForFinesse() || OpeningLdQKInChosenSuit()) return false;
    if (DealtRankOf(t, 1) != kAce || DealtRankOf(t, 2) != kTen || DealtCountOf(t) < 5 || Partners(f, t, 2) != kJack) return false;
    if (!HoldsAtLeast(f.Partner, d, 5) || !FindMarkedSuitOppsHoldRank(kAce) || ChosenSuit != d || OwnTop(d, 2) != kJack) return false;
    Done = true;
    CurSuit = t;
    // Decided before the card is picked: when the picker finds none, the
    // card stays the one last chosen, and a slot the leader no longer fills
    // gives way to its top card of the dummy's long suit.
    if (ChooseLowOrTopCd() == 0 && (!IsSuit(ChosenSuit) || OwnTop(ChosenSuit, ChosenCardIdx) == 0)) {
        ChosenSuit = d;
        ChosenCardIdx = 1;
    }
    return true;
}

bool LowTowardPartnersKQJSuit(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps;
    if (PlayedAtLeast(t, 2) || IsGameReached() || CombinedSuitLen() < 7 || !PartnerMatchesLength()) return false;
    const i32 s = ChosenSuit;
    if (PlayedAtLeast(s, 1) || DealtRankOf(s, 1) >= kQueen || Partners(f, s, 2) >= kQueen) return false;
    if (Partners(f, t, 2) < kEight && OwnTop(CurSuit, 2) < kEight) return false;
    if (SideDealtTopHonours(t, true) || SideTrumpLen >= 9) return false;
    if (SuitMemo == t && !PlanHoldF && IsSuit(PlanSuits[0]) && PlanSuits[0] == LeadPlan.DeclSuit) return false;
    if (!FindKQJSuit(true) || PlayedAtLeast(ChosenSuit, 1) || !ChooseLowestCd()) return false;
    Done = true;
    PlanHoldF = false;
    SuitMemo = t;
    SetDeclarerLeadPlan(f.Partner, ChosenSuit, false);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

using EntryStep = bool (*)(bool&, const Fact&);

bool AceQueenTrumpsToPartnersEntry(bool& Done, Fact& f)
{
    if (RankAccountedFor(kKing) || !IsTrumpSideLongSuit() || !IsSuit(ShortWeakSuit) || !TrumpAceQueenForFinesse()) return false;
    if (!FindPartnerEntry(false) || OpeningLdQKInChosenSuit()) return false;
    CurSuit = ChosenSuit;
    for (EntryStep step : {EntryTopBesidePartnersQueen, EntryTopFromShortHonours, TrumpWithDummysLongSuitOppsAce,
                           LowTowardPartnersKQJSuit})
        if (step(Done, f)) return true;
    Decide(Done, ChooseLowOrTopCd() != 0);
    return true;
}

// --- The dummy's honour suit.

bool LowTowardDummysHonourSuitFromSingleton(bool& Done, Fact& f)
{
    if (!f.IsDecl || !SideHasMasterCard() || !DummyTopTrumpOverLowTrump() || !f.MoreTrumps) return false;
    if (!FindSharedSuitLackingMaster(false) || OppsDefeatWith(1, false)) return false;
    if (!FindLongSuitWithTopHonours() || ChosenSuit != DummyShape.LongSuit) return false;
    const i32 s = ChosenSuit;
    if (!HoldsExactly(CurSeat, s, 1) || OwnTop(s, 1) <= Partners(f, s, 1)) return false;
    return DecideLowestCard(Done);
}

bool FreshLongSuitWhileDummyHasNoEntry(bool& Done, Fact& f)
{
    if (!f.IsDecl || !f.MoreTrumps || !IsTrumpSideLongSuit() || RankAccountedFor(kQueen) || !DummyTopTrumpOverLowTrump()) return false;
    if (!DummyLongSuitNoEntry() || !FindFreshLongSuitNoMaster()) return false;
    return DecideLowestCard(Done);
}

bool TowardDummysHonourSuitLeaderVoid(bool& Done, Fact& f)
{
    if (!f.IsDecl || !f.MoreTrumps || !DummyTopTrumpOverLowTrump() || !FindSharedSuitLackingMaster(false)) return false;
    if (OppsDefeatWith(1, false) || !FindLongSuitWithTopHonours() || ChosenSuit != DummyShape.LongSuit) return false;
    if (OwnTop(ChosenSuit, 1) != 0 || Partners(f, ChosenSuit, 1) == 0) return false;
    return Decide(Done, ChooseLowOrTopCd() != 0);
}

constexpr RuleFn<Fact> kEntryRules[] = {
    AceQueenTrumpsToPartnersEntry,
    LowTowardDummysHonourSuitFromSingleton,
    FreshLongSuitWhileDummyHasNoEntry,
    TowardDummysHonourSuitLeaderVoid,
};

// A finesse position in CurSuit early in the play: the caller's finesse
// rules choose the lead.
bool LeaveToFinesseRules(const Fact& f)
{
    return CurSuitHeld() && f.CardsPlayed <= 5 && f.IsDecl && f.MoreTrumps && HasFinessePositionInSuit();
}

// --- The low trump after the ace has gone, and the plans.

// The dealt hand holds four to six trumps with the ten fourth.
bool TenFourthFourToSixTrumps(const Fact& f) { return DealtRankOf(f.Trumps, 4) == kTen && DealtRankOf(f.Trumps, 7) == 0; }

bool LeaderWonTrumpLately(const Fact& f)
{
    return (WinnerMemo.Seat == CurSeat && WinnerMemo.Suit == f.Trumps) || (PrevWinnerMemo.Seat == CurSeat && PrevWinnerMemo.Suit == f.Trumps);
}

bool AfterTrumpAceToPartnersEntry(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!f.IsDecl || f.CardsPlayed >= 5 || SideTrumpLen != 8 || !TenFourthFourToSixTrumps(f) || RankAccountedFor(kJack)) return false;
    if (PlayedRankOf(t, 1) != kAce || PlayedAtLeast(t, 5) || !FindPartnerEntry(true) || FindDummyMasterSuit(ChosenSuit) == 0) return false;
    return DecideLowestCard(Done);
}

bool AfterSevenTrumpsToPartnersEntry(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!f.IsDecl || f.CardsPlayed >= 6 || !LeaderWonTrumpLately(f) || SideTrumpLen != 8 || !TenFourthFourToSixTrumps(f)) return false;
    if (RankAccountedFor(kJack) || PlayedRankOf(t, 1) != kAce || !PlayedExactly(t, 7) || OppsHoldTrumpCount(1)) return false;
    if (!FindPartnerEntry(true) || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    return true;
}

// Early, below slam, with no sequence help from partner and no long side
// suit: the guard the two plan rules share.
bool EarlyPlainPosition(const Fact& f)
{
    return f.CardsPlayed < 5 && BelowSlamContract() && CurSuitHeld() && NoSequenceHelpFromPartner() && LongestSideLongSuit(true) == 0;
}

bool HandOverWithTrumpsPlanned(bool& Done, Fact& f)
{
    if (!EarlyPlainPosition(f) || !f.MoreTrumps || SideTrumpLen > 7 || DealtRankOf(f.Trumps, 4) < kTen || RankAccountedFor(kAce))
        return false;
    PlanSuits[0] = f.Trumps;
    LaterLeadRules(Done);
    PlanHoldF = false;
    return true;
}

bool PlanTheAceSuitPartnerShort(bool& Done, Fact& f)
{
    if (!EarlyPlainPosition(f) || !f.IsDecl || !LowestCdOverDummyTop(true) || !f.MoreTrumps) return false;
    if (!PlanAceSuitPartnerShort()) return false;
    return DecideHeldTop(Done);
}

bool WeakSingletonForRuffOneTrumpOut(bool& Done, Fact& f)
{
    const i32 c = CurSuit, w = ShortWeakSuit;
    if (!CurSuitHeld() || !HasMasterCard() || !f.MoreTrumps || !HoldsExactly(f.Partner, c, 1) || !OwnHoldsAtLeast(c, 2)) return false;
    if (!IsSuit(w) || !HoldsExactly(CurSeat, w, 1) || Partners(f, w, 1) != 0 || HasMasterIn(w) || PlayedAtLeast(w, 8)) return false;
    if (!OppsHoldTrumpCount(1)) return false;
    ChosenSuit = w;
    return DecideHeldTop(Done);
}

bool SlamPlanAKQSuitThroughGeneralRules(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AtSixLevel() || SideTrumpLen != 8 || DealtRankOf(t, 5) < kNine || Partners(f, t, 1) < kNine) return false;
    if (!OppsHoldTrumpCount(1) || !f.MoreTrumps || !PartnerShortBesideEqualTops(f) || OppsHoldTopTrump()) return false;
    const i32 l = LongestSideLongSuit(true);
    if (l == 0 || !SideDealtTopHonours(l, false) || HoldsAtLeast(f.Partner, l, 4) || PlayedAtLeast(l, 1)) return false;
    if (PartnerLacksMasterOutside(l, false) || RankAccountedForInSuit(l, kJack)) return false;
    if (!FindVoidSideSuit() || Partners(f, ChosenSuit, 1) == 0 || PartnerTopIsWinner(true)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    PlanHoldF = false;
    LaterLeadRules(Done);
    return true;
}

bool TowardPartnersVoidAfterKingFell(bool& Done, Fact& f)
{
    const i32 d = DummyShape.LongSuit;
    if (!BelowSlamContract() || SideTrumpLen != 8 || !SolidTrumps || !f.MoreTrumps || !PartnerShortBesideEqualTops(f)) return false;
    if (!FindSideSuitPartnerVoid() || !IsSuit(d) || d == f.Trumps) return false;
    if (!HoldsAtLeast(f.Partner, d, 6) || Partners(f, d, 3) < kNine || DealtCountOf(d) > 1 || !RankAccountedFor(kNine)) return false;
    const i32 s = ChosenSuit;
    if (DealtCountOf(s) < 4 || PlayedRankOf(s, 2) != kKing || !PlayedAtLeast(s, 8) || HasMasterIn(s)) return false;
    if (!PartnerAceWeakSuitPlanUnmarked()) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kPlanRules[] = {
    AfterTrumpAceToPartnersEntry,
    AfterSevenTrumpsToPartnersEntry,
    HandOverWithTrumpsPlanned,
    PlanTheAceSuitPartnerShort,
    WeakSingletonForRuffOneTrumpOut,
    SlamPlanAKQSuitThroughGeneralRules,
    TowardPartnersVoidAfterKingFell,
};


} // namespace

DrawStep TrumpFinessePartnerEntryPlans(bool& Decided, TDrawTrumpFacts& f)
{
    if (Decided) return DrawStep::Next;
    ChosenSuit = f.Trumps;
    if (FirstRuleThatFires(kEntryRules, Decided, f)) return DrawStep::Next;
    if (LeaveToFinesseRules(f)) return DrawStep::Return;
    if (!FirstRuleThatFires(kPlanRules, Decided, f)) ChosenSuit = f.Trumps;
    return DrawStep::Next;
}

} // namespace kestrix
