// The trump-plan leads' second group: the queen-of-trumps leads, then, with
// the opponents down to one trump, the plan leads (a suit to set up or ruff,
// partner's void, a cash) behind the master-trump gate, and the trump and
// crossruff leads that close the group.
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_services.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/side_suit_lead_finders.h"
#include "play/suit_leads/trump_plan_frame.h"

namespace kestrix {

namespace {

using Fact = TTrumpPlanFacts;

i32 OwnLowestRank(i32 s) { return OwnRank(s, OwnHeldCount(s)); }
bool PlanSuitIsDummysLong(i32 ps, const Fact& f) { return IsSuit(ps) && ps == DummyShape.LongSuit && ps != f.Trumps; }
bool PlanNamesLeader(i32 suit) { return LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclSuit == suit; }
// The plan may start afresh: none active, none but trumps, or the dummy leads.
bool PlanOpenToChange(const Fact& f)
{
    return !PlanActiveF || PlanSuits[0] == 0 || PlanSuits[0] == f.Trumps || CurSeat == DummySeat();
}
void StartPlan(i32 suit)
{
    PlanSuits[0] = suit;
    PlanHoldF = false;
    PlanActiveF = true;
}
// The trump's top card when the leader holds the master, else its lowest.
void TopOrLowestTrump(bool& Done, const Fact& f)
{
    ChosenSuit = f.Trumps;
    if (HoldsTopTrump(false))
        ChooseTopCd(Done);
    else if (ChooseLowestCd())
        Done = true;
}

// ---- The queen-of-trumps leads ----

bool QueenThirdTrumpShape(const Fact& f)
{
    const i32 t = f.Trumps;
    return CurSuit == t && f.CardsPlayed < 5 && SideTrumpLen <= 7 && ShortWeakSuit != 0 && OwnRank(t, 3) == kQueen &&
           OwnRank(t, 4) != kJack;
}

// Queen third in trumps, partner's lone trump not the jack, a singleton of
// partner's beside a master of ours: its top card.
void QueenThirdPartnerSingleton(bool& Done, Fact& f)
{
    if (Done || !QueenThirdTrumpShape(f) || PartnerTop(f.Trumps, 1) == kJack || !HasVoid() || !HasSingleton()) return;
    if (!LastPartnerSideSingleton(CurSeat) || !HasMasterIn(ChosenSuit) || PlayedAtLeast(ChosenSuit, 2)) return;
    if (PartnerTopIsWinner(true) || PartnerHeldCount(f.Trumps) != 1) return;
    ChooseTopCd(Done);
}

// The same trumps without a void and a singleton, partner holding a trump
// other than the jack: a low card.
void QueenThirdLowCard(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || !QueenThirdTrumpShape(f)) return;
    const bool otherThanJack = PartnerHeldCount(t) >= 2 || (PartnerHeldCount(t) == 1 && PartnerTop(t, 1) != kJack);
    if (!otherThanJack || (HasVoid() && HasSingleton())) return;
    if (ChooseLowestCard(true) != 0) Done = true;
}

// The rest of the group needs the opponents down to one trump, no plan kept
// and no risky overcall; a grand slam played on a plan for the leader's own
// suit, with a master missing from partner's other suits, leaves it too.
bool GroupApplies(bool Done, const Fact& f)
{
    if (Done || PlanKeepF || !OppsHoldTrumpCount(1)) return false;
    if (f.SideBid.Level >= '3' && TrickMargin != 0) return false;
    return !(!PlanHoldF && f.CardsPlayed < 7 && ContractLevelChar() == '7' && PlanSuits[0] == 0 &&
             LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclSuit != f.Trumps &&
             PartnerLacksMasterOutside(LeadPlan.DeclSuit, false));
}

// ---- The plan rules before the master-trump gate ----

// Nine trumps with three honours: the leader's singleton toward partner's
// long K-x suit with the queen out, a finesse toward partner ready; the
// singleton, planned with partner leading the suit.
bool SingletonTowardPartnersKing(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpHonourCount() != 3 || SideTrumpLen != 9 || PlayedAtLeast(t, 8) || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (s == t || PartnerTop(s, 2) != kKing || PlayedAtLeast(s, 1) || !RankStillOutIn(s, kQueen)) return false;
    if (!PartnerHoldsAtLeast(s, 4) || OwnRank(t, 2) < kJack || TrickMargin != 1 || !FindFinesseTowardPartner(true))
        return false;
    ChosenSuit = s;
    ChooseTopCd(Done);
    StartPlan(s);
    SetDeclarerLeadPlan(f.Partner, s, true);
    return true;
}

// The planned suit partner is void in, headed by the leader's king or ace
// with the queen out: a low card of the touching-tops suit for the ruff.
bool LowInPlannedVoidSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (SideTrumpLen != 9 || PlayedAtLeast(t, 8) || !FindSideSuitPartnerVoid()) return false;
    const i32 s = ChosenSuit;
    if (s == t || s != PlanSuits[0] || !PlanActiveF || PlanHoldF || OwnRank(s, 1) < kKing) return false;
    if (!PlanNamesLeader(s) || !LeadPlan.DeclMark || TrickMargin != 1 || !RankStillOutIn(s, kQueen)) return false;
    if (!OwnHoldsAtLeast(s, 2) || OwnRank(t, 1) < kJack || !FindTouchingTopsSuit() || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// A grand slam on the leader's planned suit, the dummy's long one, which
// partner is void in and the left-hand opponent is out of: a low card of
// it for partner's winning trump.
bool GrandSlamPlannedSuitRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, ps = PlanSuits[0];
    if (f.CardsPlayed != 5 || ContractLevelChar() != '7' || SideTrumpLen != 9 || LeadPlan.DeclSuit == t) return false;
    if (LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark || PlanHoldF || ps != LeadPlan.DeclSuit || !PlanActiveF)
        return false;
    if (!FindSideSuitPartnerVoid() || ChosenSuit != ps || !LhoOutOfChosenSuit() || ChosenSuit != DummyShape.LongSuit)
        return false;
    if (!HasMasterIn(ChosenSuit) || HasTwoTopWinnersInChosenSuit() || !OwnHoldsAtLeast(ChosenSuit, 2)) return false;
    if (!PartnerTopTrumpIsWinner() || !OwnHoldsAtLeast(t, 1) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// A small slam with solid trumps all in partner's hand, a weak side suit,
// and a long side suit with the ace and king but not the queen: its top.
bool SlamTopOfAceKingSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 5 || ContractLevelChar() != '6' || SideTrumpLen != 9 || !SolidTrumps) return false;
    if (OwnHoldsAtLeast(t, 1) || PlayedRankOf(t, 2) < kQueen || PlanHoldF || PlanSuits[0] != 0) return false;
    if (!FindWeakSideSuit() || !FindLongSuitSideAKNoQ() || PlayedAtLeast(ChosenSuit, 1) || OwnRank(ChosenSuit, 1) < kKing)
        return false;
    ChooseTopCd(Done);
    return true;
}

// A small slam, eight solid trumps with three honours, no weak suit: with
// partner's bare ace in the dummy's long suit, the leader's six to the jack
// and the king out, a low card of it, planned for partner to lead it.
bool SlamLowTowardPartnersBareAce(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed >= 3 || ContractLevelChar() != '6' || SideTrumpLen != 8 || !SolidTrumps) return false;
    if (SideTrumpHonourCount() != 3 || !OwnHoldsAtLeast(t, 1) || !PlayedAtLeast(t, 8) || PlanHoldF || PlanSuits[0] != 0)
        return false;
    if (FindWeakSideSuit() || !FindVoidSideSuit() || ChosenSuit == t || !PartnerHoldsAtLeast(ChosenSuit, 4) ||
        PartnerTop(ChosenSuit, 1) >= kQueen)
        return false;
    const i32 l = DummyShape.LongSuit;
    if (!IsSuit(l) || l == t || PartnerHeldCount(l) != 1 || PartnerTop(l, 1) != kAce || OwnRank(l, 2) != kJack) return false;
    if (!OwnHoldsAtLeast(l, 6) || !RankStillOutIn(l, kKing)) return false;
    ChosenSuit = l;
    ChosenCardIdx = BidSeatChosenSuitLen();
    Done = true;
    StartPlan(l);
    SetDeclarerLeadPlan(f.Partner, l, false);
    return true;
}

