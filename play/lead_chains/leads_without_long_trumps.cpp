// The first lead chain of the declaring side, the branch without the long
// trumps: kept plans, dummy's long suit in slams, the ruffing plan (begun,
// kept and ended), trump control in eight-card fits, slam ruffs,
// two-suited hands, and the lead to trick two after a low opening lead.
// Its default begins the ruffing plan and hands the lead to the
// trump-drawing chain. The rules only choose; each that fires ends the
// chain.
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/lead_chains/mark_seat_suit.h"
#include "play/lead_chains/partner_has_one_winner_suit.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/notrump/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/only_trumps_marked_long.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rho_noted_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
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

bool GameLevel() { return ContractLevelLetter() == '4' || ContractLevelLetter() == '5'; }
// The side's longest marked long suit other than trumps the leader holds.
i32 LongSuit() { return LongestSideLongSuit(true); }

bool RuffingPlanOn(const TChainAValues& v)
{
    return RuffPlanF && PlanSuits[0] == v.Trump && PlanHoldF && PlanActiveF;
}

void StartTheRuffingPlan(const TChainAValues& v)
{
    PlanSuits[0] = v.Trump;
    RuffPlanF = true;
    PlanActiveF = true;
    PlanHoldF = true;
}

// ---- kept plans, dummy's long suit in slams and the ruffing plan ----

bool KeptPlanStillAlive(const TChainAValues& v, bool& Done)
{
    const i32 ps = PlanSuits[0];
    if (!PlanKeepF || ps < 1 || (PHeld(v, ps) == 0 && LHeld(ps) == 0)) return false;
    DummyRevRules(Done);
    return true;
}

bool GrandSlamFiveTrumpHonours(const TChainAValues& v, bool& Done)
{
    if (ContractLevelLetter() != '7' || v.NPlayed != 1 || !PlanKeepF || SideTrumpHonourCount() != 5 || SideTrumpLen != 8 ||
        PlanSuits[0] != 0)
        return false;
    DummyRevRules(Done);
    return true;
}

bool SlamDummyStartsItsLongSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, d = DummyLongSuit();
    if (ContractLevelLetter() != '6' || v.NPlayed >= 5 || !PlanKeepF || L(t, 1) < kEight || !DummyIsToPlay() || PHeld(v, t) == 0 ||
        PLow(v, t) >= L(t, 1) || PlanSuits[0] != 0 || OppsHoldTopTrump() || d <= 0 || DealtRankOf(d, 5) != 0 ||
        SideTrumpLen != 8 || SideDealtTopHonours(d, true) || LHeld(d) == 0)
        return false;
    ChosenSuit = d;
    ChosenCardIdx = HasMasterIn(d) ? 1 : LHeld(d);
    Done = true;
    PlanSuits[0] = d;
    PlanActiveF = true;
    return true;
}

bool GrandSlamLowInDummysLongSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, d = DummyLongSuit();
    if (ContractLevelLetter() != '7' || v.NPlayed != 1 || !PlanKeepF || !DummyIsToPlay() || DealtRankOf(t, 4) != 0 ||
        SideTrumpLen != 9 || !SolidTrumps || PlayedRankOf(t, 4) == 0 || SideTrumpHonourCount() != 4 ||
        PlanSuits[0] != 0 || d <= 0 || DealtRankOf(d, 1) >= kJack || DealtRankOf(d, 5) != 0 || PHeld(v, d) != 0 ||
        !LowIn(d, Done))
        return false;
    PlanSuits[0] = d;
    PlanActiveF = true;
    return true;
}

bool SlamDrawTrumpsFromTheTop(const TChainAValues& v, bool& Done)
{
    const i32 ps = PlanSuits[0];
    if (!SlamContract() || !PlanKeepF || LHeld(v.Trump) == 0 ||
        !(ps == 0 || (ps > 0 && PHeld(v, ps) == 0 && LHeld(ps) == 0)) || OppsHoldTopTrump())
        return false;
    return DecideTopOf(v.Trump, Done);
}

