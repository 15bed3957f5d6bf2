// The last rules of the declaring side's second notrump lead cascade:
// dummy's long suit set up, the planned suit handed to the later lead rules
// and their choice revised, then partner's entries and a few suit-specific
// leads before the cascade gives up without a decision.
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/notrump/find_partner_ak_or_aq_suit.h"
#include "play/notrump/further_nt_lead_frame.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/find_side_bid_honour_suit.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TFurtherNTLeadFrame;

bool PartnerIsDummy(const F& f) { return f.Partner == DummySeat(); }

// ---- Block C ----

// Dummy's long suit, partner void there and a sixth card dealt: its top
// card sets it up.
void SetUpDummysLongSuit(bool& Done, const F& f)
{
    const i32 l = DummyLongSuit();
    if (Done || TrickMargin <= 0 || !ContractLevelBelow('4') || !IsSuit(PlanSuits[0]) || !DummyIsToPlay()) return;
    if (!IsSuit(l) || HoldsAtLeast(f.Partner, l, 1) || CurSuit != l || OwnRank(l, 1) < kTen || DealtRankOf(l, 6) == 0) return;
    if (PlayedAtLeast(l, 8) || !CanEstablishSuit() || ChooseTopCard(true) == 0) return;
    Done = true;
}

// ---- Block D: the later lead rules' planned lead and its revision ----
// Each rule returns true when it fires (block D ends).
using Revision = bool (*)(bool&, const F&, i32 planned);

// One trick to spare in the long fit, the left-hand opponent out of it and
// two more tricks beating the contract: low, and the plan is dropped.
bool DuckLongFitOneTrickSpare(bool& Done, const F&, i32)
{
    const i32 c = ChosenSuit;
    if (TrickMargin != 1 || PlayedAtLeast(c, 4) || LongFitSuit != c || !HasMasterIn(c) || HasTwoTopWinnersInChosenSuit())
        return false;
    if (PartnerTopIsWinner(false) || !LhoOutOfSuitOf(c) || !OppsDefeatWith(2, false) || !DecideLowestCard(Done)) return false;
    PlanSuits[0] = 0;
    return true;
}

// The K-x-x plan against the jack with the leader's ten second: low to
// partner's entry, and partner leads the planned suit.
bool KxxPlanFromPartnersSide(bool& Done, const F& f, i32 planned)
{
    if (!PlanKxxOppJackSuit() || OwnRank(ChosenSuit, 2) != kTen || OwnHoldsAtLeast(ChosenSuit, 4)) return false;
    if (!FindPartnerEntry(true) || !DecideLowestCard(Done)) return false;
    SetDeclarerLeadPlan(f.Partner, planned, true);
    return true;
}

// A small slam continuing the planned suit, partner's bare ten or better
// there and the queen out behind the left-hand opponent: low.
bool SlamDuckToPartnersBareHonour(bool& Done, const F& f, i32 planned)
{
    const i32 c = ChosenSuit;
    if (f.PrevSuit != planned || ContractLevelChar() != '6' || OppsDefeatWith(1, false) || !HasMasterCard()) return false;
    if (PlayedAtLeast(c, 7) || LhoOutOfChosenSuit() || !OppOutOfSuitOf(c)) return false;
    if (!HoldsExactly(f.Partner, c, 1) || RankOf(f.Partner, c, 1) < kTen || RankAccountedForInChosen(kQueen)) return false;
    return DecideLowestCard(Done);
}

// At trick 2, dummy's long strong suit opposite the leader's short honours
// with no master outside: the planned lead is dropped.
bool DropPlanIntoDummysStrongSuit(bool& Done, const F& f, i32)
{
    const i32 c = ChosenSuit;
    if (!Done || f.CardsPlayed != 1 || !BelowSixLevel() || !PartnerIsDummy(f)) return false;
    if (RankOf(f.Partner, c, 5) < kEight || RankOf(f.Partner, c, 3) < kTen || OwnRank(c, 2) < kTen || OwnHoldsAtLeast(c, 3)) return false;
    if (CountSideNinesUp(c) != 6 || !PartnerLacksMasterOutside(c, false)) return false;
    PlanSuits[0] = 0;
    Done = false;
    return true;
}

