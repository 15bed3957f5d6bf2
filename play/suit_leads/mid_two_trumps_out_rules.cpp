// The mid-play cascade's block for the opponents' last two trumps, neither
// of them the top trump nor anyone out of trumps yet: whether to ruff in
// partner's hand, draw the trumps or run the side's winners. The block is
// one chain of alternatives; this file holds its entry and first
// alternatives, the rest follow in the block's later rules.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/lead_chains/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "play/suit_leads/mid_play_small_finders.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using namespace lead_terms;

i32 MyLowestTrump(Fact& f) { return Mine(f.Trumps, BidSeatTrumpLen()); }
bool PlanSuitSet() { return PlanSuits[0] != 0; }
bool EitherHoldsTopTrump() { return HoldsTopTrump(true) || HoldsTopTrump(false); }

// Partner holds trumps and one side suit only: ChosenSuit := that suit.
bool PartnersOneSideSuit()
{
    i32 suit = 0;
    if (!PartnerTrumpsAndOneSuit(suit)) return false;
    ChosenSuit = suit;
    return true;
}

// CurSeat's single card of the plan suit, not the master, where partner is
// void with the top trump: for partner's ruff.
bool PlanSingletonForPartnersRuff(bool& Done, Fact&)
{
    const i32 p = PlanSuits[0];
    if (!BelowSlamContract() || PlanHoldF || !PlanSuitSet() || !HeIsVoid(p) || !OwnHoldsExactly(p, 1)) return false;
    if (HasMasterIn(p) || !PlanActiveF || !HoldsTopTrump(true)) return false;
    ChosenSuit = p;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// Early, CurSeat void in the side plan suit partner holds three of, both
// hands over the opponents' trumps and nothing to cash: a low card of a
// suit partner is void in, for the ruff.
bool LowInPartnersVoid(bool& Done, Fact& f)
{
    const i32 p = PlanSuits[0];
    if (!BelowSlamContract() || f.CardsPlayed >= 5 || PlanHoldF || !PlanSuitSet() || p == f.Trumps) return false;
    if (!IAmVoid(p) || !HeHolds(p, 3) || HasMasterIn(p) || !HoldsTopTrump(true) || !HoldsTopTrump(false)) return false;
    if (FindSuitToCash(f.Trumps) != 0 || !FindSideSuitPartnerVoid()) return false;
    // The suit found is one CurSeat holds, so its count names its lowest card.
    ChosenCardIdx = BidSeatChosenSuitLen();
    Done = true;
    return true;
}

// The plan suit down to the opponents' last card with CurSeat void and a
// ruff below partner's trumps: a trump.
bool TrumpWhenPlanSuitOneOut(bool& Done, Fact&)
{
    if (!PlannedSuitOppsOneCard() || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// CurSeat won the last trick with a trump (the memo flagged), the
// right-hand opponent still holds trumps: a low card to partner's entry,
// the finesse noted in trumps.
bool PartnersEntryAfterTrumpWin(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!HeHolds(t, 1) || WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != t || !WinnerMemo.Flag) return false;
    if (RhoOutOfTrumps() || !FindPartnerEntry(true) || !ChooseLowestCd()) return false;
    Done = true;
    FinesseSuit = t;
    return true;
}

// Declarer early with the master trump over a high trump gone, partner's two
// winners in a suit CurSeat is void in but no entry, and dummy's singleton
// master as the plan: the top card there.
bool DummySingletonMasterFirst(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSuit != t || f.CardsPlayed >= 5 || !IsTrumpSideLongSuit() || !HasMasterCard()) return false;
    if (PlayedRankOf(t, 1) < kKing || !HeHolds(t, 2) || SolidTrumps || !f.DeclarerF) return false;
    if (!FindVoidSideSuit() || !PartnerTopIsWinner(true) || !PartnerHasTwoTopWinnersInChosenSuit()) return false;
    if (FindPartnerEntry(false) || !DummySingletonMasterPlan()) return false;
    return DecideHeldTop(Done);
}

// Declarer down to trumps and one suit with the master trump, dummy's long
// suit headed by the master and partner able to run a suit, partner's second
// trump over CurSeat's second-lowest: a trump.
bool TrumpTowardDummysRunningSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyLongSuit();
    i32 a = 0, b = 0;
    if (CurSuit != t || !FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b) || !HasMasterCard()) return false;
    if (PlayedRankOf(t, 1) < kKing || !f.DeclarerF || SolidTrumps || d == 0 || d == t) return false;
    if (!DummyTopIsMasterInSuit(d) || !OppTopTrumpJackPlus() || OppsDefeatWith(1, false)) return false;
    if (!FindSuitPartnerCanRun() || !HeHolds(t, 2) || !IHold(t, 2)) return false;
    if (Mine(t, BidSeatTrumpLen() - 1) >= His(t, 2) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// The side plan suit nearly gone with CurSeat's three or more, partner void
// there and holding trumps and one suit, both hands' masters in trumps and
// nothing to cash: the plan suit's top card.
bool PlanSuitWinner(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, p = PlanSuits[0];
    if (!PlanSuitSet() || p == t || !HeHolds(t, 2) || !IHold(p, 3) || !PlayedAtLeast(p, 8)) return false;
    if (CurSuit != t || !HeIsVoid(p) || !PartnerTopIsWinner(false) || !HasMasterCard()) return false;
    if (!FindSharedSuitNoMaster() || !PartnersOneSideSuit() || FindSuitToCash(t) != 0) return false;
    return Top(p, Done);
}

// At the five level with solid trumps and four gone, the top trumps not all
// ours and partner's king-headed long suit as the plan: a trump.
bool TrumpForPartnersKingSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() != '5' || !PlayedAtLeast(t, 4) || PlayedRankOf(t, 1) < kKing || SideTrumpLen <= 8)
        return false;
    if (!SolidTrumps || !IHold(t, 1) || SideTrumpHonourCount() >= 5 || MyLowestTrump(f) >= His(t, 1)) return false;
    if (!PartnerKingLongSuitPlan() || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// Declarer dealt K-x six or more trumps with nine together, partner short in
// trumps, the top trumps gone: dummy's untouched long suit, headed by its
// master and six together, becomes the plan and its top card goes.
bool DummysLongSuitPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyLongSuit();
    if (CurSuit != t || !BelowSlamContract() || !f.DeclarerF || !PlayedAtLeast(t, 4) || PlayedAtLeast(t, 6)) return false;
    if (DealtRankOf(t, 3) > kEight || HeHolds(t, 3) || PlayedRankOf(t, 1) < kKing || SideTrumpLen != 9) return false;
    if (DealtRankOf(t, 2) != kKing || DealtRankOf(t, 6) == 0 || MyLowestTrump(f) >= His(t, 1)) return false;
    if (!FindVoidSideSuit() || !HeIsVoid(ChosenSuit) || d == 0 || d == t || !DummyTopIsMasterInSuit(d)) return false;
    if (PlayedAtLeast(d, 1) || DealtRankOf(d, 2) < kTen || DealtRankOf(d, 3) != 0 || His(d, 2) < kNine) return false;
    // No card of it left in CurSeat's hand: nothing is named and no plan is
    // written.
    if (!PartnerLacksMasterOutside(d, false) || SideSuitLenOf(d) != 6 || !IHold(d, 1)) return false;
    PlanHoldF = false;
    PlanSuits[0] = d;
    PlanActiveF = true;
    return Top(d, Done);
}

