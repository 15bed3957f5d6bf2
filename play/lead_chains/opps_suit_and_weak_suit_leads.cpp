// The third lead chain's leads in the opponents' agreed suit partner is void
// in, the trump leads toward partner's short trumps, the block for the
// leader's singleton honour opposite partner's long suit (it always ends the
// chain), the finesse and king-queen-jack leads below the slam, and the
// leads in the side's short weak suit. The rules only choose.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/other_five_card_suit_leads.h"
#include "play/predicates/other_master_suit.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/lead_chains/side_winner_tests.h"
#include "play/predicates/notrump_winner_tests.h"
#include "play/lead_chains/trump_lead_plans.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_fit_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

using namespace lead_terms;

bool BelowSlamWithEightSolidTrumps() { return ContractLevelLetter() < '6' && SolidTrumps && SideTrumpLen == 8; }

// ---- the opponents' suit and the trump leads ----

bool LowInOpponentsSuitPartnerIsVoidIn(const TChainCValues& v, bool& Done)
{
    if (v.N >= 5 || !IsTrumpSideLongSuit() || !SolidTrumps || OppAgreedSuit() == 'b' ||
        !(FindPartnerEntry(false) || HasMasterInAnySuit(true)) || !FindOppAgreedSuitForRuff())
        return false;
    return LeadLow(ChosenSuit, Done);
}

bool LowTrumpTowardPartnersShortHonour(const TChainCValues& v, bool& Done)
{
    if (v.TrumpsDrawn || !BelowSlamWithEightSolidTrumps() || !PlanTrumpLeadToShortHonour()) return false;
    return LeadLow(v.T, Done);
}

// Partner's next-to-lowest trump is below the leader's top trump. With a
// single trump partner has no card below its top, and the test holds.
bool PartnersNextToLowestTrumpUnderOurs(const TChainCValues& v)
{
    return Top(v.P, v.T, PartnerTrumpCount() - 1) < OwnTop(v.T, 1);
}

bool TopTrumpOverPartnersShortTrumps(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (v.TrumpsDrawn || !IsTrumpSideLongSuit() || !SolidTrumps || t != LeadPlan.DeclSuit ||
        LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclMark || OwnTop(t, 1) <= kTen || Top(v.P, t, 1) <= kTen ||
        Top(v.P, t, 2) >= kJack || Top(v.P, t, 3) != 0 || !PartnersNextToLowestTrumpUnderOurs(v))
        return false;
    LeadTop(t, Done);
    return true;
}

bool SlamLowInTheWeakSideSuit(const TChainCValues& v, bool& Done)
{
    if (!Slam() || !OppsHoldTrumpCount(2) || !IsTrumpSideLongSuit() || !SolidTrumps || Top(v.P, v.T, 1) == 0 ||
        CanReachPartnerWhileVoid() || !HasVoidSuitPartnerMaster() || !FindWeakSideSuit())
        return false;
    const i32 w = ChosenSuit;
    return !OppOutOfSuitOf(w) && LeadLow(w, Done);
}

// ---- the singleton honour opposite partner's long suit ----

bool SingletonHonourOppositePartnersLongSuit(const TChainCValues& v)
{
    return ContractLevelLetter() < '6' && SolidTrumps && IsTrumpSideLongSuit() && !OppsHoldTopTrump() && OppsHoldTrumpCount(2) &&
           !OppsDefeatWith(2, false) && OppOutOfSuitOf(v.T) && FindHonourSingletonPartnerLong();
}

bool SingletonTowardPartnerWithTrumpsNearlyGone(const TChainCValues& v, bool& Done)
{
    if (v.N >= 5 || Played(v.T, 7) == 0 || !LhoOutOfTrumps() || !FindSideSuitPartnerVoid() || !FindSideSingleton() ||
        !ChosenSuitHasSideWinner())
        return false;
    const i32 g = ChosenSuit;
    if (Played(g, 2) != 0 || Top(v.P, g, 4) != kTen) return false;
    LeadTop(g, Done);
    PlanSuits[0] = v.T;
    PlanHoldF = false;
    SetLeadPlan(v.P, v.T);
    SuitPlanSet = true;
    return true;
}

// The master of another suit when the leader has one (a top trump counts),
// else the singleton honour itself.
void MasterElseTheSingletonHonour(bool& Done)
{
    FindHonourSingletonPartnerLong();
    const i32 h = ChosenSuit;
    CurSuit = h;
    PlanSuits[0] = h;
    if (FindOtherMasterSuit(true) && !HasTwoTopWinnersInChosenSuit()) SetLeadPlan(CurSeat, h);
    LeadTop(ChosenSuit, Done);
    PlanHoldF = false;
    PlanActiveF = true;
}

bool SingletonHonourBlock(const TChainCValues& v, bool& Done)
{
    if (!SingletonHonourOppositePartnersLongSuit(v)) return false;
    if (!SingletonTowardPartnerWithTrumpsNearlyGone(v, Done)) MasterElseTheSingletonHonour(Done);
    return true;
}

// ---- finesse and king-queen-jack leads below the slam ----

