// The declarer's third-hand card to the dummy's lead, the tenace plays:
// with the master and a card two below it (A-Q, K-J...) it finesses, plays
// the top, a lower card of the tenace or the lowest card; and when the
// dummy's last card of the suit is winning, whether to overtake it.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/third_hand/declarer_third_stages.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = TFollowFacts;

// The cards of the suit led the opponents still hold.
i32 LedOut() { return 13 - PlayedCount(false) - SideSuitLen(); }
i32 Lowest() { return BidSeatCurSuitLen(); }

// ---- The master with a tenace two below it: the slot ----

// Rows that play the lowest card, the top or a lower card of the tenace
// before the finesse; 0 when none applies.
i32 SlamLowUnderDummysNine(const F& f)
{
    if (f.PlayedByMe <= 6 || WinnerMemo.Suit != f.LedSuit || WinnerMemo.Seat != f.Partner || !WinnerMemo.Flag) return 0;
    if (!PlanActiveF || ContractLevelChar() < '6' || !PartnerWinningIn(f) || WinningRank() != kNine || !RankStillOut(kKing) || !RankStillOut(kJack)) return 0;
    return LedPlayedRank(f, 1) == kTen && FindSharedSuitToDevelop() ? Lowest() : 0;
}

i32 ThirdCardKeepingEntry(const F& f)
{
    if (!f.TrumpsCounted || LedDealtRank(f, 4) != 0 || f.LedSuit == f.Trump || WinningCard.Suit == f.Trump) return 0;
    if (OwnLedRank(f, 3) < kNine || LedPlayedRank(f, 3) != 0 || ContractLevelChar() >= '6' || !FindVoidSideSuit()) return 0;
    CurSuit = f.LedSuit;
    if (LedDealtRank(f, 2) != kQueen || !RankStillOut(kKing) || LedDealtRank(f, 3) <= WinningRank() || PartnerWinningIn(f)) return 0;
    if (!FindSharedSuitNoMaster() || OwnRankChecked(ChosenSuit, 2) != 0 || OwnRankChecked(f.Trump, 1) == 0) return 0;
    return !OppsDefeatWith(2, false) && !FindPartnerEntry(false) ? 3 : 0;
}

i32 ThirdCardDummyTrumpsAndSuit(const F& f)
{
    if (!f.TrumpsCounted || f.LedSuit == f.Trump || WinningCard.Suit == f.Trump || OwnLedRank(f, 3) != kNine) return 0;
    if (LedPlayedRank(f, 3) != 0 || ContractLevelChar() >= '6' || LedDealtRank(f, 2) != kQueen || !RankStillOut(kKing) || LedDealtRank(f, 3) <= WinningRank()) return 0;
    if (OwnRankChecked(f.Trump, 1) == 0 || OneMoreTrickDefeats() || f.CombinedLen < 7 || !HasTrumpsAndOneSideSuit(false)) return 0;
    return HasTrumpsAndOneSideSuit(true) && ChosenSuit == f.LedSuit ? 3 : 0;
}

i32 SlamTopWithLongSuitRun(const F& f)
{
    const i32 m = WinnerMemo.Suit;
    if (!NotrumpPlay() || m <= 0 || m == f.LedSuit || !IsSuit(m) || ContractLevelChar() < '6' || TrickMargin != 1) return 0;
    if (PlayedRankOf(m, 8) == 0 || (OwnRankChecked(m, 1) != kAce && PartnerRankIn(f, m, 1) != kAce) || f.CombinedLen < 8) return 0;
    CurSuit = f.LedSuit;
    return CountTopHonours() >= 3 ? 1 : 0;
}

i32 LowAfterTakeoutDouble(const F& f)
{
    if (f.PlayedByMe < 8 || !f.TrumpsCounted || !OppFirstBidByLHO() || !OppMadeTakeoutDbl() || LedPlayedRank(f, 3) != 0)
        return 0;
    if (LedDealtRank(f, 1) != kAce || LedDealtRank(f, 2) != kQueen || LedDealtRank(f, 3) < kNine || OwnLedRank(f, 3) == 0) return 0;
    return RankStillOut(kKing) && RankStillOut(kJack) && EitherHandTrumpsAndOneSideSuit() ? Lowest() : 0;
}

