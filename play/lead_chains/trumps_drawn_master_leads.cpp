// The first lead chain of the declaring side with the opponents out of
// trumps and the leader's masters, cashed with the side's entries, enough
// for the contract: which master suit to cash first, when to lead toward
// partner's winners or ruffs, a recorded plan, and the slam and finesse
// positions. The rules only choose: ChosenSuit and ChosenCardIdx with Done.
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace chain_a;

void Top(bool& Done) { ChooseTopCd(Done); }

void LowOrTopInTrumps(const TChainAValues& v, bool& Done)
{
    CurSuit = v.Trump;
    if (ChooseLowOrTopCd() != 0) Done = true;
}

// The leader's two suits are trumps and one side suit, or a side suit `x`
// that is the side's long fit, partner void there, the leader's master
// and the side's A-K-Q, while the other suit `y` has no master.
bool LongFitBesideWeakSuit(const TChainAValues& v, i32 x, i32 y)
{
    return LongFitSuit == x && PHeld(v, x) == 0 && HasMasterIn(x) && !HasMasterIn(y) && SideDealtTopHonours(x, false);
}

// The leader holds exactly two side suits, one of them a long fit of the
// kind above.
bool TwoSideSuitsOneLongFit(const TChainAValues& v)
{
    i32 a = 0, b = 0;
    return v.TrumpsDrawn && FindTwoSuitsHeld(a, b) && !EitherIsTrump(a, b) &&
           (LongFitBesideWeakSuit(v, b, a) || LongFitBesideWeakSuit(v, a, b));
}

bool PartnerTrumpsAndOneSuitChosen()
{
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s)) return false;
    ChosenSuit = s;
    return true;
}

// Partner's lower honour two below the leader's master, the card between
// them out: the position of the suit V steps l, m and n read.
bool SplitHonoursGapOut(const TChainAValues& v, i32 s)
{
    const i32 p1 = P(v, s, 1);
    return p1 + 2 == L(s, 1) && !RankAccountedForInSuit(s, p1 + 1);
}

// The leader's long master suit with partner holding the other master:
// both hands two or more, or the leader's alone.
bool CashableMasterSuit(const TChainAValues& v, i32 s)
{
    // Partner's length does not matter: two or more, or at most one.
    (void)v;
    return ChosenSuit == s && LHeld(s) >= 2 && HasMasterIn(s) && PartnerTopIsWinner(true);
}

bool EntryAndVoid(const TChainAValues& v, bool& Done)
{
    return PHeld(v, v.Trump) > 0 && FindPartnerEntryAndVoid() && DecideLowestCard(Done);
}

bool MasterBeforeTheOtherSingleton(const TChainAValues& v, i32 V, bool& Done)
{
    if (!HasMasterIn(V) || PHeld(v, V) != 0 || !LastPartnerSideSingleton(CurSeat) || PartnerTopIsWinner(true))
        return false;
    const i32 other = OtherSingletonSuit(true);
    if (other <= 0 || PartnerHasMasterIn(other)) return false;
    ChosenSuit = V;
    Top(Done);
    return true;
}

bool MasterWherePartnerIsVoid(const TChainAValues& v, i32 V, bool& Done)
{
    if (!HasMasterIn(V) || PHeld(v, V) != 0 || FindSuitToCash(V) != 0 || !MakesContractWith(1)) return false;
    ChosenSuit = V;
    Top(Done);
    return true;
}

bool TowardPartnersSingletonWithTrumps(bool& Done)
{
    if (!FindRuffSuitPartnerSingleton() || OppsDefeatWith(1, false) || !DecideLowestCard(Done)) return false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    PlanSuits[0] = ChosenSuit;
    return true;
}

bool OwnRecordedPlan(bool& Done)
{
    const i32 s = LeadPlan.DeclSuit;
    if (LeadPlan.DeclSeat != CurSeat || !IsSuit(s) || LHeld(s) == 0 || PlanSuits[0] != s) return false;
    LaterLeadRules(Done);
    return true;
}

