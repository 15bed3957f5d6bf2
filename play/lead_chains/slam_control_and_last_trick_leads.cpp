// The first lead chain of the declaring side, its rules after the first
// four: a slam in which the side can draw the last trumps, the last tricks
// once the opponents are out of trumps, and the positions with one trump
// out or partner left with trumps and one suit. The rules only choose:
// ChosenSuit and ChosenCardIdx with Done set.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/counting.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_suit_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace chain_a;

bool Top(bool& Done)
{
    ChooseTopCd(Done);
    return true;
}

// Four or more honours of trumps with the side, or four with the highest
// trump played the ten or higher.
bool TrumpHonoursEnough(const TChainAValues& v)
{
    const i32 n = SideTrumpHonourCount();
    return n == 5 || (n == 4 && PlayedCards[v.Trump][1].Rank >= kTen);
}

// Dummy's long suit, as the start of play found it, with partner long and
// the leader void there: the suit the slam steps work around.
bool DummyLongSuitBesideVoid(const TChainAValues& v, i32 minLen, i32 maxPlayed)
{
    const i32 d = DummyShape.LongSuit;
    return IsSuit(d) && d != CurSuit && d != v.Trump && LHeld(d) == 0 && P(v, d, 1) != kAce && PHeld(v, d) >= minLen &&
           PlayedIn(d) < maxPlayed;
}

// ---- Slam with the trumps under control ----

bool SlamLowToPartnersVoid(const TChainAValues& v, bool& Done)
{
    return PHeld(v, v.Trump) > 0 && OppsHoldTrumpCount(1) && FindLowSuitPartnerVoid() &&
           ChosenSuitNearlyExhausted() && DecideLowestCard(Done);
}

// The plan suit, with solid trumps of eight and both hands holding two.
bool SlamPlanSuit(const TChainAValues& v, bool& Done, bool& ended)
{
    const i32 ps = PlanSuits[0];
    if (!HoldsTopTrump(true) || SideTrumpLen != 8 || !SolidTrumps || PHeld(v, v.Trump) < 2 || LHeld(v.Trump) < 2)
        return false;
    if (ps == 0 || ps == v.Trump || LHeld(ps) == 0 || LeadPlan.DeclSuit != ps || LeadPlan.DeclSeat != CurSeat ||
        !LeadPlan.DeclMark || !PlanActiveF)
        return false;
    ChosenSuit = ps;
    if (DecideLowestCard(Done)) PlanLeadF = true;
    else ended = true;
    return true;
}

bool SlamLongSuitToPartnersHonour(const TChainAValues& v, bool& Done)
{
    const i32 c = ChosenSuit;
    if (PlayedIn(c) != 0 || SideTrumpLen != 9 || !SolidTrumps || !RankAccountedForInSuit(v.Trump, kJack)) return false;
    if (!SideDealtTopHonours(c, false) || LHeld(c) < 4 || DealtRankOf(c, 2) < kQueen) return false;
    if (PHeld(v, v.Trump) == 0 || PHeld(v, c) > 2 || P(v, c, 1) < kQueen || L(c, 3) > kTen) return false;
    if (RankAccountedForInChosen(kJack) || OppOutOfSuitOf(c) || !PartnerLacksMasterOutside(c, false)) return false;
    if (!DecideLowestCard(Done)) return false;
    PlanSuits[0] = c;
    PlanHoldF = false;
    PlanActiveF = true;
    LeadPlan.DeclSeat = v.Partner;
    LeadPlan.DeclSuit = c;
    LeadPlan.DeclMark = true;
    return true;
}

bool SlamTopOfSideSuit(const TChainAValues& v, bool& Done)
{
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 c = ChosenSuit;
    if (PHeld(v, c) != 0 || HasMasterIn(c) || !PartnerTopTrumpIsWinner() || !OppsDefeatWith(1, false)) return false;
    i32 s = 0;
    if (PartnerTrumpsAndOneSuit(s) && s != c && !PartnerLacksMasterOutside(v.Trump, false)) return false;
    ChosenSuit = c;
    return Top(Done);
}

