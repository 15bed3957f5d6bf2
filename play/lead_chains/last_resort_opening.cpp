// The last-resort leads' entry facts and their first rules: a marked long
// suit once the trumps are drawn, the cashing rules when the contract is
// safe, dummy's long suit, and the declarer's rules in the side's long fit
// suit. A rule that fires ends this stretch; the next block tests the
// decided flag again.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/notrump/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/counting.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/short_suit_lead_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Fact = TLastLeadFacts;

// The long fit suit L, the current suit throughout the block.
i32 L() { return LongFitSuit; }
bool SideTrumpL(const Fact& f) { return L() == f.Trumps; }
bool PartnerTopHigher(const Fact& f) { return RankOf(f.Partner, L(), 1) > OwnTop(L(), 1); }
bool DecideTopCard(bool& Done)
{
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// --- Before the long-fit block.

// Fires when the later lead rules run; CurSuit then stays on the marked suit.
bool PlanMarkedLongSuitTrumpsDrawn(bool& Done, Fact& f)
{
    if (!AnyLongSuitMarked()) return false;
    CurSuit = LongestMarkedSuit();
    if (AdvancedLevel() && IsSuit(CurSuit) && f.TrumpsGone && OwnTop(CurSuit, 1) != 0) {
        PlanSuits[0] = CurSuit;
        LaterLeadRules(Done);
        return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

bool DeclarerLeadsDummysLongSuit(bool& Done, Fact& f)
{
    if (!f.MoreTrumps || !f.IsDecl || !IsSuit(L()) || L() == f.LedSuit || ContractLevelChar() >= '6' || TrickMargin < 1) return false;
    const i32 d = DummyShape.LongSuit;
    if (!MasterTrumpOneShort() || SideHasMasterCard() || !IsSuit(d) || d != f.LedSuit || OppTopTrumpJackPlus()) return false;
    if (PlayedCountOf(d) >= 5 || DealtCountOf(d) > 2 || RankOf(f.Partner, d, 2) < kJack || OwnTop(d, 1) == 0) return false;
    if (PartnerLacksMasterOutside(d, false)) return false;
    ChosenSuit = d;
    return DecideHeldTop(Done);
}

// --- The long-fit block: the declarer's rules in L.

bool EightTrumpsLowToPartnersQJx(bool& Done, Fact& f)
{
    const i32 l = L();
    if (ContractLevelChar() >= '6' || SideTrumpL(f) || SideTrumpLen != 8 || f.TrumpsGone || !f.MoreTrumps) return false;
    if (!PartnerSameLenInSuit() || !NothingPlayedInSuit(l) || !SideDealtTopHonours(l, false) || OwnTop(l, 1) == 0) return false;
    if (!FindVoidSideSuit() || HoldsAtLeast(f.Partner, ChosenSuit, 1) || !OppTopTrumpJackPlus() || !FindSuitPartnerQJx()) return false;
    return DecideLowestCard(Done);
}

bool PlanLongFitPartnerHigher(bool& Done, Fact& f)
{
    const i32 l = L();
    if (ContractLevelChar() >= '6' || SideTrumpL(f) || OwnTop(f.Trumps, 1) == 0 || f.TrumpsGone || !f.MoreTrumps) return false;
    if (MasterTrumpOneShort() || !SideDealtTopHonours(l, false) || !NothingPlayedInSuit(l) || !PartnerTopHigher(f) || OwnTop(l, 1) == 0) return false;
    if (RankOf(f.Partner, l, 3) == kQueen && HoldsAtLeast(f.Partner, l, 5) && HoldsAtLeast(CurSeat, l, 2)) return false;
    PlanSuits[0] = l;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

bool DrawTrumpsFirstPartnersLongSuitGood(bool& Done, Fact& f)
{
    const i32 l = L();
    if (SideTrumpL(f) || OwnTop(f.Trumps, 1) == 0 || f.TrumpsGone || !(f.MoreTrumps || MasterTrumpOneShort())) return false;
    if (!SideHasMasterCard() || !PartnerTopHigher(f) || OwnTop(l, 1) == 0) return false;
    if (f.MoreTrumps && RankOf(f.Partner, l, 3) == kQueen && !HoldsExactly(CurSeat, l, 1)) return false;
    if (!HoldsAtLeast(f.Partner, l, 5)) return false;
    if (f.MoreTrumps) {
        i32 s = 0;
        if (PartnerTrumpsAndOneSuit(s) && s == l) {
            ChosenSuit = s;
            if (PartnerTopIsWinner(true) && RankOf(f.Partner, l, 2) == RankOf(f.Partner, l, 1) - 2 && !OppOutOfSuitOf(l)) return false;
        }
    }
    ChosenSuit = f.Trumps;
    return DecideHeldTop(Done);
}

// Ends the stretch whether or not the leader holds a card of the other suit.
bool BothOutOfTrumpsRunOtherSuit(bool& Done, Fact& f)
{
    const i32 l = L();
    i32 a = 0, b = 0;
    if (!f.TrumpsGone || f.CardsPlayed >= 9 || !FindTwoSuitsHeld(a, b) || (a != l && b != l)) return false;
    const i32 x = a == l ? b : a;
    if (OwnTop(f.Trumps, 1) != 0 || RankOf(f.Partner, f.Trumps, 1) != 0 || !SideHasMasterCard() || !PartnerTopIsWinner(false)) return false;
    if (HasTwoTopWinners() || PartnerTopTwoAreWinners() || OwnTop(l, 1) < kQueen || !PartnerTopHigher(f)) return false;
    if (HoldsAtLeast(CurSeat, l, 3) || PlayedRankOf(x, 2) < kJack || OwnTop(x, 1) < kJack) return false;
    if (CurSeatSuitLenOf(x) + PlayedCountOf(x) < 11 || HoldsAtLeast(f.Partner, x, 1)) return false;
    ChosenSuit = x;
    DecideLowestCard(Done);
    return true;
}

bool SmallSlamCashDummysLongSuit(bool& Done, Fact& f)
{
    if (SideTrumpL(f) || !SideHasMasterCard() || HoldsAtLeast(CurSeat, L(), 3) || ContractLevelChar() != '6' || TrickMargin < 2) return false;
    if (SideTrumpLen != 8 || !LowestCdOverDummyTop(true) || !f.TrumpsGone || !f.MoreTrumps) return false;
    const i32 d = DummyShape.LongSuit;
    if (!IsSuit(d) || !HoldsAtLeast(f.Partner, d, 5) || RankOf(f.Partner, d, 1) < kKing || OwnTop(d, 1) < kKing) return false;
    if (DealtCountOf(d) > 2 || SolidTrumps || !RankAccountedForInSuit(f.Trumps, kQueen) || PlayedCountOf(d) > 1) return false;
    ChosenSuit = d;
    if (!DecideHeldTop(Done)) return false;
    PlanHoldF = false;
    PlanSuits[0] = d;
    PlanActiveF = true;
    SetDeclarerLeadPlan(CurSeat, d, false);
    return true;
}

bool UnblockShortHonourBelowPartner(bool& Done, Fact& f)
{
    const i32 l = L();
    if (SideTrumpL(f) || !SideHasMasterCard() || HoldsAtLeast(CurSeat, l, 3) || OwnTop(l, 1) == 0 || !PartnerTopHigher(f)) return false;
    const i32 p1 = RankOf(f.Partner, l, 1), p2 = RankOf(f.Partner, l, 2), m1 = OwnTop(l, 1);
    const bool touching = p1 == m1 + 1;
    const bool underPair = p2 == p1 - 1 && m1 == p2 - 1 && HoldsAtLeast(f.Partner, l, 3);
    if (!touching && !underPair) return false;
    ChosenSuit = l;
    return DecideHeldTop(Done);
}

bool FreshLongSuitSecondCard(bool& Done, Fact& f)
{
    const i32 l = L();
    if (!f.TrumpsGone || !NothingPlayedInSuit(l) || !HoldsAtLeast(CurSeat, l, 3) || OwnTop(l, 2) < kEight || OwnTop(l, 1) < kQueen) return false;
    if (RankOf(f.Partner, l, 3) < kEight || RankOf(f.Partner, l, 2) < kQueen || !IsCurSuitSideLong() || !SideDealtTopHonours(l, false)) return false;
    if (!RankStillOutIn(l, kJack) || !RankStillOutIn(l, kTen) || !PartnerMatchesLength()) return false;
    Done = true;
    ChosenCardIdx = 2;
    ChosenSuit = l;
    return true;
}

bool TwoSuiterOtherSuitTrumpsDrawn(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !SideHasMasterCard() || !TwoSuiterPlanOtherSuit()) return false;
    return DecideHeldTop(Done);
}

bool TopTowardPartnersKingNineAfterRhoOpened(bool& Done, Fact& f)
{
    const i32 l = L();
    if (SideTrumpL(f) || !f.TrumpsGone || RankOf(f.Partner, l, 2) != kKing || RankOf(f.Partner, l, 3) < kNine || !HoldsAtLeast(f.Partner, l, 4)) return false;
    if (OwnTop(l, 1) < kNine || !NothingPlayedInSuit(l) || CombinedSuitLen() < 7 || !RankStillOutIn(l, kQueen) || !RankStillOutIn(l, kJack) || !OppFirstBidByRHO()) return false;
    if (!DecideTopCard(Done)) return false;
    PlanLeadF = true;
    return true;
}

bool SlamOpeningLeadSuitMarkedFinesse(bool& Done, Fact& f)
{
    const i32 l = L();
    if (f.CardsPlayed < 6 || ContractLevelChar() != '6' || OwnTop(f.Trumps, 1) == 0 || RankOf(f.Partner, f.Trumps, 1) == 0) return false;
    if (!FindVoidSideSuit() || HoldsAtLeast(f.Partner, ChosenSuit, 1) || SideTrumpL(f) || !f.TrumpsGone) return false;
    const i32 ol = OpeningLd.Suit;
    if (LhoLetter() != OpeningLd.Leader || OpeningLd.Rank != kJack || !IsSuit(ol)) return false;
    if (RankOf(f.Partner, ol, 1) != kQueen || !HoldsExactly(CurSeat, ol, 1) || OwnTop(ol, 1) >= kJack || PlayedRankOf(ol, 2) != kJack) return false;
    if (l == ol || !SideDealtTopHonours(l, true) || CombinedSuitLen() < 6 || CountSideNinesUp(l) < 3 || !NothingPlayedInSuit(l)) return false;
    if (OppsDefeatWith(1, false)) return false;
    ChosenSuit = ol;
    return DecideHeldTop(Done);
}

bool TowardPartnersKingFourthTrumpsDrawn(bool& Done, Fact& f)
{
    const i32 l = L();
    if (ContractLevelChar() >= '6' || !f.TrumpsGone || SideTrumpL(f) || !SideHasMasterCard()) return false;
    if (RankOf(f.Partner, l, 2) != kKing || RankOf(f.Partner, l, 3) >= kTen || !HoldsAtLeast(f.Partner, l, 4)) return false;
    if (DealtCountOf(l) != 3 || DealtRankOf(l, 1) >= kTen || !NothingPlayedInSuit(l) || !FindKTenSuitAceQueenOut()) return false;
    return DecideHeldTop(Done);
}

bool OvercallerJackThroughRhosOpening(bool& Done, Fact& f)
{
    const i32 l = L();
    if (SideTrumpL(f) || !PartnerTopIsWinner(false) || !NothingPlayedInSuit(l) || SideDealtTopHonours(l, false) || !SideDealtTopHonours(l, true)) return false;
    if (OwnTop(l, 2) != kJack && OwnTop(l, 1) != kJack) return false;
    if (!OppFirstBidByRHO() || SideOvercaller() != BidLetter || OppFirstBidLevel() < '3') return false;
    ChosenSuit = l;
    ChosenCardIdx = OwnTop(l, 1) == kJack ? 1 : 2;
    Done = true;
    FinesseSuit = l;
    return true;
}

bool TrickElevenLastTrump(bool& Done, Fact& f)
{
    const i32 l = L();
    if (SideTrumpL(f) || !f.TrumpsGone || f.CardsPlayed != 10 || PlayedRankOf(l, 1) >= kQueen || RankOf(f.Partner, l, 1) != kAce) return false;
    if (OwnTop(l, 1) != kQueen || !HoldsAtLeast(CurSeat, l, 2) || OppOutOfSuitOf(l) || !OppFirstBidByLHO() || OppOpenedWeakTwo()) return false;
    if (OppFirstBidLevel() > '2' || PlayedCount(false) + SideSuitLen() != 8 || !HoldsExactly(CurSeat, f.Trumps, 1)) return false;
    if (!PartnerHasTwoSuitsNoTrump()) return false;
    ChosenSuit = f.Trumps;
    return DecideHeldTop(Done);
}

bool FinesseTowardPartnersTenace(bool& Done, Fact& f)
{
    const i32 l = L();
    if (SideTrumpL(f) || PlayedCountOf(l) > 1 || ShowedOutOf(LhoOf(CurSeat), l) || !SideHasMasterCard()) return false;
    if (!PartnerTopIsWinner(false) || !PartnerTopHigher(f) || RankOf(f.Partner, l, 2) >= kTen || OwnTop(l, 2) >= kTen || !f.TrumpsGone) return false;
    if (!RankStillOutIn(l, RankOf(f.Partner, l, 1) - 1) || !OppsDefeatWith(1, false) || CombinedSuitLen() < 7) return false;
    if (!DecideTopCard(Done)) return false;
    FinesseSuit = l;
    return true;
}

bool JackFromKingJackAfterRhoTookTrumpAce(bool& Done, Fact& f)
{
    const i32 l = L();
    if (!f.TrumpsGone || SideTrumpL(f) || !SideHasMasterCard() || !PartnerTopHigher(f)) return false;
    if (OwnTop(l, 1) < kKing || OwnTop(l, 2) != kJack || RankOf(f.Partner, l, 1) < kKing || !RankStillOutIn(l, kQueen)) return false;
    if (!OppFirstBidByLHO() || Intervener != BidLetter || OppFirstBidLevel() != '1') return false;
    if (PlayedRankOf(f.Trumps, 1) != kAce || PlayedCards[f.Trumps][1].Seat != RhoOf(CurSeat)) return false;
    ChosenSuit = l;
    ChosenCardIdx = 2;
    Done = true;
    FinesseSuit = l;
    return true;
}

bool CashDealtDoubletonKing(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || ContractLevelChar() >= '6') return false;
    const i32 d = SuitOfStrainLetter(FirstDoubletonSuit());
    if (d == 0 || OwnTop(d, 2) != kKing || DealtCountOf(d) > 2 || HoldsAtLeast(f.Partner, d, 3)) return false;
    ChosenSuit = d;
    ChosenCardIdx = 1;
    Done = true;
    LeadPlan.DeclSuit = d;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool SlamTopBeforeLhosSuitPartnerVoid(bool& Done, Fact& f)
{
    const i32 l = L();
    if (!f.TrumpsGone || ContractLevelChar() != '6' || SideTrumpL(f) || !PartnerTopHigher(f) || OwnTop(l, 1) < kKing || RankOf(f.Partner, l, 1) < kKing) return false;
    if (RankOf(f.Partner, l, 2) != kJack || DealtCountOf(l) < 3 || !RankStillOutIn(l, kQueen) || !PartnerMatchesLength() || OppsDefeatWith(1, false)) return false;
    if (!OppFirstBidByLHO() || !FindVoidSideSuit() || HoldsAtLeast(f.Partner, ChosenSuit, 1) || OppFirstBidLevel() < '2') return false;
    if (OppFirstBidSuit() != ChosenSuit || !DecideTopCard(Done)) return false;
    LeadPlan.DeclSuit = l;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool CashTopAfterRhosHighOpening(bool& Done, Fact& f)
{
    const i32 l = L();
    if (SideTrumpL(f) || !SideHasMasterCard() || RankOf(f.Partner, l, 1) < kKing || OwnTop(l, 1) < kKing) return false;
    if (!HoldsAtLeast(CurSeat, l, 3) || !HoldsAtLeast(f.Partner, l, 3) || RankOf(f.Partner, l, 2) < kTen || !RankStillOutIn(l, kQueen)) return false;
    if (PlayedCountOf(l) > 1 || CountSideNinesUp(l) != 5 || !OppFirstBidByRHO() || !OppsFirstBidThreePlus()) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || !OppsDefeatWith(1, false)) return false;
    return DecideTopCard(Done);
}

bool TopTrumpBeforeLongFitWinners(bool& Done, Fact& f)
{
    const i32 l = L();
    if (SideTrumpL(f) || !SideHasMasterCard() || OwnTop(l, 1) == 0) return false;
    if (!HoldsExactly(CurSeat, l, 1) && !HasTwoTopWinners() && !HasThreeTopWinners()) return false;
    if (f.TrumpsGone || OppsHoldTopTrump() || !EitherHandTrumpsAndOneSideSuit() || !OppsHoldTrumpCount(BidSeatTrumpLen())) return false;
    ChosenSuit = f.Trumps;
    if (!DecideHeldTop(Done)) return false;
    PlanHoldF = true;
    return true;
}

bool CashSuitPartnerVoidOutOfTrumps(bool& Done, Fact& f)
{
    i32 a = 0, b = 0;
    if (SideTrumpL(f) || !f.TrumpsGone || !SideHasMasterCard() || OwnTop(f.Trumps, 1) != 0 || !FindTwoSuitsHeld(a, b)) return false;
    const i32 c = FindSuitToCash(L());
    if (!IsSuit(c) || HoldsAtLeast(f.Partner, c, 1)) return false;
    ChosenSuit = c;
    return DecideHeldTop(Done);
}

bool LongFitTowardPartnersHigherTop(bool& Done, Fact& f)
{
    const i32 l = L();
    if (SideTrumpL(f) || !SideHasMasterCard() || !PartnerTopHigher(f)) return false;
    const i32 m1 = OwnTop(l, 1), p1 = RankOf(f.Partner, l, 1);
    const bool finesseOpen = f.TrumpsGone && m1 >= kJack && p1 >= kQueen && RankStillOutIn(l, p1 - 1);
    const bool kingOut = m1 == kQueen && p1 == kAce && RankStillOutIn(l, kKing);
    if ((finesseOpen || kingOut) && !OppsDefeatWith(1, false)) return false;
    const i32 led = f.LedSuit;
    if (IsSuit(led) && !HoldsAtLeast(f.Partner, led, 2) && HasMasterIn(led) && !SideDealtTopHonours(led, false)
        && RankOf(f.Partner, f.Trumps, 1) != 0 && PlayedCountOf(f.Trumps) <= 1 && RankStillOutIn(f.Trumps, kAce) && RankStillOutIn(f.Trumps, kKing))
        return false;
    return DecideLowOrTop(Done);
}

bool CashTopTrumpTwoOut(bool& Done, Fact& f)
{
    if (f.TrumpsGone || !SideTrumpL(f) || !SideHasMasterCard() || OwnTop(f.Trumps, 1) == 0) return false;
    if (PlayedCount(true) + SideSuitLen() != 11 || HasTwoTopWinners() || PartnerTopIsWinner(false) || OppOutOfSuitOf(f.Trumps)) return false;
    if (!RankStillOutIn(f.Trumps, kQueen) || !RankStillOutIn(f.Trumps, kJack) || !OppsDefeatWith(1, false)) return false;
    ChosenSuit = f.Trumps;
    return DecideHeldTop(Done);
}

bool LateLeadWithoutMaster(bool& Done, Fact& f)
{
    if (f.TrumpsGone || f.CardsPlayed < 8 || SideTrumpL(f) || SideHasMasterCard() || OwnTop(f.Trumps, 1) == 0) return false;
    if (OppsDefeatWith(BidSeatCurSuitLen(), false)) return false;
    return DecideLowOrTop(Done);
}

bool TrumpsWhenPartnersSuitNearlyRun(bool& Done, Fact& f)
{
    i32 a = 0, b = 0;
    if (!f.TrumpsGone || !SideTrumpL(f) || !FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b)) return false;
    const i32 n = BidSeatTrumpLen();
    if (!HoldsAtLeast(CurSeat, f.Trumps, 2) || n < 2 || OwnTop(f.Trumps, n - 1) >= RankOf(f.Partner, f.Trumps, 2)) return false;
    const TCardRec& first = LastTrick[1];
    if (first.Seat != f.Partner || !IsSuit(first.Suit) || first.Suit == f.Trumps || !HoldsAtLeast(f.Partner, first.Suit, 2)) return false;
    if (!LastLedSuitNearlyOut()) return false;
    return DecideLowOrTop(Done);
}

bool TrumpsToPartnersStrandedWinner(bool& Done, Fact& f)
{
    i32 a = 0, b = 0;
    if (!f.TrumpsGone || !SideTrumpL(f) || !FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b)) return false;
    const i32 n = BidSeatTrumpLen();
    if (n < 1 || OwnTop(f.Trumps, n) >= RankOf(f.Partner, f.Trumps, 1) || !FindSharedSuitLackingMaster(false)) return false;
    if (!PartnerStrandedSingletonWinner()) return false;
    return DecideLowOrTop(Done);
}

bool OneHonourOutByEquivalentTops(bool& Done, Fact& f)
{
    const i32 l = L();
    if (!f.TrumpsGone || !HoldsAtLeast(CurSeat, l, 2) || !IsOneTopHonourOut(true, false) || !MasterAfterTopCovered(false)) return false;
    if (OppsDefeatWith(1, false) || !AreRanksEquivalent(OwnTop(l, 1), RankOf(f.Partner, l, 1)) || HoldsAtLeast(f.Partner, l, 2)) return false;
    if (FindSuitToCash(l) == 0) return false;
    return DecideLowOrTop(Done);
}

bool OneHonourOutTopOfLongFit(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !HoldsAtLeast(CurSeat, L(), 2) || !IsOneTopHonourOut(true, false) || !MasterAfterTopCovered(false)) return false;
    if (OppsDefeatWith(1, false)) return false;
    return DecideTopCard(Done);
}

