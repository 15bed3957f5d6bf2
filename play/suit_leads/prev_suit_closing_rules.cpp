// The leads from the previous trick's suit, later rules: a suit partner
// ruffs handed back to the caller, the plan kept for the long suits, a weak
// suit partner is void in, the trumps drawn for a side suit; then the
// closing rules around partner's long suits, the second trump, the plans
// of the long hand and the card in the suit led.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "play/lead_chains/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_suit_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/prev_suit_lead_frame.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = const TPrevSuitFacts;

bool OppsHoldKingOf(i32 s)
{
    return IsSuit(s) && !RankPlayedIn(s, kKing) && !SeatHoldsRank(CurSeat, s, kKing) && !SeatHoldsRank(CurPartner(), s, kKing);
}
bool OppsFirstBidBy(WideChar seatLetter, WideChar strain)
{
    TCallRec first;
    OppFirstBid(first);
    return first.By == seatLetter && (strain == 0 || first.Strain == strain);
}

// ---- Tried in turn while nothing is decided; true ends the routine ----

// Undecided on purpose: CurSuit and CurCardIdx name the low card for the caller.
bool SuitPartnerRuffs(bool& Done, F&)
{
    if (!BelowSlamContract()) return false;
    const i32 s = FindSuitPartnerRuffs();
    if (!IsSuit(s) || !HeIsVoid(s) || !HoldsTopTrump(true) || !HasTrumpsAndOneSideSuit(true)) return false;
    CurSuit = s;
    CurCardIdx = BidSeatCurSuitLen();
    Done = false;
    return true;
}

bool PlanKeptForLongSuits(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!IsSuit(s) || PlanSuits[0] != s || s == f.Trumps || f.TrumpsKnown || SideTrumpLen >= 9) return false;
    if (TopOfEqualLongSuits() == '0' && TwoSuiterLongSuit() == '0') return false;
    if (!OppOutOfCurSuit()) return false;
    PlanHoldF = true;
    LeadRulesC(Done);
    return true;
}

bool WeakSuitPartnerVoid(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.TrumpsLed() || f.TrumpsKnown || OneMoreTrickDefeats() || !OppOutOfCurSuit() || !RhoOutOfSuit()) return false;
    const i32 low = His(t, HeldCount(CurPartner(), t));  // partner's lowest trump
    if (low == 0 || low >= kTen || !FindWeakSideSuit() || !HeIsVoid(ChosenSuit)) return false;
    return DecideHeldTop(Done);
}

bool DrawTrumpsForSideHonours(bool& Done, F& f)
{
    const i32 t = f.Trumps, s = CurSuit;
    if (CardsPlayedByCurSeat() <= 7 || f.TrumpsKnown || !IsSuit(s) || s == t || !SideDealtTopHonours(s, false)) return false;
    if (!IHold(t, 1) || OppsHoldTopTrump()) return false;
    if (!OppsHoldTrumpCount(BidSeatTrumpLen()) && !OppsHoldTrumpCount(DummyTrumpLen()) && !OppsHoldTrumpCount(PartnerTrumpCount()))
        return false;
    if (!CanDrawRemainingTrumps()) return false;
    PlanHoldF = true;
    PlanSuits[0] = t;
    LaterLeadRules(Done);
    return true;
}

// ---- The closing rules: the first that holds acts ----

bool BesidePartnersKingSuit(bool& Done, F& f)
{
    if (!IsSuit(CurSuit) || !f.MoreTrumps || HasMasterInAnySuit(false) || FindPartnerEntry(false)) return false;
    if (!OppsHoldTopTrump() || !OppsHoldTrumpCount(1) || !LhoOutOfTrumps() || !FindSuitBesidePartnerKing()) return false;
    return DecideLowestCard(Done);
}