bool SlamShortWeakSuitAfterTrumpLead(const TChainAValues& v, bool& Done)
{
    if (CurSuit != v.Trump || LHeld(v.Trump) == 0 || DummyIsToPlay() || !LowestCdOverDummyTop(true)) return false;
    if (PartnerCardJustBelowChosenCard() || PartnerTopExtendsSequence() || !FindSideSuitPartnerVoid()) return false;
    const i32 c = ChosenSuit;
    if (c != ShortWeakSuit || PHeld(v, v.Trump) != 1 || LHeld(c) < 3 || L(c, 2) > kJack || L(c, 1) < kKing) return false;
    return !OppOutOfSuitOf(c) && DecideLowestCard(Done);
}

bool SlamLowToPartnersShortHonour(const TChainAValues& v, bool& Done)
{
    if (!SkipLongFitF || !HasTrumpsAndOneSideSuit(true)) return false;
    const i32 c = ChosenSuit;
    if (PHeld(v, c) != 1 || L(c, 1) < kKing || P(v, c, 1) < kKing || !PartnerTopTrumpIsWinner()) return false;
    return !OppsDefeatWith(1, false) && DecideLowestCard(Done);
}

bool SlamRuffInDummysFit(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed != 4 || v.TrumpsDrawn || !LhoOutOfTrumps() || ContractLevelLetter() != '6' || SideTrumpLen != 10) return false;
    if (PHeld(v, v.Trump) < 2 || OppsDefeatWith(1, false) || SideTrumpHonourCount() <= 2 || ShortWeakSuit != 0)
        return false;
    if (!DummyLongSuitBesideVoid(v, 5, 1) || FindSuitToCash(v.Trump) != 0 || !EitherHandTrumpsAndOneSideSuit())
        return false;
    const i32 c = ChosenSuit;
    if (PHeld(v, c) != 0 || PHeld(v, v.Trump) < 2 || LHeld(c) < 3) return false;
    if (LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != c || !LeadPlan.DeclMark) return false;
    return DecideLowestCard(Done);
}

bool SlamPartnersSingletonPlan(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed != 3 || ContractLevelLetter() != '6' || DummyIsToPlay() || SideTrumpLen <= 10 || LHeld(v.Trump) < 7) return false;
    if (OppsDefeatWith(1, false) || !TrumpHonoursEnough(v) || !DummyLongSuitBesideVoid(v, 4, 5)) return false;
    if (!LastPartnerSideSingleton(CurSeat) || OtherSingletonSuit(false) != 0) return false;
    if (ChosenSuit != LeadPlan.DeclSuit || LeadPlan.DeclSeat != v.Partner) return false;
    return DecideLowestCard(Done);
}

bool SlamLongTrumpsRuff(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed < 4 || ContractLevelLetter() != '6' || DummyIsToPlay() || SideTrumpLen < 11 || DealtCountOf(v.Trump) < 8) return false;
    if (!OppsDefeatWith(1, false) || !TrumpHonoursEnough(v)) return false;
    if (!v.TrumpsDrawn && !(OppsHoldTrumpCount(1) && !OppsHoldTopTrump())) return false;
    if (!DummyLongSuitBesideVoid(v, 4, 5) || P(v, v.Trump, 1) < kTen || !EitherHandTrumpsAndOneSideSuit()) return false;
    return PHeld(v, ChosenSuit) == 0 && !HasMasterIn(ChosenSuit) && DecideLowestCard(Done);
}