// Late, with tricks to spare: dummy's long fit with the leader's master
// becomes the plan instead, its top card chosen for the later rules.
bool SwitchPlanToDummysLongFit(bool& Done, const F& f, i32)
{
    const i32 s = CurSuit;
    if (!Done || TrickMargin <= 1 || f.CardsPlayed < 5 || !BelowSixLevel() || !PartnerIsDummy(f)) return false;
    if (!IsSuit(LongFitSuit) || LongFitSuit == ChosenSuit || LongFitSuit != s || DummyLongSuit() != s) return false;
    if (!HoldsAtLeast(f.Partner, s, 5) || !PlayedAtLeast(s, 4) || !HasMasterIn(s) || !OwnHoldsAtLeast(s, 2) || HasTwoTopWinners()) return false;
    if (RankAccountedFor(kQueen) || !IsCurSuitSideLong()) return false;
    PlanSuits[0] = s;
    ChosenCardIdx = 1;
    ChosenSuit = s;
    Done = false;
    return true;
}

// Partner short in the plan suit: the leader's A-K doubleton beside
// partner's Q-x-x becomes the new plan, its top card led.
bool UnblockAKDoubletonAsPlan(bool& Done, const F& f, i32)
{
    if (!Done || HoldsAtLeast(f.Partner, PlanSuits[0], 2)) return false;
    const i32 r = AKDoubletonShortFitSuit();
    if (!IsSuit(r) || !PartnerTopIsWinner(true) || RankOf(f.Partner, r, 1) != kQueen || !HoldsAtLeast(f.Partner, r, 3)) return false;
    if (!PartnerLacksMasterOutside(ChosenSuit, false) || !OwnHoldsAtLeast(r, 1)) return false;
    ChosenCardIdx = 1;
    ChosenSuit = r;
    SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    return true;
}

