// The dummy second to play when the declarer's top card is a master: the
// dummy's lowest card stands unless it must unblock, keep a tenace or start
// a plan, when its top or second card goes instead and the plan is noted.
// The frame then records the card as the trick's winner and decides.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TDummySecondFacts;

// The dummy's (D) and the declarer's (P) cards of the suit led, and their
// cards (Dx, Px) of another suit x.
struct Hold : DummySecondLedCards {
    i32 Dx(i32 x, i32 k) const { return IsSuit(x) ? RankOf(CurSeat, x, k) : 0; }
    i32 Px(i32 x, i32 k) const { return IsSuit(x) ? RankOf(f.Partner, x, k) : 0; }
    i32 DxLen(i32 x) const { return IsSuit(x) ? HeldCount(CurSeat, x) : 0; }
    i32 PxLen(i32 x) const { return IsSuit(x) ? HeldCount(f.Partner, x) : 0; }
    bool NotTrumps() const { return !TrumpsLedIn(f); }
    // At most one trump has been played.
    bool FewTrumpsPlayed() const { return PlayedRankOf(f.Trump, 2) == 0; }
};

void Plan(i32 suit, bool mark)
{
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = suit;
    LeadPlan.DeclMark = mark;
}

// A row returns the slot it plays (0: the row does not hold). The top
// card played at once by a row is slot 1 as well.
using Row = i32 (*)(F&);

void PlayTopNow()
{
    bool done = false;
    PlayTopCardDone(done);
}

i32 TenUnderDeclarersKing(F& f)
{
    const Hold h{f};
    if (f.PlayedByMe != 0 || h.P(2) != kKing || h.PLen() < 3 || h.D(1) != kTen) return 0;
    return CombinedSuitLen() <= 6 && RankStillOut(kQueen) ? 1 : 0;
}

i32 UnblockWithTrumpKingOut(F& f)
{
    const Hold h{f};
    const i32 t = f.Trump;
    if (f.PlayedByMe != 0 || !SuitContract || SideTrumpHonourCount() != 3 || !h.NotTrumps() || h.D(1) < kKing)
        return 0;
    if (h.P(1) < kKing || h.PLen() < 2 || h.Px(t, 1) != kAce || h.Dx(t, 1) != kQueen || SideTrumpLen < 10) return 0;
    return RankAccountedForInSuit(t, kKing) ? 0 : 1;
}

i32 UnblockAndPlanShortAceSuit(F& f)
{
    const Hold h{f};
    if (f.PlayedByMe != 0 || ContractLevelChar() > '5' || !NotrumpPlay() || h.P(1) < kKing || h.PLen() > 2 || h.D(1) < kKing) return 0;
    if (CombinedSuitLen() != 5 || !RankStillOut(kQueen) || HasMasterInOtherSideSuit(true, false)) return 0;
    if (!LongestMarkedSuitOppsHoldRank(kKing)) return 0;
    const i32 c = ChosenSuit;
    if (h.DxLen(c) != 2 || h.Dx(c, 1) != kAce || h.Dx(c, 2) > kEight) return 0;
    PlanSuits[0] = c;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = c;
    return 1;
}

i32 UnblockAndHoldEightTrumps(F& f)
{
    const Hold h{f};
    const i32 t = f.Trump;
    if (f.PlayedByMe != 0 || !SuitContract || h.D(1) < kKing || !h.NotTrumps()) return 0;
    if (SideDealtTopHonours(t, false) || !SideDealtTopHonours(t, true)) return 0;
    if (h.Dx(t, 2) != kJack || h.DxLen(t) < 5 || SideTrumpLen != 8) return 0;
    if (h.PxLen(t) > 3 || h.Px(t, 2) != kEight || SideTrumpHonourCount() != 3) return 0;
    PlanHoldF = true;
    Plan(t, false);
    return 1;
}