bool SingletonToPartnersLongSuit(bool& Done, F& f)
{
    if (!f.TrumpsLed() || !f.MoreTrumps || !(f.TrumpsKnown || PartnerMatchesLength()) || OneMoreTrickDefeats()) return false;
    if (OppsHoldTopTrump() || !FindSingletonToPartnerLongSuit()) return false;
    return DecideLowestCard(Done);
}

// Nine trumps untouched, the king out, after the right-hand opponent's
// notrump: the second trump.
bool SecondTrumpAfterRhoNotrump(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.TrumpsLed() || f.MoreTrumps || SideTrumpLen != 9 || PlayedCountOf(t) != 0) return false;
    if (!HeHolds(t, 1) || HeHolds(t, 3) || His(t, 1) < kJack || BidHand[t][4].Rank != kNine || !OppsHoldKingOf(t)) return false;
    if (!OppsFirstBidBy(RhoLetter(), SuitToLetter(kNoTrumps)) || !IHold(t, 2)) return false;
    Done = true;
    ChosenSuit = t;
    ChosenCardIdx = 2;
    return true;
}

bool TrumpUnderPartnersSingleHonour(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!f.TrumpsLed() || !f.MoreTrumps || !HeHoldsExactly(t, 1) || His(t, 1) < kJack || Mine(t, 2) < kJack) return false;
    if (PlayedCountOf(t) + SideSuitLenOf(t) >= 12) return false;
    return LowOrTopInCurSuit(Done);
}

bool SlamPartnersLongTrumps(bool& Done, F& f)
{
    if (BelowSlamContract() || !f.TrumpsLed() || LongSeatOfCurSuit() != f.Partner || !PartnerTopIsWinner(false)) return false;
    if (!FindWeakSideSuit()) return false;
    const i32 single = FindPartnerSingleton();
    if (!IsSuit(single) || Mine(single, 2) != kKing) return false;
    return LowOrTopInCurSuit(Done);
}

bool SecondCardUnderAceKingOut(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!IsSuit(s) || !f.TrumpsKnown || Mine(s, 1) != kAce || Mine(s, 3) < kTen || His(s, 1) < kTen || !OppsHoldKingOf(s)) return false;
    if (FindPartnerEntry(false) || !FindFreshLongSuitNoMaster()) return false;
    Done = true;
    if (Mine(ChosenSuit, 1) >= kQueen) SetDeclarerLeadPlan(f.Partner, ChosenSuit, true);
    ChosenSuit = s;
    ChosenCardIdx = 2;
    PlanSuits[0] = s;
    return true;
}

bool SingleTopTrumpToPartnersMaster(bool& Done, F& f)
{
    const i32 t = f.Trumps, p = PlanSuits[0];
    if (CardsPlayedByCurSeat() >= 5 || !f.TrumpsLed() || !f.MoreTrumps || !SolidTrumps || SideTrumpLen != 8 || PlanHoldF) return false;
    if (!IsSuit(p) || IHold(p, 1) || !HeHolds(p, 1) || PartnerHoldsMasterIn(p) || !PlanActiveF || !BelowSlamContract()) return false;
    if (!OwnHoldsExactly(t, 1) || Mine(t, 1) < kKing || FindSuitToCash(t) != 0 || PartnerLacksMasterOutside(t, true)) return false;
    return DecideLowestCard(Done);
}

bool LongHandsSuit(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!IsSuit(s)) return false;
    const i32 longSeat = LongSeatOfCurSuit();
    const bool declarerLong = f.DeclarerF && longSeat == CurSeat;
    if (longSeat != f.Partner && !declarerLong) return false;
    if (PartnerTopIsWinner(false) || !(f.MoreTrumps || !OppsHoldTopTrump())) return false;
    ChosenSuit = s;
    if (declarerLong && f.MoreTrumps && IsOneTopHonourOut(true, false) && Mine(s, 1) >= kTen && His(s, 1) >= kTen &&
        !HeHolds(s, 3) && IHold(s, 2) && DecideLowestCard(Done))
        return true;
    // The top card only from a suit CurSeat holds.
    if (!Top(s, Done)) return false;
    if (f.TrumpsKnown && s != f.Trumps && His(s, 3) == kQueen && PartnerMatchesLength() && FindShortFitTopWinnerSuit()) {
        PlanSuits[0] = s;
        PlanActiveF = true;
        SetDeclarerLeadPlan(f.Partner, s, false);
        ChosenSuit = s;
    }
    return true;
}

