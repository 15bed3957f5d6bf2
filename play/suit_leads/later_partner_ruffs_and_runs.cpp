// The plan-suit branch continued: ruffing leads toward partner, the small
// slam singleton into partner's void, leads in and out of the plan suit
// once most of a suit has gone, and the hand-over to the rules for the
// opponents' outstanding trumps. A rule that decides, and the rules that
// drop the plan without deciding, send the cascade to its closing rules.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/partner_singleton_and_long_suits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLaterLeadFacts;

// What a rule of this stretch did: nothing (the next rule is tried), or
// it sends the cascade to the closing rules, decided or not.
enum class Went { On, ToClosing };

bool CardsPlayed(i32 s, i32 n) { return IsSuit(s) && PlayedRankOf(s, n) != 0; }
bool OneMoreDefeats() { return OppsDefeatWith(1, false); }

Went Closing(bool) { return Went::ToClosing; }
Went IfDecided(bool decided) { return decided ? Went::ToClosing : Went::On; }

// The side holds no master and one more trick beats the contract: the plan
// is given up.
Went DropPlanWhenBeaten(bool&, F& f)
{
    if (f.LeaderOnDefence || SideHasMasterCard() || !OneMoreDefeats()) return Went::On;
    PlanSuits[0] = 0;
    return Went::ToClosing;
}

Went TopWhilePartnerCanRuff(bool& Done, F& f)
{
    if (f.LeaderOnDefence || !SuitContract || !SideHasMasterCard() || !PartnerTrumpsAndOneSuit(f.PartnerSuit)) return Went::On;
    if (!HeHoldsExactly(f.PartnerSuit, 1) || !OppsHoldTrumpCount(1) || !OppsHoldTopTrump() || OneMoreDefeats())
        return Went::On;
    return IfDecided(Top(CurSuit, Done));
}

bool SingletonIntoPartnersVoid(i32 s) { return IsSuit(s) && s != CurSuit && HeIsVoid(s) && Mine(s, 1) != 0; }

// A small slam with one trump out, the top one: the leader's singleton
// where partner is void, the first singleton suit before the other.
Went SlamSingletonForPartnerToRuff(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (!SuitContract || Level() != '6' || CurSuit == t || f.TrumpsAccounted || !SideHasMasterCard()) return Went::On;
    if (!HeHolds(t, 1) || !OppsHoldTrumpCount(1) || !OppsHoldTopTrump()) return Went::On;
    const i32 a = FirstSingletonSuit(), b = OtherSingletonSuit(false);
    if (!SingletonIntoPartnersVoid(a) && !SingletonIntoPartnersVoid(b)) return Went::On;
    if (OneMoreDefeats()) return Went::On;
    return IfDecided(DecideHeldSlot(SingletonIntoPartnersVoid(a) ? a : b, 1, Done));
}

// Partner void in the working suit with eight trumps and the top trump
// out: the second card of a doubleton both hands head with an honour.
Went SecondCardOfHonourDoubleton(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (!Prefs.Advanced || !SuitContract || Level() >= '6' || f.TricksPlayed >= 5 || SideHasMasterCard()) return Went::On;
    if (!HeIsVoid(CurSuit) || !HeHolds(t, 1) || f.LeaderIsDeclarer || SolidTrumps || f.TrumpsAccounted) return Went::On;
    if (!OppsHoldTrumpCount(1) || !OppsHoldTopTrump() || SideTrumpLen != 8) return Went::On;
    const i32 d = SuitOfStrainLetter(FirstDoubletonSuit());
    if (!IsSuit(d) || !NothingPlayedInSuit(d) || His(d, 1) < kQueen || Mine(d, 1) < kQueen) return Went::On;
    if (RankAccountedForInSuit(d, kAce) || CombinedSuitLenOf(d) != 5) return Went::On;
    return IfDecided(DecideHeldSlot(d, 2, Done));
}

Went LowOrTopForPartnerToRuff(bool& Done, F& f)
{
    if (!SuitContract || SideHasMasterCard() || !HeIsVoid(CurSuit) || !HeHolds(f.TrumpSuit, 1)) return Went::On;
    return IfDecided(LowOrTopInCurSuit(Done));
}

