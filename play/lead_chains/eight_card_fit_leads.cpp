// The third lead chain's leads in eight-card fits once the trumps can be
// drawn, toward partner's entry while a side void waits for a ruff, the slam
// finesse toward partner, the ruffing plan with the top trump, the second
// trump against the right-hand overcaller, and the low card in partner's
// singleton suit. The rules only choose.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/other_five_card_suit_leads.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_fit_finders.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// ---- eight-card fits ----

bool TopOfAFitSuitWithTheMiddleCards(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (v.N >= 5 || ContractLevelLetter() >= '6' || OwnTop(t, 1) == 0 || Top(v.P, t, 1) == 0 || !FindVoidSideSuit() ||
        SideTrumpLen != 8 || !OppsHoldTrumpCount(1) || !IsTrumpSideLongSuit() || !CanDrawTrumpsForLongSuit())
        return false;
    const i32 l = LongestSideLongSuit(true);
    if (AreRanksEquivalentIn(kAce, kTen, l) || !FindSharedSuitNoMaster()) return false;
    const i32 s = ChosenSuit;
    if (CombinedChosenSuitLen() != 8 || Played(s, 1) != 0 || !AreRanksEquivalentIn(kTen, kSix, s)) return false;
    LeadTop(s, Done);
    return true;
}

bool EarlyLowInAnEightFitTowardPartnersWinner(const TChainCValues& v, bool& Done)
{
    if (v.N >= 3 || ContractLevelLetter() >= '6' || SideTrumpHonourCount() != 5 || SideTrumpLen <= 7 || SideTrumpLen >= 10 ||
        !(HasSingleton() || FindVoidSideSuit()) || !FindEightFitPartnerTopWins())
        return false;
    const i32 s = ChosenSuit;
    if (!LeadLow(s, Done)) return false;
    RecordPlan(s);
    PlanHoldF = false;
    return true;
}

// ---- toward partner's entry while a side void waits ----

bool EarlyLowTowardPartnersEntryBesideHisDoubleton(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (v.N >= 3 || ContractLevelLetter() >= '6' || SideTrumpHonourCount() != 5 || SideTrumpLen != 8 || !FindVoidSideSuit())
        return false;
    const i32 vd = ChosenSuit;
    if (Top(v.P, vd, 2) == 0 || Top(v.P, vd, 3) != 0 || Top(v.P, vd, 1) >= kTen || FindSuitToCash(t) != 0 ||
        !FindPartnerEntry(false))
        return false;
    const i32 e = ChosenSuit;
    if (!PartnerHasTwoTopWinnersInChosenSuit() || OwnTop(e, 2) == 0 || Dealt(t, 5) == 0 || !LeadLow(e, Done)) return false;
    FindVoidSideSuit();
    PlanSuits[0] = ChosenSuit;
    if (FindPartnerEntry(false)) PlanActiveF = true;
    // The lead stays in the entry suit whatever the searches above found.
    ChosenSuit = e;
    PlanHoldF = false;
    return true;
}

bool LowTowardPartnersEntryAsThePlannedVoidRunsOut(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, honours = SideTrumpHonourCount();
    if (v.N >= 6 || ContractLevelLetter() >= '6' || !(honours == 5 || (honours > 3 && Played(t, 1) > kTen)) || SideTrumpLen != 8 ||
        !FindVoidSideSuit())
        return false;
    const i32 vd = ChosenSuit;
    if (Top(v.P, vd, 1) == 0 || PlanSuits[0] != vd || Top(v.P, vd, 2) != 0 || Top(v.P, vd, 1) >= kTen ||
        Played(vd, 10) == 0 || Played(vd, 11) != 0 || Dealt(t, 5) == 0 || FindSuitToCash(t) != 0 ||
        !FindPartnerEntry(false))
        return false;
    const i32 e = ChosenSuit;
    if (!LeadLow(e, Done)) return false;
    SeatSuitMemo.Seat = v.P;
    SeatSuitMemo.Suit = e;
    PlanRecFlag = true;
    PlanHoldF = false;
    return true;
}

// ---- the slam finesse and the ruffing plans ----

bool SlamFinesseTowardPartnersSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (!Slam() || Top(v.P, t, 1) != 0 || !RhoOutOfTrumps() || !OppsHoldTrumpCount(2) || !HasMasterIn(t) ||
        AreRanksEquivalentIn(OwnTop(t, 1), OwnTop(t, 2), t) || !(t != RuffPlanSuit || v.TrumpsDrawn) ||
        !FindFinesseTowardPartner(false) || ChooseTopCard(true) == 0)
        return false;
    const i32 x = CurSuit;
    // Partner's master in a suit the leader is void in, and two winners
    // there: the low card of x, so partner can win it and cash.
    const bool partnerCashes = !PartnerLacksMasterOutside(x, true) && OwnTop(ChosenSuit, 1) == 0 &&
                               PartnerHasTwoTopWinnersInChosenSuit();
    ChosenSuit = x;
    if (partnerCashes) ChosenCardIdx = BidSeatChosenSuitLen();
    Done = true;
    return true;
}