i32 TopUnderRhosQueenLead(F& f)
{
    const Hold h{f};
    if (LedCardRank() >= h.D(1) || h.DLen() > 2 || h.P(1) < kQueen || !h.NotTrumps() || LhoOutOfSuit()) return 0;
    if (CombinedSuitLen() < 6 || OpeningLd.Rank != kQueen || OpeningLd.Suit != f.LedSuit) return 0;
    if (OpeningLd.Leader != RhoLetter() || PlayedRankOf(f.LedSuit, 2) < kQueen) return 0;
    PlayTopNow();
    return 1;
}

i32 TopAndFinesseEightTrumps(F& f)
{
    const Hold h{f};
    const i32 t = f.Trump;
    if (!SuitContract || TrickMargin < 1 || f.PlayedByMe != 0 || h.D(1) <= LedCardRank()) return 0;
    if (!SideDealtTopHonours(f.LedSuit, false) || h.P(1) < kQueen || !h.NotTrumps() || CombinedSuitLen() < 6) return 0;
    if (OpeningLd.Suit != f.LedSuit || h.DxLen(t) != 1 || SolidTrumps || SideTrumpLen != 8) return 0;
    const bool aceKingJack = h.Px(t, 2) == kKing && h.Px(t, 3) == kJack;
    if (h.Px(t, 1) != kAce || !(aceKingJack || h.Px(t, 2) == kQueen)) return 0;
    PlayTopNow();
    Plan(t, false);
    FinesseSuit = t;
    return 1;
}

i32 TopForFreshLongSuitPlan(F& f)
{
    const Hold h{f};
    if (ContractLevelChar() > '5' || PlanActiveF || !f.TrumpsCounted) return 0;
    if (LeadPlan.DeclSeat != CurSeat || !IsSuit(LeadPlan.DeclSuit) || !LeadPlan.DeclMark) return 0;
    return FindFreshLongSuitNoMaster() && h.Px(ChosenSuit, 1) >= kQueen ? 1 : 0;
}

i32 SecondOverRhosBidSuit(F& f)
{
    const Hold h{f};
    if (!NotrumpPlay() || f.PlayedByMe != 0 || LedCardRank() < kTen || LedCardRank() >= h.D(2) || f.LedSuit != OppFirstBidSuit()) return 0;
    if (!OppFirstBidByRHO() || HasTwoTopWinners()) return 0;
    return PartnerTopIsWinner(false) ? 2 : 0;
}

i32 UnblockBeforeDrawingLongTrumps(F& f)
{
    const Hold h{f};
    if (!SuitContract || f.PlayedByMe != 0 || h.D(1) < kKing || h.DLen() > 2 || h.P(1) < kKing || h.PLen() > 2)
        return 0;
    return FindSuitToCash(f.LedSuit) == f.Trump && DummyLongSuit() == f.Trump && h.DxLen(f.Trump) >= 6 ? 1 : 0;
}

i32 TopOverLhosJackOrQueen(F& f)
{
    const Hold h{f};
    if (!SuitContract || f.PlayedByMe != 0 || h.D(1) < kTen || h.P(2) != kKing || h.P(3) < kNine || h.PLen() > 4)
        return 0;
    const bool honourLead = (LedCardRank() == kJack && RankStillOut(kQueen)) || (LedCardRank() == kQueen && RankStillOut(kJack));
    if (!honourLead || !OppFirstBidByLHO()) return 0;
    return OppFirstBidSuit() == f.LedSuit ? 1 : 0;
}

i32 UnblockWhenLhoIsOut(F& f)
{
    const Hold h{f};
    if (!(NotrumpPlay() || f.TrumpsCounted || TrumpsLedIn(f))) return 0;
    if (!((h.DLen() >= 2 && h.PLen() >= 2) || FindPartnerEntry(false))) return 0;
    if (!LhoOutOfSuit() || h.D(1) >= h.P(1) || !LowWinnerFoundF || LedCardRank() >= h.D(1)) return 0;
    return h.P(2) < h.D(1) ? 1 : 0;
}

i32 SlamUnblockOverQueenLead(F& f)
{
    const Hold h{f};
    if (TrickMargin < 1 || (ContractLevelChar() != '6' && ContractLevelChar() != '7') || !SuitContract || f.PlayedByMe != 0) return 0;
    if (h.D(1) < kKing || h.DLen() > 2 || h.P(1) < kKing || h.PLen() != 3 || h.P(3) > kNine) return 0;
    return LedCardRank() == kQueen && RankStillOut(kJack) && h.Px(f.Trump, 3) == kQueen ? 1 : 0;
}