// Notrump, nine cards of the plan suit dealt with its top honours, the
// jack and ten still out: the top card.
Went TopOfNineCardPlanSuit(bool& Done, F& f)
{
    const i32 p = PlanSuits[0], c = ChosenSuit;
    if (f.LeaderOnDefence || SuitContract || !IsSuit(p) || CombinedSuitLenOf(p) != 9 || !SideDealtTopHonours(p, false))
        return Went::On;
    if (RankAccountedForInSuit(p, kJack) || RankAccountedForInSuit(p, kTen) || !IsSuit(c)) return Went::On;
    if (BidHand[c][2].Rank >= kJack || BidHand[c][1].Rank < kQueen || !NothingPlayedInSuit(p)) return Went::On;
    return IfDecided(Top(CurSuit, Done));
}

bool BothKingOrBetterInPlan()
{
    const i32 p = PlanSuits[0];
    return IsSuit(p) && Mine(p, 1) >= kKing && His(p, 1) >= kKing;
}

Went LowOrTopTowardShorterPartner(bool& Done, F& f)
{
    if (!TrumpsDrawnOrNotrump(f) || !BothKingOrBetterInPlan() || !PartnerShorterInSuit()) return Went::On;
    return IfDecided(LowOrTopInCurSuit(Done));
}

// A major-suit contract after the opponents' take-out double over the
// side's bid of the other major: the top card, or the second under the
// jack of the plan suit.
Went LeadAgainstTakeoutDouble(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit, s = CurSuit, p = PlanSuits[0];
    if (!SuitContract || (!f.TrumpsAccounted && t != p) || (t != kSpades && t != kHearts) || f.LeaderOnDefence) return Went::On;
    if (!PartnerTopIsWinner(false) || !IsTrumpSideLongSuit() || RankAccountedFor(kQueen) || !PlanSuitJackOrTenSpot())
        return Went::On;
    if (!OppMadeTakeoutDbl() || !OppFirstBidByLHO()) return Went::On;
    const WideChar first = f.FirstBid.Strain;
    if (!((first == 's' && t == kHearts) || (first == 'h' && t == kSpades))) return Went::On;
    const i32 second = Mine(p, 2);
    const i32 k = second == kJack || (IsRankPlayed(kJack) && second == kTen) ? 2 : 1;
    // The second card only while the leader still holds one there.
    return IfDecided(DecideHeldSlot(s, Mine(s, k) != 0 ? k : 1, Done));
}

Went SlamCashOfPlanSuit(bool& Done, F& f)
{
    const i32 p = PlanSuits[0], t = f.TrumpSuit;
    if (Level() != '6' || LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark || !IsSuit(p) || p == t) return Went::On;
    if (!PlanActiveF || PlanHoldF || Mine(p, 1) < kKing || LeadPlan.DeclSuit != p || OneMoreDefeats()) return Went::On;
    if (His(p, 1) < kKing || !NothingPlayedInSuit(p) || !RhoOutOfTrumps() || !OppsHoldTrumpCount(1) || OppsHoldTopTrump())
        return Went::On;
    if (!FindVoidSideSuitPartnerHoldsChosen()) return Went::On;
    return IfDecided(DecideHeldSlot(p, 1, Done));
}

Went LowOrTopBesidePartnersVoid(bool& Done, F& f)
{
    if (f.TrumpsAccounted || !BothKingOrBetterInPlan() || !PartnerShorterInSuit() || !FindVoidSideSuitPartnerHoldsChosen())
        return Went::On;
    return IfDecided(LowOrTopInCurSuit(Done));
}

Went DropTrumpPlanWithTopTrumpOut(bool&, F& f)
{
    if (!SuitContract || f.TrumpSuit != PlanSuits[0] || f.TrumpsAccounted || !OppsHoldTrumpCount(1) || !OppsHoldTopTrump())
        return Went::On;
    PlanSuits[0] = 0;
    return Went::ToClosing;
}

Went DropPlanForPartnersLongSuit(bool&, F& f)
{
    if (f.LeaderOnDefence || SuitContract || SideHasMasterCard() || !PartnerHasLongAKQSuit()) return Went::On;
    PlanSuits[0] = 0;
    return Went::ToClosing;
}