// The suit the leader can cash costs the contract if the opponents win as
// many tricks as its cards there, partner has trumps to ruff the rest, and
// partner's void-suit winner can be reached by a ruff.
bool RuffPlanAfterTheCashSuit(const TChainCValues& v, i32 c)
{
    if (!OppsDefeatWith(CurSeatSuitLenOf(c), false) || CurSeatSuitLenOf(c) - 1 >= PartnerTrumpCount() ||
        !FindVoidSideSuit() || !LastSingletonPartnerVoid() || HasMasterIn(ChosenSuit) || !SideHasMoreTrumps() ||
        !FindVoidSideSuit())
        return false;
    const i32 vd = ChosenSuit;
    return Top(v.P, vd, 1) != 0 && SideSuitLenOf(vd) + PlayedCountOf(vd) == 13 && ChooseTopCard(true) != 0;
}

bool TopTrumpWithARuffPlan(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (ContractLevelLetter() >= '6' || v.TrumpsDrawn || t != CurSuit || !HasMasterIn(t) || Top(v.P, t, 2) == 0 ||
        Top(v.P, t, 1) <= kNine || OwnTop(t, 2) == 0 || !SolidTrumps || SideTrumpLen != 8 ||
        !AreRanksEquivalent(OwnTop(t, 1), Top(v.P, t, 1)) || !PartnerTopIsWinner(false))
        return false;
    const i32 c = FindSuitToCash(t);
    if (c <= 0 || OwnTop(c, 2) == 0 || !RuffPlanAfterTheCashSuit(v, c)) return false;
    Done = true;
    PlanHoldF = true;
    RuffPlanF = true;
    PlanSuits[0] = t;
    SetLeadPlan(CurSeat, t, false);
    return true;
}

bool OpponentsOpenedAtTwoOrHigher()
{
    TCallRec first;
    OppFirstBid(first);
    return LevelOf(first) >= 2;
}

bool SecondTrumpAgainstTheRightHandOvercaller(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (v.N != 3 || !Prefs.Advanced || TrickMargin <= 0 || ContractLevelLetter() != '6' || !IsTrumpSideLongSuit() || SolidTrumps ||
        v.TrumpsDrawn || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit) || !FindVoidSideSuit() ||
        PartnerTopIsWinner(true))
        return false;
    if (Top(v.P, t, 1) <= kQueen || OwnTop(t, 6) == 0 || OwnTop(t, 2) <= kEight || Top(v.P, t, 3) <= kEight ||
        Dealt(t, 1) <= kQueen || SideTrumpHonourCount() != 4 || SideTrumpLen != 9 || Played(t, 1) != 0)
        return false;
    if (OppOvercaller() != RhoLetter() || !OpponentsOpenedAtTwoOrHigher() || OppsDefeatWith(1, false)) return false;
    Done = true;
    ChosenSuit = t;
    ChosenCardIdx = 2;
    return true;
}

// Partner holds trumps and one side suit with two top winners there, the
// top trump and one trump out, and partner's tricks make the contract:
// ChosenSuit is left on that suit.
bool PartnerRunsHisOnlySuit()
{
    i32 y = 0;
    if (!PartnerTrumpsAndOneSuit(y)) return false;
    ChosenSuit = y;
    return PartnerHasTwoTopWinnersInChosenSuit() && HoldsTopTrump(true) && OppsHoldTrumpCount(1) &&
           MakesContractWith(PartnerSuitLenCounted(true) + PartnerTrumpCount());
}

bool LowInPartnersSingletonWithEqualTopTrumps(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (v.TrumpsDrawn || !HasMasterIn(ChosenSuit) || Top(v.P, t, 1) == 0 ||
        !AreRanksEquivalentIn(OwnTop(t, 1), Top(v.P, t, 1), t) || !LastSingletonPartnerVoid() || HasMasterIn(ChosenSuit) ||
        !SideHasMoreTrumps() || FindPartnerEntry(true) || PartnerRunsHisOnlySuit() ||
        !(ContractLevelLetter() < '6' || !OppsDefeatWith(1, false)))
        return false;
    return LeadLow(ChosenSuit, Done);
}

} // namespace

bool ChainCEightCardFitsAndRuffPlans(const TChainCValues& v, bool& Done)
{
    return TopOfAFitSuitWithTheMiddleCards(v, Done) || EarlyLowInAnEightFitTowardPartnersWinner(v, Done) ||
           EarlyLowTowardPartnersEntryBesideHisDoubleton(v, Done) ||
           LowTowardPartnersEntryAsThePlannedVoidRunsOut(v, Done) || SlamFinesseTowardPartnersSuit(v, Done) ||
           TopTrumpWithARuffPlan(v, Done) || SecondTrumpAgainstTheRightHandOvercaller(v, Done) ||
           LowInPartnersSingletonWithEqualTopTrumps(v, Done);
}

} // namespace kestrix