bool RuffingPlanWhenARunningSuitMakesIt(const TChainAValues& v, bool& Done)
{
    if (v.TrumpsDrawn || !IsTrumpSideLongSuit() || PlayedRankOf(v.Trump, 2) != 0 || !RunningSuitMakesContract())
        return false;
    PlanSuits[0] = v.Trump;
    PlanHoldF = true;
    RuffPlanF = true;
    DrawTrumpRules(Done);
    return true;
}

// The tests the two rules that end the ruffing plan share.
bool RuffingPlanWithSolidTrumps(const TChainAValues& v, i32& l)
{
    l = LongSuit();
    return !v.TrumpsDrawn && RuffingPlanOn(v) && BelowSlamContract() && SolidTrumps && !OppsHoldTopTrump() && IsSuit(l) &&
           l != v.Trump;
}

bool EndTheRuffingPlanForASingletonHonour(const TChainAValues& v, bool& Done)
{
    i32 l = 0;
    if (SideTrumpLen >= 9 || !RuffingPlanWithSolidTrumps(v, l) || LHeld(l) > 1 || !OppsHoldTrumpCount(2) ||
        LHeld(v.Trump) > 1 || HasWinnersForContract(0) || L(l, 1) < kQueen || !OppsDefeatWith(2, false))
        return false;
    PlanHoldF = false;
    RuffPlanF = false;
    PlanSuits[0] = l;
    return DecideTopOf(l, Done);
}

bool EndTheRuffingPlanTowardPartnersHonours(const TChainAValues& v, bool& Done)
{
    i32 l = 0;
    if (SideTrumpLen != 8 || !RuffingPlanWithSolidTrumps(v, l) || PHeld(v, l) != 2 || P(v, l, 2) < kQueen ||
        !SideDealtTopHonours(l, false) || !OppOutOfSuitOf(v.Trump) || PlayedCountOf(v.Trump) != 8 ||
        !OppsHoldTrumpCount(2) || !PartnerLacksMasterOutside(l, true))
        return false;
    DecideTopOf(l, Done);
    PlanHoldF = false;
    RuffPlanF = false;
    PlanSuits[0] = l;
    SetDeclPlan(v.Partner, l, false);
    return true;
}

bool KeepTheRuffingPlan(const TChainAValues& v, bool& Done)
{
    if (v.TrumpsDrawn || !RuffingPlanOn(v)) return false;
    DrawTrumpRules(Done);
    return true;
}

bool SlamCashTheLongSuitWithItsJackOut(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, ps = PlanSuits[0];
    if (ContractLevelLetter() != '6' || PlanHoldF || ps <= 0 || ps == t || !PlanActiveF || SideTrumpLen != 8 ||
        DealtRankOf(t, 5) < kNine || P(v, t, 1) < kNine || !LhoOutOfSuit() || PlayedCount(false) + SideSuitLen() != 11 ||
        RankAccountedFor(kJack) || LongSuit() != CurSuit || !OppsHoldTrumpCount(1) || LHeld(t) == 0 ||
        !HasWinnersForContract(0) || ChooseTopCard(true) == 0)
        return false;
    Done = true;
    SetDeclPlan(CurSeat, CurSuit, true);
    return true;
}

// ---- trump control, slam ruffs and two-suited hands ----

bool GameLowTrumpTowardPartnersHigherTrump(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (v.TrumpsDrawn || SideTrumpLen != 8 || PlayedRankOf(t, 5) != 0 || PlayedRankOf(t, 1) < kTen ||
        PlayedRankOf(t, 1) >= L(t, 1) || SideTrumpHonourCount() < 4 || P(v, t, 1) <= L(t, 2) || LHeld(t) < 2 ||
        DealtRankOf(t, 4) != 0 || v.NPlayed >= 5 || !SolidTrumps || !GameLevel() || !FindSideSingleton() ||
        HasMasterIn(ChosenSuit))
        return false;
    const i32 l = LongSuit();
    if (!IsSuit(l) || PHeld(v, l) != 2 || P(v, l, 1) < kQueen || PlayedIn(l) != 0 || !HoldsTopTrump(false) ||
        !PartnerLacksMasterOutside(t, false))
        return false;
    DecideLowestOf(t, Done);
    return true;
}