i32 DummyTrumpsAndOneSuit(F& f)
{
    if (!f.TrumpsCounted || !PartnerTrumpsAndOneSuit(f.HeldSuitB)) return 0;
    if (!HasTrumpsAndOneSideSuit(false) || ChosenSuit != f.HeldSuitB || PartnerLedRank(f, 1) < kEight) return 0;
    if (LedPlayedRank(f, 3) != 0 || LedDealtRank(f, 1) != kAce || LedDealtRank(f, 2) != kQueen || LedDealtRank(f, 4) != 0) return 0;
    if (DealtRankOf(ChosenSuit, 3) < kEight || CombinedChosenSuitLen() != 6) return 0;
    if (RankStillOut(kKing) && RankStillOut(kJack) && RankStillOut(kTen)) return 3;
    if (WinningRank() == kKing && !PartnerWinningIn(f) && RankStillOut(kJack) && RankStillOut(kTen)) return 1;
    return 2;
}

i32 LowUnderDummysPlannedLead(const F& f)
{
    return WinningRank() < kSeven && PartnerLedRank(f, 2) >= kSeven && PartnerLedRank(f, 1) < kJack && PlanLeadF ? Lowest() : 0;
}

i32 TenFromAceQueenTen(const F& f)
{
    if (f.PlayedByMe >= 5 || !NotrumpPlay() || LedPlayedRank(f, 3) != 0 || OwnLedRank(f, 1) != kAce || OwnLedRank(f, 2) != kQueen) return 0;
    if (OwnLedRank(f, 3) != kTen || OwnLedRank(f, 3) <= WinningRank() || f.CombinedLen >= 9 || !RankStillOut(kKing) || !RankStillOut(kJack)) return 0;
    return !OppFirstBidByLHO() && !MakesContractWith(1) ? 3 : 0;
}

i32 TopWhenTheTopMakesIt(const F& f)
{
    if (!LowWinnerFoundF || !NotrumpOrTrumpsCounted(f) || OwnLedRank(f, 1) <= WinningRank()) return 0;
    const bool winners = HasTwoTopWinners() || (PartnerTopIsWinner(false) && OwnLedRank(f, 2) != 0) ||
                         FindSuitToCash(f.LedSuit) > 0;
    return winners && MakesContractWith(2) ? 1 : 0;
}

bool AceQueen(const F& f) { return LowWinnerFoundF && NotrumpPlay() && OwnLedRank(f, 1) == kAce && OwnLedRank(f, 2) == kQueen; }

i32 LowerTenaceCardWithNoCashingSuit(const F& f)
{
    if (!AceQueen(f) || OwnLedRank(f, 3) == 0 || FindSuitToCash(f.LedSuit) != 0) return 0;
    i32 a = 0, b = 0;
    return FindTwoSuitsHeld(a, b) && PlanLeadF && MakesContractWith(2) ? 3 : 0;
}

i32 LowUnderDummysHighCard(const F& f)
{
    if (!AceQueen(f) || OwnLedRank(f, 3) < kNine || FindSuitToCash(f.LedSuit) == 0 || !PlanLeadF) return 0;
    return PartnerWinningIn(f) && WinningRank() >= kNine ? Lowest() : 0;
}

i32 TopWithTwoSuitsEach(const F& f)
{
    if (!AceQueen(f) || OwnLedRank(f, 3) != kJack || FindSuitToCash(f.LedSuit) != 0 || PartnerWinningIn(f)) return 0;
    i32 a = 0, b = 0, c = 0, d = 0;
    return FindTwoSuitsHeld(a, b) && PartnerHoldsTwoSuits(c, d) ? 1 : 0;
}

i32 TopWithCashingSuitToFollow(const F& f)
{
    if (!LowWinnerFoundF || !NotrumpOrTrumpsCounted(f) || !HasMasterCard()) return 0;
    const i32 s = FindSuitToCash(f.LedSuit);
    if (s <= 0) return 0;
    if (AreRanksEquivalentIn(OwnRankChecked(s, 1), OwnRankChecked(s, 2), s) && MakesContractWith(3)) return 1;
    return AreRanksEquivalentIn(OwnRankChecked(s, 1), OwnRankChecked(s, 3), s) && MakesContractWith(4) ? 1 : 0;
}

