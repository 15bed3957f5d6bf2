// The trump-plan leads at a slam: a low trump toward partner, a side suit
// planned for a ruff, the finesse suit toward partner, then the slam chain
// that leads through the finesse suit partner heads or, failing all, a low
// trump.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/ak_long_suit_finder.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/trump_plan_frame.h"

namespace kestrix {

namespace {

using Fact = TTrumpPlanFacts;

// The slam rules' shared opening: a long trump suit, the trumps not all
// known, the Advanced or Standard level.
bool SlamPlanOpen(const Fact& f, i32 minTrumps)
{
    return !f.AllTrumpsKnown && IsTrumpSideLongSuit() && Prefs.Basic == 0 && SideTrumpLen >= minTrumps;
}

// A finesse toward partner in a major with another suit to cash; CurSuit is
// left on the finesse suit.
bool MajorFinesseWithCash()
{
    return FindFinesseTowardPartner(true) && IsMajorSuit(CurSuit) && FindSuitToCash(CurSuit) != 0;
}

// First trick of a small slam, no plan yet, nine trumps with the leader's
// A-J five or more against partner's four to the jack and the king out: the
// leader's lowest trump toward partner.
void LowTrumpTowardPartner(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || ContractLevelChar() != '6' || f.CardsPlayed != 1 || LeadPlan.DeclSeat != 0 || !SlamPlanOpen(f, 9)) return;
    if (SideTrumpLen != 9 || CrossruffPlan(false) || !MajorFinesseWithCash()) return;
    if (OwnRank(t, 1) != kAce || OwnRank(t, 2) < kJack || PartnerTop(t, 1) < kJack) return;
    if (!OwnHoldsAtLeast(t, 5) || !PartnerHoldsAtLeast(t, 4) || !RankStillOutIn(t, kKing)) return;
    ChosenSuit = t;
    ChosenCardIdx = BidSeatChosenSuitLen();
    PlanRecFlag = true;
    Done = true;
}

// Second trick of a small slam, partner's A-J four over the leader's
// honour, the left-hand opponent out of trumps: a side suit with the ace,
// king and queen and few cards becomes the plan, and the later lead rules
// choose.
void PlanSideSuitForRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || Prefs.Basic != 0 || ContractLevelChar() != '6' || f.AllTrumpsKnown || f.CardsPlayed != 2) return;
    if (DealtRankOf(t, 1) < kJack || DealtRankOf(t, 3) == 0 || t != f.RestoreSuit || SideTrumpLen != 9) return;
    if (PartnerTop(t, 1) != kAce || !PartnerHoldsAtLeast(t, 4) || PartnerTop(t, 2) < kJack || !RankStillOutIn(t, kKing))
        return;
    if (!LhoOutOfTrumps() || !FindSideAKQSuitUnder(8)) return;
    const i32 s = ChosenSuit;
    if (DealtRankOf(s, 5) != 0 || DealtRankOf(s, 4) >= kTen || PartnerTop(s, 1) >= kTen) return;
    PlanHoldF = false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    LaterLeadRules(Done);
}

// The leader's singleton in the finesse suit, partner's A-K long suit
// without the queen planned, strong trumps: the lowest trump to partner,
// a trump finesse.
bool TrumpTowardPartnerWithSidePlan(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, cs = CurSuit;
    if (!SolidTrumps || cs == t || OwnHeldCount(cs) != 1 || PartnerTop(cs, 2) > kTen || CombinedSuitLen() < 5) return false;
    if (SideTrumpLen < 9 || !FindLongSuitSideAKNoQ()) return false;
    const i32 l = ChosenSuit;
    if (PartnerHeldCount(l) > 3 || PartnerTop(l, 2) != kKing || PartnerTop(l, 3) > kTen || OwnRank(l, 1) > kNine) return false;
    if (PartnerTop(t, 2) < kNine || SideTrumpHonourCount() < 4 || !PartnerHoldsAtLeast(t, 3) || PartnerTop(t, 1) < kQueen)
        return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, l, true);
    ChosenSuit = t;
    Done = true;
    ChosenCardIdx = BidSeatTrumpLen();
    LdToPartnerF = true;
    FinesseSuit = t;
    return true;
}