bool GameStartTheLongSuitAfterEightTrumps(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (v.TrumpsDrawn || SideTrumpLen != 8 || PlayedRankOf(t, 8) == 0 || PlayedRankOf(t, 2) < kTen ||
        SideTrumpHonourCount() != 3 || PlayedRankOf(t, 1) >= L(t, 1) || v.NPlayed >= 5 || !SolidTrumps ||
        !GameLevel() || !LastPartnerSideSingleton(CurSeat) || ChosenSuit == t || HasMasterIn(ChosenSuit))
        return false;
    const i32 l = LongSuit();
    if (!IsSuit(l) || LHeld(l) != 2 || L(l, 1) < kQueen || PlayedIn(l) != 0 || !HoldsTopTrump(true)) return false;
    PlanHoldF = false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    DecideTopOf(l, Done);
    SetDeclPlan(CurSeat, l, true);
    return true;
}

bool SingletonTowardPartnersRuffWhenSafe(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (v.TrumpsDrawn || PlanHoldF || LHeld(t) == 0 || PHeld(v, t) == 0 || DealtRankOf(t, 5) != kTen ||
        !HasWinnersForContract(0) || !HoldsTopTrump(false) || !HoldsTopTrump(true) || !FindSideSuitPartnerVoid())
        return false;
    const i32 s = ChosenSuit;
    return LHeld(s) == 1 && s == PlanSuits[0] && DecideLowestCard(Done);
}

// The slam holding the stop and the next rule share: four trumps gone,
// partner's top trump the ten or lower, five trumps to the ten dealt and
// partner's master in the weak suit the leader is void in.
bool SlamHoldingWithPartnersWeakSuitMaster(const TChainAValues& v)
{
    const i32 t = v.Trump, w = ShortWeakSuit;
    return v.NPlayed < 5 && PlayedRankOf(t, 4) != 0 && SolidTrumps && ContractLevelLetter() == '6' && SideTrumpLen >= 9 &&
           PHeld(v, t) > 0 && P(v, t, 1) <= kTen && DealtRankOf(t, 5) == kTen && w > 0 && LHeld(w) == 0 &&
           PartnerHoldsMasterIn(w) && HasWinnersForContract(0);
}

// Ends the chain undecided whenever its guard holds.
bool SlamStopWhileTrumpsAreDrawn(const TChainAValues& v)
{
    return !v.TrumpsDrawn && CurSuit == v.Trump && SlamHoldingWithPartnersWeakSuitMaster(v);
}

bool SlamTopOfTheSuitPartnerIsVoidIn(const TChainAValues& v, bool& Done)
{
    const i32 s = CurSuit;
    if (v.TrumpsDrawn || !IsSuit(s) || s == v.Trump || LHeld(s) == 0 || PHeld(v, s) != 0 || HasMasterCard() ||
        OppOutOfSuitOf(v.Trump) || !SlamHoldingWithPartnersWeakSuitMaster(v))
        return false;
    return DecideTopOf(s, Done);
}

bool RuffingPlanWithTheContractInHand(const TChainAValues& v, bool& Done)
{
    if (v.TrumpsDrawn || LHeld(v.Trump) == 0 || DealtRankOf(v.Trump, 5) != kTen || !HasWinnersForContract(0))
        return false;
    StartTheRuffingPlan(v);
    DrawTrumpRules(Done);
    return true;
}