void SlamWithTrumpsUnderControl(const TChainAValues& v, bool& Done)
{
    if (Done || ContractLevelLetter() <= '5' || v.TrumpsDrawn || OppsHoldTopTrump() || !HasTrumpsAndOneSideSuit(false)) return;
    if (HasMasterInAnySuit(true) || !CanDrawRemainingTrumps()) return;
    bool ended = false;
    if (SlamLowToPartnersVoid(v, Done) || SlamPlanSuit(v, Done, ended)) return;
    if (SlamLongSuitToPartnersHonour(v, Done) || SlamTopOfSideSuit(v, Done) ||
        SlamShortWeakSuitAfterTrumpLead(v, Done) || SlamLowToPartnersShortHonour(v, Done) ||
        SlamRuffInDummysFit(v, Done) || SlamPartnersSingletonPlan(v, Done) || SlamLongTrumpsRuff(v, Done))
        return;
    PlanSuits[0] = v.Trump;
    PlanActiveF = true;
    ChosenSuit = v.Trump;
    if (PartnerTopIsWinner(true) && !PartnerMatchesLengthIn(v.Trump) && DecideLowestCard(Done)) return;
    ChosenSuit = v.Trump;
    ChooseTopCd(Done);
}

// ---- The last tricks ----

void TrickTwelveWithAMaster(const TChainAValues& v, bool& Done)
{
    if (Done || v.NPlayed != 11 || !v.TrumpsDrawn || !HasMasterInAnySuit(true) || !HasTrumpsAndOneSideSuit(false))
        return;
    DecideLowestCard(Done);
}

void LastLedSuitOrChosen(const TChainAValues&, bool& Done)
{
    const i32 ls = LastLedSuit;
    CurSuit = ls;
    if (LHeld(ls) == 0 || !SideHasMasterCard()) {
        CurSuit = ChosenSuit;
        if (!SideHasMasterCard() && HasTrumpsAndOneSideSuit(true) && LdForPartnerRuff() &&
            ChosenSuit != DealState.TrumpSuit) {
            ChosenCardIdx = 1;
            Done = true;
            return;
        }
        if (HasMasterCard()) {
            ChosenSuit = CurSuit;
            ChooseTopCd(Done);
            return;
        }
        CurSuit = ls;
        return;
    }
    if (RankOf(PartnerOf(CurSeat), ls, 1) < L(ls, 1)) {
        ChosenSuit = ls;
        ChooseTopCd(Done);
        return;
    }
    if (ChooseLowOrTopCd() != 0) Done = true;
}

void TrumpsDrawnWithAMaster(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || !HasMasterInAnySuit(true)) return;
    const bool partnerLast = HasTrumpsAndOneSideSuit(true) && PHeld(v, ChosenSuit) == 1 && FindSuitAllOursToCash();
    const bool leaderLast = !partnerLast && HasTrumpsAndOneSideSuit(false) && LHeld(ChosenSuit) == 1;
    if (!partnerLast && !leaderLast) return;
    if (HasTrumpsAndOneSideSuit(true) && HasTrumpsAndOneSideSuit(false) && PHeld(v, ChosenSuit) == 0 && DecideLowestCard(Done))
        return;
    if (HasTrumpsAndOneSideSuit(true) && FindMasterInAnySuit(true)) {
        ChooseTopCd(Done);
        return;
    }
    if (HasTrumpsAndOneSideSuit(true) && PHeld(v, ChosenSuit) == 1 && LHeld(v.Trump) > 0 &&
        !PartnerTopIsWinner(true) && FindWeakSideSuit() && DecideLowestCard(Done))
        return;
    LastLedSuitOrChosen(v, Done);
}

// ---- One trump out ----

void OneTrumpOutPartnerOneSuit(const TChainAValues& v, bool& Done)
{
    if (Done || v.TrumpsDrawn || !OppsHoldTrumpCount(1) || OppsHoldTopTrump() || !HasTrumpsAndOneSideSuit(false))
        return;
    if (!IsChosenSuitSideLong() || PartnerOnlySuit() != ChosenSuit) return;
    if (!OppsDefeatWith(1, false) && !MakesContractWith(1) && HasTrumpsAndOneSideSuit(false) &&
        FindKQSuitMissingAce()) {
        PlanSuits[0] = ChosenSuit;
        LaterLeadRules(Done);
        return;
    }
    ChosenSuit = v.Trump;
    ChooseTopCd(Done);
}

