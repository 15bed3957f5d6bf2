// The third lead chain's singleton and void leads: low cards toward
// partner's voids and king-queen, the suit just led cashed when partner's
// singletons call for it, dummy's long ace suit started at trick 2 or 3, and
// the singletons toward partner's ace and queen in a small slam. Then the
// gate: late in a slam with the trumps drawn, low toward partner's king in
// its one side suit; when that does not fit, the late rules. The rules only
// choose.
#include "core/bid_evaluators.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_c.h"
#include "play/lead_chains/partner_trump_terms.h"
#include "play/lead_chains/slam_ruff_and_plan_leads.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/late_lead_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_kqx_suit.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/solid_trumps_and_side_suit.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// Partner's ace of trumps equals the leader's next-to-lowest trump, the
// jack and ten of the suit in hand are ours or gone, and the side holds a
// long ace-king suit without the queen.
bool PartnersTrumpAceMatchesOurs(i32 t, i32 p)
{
    return Top(p, t, 3) > kNine && OwnTop(t, 2) > kNine && RankAccountedFor(kJack) && RankAccountedFor(kTen) &&
           AreRanksEquivalent(Top(p, t, 1), OwnTop(t, BidSeatTrumpLen() - 1)) && FindLongSuitSideAKNoQ();
}

bool LowInTheWeakSuitPartnerIsVoidIn(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, q = PlanSuits[0];
    if (ContractLevelLetter() >= '6' || v.TrumpsDrawn || Top(p, t, 1) != kAce || !SolidTrumps || q <= 0 || q == t ||
        Top(p, q, 1) == 0 || OwnTop(q, 1) != 0 || !PartnersTrumpAceMatchesOurs(t, p) || !FindWeakSuitPartnerVoid() ||
        !LeadLow(ChosenSuit, Done))
        return false;
    PlanHoldF = false;
    return true;
}

bool LowTowardPartnersKingQueenBothVoidElsewhere(const TChainCValues& v, bool& Done)
{
    const i32 p = v.P;
    if (ContractLevelLetter() >= '6' || Played(v.T, 2) != 0 || !FindVoidSideSuit() || Top(p, ChosenSuit, 1) != 0 ||
        !FindPartnerKQxSuit())
        return false;
    const i32 k = ChosenSuit;
    if (RankAccountedForInChosen(kAce) || Played(k, 1) != 0 || Top(p, k, 3) == 0 || Dealt(k, 3) != 0 ||
        Dealt(k, 1) >= kTen || SideSuitLenOf(k) >= 7)
        return false;
    return LeadLow(k, Done);
}

// At trick 2 the suit in hand was won with our king or ace over partner's
// small cards, five or more of it between the hands.
bool TrickOneWonHighInTheSuitInHand(i32 p)
{
    const i32 c = CurSuit;
    return OwnTop(c, 1) > kQueen && OwnTop(c, 2) < kJack && Top(p, c, 1) < kJack && CombinedSuitLen() > 4 &&
           Played(c, 1) > kQueen;
}

bool SixLevelAllFourAcesLowFromTheSingletonAce(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P;
    if (v.N != 1 || !TrickOneWonHighInTheSuitInHand(p) || ContractLevelLetter() != '6' || Played(t, 1) != 0 ||
        SideTrumpHonourCount() <= 3 || RankAccountedForInSuit(t, kTen) || Top(p, t, 2) != kEight ||
        Top(p, t, 3) != 0 || CountAces() != 4 || !FindSideSingleton())
        return false;
    const i32 g = ChosenSuit;
    if (OwnTop(g, 1) != kAce || Top(p, g, 2) != kQueen || !LeadLow(g, Done)) return false;
    SetLeadPlan(CurSeat, t, true);
    PlanSuits[0] = t;
    RuffPlanF = true;
    return true;
}

bool OneTrumpDealtCashTheSuitJustLed(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, e = LeadCard.Suit;
    if (ContractLevelLetter() >= '6' || Played(t, 1) != 0 || Dealt(t, 2) != 0 || v.N >= 4 || t == e || Played(e, 5) != 0 ||
        !HasMasterIn(e) || Top(p, e, 1) != 0 || !OppsDefeatWith(1, false) || !LastPartnerSideSingleton(CurSeat))
        return false;
    const i32 g = ChosenSuit;
    if (HasMasterIn(g) || Top(p, g, 1) >= kJack) return false;
    LeadTop(e, Done);
    return true;
}

// Declarer's eight trumps with all five honours, long for the side, the
// opening lead in the short weak suit, and no solid side suit beside them.
bool DeclarerAfterTheWeakSuitLead(const TChainCValues& v)
{
    const i32 w = ShortWeakSuit;
    return v.N < 3 && !v.TrumpsDrawn && IsSuit(w) && OpeningLd.Suit == w && IsTrumpSideLongSuit() &&
           SideTrumpHonourCount() == 5 && SideTrumpLen == 8 && DummySeat() == v.P && !SolidTrumpsAndSideSuit();
}