constexpr RuleFn<Fact> kBeforeGate[] = {SingletonTowardPartnersKing, LowInPlannedVoidSuit, GrandSlamPlannedSuitRuff,
                                        SlamTopOfAceKingSuit, SlamLowTowardPartnersBareAce};

// ---- Partner's ruff and the cashes behind the master-trump gate ----

// The master trump ours: a low card of partner's void suit where no
// opponent has shown out and the leader lacks its master; kept back when
// the leader's lone card there may be needed beside an untouched long suit.
bool LowForPartnersRuffWithMasterTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!HasMasterIn(t) || !FindSideSuitPartnerVoid()) return false;
    const i32 s = ChosenSuit;
    if (OppOutOfSuitOf(s) || HasMasterIn(s) || !PartnerHoldsAtLeast(t, 1) || !OppsHoldTrumpCount(1)) return false;
    if (OwnHeldCount(s) == 1) {
        const i32 m = LongestSideLongSuit(true);
        if (IsSuit(m) && !PlayedAtLeast(m, 2) && PlayedRankOf(m, 1) < kJack && SideDealtTopHonours(m, false)) return false;
    }
    ChosenSuit = s;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// A side suit to cash, unless trumps are still to come out and the suit is
// very long or our top trumps should be drawn first.
bool CashNow(const Fact& f)
{
    if (!ChooseCashingSuit(false)) return false;
    if (f.AllTrumpsKnown) return true;
    if (OwnHoldsAtLeast(ChosenSuit, 8)) return false;
    return !(OppsHoldTrumpCount(1) && OwnHoldsAtLeast(f.Trumps, 2) && (HoldsTopTrump(true) || HoldsTopTrump(false)));
}