bool KingJackThirdAfterFourPlayed(bool& Done, Fact& f)
{
    const i32 l = L();
    if (!f.TrumpsGone || !HoldsAtLeast(CurSeat, l, 3) || OwnTop(l, 1) != kKing || OwnTop(l, 2) != kJack) return false;
    if (!HoldsAtLeast(f.Partner, l, 3) || RankOf(f.Partner, l, 1) >= kNine || PlayedCountOf(l) != 4) return false;
    if (!IsOneTopHonourOut(true, false) || OppsDefeatWith(1, false)) return false;
    return DecideLowOrTop(Done);
}

bool SlamKingOfKingQueenSuitAceOut(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || L() == f.Trumps || !FindKQSuitMissingAce() || ChosenSuit == L()) return false;
    const i32 k = ChosenSuit;
    if (OwnTop(k, 2) != kQueen || !HoldsAtLeast(CurSeat, k, 5) || HoldsAtLeast(f.Partner, k, 2) || RankOf(f.Partner, k, 1) >= kQueen) return false;
    if (CombinedChosenSuitLen() < 7 || ContractLevelChar() != '6' || !FindVoidSideSuit()) return false;
    if (!HoldsAtLeast(f.Partner, ChosenSuit, 1) || PartnerTopIsWinner(true) || OwnTop(f.Trumps, 1) == 0) return false;
    if (OppsDefeatWith(1, false) || !FindKQSuitMissingAce()) return false;
    return DecideHeldTop(Done);
}

