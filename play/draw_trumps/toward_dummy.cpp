// The trump-drawing chain's leads toward dummy: low trumps while partner
// holds a long side suit, plans built on dummy's long suit and on partner's
// K-Q-J suit, and the declarer's play when its top card sits just above
// dummy's. The first rule that decides ends the group; the group of the
// trump ace with the king out ends it whatever it decides.
#include "core/play_state.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/draw_trumps/draw_trump_terms.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using Fact = TDrawTrumpFacts;

using draw_terms::TrumpsAreLongFit;
bool NoTrumpPlayed(const Fact& f) { return PlayedRankOf(f.Trumps, 1) == 0; }
bool TrumpsOutnumberDummys() { return BidSeatTrumpLen() > DummyTrumpLen(); }
// Dummy's top card of CurSuit ranks one below the leader's.
bool DummysTopJustBelow()
{
    const i32 mine = OwnRank(CurSuit, 1);
    return mine != 0 && DummyRank(CurSuit, 1) == mine - 1;
}

// Partner's Q-x or better with at most three cards of CurSuit, the leader
// dealt five or more.
bool PartnersMediumHolding()
{
    const i32 c = CurSuit;
    return PartnerRankOf(c, 1) >= kQueen && PartnerRankOf(c, 2) < kJack && !PartnerHoldsAtLeast(c, 4) && DealtCountOf(c) >= 5;
}

bool LowTrumpWhilePartnerHoldsDummysSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyLongSuit();
    if (!TrumpsAreLongFit(f) || CurSuit != t || !f.IsDecl || !IsSuit(d) || d == t || !PartnerHoldsAtLeast(d, 5)) return false;
    if (!CoverLedCd(true) || OppsHoldTopTrump() || !BelowSlamContract() || PartnerMatchesLength() || PartnerSameLenInSuit()) return false;
    return HoldsTopTrump(true) && DecideLowestCard(Done);
}

bool TopUnlessTheLongHandDucks(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!TrumpsAreLongFit(f) || !CoverLedCd(true) || ChooseTopCard(true) == 0) return false;
    const bool duck = AreRanksEquivalent(OwnRank(c, 1), PartnerRankOf(c, 1)) && !PartnerHoldsAtLeast(c, 3) && OwnHoldsAtLeast(c, 3);
    return draw_terms::DecideIfChosen(Done, !duck);
}

bool LowFromAceTowardPartnersQueenDoubleton(bool& Done, Fact& f)
{
    const i32 c = CurSuit;
    if (!TrumpsAreLongFit(f) || !IsSuit(c) || !HoldsExactly(CurPartner(), c, 2) || PartnerRankOf(c, 2) != kQueen || OwnRank(c, 1) != kAce) return false;
    return draw_terms::DecideIfChosen(Done, ChooseLowestCard(true) != 0);
}

bool StartLongSuitFromShortHonours(bool& Done, Fact& f)
{
    if (!BelowSlamContract() || !NoTrumpPlayed(f) || SideTrumpHonourCount() != 5 || SideTrumpLen != 8) return false;
    const i32 l = LongestSideLongSuit(true);
    if (!IsSuit(l) || DealtCountOf(l) != 2 || DealtRankOf(l, 1) < kTen || DealtRankOf(l, 2) >= kTen || PlayedCountOf(l) != 0) return false;
    if (SideDealtTopHonours(l, true) || !FindKQxSuit()) return false;
    const i32 k = ChosenSuit;
    if (PlayedCountOf(k) != 0 || !PartnerHoldsAtLeast(k, 1) || PartnerRankOf(k, 1) >= kQueen) return false;
    ChosenSuit = l;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

// The tests the two steps of the plan on partner's K-Q-J suit share; the
// suit is left in ChosenSuit.
bool PartnersKQJSuitPlan()
{
    if (!SolidTrumps || SideTrumpLen != 8 || !PartnersMediumHolding() || !FindKQJSuit(true)) return false;
    return DealtCountOf(ChosenSuit) <= 2 && PartnerLacksMasterOutside(ChosenSuit, false);
}

bool RuffPlanBeforePartnersKQJSuit(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !f.IsDecl || f.CardsPlayed >= 4 || !BelowSlamContract() || !NoTrumpPlayed(f) || SideTrumpHonourCount() < 4) return false;
    if (!PartnersKQJSuitPlan() || ChooseTopCard(true) == 0) return false;
    Done = true;
    RuffPlanF = true;
    SeatSuitMemo.Suit = f.Trumps;
    SeatSuitMemo.Seat = CurSeat;
    return true;
}

bool TopTrumpThenPartnersKQJSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!RuffPlanF || SeatSuitMemo.Suit != CurSuit || SeatSuitMemo.Seat != CurSeat || !f.IsDecl || f.CardsPlayed >= 4) return false;
    if (!BelowSlamContract() || PlayedRankOf(t, 1) < kQueen || PlayedRankOf(t, 5) != 0 || SideTrumpHonourCount() < 3) return false;
    if (!PartnersKQJSuitPlan() || OwnRank(t, 1) == 0) return false;
    const i32 k = ChosenSuit;
    PlanSuits[0] = k;
    SetDeclarerLeadPlan(CurSeat, k, true);
    PlanActiveF = true;
    RuffPlanF = false;
    ClearSeatSuitMemo();
    PlanHoldF = false;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool SingletonTowardPartnersKingThird(bool& Done, Fact& f)
{
    const i32 w = ShortWeakSuit;
    if (!AdvancedLevel() || !TrumpsAreLongFit(f) || !f.IsDecl || !DummysTopJustBelow() || CoverLedCd(true) || !TrumpsOutnumberDummys()) return false;
    if (f.CardsPlayed >= 4 || SideTrumpHonourCount() != 4 || RankAccountedForInSuit(f.Trumps, kAce) || SideTrumpLen != 8) return false;
    if (!PartnersMediumHolding() || !IsSuit(w)) return false;
    const i32 x = FirstSingletonSuit();
    if (!IsSuit(x) || x == w || PartnerRankOf(x, 2) != kKing || !PartnerHoldsAtLeast(x, 3) || HasMasterIn(x)) return false;
    if (!FindSharedSuitLackingMaster(true) || ChosenSuit != w || OwnRank(x, 1) == 0) return false;
    ChosenSuit = x;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool PlanInSuitOfLastLead(bool& Done, Fact& f)
{
    const i32 l = LeadCard.Suit;
    if (!TrumpsAreLongFit(f) || !f.IsDecl || f.CardsPlayed >= 4 || SideTrumpHonourCount() != 5 || SideTrumpLen < 8 || !BelowSlamContract()) return false;
    if (!NoTrumpPlayed(f) || !FindSharedSuitLackingMaster(true) || !IsSuit(l) || ChosenSuit == l || !HasMasterIn(l)) return false;
    if (PartnerHoldsAtLeast(l, 2) || !OwnHoldsAtLeast(l, 3) || PartnerRankOf(f.Trumps, 2) < kNine) return false;
    // The rule names the suit and the plan, not the card: the leader cashes
    // its master there, keeping the lead for the plan.
    PlanHoldF = false;
    ChosenSuit = l;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, l, true);
    SuitMemo = f.Trumps;
    return true;
}