void RunPartnersMasterSuit(const TChainAValues& v, bool& Done)
{
    if (!Done && v.TrumpsDrawn && FindPartnerMasterSuitToRun()) DecideLowestCard(Done);
}

void FinessePartnersAceSuit(const TChainAValues&, bool& Done)
{
    if (Done) return;
    i32 s = 0;
    const bool guard = ContractLevelLetter() < '6' && PartnerTrumpsAndOneSuit(s) && OppsHoldTrumpCount(1) &&
                       !OppsDefeatWith(1, false) && FindMasterPartnerVoid();
    if (guard) {
        const i32 c = ChosenSuit;
        const i32 p = PartnerOf(CurSeat);
        if (PlayedIn(c) == 0 && HoldsTopTrump(false) && CombinedChosenSuitLen() > 7 && RankOf(p, c, 1) == kAce &&
            RankOf(p, c, 3) >= kSeven && L(c, 1) >= kJack && L(c, 3) >= kSeven && !RankAccountedForInChosen(kKing) &&
            !RankAccountedForInChosen(kQueen)) {
            FinesseSuit = c;
            ChooseTopCd(Done);
            return;
        }
    }
    CurSuit = LastLedSuit;
}

void PartnerHoldsOnlyTrumps(const TChainAValues& v, bool& Done)
{
    if (Done || LHeld(v.Trump) == 0 || PartnerOnlySuit() != v.Trump) return;
    const i32 t = v.Trump;
    if (!v.TrumpsDrawn && P(v, t, 1) == kAce && P(v, t, 2) >= kJack && PlayedIn(t) < 6 &&
        !RankAccountedForInSuit(t, kKing) && LhoOutOfTrumps() && LeadPlan.DeclSuit != 0 &&
        LeadPlan.DeclSuit == PlanSuits[0] && !PlanHoldF && PlanActiveF && !OppsDefeatWith(1, false)) {
        CurSuit = t;
        if (ChooseLowOrTopCd() != 0) Done = true;
        return;
    }
    if (ContractLevelLetter() == '6' && v.NPlayed > 8 && !v.TrumpsDrawn && !SolidTrumps && SideTrumpLen == 8 && !RhoOutOfTrumps() &&
        LhoOutOfTrumps() && HasTrumpsAndOneSideSuit(false) && !PlanHoldF && PlanSuits[0] == ChosenSuit &&
        LeadPlan.DeclSuit == ChosenSuit && LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclMark) {
        CurSuit = PlanSuits[0];
        if (ChooseLowOrTopCd() != 0) Done = true;
        AltPlanSeatSuit = TAltPlanRec{v.Partner, t};
        PlanLeadF = true;
        return;
    }
    TrumpLeadRules(Done);
}

void RuffSingletonWithPartnersTrumps(const TChainAValues& v, bool& Done)
{
    if (Done || v.NPlayed <= 7) return;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s) || !OppsHoldTrumpCount(1) || !FindSharedSuitLackingMaster(false)) return;
    if (LHeld(v.Trump) == 0 || !LastSingletonPartnerVoid()) return;
    DecideLowestCard(Done);
}

} // namespace

void ChainASlamAndLastTricks(const TChainAValues& v, bool& Done)
{
    SlamWithTrumpsUnderControl(v, Done);
    TrickTwelveWithAMaster(v, Done);
    TrumpsDrawnWithAMaster(v, Done);
    OneTrumpOutPartnerOneSuit(v, Done);
    RunPartnersMasterSuit(v, Done);
    FinessePartnersAceSuit(v, Done);
    PartnerHoldsOnlyTrumps(v, Done);
    RuffSingletonWithPartnersTrumps(v, Done);
}

} // namespace kestrix