// Dummy's six-card or longer suit headed by the bare ace over small cards,
// untouched, with two or more small cards of it in the leader's hand.
bool DummysLongAceSuitOverSmallCards(i32 p, i32 d)
{
    return Top(p, d, 6) != 0 && Top(p, d, 5) > kFour && Top(p, d, 1) == kAce && Top(p, d, 2) < kJack &&
           OwnTop(d, 2) != 0 && OwnTop(d, 1) < kJack && Played(d, 1) == 0;
}

bool DeclarerStartsDummysLongAceSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, d = DummyShape.LongSuit;
    if (!DeclarerAfterTheWeakSuitLead(v) || ContractLevelLetter() >= '6' || !IsSuit(d) || d == t ||
        !DummysLongAceSuitOverSmallCards(p, d) || Top(p, t, 1) <= kNine || Top(p, t, 3) == 0 || OwnTop(t, 5) == 0 ||
        DummyShape.HCP >= 8)
        return false;
    LeadTop(d, Done);
    SetLeadPlan(CurSeat, d, true);
    PlanSuits[0] = d;
    PlanLeadF = true;
    PlanHoldF = false;
    return true;
}

// A small slam with the trumps out and no top-trump threat to defeat it,
// and the leader's top trump the jack or higher.
bool SixLevelTrumpsOutLeaderHoldsHighTrump(const TChainCValues& v)
{
    return ContractLevelLetter() == '6' && !v.TrumpsDrawn && !DefeatThreatWithTopTrump() && OwnTop(v.T, 1) > kTen;
}

// The suit just led is partner's last singleton h, and we hold its master
// without the side's top honours in it, no opponent out of it yet.
bool MasterOfTheLedSuitOverPartnersSingleton(i32 p, i32 e)
{
    if (!LastPartnerSideSingleton(CurSeat)) return false;
    const i32 h = ChosenSuit;
    return h == e && HasMasterIn(h) && Top(p, h, 1) < kQueen;
}

bool SixLevelTenTrumpsCashTheSuitJustLed(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, e = LeadCard.Suit;
    if (v.N >= 3 || !SixLevelTrumpsOutLeaderHoldsHighTrump(v) || !SolidTrumps || SideTrumpLen <= 9 ||
        !FindSideSingleton() || ChosenSuit == t || HasMasterIn(ChosenSuit) ||
        !MasterOfTheLedSuitOverPartnersSingleton(p, e))
        return false;
    const i32 h = ChosenSuit;
    if (Played(t, 1) != 0 || OppOutOfSuitOf(h) || SideDealtTopHonours(h, false) || CombinedSuitLenOf(h) <= 3 ||
        CombinedSuitLenOf(h) >= 7 || CountSideSuitWinners() >= 2)
        return false;
    LeadTop(h, Done);
    SetLeadPlan(p, h, true);
    PlanHoldF = false;
    RecordPlan(h);
    return true;
}

bool SixLevelLowInASuitPartnerIsVoidInTrumpsLow(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P;
    if (!SixLevelTrumpsOutLeaderHoldsHighTrump(v) || !FindSideSingleton() || OwnTop(ChosenSuit, 1) >= kTen ||
        !PartnerTopIsWinner(true) || SideTrumpLen <= 8 || SideTrumpHonourCount() != 5 || !FindSideSuitPartnerVoid())
        return false;
    const i32 x = ChosenSuit;
    if (OwnTop(x, 1) >= kQueen || Top(p, t, 1) == 0 || !PartnersNextToLowestTrumpBelow(t, p, kTen) ||
        Played(t, 1) != 0 || OppOutOfSuitOf(x))
        return false;
    return LeadLow(x, Done);
}

// Partner's singleton ace g under our queen, untouched, and dummy's long
// suit D with partner's queen on top over our bare small card.
bool PartnersSingletonAceAndDummysQueenSuit(i32 p, i32 g, i32 e)
{
    const i32 d = DummyShape.LongSuit;
    return Top(p, g, 1) == kAce && OwnTop(g, 1) == kQueen && Played(g, 1) == 0 && OwnTop(e, 1) < kTen &&
           Top(p, e, 1) == kAce && IsSuit(d) && Played(d, 1) == 0 && OwnTop(d, 2) == 0 && OwnTop(d, 1) < kJack &&
           Top(p, d, 1) == kQueen && PartnerHoldsMasterIn(e);
}