bool LowInSuitOfLastLeadAtFour(bool& Done, Fact& f)
{
    const i32 l = LeadCard.Suit;
    if (!AdvancedLevel() || !TrumpsAreLongFit(f) || f.CardsPlayed != 1 || !f.IsDecl || SideTrumpHonourCount() != 5 || SideTrumpLen != 8) return false;
    if (ContractLevelChar() != '4' || !NoTrumpPlayed(f) || !FindSharedSuitLackingMaster(true)) return false;
    const i32 s = ChosenSuit;
    if (PartnerRankOf(s, 1) < kQueen || DealtCountOf(s) != 2 || CombinedSuitLenOf(s) != 6 || !IsSuit(l) || s == l) return false;
    if (!HasMasterIn(l) || !HoldsExactly(CurPartner(), l, 1) || !OwnHoldsAtLeast(l, 3) || !DummysTopJustBelow()) return false;
    if (CoverLedCd(true) || !TrumpsOutnumberDummys() || CombinedSuitLenOf(l) != 6) return false;
    ChosenSuit = l;
    ChosenCardIdx = OwnHeld(l);
    Done = true;
    return true;
}

bool LowOverDummysCardJustBelow(bool& Done, Fact& f)
{
    if (!TrumpsAreLongFit(f) || !f.IsDecl || !DummysTopJustBelow() || CoverLedCd(true) || !TrumpsOutnumberDummys()) return false;
    return draw_terms::DecideIfChosen(Done, ChooseLowestCard(true) != 0);
}

constexpr RuleFn<Fact> kTowardDummy[] = {
    LowTrumpWhilePartnerHoldsDummysSuit,
    TopUnlessTheLongHandDucks,
    LowFromAceTowardPartnersQueenDoubleton,
    StartLongSuitFromShortHonours,
    RuffPlanBeforePartnersKQJSuit,
    TopTrumpThenPartnersKQJSuit,
    SingletonTowardPartnersKingThird,
    PlanInSuitOfLastLead,
    LowInSuitOfLastLeadAtFour,
    LowOverDummysCardJustBelow,
};

// --- The trump ace with the king out.

bool AceWithKingOutGuard(const Fact& f)
{
    const i32 t = f.Trumps;
    if (!TrumpsAreLongFit(f) || !LowestCdOverDummyTop(true) || CoverLedCd(true) || !IsTrumpSideLongSuit() || RankAccountedFor(kKing)) return false;
    return OwnRank(t, 1) == kAce && PlayedRankOf(t, 3) == 0 && SideTrumpLen < 10;
}

void AceWithKingOut(bool& Done, const Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() == '6' && DealtCountOf(t) == 5 && !RankAccountedFor(kTen) && PartnerRankOf(CurSuit, 1) >= kJack
        && SideTrumpLen == 9 && FindPartnerEntry(false) && LongestSideLongSuit(true) == 0) {
        draw_terms::DecideIfChosen(Done, ChooseLowOrTopCd() != 0);
        return;
    }
    if (draw_terms::TricksCompleted() == 1 && ContractLevelChar() == '6' && HoldsExactly(CurPartner(), t, 2)
        && PartnerRankOf(t, PartnerTrumpCount()) < kJack && FindSideSingleton() && !HasMasterIn(ChosenSuit) && ChosenSuit != t
        && OppRuffedSuit() != ChosenSuit) {
        DecideLowestCard(Done);
        return;
    }
    if (FindPartnerEntry(false)) {
        DecideLowestCard(Done);
        return;
    }
    if (FindSideSuitPartnerVoid() && OwnRank(ChosenSuit, 1) < kJack && PlayedCountOf(ChosenSuit) < 9 && CombinedChosenSuitLen() < 6)
        DecideLowestCard(Done);
}

} // namespace

DrawStep TowardDummyLongSuit(bool& Decided, TDrawTrumpFacts& f)
{
    if (Decided) return DrawStep::Next;
    ChosenSuit = f.Trumps;
    for (RuleFn<Fact> rule : kTowardDummy)
        if (rule(Decided, f) && Decided) return DrawStep::Next;
    if (AceWithKingOutGuard(f)) {
        AceWithKingOut(Decided, f);
        return DrawStep::Next;
    }
    CurSuit = ChosenSuit = f.Trumps;
    return DrawStep::Next;
}

} // namespace kestrix