i32 TenaceSlot(F& f)
{
    if (LedOut() <= 1) return 1;
    CurSuit = f.LedSuit;
    if (SequenceTouchesWinner()) return Lowest();
    if (PartnerWinningIn(f) && OwnLedRank(f, 2) == WinningRank() + 1) return Lowest();
    using Row = i32 (*)(F&);
    static constexpr Row kRows[] = {
        [](F& g) { return SlamLowUnderDummysNine(g); },      [](F& g) { return ThirdCardKeepingEntry(g); },
        [](F& g) { return ThirdCardDummyTrumpsAndSuit(g); }, [](F& g) { return SlamTopWithLongSuitRun(g); },
        [](F& g) { return LowAfterTakeoutDouble(g); },       DummyTrumpsAndOneSuit,
        [](F& g) { return LowUnderDummysPlannedLead(g); },   [](F& g) { return TenFromAceQueenTen(g); },
        [](F& g) { return TopWhenTheTopMakesIt(g); },        [](F& g) { return LowerTenaceCardWithNoCashingSuit(g); },
        [](F& g) { return LowUnderDummysHighCard(g); },      [](F& g) { return TopWithTwoSuitsEach(g); },
        [](F& g) { return TopWithCashingSuitToFollow(g); },
    };
    for (Row r : kRows) {
        CurSuit = f.LedSuit;
        if (const i32 slot = r(f); slot != 0) return slot;
    }
    return 2;  // the finesse
}

bool MasterWithTenace(bool& D, F& f)
{
    const i32 top = OwnLedRank(f, 1);
    if (!NotrumpOrTrumpsCounted(f) || !HasMasterCard() || OwnLedRank(f, 2) != top - 2 || OneMoreTrickDefeats() || !RankStillOut(top - 1)) return false;
    if (OwnLedRank(f, 2) <= WinningRank() || !(top == kAce || f.CombinedLen < 6)) return false;
    if (NoWinnersOutsideLedSuit(false) || MakesContractWith(1)) return false;
    const i32 slot = TenaceSlot(f);
    CurSuit = f.LedSuit;
    CurCardIdx = slot;
    if (NotrumpPlay() && slot == 2 && !IsCurSuitSideLong() && OwnLedRank(f, 1) < kTen && PartnerLedRank(f, 1) < kTen) {
        SuitSeatNote = TSuitSeatNoteRec{f.LedSuit, CurSeat};
    } else if (Prefs.Advanced && NotrumpPlay() && !OneMoreTrickDefeats() && PartnerLedRank(f, 1) != 0 && PartnerLedRank(f, 1) < kTen && OwnLedRank(f, 3) != 0 &&
               OwnLedRank(f, 3) < kTen && OwnLedRank(f, 2) == kQueen && RankStillOut(kKing) && f.CombinedLen >= 7 && f.CombinedLen <= 10 &&
               LedOut() >= 3 && PlanLeadF) {
        CurSuit = f.LedSuit;
        PlayLowInLedSuit(D);
    }
    D = true;
    UpdateTrickWinner();
    return true;
}

// ---- The other rules ----

bool DummyWinsWithItsLast(const F& f)
{
    return NotrumpOrTrumpsCounted(f) && PartnerWinningIn(f) && LowWinnerFoundF && PartnerLedRank(f, 1) == 0 && OwnLedRank(f, 2) != 0;
}