bool MasterBeforePartnersRuffs(const TChainAValues& v, bool& Done)
{
    if (!PartnerTrumpsAndOneSuitChosen() || !FindMasterInAnySuit(true) || PHeld(v, ChosenSuit) != 0 ||
        !ChosenSuitNearlyExhausted() || !MakesContractWith(LHeld(ChosenSuit) + PartnerTrumpCount()))
        return false;
    Top(Done);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool LowToPartnersLastVoid(const TChainAValues& v, bool& Done)
{
    return PHeld(v, v.Trump) > 0 && LastSingletonPartnerVoid() && !TwoSideSuitsOneLongFit(v) && DecideLowestCard(Done);
}

bool WeakSuitBesideTrumps(bool& Done)
{
    return PartnerTrumpsAndOneSuitChosen() && HoldsTwoSuitsWithTrumps() && FindWeakSuitPartnerVoid() &&
           DecideLowestCard(Done);
}

bool WeakSuitPartnerRuffs(const TChainAValues& v, bool& Done)
{
    return PartnerTrumpsAndOneSuitChosen() && FindWeakSuitPartnerVoid() && !TwoSideSuitsOneLongFit(v) &&
           DecideLowestCard(Done);
}

bool TrumpToPartnersRuff(const TChainAValues& v, i32 V, bool& Done)
{
    if (V != v.Trump || HasMasterInAnySuit(true) || FindPartnerEntry(true) || !FindPartnerEntry(false)) return false;
    if (LLow(v.Trump) >= P(v, v.Trump, 1) || !FindRuffingSuit()) return false;
    LowOrTopInTrumps(v, Done);
    return true;
}

bool TrumpToPartnersWinner(const TChainAValues& v, bool& Done)
{
    if (!v.TrumpsDrawn || LHeld(v.Trump) == 0) return false;
    if (LLow(v.Trump) >= P(v, v.Trump, 1) || !PartnerWinnerWhereVoid() || !HasTrumpsAndOneSideSuit(false) ||
        HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true))
        return false;
    LowOrTopInTrumps(v, Done);
    return true;
}

// Partner's honour two below the master with the card between out, both
// hands two or more and no two winners on top: the shared pattern of the
// three steps below.
bool SplitHonoursPosition(const TChainAValues& v, i32 V)
{
    return LHeld(V) >= 2 && v.TrumpsDrawn && ChosenSuit == V && PHeld(v, V) >= 2 && HasMasterIn(V) &&
           !HasTwoTopWinnersInChosenSuit() && !PartnerTopIsWinner(true) && SplitHonoursGapOut(v, ChosenSuit);
}

bool SplitHonoursToSingletonAce(const TChainAValues& v, i32 V, bool& Done)
{
    if (V == v.Trump || !SplitHonoursPosition(v, V)) return false;
    if (!FindSingletonAce(true) || PHeld(v, ChosenSuit) < 2 || !PartnerTopIsWinner(true) || !HoldsTopTrump(true))
        return false;
    Top(Done);
    return true;
}

bool SlamSplitHonoursMasterFirst(const TChainAValues& v, i32 V, bool& Done)
{
    if (V == v.Trump || ContractLevelLetter() < '6' || CombinedSuitLenOf(V) > 4 || LHeld(V) < 2 || !v.TrumpsDrawn ||
        PHeld(v, V) < 2 || !HasMasterIn(V) || HasTwoTopWinnersInChosenSuit() || PartnerTopIsWinner(true) ||
        !SplitHonoursGapOut(v, V))
        return false;
    ChosenSuit = V;
    Top(Done);
    SetDeclPlan(CurSeat, V, false);
    return true;
}

bool SplitHonoursToPartnersEntry(const TChainAValues& v, i32 V, bool& Done)
{
    if (V == v.Trump || !SplitHonoursPosition(v, V) || !FindPartnerEntry(true) || !DecideLowestCard(Done)) return false;
    PlanSuits[0] = V;
    PlanActiveF = true;
    SetDeclPlan(v.Partner, V, false);
    return true;
}

