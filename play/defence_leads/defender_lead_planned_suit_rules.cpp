// The close of the fourth group of the defender's lead: a defenders' plan
// kept from earlier tricks (the plan suit, who leads it, and its mark) is
// carried on. Lead the planned suit, lead through the dummy's long suit,
// give partner a ruff, or cash out; the plan is dropped once the leader is
// nearly out of its suit. Each rule skips once the lead is decided.
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_routine_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_card.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

WideChar OppCallStrain(void (*read)(TCallRec&))
{
    TCallRec c = kEmptyCall;
    read(c);
    return c.Strain;
}

// Q-x-x-x dealt in the side's agreed suit, led by the leader and covered by
// partner's jack, no master elsewhere and K-x-x over the dummy in an unbid
// suit: keep on with the suit.
void OnWithAgreedSuitAfterPartnersJack(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (Done || !AdvancedLevel() || f.Played != 1 || DealtCountOf(s) < 4 || DealtRankOf(s, 3) != kQueen ||
        LastTrick[3].Rank != kJack || !LedFirst() || OpeningLd.Suit == f.Trump || f.AgreedSuit != s)
        return;
    {
        CursorScope keep(CurSuit, ChosenSuit, ChosenCardIdx);
        if (FindAnyMasterSuit(true)) return;
    }
    if (HasUnbidKxxOverDummy()) LowOrTopInCurSuit(Done);
}

// Against a notrump opening, partner's planned suit switched to by the
// leader's own earlier lead, the dummy holding the jack or better second in
// the suit led: the planned suit's lead.
bool PartnersPlanAgainstNotrump(const bool& Done, const Facts& f)
{
    const i32 s = CurSuit, plan = LeadPlan.DefSuit;
    return !Done && f.Played < 5 && f.OppFirst.Strain == 't' && BelowSixLevel() && OpeningLd.Suit != s && LedFirst() &&
           LeadPlan.DefSeat == f.Partner && IsSuit(plan) && OwnHoldsAtLeast(plan, 1) && PlanSuits[1] == s &&
           RankOf(f.Dummy, s, 2) >= kJack;
}

// The dummy's long side suit, five or more to the ten second without the
// ace, against the leader's doubleton honour: its top card. True when the
// rule's conditions hold.
bool TopThroughDummysLongSuit(bool& Done, const Facts& f)
{
    const i32 l = DummyShape.LongSuit, d = f.Dummy;
    if (f.Played != 1 || f.TrumpsAccounted || !IsSuit(l) || l == f.Trump || DealtCountOf(l) > 2 ||
        DealtRankOf(l, 1) < kQueen || DummyStartSuitLenOf(l) < 5 || RankOf(d, l, 2) < kTen || RankOf(d, l, 1) == kAce)
        return false;
    DecideHeldSlot(l, 1, Done);
    return true;
}

// At trick 4, partner void in the opening suit: a low card of it to ruff.
bool RuffForPartnerInOpeningSuit(bool& Done, const Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.Played != 3 || FirstPartnerVoidSuit() != o || f.TrumpsAccounted) return false;
    ChosenSuit = o;
    DecideLowestCard(Done);
    return true;
}

// The marked plan suit, the dummy down to one card of it, after a switch
// away from partner's opening suit: a low card; when the leader switched
// with an ace, that ace's suit becomes partner's marked plan.
bool LowInPlanSuitPastDummysSingleton(bool& Done, const Facts& f)
{
    const i32 plan = LeadPlan.DefSuit;
    const TCardRec first = LastTrick[1];
    if (f.Played != 2 || !HoldsExactly(f.Dummy, plan, 1) || !PartnerLedFirst() || first.Suit == OpeningLd.Suit ||
        !LeadPlan.DefMark)
        return false;
    ChosenSuit = plan;
    if (DecideLowestCard(Done) && first.Seat == CurSeat && first.Rank == kAce) {
        LeadPlan.DefSuit = first.Suit;
        LeadPlan.DefMark = true;
        LeadPlan.DefSeat = f.Partner;
    }
    return true;
}

// A slam doubled after a lead-directing double, the leader's opening lead
// and the ace of trumps: the plan suit noted, and a low card or a signal
// card there by where the opening suit ranks.
bool SignalInPlanSuitAgainstDoubledSlam(bool& Done, const Facts& f)
{
    const i32 c = ChosenSuit, o = OpeningLd.Suit, p1 = PlanSuits[1];
    if (c == f.Avoided || f.Played >= 5 || !SlamContract() || Auction.Contract.By != 'D' || LeadDirDblBid.Suit == 0 ||
        !IsSuit(p1) || p1 == o || !LedFirst() || DealtRankOf(f.Trump, 1) != kAce)
        return false;
    SuitToNote = c;
    NoteOwnSuitSlot();
    const bool minorOverLower = (c == kClubs || c == kDiamonds) && o < c;
    const bool majorOverHigher = (c == kSpades || c == kHearts) && o > c;
    if ((minorOverLower || majorOverHigher) && DecideLowestCard(Done)) return true;
    CurSuit = c;
    ChooseSignalCard(Done);
    if (Done) {
        ChosenSuit = c;
        ChosenCardIdx = CurCardIdx;
    }
    return true;
}

