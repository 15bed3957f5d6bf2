// The first lead chain of the declaring side, the last rules of the
// trumps-drawn block around the cash suit C: slam plans for dummy's long
// suit after a strong opposing bid, a finesse against a two-notrump
// bidder, partner's singleton winners, leads toward partner's honours, a
// low trump for a late ruff, and the top of C when nothing else fits. A
// rule that is taken ends the block. The rules only choose.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/lead_chains/lead_rules_a_terms.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/second_hand/entries.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace chain_a;

// The slot of CurSeat's lowest card of s, decided; nothing when void.
bool LowestSlotOf(i32 s, bool& Done)
{
    if (LHeld(s) == 0) return false;
    ChosenSuit = s;
    ChosenCardIdx = LHeld(s);
    Done = true;
    return true;
}

bool PartnerIsDummy(const TChainAValues& v) { return DummySeat() == v.Partner; }
// The side's cards of s and the cards of s played.
i32 KnownOf(i32 s) { return SideSuitLenOf(s) + PlayedIn(s); }
// CurSeat was dealt exactly three cards of s, the third the queen.
bool DealtThreeToTheQueen(i32 s) { return DealtRankOf(s, 3) == kQueen && DealtRankOf(s, 4) == 0; }

// The opponents opened on CurSeat's right at the three level or higher,
// or with a weak jump overcall beside their overcaller.
bool AnOpponentBidStrongly()
{
    if (!OppFirstBidByRHO()) return false;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    return first.Level >= '3' || (WeakJumpOvercaller != ' ' && OppOvercaller() != ' ');
}

bool SharedVoid(const TChainAValues& v) { return FindVoidSideSuit() && PHeld(v, ChosenSuit) == 0; }

// ---- Slam plans and finesses ----

bool ReturnToTheNotedSuit(const TChainAValues& v, bool& Done)
{
    const i32 n = NotedSuit;
    if (!PlanActiveF || !SharedVoid(v) || OppsDefeatWith(1, false) || !IsSuit(n) || n != LeadPlan.DeclSuit ||
        !FindSuitSideKingsQueenOut() || ChosenSuit == n)
        return false;
    if (!HasMasterIn(n) && !FindPartnerEntry(true) && !(FindSideSuitBothSingleton() && ChosenSuit == n)) return false;
    return DecideTopOf(n, Done);
}

bool PlanDummysLongSuitInASlam(const TChainAValues& v, bool& Done)
{
    const i32 t = v.Trump, d = DummyLongSuit();
    if (!SmallSlamContract() || SideTrumpLen > 7 || TrickMargin < 2 || LHeld(t) == 0 || OppOvercaller() != ' ' ||
        !OppsDefeatWith(2, false) || !HasSingleton() || !PartnerTopIsWinner(true) || !IsDeclarer() ||
        PHeld(v, t) != 0 || PartnerLacksMasterOutside(ChosenSuit, false) || !IsSuit(d) || d == t ||
        PlayedRankOf(d, 4) == 0 || PlayedRankOf(d, 5) != 0 || !DealtThreeToTheQueen(d) || CombinedSuitLenOf(d) < 9 ||
        LHeld(d) == 0)
        return false;
    PlanSuits[0] = d;
    PlanActiveF = true;
    SetDeclPlan(CurSeat, d, false);
    return DecideTopOf(d, Done);
}

bool CashTheCurrentSuitTowardDummysSuit(const TChainAValues& v, bool& Done)
{
    const i32 d = DummyLongSuit();
    if (PHeld(v, v.Trump) != 0 || !PlanActiveF || !HasMasterCard() || !IsDeclarer() || !IsSuit(d) ||
        d != PlanSuits[0] || PHeld(v, d) < 4 || PartnerTopIsWinner(false) || PartnerLacksMasterOutside(CurSuit, false) ||
        ChooseTopCard(true) == 0)
        return false;
    Done = true;
    return true;
}