// Over the left-hand opponent's Michaels-style minor opening, the side
// silent: a trump first, then the minor toward partner's jack.
bool TrumpBeforeTheMinorAfterTheirMichaels(const TChainAValues& v, i32 V, bool& Done)
{
    if (V == v.Trump || L(V, 2) != kKing || SuitMemo == ChosenSuit || !v.TrumpsDrawn || !IsMinorSuit(V) ||
        ChosenSuit != V)
        return false;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (first.By == ' ' || first.By == 0 || first.By != LhoLetter() || first.Strain >= 'h' ||
        !HasTrumpsAndOneSideSuit(false) || !IsEnemyConvOn("MichaelsCueBF") ||
        (SideOvercaller() != ' ' && SideOvercaller() != 0))
        return false;
    if (OppFirstBidSuit() != SideFirstBidSuit() || RankAccountedForInChosen(kQueen) || P(v, ChosenSuit, 1) != kJack ||
        PlayedIn(ChosenSuit) >= 4 || !HoldsTopTrump(true))
        return false;
    LowOrTopInTrumps(v, Done);
    PlanRecFlag = true;
    PlanSuits[0] = V;
    PlanActiveF = true;
    SetDeclPlan(v.Partner, V, false);
    return true;
}

// The suit V is not to be cashed as it stands: partner's master suit
// takes over (the exclusions both the next steps share).
bool PartnersWinnerOrSharedMaster(const TChainAValues& v, i32 V)
{
    const bool partnersOwn = HasTrumpsAndOneSideSuit(false) && !HasMasterIn(ChosenSuit) && PartnerTopIsWinner(true);
    if (partnersOwn || LHeld(V) == 0 || SuitMemo == ChosenSuit) return true;
    return CashableMasterSuit(v, V);
}

bool LowAfterPartnersWin(const TChainAValues& v, i32 V, bool& Done)
{
    if (V == v.Trump || !v.TrumpsDrawn || ContractLevelLetter() > '5' || !OppsDefeatWith(1, false) || !HasMasterInAnySuit(true) ||
        PartnersWinnerOrSharedMaster(v, V))
        return false;
    if (PrevWinnerMemo.Seat != v.Partner || PrevWinnerMemo.Suit != V || PrevWinnerMemo.Flag || P(v, V, 1) < kTen ||
        PlayedIn(V) >= 5 || PartnerLacksMasterOutside(V, true))
        return false;
    return DecideLowestCard(Done);
}

bool TenCardFitAceQueenPlan(const TChainAValues& v, i32 V, bool& Done)
{
    if (V == v.Trump || !v.TrumpsDrawn || ContractLevelLetter() >= '6' || OppsDefeatWith(1, false) || !FindVoidSideSuit() ||
        PHeld(v, ChosenSuit) != 0 || SideTrumpLen != 10 || TrickMargin <= 0 || !FindAQSuitPartnerThreeLow() ||
        !PartnerLacksMasterOutside(ChosenSuit, false))
        return false;
    const i32 x = FindSideSuitToCash(ChosenSuit);
    if (x < 1) return false;
    if (LHeld(x) < 2 || PHeld(v, x) < 2 || RankAccountedForInSuit(x, L(x, 1) - 1)) return false;
    Top(Done);
    SetDeclPlan(CurSeat, ChosenSuit, true);
    PlanSuits[0] = ChosenSuit;
    return true;
}

