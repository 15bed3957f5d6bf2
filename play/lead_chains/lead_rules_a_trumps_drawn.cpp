// The first lead chain of the declaring side, the block tried once the
// opponents are out of trumps and the side's sure winners reach the
// contract: cash a master, unblock honours in the suit led last, lead
// toward partner's long suit or A-K-Q, then find the suit that is all
// ours to cash and play it and the hands around it. A rule that is taken
// ends the block; the chain then goes on. The rules only choose.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/second_hand/entries.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using namespace chain_a;

// ---- Cashing and unblocking ----

bool ContinueThePlanThroughTheWinningHand(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, ps = PlanSuits[0];
    if (PHeld(v, t) == 0 || LHeld(t) != 0 || !IsSuit(ps) || !PlanActiveF || PHeld(v, ps) > 1 ||
        P(v, ps, 1) > kNine || PlayedRankOf(ps, 4) == 0 || PlayedRankOf(ps, 1) < kKing || LHeld(ps) < 2 ||
        L(ps, 1) < kQueen || HasMasterIn(ps) || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark ||
        !FindSuitPartnerTopWins(ChosenSuit))
        return false;
    const i32 c = ChosenSuit;
    if (LeadPlan.DeclSuit == c || PlayedIn(c) != 0 || !SideDealtTopHonours(c, false) || !IsChosenSuitSideLong() ||
        RankAccountedForInSuit(c, kJack) || OppsDefeatWith(1, false))
        return false;
    CurSuit = ps;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

// The suit led last: CurSeat's doubleton (or singleton) honour with the
// master on top, under partner's length, is cashed to unblock.
bool UnblockInTheSuitLedLast(const TChainAValues& v, i32 cards, bool& Done)
{
    const i32 s = LastLedSuit;
    if (!IsSuit(s) || ChosenSuit == s || !PartnerHasTwoSuitsNoTrump() || !SideDealtTopHonours(s, false) ||
        LHeld(s) != cards || L(s, cards) < kQueen || !HasMasterIn(s) ||
        !AreRanksEquivalentIn(L(s, cards), P(v, s, 1), s) || PHeld(v, s) < 3)
        return false;
    return DecideTopOf(s, Done);
}

bool SingletonHonourIntoPartnersLongSuit(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (PlanActiveF || PlanSuits[0] != 0 || LHeld(t) == 0 || PHeld(v, t) == 0 || v.NPlayed >= 5 ||
        !FindWeakSideSuit() || OppFlaggedChosenSuit() || !FindSideSingleton())
        return false;
    const i32 c = ChosenSuit;
    if (LongestSideLongSuit(true) != c || L(c, 1) < kQueen || PHeld(v, c) < 6 || PlayedRankOf(c, 2) != 0 ||
        !PartnerLacksMasterOutside(c, false) || !DecideLowestCard(Done))
        return false;
    FollowUpLead.Suit = c;
    FollowUpLead.Seat = v.Partner;
    return true;
}

bool TowardPartnersAKQ(const TChainAValues& v, bool& Done)
{
    if (!FindPartnerAKQSuit()) return false;
    const i32 c = ChosenSuit;
    if (CountSideNinesUp(c) < 4 || LHeld(c) < 2 || L(c, 1) < kTen || P(v, c, 3) < kTen || PHeld(v, c) <= LHeld(c))
        return false;
    ChooseTopCd(Done);
    return true;
}

bool LowToPartnersAKQWithoutAPlan(bool& Done)
{
    if (PlanActiveF || PlanSuits[0] != 0) return false;
    const bool weak = FindWeakSideSuit();
    const bool singleton = FindSideSingleton();
    return weak == singleton && FindPartnerAKQSuit() && DecideLowestCard(Done);
}

bool LaterRulesWithTwoSuitsLeft(const TChainAValues& v, bool& Done)
{
    i32 a = 0, b = 0;
    const i32 ps = PlanSuits[0];
    if (!FindTwoSuitsHeld(a, b) || !IsSuit(ps) || PlanActiveF || ps == ChosenSuit || PHeld(v, ps) != 0 ||
        PHeld(v, v.Trump) != 0 || PHeld(v, ChosenSuit) == 0 || HasMasterIn(ps))
        return false;
    PlanSuits[0] = ChosenSuit;
    LaterLeadRules(Done);
    return true;
}

// The plan allows the block to go on: no plan, or an active plan partner
// holds with an entry and no trump of partner's above CurSeat's lowest.
bool PlanLetsTheBlockGoOn(const TChainAValues& v)
{
    const i32 ps = PlanSuits[0], t = v.Trump;
    if (ps <= 0) return true;
    if (!PlanActiveF || PHeld(v, ps) == 0 || !FindPartnerEntry(false)) return false;
    if (LHeld(t) == 0) return true;
    const i32 myLen = DummySeat() == v.Partner ? BidSeatTrumpLen() : DummyTrumpLen();
    const i32 myLow = myLen >= 1 && myLen <= 13 ? L(t, myLen) : 0;
    return P(v, t, 1) <= myLow;
}

bool TopOfTheEntrySuit(const TChainAValues& v, bool& Done)
{
    if (ChosenSuit != v.Trump || !FindPartnerEntry(true) || LHeld(ChosenSuit) != 2 || !IsChosenSuitSideLong() ||
        !SideTopsAreWinners(true) || !PartnerMatchesLength())
        return false;
    ChooseTopCd(Done);
    return true;
}

bool LowToPartnersEntry(const TChainAValues& v, bool& Done)
{
    return ChosenSuit == v.Trump && FindPartnerEntry(true) && DecideLowestCard(Done);
}

bool LowTrumpOverTheLastLosingSideCard(const TChainAValues& v, bool& Done)
{
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 c = ChosenSuit;
    if (LHeld(c) != 1 || PHeld(v, c) == 0 || PartnerTopIsWinner(true) || !HasMasterInOtherSideSuit(true, false))
        return false;
    DecideLowestOf(v.Trump, Done);
    return true;
}

bool SingletonIntoDummysKingQueenSuit(const TChainAValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit, t = v.Trump;
    i32 a = 0, b = 0;
    if (DummySeat() != v.Partner || !IsSuit(d) || PHeld(v, t) != 0 || LHeld(t) == 0 ||
        !PartnerHoldsTwoSuits(a, b) || (a != d && b != d) || PlayedRankOf(d, 2) != 0 || P(v, d, 2) != kQueen ||
        LHeld(d) != 1 || RankAccountedForInSuit(d, kAce) || CombinedSuitLenOf(d) < 8 || !FindPartnerEntry(false))
        return false;
    const i32 e = ChosenSuit;
    if (LHeld(e) == 0 || P(v, e, 1) <= LLow(e)) return false;
    return DecideTopOf(d, Done);
}

bool DummysMasterLongSuitWithSolidTrumps(const TChainAValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit, t = v.Trump;
    if (SideTrumpLen < 10 || !SolidTrumps || !OppsDefeatWith(1, false) || ChosenSuit == t || !IsSuit(d) ||
        DummySeat() != CurSeat || !HasMasterIn(d) || L(d, 4) < kTen || !FindSharedSuitLackingMaster(false) ||
        PHeld(v, t) < 3 || LHeld(t) == 0)
        return false;
    return DecideTopOf(d, Done);
}

// ---- The cash suit C ----

bool PartnersSingletonWinnerWithARuff(const TChainAValues& v, i32 c, bool& Done)
{
    if (PHeld(v, c) > 1 || PHeld(v, v.Trump) == 0 || !HasMasterIn(c) || !PartnerTopIsWinner(true) ||
        !HasTwoTopWinnersInChosenSuit() || !PartnerVoidInSideSuit() || HasTwoSideVoids(true, false) ||
        !MakesContractWith(PartnerTrumpCount() + 2))
        return false;
    return DecideTopOf(c, Done);
}

// Rules on C lead C itself: a suit finder in an earlier guard may have
// moved ChosenSuit.
bool LowToPartnersSingletonHonour(const TChainAValues& v, i32 c, bool& Done)
{
    return PHeld(v, c) == 1 && P(v, c, 1) >= kQueen && L(c, 3) != 0 && L(c, 2) >= kQueen && L(c, 3) <= kNine &&
           DecideLowestOf(c, Done);
}

bool LowTowardPartnersShorterHonours(const TChainAValues& v, i32 c, bool& Done)
{
    return PHeld(v, c) >= 3 && P(v, c, 2) >= kQueen && L(c, 1) >= kQueen && PHeld(v, c) < LHeld(c) &&
           DecideLowestOf(c, Done);
}

bool LowTowardPartnersHonourDoubleton(const TChainAValues& v, i32 c, bool& Done)
{
    return PHeld(v, c) == 2 && P(v, c, 2) >= kJack && L(c, 3) != 0 && L(c, 2) >= kJack && P(v, c, 1) > LLow(c) &&
           DecideLowestOf(c, Done);
}

bool LowTowardPartnersWinningDoubleton(const TChainAValues& v, i32 c, bool& Done)
{
    ChosenSuit = c;
    return PHeld(v, c) == 2 && PartnerTopIsWinner(true) && L(c, 4) != 0 && L(c, 1) >= kKing && L(c, 2) >= kJack &&
           DecideLowestCard(Done);
}

bool WeakSuitWherePartnerIsVoid(bool& Done)
{
    return HoldsTwoSuitsWithTrumps() && FindWeakSuitPartnerVoid() && DecideLowestCard(Done);
}

bool LowTrumpWhenAFewTricksMakeIt(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump;
    if (ChosenSuit != t || LHeld(t) == 0 || PHeld(v, t) == 0 || LLow(t) >= P(v, t, 1)) return false;
    if (!MakesContractWith(BidSeatTrumpLen() + 1) && !MakesContractWith(PartnerTrumpCount() + 1)) return false;
    if (!VoidPartnerSingletonWithEntry()) return false;
    DecideLowestOf(t, Done);
    return true;
}

// CurSeat holds trumps and one side suit: reach partner by an entry or a
// ruffing suit, or cash what is ours. Once entered, the block ends.
bool TwoSuiterReachesPartner(const TChainAValues& v, i32 c, bool& Done)
{
    const i32 s = ChosenSuit;
    if (LHeld(s) == 0 || PHeld(v, s) == 0 || P(v, s, 1) <= LLow(s) || !HoldsTwoSuitsWithTrumps() ||
        !FindSharedSuitLackingMaster(false))
        return false;
    if (FindPartnerEntry(true) || (PartnerTopIsWinner(true) && FindRuffingSuit() && PartnerTopIsWinner(true))) {
        DecideLowestOf(c, Done);
        return true;
    }
    const i32 n = BidSeatCurSuitLen();
    const i32 mine = n >= 1 && n <= 13 ? L(ChosenSuit, n) : 0;
    if (ChosenSuit == v.Trump && !HasMasterInOtherSideSuit(false, false) && mine < P(v, ChosenSuit, 1) &&
        PartnerTopIsWinner(false) && DecideLowestCard(Done))
        return true;
    if (FindSuitAllOursToCash()) ChooseTopCd(Done);
    return true;
}

bool CashTowardPartnersVoid(const TChainAValues& v, bool& Done)
{
    if (PHeld(v, v.Trump) == 0 || OppsDefeatWith(1, false) || !HasMasterIn(ChosenSuit) ||
        PHeld(v, ChosenSuit) == 0 || !FindSuitRhoOutPartnerVoid())
        return false;
    ChooseTopCd(Done);
    return true;
}

bool ReachPartnersWinnerThroughAVoid(const TChainAValues& v, bool& Done)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || EitherIsTrump(a, b) || PHeld(v, ChosenSuit) == 0 || !CanReachPartnerWhileVoid())
        return false;
    const i32 s = ChosenSuit;
    if (PHeld(v, s) <= 1 && HasMasterIn(s) && HasTwoTopWinners() && FindSuitToCash(s) == 0) return false;
    ChosenSuit = s;
    if (!DecideLowestCard(Done)) return false;
    if (HasMasterIn(s) && LHeld(s) >= 2 && PHeld(v, s) >= 3 && PartnerTopIsWinner(true) &&
        SideDealtTopHonours(s, false))
        ChosenCardIdx = 1;
    return true;
}