i32 ThreeNotrumpToPartnersLongSuit(F& f)
{
    const Hold h{f};
    if (ContractLevelChar() != '3' || !NotrumpPlay() || f.PlayedByMe != 0) return 0;
    if (h.DLen() > 2 || h.D(1) < kKing || h.D(2) < kJack || h.PLen() > 2 || h.P(1) < kKing || h.P(2) < kJack)
        return 0;
    if (!FindPartnerKQLongSuit()) return 0;
    const i32 c = ChosenSuit;
    if (FindSuitToCash(f.LedSuit) != 0 || !OppFirstBidByLHO() || OppFirstBidSuit() != f.LedSuit) return 0;
    if (SideHCPOfCurSeat() - HCP < 20) return 0;
    Plan(c, true);
    return 1;
}

i32 UnblockBeforeSolidTrumps(F& f)
{
    const Hold h{f};
    if (IsGameReached() || f.PlayedByMe > 4 || !TrumpsLedIn(f) || !h.FewTrumpsPlayed()) return 0;
    if (h.D(1) < kKing || h.P(1) < kKing || !LowWinnerFoundF || !SolidTrumps || LedCardRank() > kFive) return 0;
    return f.MoreTrumps && PartnerMatchesLength() && OppFirstBidByRHO() ? 1 : 0;
}

i32 SlamUnblockLongSuit(F& f)
{
    const Hold h{f};
    const i32 t = f.Trump;
    if ((ContractLevelChar() != '6' && ContractLevelChar() != '7') || !SuitContract || f.PlayedByMe > 2 || !h.NotTrumps()) return 0;
    if (PlayedRankOf(t, 1) != 0 || h.D(1) < kKing || h.DLen() < 7 || h.P(1) < kKing || h.PLen() < 2) return 0;
    if (!LowWinnerFoundF || !SolidTrumps || SideTrumpLen < 9 || h.Px(t, 1) < kKing || h.Dx(t, 1) < kKing) return 0;
    if (!f.MoreTrumps || !RankStillOut(kQueen) || !HasVoid() || !HasMasterIn(OpeningLd.Suit)) return 0;
    Plan(OpeningLd.Suit, false);
    return 1;
}

i32 SlamToPartnersAceDoubleton(F& f)
{
    const Hold h{f};
    if (ContractLevelChar() != '6' || !NotrumpPlay() || f.PlayedByMe != 0 || h.PLen() != 3 || h.P(3) != kTen) return 0;
    if (SideSuitLen() != 6 || FindSuitToCash(f.LedSuit) == 0 || !FindPartnerAxDoubletonKingOut()) return 0;
    Plan(ChosenSuit, false);
    return 1;
}

i32 UnblockInGameWithMoreTrumps(F& f)
{
    const Hold h{f};
    if (!SuitContract || !h.NotTrumps() || SolidTrumps || !IsGameReached() || f.PlayedByMe > 4) return 0;
    if (!h.FewTrumpsPlayed() || h.D(1) < kKing || h.DLen() > 2 || h.P(1) < kKing || h.P(2) > kJack) return 0;
    if (LedCardRank() > kNine || !f.MoreTrumps || !PartnerMatchesLength()) return 0;
    CurSuit = f.LedSuit;
    const bool kingRun =
        h.D(1) == kKing && h.D(2) >= kTen && CountSideNinesUp(f.LedSuit) == 5 && RankStillOut(kQueen);
    return kingRun ? 0 : 1;
}

i32 TopToFinesseTowardDeclarer(F& f)
{
    const Hold h{f};
    if (f.PlayedByMe < 1 || !PartnerTopIsMaster() || f.LedSuit == f.HonourBidSuit || h.DLen() < 2) return 0;
    if (!FindFinesseTowardPartner(false)) return 0;
    if (AreRanksEquivalent(h.P(1), LedCardRank()) && h.P(2) < LedCardRank()) return 0;
    if (h.PLen() < 3 && AreRanksEquivalent(h.P(2), h.D(1)) && PartnerShorterInSuit()) return 0;
    if (CurSuit != f.LedSuit) return 0;
    CurSuit = f.LedSuit;
    return 1;
}