bool ShortHonourSuitForPartner(bool& Done, F& f)
{
    const i32 s = CurSuit, t = f.Trumps;
    if (!IsSuit(s) || s == t || !PartnerTopIsWinner(false) || !HeHolds(s, 2) || His(s, 2) > kNine || !IHold(s, 2)) return false;
    if (!IHold(t, 2) || !HeHolds(t, 2) || PartnerTopTwoAreWinners() || !LhoOutOfSuit() || !f.TrumpsKnown) return false;
    if (OneMoreTrickDefeats() || !OppsFirstBidBy(LhoLetter(), 0) || !FindShortHonourSuitNoMaster()) return false;
    if (!DecideLowestCard(Done)) return false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

bool PlanPartnersLongFit(bool& Done, F& f)
{
    const i32 t = f.Trumps, l = LongFitSuit;
    if (!f.TrumpsLed() || !f.MoreTrumps || f.TrumpsKnown || PlayedCountOf(t) != 7 || OppsHoldTopTrump()) return false;
    if (!BelowSlamContract() || OneMoreTrickDefeats() || SolidTrumps || PlanSuits[0] != 0 || SideTrumpLen != 8) return false;
    if (!OppOutOfCurSuit() || !IsSuit(l) || l == t || !HeHolds(l, 6) || !IHold(l, 2) || PlayedCountOf(l) != 0) return false;
    if (!IHold(t, 2) || !HeHolds(t, 2) || !SideDealtTopHonours(l, true)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool CardInSuitLed(bool& Done, F& f)
{
    const i32 s = CurSuit;
    if (!IsSuit(s) || !(f.MoreTrumps || !OppsHoldTopTrump())) return false;
    if (!(BelowSlamContract() || s == f.Trumps || f.TrumpsKnown || !OneMoreTrickDefeats())) return false;
    if (f.MoreTrumps && SolidTrumps && Level() <= '3' && PlanSuits[0] == f.Trumps && PlanActiveF) return false;
    if (s == f.Trumps && SuitMemo == s) return false;
    ChooseCardInLeadSuit(Done);
    return true;
}

} // namespace

bool PrevSuitHandOverRules(bool& Done, const TPrevSuitFacts& f)
{
    static constexpr RuleFn<F> kRules[] = {SuitPartnerRuffs, PlanKeptForLongSuits, WeakSuitPartnerVoid,
                                           DrawTrumpsForSideHonours};
    for (RuleFn<F> rule : kRules)
        if (!Done && rule(Done, f)) return true;
    return false;
}

void PrevSuitClosingRules(bool& Done, const TPrevSuitFacts& f)
{
    if (Done) return;
    static constexpr RuleFn<F> kFirst[] = {BesidePartnersKingSuit, SingletonToPartnersLongSuit, SecondTrumpAfterRhoNotrump};
    if (FirstThatFires(kFirst, Done, f)) return;
    if (TrumpUnderPartnersSingleHonour(Done, f)) return;
    if (SlamPartnersLongTrumps(Done, f)) return;
    static constexpr RuleFn<F> kLast[] = {SecondCardUnderAceKingOut, SingleTopTrumpToPartnersMaster, LongHandsSuit,
                                          ShortHonourSuitForPartner, PlanPartnersLongFit,          CardInSuitLed};
    if (!FirstThatFires(kLast, Done, f)) CurSuit = f.PrevWinSuit;
}

} // namespace kestrix