bool LowTowardPartnersHonourWhenNothingCashes(const TChainAValues& v, bool& Done)
{
    const i32 s = ChosenSuit;
    return PHeld(v, s) >= 2 && P(v, s, 1) >= kQueen && P(v, s, 2) <= kNine && L(s, 1) >= kQueen &&
           PHeld(v, s) < LHeld(s) && FindSuitToCash(s) == 0 && PlayedRankOf(s, 1) >= kQueen &&
           SideDealtTopHonours(s, false) && DecideLowestCard(Done);
}

bool PartnersSmallDoubletonWithASharedVoid(const TChainAValues& v, i32 c, bool& Done)
{
    const i32 s = ChosenSuit;
    if (!PartnerTopIsWinner(true) || LHeld(s) < 2 || PHeld(v, s) < 2 || !FindSuitPartnerTopWins(c)) return false;
    const i32 f = ChosenSuit;
    if (LHeld(f) > 1 || PHeld(v, f) != 2 || L(f, 1) > kNine || P(v, f, 2) > kNine || LHeld(v.Trump) == 0 ||
        !FindVoidSideSuit() || PHeld(v, ChosenSuit) != 0)
        return false;
    ChosenSuit = c;
    if (FindSuitPartnerTopWins(c)) DecideLowestCard(Done);
    return true;
}