i32 SecondUnderDeclarersTenace(F& f)
{
    const Hold h{f};
    if (!NotrumpPlay() || h.DLen() != 2 || f.PlayedByMe != 0 || LedCardRank() >= h.D(1) || h.P(1) < kKing || h.PLen() < 3) return 0;
    return h.P(2) >= kJack && h.P(2) > LedCardRank() && h.P(2) < h.D(1) ? 2 : 0;
}

i32 SecondKeepingLongSuitEntry(F& f)
{
    const Hold h{f};
    const i32 ls = DummyLongSuit();
    if (!LowWinnerFoundF || f.PlayedByMe != 0 || h.DLen() > 2 || !NotrumpPlay() || !IsSuit(ls)) return 0;
    if (h.D(1) != h.P(1) + 1 && h.D(1) + 1 != h.P(1)) return 0;
    if (h.DxLen(ls) < 6 || h.Dx(ls, 4) != kTen || h.PxLen(ls) < 2 || RankAccountedForInSuit(ls, kAce)) return 0;
    return FindSuitToCash(f.LedSuit) == 0 ? 2 : 0;
}

i32 TopOfNotrumpDoubleton(F& f)
{
    const Hold h{f};
    return NotrumpPlay() && h.DLen() == 2 && f.PlayedByMe == 0 && LedCardRank() < h.D(1) ? 1 : 0;
}

i32 UnblockForRuffsInPartnersVoid(F& f)
{
    const Hold h{f};
    if (!SuitContract || ContractLevelChar() > '5' || f.PlayedByMe != 0 || !FindSideSuitPartnerVoid()) return 0;
    if (h.Dx(ChosenSuit, 1) != kAce || HasTwoTopWinnersInChosenSuit()) return 0;
    if (h.Px(f.Trump, 6) < kEight || h.PLen() > 2 || LedCardRank() != kTwo || !FindSharedSuitLackingMaster(false)) return 0;
    if (h.D(1) < kKing || (h.D(2) < kKing && h.P(1) < kKing)) return 0;
    return SideDealtTopHonours(f.LedSuit, false) ? 0 : 1;
}

i32 SecondOverRhosSuitForOvercaller(F& f)
{
    const Hold h{f};
    if (!NotrumpPlay() || f.LedSuit != OppFirstBidSuit() || ContractLevelChar() > '5' || f.PlayedByMe != 0 || !OppFirstBidByRHO())
        return 0;
    if (SideOvercaller() != PartnerLetter()) return 0;
    if (h.D(1) < kKing || h.D(2) != kJack || h.DLen() < 4 || h.P(1) < kKing || h.PLen() > 2) return 0;
    return FindSharedSuitLackingMaster(false) && RankStillOut(kQueen) ? 2 : 0;
}

i32 SlamPlanAceOppositeQJx(F& f)
{
    const Hold h{f};
    if (f.PlayedByMe != 0 || !NotrumpPlay() || ContractLevelChar() != '6' || h.D(1) < kKing || h.P(1) < kKing || IsNot4333()) return 0;
    if (!FindAceLongOppositeQJx()) return 0;
    const i32 c = ChosenSuit;
    if (LongestSuit() == c || CountedLongestSuitForSeat() != c) return 0;
    Plan(c, true);
    return 1;
}

i32 PlanSingletonAfterTakeoutDouble(F& f)
{
    const Hold h{f};
    const i32 t = f.Trump;
    if (!SuitContract || ContractLevelChar() > '5' || f.PlayedByMe != 0 || !OppMadeTakeoutDbl() || !OppFirstBidByRHO()) return 0;
    if (!FindSideSingleton()) return 0;
    const i32 c = ChosenSuit;
    if (h.Dx(c, 1) > kTen || h.Px(c, 3) != kJack || SideTrumpLen < 10 || h.DxLen(t) < 5 || h.PxLen(t) < 5) return 0;
    if (h.P(1) < kQueen || !SolidTrumps || !PartnerLacksMasterOutside(f.LedSuit, false) || h.D(1) < kQueen) return 0;
    const i32 x = FindSuitToCash(f.LedSuit);
    if (!IsSuit(x) || h.Px(x, 1) > kNine || h.PxLen(x) < 2 || h.Dx(x, 2) > kNine || h.DxLen(x) < 2) return 0;
    Plan(c, true);
    return 1;
}