bool SingletonHonourOppositeFourCardHonourSuit(bool& Done, Fact& f)
{
    const i32 l = L();
    if (!f.TrumpsGone || !HoldsExactly(CurSeat, l, 1) || OwnTop(l, 1) < kJack || RankOf(f.Partner, l, 1) < kJack) return false;
    if (!HoldsAtLeast(f.Partner, l, 4) || !NothingPlayedInSuit(l) || OppsDefeatWith(1, false)) return false;
    return DecideLowOrTop(Done);
}

bool TopTrumpBeforePartnersVoidSideSuit(bool& Done, Fact& f)
{
    if (!f.TrumpsGone || !SideTrumpL(f) || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 s = ChosenSuit;
    if (HoldsAtLeast(f.Partner, s, 1) || HoldsAtLeast(f.Partner, f.Trumps, 1) || HoldsAtLeast(CurSeat, s, 3) || OppsDefeatWith(1, false)) return false;
    if (!DecideTopCard(Done)) return false;
    RuffPlanSuit = f.Trumps;
    return true;
}

bool TopOfThreeCardRunBesideTrumps(bool& Done, Fact&)
{
    if (!HasTrumpsAndOneSideSuit(false) || !ThreeCardRunFourPlus(ChosenSuit) || OppsDefeatWith(1, false)) return false;
    return DecideHeldTop(Done);
}

bool TopTrumpLongTrumpsPartnerShort(bool& Done, Fact& f)
{
    if (f.TrumpsGone || f.CardsPlayed < 4 || IsGameReached() || LongFitSuit != f.Trumps || SideTrumpLen < 9) return false;
    if (!HoldsAtLeast(CurSeat, f.Trumps, 6) || HoldsAtLeast(f.Partner, f.Trumps, 2)) return false;
    ChosenSuit = f.Trumps;
    if (!DecideHeldTop(Done)) return false;
    PlanHoldF = true;
    return true;
}

constexpr RuleFn<Fact> kLongFitRules[] = {
    EightTrumpsLowToPartnersQJx,
    PlanLongFitPartnerHigher,
    DrawTrumpsFirstPartnersLongSuitGood,
    BothOutOfTrumpsRunOtherSuit,
    SmallSlamCashDummysLongSuit,
    UnblockShortHonourBelowPartner,
    FreshLongSuitSecondCard,
    TwoSuiterOtherSuitTrumpsDrawn,
    TopTowardPartnersKingNineAfterRhoOpened,
    SlamOpeningLeadSuitMarkedFinesse,
    TowardPartnersKingFourthTrumpsDrawn,
    OvercallerJackThroughRhosOpening,
    TrickElevenLastTrump,
    FinesseTowardPartnersTenace,
    JackFromKingJackAfterRhoTookTrumpAce,
    CashDealtDoubletonKing,
    SlamTopBeforeLhosSuitPartnerVoid,
    CashTopAfterRhosHighOpening,
    TopTrumpBeforeLongFitWinners,
    CashSuitPartnerVoidOutOfTrumps,
    LongFitTowardPartnersHigherTop,
    CashTopTrumpTwoOut,
    LateLeadWithoutMaster,
    TrumpsWhenPartnersSuitNearlyRun,
    TrumpsToPartnersStrandedWinner,
    OneHonourOutByEquivalentTops,
    OneHonourOutTopOfLongFit,
    KingJackThirdAfterFourPlayed,
    SlamKingOfKingQueenSuitAceOut,
    SingletonHonourOppositeFourCardHonourSuit,
    TopTrumpBeforePartnersVoidSideSuit,
    TopOfThreeCardRunBesideTrumps,
    TopTrumpLongTrumpsPartnerShort,
};

void TakeEntryFacts(Fact& f)
{
    f.TrumpsGone = TrumpsAllAccounted();
    f.CardsPlayed = CardsPlayedByCurSeat();
    f.Partner = PartnerSeat();
    f.IsDecl = IsDeclarer();
    f.Trumps = DealState.TrumpSuit;
    f.MoreTrumps = SideHasMoreTrumps();
    f.LedSuit = LastLeadSuit();
    CurSuit = f.LedSuit;
}

} // namespace

LastStep LastResortOpeningRules(bool& Decided, TLastLeadFacts& f)
{
    TakeEntryFacts(f);
    if (Decided || PlanMarkedLongSuitTrumpsDrawn(Decided, f)) return LastStep::Next;

    // With the trumps drawn and the contract safe the cashing rules have the
    // lead, and the rest of this stretch is passed whatever they decide.
    if (OwnTop(f.Trumps, 1) != 0 && f.TrumpsGone && (MakesContractWith(1) || TrumpsCarryContract())) {
        TrumpsDrawnCashRules(Decided);
        return LastStep::Next;
    }
    if (Decided || DeclarerLeadsDummysLongSuit(Decided, f)) return LastStep::Next;

    if (!f.IsDecl || !IsSuit(LongFitSuit)) return LastStep::Next;
    f.LedSuit = CurSuit;
    CurSuit = LongFitSuit;
    for (RuleFn<Fact> rule : kLongFitRules)
        if (!Decided && rule(Decided, f)) return LastStep::Next;
    CurSuit = f.LedSuit;
    return LastStep::Next;
}

} // namespace kestrix