bool SlamLowToPartnersAceDoubletonRuff(const TChainAValues& v, bool& Done)
{
    if (v.TrumpsDrawn || !Prefs.Advanced || CurSuit != v.Trump || v.NPlayed != 2 || !SolidTrumps || ContractLevelLetter() != '6' ||
        !PartnerIsTheDummy() || !LhoOutOfTrumps() || !PlanRuffPartnerHighTrumps() || !FindVoidSideSuit() ||
        CountAces() != 4 || !PartnerLacksMasterOutside(CurSuit, false) || !FindLoneMasterSuit() || CountKings() != 1 ||
        !OnlyTrumpsMarkedLong() || !FindAceDoubletonPartnerQT())
        return false;
    return DecideLowestCard(Done);
}

bool SlamTopTrumpAfterTheLeftHandOpponentShowsOut(const TChainAValues& v, bool& Done)
{
    if (v.TrumpsDrawn || CurSuit != v.Trump || v.NPlayed > 3 || !SolidTrumps || ContractLevelLetter() != '6' ||
        !PartnerIsTheDummy() || !LhoOutOfTrumps() || !PlanRuffPartnerHighTrumps() || ChooseTopCard(true) == 0)
        return false;
    Done = true;
    return true;
}

bool SlamLowInTheSuitPartnerRuffs(const TChainAValues& v, bool& Done)
{
    if (v.TrumpsDrawn || v.NPlayed >= 3 || !SolidTrumps || !SlamContract() || !DummyIsToPlay() || !LhoOutOfTrumps() ||
        !PlanLowSuitRuffByPartner())
        return false;
    return DecideLowestCard(Done);
}

bool TrickTwoLowFromAQueenDoubleton(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (v.NPlayed != 1 || !BelowSlamContract() || P(v, t, 1) < kQueen || DealtRankOf(t, 1) < kQueen || !SolidTrumps ||
        SideTrumpLen != 8 || !FindSharedSuitLackingMaster(true))
        return false;
    const i32 w = ChosenSuit;
    if (CombinedChosenSuitLen() != 6 || w != OpeningLd.Suit) return false;
    const bool mine = DealtRankOf(w, 1) == kQueen && DealtRankOf(w, 2) != 0 && DealtRankOf(w, 3) == 0 &&
                      P(v, w, 1) < kJack;
    const bool partners = PHeld(v, w) == 2 && P(v, w, 1) == kQueen && DealtRankOf(w, 1) < kJack;
    if ((!mine && !partners) || !DecideLowestOf(w, Done)) return false;
    PlanSuits[0] = w;
    return true;
}

bool TrickTwoLowInPartnersSingletonSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, c = CurSuit;
    if (v.NPlayed != 1 || !BelowSlamContract() || LHeld(t) == 0 || DummyIsToPlay() || !IsSuit(c) || c != LastLedSuit ||
        PHeld(v, c) < 4 || P(v, c, 2) < kQueen || LHeld(c) != 0 || DealtRankOf(c, 1) < kQueen || P(v, t, 1) >= kTen ||
        !PartnerLacksMasterOutside(c, false) || !LastPartnerSideSingleton(CurSeat))
        return false;
    const i32 s = ChosenSuit;
    return PlayedIn(s) == 0 && DealtRankOf(s, 1) < kKing && P(v, s, 1) < kKing && SideSuitLenOf(s) >= 4 &&
           DecideLowestOf(s, Done);
}