// The leader out of trumps running a long suit with top honours: the cash
// stands where partner's top card there wins or partner holds only it and
// trumps (then a low card to reach partner); otherwise it is withdrawn.
void CashLongSuitWithoutTrumps(bool& Done, Fact& f)
{
    i32 a = 0, b = 0;
    const i32 s = ChosenSuit;
    if (PartnerHoldsTwoSuits(a, b) && ((a == s && b == f.Trumps) || (a == f.Trumps && b == s))) {
        ChosenSuit = s;
        if (ChooseLowestCd()) {
            Done = true;
            return;
        }
    }
    ChosenSuit = s;
    if (PartnerTopIsWinner(true))
        PlanSuits[0] = ChosenSuit;
    else
        Done = false;
}

// A small slam, partner with at most one trump and planned to ruff high:
// the top of the leader's doubleton queen in the dummy's long suit, which
// partner holds to the ten and wins, planned as the suit to run.
bool SlamTopOfDummysSuitDoubleton(bool& Done, Fact& f)
{
    const i32 l = DummyShape.LongSuit;
    if (ContractLevelChar() != '6' || PlanLeaderSeat != f.Partner || PartnerHeldCount(f.Trumps) > 1 || !IsSuit(l)) return false;
    if (OwnHeldCount(l) != 2 || OwnRank(l, 2) < kQueen || PartnerTop(l, 2) != kTen) return false;
    // Partner's winner is judged in the suit the rule leads.
    {
        CursorScope keep(ChosenSuit);
        ChosenSuit = l;
        if (!PartnerTopIsWinner(true)) return false;
    }
    if (NoMasterSuit != l || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark) return false;
    if (PlayedRankOf(l, 1) < kQueen || PlayedAtLeast(l, 4)) return false;
    ChosenSuit = l;
    ChooseTopCd(Done);
    PlanHoldF = false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    return true;
}

void CashOrSetUp(bool& Done, Fact& f)
{
    if (CashNow(f)) {
        ChooseTopCd(Done);
        return;
    }
    if (!OwnHoldsAtLeast(f.Trumps, 1) && CashLongSuitWithTopHonours(Done)) {
        CashLongSuitWithoutTrumps(Done, f);
        return;
    }
    SlamTopOfDummysSuitDoubleton(Done, f);
}

// ---- The trump and crossruff leads after the gate (CurSuit on trumps) ----