// Most of the working suit gone, partner void there and one more trick
// beating the contract: the plan turns to trumps and the top trump goes.
Went SwitchPlanToTrumps(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit, s = CurSuit;
    if (f.LeaderOnDefence || !PlanActiveF || !IsTrumpSideLongSuit() || !IsSuit(t) || !IHold(t, 1) || f.TrumpsAccounted)
        return Went::On;
    if (t == PlanSuits[0] || CombinedSuitLen() < 7 || !CardsPlayed(s, 8) || !HeIsVoid(s) || OwnHeld(s) > 1) return Went::On;
    if (!SideHasMasterCard() || !OneMoreDefeats()) return Went::On;
    PlanHoldF = true;
    PlanSuits[0] = t;
    return IfDecided(Top(t, Done));
}

bool RunOutBase(const F& f)
{
    const i32 s = CurSuit;
    if (f.LeaderOnDefence || !SuitContract || !PlanActiveF || f.TrumpSuit == PlanSuits[0] || CombinedSuitLen() < 7) return false;
    return CardsPlayed(s, 8) && HeIsVoid(s) && IHold(s, 2);
}

Went TopWithPartnersMasterTrump(bool& Done, F& f)
{
    if (!RunOutBase(f) || !HasMasterCard() || !PartnerTopTrumpIsWinner() || !RhoOutOfTrumps() || !OppsHoldTrumpCount(2))
        return Went::On;
    if (LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != CurSuit) return Went::On;
    return IfDecided(Top(CurSuit, Done));
}

Went LowOrTopWhenBeaten(bool& Done, F& f)
{
    if (!RunOutBase(f) || !OneMoreDefeats() || !PartnerTopTrumpIsWinner()) return Went::On;
    return IfDecided(LowOrTopInCurSuit(Done));
}

// The declarer with a long suit headed by the queen opposite short length:
// a trump, or the top of the plan suit while the working suit's top is
// not the master.
Went DeclarersTrumpLead(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit, s = CurSuit, p = PlanSuits[0];
    if (!SuitContract || f.TrumpsAccounted || !PlanActiveF || !HeHolds(t, 1) || !IHold(t, 1) || OppOutOfCurSuit())
        return Went::On;
    if (DummySeat() != f.Partner || !IsSuit(s) || BidHand[s][2].Rank != kQueen || BidHand[s][5].Rank == 0) return Went::On;
    if (IsCurSuitSideLong() || !HeHolds(t, 2) || Mine(s, 1) < kQueen || Mine(s, 2) >= kTen || PartnerHeldCount(s) > 2)
        return Went::On;
    if (IsTrumpSideLongSuit()) return Went::On;
    ChosenSuit = t;
    if (IsSuit(p) && !HasMasterCard()) ChosenSuit = p;
    return IfDecided(DecideHeldTop(Done));
}

// Solid trumps, the plan suit down to its last two cards with partner void:
// low toward partner's lone winner in another suit.
Went LowTowardPartnersSingletonWinner(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit, p = PlanSuits[0];
    if (f.LeaderOnDefence || !SuitContract || !SolidTrumps || f.TrumpsAccounted || !CardsPlayed(p, 11) || CardsPlayed(p, 12))
        return Went::On;
    if (!HeIsVoid(p) || !IHold(t, 1) || !HeHolds(t, 1) || !IHold(p, 1)) return Went::On;
    if (!FindSuitToPartnerSingletonWinner() || ChosenSuit == p) return Went::On;
    return IfDecided(DecideLowestCard(Done));
}

Went HandOverToOutstandingTrumps(bool& Done, F& f)
{
    if (f.LeaderOnDefence || !SuitContract || f.TrumpsAccounted || !TrumpFitHoldBackTest()) return Went::On;
    // The trump rules may run this cascade again: the depth bound at its
    // entry holds the pair.
    OutstandingTrumpsLeadRules(Done);
    return Went::ToClosing;
}

// The plan suit (the recorded one) mostly gone with partner void there.
bool PlanRunBase(const F& f, i32 ls)
{
    if (f.TrumpsAccounted || !IsSuit(ls) || !CardsPlayed(ls, 8) || PlanSuits[0] != ls || PlanHoldF || !PlanActiveF) return false;
    return HeIsVoid(ls) && IHold(ls, 1) && !OneMoreDefeats();
}