i32 PlanSingletonOppositeKingFifth(F& f)
{
    const Hold h{f};
    const i32 t = f.Trump;
    if (f.PlayedByMe != 0 || !SuitContract || ContractLevelChar() > '5' || h.D(1) < kKing || h.P(1) < kKing) return 0;
    if (SideTrumpLen != 9 || SideTrumpHonourCount() != 4 || !h.NotTrumps() || !SideDealtTopHonours(t, true)) return 0;
    if (RankAccountedForInSuit(t, kQueen) || !FindSideSingleton()) return 0;
    const i32 c = ChosenSuit;
    if (h.Dx(c, 1) > kQueen || h.Px(c, 1) != kKing || h.Px(c, 2) > kJack || h.PxLen(c) < 5) return 0;
    Plan(c, true);
    return 1;
}

i32 UnblockEquivalentTops(F& f)
{
    const Hold h{f};
    if (!(NotrumpPlay() || f.TrumpsCounted) || !LowWinnerFoundF || !PartnerTopIsMaster()) return 0;
    if (!AreRanksEquivalent(h.P(1), h.D(1)) || HasTwoTopWinners() || !FindSideSuitPartnerVoid()) return 0;
    const i32 c = ChosenSuit;
    if (h.DxLen(c) == 0 || !HasMasterIn(c)) return 0;
    return HasEntrySuitOutside(false) ? 0 : 1;
}

i32 GrandUnblockWithoutEntry(F& f)
{
    const Hold h{f};
    const i32 t = f.Trump;
    if (f.PlayedByMe != 0 || !SuitContract || !LowWinnerFoundF || ContractLevelChar() != '7') return 0;
    if (h.D(1) < kKing || h.DLen() > 2 || h.DxLen(t) > 2 || h.P(1) < kKing || SideTrumpLen != 8 || !SolidTrumps)
        return 0;
    if (!RankAccountedForInSuit(t, kJack) || !h.NotTrumps() || !PartnerTopIsMaster()) return 0;
    return FindPartnerEntry(false) ? 0 : 1;
}

i32 JackFromAceJackOverKing(F& f)
{
    const Hold h{f};
    if (f.PlayedByMe != 0 || !SuitContract || !LowWinnerFoundF || !h.NotTrumps()) return 0;
    if (h.D(1) != kAce || h.D(2) != kJack || !RankStillOut(kQueen) || LedCardRank() >= h.D(2) || h.P(1) != kKing) return 0;
    return PartnerTopIsMaster() && CombinedSuitLen() >= 6 ? 2 : 0;
}

i32 SecondOverLowLeadInNotrump(F& f)
{
    const Hold h{f};
    if (f.PlayedByMe != 0 || !NotrumpPlay() || !LowWinnerFoundF || h.D(1) < kKing || h.D(2) < kTen) return 0;
    if (h.P(1) < kKing || h.P(2) > kNine || h.PLen() > 2 || LedCardRank() < kThree || LedCardRank() > kSeven || LedCardRank() >= h.D(2)) return 0;
    return PartnerTopIsMaster() && CombinedSuitLen() >= 6 ? 2 : 0;
}