// The acting seat dealt the trump queen third, four trumps gone to a high
// one, no crossruff and a singleton of CurSeat's below partner's cards
// there: a low card of the suit the finesse toward partner names.
bool FinesseAfterTheSingleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (DealtRankOf(t, 3) != kQueen || Mine(t, 1) < kQueen || !HeHolds(t, 1)) return false;
    if (!PlayedAtLeast(t, 4) || PlayedAtLeast(t, 5) || PlayedRankOf(t, 1) < kQueen || CrossruffPlan(false)) return false;
    const i32 single = FirstSingletonSuit();
    if (single <= 0 || HasMasterIn(single) || PlayedAtLeast(single, 5)) return false;
    if (His(single, 1) >= kQueen || !HeHolds(single, 1)) return false;
    if (!FindSharedSuitNoMaster() || single == ChosenSuit || !FindFinesseTowardPartner(false)) return false;
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

// Nine or more trumps, partner down to trumps and one suit where CurSeat's
// single card or partner's top card wins: trumps become the held plan
// for the later-lead rules once eight of that suit are gone, or before that
// the single card goes.
bool PlanTrumpsBesidePartnersSuit(bool& Done, Fact& f)
{
    if (SideTrumpLen < 9 || !PartnersOneSideSuit()) return false;
    const i32 c = ChosenSuit;
    if (!OwnHoldsExactly(c, 1) || !HeHolds(c, 1) || !(HasMasterIn(c) || PartnerTopIsWinner(true))) return false;
    if (OppOutOfSuitOf(c) || !PlayedAtLeast(c, 8) || !EitherHoldsTopTrump()) return false;
    PlanHoldF = true;
    PlanSuits[0] = f.Trumps;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool SingleCardBesidePartnersSuit(bool& Done, Fact&)
{
    if (SideTrumpLen < 9 || !PartnersOneSideSuit()) return false;
    const i32 c = ChosenSuit;
    if (!OwnHoldsExactly(c, 1) || !(HasMasterIn(c) || PartnerTopIsWinner(true)) || OppOutOfSuitOf(c)) return false;
    return DecideLowestCard(Done);
}

// Nine or more trumps with all five honours, partner down to trumps and one
// suit, CurSeat not down to two suits: its singleton side card, not the
// master, in a suit nobody has shown out of.
bool SingletonWithAllTrumpHonours(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    i32 a = 0, b = 0;
    if (SideTrumpLen < 9 || FindTwoSuitsHeld(a, b) || !PartnersOneSideSuit() || His(t, 1) < kJack) return false;
    if (SideTrumpHonourCount() != 5 || PlayedAtLeast(t, 5) || !FindSideSingleton()) return false;
    if (HasMasterIn(ChosenSuit) || OppOutOfSuitOf(ChosenSuit)) return false;
    return DecideHeldTop(Done);
}

// Nine or more trumps, four gone, one hand down to trumps and one suit and a
// ruff at hand for either: a trump.
bool TrumpWithRuffAtHand(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || SideTrumpLen <= 8 || !EitherHandTrumpsAndOneSideSuit()) return false;
    if (SideTrumpHonourCount() <= 3 || !PlayedAtLeast(t, 4) || !PartnerTopIsWinner(false)) return false;
    if (!CanRuffPartnersSuit() && !(LastPartnerSideSingleton(CurSeat) && IAmVoid(ChosenSuit))) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// Early, solid trumps with the jack seen, partner's singleton loser in the
// short weak suit CurSeat is void in: a low card to partner's entry, and
// partner's ruffs there become the lead plan.
bool ToPartnerForShortWeakRuffs(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || !BelowSlamContract() || SideTrumpLen <= 8 || Mine(t, 1) < kQueen || !SolidTrumps)
        return false;
    if (SideTrumpHonourCount() <= 3 || !PlayedAtLeast(t, 4) || !PartnerTopIsWinner(false)) return false;
    if (!RankAccountedForInSuit(t, kJack) || !FindVoidSideSuit() || !HeHoldsExactly(ChosenSuit, 1)) return false;
    if (ChosenSuit != ShortWeakSuit || PartnerTopIsWinner(true) || !FindPartnerEntry(false)) return false;
    if (!DecideLowestCard(Done)) return false;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclSuit = ShortWeakSuit;
    PlanHoldF = false;
    PlanSuits[0] = ShortWeakSuit;
    PlanActiveF = true;
    return true;
}

