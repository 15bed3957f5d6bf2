// The first lead chain of the declaring side, the long-trump branch from its
// masters on: masters beside partner's two-suited hand, singletons toward
// partner's aces, dummy's long suit and the game plans handed to the later
// rules; then the Advanced-level ruffing plans and the trump-honour rules;
// then the nine-card fits with three trump honours, and the branch's end in
// the trump-drawing chain. The rules only choose; each that fires ends the
// chain.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/double_predicates.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace chain_a;

// The leader's lowest card of s by its counted length; nothing is decided
// when it no longer holds the suit.
bool LowIn(i32 s, bool& Done)
{
    ChosenSuit = s;
    ChosenCardIdx = LHeld(s);
    if (ChosenCardIdx < 1) return false;
    Done = true;
    return true;
}

// A fixed slot of s; decided only when the leader holds that many cards
// there, so that a short holding never names an empty slot.
bool SlotOf(i32 s, i32 k, bool& Done)
{
    if (LHeld(s) < k) return false;
    ChosenSuit = s;
    ChosenCardIdx = k;
    Done = true;
    return true;
}

bool NoTrumpPlayed(const TChainAValues& v) { return PlayedIn(v.Trump) == 0; }
bool TrumpAceFree(const TChainAValues& v) { return !RankAccountedForInSuit(v.Trump, kAce); }

// ---- masters, dummy's long suit and game plans ----

bool CashTheLastLedMasterBesidePartnersSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    i32 s = 0;
    if (v.NPlayed > 5 || SideTrumpLen != 9 || PHeld(v, t) == 0 || !BelowSlamContract() || PlayedRankOf(t, 4) != 0 ||
        SideTrumpHonourCount() != 3 || SolidTrumps || !PartnerTrumpsAndOneSuit(s))
        return false;
    ChosenSuit = s;
    if (PlayedIn(s) != 0 || OppOutOfSuitOf(s) || PHeld(v, s) != 3 || P(v, s, 2) != kKing || s == LastLedSuit ||
        !HasMasterIn(LastLedSuit))
        return false;
    DecideTopOf(LastLedSuit, Done);
    PlanHoldF = false;
    SetDeclPlan(CurSeat, LastLedSuit, true);
    return true;
}

bool TwoWinnersWherePartnerIsVoid(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed >= 5 || SideTrumpLen < 9 || SolidTrumps || !BelowSlamContract() || !LastPartnerSideSingleton(CurSeat))
        return false;
    const i32 s = ChosenSuit;
    if (s == v.Trump || LHeld(s) != 1 || L(s, 1) >= kJack || P(v, s, 1) >= kJack || !FindSideSuitPartnerVoid())
        return false;
    const i32 w = ChosenSuit;
    if (w == v.Trump || !HasMasterIn(w) || LHeld(w) > 2 || !HasTwoTopWinnersInChosenSuit() ||
        CombinedChosenSuitLen() > 6)
        return false;
    ChooseTopCd(Done);
    return true;
}

bool CashASingletonMaster(const TChainAValues& v, bool& Done)
{
    const i32 s = ChosenSuit;
    if (v.NPlayed >= 5 || SideTrumpLen < 10 || SolidTrumps || !BelowSlamContract() || !IsSuit(s) || s == v.Trump ||
        !HasMasterIn(s) || LHeld(s) != 1 || PHeld(v, s) != 0 || CombinedChosenSuitLen() > 4)
        return false;
    ChooseTopCd(Done);
    return true;
}

bool SingletonTowardPartnersLongAce(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed != 1 || SideTrumpLen < 10 || SolidTrumps || !BelowSlamContract() || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    return !HasMasterIn(s) && P(v, s, 1) == kAce && PHeld(v, s) >= 5 && P(v, s, 2) < kQueen && DecideLowestCard(Done);
}