Went LowWithBothTopTrumps(bool& Done, F& f)
{
    const i32 ls = LeadPlan.DeclSuit;
    if (!SuitContract || !PlanRunBase(f, ls) || !HeHolds(f.TrumpSuit, 2) || !HasMasterCard() || HasTwoTopWinners())
        return Went::On;
    if (!LhoOutOfTrumps() || !OppsHoldTrumpCount(2) || !HoldsTopTrump(false) || !HoldsTopTrump(true)) return Went::On;
    // The lowest card of ChosenSuit as the earlier rules left it.
    return IfDecided(DecideLowestCard(Done));
}

Went ContinueThePlanSuit(bool& Done, F& f)
{
    const i32 ls = LeadPlan.DeclSuit, t = f.TrumpSuit;
    if (!PlanRunBase(f, ls)) return Went::On;
    ChosenSuit = ls;
    if (LeadPlan.DeclMark && DecideLowestCard(Done)) return Went::ToClosing;
    if (Level() == '6' && HasMasterIn(ChosenSuit) && SideTrumpLen == 8 && IsSuit(t) && HeIsVoid(t) && !f.TrumpsAccounted &&
        EitherHandTrumpsAndOneSideSuit() && ChosenSuit == PlanSuits[0] && !HasTwoTopWinnersInChosenSuit() &&
        !OppsHoldTopTrump()) {
        PlanHoldF = true;
        PlanSuits[0] = t;
        return Closing(Top(t, Done));
    }
    return Closing(DecideHeldTop(Done));
}

// More trumps than the opponents, the left-hand opponent out of the suit
// and of trumps: the master, or else the lowest card.
Went MasterOrLowWithTrumpsAhead(bool& Done, F& f)
{
    const i32 p = PlanSuits[0];
    if (f.LeaderOnDefence || !f.MoreTrumpsThanOpps || !SuitContract || !IsSuit(p) || p == f.TrumpSuit || !IHold(p, 1))
        return Went::On;
    if (f.TrumpsAccounted || !LhoOutOfSuit() || !LhoOutOfTrumps() || !SideHasMasterCard()) return Went::On;
    if (13 - PlayedCount(false) - SideSuitLen() > SideSuitLen()) return Went::On;
    if (HasMasterCard()) return Closing(DecideHeldTop(Done));
    return Closing(DecideLowestCard(Done));
}

using Rule = Went (*)(bool&, F&);

constexpr Rule kRules[] = {
    DropPlanWhenBeaten,         TopWhilePartnerCanRuff,      SlamSingletonForPartnerToRuff,
    SecondCardOfHonourDoubleton, LowOrTopForPartnerToRuff,   TopOfNineCardPlanSuit,
    LowOrTopTowardShorterPartner, LeadAgainstTakeoutDouble,  SlamCashOfPlanSuit,
    LowOrTopBesidePartnersVoid, DropTrumpPlanWithTopTrumpOut, DropPlanForPartnersLongSuit,
    SwitchPlanToTrumps,         TopWithPartnersMasterTrump,  LowOrTopWhenBeaten,
    DeclarersTrumpLead,         LowTowardPartnersSingletonWinner, HandOverToOutstandingTrumps,
    LowWithBothTopTrumps,       ContinueThePlanSuit,         MasterOrLowWithTrumpsAhead,
};

// Partner void in the side-suit plan with trumps to ruff and no master:
// the stretch is passed over.
bool StretchPassedOver(const F& f)
{
    const i32 p = PlanSuits[0], t = f.TrumpSuit;
    return SuitContract && !SideHasMasterCard() && PlanActiveF && IsSuit(p) && p != t && HeIsVoid(p) && HeHolds(t, 1);
}

} // namespace

LaterStep LaterPartnerRuffsAndPlanRuns(bool& Done, TLaterLeadFacts& f)
{
    if (Done) return LaterStep::Next;
    if (StretchPassedOver(f)) return LaterStep::ToClosing;
    for (Rule r : kRules)
        if (r(Done, f) == Went::ToClosing) return LaterStep::ToClosing;
    return LaterStep::Next;
}

} // namespace kestrix