bool LowTowardPartnersKingForTheFinesse(bool& Done)
{
    if (!BelowSlamWithEightSolidTrumps() || OppsHoldTopTrump() || !OppsHoldTrumpCount(1) ||
        !FindKingSevenCardFinesse())
        return false;
    return LeadLow(ChosenSuit, Done);
}

bool TowardPartnersAKQWithTheJackOut(bool& Done)
{
    if (!BelowSlamWithEightSolidTrumps() || !FindSuitLackingMaster() || !FindPartnerAKQNineJackOut()) return false;
    LeadTop(ChosenSuit, Done);
    return true;
}

bool CashTheKQJSuitOverPartnersWinningTrump(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (!BelowSlamWithEightSolidTrumps() || Top(v.P, t, 2) != 0 || OwnTop(t, 1) == 0 || !PartnerTopTrumpIsWinner() ||
        !OppsHoldTrumpCount(BidSeatTrumpLen()) || !OppOutOfSuitOf(t) || !OppsCanRunSuitWeLack() ||
        !FindKQJThreeAceOut())
        return false;
    LeadTop(ChosenSuit, Done);
    return true;
}

// ---- the side's short weak suit ----

bool LowInTheWeakSuitPartnerIsVoidIn(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p1 = Top(v.P, t, 1);
    if (ContractLevelLetter() >= '6' || !SideHasMoreTrumps() || SideTrumpLen <= 7 || p1 == 0 || p1 >= kTen) return false;
    const i32 honours = SideTrumpHonourCount();
    if (!(honours == 5 || (Played(t, 1) > kNine && honours == 4)) || !FindWeakSuitPartnerVoid()) return false;
    const i32 w = ChosenSuit;
    if (w != ShortWeakSuit || !LeadLow(w, Done)) return false;
    if (Held(CurSeat, w) >= 2 && Held(v.P, t) >= 2) {
        PlanHoldF = false;
        SetLeadPlan(CurSeat, w);
        RecordPlan(w);
    }
    return true;
}

// Both hands down to one small card of the weak suit with four of it gone,
// or a doubleton each with the ace on top and nothing played.
bool WeakSuitDownToItsWinner(i32 w, const TChainCValues& v)
{
    const i32 p = v.P;
    const bool singletons = Held(CurSeat, w) == 1 && Held(p, w) == 1 && OwnTop(w, 1) < kKing && Top(p, w, 1) < kKing &&
                            PlayedCountOf(w) >= 4;
    const bool doubletons = Held(CurSeat, w) == 2 && Held(p, w) == 2 && (OwnTop(w, 1) == kAce || Top(p, w, 1) == kAce) &&
                            OwnTop(w, 2) < kKing && Top(p, w, 2) < kKing && Played(w, 1) == 0;
    return singletons || doubletons;
}

bool SixLevelTopOfTheWeakSuitWithTenTrumps(const TChainCValues& v, bool& Done)
{
    const i32 w = ShortWeakSuit;
    if (ContractLevelLetter() != '6' || v.N != 1 || SideTrumpHonourCount() != 5 || SideTrumpLen < 10 || !IsSuit(w) ||
        !WeakSuitDownToItsWinner(w, v) || !FindOtherSideAKQSuit() || !IsChosenSuitSideLong() ||
        !FindShortSuitOneWinner())
        return false;
    LeadTop(w, Done);
    PlanHoldF = false;
    SetLeadPlan(CurSeat, w);
    RecordPlan(w);
    return true;
}

bool SixLevelLowInTheWeakSuitWithFourTrumps(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, w = ShortWeakSuit;
    if (ContractLevelLetter() != '6' || PlanKeepF || v.TrumpsDrawn || v.N != 1 || !IsSuit(w) || Dealt(w, 1) >= kKing ||
        Dealt(w, 2) == 0 || Top(v.P, w, 1) >= kKing || Played(w, 1) != 0 || SideTrumpLen != 8 || Dealt(t, 4) == 0 ||
        Dealt(t, 5) != 0 || SideTrumpHonourCount() != 5 || !FindLoneMasterSuit())
        return false;
    if (!LeadLow(w, Done)) return true;
    PlanHoldF = false;
    SetLeadPlan(CurSeat, w);
    RecordPlan(w);
    return true;
}

} // namespace

bool ChainCOppsSuitAndWeakSuitLeads(const TChainCValues& v, bool& Done)
{
    return LowInOpponentsSuitPartnerIsVoidIn(v, Done) || LowTrumpTowardPartnersShortHonour(v, Done) ||
           TopTrumpOverPartnersShortTrumps(v, Done) || SlamLowInTheWeakSideSuit(v, Done) ||
           SingletonHonourBlock(v, Done) || LowTowardPartnersKingForTheFinesse(Done) ||
           TowardPartnersAKQWithTheJackOut(Done) || CashTheKQJSuitOverPartnersWinningTrump(v, Done) ||
           LowInTheWeakSuitPartnerIsVoidIn(v, Done) || SixLevelTopOfTheWeakSuitWithTenTrumps(v, Done) ||
           SixLevelLowInTheWeakSuitWithFourTrumps(v, Done);
}

} // namespace kestrix