// The opponents came back to their second suit at their third bid, the
// plan suit long in the leader's dealt hand and safe from the dummy's ruff:
// cash or return.
bool CashOrReturnAgainstOppsSecondSuit(bool& Done, const Facts& f)
{
    const i32 c = ChosenSuit;
    const WideChar second = OppCallStrain(OppSecondBid);
    if (f.Played >= 5 || !PlanActiveF || c != PlanSuits[1] || c == f.Trump || DummyCanRuffSuit(c) ||
        OppCallStrain(OppThirdBid) != second || second == Auction.Contract.Strain || second == 't' ||
        DealtCountOf(c) < 4)
        return false;
    DefCashAceOrReturnLead(Done);
    return true;
}

// The plan suit led: a low card under the dummy's split honours once four
// are gone, a master in the dummy's short suit when trumps are the plan and
// the dummy has none, else the top card.
void LeadPlanSuit(bool& Done, const Facts& f)
{
    const i32 c = ChosenSuit, d = f.Dummy, own = OwnRank(c, 1);
    if (PlayedAtLeast(c, 4) && RankOf(d, c, 1) > own && RankOf(d, c, 2) >= kJack && RankOf(d, c, 2) < own &&
        DecideLowestCard(Done))
        return;
    const i32 shortSuit = CountedShortestSideSuit();
    if (c == f.Trump && !DummyHoldsSuit(f.Trump) && IsSuit(shortSuit) && OwnHoldsAtLeast(shortSuit, 1) &&
        HasMasterIn(shortSuit) && !OppOutOfSuitOf(shortSuit)) {
        ChosenSuit = shortSuit;
        ChosenCardIdx = 1;
        Done = true;
        LeadPlan.DefSuit = shortSuit;
        LeadPlan.DefSeat = CurSeat;
        return;
    }
    ChooseTopCd(Done);
}

// After the plan suit's lead: with at most one card of it left the plan is
// dropped (and an empty slot undecided); with more, partner's queen lead
// into K-10 over the dummy's ace turns the lead to the opening suit's low card.
void AfterPlanSuitLead(bool& Done, const Facts& f)
{
    const i32 c = ChosenSuit, o = OpeningLd.Suit;
    if (!OwnHoldsAtLeast(c, 2)) {
        LeadPlan.DefSuit = 0;
        LeadPlan.DefSeat = 0;
        if (OwnRank(c, ChosenCardIdx) == 0) Done = false;
        return;
    }
    if (o == f.Trump || !PartnerLedFirst() || OpeningLd.Rank != kQueen || DealtCountOf(o) < 4 ||
        DealtRankOf(o, 1) != kKing || OwnRank(o, 2) != kTen || RankOf(f.Dummy, o, 1) != kAce || DummyHasMasterTrump() ||
        FindDummyMasterSuit(o) != 0 || PlayedCountOf(o) >= 5)
        return;
    ChosenSuit = o;
    ChosenCardIdx = OwnHeld(o);
}

} // namespace

void DefenderLeadPlanSuitTail(DefenderLeadFacts& f, bool& Done)
{
    const i32 c = LeadPlan.DefSuit;
    ChosenSuit = c;
    if (c == 0) return;
    const bool marked = LeadPlan.DefMark;
    if (marked && OwnHoldsAtLeast(c, 1) && !OwnHoldsAtLeast(c, 3) && OwnRank(c, 1) < kJack) {
        ChooseTopCd(Done);
        return;
    }
    if (marked && DecideLowestCard(Done)) return;
    if (SignalInPlanSuitAgainstDoubledSlam(Done, f) || CashOrReturnAgainstOppsSecondSuit(Done, f)) return;
    if (c == f.Avoided || DummyCanRuffSuit(c)) return;
    LeadPlanSuit(Done, f);
    AfterPlanSuitLead(Done, f);
}

void DefenderLeadPlannedSuitRules(DefenderLeadFacts& f, bool& Done)
{
    OnWithAgreedSuitAfterPartnersJack(Done, f);
    if (PartnersPlanAgainstNotrump(Done, f)) {
        DefenderLeadPlanSuitTail(f, Done);
        return;
    }
    const i32 plan = LeadPlan.DefSuit;
    if (Done || !IsSuit(plan) || !OwnHoldsAtLeast(plan, 1) || LeadPlan.DefSeat != CurSeat) return;
    if (TopThroughDummysLongSuit(Done, f) || RuffForPartnerInOpeningSuit(Done, f) ||
        LowInPlanSuitPastDummysSingleton(Done, f))
        return;
    DefenderLeadPlanSuitTail(f, Done);
}

} // namespace kestrix