bool DummyLowestTrumpToPartnersHigherTrump(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (!DummyIsToPlay() || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    i32 x = 0;
    if (HasMasterIn(s) || !PartnerTrumpsAndOneSuit(x) || x == s || !PartnerHoldsMasterIn(x) || LHeld(t) == 0 ||
        PHeld(v, t) == 0 || P(v, t, 1) <= L(t, 1))
        return false;
    return LowIn(t, Done);
}

bool CrossruffLowestTrump(const TChainAValues& v, bool& Done)
{
    if (!SolidTrumps || !HasTrumpsAndOneSideSuit(false) || PHeld(v, ChosenSuit) != 0 ||
        !HasTrumpsAndOneSideSuit(true) || LHeld(ChosenSuit) != 0 || v.TrumpsDrawn || !HoldsTopTrump(false) ||
        !HoldsTopTrump(true) || SideTrumpLen < 10 || PlayedRankOf(v.Trump, 3) != 0)
        return false;
    return LowIn(v.Trump, Done);
}

bool TwoSuiterLowTowardPartnersRuff(const TChainAValues& v, bool& Done)
{
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (PHeld(v, s) != 0 || LHeld(s) < 2 || PHeld(v, v.Trump) == 0 || !HoldsTopTrump(true) || HasMasterIn(s))
        return false;
    return DecideLowestOf(s, Done);
}

// ---- after a low opening lead, and the chain's end ----

bool OppsHaveNotBid()
{
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    return first.By == ' ';
}

bool DeuceLeadLowestTrumpWithPartnersTenPlan(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, c = CurSuit;
    if (v.NPlayed != 1 || !PartnerIsTheDummy() || !BelowSlamContract() || SideTrumpLen != 9 || PlayedIn(t) != 0 ||
        OpeningLd.Rank != 1 || OpeningLd.Suit == t || !(HasMasterIn(c) || PartnerTopIsWinner(false)) ||
        PHeld(v, c) < 2 || LHeld(c) < 2 || HasTwoTopWinners() || PartnerTopTwoAreWinners() || !OppsHaveNotBid() ||
        SideTrumpHonourCount() != 5 || FindSideSuitToCash(c) != 0 || !PartnerLacksMasterOutside(c, true) ||
        !HoldsTopTrump(true) || !FindHonourDoubletonPartnerTen())
        return false;
    return LowIn(t, Done);
}

bool KeptPlanWithTrumpsRemembered(const TChainAValues& v, bool& Done)
{
    if (!BelowSlamContract() || v.TrumpsDrawn || v.NPlayed > 6 || !PlanKeepF || SuitMemo != v.Trump ||
        SideTrumpHonourCount() != 5 || SideTrumpLen != 9 || PlanSuits[0] != 0)
        return false;
    DummyRevRules(Done);
    return true;
}

// Only the lead to trick two after a low opening lead goes on past here.
bool TrickTwoAfterALowOpeningLead(const TChainAValues& v)
{
    const i32 r = OpeningLd.Rank;
    const bool low = r == 1 || ((r == 2 || r == 3) && AreRanksEquivalent(r, 1));
    return v.NPlayed == 1 && BelowSlamContract() && LHeld(v.Trump) > 0 && low && OpeningLd.Suit != v.Trump &&
           (HasMasterIn(CurSuit) || PartnerTopIsWinner(false));
}

bool TheirBiddingLeavesTheLeadOpen()
{
    if (PlayedCount(false) + SideSuitLen() + 5 < 13 || OppsHaveNotBid()) return true;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    return SideOvercaller() == ' ' && (first.Strain < 'h' || IsConvOn("ACOLF"));
}

// Partner's bare ace-jack under a played queen or king: stop.
bool PartnersBareAceJackUnderAPlayedHonour(const TChainAValues& v)
{
    const i32 c = CurSuit;
    return IsSuit(c) && PHeld(v, c) == 2 && P(v, c, 1) == kAce && P(v, c, 2) == kJack && LHeld(c) <= 1 &&
           (PlayedRankOf(c, 1) == kQueen || PlayedRankOf(c, 1) == kKing) && PlayedRankOf(c, 2) < kJack &&
           PartnerHasOneWinnerSuit();
}

bool TheirDeuceLeadFromTheLeft()
{
    return OpeningLd.Rank == 1 && OpeningLd.Leader == LhoLetter();
}

bool TrumpTopsOut(const TChainAValues& v)
{
    return !RankAccountedForInSuit(v.Trump, kAce) && !RankAccountedForInSuit(v.Trump, kKing);
}

bool FreshHonourSuitAfterTheirDeuceLead(const TChainAValues& v, bool& Done)
{
    if (!TheirDeuceLeadFromTheLeft() || !TrumpTopsOut(v) || !FindFreshShortTopHonourSuit() || !FindSecondTouchSuit())
        return false;
    LaterLeadRules(Done);
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

bool DummysLongerFreshHonourSuit(const TChainAValues& v, bool& Done)
{
    const i32 o = OpeningLd.Suit;
    if (SideTrumpLen != 8 || !TheirDeuceLeadFromTheLeft() || !TrumpTopsOut(v) ||
        CombinedSuitLenOf(o) <= CombinedSuitLenOf(v.Trump) || !SideDealtTopHonours(o, false) || !FindSideSingleton() ||
        RhoNotedSuit() <= 0 || !FindFreshShortTopHonourSuit())
        return false;
    const i32 s = ChosenSuit;
    if (!PartnerIsTheDummy() || DummySuitLenOf(s) <= BidSeatChosenSuitLen()) return false;
    MarkSeatSuit();
    PlanSuits[0] = s;
    PlanActiveF = true;
    PlanHoldF = false;
    LaterLeadRules(Done);
    return true;
}

bool CashTheOpeningLeadMasterOverPartnersSingleton(const TChainAValues& v, bool& Done)
{
    const i32 o = OpeningLd.Suit;
    if (!BelowSlamContract() || v.NPlayed != 1 || SolidTrumps || SideTrumpLen < 9 || !LastPartnerSideSingleton(CurSeat) ||
        ChosenSuit != o || OpeningLd.Rank >= 6 || !HasMasterIn(o) || PHeld(v, o) != 1 || PHeld(v, v.Trump) == 0 ||
        PLow(v, v.Trump) >= kTen)
        return false;
    ChooseTopCd(Done);
    return true;
}

} // namespace

void ChainAOtherBranch(const TChainAValues& v, bool& Done)
{
    if (KeptPlanStillAlive(v, Done) || GrandSlamFiveTrumpHonours(v, Done) || SlamDummyStartsItsLongSuit(v, Done) ||
        GrandSlamLowInDummysLongSuit(v, Done) || SlamDrawTrumpsFromTheTop(v, Done) ||
        RuffingPlanWhenARunningSuitMakesIt(v, Done) || EndTheRuffingPlanForASingletonHonour(v, Done) ||
        EndTheRuffingPlanTowardPartnersHonours(v, Done) || KeepTheRuffingPlan(v, Done) ||
        SlamCashTheLongSuitWithItsJackOut(v, Done))
        return;
    if (GameLowTrumpTowardPartnersHigherTrump(v, Done) || GameStartTheLongSuitAfterEightTrumps(v, Done) ||
        SingletonTowardPartnersRuffWhenSafe(v, Done) || SlamStopWhileTrumpsAreDrawn(v) ||
        SlamTopOfTheSuitPartnerIsVoidIn(v, Done) || RuffingPlanWithTheContractInHand(v, Done) ||
        SlamLowToPartnersAceDoubletonRuff(v, Done) || SlamTopTrumpAfterTheLeftHandOpponentShowsOut(v, Done) ||
        SlamLowInTheSuitPartnerRuffs(v, Done) || TrickTwoLowFromAQueenDoubleton(v, Done) ||
        TrickTwoLowInPartnersSingletonSuit(v, Done) || DummyLowestTrumpToPartnersHigherTrump(v, Done) ||
        CrossruffLowestTrump(v, Done) || TwoSuiterLowTowardPartnersRuff(v, Done))
        return;
    if (DeuceLeadLowestTrumpWithPartnersTenPlan(v, Done) || KeptPlanWithTrumpsRemembered(v, Done) ||
        !TrickTwoAfterALowOpeningLead(v) || !TheirBiddingLeavesTheLeadOpen() ||
        PartnersBareAceJackUnderAPlayedHonour(v) || FreshHonourSuitAfterTheirDeuceLead(v, Done) ||
        DummysLongerFreshHonourSuit(v, Done) || CashTheOpeningLeadMasterOverPartnersSingleton(v, Done))
        return;
    // Nothing else fits: begin the ruffing plan and let the trump-drawing
    // chain choose.
    StartTheRuffingPlan(v);
    DrawTrumpRules(Done);
}

} // namespace kestrix