// Both hands with a suit the other can ruff: the crossruff starts, with the
// crossruff suit's top card where all trumps are known and ours is the
// master; otherwise its low card is only proposed for the later rules.
bool CrossruffStart(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || !OwnHoldsAtLeast(t, 1) || ContractLevelChar() >= '6' || !PlanOpenToChange(f)) return false;
    if (f.CardsPlayed >= 10 || !PartnerHoldsAtLeast(t, 1) || OppsDefeatWith(1, false) || !FindCrossRuffSuits()) return false;
    if (f.AllTrumpsKnown && HasMasterIn(t)) {
        ChooseTopCd(Done);
    } else {
        ChooseLowestCd();
        Done = false;
    }
    return true;
}

// The leader's long suit with the ten fifth, nothing else to cash: a trump
// is proposed for the later rules.
bool TrumpBesideLongSuitWithTen(bool& Done, Fact& f)
{
    const i32 l = LongestSuit();
    if (!IsSuit(l) || LongestSuitLen() < 6 || l == f.Trumps || OwnRank(l, 5) != kTen || !PartnerHoldsAtLeast(l, 1))
        return false;
    if (FindSuitToCash(l) != 0) return false;
    CurSuit = f.Trumps;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = false;
    return true;
}

// Both hands with two trumps or more, a weak side suit, and the leader's
// high singleton beside partner's long untouched suit: a trump first.
bool TrumpBeforePartnersLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (PlanActiveF || PlanSuits[0] != 0 || !OwnHoldsAtLeast(t, 2) || !PartnerHoldsAtLeast(t, 2) || f.CardsPlayed >= 5)
        return false;
    if (OppsDefeatWith(1, false) || !FindWeakSideSuit() || OppFlaggedChosenSuit() || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (s == t || OwnRank(s, 1) < kQueen || !PartnerHoldsAtLeast(s, 6) || PlayedAtLeast(s, 1) || !IsChosenSuitSideLong())
        return false;
    if (!PartnerLacksMasterOutside(s, false)) return false;
    TopOrLowestTrump(Done, f);
    return true;
}

// The leader out of trumps with partner's top trump, nothing to cash and
// partner void in the leader's singleton suit: a low card there to ruff.
bool SingletonForPartnersRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || PlanActiveF || f.CardsPlayed >= 8 || PartnerHeldCount(t) > 1 || TrickMargin != 0 || PlanHoldF)
        return false;
    if (OwnHoldsAtLeast(t, 1) || !HoldsTopTrump(true) || OppsDefeatWith(1, false) || !FindWeakSideSuit()) return false;
    if (FindSuitToCash(0) != 0 || OppFlaggedChosenSuit() || !FindSideSingleton() || !PartnerVoidIn(ChosenSuit)) return false;
    if (PartnerLacksMasterOutside(ChosenSuit, true) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// A slam with a weak side suit: a trump where that suit is nearly gone and
// one more loser defeats us; the planned suit partner ruffs where the cards
// are counted; otherwise a card of the weak suit, kept as the plan when low.
bool SlamWeakSideSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || !PlanOpenToChange(f) || f.CardsPlayed >= 10 || !PartnerHoldsAtLeast(t, 1)) return false;
    if (OppsDefeatWith(1, false) || !FindWeakSideSuit() || OppFlaggedChosenSuit() || ContractLevelChar() < '6') return false;
    CurSuit = ChosenSuit;
    if (CurSuit != t && PlayedAtLeast(CurSuit, 9) && FindLongSuitOneTopWinner() && OppsDefeatWith(2, false)) {
        TopOrLowestTrump(Done, f);
        return true;
    }
    const i32 ps = PlanSuits[0];
    if (PlanActiveF && IsSuit(ps) && ps != t && ps != CurSuit && OwnHoldsAtLeast(ps, 2) && PartnerVoidIn(ps) &&
        PartnerHoldsAtLeast(t, 1) && FindSuitToCash(ps) == t && SideSuitLenOf(ps) + PlayedCountOf(ps) >= 12) {
        const bool counted = f.AllTrumpsKnown || (OppsHoldTrumpCount(1) && !OppsHoldTopTrump() && LhoOutOfTrumps() &&
                                                  !ShowedOutOf(LhoOf(CurSeat), ps) && OppOutOfSuitOf(ps));
        if (counted) {
            ChosenSuit = ps;
            ChosenCardIdx = BidSeatChosenSuitLen();
            Done = true;
            return true;
        }
    }
    if (ChooseLowOrTopCd() != 0) {
        Done = true;
        if (ChosenCardIdx != 1 && PartnerHoldsAtLeast(t, 2)) PlanSuits[0] = ChosenSuit;
    }
    return true;
}