// Early, no plan and dummy's long suit blocked by the top honours played:
// the leader's last card of partner's singleton winner suit instead.
bool LastCardToPartnersSingleton(bool& Done, const F& f, i32)
{
    const i32 c = ChosenSuit, slot = ChosenCardIdx;
    if (!Done || TrickMargin <= 0 || f.CardsPlayed > 3 || !BelowSixLevel() || PlanKxxOppJackSuit() || PlanSuits[0] != 0) return false;
    if (!PartnerIsDummy(f) || DummyLongSuit() != c || FindSuitToCash(c) != 0 || RankOf(f.Partner, c, 1) < kJack || OwnRank(c, 1) < kKing)
        return false;
    if (CountSideNinesUp(c) != 2 || PlayedRankOf(c, 1) < kKing || SideDealtTopHonours(c, false)) return false;
    if (!LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    if (PartnerTopIsWinner(true) && AreRanksEquivalentIn(RankOf(f.Partner, s, 1), OwnRank(s, 1), s) &&
        OwnRank(s, BidSeatChosenSuitLen()) != 0) {
        ChosenCardIdx = BidSeatChosenSuitLen();
        return true;
    }
    // The singleton's suit is no lead here: the later rules' card stands.
    ChosenSuit = c;
    ChosenCardIdx = slot;
    return false;
}

// Dummy's K-x-x plan with the long suit still to cash: the later rules'
// card is dropped, the lowest card left chosen.
bool DropKxxPlanLeadFromDummy(bool& Done, const F& f, i32)
{
    const i32 c = ChosenSuit;
    if (!Done || f.CardsPlayed >= 3 || !PlanKxxOppJackSuit() || PlanSuits[0] != c || CurSeat != DummySeat()) return false;
    if (DummyLongSuit() != c || FindSuitToCash(c) != 0 || RankOf(f.Partner, c, 2) < kEight || RankOf(f.Partner, c, 1) < kNine) return false;
    if (CountSideNinesUp(c) != 5 || SideDealtTopHonours(c, false) || !ChooseLowestCd()) return false;
    Done = false;
    return true;
}

constexpr Revision kPlannedLeadRules[] = {
    DuckLongFitOneTrickSpare,     KxxPlanFromPartnersSide,   SlamDuckToPartnersBareHonour, DropPlanIntoDummysStrongSuit,
    SwitchPlanToDummysLongFit,    UnblockAKDoubletonAsPlan,  LastCardToPartnersSingleton,  DropKxxPlanLeadFromDummy,
};

void PlannedLeadBlock(bool& Done, const F& f)
{
    if (Done || !Prefs.Advanced || TrickMargin <= 0 || !ContractLevelBelow('7')) return;
    if (!IsSuit(PlanSuits[0]) && !PlanKxxOppJackSuit()) return;
    LaterLeadRules(Done);
    const i32 planned = ChosenSuit;
    if (!IsSuit(planned)) return;
    for (Revision rule : kPlannedLeadRules) {
        const i32 suit = ChosenSuit, slot = ChosenCardIdx;
        const bool heldBefore = Done && NamedCardHeld();
        const bool fired = rule(Done, f, planned);
        // A decided lead keeps naming a card the leader holds.
        if (heldBefore && Done && !NamedCardHeld()) ChosenSuit = suit, ChosenCardIdx = slot;
        if (fired) return;
    }
}

// ---- Block E ----

// The plan suit partner alone holds, partner's single entry and nothing
// to cash: into the entry, the top card from a doubleton that must unblock.
void IntoPartnersSingleEntry(bool& Done, const F& f)
{
    const i32 p = PlanSuits[0];
    if (Done || !Prefs.Advanced || !IsSuit(p) || !HoldsAtLeast(f.Partner, p, 1) || OwnHoldsAtLeast(p, 1) || !PartnerHasSingleEntry()) return;
    const i32 entry = ChosenSuit;
    if (ChooseCashingSuit(false)) return;
    CurSuit = ChosenSuit = entry;
    const i32 m = OwnRank(CurSuit, 1);
    if (HoldsExactly(CurSeat, CurSuit, 2) &&
        (HasMasterCard() || (PartnerTopIsWinner(false) && RankOf(f.Partner, CurSuit, 1) == m + 1))) {
        DecideHeldTop(Done);
        return;
    }
    DecideLowestCard(Done);
}

// The queen and jack split with the king out: low, and the lead stands
// only below a slam (a slam leaves the card for the later rules).
void LowInQJSplitSuit(bool& Done, const F&)
{
    if (Done || !Prefs.Advanced || !FindQJSplitKingOut() || !ChooseLowestCd()) return;
    if (BelowSixLevel()) Done = true;
}

// A side suit bid with partner's master over the leader's low second, a
// long side suit missing its ace with the ten fourth: partner's A-K or A-Q
// suit is cashed.
void PartnersAceSuitBesideBidSuit(bool& Done, const F&)
{
    if (Done) return;
    TCallRec call;
    FindSideBidHonourSuit(call);
    const i32 s = LetterToSuit(call.Strain);
    if (!IsSuit(s) || OwnRank(s, 2) >= kJack || !PartnerHoldsMasterIn(s)) return;
    if (!LongSideSuitMissingAce() || OwnRank(ChosenSuit, 4) != kTen) return;
    if (!FindPartnerAKOrAQSuit() || !OwnHoldsAtLeast(ChosenSuit, 1)) return;
    DecideHeldTop(Done);
}

// A long side suit missing its ace, the ten fourth: its top card.
void TopOfLongSuitMissingAce(bool& Done, const F&)
{
    if (Done || !LongSideSuitMissingAce() || OwnRank(ChosenSuit, 4) != kTen) return;
    DecideHeldTop(Done);
}

constexpr void (*kClosingRules[])(bool&, const F&) = {
    IntoPartnersSingleEntry, LowInQJSplitSuit, PartnersAceSuitBesideBidSuit, TopOfLongSuitMissingAce,
};

} // namespace

void PlannedSuitClosingRules(bool& Done, const TFurtherNTLeadFrame& f)
{
    SetUpDummysLongSuit(Done, f);
    PlannedLeadBlock(Done, f);
    for (auto rule : kClosingRules) rule(Done, f);
}

} // namespace kestrix