bool LowToPartnersEntryAfterAWeakTwo(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed != 1 || SideTrumpLen != 10 || SolidTrumps || !BelowSlamContract() || !SideOpenedWeakTwo() ||
        SideFirstBidStrongTwo() || !FindSideSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (HasMasterIn(s) || PHeld(v, s) != 1 || PartnerTopIsWinner(true) || !FindPartnerEntry(false)) return false;
    const i32 e = ChosenSuit;
    if (!SideDealtTopHonours(e, false) || P(v, e, 2) < kQueen || L(e, 1) < kQueen || LHeld(e) < 4 || e == v.Trump ||
        FindSuitToCash(e) != 0)
        return false;
    ChosenSuit = e;
    if (!IsChosenSuitSideLong() || !DecideLowestCard(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = e;
    PlanActiveF = true;
    SetDeclPlan(v.Partner, e, false);
    return true;
}

bool SlamSingletonAceThenTheSuitToCash(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (v.NPlayed != 1 || SideTrumpLen != 9 || SideTrumpHonourCount() != 4 || PHeld(v, t) == 0 || P(v, t, 1) >= kTen ||
        SolidTrumps || ContractLevelLetter() != '6' || !FindSideSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (s != OpeningLd.Suit || s != DummyShape.LongSuit || HasMasterIn(s)) return false;
    ChosenSuit = s;
    if (!PartnerTopIsWinner(true)) return false;
    const i32 c = FindSuitToCash(s);
    if (c <= 0 || L(c, 5) != kTen || PHeld(v, c) != 0 || !FindSingletonAce(false)) return false;
    const i32 a = ChosenSuit;
    if (P(v, a, 1) != kKing) return false;
    ChooseTopCd(Done);
    PlanSuits[0] = FindSuitToCash(a);
    ChosenSuit = a;
    PlanActiveF = true;
    LeadPlan.DeclSuit = PlanSuits[0];
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool SlamTopOfThePlanThenPlanTheVoid(const TChainAValues& v, bool& Done)
{
    const i32 ps = PlanSuits[0];
    if (v.NPlayed != 2 || SolidTrumps || SideTrumpLen != 9 || !PlanActiveF || SideTrumpHonourCount() != 4 ||
        P(v, v.Trump, 1) >= kTen || ContractLevelLetter() != '6' || !FindVoidSideSuit() || !FindSideSuitPartnerVoid() ||
        ChosenSuit != ps || LeadPlan.DeclSuit != ps || LeadPlan.DeclSeat != CurSeat || L(ps, 5) != kTen ||
        PHeld(v, ps) != 0)
        return false;
    DecideTopOf(ps, Done);
    if (FindVoidSideSuit()) PlanSuits[0] = ChosenSuit;
    ChosenSuit = ps;
    SetDeclPlan(v.Partner, PlanSuits[0], false);
    PlanHoldF = false;
    return true;
}

bool DummyStartsItsLongSuit(const TChainAValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (v.NPlayed != 1 || SideTrumpLen > 9 || SideTrumpHonourCount() != 3 || !NoTrumpPlayed(v) ||
        CurSeat != DummySeat() || !IsSuit(d) || L(d, 4) != kJack || FindSuitToCash(d) != 0 ||
        !PartnerLacksMasterOutside(d, false))
        return false;
    PlanSuits[0] = d;
    DecideTopOf(d, Done);
    SetDeclPlan(CurSeat, d, false);
    PlanHoldF = false;
    return true;
}

bool GamePlanForAShortTopHonourSuit(const TChainAValues& v, bool& Done)
{
    if (PlanKeepF || PlanSuits[0] != 0 || v.NPlayed >= 5 || !BelowSlamContract() || !IsGameReached() || SideTrumpLen >= 10 ||
        !NoTrumpPlayed(v) || SideTrumpHonourCount() != 4 || !OppsHoldTopTrump() || !FindSharedSuitNoMaster() ||
        !FindFreshShortTopHonourSuit())
        return false;
    const i32 s = ChosenSuit;
    if (CombinedSuitLenOf(s) != 5) return false;
    PlanHoldF = false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool TrickTwoGamePlanForTheLongSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (PlanKeepF || PlanSuits[0] != 0 || v.NPlayed != 1 || !BelowSlamContract() || !IsGameReached() || SideTrumpLen != 10 ||
        !NoTrumpPlayed(v) || SideTrumpHonourCount() != 3 || RankAccountedForInSuit(t, kAce) ||
        RankAccountedForInSuit(t, kKing) || !FindSharedSuitNoMaster())
        return false;
    const i32 w = ChosenSuit;
    if (FindFreshShortTopHonourSuit() || CombinedSuitLenOf(w) != 5) return false;
    const i32 l = LongestSideLongSuit(true);
    if (l == 0 || !SideDealtTopHonours(l, false) || FindSuitToCash(l) != 0 || PHeld(v, l) >= CurSeatSuitLenOf(l))
        return false;
    PlanHoldF = false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

// ---- Advanced-level plans and the trump-honour rules ----

// The common ground of the two trick-two plans at the Advanced level.
bool AdvancedTrickTwoGame(const TChainAValues& v, i32 trumpLen)
{
    return Prefs.Advanced && !PlanKeepF && PlanSuits[0] == 0 && v.NPlayed == 1 && BelowSlamContract() && IsGameReached() &&
           SideTrumpLen == trumpLen && NoTrumpPlayed(v) && SideTrumpHonourCount() == 4 && TrumpAceFree(v);
}

bool PlanAKingQueenJackTenSuitTowardPartner(const TChainAValues& v, bool& Done)
{
    if (!AdvancedTrickTwoGame(v, 10) || !FindSharedSuitNoMaster()) return false;
    const i32 w = ChosenSuit;
    if (FindFreshShortTopHonourSuit() || CombinedSuitLenOf(w) != 5 || LongestSideLongSuit(true) != 0 ||
        SideDealtTopHonours(w, true) || FindSuitToCash(w) != 0 || !FindKQJTSuitAceOut())
        return false;
    const i32 k = ChosenSuit;
    if (DealtRankOf(k, 2) == 0 || DealtRankOf(k, 1) < kJack || DealtRankOf(k, 2) >= kTen || CombinedSuitLenOf(k) != 5)
        return false;
    Done = true;
    PlanHoldF = false;
    PlanSuits[0] = k;
    PlanActiveF = true;
    ChosenSuit = k;
    ChosenCardIdx = 1;
    LeadPlan.DeclSuit = k;
    LeadPlan.DeclSeat = v.Partner;
    SuitMemo = v.Trump;
    return true;
}

bool PlanTheSharedSuitAfterTheirAceKingSuit(const TChainAValues& v, bool& Done)
{
    if (!AdvancedTrickTwoGame(v, 9) || FindFreshShortTopHonourSuit() || !FindLongSuitSideAKNoQ()) return false;
    const i32 ak = ChosenSuit;
    if (!OppFirstBidByRHO() || OppFirstBidSuit() != ak || !FindSharedSuitNoMaster()) return false;
    const i32 w = ChosenSuit;
    if (CombinedSuitLenOf(w) != 6) return false;
    const i32 l = LongestSideLongSuit(true);
    const bool shown = (SideMadeTakeoutDbl() && l == w) || (SideOvercaller() == BidLetter && l == 0);
    if (!shown || SideDealtTopHonours(w, true) || DealtRankOf(w, 3) != kJack || FindSuitToCash(w) == 0) return false;
    Done = true;
    PlanHoldF = false;
    PlanSuits[0] = w;
    PlanActiveF = true;
    ChosenSuit = w;
    ChosenCardIdx = 1;
    LeadPlan.DeclSuit = w;
    LeadPlan.DeclSeat = v.Partner;
    return true;
}

// The side's marked long suit for the slam ruffing plans: at most one card
// gone, the leader two or more headed by the queen, partner's top the
// queen or higher.
bool LongSuitForTheRuffingPlan(const TChainAValues& v)
{
    const i32 l = LongestSideLongSuit(true);
    return IsSuit(l) && PlayedRankOf(l, 2) == 0 && LHeld(l) >= 2 && L(l, 1) >= kQueen && P(v, l, 1) >= kQueen;
}

// The tests the two slam ruffing plans share from the void on: V held by
// partner and not a sure winner there, then the partner-void suit S with
// no master, the leader two or more of S and partner trumps enough.
bool RuffingPlanSuit(const TChainAValues& v, i32& s)
{
    if (!FindVoidSideSuit()) return false;
    const i32 vd = ChosenSuit;
    if (PHeld(v, vd) == 0 || !LongSuitForTheRuffingPlan(v)) return false;
    ChosenSuit = vd;
    if (PartnerTopIsWinner(true) || !FindSideSuitPartnerVoid()) return false;
    s = ChosenSuit;
    return !HasMasterIn(s) && LHeld(s) >= 2 && PartnerTrumpCount() >= CurSeatSuitLenOf(s);
}

bool SlamLowTowardPartnersRuff(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    i32 s = 0;
    if (!Prefs.Advanced || PlanKeepF || PlanSuits[0] == 0 || v.NPlayed >= 5 || ContractLevelLetter() != '6' || SideTrumpLen != 9 ||
        PlayedRankOf(t, 1) < kJack || PlayedRankOf(t, 3) != 0 || SideTrumpHonourCount() != 3 || !TrumpAceFree(v) ||
        DealtRankOf(t, 4) != kEight || FindFreshShortTopHonourSuit() || FindLongSuitSideAKNoQ() ||
        OppFirstBidSuit() >= 0 || !RuffingPlanSuit(v, s) || !IsTrumpSideLongSuit() || P(v, t, 1) < kJack)
        return false;
    if (!LowIn(s, Done)) return false;
    SetDeclPlan(v.Partner, PlanSuits[0], true);
    PlanActiveF = true;
    return true;
}

bool SlamContinueTheMarkedRuffingPlan(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    const i32 ps = PlanSuits[0];
    i32 s = 0;
    if (!Prefs.Advanced || PlanKeepF || v.NPlayed < 5 || v.NPlayed > 7 || ContractLevelLetter() != '6' || LeadPlan.DeclSuit != ps ||
        LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark || SideTrumpLen != 9 || PlayedRankOf(t, 2) < kTen ||
        PlayedRankOf(t, 4) != 0 || SideTrumpHonourCount() != 2 || !TrumpAceFree(v) || FindFreshShortTopHonourSuit() ||
        !FindLongSuitSideAKNoQ() || ChosenSuit != ps || OppFirstBidSuit() >= 0 || !RuffingPlanSuit(v, s) || s != ps ||
        !PlanActiveF || !IsTrumpSideLongSuit() || P(v, t, 1) < kJack)
        return false;
    if (!LowIn(s, Done)) return false;
    if (FindVoidSideSuit()) {
        PlanSuits[0] = ChosenSuit;
        LeadPlan.DeclSuit = ChosenSuit;
    }
    LeadPlan.DeclSeat = v.Partner;
    LeadPlan.DeclMark = true;
    ChosenSuit = s;
    return true;
}

bool TopTrumpOppositeKingTen(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (!BelowSlamContract() || v.NPlayed >= 5 || !NoTrumpPlayed(v) || PlanSuits[0] != 0 || P(v, t, 1) != kKing ||
        P(v, t, 2) < kTen || L(t, 1) < kTen || RankAccountedForInSuit(t, kQueen))
        return false;
    return DecideTopOf(t, Done);
}

bool SingletonTowardPartnersAceQueen(const TChainAValues& v, bool& Done)
{
    const i32 w = ShortWeakSuit;
    if (!BelowSlamContract() || v.NPlayed != 1 || SideTrumpHonourCount() != 4 || SideTrumpLen > 10 || !NoTrumpPlayed(v) ||
        PlanSuits[0] != 0 || !TrumpAceFree(v) || !FindWeakSideSuit())
        return false;
    const i32 f = ChosenSuit;
    if (P(v, f, 1) >= kTen || PHeld(v, f) < 2 || LHeld(f) < 2 || w <= 0 || w == f || PlayedIn(w) != 0 ||
        P(v, w, 1) != kAce || P(v, w, 2) != kQueen || LHeld(w) != 1)
        return false;
    return DecideTopOf(w, Done);
}

bool ElevenTrumpsShortTopHonourSuitToTheLaterRules(const TChainAValues& v, bool& Done)
{
    const i32 w = ShortWeakSuit;
    if (!BelowSlamContract() || v.NPlayed != 1 || !TrumpAceFree(v) || SideTrumpHonourCount() != 4 || SideTrumpLen < 11 ||
        !FindSharedSuitLackingMaster(false) || !IsSuit(w) || w != LeadCard.Suit || LHeld(w) != 0 || PHeld(v, w) > 1 ||
        !FindFreshShortTopHonourSuit())
        return false;
    PlanSuits[0] = ChosenSuit;
    LaterLeadRules(Done);
    return true;
}

bool LowWherePartnerIsVoidInTheWeakSuit(const TChainAValues& v, bool& Done)
{
    const i32 w = ShortWeakSuit;
    if (!BelowSlamContract() || v.NPlayed >= 5 || !TrumpAceFree(v) || SideTrumpHonourCount() != 4 || SideTrumpLen < 11 ||
        !FindSharedSuitLackingMaster(false) || w <= 0 || LHeld(w) == 0 || PHeld(v, w) != 0 || HasMasterIn(ChosenSuit))
        return false;
    return DecideLowestCard(Done);
}

bool EarlyLowestTrumpWithFiveDealt(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (!BelowSlamContract() || v.NPlayed >= 3 || !NoTrumpPlayed(v) || P(v, t, 2) < kTen || DealtRankOf(t, 1) < kTen ||
        DealtRankOf(t, 5) == 0 || DealtRankOf(t, 6) != 0 || !TrumpAceFree(v) || SideTrumpHonourCount() != 3 ||
        SideTrumpLen >= 10 || !FindSharedSuitLackingMaster(false) || ShortWeakSuit <= 0 || LHeld(ShortWeakSuit) == 0 ||
        HasMasterIn(ChosenSuit) || !ChooseLowestCd())
        return false;
    return LowIn(t, Done);
}

bool CashASingletonMasterLedLast(const TChainAValues& v, bool& Done)
{
    const i32 s = LastLedSuit;
    if (!BelowSlamContract() || v.NPlayed >= 5 || !NoTrumpPlayed(v) || SideTrumpHonourCount() != 4 || SideTrumpLen != 9 ||
        !TrumpAceFree(v) || !FindSideSuitBothSingleton() || ChosenSuit == s || LHeld(s) != 1 || PHeld(v, s) != 0 ||
        !HasMasterIn(s))
        return false;
    Done = true;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    return true;
}

// ---- nine-card fits with three trump honours, and the branch's end ----

// The trump holdings the first two rules share.
bool NineCardFitWithMiddleTrumps(const TChainAValues& v)
{
    const i32 t = v.Trump;
    return !PlanKeepF && SideTrumpLen == 9 && SideTrumpHonourCount() == 3 && DealtRankOf(t, 5) >= kSeven &&
           ShortWeakSuit == 0 && P(v, t, 1) >= kSeven && P(v, t, 1) <= kNine && L(t, 1) < kKing && BelowSlamContract() &&
           OpeningLd.Suit != t;
}

bool SetUpTheSuitToCashWithTheThirdCard(const TChainAValues& v, bool& Done)
{
    const i32 ls = LastLedSuit;
    if (v.NPlayed != 1 || PlanSuits[0] != 0 || !NineCardFitWithMiddleTrumps(v) || LHeld(ls) < 2 || PHeld(v, ls) < 2 ||
        L(ls, 1) >= kQueen || P(v, ls, 1) >= kQueen || HasMasterIn(OpeningLd.Suit) || DummyShape.LongSuit != 0)
        return false;
    const i32 c = FindSuitToCash(v.Trump);
    if (c == 0 || !SideDealtTopHonours(c, false) || CombinedSuitLenOf(c) != 5 || P(v, c, 1) < kQueen ||
        PHeld(v, c) != 2 || !SlotOf(c, 3, Done))
        return false;
    PlanSuits[0] = c;
    PlanActiveF = true;
    return true;
}

bool TrickFiveSwitchToTheOpeningLeadSuit(const TChainAValues& v, bool& Done)
{
    const i32 ls = LastLedSuit, o = OpeningLd.Suit;
    if (v.NPlayed != 4 || PlanSuits[0] <= 0 || !NineCardFitWithMiddleTrumps(v) || LHeld(ls) != 0 || PHeld(v, ls) != 0 ||
        DummyShape.LongSuit != 0 || FindSuitToCash(v.Trump) != 0 || CombinedSuitLenOf(ls) != 5 || PHeld(v, o) == 0 ||
        LHeld(o) < 2 || HasMasterIn(o) || !SlotOf(o, 2, Done))
        return false;
    PlanSuits[0] = 0;
    PlanActiveF = false;
    return true;
}

bool SlamSecondCardOfTheWeakSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, w = ShortWeakSuit;
    if (v.NPlayed != 1 || PlanKeepF || PlanSuits[0] != 0 || SideTrumpLen != 9 || SideTrumpHonourCount() != 3 ||
        DealtRankOf(t, 4) != 0 || w <= 0 || PHeld(v, t) < 6 || P(v, t, 1) != kQueen || L(t, 1) != kKing ||
        ContractLevelLetter() != '6' || OpeningLd.Suit != w || LastLedSuit != w || LHeld(w) < 2 || L(w, 1) >= kQueen ||
        PHeld(v, w) != 0 || HasMasterIn(w) || DummyShape.LongSuit != t)
        return false;
    const i32 c = FindSuitToCash(t);
    if (c <= 0 || SideDealtTopHonours(c, false) || CombinedSuitLenOf(c) != 5 || PHeld(v, c) != 1 ||
        P(v, c, 1) != kKing || !FindSuitPartnerTopWins(t) || CountSideNinesUp(ChosenSuit) != 6)
        return false;
    return SlotOf(w, 2, Done);
}

bool SlamLowestTrumpWhilePartnerRuffsTheWeakSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, w = ShortWeakSuit;
    if (v.NPlayed != 2 || PlanKeepF || PlanSuits[0] != 0 || SideTrumpLen != 9 || SideTrumpHonourCount() != 3 ||
        PHeld(v, t) < 3 || LastLedSuit != t || w <= 0 || LHeld(t) < 5 || DealtRankOf(t, 6) == 0 ||
        P(v, t, 1) != kKing || L(t, 1) != kQueen || ContractLevelLetter() != '6' || OpeningLd.Suit != w || LHeld(w) != 0 ||
        PHeld(v, w) == 0 || HasMasterIn(w) || DummyShape.LongSuit != t)
        return false;
    const i32 c = FindSuitToCash(t);
    return c > 0 && CountSideNinesUp(c) == 6 && LowIn(t, Done);
}

bool LowestTrumpTowardPartnersJackThird(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, w = ShortWeakSuit;
    if (v.NPlayed >= 4 || PlanKeepF || PlanSuits[0] != 0 || SideTrumpLen != 9 || SideTrumpHonourCount() != 3 ||
        PHeld(v, t) != 3 || P(v, t, 2) != kJack || LastLedSuit != t || w <= 0 || LHeld(t) < 5 ||
        DealtRankOf(t, 6) == 0 || L(t, 1) < kJack || !BelowSlamContract() || OpeningLd.Suit != w || LHeld(w) != 0 ||
        PHeld(v, w) == 0 || HasMasterIn(w) || DummyShape.LongSuit != 0)
        return false;
    const i32 c = FindSuitToCash(t);
    return c > 0 && CountSideNinesUp(c) < 3 && !RankAccountedFor(kAce) && LowIn(t, Done);
}

} // namespace

void ChainALongTrumpBranchMasters(const TChainAValues& v, bool& Done)
{
    if (CashTheLastLedMasterBesidePartnersSuit(v, Done) || TwoWinnersWherePartnerIsVoid(v, Done) ||
        CashASingletonMaster(v, Done) || SingletonTowardPartnersLongAce(v, Done) ||
        LowToPartnersEntryAfterAWeakTwo(v, Done) || SlamSingletonAceThenTheSuitToCash(v, Done) ||
        SlamTopOfThePlanThenPlanTheVoid(v, Done) || DummyStartsItsLongSuit(v, Done) ||
        GamePlanForAShortTopHonourSuit(v, Done) || TrickTwoGamePlanForTheLongSuit(v, Done))
        return;
    if (PlanAKingQueenJackTenSuitTowardPartner(v, Done) || PlanTheSharedSuitAfterTheirAceKingSuit(v, Done) ||
        SlamLowTowardPartnersRuff(v, Done) || SlamContinueTheMarkedRuffingPlan(v, Done) ||
        TopTrumpOppositeKingTen(v, Done) || SingletonTowardPartnersAceQueen(v, Done) ||
        ElevenTrumpsShortTopHonourSuitToTheLaterRules(v, Done) || LowWherePartnerIsVoidInTheWeakSuit(v, Done) ||
        EarlyLowestTrumpWithFiveDealt(v, Done) || CashASingletonMasterLedLast(v, Done))
        return;
    if (SetUpTheSuitToCashWithTheThirdCard(v, Done) || TrickFiveSwitchToTheOpeningLeadSuit(v, Done) ||
        SlamSecondCardOfTheWeakSuit(v, Done) || SlamLowestTrumpWhilePartnerRuffsTheWeakSuit(v, Done) ||
        LowestTrumpTowardPartnersJackThird(v, Done))
        return;
    // Every path the branch leaves open ends in the trump-drawing chain.
    DrawTrumpRules(Done);
}

} // namespace kestrix