// A singleton ready to lead for a ruff, trumps safe: its card.
bool SingletonForRuff(bool& Done, Fact& f)
{
    if (f.CardsPlayed >= 10 || !(f.AllTrumpsKnown || PartnerTopTrumpIsWinner()) || OppsDefeatWith(1, false)) return false;
    if (!SingletonRuffLeadReady()) return false;
    ChooseTopCd(Done);
    return true;
}

// The leader's top trump just under partner's (or two under with the card
// between the highest played), partner's ace in a suit the leader is void
// in: the top trump, to unblock.
bool UnblockTopTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, mine = OwnRank(t, 1), theirs = PartnerTop(t, 1);
    if (mine == 0 || mine >= theirs) return false;
    if (!(mine + 1 == theirs || (mine + 2 == theirs && PlayedRankOf(t, 1) == theirs - 1))) return false;
    if (!FindVoidSideSuit() || PartnerTop(ChosenSuit, 1) != kAce || !OwnHoldsAtLeast(t, 2)) return false;
    CurSuit = t;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// A slam from the dummy, eight solid trumps, the leader's lone trump and
// the side's long suit with partner's king second and the jack and ten out:
// the leader's top card there, planned for partner to run the suit.
bool SlamDummyTopInLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (ContractLevelChar() < '6' || CurSeat != DummySeat() || SideTrumpLen != 8 || !SolidTrumps) return false;
    const i32 m = LongestSideLongSuit(true);
    if (!IsSuit(m) || !SideDealtTopHonours(m, false)) return false;
    const bool jackOut = RankStillOutIn(m, kJack) || (PlayedRankOf(m, 2) == kJack && (HasPlayedCard(kJack, m, LhoOf(CurSeat)) ||
                                                                                       HasPlayedCard(kJack, m, RhoOf(CurSeat))));
    if (!jackOut || !RankStillOutIn(m, kTen) || OwnHeldCount(t) != 1 || PartnerTop(m, 2) != kKing || DealtRankOf(m, 3) != 0)
        return false;
    // The leader must still hold a card of the suit to lead its top.
    if (!OwnHoldsAtLeast(m, 1)) return false;
    ChosenSuit = m;
    ChooseTopCd(Done);
    PlanSuits[0] = m;
    PlanActiveF = true;
    LeadPlan.DeclSuit = m;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

// The leader's planned lone honour in the dummy's long suit, both hands high
// there, partner's trumps over the leader's: its top card.
bool TopOfPlannedSingletonHonour(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, ps = PlanSuits[0];
    if (OwnRank(t, 1) >= PartnerTop(t, 1) || PlanHoldF || !OwnHoldsAtLeast(t, 1) || !PlanSuitIsDummysLong(ps, f)) return false;
    if (f.Partner != DummySeat() || PlayedAtLeast(ps, 5) || OwnHeldCount(ps) != 1 || OwnRank(ps, 1) < kQueen) return false;
    if (PartnerTop(ps, 1) < kQueen || !PlanActiveF || !PlanNamesLeader(ps)) return false;
    ChosenSuit = ps;
    ChooseTopCd(Done);
    return true;
}

// Below a slam, trumps counted, the leader void in the planned suit with
// trumps under partner's and the opponents no longer in it than we are:
// the leader's second-lowest trump, keeping the lowest to ruff.
bool SecondLowestTrumpForPlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, ps = PlanSuits[0];
    if (ContractLevelChar() >= '6' || !(f.AllTrumpsKnown || OppsHoldTrumpCount(1)) || f.CardsPlayed >= 7 || !IsSuit(ps))
        return false;
    if (FindSuitToCash(CurSuit) != 0 || OwnHoldsAtLeast(ps, 1) || !OwnHoldsAtLeast(t, 2)) return false;
    if (OwnLowestRank(t) >= PartnerTop(t, 2)) return false;
    const i32 side = SideSuitLenOf(ps);
    if (13 - side - PlayedCountOf(ps) > side) return false;
    CurSuit = t;
    if (ChooseLowOrTopCd() == 0) return false;
    // Always the second-lowest trump, never the lowest, whichever card the
    // picker named.
    ChosenSuit = t;
    ChosenCardIdx = OwnHeldCount(t) - 1;
    Done = true;
    return true;
}