bool SixLevelLowTowardPartnersSingletonAcePlanDummysSuit(const TChainCValues& v, bool& Done)
{
    const i32 p = v.P, e = LeadCard.Suit, d = DummyShape.LongSuit;
    if (v.TrumpsDrawn || ContractLevelLetter() != '6' || DummySeat() != p || v.T != LongFitSuit || SideTrumpHonourCount() != 5 ||
        v.N != 1 || !PlanHoldF || !LastPartnerSideSingleton(CurSeat))
        return false;
    const i32 g = ChosenSuit;
    if (!PartnersSingletonAceAndDummysQueenSuit(p, g, e) || !LeadLow(g, Done)) return false;
    RecordPlan(d);
    SetLeadPlan(p, d, true);
    PlanHoldF = false;
    return true;
}

bool SixLevelAfterTrumpsLowInPartnersVoidPlanSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P;
    if (v.TrumpsDrawn || SideTrumpLen <= 8 || v.N <= 0 || v.N >= 5 || ContractLevelLetter() != '6' || Dealt(t, 6) != 0 ||
        SideTrumpHonourCount() != 3 || Played(t, 2) <= kNine || !FindVoidSideSuit() || t != LeadCard.Suit ||
        !FindSideSuitPartnerVoid())
        return false;
    const i32 x = ChosenSuit;
    if (Dealt(x, 6) == 0 || Played(x, 3) != kQueen || Top(p, t, 1) <= kTen || PlanSuits[0] != x ||
        OwnTop(t, 1) <= kTen || !LeadLow(x, Done))
        return false;
    PlanHoldF = false;
    return true;
}

bool TheSingletonTowardPartnersAce(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P;
    if (v.TrumpsDrawn || DefeatThreatWithTopTrump() || !SolidTrumps || OwnTop(t, 1) <= kTen || SideTrumpLen <= 8 ||
        !FindSideSingleton())
        return false;
    const i32 g = ChosenSuit;
    if (OwnTop(g, 1) >= kTen || Top(p, g, 1) != kAce || Top(p, g, 2) == 0 || Played(g, 8) != 0 || OppOutOfSuitOf(g) ||
        PartnerHasTwoTopWinnersInChosenSuit())
        return false;
    LeadTop(g, Done);
    SetLeadPlan(p, g, true);
    return true;
}

bool SixLevelLowSingletonTowardPartnersQueenSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, e = LeadCard.Suit;
    if (ContractLevelLetter() != '6' || !SolidTrumps || t != LongFitSuit || v.N >= 3 || Top(p, t, 2) <= kTen ||
        !SideHoldsThreeTrumpsJackUp() || Top(p, e, 1) != 0 || OwnTop(e, 2) == 0 || HoldsMasterInLedSuit() ||
        !FindSideSuitPartnerVoid() || !FindSideSingleton())
        return false;
    const i32 g = ChosenSuit;
    if (OwnTop(g, 1) >= kNine || Top(p, g, 2) != kQueen || Top(p, g, 4) <= kEight) return false;
    return LeadLow(g, Done);
}

// The gate: partner ruffs a suit and holds trumps and one side suit y
// headed by its king, the ace out, while we have nothing left to cash.
bool SlamLateLowTowardPartnersKingInItsOneSideSuit(const TChainCValues& v, bool& Done)
{
    if (!Slam() || v.N < 5 || SideTrumpLen < 9 || !v.TrumpsDrawn || FindSuitPartnerRuffs() < 1 ||
        !HasTrumpsAndOneSideSuit(true))
        return false;
    const i32 y = ChosenSuit;
    if (FindSuitToCash(0) != 0 || PartnerHoldsMasterIn(y) || Top(v.P, y, 1) != kKing || Played(y, 1) > kQueen ||
        Played(y, 5) != 0)
        return false;
    return LeadLow(y, Done);
}

} // namespace

bool ChainCSingletonVoidLeadsAndGate(const TChainCValues& v, bool& Done)
{
    if (LowInTheWeakSuitPartnerIsVoidIn(v, Done) || LowTowardPartnersKingQueenBothVoidElsewhere(v, Done) ||
        SixLevelAllFourAcesLowFromTheSingletonAce(v, Done) || OneTrumpDealtCashTheSuitJustLed(v, Done) ||
        DeclarerStartsDummysLongAceSuit(v, Done) || SixLevelTenTrumpsCashTheSuitJustLed(v, Done) ||
        SixLevelLowInASuitPartnerIsVoidInTrumpsLow(v, Done) ||
        SixLevelLowTowardPartnersSingletonAcePlanDummysSuit(v, Done) ||
        SixLevelAfterTrumpsLowInPartnersVoidPlanSuit(v, Done) || TheSingletonTowardPartnersAce(v, Done) ||
        SixLevelLowSingletonTowardPartnersQueenSuit(v, Done) || SlamLateLowTowardPartnersKingInItsOneSideSuit(v, Done))
        return true;
    return ChainCLateRules(v, Done);
}

} // namespace kestrix