bool EarlyLowLosingSingleton(const TChainAValues& v, bool& Done)
{
    return v.NPlayed < 5 && SideTrumpLen >= 10 && PHeld(v, v.Trump) > 0 && LosingSingletonPartnerVoid() &&
           DecideLowestCard(Done);
}

bool SharedVoid(const TChainAValues& v) { return FindVoidSideSuit() && PHeld(v, ChosenSuit) == 0; }

bool LongSuitUnderPartnersQueenTen(const TChainAValues& v, bool& Done)
{
    if (v.NPlayed >= 5 || SideTrumpLen < 10 || !SharedVoid(v) || !LongestMarkedSuitOppsHoldRank(kJack)) return false;
    const i32 s = ChosenSuit;
    if (DealtRankOf(s, 3) == 0 || DealtRankOf(s, 4) != 0 || DealtRankOf(s, 2) != kKing || P(v, s, 1) != kQueen ||
        P(v, s, 2) != kTen)
        return false;
    ChooseTopCd(Done);
    PlanSuits[0] = s;
    PlanActiveF = true;
    if (LHeld(s) <= 2 && PlayedRankOf(s, 4) != 0) PlanActiveF = false;
    return true;
}

bool PlanAfterAKingSecondSearch(const TChainAValues& v, bool& Done)
{
    if (!SharedVoid(v) || OppsDefeatWith(1, false) || !FindSuitSideKingsQueenOut() || !FindKingSecondSuit())
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = ChosenSuit;
    LaterLeadRules(Done);
    NotedSuit = ChosenSuit;
    return true;
}