// The last step: cash V unless a slam, a short suit of the right-hand
// opponent's or a finesse toward partner asks for something else.
void CashTheFirstMasterSuit(const TChainAValues& v, i32 V, bool& Done)
{
    const i32 t = v.Trump;
    const bool trumpClause = V != t || (OppsDefeatWith(1, false) && !HasMasterInAnySuit(true) &&
                                        !FindPartnerEntry(true) &&
                                        !(HasTrumpsAndOneSideSuit(false) && !HasMasterIn(ChosenSuit) &&
                                          PartnerTopIsWinner(true)));
    if (!trumpClause || LHeld(V) == 0 || SuitMemo == ChosenSuit || CashableMasterSuit(v, V)) return;
    ChosenSuit = V;
    // A small slam with partner's entry: low, keeping the master.
    if (ContractLevelLetter() == '6' && !OppsDefeatWith(1, false) && CashWinnersForContract(true, 0) && ChosenSuit != t &&
        ChosenSuit == V && (!HoldsOnlyOneSuit() || !HasMasterIn(ChosenSuit)) &&
        (!HasMasterIn(ChosenSuit) || !OppsOutOfLedSuit()) && DecideLowestCard(Done))
        return;
    i32 a = 0, b = 0;
    const i32 c = ChosenSuit;
    if (v.TrumpsDrawn && c != t && LHeld(t) > 0 && FindTwoSuitsHeld(a, b) && !LhoOutOfSuitOf(c) &&
        OppOutOfSuitOf(c) && PHeld(v, c) <= 1 && !HasTwoTopWinnersInChosenSuit() && !PartnerTopIsWinner(true) &&
        !OppsDefeatWith(1, false) && LHeld(c) >= 3 && AreRanksEquivalent(L(c, 2), L(c, 3)) &&
        AreRanksEquivalent(RankOf(LhoOf(CurSeat), c, 1), L(c, 2))) {
        ChosenCardIdx = 2;
        Done = true;
        return;
    }
    // The finesse toward partner in the short weak suit: the rule ends
    // with the finesse suit chosen and no card.
    if (V != t && HoldsTopTrump(false) && ShortWeakSuit == V && !OppsDefeatWith(1, false) &&
        HasMasterInAnySuit(true) && !SolidTrumps && DealtRankOf(t, 2) == kKing && PlayedRankOf(t, 2) == kKing &&
        PlayedRankOf(t, 3) == kQueen && FindFinesseTowardPartner(true) && ChosenSuit != t)
        return;
    if (V != t && CurSuit == V && v.TrumpsDrawn && HasMasterIn(CurSuit) && LHeld(CurSuit) >= 4 &&
        L(CurSuit, 3) >= kNine && LhoOutOfSuit() && PHeld(v, CurSuit) >= 2 && !HasTwoTopWinners() &&
        !PartnerTopTwoAreWinners() && OppsDefeatWith(2, false) && FindVoidSideSuit() && ChosenSuit != t &&
        FindSideSingleton() && ChosenSuit != t && PartnerTopIsWinner(true) &&
        PartnerHasTwoTopWinnersInChosenSuit() && DecideLowestCard(Done))
        return;
    ChosenSuit = V;
    Top(Done);
}

} // namespace

void ChainATrumpsDrawnMasters(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || !CashWinnersForContract(false, 0)) return;
    const i32 V = ChosenSuit;
    if (EntryAndVoid(v, Done) || MasterBeforeTheOtherSingleton(v, V, Done) || MasterWherePartnerIsVoid(v, V, Done) ||
        TowardPartnersSingletonWithTrumps(Done) || OwnRecordedPlan(Done) || MasterBeforePartnersRuffs(v, Done) ||
        LowToPartnersLastVoid(v, Done) || WeakSuitBesideTrumps(Done) || WeakSuitPartnerRuffs(v, Done) ||
        TrumpToPartnersRuff(v, V, Done) || TrumpToPartnersWinner(v, Done) ||
        SplitHonoursToSingletonAce(v, V, Done) || SlamSplitHonoursMasterFirst(v, V, Done) ||
        SplitHonoursToPartnersEntry(v, V, Done) || TrumpBeforeTheMinorAfterTheirMichaels(v, V, Done) ||
        LowAfterPartnersWin(v, V, Done) || TenCardFitAceQueenPlan(v, V, Done))
        return;
    CashTheFirstMasterSuit(v, V, Done);
}

} // namespace kestrix