bool OvertakeThroughPlayedCards(bool& D, F& f)
{
    if (!DummyWinsWithItsLast(f) || !TopTwoAboveWinnerGapPlayed()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool SlamTwoTopWinnersNotThree(bool& D, F& f)
{
    if (!NotrumpPlay() || ContractLevelChar() < '6' || LedPlayedRank(f, 4) == 0 || LedPlayedRank(f, 8) != 0 || !LowWinnerFoundF || PartnerLedRank(f, 1) != 0)
        return false;
    if (OwnLedRank(f, 3) < kNine || FindPartnerEntry(false)) return false;
    CurSuit = f.LedSuit;
    if (!HasTwoTopWinners() || HasThreeTopWinners() || OppOutOfCurSuit() || LedOut() < 3) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool TenInPlannedSuitAtThreeNotrump(bool& D, F& f)
{
    if (ContractLevelChar() != '3' || !NotrumpPlay() || PlanSuits[0] != f.LedSuit || !PlanActiveF || !PartnerWinningIn(f) || WinningRank() >= kNine)
        return false;
    if (LedPlayedRank(f, 1) < kKing || OwnLedRank(f, 2) < kQueen || !LowWinnerFoundF || PartnerLedRank(f, 1) != 0 || OwnLedRank(f, 4) == 0) return false;
    if (!HasMasterCard() || PartnerWinsTrick() || LedPlayedRank(f, 7) != 0 || !RankStillOut(kJack) || OwnLedRank(f, 3) != kTen) return false;
    CurCardIdx = 3;
    D = true;
    UpdateTrickWinner();
    return true;
}

bool QueenOnTopInShortWeakSuit(bool& D, F& f)
{
    if (!f.TrumpsCounted || ContractLevelChar() >= '6' || !PartnerWinningIn(f) || WinningRank() > kTen) return false;
    if (LedPlayedRank(f, 8) != 0 || LedPlayedRank(f, 6) == 0 || LedPlayedRank(f, 1) < kKing || ShortWeakSuit != f.LedSuit) return false;
    if (OwnLedRank(f, 1) != kQueen || OwnLedRank(f, 2) == 0 || PartnerLedRank(f, 2) != 0 || HasMasterCard() || !FindSideSingleton()) return false;
    const i32 c = ChosenSuit;
    if (PartnerRankIn(f, c, 1) == 0 || PartnerRankIn(f, c, 2) != 0 || HasMasterIn(c) || PartnerTopIsWinner(true)) return false;
    if (!FindLongestSuitSideAKNoQ()) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool OvertakeWithLhoOut(bool& D, F& f)
{
    if (!DummyWinsWithItsLast(f) || TopTwoAboveWinnerGapPlayed() || !HasMasterCard() || !LhoOutOfSuit()) return false;
    if (FindSuitToCash(f.LedSuit) <= 0) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool SlamTenSecond(bool& D, F& f)
{
    if (!Prefs.Advanced || !f.TrumpsCounted || ContractLevelChar() != '6' || !PartnerWinningIn(f) || !LowWinnerFoundF) return false;
    if (PartnerLedRank(f, 1) != 0 || OwnLedRank(f, 2) != kTen || !HasMasterCard() || TopTwoAboveWinnerGapPlayed()) return false;
    if (PartnerWinsTrick() || LedPlayedRank(f, 4) == 0 || (WinningRank() != kNine && WinningRank() != kJack)) return false;
    if (LedSuitFinesseSpot() || OneMoreTrickDefeats() || !PartnerLacksMasterOutside(f.LedSuit, false)) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool FollowUnderDummysLast(bool& D, F& f)
{
    if (!DummyWinsWithItsLast(f) || TopTwoAboveWinnerGapPlayed()) return false;
    if (OwnLedRank(f, 1) == WinningRank() + 1 || OwnLedRank(f, 1) == WinningRank() - 1 || LedSuitFinesseSpot()) return false;
    CurSuit = f.LedSuit;
    if (HasMasterCard() && PartnerWinsTrick() && (LedPlayedRank(f, 7) == 0 || f.TrumpsCounted) &&
        AreRanksEquivalent(OwnLedRank(f, 1), WinningRank()) && OwnLedRank(f, 2) - 1 == WinningRank() && LedOut() <= 2)
        return false;
    CurSuit = f.LedSuit;
    FollowCardRules(D);
    if (!D) FinesseSuit = 0;
    return true;
}

using Rule = RuleFn<F>;
constexpr Rule kRules[] = {
    OvertakeThroughPlayedCards, MasterWithTenace,   SlamTwoTopWinnersNotThree, TenInPlannedSuitAtThreeNotrump,
    QueenOnTopInShortWeakSuit,  OvertakeWithLhoOut, SlamTenSecond,             FollowUnderDummysLast,
};

} // namespace

void DeclarerThirdTenacePlays(bool& Decided, TFollowFacts& f)
{
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return;
    }
    CurSuit = f.LedSuit;
}

} // namespace kestrix