bool PartnersSingletonWinnerInC(const TChainAValues& v, i32 c, bool& Done)
{
    if (PHeld(v, c) > 1 || LHeld(c) < 2 || !PartnerTopIsWinner(true)) return false;
    if (!HasMasterCard() && !AreRanksEquivalentIn(P(v, c, 1), L(c, 1), c)) return false;
    ChosenSuit = c;
    const i32 known = KnownOf(c);
    if (known >= 12) return DecideTopOf(c, Done);
    if (known >= 9 && HasMasterIn(c) && HasTwoTopWinnersInChosenSuit()) return DecideTopOf(c, Done);
    if (!PartnerTopIsWinner(true) && HasTwoTopWinnersInChosenSuit() && LHeld(c) >= 3 && PHeld(v, v.Trump) > 0)
        return DecideTopOf(c, Done);
    bool low = false;
    if (PHeld(v, v.Trump) == 0 && (c != ShortWeakSuit || PHeld(v, c) >= 2)) low = true;
    else low = !HasMasterCard() || HasTwoTopWinnersInChosenSuit() || PartnerTopIsWinner(true);
    if (low && DecideLowestOf(c, Done)) return true;
    return DecideTopOf(c, Done);
}

// Dummy's long suit, three to the queen dealt to CurSeat, in a slam after
// the right-hand opponent's strong bid. CurSeat must still hold a card of
// it: its tests read the dealt hand.
bool DummysLongSuitAfterAStrongBid(const TChainAValues& v, bool& Done)
{
    const i32 d = DummyLongSuit();
    if (!SmallSlamContract() || !AnOpponentBidStrongly() || !PartnerIsDummy(v) || !IsSuit(d) || !DealtThreeToTheQueen(d) ||
        PHeld(v, d) < 4 || PlayedRankOf(d, 4) == 0 || RankAccountedForInSuit(d, kJack) || LHeld(d) == 0)
        return false;
    DecideTopOf(d, Done);
    PlanSuits[0] = d;
    PlanActiveF = true;
    LeadPlan.DeclSuit = d;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool DummysSuitPlannedAfterAStrongBid(const TChainAValues& v, i32 s)
{
    return SmallSlamContract() && PlanActiveF && LeadPlan.DeclSeat == CurSeat && PlanSuits[0] == LeadPlan.DeclSuit &&
           AnOpponentBidStrongly() && PartnerIsDummy(v) && IsSuit(DummyLongSuit()) && DealtThreeToTheQueen(s) &&
           PlanSuits[0] == DummyLongSuit();
}

bool ContinueDummysSuitWhenRhoShowsOut(const TChainAValues& v, bool& Done)
{
    const i32 d = DummyLongSuit();
    if (!IsSuit(d) || CurSuit != d || !DummysSuitPlannedAfterAStrongBid(v, d) || PHeld(v, d) < 3 ||
        PlayedRankOf(d, 7) == 0 || RankAccountedForInSuit(d, kJack) || !RhoOutOfSuit() || ChooseTopCard(true) == 0)
        return false;
    Done = true;
    return true;
}

bool SafetyPlayInCAfterDummysSuit(const TChainAValues& v, i32 c, bool& Done)
{
    const i32 d = DummyLongSuit(), s = CurSuit;
    if (!IsSuit(d) || s != d || LHeld(s) != 0 || !DummysSuitPlannedAfterAStrongBid(v, s) || PHeld(v, s) < 2 ||
        PlayedRankOf(s, 10) == 0 || RankAccountedForInSuit(s, kJack) || !RhoOutOfSuit() || s == c ||
        P(v, c, 2) != kQueen || L(c, 1) != kAce || L(c, 2) > kNine)
        return false;
    if (DecideLowestOf(c, Done)) {
        SafePlayPlan.Seat = CurSeat;
        SafePlayPlan.Suit = c;
    }
    return true;
}

bool FinesseAgainstATwoNotrumpBidder(const TChainAValues& v, i32 c, bool& Done)
{
    if (!IsMajorSuit(c) || !SideDealtTopHonours(c, false) || ContractLevelLetter() < '6' || P(v, c, 1) != P(v, c, 2) + 3 ||
        P(v, c, 1) != L(c, 1) + 1 || LHeld(c) < 2 || L(c, 2) > kTen || OppOutOfSuitOf(c) || !PartnerHasMasterIn(c) ||
        RankAccountedForInSuit(c, kJack))
        return false;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (first.Level != '2' || first.Strain != 't' || OppOvercaller() != RhoLetter()) return false;
    FinesseSuit = c;
    DecideLowestOf(c, Done);
    return true;
}

bool LowTrumpFromTrumpsAndOneSuit(const TChainAValues& v, bool& Done)
{
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (LHeld(s) != 2 || HasTwoTopWinnersInChosenSuit() || PHeld(v, s) < 2 || PartnerTopIsWinner(true) ||
        !HasMasterIn(s) || !HoldsTopTrump(true) || !HasMasterInOtherSideSuit(true, false))
        return false;
    DecideLowestOf(v.Trump, Done);
    return true;
}

bool HandTheLeadToTheLongestMarkedSuit(const TChainAValues& v, i32 c, bool& Done)
{
    if (!SharedVoid(v) || HasMasterIn(c) || PHeld(v, c) == 0 || L(c, 1) <= P(v, c, 1) || LongestSideLongSuit(true) < 1)
        return false;
    PlanSuits[0] = LongestSideLongSuit(true);
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool LowFromTheLongSideTowardPartnersWinner(const TChainAValues& v, i32 c, bool& Done)
{
    return c != v.Trump && ChosenSuit == c && PHeld(v, c) <= 2 && LHeld(c) >= 3 && PartnerTopIsWinner(true) &&
           SideDealtTopHonours(c, false) &&
           (AreRanksEquivalentIn(L(c, 1), P(v, c, 1), c) || AreRanksEquivalentIn(P(v, c, 1), L(c, 1), c)) &&
           DecideLowestCard(Done);
}

bool LowToPartnersMasterWhenNothingElseCashes(const TChainAValues& v, i32 c, bool& Done)
{
    if (c == v.Trump || ChosenSuit == c || PHeld(v, c) > 1 || LHeld(c) < 3 || FindSuitToCash(c) != 0 ||
        !HoldsTopTrump(false) || !PartnerHasMasterIn(c) || !AreRanksEquivalentIn(P(v, c, 1), L(c, 1), c) ||
        !AreRanksEquivalentIn(L(c, 1), L(c, 2), c))
        return false;
    DecideLowestOf(c, Done);
    return true;
}

bool StartTheLongestMarkedSuitInASlam(const TChainAValues& v, i32 c, bool& Done)
{
    if (!SmallSlamContract() || !FindSideSuitPartnerVoid()) return false;
    const i32 s = ChosenSuit, l = LongestSideLongSuit(true);
    if (LHeld(s) != 1 || HasMasterIn(s) || !IsOneOfTopFiveOut(s) || l < 1 || l == s || P(v, l, 3) != kQueen ||
        PlayedRankOf(l, 3) != 0 || SideSuitLenOf(l) < 8 || s == c || !SideDealtTopHonours(c, true))
        return false;
    PlanSuits[0] = l;
    LeadPlan.DeclSuit = l;
    PlanActiveF = true;
    LaterLeadRules(Done);
    LeadPlan.DeclSeat = v.Partner;
    LeadPlan.DeclMark = false;
    return true;
}

bool SingletonTowardPartnersWinnersCashFirst(const TChainAValues& v, bool& Done)
{
    if (!SingletonToPartnerWinners() || LHeld(ChosenSuit) != 1 || !PartnerHasTwoSuitsNoTrump()) return false;
    const i32 cash = FindSuitToCash(ChosenSuit);
    if (!IsSuit(cash) || PHeld(v, cash) != 0) return false;
    return DecideTopOf(cash, Done);
}

bool SingletonTowardPartnersWinners(bool& Done)
{
    if (!PartnerHasTwoSuitsNoTrump() || !SingletonToPartnerWinners()) return false;
    ChooseTopCd(Done);
    return true;
}

bool SingletonHonourWhenOnlyTrumpsCash(const TChainAValues& v, bool& Done)
{
    if (!FindVoidSideSuit() || !PartnerTopIsWinner(true) || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    return SideDealtTopHonours(s, false) && PlayedRankOf(s, 2) == 0 && PlayedRankOf(s, 1) <= kJack &&
           FindSuitToCash(s) == v.Trump && PHeld(v, v.Trump) == 0 && !PartnerLacksMasterOutside(v.Trump, false) &&
           DecideLowestCard(Done);
}

// ---- The last rules of the cash suit ----

bool CashDummysLongSuitInASlam(const TChainAValues&, bool& Done)
{
    const i32 d = DummyLongSuit();
    if (!SmallSlamContract() || SideTrumpLen > 7 || !SolidTrumps || TrickMargin < 2 || !IsSuit(d) || PlanSuits[0] != d ||
        !PlanActiveF || CombinedSuitLenOf(d) < 9 || !HasMasterIn(d) || LHeld(d) > 1)
        return false;
    return DecideTopOf(PlanSuits[0], Done);
}

bool LowToPartnersMasterBeforeTheDefenceWins(const TChainAValues& v, i32 c, bool& Done)
{
    if (!PartnerHasMasterIn(c) || HasMasterIn(c) || AreRanksEquivalentIn(P(v, c, 1), L(c, 1), c) ||
        !OppsDefeatWith(1, false))
        return false;
    DecideLowestOf(c, Done);
    return true;
}

bool KingFromKingSecondOverPartnersSingleton(const TChainAValues& v, i32 c, bool& Done)
{
    if (c == v.Trump || LHeld(c) < 3 || L(c, 2) != kKing || PHeld(v, c) > 1 || PlayedRankOf(c, 1) > kJack ||
        PlayedRankOf(c, 4) != 0 || PHeld(v, v.Trump) == 0 || SideDealtTopHonours(c, false) || CombinedSuitLenOf(c) >= 6)
        return false;
    return DecideTopOf(c, Done);
}

bool GiveUpALosingSingleton(const TChainAValues& v, bool& Done)
{
    return PHeld(v, v.Trump) > 0 && IsChosenSuitLosingSingleton() && DecideLowestCard(Done);
}

bool CashCWithAnEntryToPartner(const TChainAValues& v, i32 c, bool& Done)
{
    if (!FindPartnerEntry(false) || !HasMasterIn(c) || LHeld(c) < 2 || PHeld(v, c) > 1 || FindSuitToCash(c) == 0)
        return false;
    if (ContractLevelLetter() == '7' && LHeld(c) >= 3 && PHeld(v, v.Trump) == 0 && !SideDealtTopHonours(c, false)) return false;
    ChosenSuit = c;
    if (PartnerTopIsWinner(true) && DecideLowestCard(Done)) return true;
    return DecideTopOf(c, Done);
}

bool LowTowardPartnersWinningDoubleton(const TChainAValues& v, bool& Done)
{
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    return LHeld(s) >= 3 && PHeld(v, s) == 2 && HasTwoTopWinnersInChosenSuit() && PartnerTopIsWinner(true) &&
           HasMasterIn(s) && DecideLowestCard(Done);
}

bool LowTowardPartnersKingDoubleton(const TChainAValues& v, i32 c, bool& Done)
{
    return c != v.Trump && PHeld(v, c) == 2 && P(v, c, 2) == kKing && LHeld(c) >= 3 && LowestSlotOf(c, Done);
}

// CurSeat must still hold a trump: the slot of its lowest trump is read
// from its current holding.
bool LowTrumpForARuffInALateSlam(const TChainAValues& v, i32 c, bool& Done)
{
    const i32 t = v.Trump;
    if (v.NPlayed < 8 || !SmallSlamContract() || c == t || !HasMasterIn(c) || L(c, 2) < kTen || KnownOf(c) < 11 ||
        !FindSharedSuitLackingMaster(true))
        return false;
    const i32 s = ChosenSuit;
    if (PHeld(v, s) != 1 || P(v, s, 1) != kQueen || LHeld(s) >= PartnerTrumpCount() || LHeld(t) == 0 ||
        LLow(t) >= P(v, t, 1))
        return false;
    return LowestSlotOf(t, Done);
}

bool UnblockTowardPartnersEqualHonour(const TChainAValues& v, i32 c, bool& Done)
{
    const i32 t = v.Trump;
    if (c == t || LHeld(c) > 2 || PHeld(v, c) > 2 || LHeld(t) < 2 || PHeld(v, t) != 0) return false;
    const bool partnersMaster = PartnerHasMasterIn(c) && AreRanksEquivalentIn(P(v, c, 1), L(c, 1), c);
    const bool myMaster = HasMasterIn(c) && AreRanksEquivalentIn(L(c, 1), P(v, c, 1), c);
    if ((!partnersMaster && !myMaster) || PartnerLacksMasterOutside(c, false) ||
        !MakesContractWith(BidSeatTrumpLen() + 3))
        return false;
    return LowestSlotOf(c, Done);
}

bool LowTowardPartnersQueenTen(const TChainAValues& v, i32 c, bool& Done)
{
    return v.NPlayed >= 6 && ContractLevelLetter() < '6' && c != v.Trump && LHeld(c) >= 3 && L(c, 1) >= kQueen &&
           PlayedIn(c) == 0 && PHeld(v, c) >= 4 && P(v, c, 2) >= kQueen && P(v, c, 3) == kTen &&
           !RankAccountedForInSuit(c, kJack) && !PartnerLacksMasterOutside(c, false) && FindSuitToCash(c) == 0 &&
           LowestSlotOf(c, Done);
}

bool LosingSingletonOfTheSuitLedLast(const TChainAValues& v, bool& Done)
{
    const i32 s = LastLedSuit;
    if (!IsSuit(s) || LHeld(s) != 1 || s == v.Trump || HasMasterIn(s) || PHeld(v, v.Trump) == 0) return false;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

bool LowToPartnersSingletonMaster(const TChainAValues& v, i32 c, bool& Done)
{
    return PHeld(v, c) <= 1 && PartnerHasMasterIn(c) && LowestSlotOf(c, Done);
}

bool TwoSideSuitsEachReachPartner(const TChainAValues& v, i32 c, bool& Done)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || EitherIsTrump(a, b) || !PartnerHasTwoSuitsNoTrump() || PartnerHasMasterIn(c) ||
        PHeld(v, a) == 0 || PHeld(v, b) == 0 || !FindPartnerEntry(false))
        return false;
    return ChosenSuitNearlyExhausted() && DecideLowestCard(Done);
}

bool LowFromTheLongMasterHand(const TChainAValues& v, i32 c, bool& Done)
{
    if (PHeld(v, c) != 2 || LHeld(c) < 3 || !HasMasterIn(c) || !AreRanksEquivalent(L(c, 1), P(v, c, 1))) return false;
    i32 a = 0, b = 0;
    if (c != v.Trump && L(c, 3) == kQueen && LHeld(v.Trump) == 0 && OppsDefeatWith(1, false) && FindTwoSuitsHeld(a, b))
        return false;
    if (OppsOutOfLedSuit()) return false;
    return LowestSlotOf(c, Done);
}

bool LowInASideSuitPartnerCanRuff(const TChainAValues& v, i32 c, bool& Done)
{
    return ContractLevelLetter() < '6' && c != v.Trump && PHeld(v, v.Trump) > 0 && FindSideSuitPartnerVoid() &&
           !HasMasterIn(ChosenSuit) && HoldsTopTrump(false) && DecideLowestCard(Done);
}

} // namespace

bool ChainACashSuitLaterRules(const TChainAValues& v, i32 c, bool& Done)
{
    if (ReturnToTheNotedSuit(v, Done) || PlanDummysLongSuitInASlam(v, Done) ||
        CashTheCurrentSuitTowardDummysSuit(v, Done) || PartnersSingletonWinnerInC(v, c, Done) ||
        DummysLongSuitAfterAStrongBid(v, Done) || ContinueDummysSuitWhenRhoShowsOut(v, Done) ||
        SafetyPlayInCAfterDummysSuit(v, c, Done) || FinesseAgainstATwoNotrumpBidder(v, c, Done) ||
        LowTrumpFromTrumpsAndOneSuit(v, Done) || HandTheLeadToTheLongestMarkedSuit(v, c, Done) ||
        LowFromTheLongSideTowardPartnersWinner(v, c, Done) || LowToPartnersMasterWhenNothingElseCashes(v, c, Done) ||
        StartTheLongestMarkedSuitInASlam(v, c, Done) || SingletonTowardPartnersWinnersCashFirst(v, Done) ||
        SingletonTowardPartnersWinners(Done) || SingletonHonourWhenOnlyTrumpsCash(v, Done))
        return true;
    if (CashDummysLongSuitInASlam(v, Done) || LowToPartnersMasterBeforeTheDefenceWins(v, c, Done) ||
        KingFromKingSecondOverPartnersSingleton(v, c, Done) || GiveUpALosingSingleton(v, Done) ||
        CashCWithAnEntryToPartner(v, c, Done) || LowTowardPartnersWinningDoubleton(v, Done) ||
        LowTowardPartnersKingDoubleton(v, c, Done) || LowTrumpForARuffInALateSlam(v, c, Done) ||
        UnblockTowardPartnersEqualHonour(v, c, Done) || LowTowardPartnersQueenTen(v, c, Done) ||
        LosingSingletonOfTheSuitLedLast(v, Done) || LowToPartnersSingletonMaster(v, c, Done) ||
        TwoSideSuitsEachReachPartner(v, c, Done) || LowFromTheLongMasterHand(v, c, Done) ||
        LowInASideSuitPartnerCanRuff(v, c, Done))
        return true;
    return DecideTopOf(c, Done);
}

} // namespace kestrix