// Ten trumps or more, none played, the king and ten out and the jack
// accounted for: the top trump.
bool TopTrumpWithTenTrumps(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (CurSuit == t || SideTrumpLen < 10 || !NothingPlayedInSuit(t) || DealtRankOf(t, 5) == 0) return false;
    if (!PartnerHoldsAtLeast(t, 5) || PartnerTop(t, 1) < kQueen || OwnRank(t, 1) < kQueen) return false;
    if (!RankStillOutIn(t, kKing) || !RankStillOutIn(t, kTen) || !RankAccountedForInSuit(t, kJack)) return false;
    ChosenSuit = t;
    ChooseTopCd(Done);
    return true;
}

constexpr RuleFn<Fact> kFinesseSuitTrumps[] = {TrumpTowardPartnerWithSidePlan, TopTrumpWithTenTrumps};

// First trick of a small slam: the card picked in the finesse suit toward
// partner, unless a trump goes first; with solid trumps and no trump lead
// the rule gives up.
void FinesseSuitAtSlam(bool& Done, Fact& f)
{
    if (Done) return;
    if (ContractLevelChar() != '6' || f.CardsPlayed != 1 || LeadPlan.DeclSeat == CurSeat || !SlamPlanOpen(f, 9) ||
        CrossruffPlan(false) || !MajorFinesseWithCash() || ChooseLowOrTopCd() == 0) {
        CurSuit = f.RestoreSuit;
        return;
    }
    // The finders the trump leads try may move ChosenSuit; the finesse
    // suit's card is kept to lead when they do not fire.
    const i32 suit = ChosenSuit, idx = ChosenCardIdx;
    if (FirstThatFires(kFinesseSuitTrumps, Done, f)) return;
    ChosenSuit = suit;
    ChosenCardIdx = idx;
    if (!SolidTrumps)
        Done = true;
    else
        CurSuit = f.RestoreSuit;
}

// ---- The slam chain: CurSuit on the finesse suit toward partner ----

struct SlamChain {
    Fact& F;
    i32 Fin = 0;  // the finesse suit
};

i32 FinesseSuitOf(const SlamChain& s)
{
    CurSuit = s.Fin;
    return s.Fin;
}

// Two ranks under partner's top card: the leader's top card, or its lowest
// toward partner's short ace with a suit to cash, or its second card when
// its top two touch.
bool TopTwoUnderPartner(bool& Done, SlamChain& s)
{
    const i32 c = FinesseSuitOf(s), t = s.F.Trumps;
    if (OwnRank(c, 1) == 0 || OwnRank(c, 1) + 2 != PartnerTop(c, 1)) return false;
    ChooseTopCd(Done);
    if (NothingPlayedInSuit(c) && PartnerTop(c, 1) == kAce && DealtRankOf(t, 4) == 0 && !HasMasterIn(t) &&
        PartnerHeldCount(c) <= 2 && FindSuitToCash(c) != 0) {
        CurSuit = c;
        ChosenCardIdx = BidSeatCurSuitLen();
    } else if (OwnRank(c, 2) != 0 && OwnRank(c, 1) == OwnRank(c, 2) + 1) {
        ChosenCardIdx = 2;
    }
    ChosenSuit = c;
    return true;
}