// A trump under partner's is proposed, but a high singleton beside dealt
// top honours is led instead.
bool HighSingletonOverTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (OwnRank(t, 1) >= PartnerTop(t, 1) || !OwnHoldsAtLeast(t, 1)) return false;
    CurSuit = t;
    if (ChooseLowOrTopCd() == 0) return false;
    if (!FindSideSingleton() || PlayedAtLeast(ChosenSuit, 1) || !SideDealtTopHonours(ChosenSuit, false) ||
        OwnRank(ChosenSuit, 1) < kQueen)
        return false;
    ChooseTopCd(Done);
    return true;
}

// Five of a minor after partner's penalty double of an overcall: the top of
// partner's A-x-J long minor beside ours, opened by the leader.
bool MinorGameAfterPenaltyDouble(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, fit = LongFitSuit;
    if (ContractLevelChar() != '5' || f.CardsPlayed >= 5 || IsBlankCallLetter(SideOvercaller())) return false;
    if (SideFirstBidSuit() != 0 && SideFirstBidSuit() != -1) return false;
    if (!IsMinorSuit(fit) || !IsMinorSuit(t) || CurSuit != t || SideTrumpLen < 9 || SideTrumpHonourCount() >= 4) return false;
    if (!SolidTrumps || !PartnerPenaltyDoubled() || fit == t || PartnerTop(fit, 1) != kAce || PartnerTop(fit, 3) != kJack)
        return false;
    if (!RankStillOutIn(fit, kKing) || SideSuitLenOf(fit) < 9 || HeldCountChecked(DummySeat(), fit) < 5) return false;
    if (CurSeat == DummySeat() || PlayedAtLeast(fit, 1) || FindSuitToCash(fit) != 0) return false;
    // Only a card the leader holds can be named.
    if (!OwnHoldsAtLeast(fit, 1)) return false;
    ChosenSuit = fit;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// The opponents' last trump out under partner's: a trump.
bool TrumpUnderPartnersTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (OwnRank(t, 1) >= PartnerTop(t, 1) || !OwnHoldsAtLeast(t, 1) || !OppsHoldTrumpCount(1)) return false;
    CurSuit = t;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// Partner out of trumps: the leader's top trump.
bool TopTrumpPartnerOut(bool& Done, Fact& f)
{
    if (!PartnerVoidIn(f.Trumps)) return false;
    CurSuit = f.Trumps;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// Partner's winning trumps well over the leader's lowest, no clear entry
// elsewhere, one card of the planned void suit out: a trump.
bool TrumpTowardPartnersWinners(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!OwnHoldsAtLeast(t, 1) || PartnerTop(t, 2) <= OwnLowestRank(t) + 1) return false;
    CurSuit = t;
    if (!PartnerTopIsWinner(false) || OtherSuitsClearForEntry() || !PlanVoidSuitOneCardOut()) return false;
    CurSuit = t;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// The dummy partner holds the planned suit, the leader's master trump
// touching partner's top trump: a trump.
bool TrumpWithTouchingMasters(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, ps = PlanSuits[0];
    if (!IsSuit(ps) || !PlanActiveF || ps == t || f.Partner != DummySeat() || !PartnerHoldsAtLeast(ps, 1)) return false;
    CurSuit = t;
    const i32 mine = OwnRank(t, 1), theirs = PartnerTop(t, 1);
    if (!HasMasterCard() || theirs == 0 || (mine + 1 != theirs && theirs + 1 != mine)) return false;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// The planned suit is the dummy's long one, held by partner, the leader
// void there, the top two trumps in one hand: a trump.
bool TrumpBesideDummysPlannedSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, ps = PlanSuits[0];
    if (!PlanSuitIsDummysLong(ps, f) || f.Partner != DummySeat() || !PartnerHoldsAtLeast(ps, 1) || OwnHoldsAtLeast(ps, 1))
        return false;
    if (!OwnHoldsAtLeast(t, 1) || PartnerTop(t, 1) <= OwnLowestRank(t) || !HasTopTwoTrumpsInOneHand()) return false;
    CurSuit = t;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// A slam with solid trumps and the dummy's long suit headed high in both
// hands: a low card of partner's void suit where the leader's honours there
// stand behind a high card already played.
bool SlamLowInPartnersVoidSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, ps = PlanSuits[0];
    if (ContractLevelChar() < '6' || !SolidTrumps || !PlanSuitIsDummysLong(ps, f) || f.Partner != DummySeat()) return false;
    if (OwnRank(ps, 1) < kKing || PartnerTop(ps, 1) < kKing || !OwnHoldsAtLeast(t, 1)) return false;
    const i32 theirs = PartnerTop(t, 1);
    if (theirs <= OwnLowestRank(t) || theirs < kQueen || !HasTopTwoTrumpsInOneHand() || !FindSideSuitPartnerVoid())
        return false;
    const i32 s = ChosenSuit;
    if (OwnRank(s, 2) < kQueen || PlayedRankOf(s, 1) < kQueen || OwnRank(s, 3) > kNine || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Solid trumps, the leader's small singleton in the planned suit partner is
// void in, partner's top trump the master: the singleton for the ruff.
bool PlannedSingletonForRuff(bool& Done, Fact& f)
{
    const i32 ps = PlanSuits[0];
    if (!SolidTrumps || !IsSuit(ps) || PlanHoldF || ps != f.RestoreSuit || ps != LeadPlan.DeclSuit || ps == f.Trumps)
        return false;
    if (!PartnerVoidIn(ps) || OwnHeldCount(ps) != 1 || OwnRank(ps, 1) > kNine || !PlanActiveF || !HoldsTopTrump(true))
        return false;
    ChosenSuit = ps;
    ChooseTopCd(Done);
    return true;
}

// Solid trumps, no plan, partner's master trump, a singleton ruff ready and
// partner's master in another side suit: a card of the current suit.
bool LeadBesideReadyRuff(bool& Done, Fact&)
{
    if (!SolidTrumps || PlanSuits[0] != 0 || PlanHoldF || !HoldsTopTrump(true) || !SingletonRuffLeadReady()) return false;
    if (!HasMasterInOtherSideSuit(true, false) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// A small slam, trumps not solid but the master ours, a trick to spare: the
// top of partner's last singleton suit to set up a ruff after the dummy's
// long suit is nearly gone.
bool SlamTopTowardPartnersSingleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, ps = PlanSuits[0];
    if (ContractLevelChar() != '6' || SolidTrumps || !HoldsTopTrump(false) || !HasTwoTopWinners() || TrickMargin <= 1)
        return false;
    if (!PlanSuitIsDummysLong(ps, f) || f.Partner != DummySeat() || OwnHoldsAtLeast(ps, 1) || !PartnerHoldsAtLeast(ps, 2))
        return false;
    if (!PartnerHoldsAtLeast(t, 1) || !PlayedAtLeast(ps, 8) || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 s = ChosenSuit;
    if (OwnRank(s, 3) >= kTen || CombinedChosenSuitLen() >= 6 || !OwnHoldsAtLeast(s, 2) || HasTwoTopWinnersInChosenSuit())
        return false;
    if (OppOutOfSuitOf(s) || PartnerLacksMasterOutside(s, false)) return false;
    ChosenSuit = s;
    ChooseTopCd(Done);
    return true;
}

// The dummy on lead, solid trumps, its long suit untouched with high cards
// in both hands and another suit to cash: a low card of the long suit,
// planned for partner.
bool DummyLowInUntouchedLongSuit(bool& Done, Fact& f)
{
    const i32 l = DummyShape.LongSuit;
    if (!SolidTrumps || PlanHoldF || !IsSuit(l) || PlayedAtLeast(l, 1) || CurSeat != DummySeat()) return false;
    if (PartnerTop(l, 2) < kQueen || OwnRank(l, 1) < kQueen || PartnerHeldCount(l) > 2 || FindSuitToCash(l) == 0) return false;
    ChosenSuit = l;
    SetDeclarerLeadPlan(f.Partner, l, false);
    PlanSuits[0] = l;
    PlanActiveF = true;
    if (ChooseLowestCd()) Done = true;
    return true;
}

// Partner the dummy with the master of its long suit, the leader void
// there: a card of the one side suit beside trumps, to reach partner.
bool LeadTowardDummysMaster(bool& Done, Fact& f)
{
    const i32 l = DummyShape.LongSuit;
    if (!SolidTrumps || PlanHoldF || !IsSuit(l) || l == f.Trumps || f.Partner != DummySeat() || OwnHoldsAtLeast(l, 1))
        return false;
    if (!PartnerHoldsMasterIn(l) || !PartnerLacksMasterOutside(l, false) || !HoldsTopTrump(true)) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || !OwnHoldsAtLeast(ChosenSuit, 2) || HasTwoTopWinnersInChosenSuit()) return false;
    if (PartnerLacksMasterOutside(ChosenSuit, false)) return false;
    CurSuit = ChosenSuit;
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// A small slam with both top trumps ours and the dummy partner: a low trump
// where the dummy's long suit is all but run.
bool SlamLowTrumpAfterDummysSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = DummyShape.LongSuit;
    if (ContractLevelChar() != '6' || t == LongFitSuit || f.AllTrumpsKnown || !HoldsTopTrump(true) || !HoldsTopTrump(false))
        return false;
    if (f.Partner != DummySeat() || HeldCountChecked(DummySeat(), t) >= HeldCountChecked(BidSeat, t)) return false;
    if (!PartnerHoldsAtLeast(t, 1) || !IsSuit(l) || l == t || OwnHoldsAtLeast(l, 1) || PartnerTop(l, 1) < kEight) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || OppOutOfSuitOf(ChosenSuit)) return false;
    if (PlayedRankOf(l, 3) != kQueen || !PlayedAtLeast(l, 10) || !PartnerLacksMasterOutside(l, false)) return false;
    if (OwnLowestRank(t) >= PartnerTop(t, 1)) return false;
    CurSuit = t;
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

constexpr RuleFn<Fact> kAfterGate[] = {
    CrossruffStart,         TrumpBesideLongSuitWithTen,  TrumpBeforePartnersLongSuit, SingletonForPartnersRuff,
    SlamWeakSideSuit,       SingletonForRuff,            UnblockTopTrump,             SlamDummyTopInLongSuit,
    TopOfPlannedSingletonHonour, SecondLowestTrumpForPlan, HighSingletonOverTrump,   MinorGameAfterPenaltyDouble,
    TrumpUnderPartnersTrumps, TopTrumpPartnerOut,        TrumpTowardPartnersWinners,  TrumpWithTouchingMasters,
    TrumpBesideDummysPlannedSuit, SlamLowInPartnersVoidSuit, PlannedSingletonForRuff, LeadBesideReadyRuff,
    SlamTopTowardPartnersSingleton, DummyLowInUntouchedLongSuit, LeadTowardDummysMaster, SlamLowTrumpAfterDummysSuit};

// The fallback: the leader's top trump, or a card toward partner's entry
// where that makes the contract.
void TopTrumpOrPartnersEntry(bool& Done, Fact& f)
{
    CurSuit = f.Trumps;
    if (ChooseTopCard(true) != 0) {
        Done = true;
        return;
    }
    if (MakesContractWith(1) && FindPartnerEntry(false)) {
        CurSuit = ChosenSuit;
        if (ChooseLowOrTopCd() != 0) {
            Done = true;
            return;
        }
    }
    CurSuit = f.RestoreSuit;
}

} // namespace

void TrumpPlanMiddleRules(bool& Done, TTrumpPlanFacts& f)
{
    QueenThirdPartnerSingleton(Done, f);
    QueenThirdLowCard(Done, f);
    if (!GroupApplies(Done, f)) return;
    if (FirstThatFires(kBeforeGate, Done, f)) return;
    CurSuit = f.Trumps;
    if (Done || !SideHasMasterCard()) {
        CurSuit = f.RestoreSuit;
        return;
    }
    if (!LowForPartnersRuffWithMasterTrump(Done, f)) CashOrSetUp(Done, f);
    if (Done) return;
    CurSuit = f.Trumps;
    if (FirstThatFires(kAfterGate, Done, f)) return;
    TopTrumpOrPartnersEntry(Done, f);
}

} // namespace kestrix