// The cash suit's rules; true when one was taken and the block ends.
bool CashSuitFirstRules(const TChainAValues& v, i32 c, bool& Done)
{
    return PartnersSingletonWinnerWithARuff(v, c, Done) || LowToPartnersSingletonHonour(v, c, Done) ||
           LowTowardPartnersShorterHonours(v, c, Done) || LowTowardPartnersHonourDoubleton(v, c, Done) ||
           LowTowardPartnersWinningDoubleton(v, c, Done) || WeakSuitWherePartnerIsVoid(Done) ||
           LowTrumpWhenAFewTricksMakeIt(v, Done) || TwoSuiterReachesPartner(v, c, Done) ||
           CashTowardPartnersVoid(v, Done) || ReachPartnersWinnerThroughAVoid(v, Done) ||
           LowTowardPartnersHonourWhenNothingCashes(v, Done) || PartnersSmallDoubletonWithASharedVoid(v, c, Done) ||
           EarlyLowLosingSingleton(v, Done) || LongSuitUnderPartnersQueenTen(v, Done) ||
           PlanAfterAKingSecondSearch(v, Done) || ChainACashSuitLaterRules(v, c, Done);
}

} // namespace

void ChainATrumpsDrawnBlock(const TChainAValues& v, bool& Done)
{
    if (Done || !v.TrumpsDrawn || DummyTopCdPlayed || !HasWinnersForContract(0)) return;
    if (ChooseCashingSuit(false)) {
        ChooseTopCd(Done);
        return;
    }
    if (ContinueThePlanThroughTheWinningHand(v, Done) || UnblockInTheSuitLedLast(v, 2, Done) ||
        UnblockInTheSuitLedLast(v, 1, Done) || SingletonHonourIntoPartnersLongSuit(v, Done) ||
        TowardPartnersAKQ(v, Done) || LowToPartnersAKQWithoutAPlan(Done))
        return;
    if (!FindSuitAllOursToCash() || LaterRulesWithTwoSuitsLeft(v, Done) || !PlanLetsTheBlockGoOn(v)) return;
    if (TopOfTheEntrySuit(v, Done) || LowToPartnersEntry(v, Done) || LowTrumpOverTheLastLosingSideCard(v, Done) ||
        SingletonIntoDummysKingQueenSuit(v, Done) || DummysMasterLongSuitWithSolidTrumps(v, Done))
        return;
    FindSuitAllOursToCash();
    CashSuitFirstRules(v, ChosenSuit, Done);
}

} // namespace kestrix