// The block's entry: the trumps not yet all seen, CurSeat with trumps,
// nobody out of them, the opponents down to two and not the top one.
bool OppsHoldLastTwoTrumps(Fact& f)
{
    const i32 t = f.Trumps;
    return !f.TrumpsKnown && IHold(t, 1) && !OppOutOfSuitOf(t) && OppsHoldTrumpCount(2) && !OppsHoldTopTrump();
}

} // namespace

MidStep MidTwoTrumpsOutRules(bool& Done, Fact& f)
{
    if (Done) return MidStep::ToClosing;
    if (!OppsHoldLastTwoTrumps(f)) return MidStep::ToRuffRules;
    static constexpr RuleFn<Fact> kBeforeTrumps[] = {PlanSingletonForPartnersRuff, LowInPartnersVoid};
    if (FirstThatFires(kBeforeTrumps, Done, f)) return MidStep::ToClosing;
    // The rest of the chain starts from trumps.
    CurSuit = f.Trumps;
    static constexpr RuleFn<Fact> kFromTrumps[] = {
        TrumpWhenPlanSuitOneOut,      PartnersEntryAfterTrumpWin,   DummySingletonMasterFirst,
        TrumpTowardDummysRunningSuit, PlanSuitWinner,               TrumpForPartnersKingSuit,
        DummysLongSuitPlan,           FinesseAfterTheSingleton,     PlanTrumpsBesidePartnersSuit,
        SingleCardBesidePartnersSuit, SingletonWithAllTrumpHonours, TrumpWithRuffAtHand,
        ToPartnerForShortWeakRuffs,
    };
    // One that fires ends the block; otherwise its later alternatives follow.
    return FirstThatFires(kFromTrumps, Done, f) ? MidStep::ToClosing : MidStep::Next;
}

} // namespace kestrix