i32 SlamQueenForLateSqueeze(F& f)
{
    const Hold h{f};
    const i32 ls = DummyLongSuit();
    if (f.PlayedByMe < 6 || !NotrumpPlay() || !LowWinnerFoundF || ContractLevelChar() != '6' || h.D(1) != kQueen || h.DLen() < 2) return 0;
    if (!PartnerTopIsWinner(false)) return 0;
    const i32 p = LeadPlan.DeclSuit;
    if (LeadPlan.DeclSeat != f.Partner || !IsSuit(p) || p == f.LedSuit || PlanSuits[0] != p || p != ls) return 0;
    if (h.DxLen(p) < 3 || !PlanActiveF || !FindOtherSideAKQSuit()) return 0;
    const i32 c = ChosenSuit;
    if (DealtRankOf(c, 3) != kQueen || PartnerSuitLenCounted(true) != 1 || LhoOutOfChosenSuit() || !OppOutOfSuitOf(c))
        return 0;
    if (PlayedRankOf(c, 7) == 0 || PlayedRankOf(c, 2) != kKing) return 0;
    TCallRec opp{' ', ' ', ' '};
    OppFirstBid(opp);
    if (!IsBlankCallLetter(opp.By) || TrickMargin != 0) return 0;
    const i32 fit = LongFitSuit;
    if (!IsSuit(fit) || fit == f.LedSuit || fit != ls || PlayedRankOf(fit, 2) < kQueen) return 0;
    return SideDealtTopHonours(fit, false) ? 1 : 0;
}

i32 SlamTenOverTwoTrumpsOut(F& f)
{
    const Hold h{f};
    if (f.PlayedByMe > 3 || !SuitContract || !LowWinnerFoundF || !TrumpsLedIn(f) || ContractLevelChar() != '6') return 0;
    if (h.D(1) != kTen || h.P(1) != kAce || SideTrumpLen != 8 || !RankStillOut(kJack) || !PartnerShorterInSuit()) return 0;
    return OppsHoldTrumpCount(2) ? 1 : 0;
}

i32 SlamTopOverLowOrTenLead(F& f)
{
    const Hold h{f};
    if (f.PlayedByMe != 0 || !SuitContract || SolidTrumps || !LowWinnerFoundF || (LedCardRank() != kTwo && LedCardRank() != kTen))
        return 0;
    if (!h.NotTrumps() || ContractLevelChar() != '6' || h.D(1) < kKing || h.P(2) < kQueen || SideTrumpLen != 9) return 0;
    return RankStillOut(kJack) && PartnerShorterInSuit() ? 1 : 0;
}

constexpr Row kRows[] = {
    TenUnderDeclarersKing,        UnblockWithTrumpKingOut,        UnblockAndPlanShortAceSuit,
    UnblockAndHoldEightTrumps,    TopUnderRhosQueenLead,          TopAndFinesseEightTrumps,
    TopForFreshLongSuitPlan,      SecondOverRhosBidSuit,          UnblockBeforeDrawingLongTrumps,
    TopOverLhosJackOrQueen,       UnblockWhenLhoIsOut,            SlamUnblockOverQueenLead,
    ThreeNotrumpToPartnersLongSuit, UnblockBeforeSolidTrumps,     SlamUnblockLongSuit,
    SlamToPartnersAceDoubleton,   UnblockInGameWithMoreTrumps,    TopToFinesseTowardDeclarer,
    SecondUnderDeclarersTenace,   SecondKeepingLongSuitEntry,     TopOfNotrumpDoubleton,
    UnblockForRuffsInPartnersVoid, SecondOverRhosSuitForOvercaller, SlamPlanAceOppositeQJx,
    PlanSingletonAfterTakeoutDouble, PlanSingletonOppositeKingFifth, UnblockEquivalentTops,
    GrandUnblockWithoutEntry,     JackFromAceJackOverKing,        SecondOverLowLeadInNotrump,
    SlamQueenForLateSqueeze,      SlamTenOverTwoTrumpsOut,        SlamTopOverLowOrTenLead,
};

} // namespace

void DummySecondLowCardReview(TDummySecondFacts& f)
{
    // The gate left the dummy's lowest card of the suit led in CurCardIdx;
    // it stands when no row replaces it.
    const i32 lowest = CurCardIdx;
    for (Row r : kRows) {
        CurSuit = f.LedSuit;
        const i32 slot = r(f);
        if (slot == 0) continue;
        CurSuit = f.LedSuit;
        CurCardIdx = slot;
        return;
    }
    CurSuit = f.LedSuit;
    CurCardIdx = lowest;
}

} // namespace kestrix