// Early in a small slam with three trumps to an honour, the last trick won
// in trumps and the left-hand opponent out: the bare ace (or ace doubleton)
// of partner's last singleton suit, planned.
bool AceOfPartnersSingletonSuit(bool& Done, SlamChain& s)
{
    const i32 c = FinesseSuitOf(s), t = s.F.Trumps;
    if (s.F.CardsPlayed >= 4 || ContractLevelChar() != '6' || SideTrumpLen != 9 || DealtRankOf(t, 5) != 0) return false;
    if (DealtRankOf(t, 1) < kJack || DealtRankOf(t, 2) >= kTen || !OwnHoldsAtLeast(c, 1) || c != t) return false;
    if (LeadPlan.DeclSeat != 0 || !LhoOutOfSuit() || !WinnerMemoNamesLeaderIn(c)) return false;
    if (!LastPartnerSideSingleton(CurSeat) || OwnRank(ChosenSuit, 1) != kAce || OwnRank(ChosenSuit, 3) != 0) return false;
    if (LongestSideLongSuit(true) != 0) return false;
    ChooseTopCd(Done);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

// The last trick won in trumps or the right-hand opponent out of them: the
// top trump, the plan held.
bool TopTrumpAfterTrumpTrick(bool& Done, SlamChain& s)
{
    const i32 c = FinesseSuitOf(s);
    if (!OwnHoldsAtLeast(c, 1) || c != s.F.Trumps || !(RhoOutOfSuit() || WinnerMemoNamesLeaderIn(c))) return false;
    ChosenSuit = c;
    ChooseTopCd(Done);
    PlanHoldF = true;
    return true;
}

// Ten cards together under partner's ace with the king out: the card picked
// toward the ace.
bool TowardPartnersAceLongSuit(bool& Done, SlamChain& s)
{
    const i32 c = FinesseSuitOf(s);
    if (!OwnHoldsAtLeast(c, 3) || !PartnerHoldsAtLeast(c, 3) || PartnerTop(c, 1) != kAce || SideSuitLen() < 10) return false;
    if (RankAccountedFor(kKing) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    PlanRecFlag = true;
    return true;
}

// After the right-hand opponent's weak two or overcall with no suit agreed,
// the king of the finesse suit out: the leader's second card, keeping the
// top.
bool SecondCardAfterWeakBid(bool& Done, SlamChain& s)
{
    const i32 c = FinesseSuitOf(s), t = s.F.Trumps, r = s.F.RestoreSuit;
    if (!AdvancedLevel() || OwnRank(t, 2) != kEight || OwnRank(t, 1) < kJack || !PartnerSameLenInSuit()) return false;
    if (s.F.CardsPlayed > 3 || SideTrumpLen != 9 || SolidTrumps || SideTrumpHonourCount() != 4) return false;
    if (!RankStillOutIn(c, kKing) || DummyShape.LongSuit != 0 || PlayedAtLeast(c, 2) || OppOutOfSuitOf(c)) return false;
    TCallRec opp;
    OppFirstBid(opp);
    if (opp.Level < '2' || !OppFirstBidByRHO()) return false;
    if (IsBlankCallLetter(OppOvercaller()) && !OppOpenedWeakTwo()) return false;
    if (OppAgreedSuit() != 'b' || r == t || DealtRankOf(r, 2) != kQueen) return false;
    // The second card of the finesse suit, which the leader must still hold.
    if (!OwnHoldsAtLeast(c, 2)) return false;
    ChosenSuit = c;
    ChosenCardIdx = 2;
    Done = true;
    return true;
}

// Three cards or more each, the leader's top touching partner's second: the
// leader's top card, unless partner's ace heads ten cards together.
bool TopTouchingPartnersSecond(bool& Done, SlamChain& s)
{
    const i32 c = FinesseSuitOf(s), mine = OwnRank(c, 1), theirs = PartnerTop(c, 2);
    if (!OwnHoldsAtLeast(c, 3) || !PartnerHoldsAtLeast(c, 3) || (mine != theirs + 1 && theirs != mine + 1)) return false;
    if (PartnerTop(c, 1) == kAce && SideSuitLen() >= 10) return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool PartnerHoldsTheTrumps(const SlamChain& s)
{
    return s.F.CardsPlayed < 4 && PartnerHoldsAtLeast(s.F.Trumps, 7) && OwnHeldCount(s.F.Trumps) <= 1 &&
           FindVoidSideSuit() && !OwnHoldsAtLeast(ChosenSuit, 1);
}

// Partner with seven trumps or more, the leader with one at most and a
// void: a suit to cash untouched beside partner's masters; the chain ends.
bool CashBesidePartnersTrumps(bool& Done, SlamChain& s)
{
    if (!PartnerHoldsTheTrumps(s)) return false;
    const i32 k = FindSuitToCash(s.F.Trumps);
    if (!IsSuit(k) || !PartnerLacksMasterOutside(k, false) || PlayedAtLeast(k, 1) || HasTwoSideVoids(false, false))
        return false;
    ChosenSuit = k;
    return DecideHeldTop(Done);
}

// The same trumps, the leader's king second in the suit that won, and a
// long A-K suit: its top card.
bool TopOfLongAKSuit(bool& Done, SlamChain& s)
{
    const i32 r = s.F.RestoreSuit;
    if (!PartnerHoldsTheTrumps(s) || DealtRankOf(r, 2) != kKing || OwnRank(r, 1) != kKing) return false;
    if (!FindAKLongSuitMinLen(7) || HasTwoSideVoids(false, false)) return false;
    ChooseTopCd(Done);
    return true;
}

// First trick of a small slam: the finesse toward partner in the short weak
// suit, from the bottom.
bool LowInShortWeakSuit(bool& Done, SlamChain& s)
{
    if (ContractLevelChar() != '6' || s.F.CardsPlayed != 1) return false;
    if (!FindFinesseTowardPartner(true) || CurSuit != ShortWeakSuit || FindSuitToCash(CurSuit) == 0) return false;
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}

// No plan, the trump king dealt second and a finesse side suit to try: the
// top trump first.
bool TopTrumpBeforeSideFinesse(bool& Done, SlamChain& s)
{
    const i32 t = s.F.Trumps;
    if (ContractLevelChar() != '6' || LeadPlan.DeclSeat != 0 || SideTrumpLen < 9 || SolidTrumps || DealtRankOf(t, 2) != kKing)
        return false;
    if (s.F.CardsPlayed >= 4 || !FindFinesseTowardPartner(true) || ChosenSuit == t || ShortWeakSuit == 0) return false;
    if (FindSuitToCash(CurSuit) == 0 || !OwnHoldsAtLeast(t, 1)) return false;
    Done = true;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    return true;
}

constexpr RuleFn<SlamChain> kSlamChain[] = {TopTwoUnderPartner,        AceOfPartnersSingletonSuit, TopTrumpAfterTrumpTrick,
                                            TowardPartnersAceLongSuit, SecondCardAfterWeakBid,     TopTouchingPartnersSecond,
                                            CashBesidePartnersTrumps,  TopOfLongAKSuit,            LowInShortWeakSuit,
                                            TopTrumpBeforeSideFinesse};

// A small or grand slam early on with partner's ace over the opponents'
// king in the long suit and a finesse toward partner: the chain above, else
// a low trump.
void SlamChainRules(bool& Done, Fact& f)
{
    const char level = ContractLevelChar();
    if (Done || (level != '6' && level != '7') || f.CardsPlayed >= 5 || LeadPlan.DeclSeat == CurSeat || !SlamPlanOpen(f, 9))
        return;
    CurSuit = f.Trumps;
    if (!PartnerAceOppKingInLongSuit() || !FindFinesseTowardPartner(false) || CrossruffPlan(false)) {
        CurSuit = f.RestoreSuit;
        return;
    }
    SlamChain s{f, CurSuit};
    if (FirstThatFires(kSlamChain, Done, s)) return;
    CurSuit = f.Trumps;
    if (ChooseLowestCard(true) != 0)
        Done = true;
    else
        CurSuit = f.RestoreSuit;
}

} // namespace

void TrumpPlanSlamRules(bool& Done, TTrumpPlanFacts& f)
{
    LowTrumpTowardPartner(Done, f);
    PlanSideSuitForRuff(Done, f);
    FinesseSuitAtSlam(Done, f);
    SlamChainRules(Done, f);
}

} // namespace kestrix
