// The later rules of the declaring side's long-suit block: the lines of
// part scores, games and small slams by the trumps, the strong suit and the
// opponents' auction (finesses toward partner, a low card toward partner's
// singleton, the lowest card of the side's long suit, a trump to finesse),
// the trump-lead rules when none acts, and the block's last step.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_kqx_suit.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/ruff_and_split_honour_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/mid_group_blocks.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using namespace mid_block;

// The side's longest long suit outside trumps, read afresh at each use.
i32 SideLong() { return LongestSideLongSuit(true); }
bool PrevWonByTrump(Fact& f) { return f.PrevWinSuit == f.Trumps; }
// The strong suit is a side suit other than the suit that won the trick.
bool StrongBesidePrevSuit(Fact& f) { return SideSuitSet(f.StrongSuit, f) && f.StrongSuit != f.PrevWinSuit; }
// The strong suit is the side's long suit with `tens` honours between the
// hands (compared by `cmp`).
template <class Cmp>
bool StrongSuitLongWithTens(Fact& f, Cmp cmp)
{
    return StrongBesidePrevSuit(f) && SideLong() == f.StrongSuit && cmp(CountSideTensUp(f.StrongSuit));
}
// The leader holds the master of CurSuit and nobody has shown out of it.
bool MasterInCurSuitAllFollow() { return HasMasterCard() && !OppOutOfSuitOf(CurSuit); }
bool DealtExactly(i32 s, i32 n) { return DealtRankOf(s, n) != 0 && DealtRankOf(s, n + 1) == 0; }
bool TwoLevelNotrumpCall(Fact& f) { return f.OppBid.Level == '2' && f.OppBid.Strain == 't'; }
bool OppsOpenedWeakTwoOnly() { return OppOpenedWeakTwo() && !OppsFirstBidStrongTwo(); }
bool OppsAgreedNoSuit() { return OppAgreedSuit() == 'b'; }
WideChar RhoOfLeaderLetter() { return SeatToLetter(RhoOf(CurSeat)); }

// Part score on nine trumps, the leader with one side suit left and a
// finesse toward partner in the fresh strong suit: the extra lead rules.
bool PartScoreFinesseTowardPartner(bool& Done, Fact& f)
{
    if (IsGameReached() || SideTrumpLen != 9 || SolidTrumps || !SideSuitSet(f.StrongSuit, f)) return false;
    if (!HasTrumpsAndOneSideSuit(false) || !FindFinesseTowardPartner(false)) return false;
    if (CurSuit != f.StrongSuit || PlayedAtLeast(CurSuit, 1) || CombinedSuitLen() <= 7) return false;
    MoreExtraLdRules(Done);
    return true;
}

// Seven solid trumps from a dealt four to the ten, a solid long suit, the
// leader's strong suit shaky opposite partner's J-third: a low card of the
// fresh suit partner holds a low singleton of.
bool LowTowardPartnersLowSingleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (f.CardsPlayed >= 3 || !BelowSlamContract() || SideTrumpLen != 7 || !SolidTrumps || PlayedAtLeast(t, 5)) return false;
    if (!DealtExactly(t, 4) || DealtRankOf(t, 4) < kTen || !FindSolidLongSuit() || s == t || ChosenSuit == s) return false;
    if (PlayedAtLeast(s, 1) || PlanSuits[0] != 0 || DealtRankOf(s, 1) < kJack || DealtRankOf(s, 2) > kNine) return false;
    if (PartnerCard(f, s, 3) < kJack || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 c = ChosenSuit;
    if (PlayedAtLeast(c, 1) || PartnerCard(f, c, 1) >= kKing || DealtRankOf(c, 1) >= kKing) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kPartScoreRules[] = {PartScoreFinesseTowardPartner, LowTowardPartnersLowSingleton};

// A game on seven solid trumps under the ace, both void in a side suit and
// the side's other long suit fresh with its ace out and partner's queen
// second: the leader's lowest card of it toward the queen, partner's suit.
bool LowToPartnersQueenAceOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, l = SideLong();
    if (!AdvancedLevel() || !BelowSlamContract() || !IsGameReached() || SideTrumpLen != 7 || !SolidTrumps) return false;
    if (PlayedAtLeast(t, 6) || OwnRank(t, 1) != kAce || SideTrumpHonourCount() <= 2 || !SideSuitSet(f.StrongSuit, f))
        return false;
    if (f.CardsPlayed >= 5 || !NothingPlayedInSuit(f.StrongSuit) || PlanSuits[0] != 0 || !SideDealtTopHonours(f.StrongSuit, false))
        return false;
    if (!VoidSuitBothHands(f) || l == 0 || PlayedAtLeast(l, 1) || l == f.StrongSuit) return false;
    if (RankAccountedForInSuit(l, kAce) || PartnerCard(f, l, 2) != kQueen || !LeadCountedLowest(l, Done)) return false;
    LeadPlan.DeclSuit = l;
    LeadPlan.DeclMark = false;
    LeadPlan.DeclSeat = f.Partner;
    return true;
}

// Late in a game on seven solid trumps, two out below the side's, with the
// strong suit the one that won the trick: the strong suit planned.
bool StrongSuitPlannedTwoTrumpsOut(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (!AdvancedLevel() || ContractLevelChar() > '5' || OwnRank(t, 1) == 0 || PartnerCard(f, t, 1) == 0) return false;
    if (!IsGameReached() || SideTrumpLen != 7 || !SolidTrumps || !PlayedAtLeast(t, 9)) return false;
    if (!OppsHoldTrumpCount(2) || OppsHoldTopTrump() || OneMoreTrickDefeats()) return false;
    if (s != f.PrevWinSuit || s == t || PlanSuits[0] != 0 || !SideDealtTopHonours(s, false)) return false;
    if (!VoidSuitBothHands(f) || SideLong() == s) return false;
    PlanSuits[0] = s;
    LaterLeadRules(Done);
    return true;
}

// Declarer's small slam against a weak two on the left, the opponents'
// suit 6-card short for the side: a low card to partner's outside master,
// the left-hand opponent marked as the target.
bool SlamAgainstWeakTwoToPartnersMaster(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (!AdvancedLevel() || ContractLevelChar() != '6' || !f.DeclarerF || f.CardsPlayed != 2 || SideTrumpLen != 8) return false;
    if (OwnRank(t, 1) < kQueen || !PartnerHoldsAtMost(f, t, 2) || PlayedAtLeast(t, 5) || SideTrumpHonourCount() != 1)
        return false;
    if (!OppsHoldTrumpCount(3) || OppsHoldTopTrump() || OneMoreTrickDefeats()) return false;
    if (!StrongBesidePrevSuit(f) || PlanSuits[0] != 0 || !SideDealtTopHonours(s, false)) return false;
    if (DealtRankOf(t, 1) != kAce || DealtRankOf(t, 2) < kQueen || SideDealtTopHonours(t, false)) return false;
    if (SideLong() != s || DummyShape.LongSuit != s || OwnRank(s, 2) > kNine || PlayedAtLeast(s, 1)) return false;
    if (!OppsOpenedWeakTwoOnly() || !OppsAgreedNoSuit() || !OppFirstBidByLHO()) return false;
    if (CombinedSuitLenOf(OppFirstBidSuit()) != 6 || PartnerLacksMasterOutside(s, true) || !ChooseLowestCd()) return false;
    TargetOpponent = LhoLetter();
    Done = true;
    return true;
}

// Declarer's small slam on nine trumps, K second, the strong suit solid to
// the ten: a low card of the suit whose ace, king and queen the hands split.
bool SlamLowInSplitHonourSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (!AdvancedLevel() || ContractLevelChar() != '6' || PrevWonByTrump(f) || !f.DeclarerF || f.CardsPlayed != 1) return false;
    if (SideTrumpLen != 9 || OwnRank(t, 2) != kKing || SideTrumpHonourCount() != 2) return false;
    if (!PartnerHoldsAtMost(f, t, 4) || PartnerCard(f, t, 1) < kSeven || DealtRankOf(t, 4) < kSeven || DealtRankOf(t, 3) > kNine)
        return false;
    if (!StrongSuitLongWithTens(f, [](i32 n) { return n == 5; }) || DummyShape.LongSuit != s) return false;
    if (OwnRank(s, 2) > kNine || PlayedAtLeast(s, 1)) return false;
    if (!FindSplitAKQSuit() || ChosenSuit == f.PrevWinSuit || !ChosenSuitTopFourMark()) return false;
    return DecideLowestCard(Done);
}

// Dummy in the same slam with partner's K second and its own singleton ace
// in the side's marked suit: the top trump, partner to ruff high.
bool SlamDummyTopTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (!AdvancedLevel() || ContractLevelChar() != '6' || PrevWonByTrump(f) || f.DeclarerF || f.CardsPlayed != 2) return false;
    if (SideTrumpLen != 9 || PartnerCard(f, t, 2) != kKing || SideTrumpHonourCount() != 2 || OwnHoldsAtLeast(t, 5)) return false;
    if (!StrongBesidePrevSuit(f) || DummyShape.LongSuit != s || OwnRank(s, 4) != kJack || PlayedAtLeast(s, 1)) return false;
    if (!ChosenSuitTopFourMark() || !StrongSuitLongWithTens(f, [](i32 n) { return n == 5; })) return false;
    if (!HoldsExactly(CurSeat, ChosenSuit, 1) || OwnRank(ChosenSuit, 1) != kAce) return false;
    if (DealtRankOf(t, 1) < kSeven || PartnerCard(f, t, 4) < kSeven || PartnerCard(f, t, 3) > kNine) return false;
    // The top trump is named only while the leader holds one.
    if (!DecideHeldSlot(t, 1, Done)) return false;
    PlanLeadF = true;
    PlanLeaderSeat = f.Partner;
    return true;
}

// A game on seven trumps or fewer with partner void in the suit that won:
// the leader's master of the current suit, its suit planned.
bool GameMasterWithPartnerVoid(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || ContractLevelChar() > '5' || !IsGameReached() || PrevWonByTrump(f) || f.CardsPlayed > 3)
        return false;
    if (SideTrumpLen > 7 || SolidTrumps || SideTrumpHonourCount() > 3) return false;
    if (!StrongSuitLongWithTens(f, [](i32 n) { return n >= 4; }) || DummyShape.LongSuit != f.StrongSuit) return false;
    if (PlayedAtLeast(f.StrongSuit, 1) || PartnerCard(f, f.PrevWinSuit, 1) != 0 || PlayedAtLeast(f.PrevWinSuit, 8)) return false;
    if (!MasterInCurSuitAllFollow() || ChooseTopCard(true) == 0) return false;
    Done = true;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

// The small slam after a trump trick, the trump king out and the left-hand
// opponent's call at the two level or higher: a low card toward partner's
// outside master or K-Q-x.
bool SlamLowTowardPartnersHonours(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || ContractLevelChar() != '6' || !PrevWonByTrump(f) || OwnRank(t, 3) < kTen) return false;
    if (PartnerCard(f, t, 2) != kEight || !PartnerSameLenInSuit() || f.CardsPlayed > 3 || SideTrumpLen != 9) return false;
    if (SolidTrumps || SideTrumpHonourCount() != 4 || RankAccountedFor(kKing)) return false;
    if (!StrongSuitLongWithTens(f, [](i32 n) { return n >= 4; }) || DummyShape.LongSuit != 0) return false;
    if (PlayedAtLeast(f.StrongSuit, 1) || PlayedAtLeast(f.PrevWinSuit, 2) || !MasterInCurSuitAllFollow()) return false;
    if (f.OppBid.Level < '2' || !OppFirstBidByLHO()) return false;
    if (OppOvercaller() == ' ' && !OppsOpenedWeakTwoOnly()) return false;
    if (!OppsAgreedNoSuit()) return false;
    if (PartnerLacksMasterOutside(t, true) && !FindPartnerKQxSuit()) return false;
    if (!OwnHoldsAtLeast(ChosenSuit, 1) || OwnRank(ChosenSuit, BidSeatChosenSuitLen()) > kJack) return false;
    return DecideLowestCard(Done);
}

// A game on eight trumps after a trump trick with the top trumps gone and
// partner's J-x: a trump.
bool GameTrumpAfterTopTrumpsGone(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!AdvancedLevel() || ContractLevelChar() > '5' || !IsGameReached() || !PrevWonByTrump(f) || f.CardsPlayed > 3)
        return false;
    if (SideTrumpLen != 8 || !IsTrumpSideLongSuit() || SolidTrumps || !SideDealtTopHonours(t, true)) return false;
    if (OwnRank(t, 1) < kKing || DealtRankOf(t, 2) != kKing || PartnerCard(f, t, 1) != kJack || !PartnerHoldsAtMost(f, t, 2))
        return false;
    if (!StrongBesidePrevSuit(f) || PlayedRankOf(t, 1) < kKing || !PlayedAtLeast(t, 4)) return false;
    if (OppOutOfSuitOf(CurSuit) || SideLong() != f.StrongSuit || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// The small slam on nine solid trumps, the right-hand opponent's overcall
// at the three level or higher, partner void in the current suit: the
// leader's top card of it.
bool SlamTopWithPartnerVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!SideSuitSet(f.StrongSuit, f) || !AdvancedLevel() || ContractLevelChar() != '6' || PrevWonByTrump(f)) return false;
    if (SideTrumpLen != 9 || f.CardsPlayed >= 4 || !SolidTrumps || SideTrumpHonourCount() != 4) return false;
    if (!StrongSuitLongWithTens(f, [](i32 n) { return n > 3; }) || DummyShape.LongSuit != f.StrongSuit) return false;
    if (PlayedAtLeast(f.StrongSuit, 1) || PlayedAtLeast(f.PrevWinSuit, 4) || !MasterInCurSuitAllFollow()) return false;
    if (f.OppBid.Level <= '2' || OppOvercaller() != RhoOfLeaderLetter() || !OppsAgreedNoSuit()) return false;
    if (PartnerLacksMasterOutside(t, false) || PartnerCard(f, CurSuit, 1) != 0) return false;
    if (!FindVoidSideSuit() || !PartnerHoldsAtMost(f, ChosenSuit, 1) || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// A game on nine solid trumps with partner's top trump a winner and a
// finesse toward partner in the fresh strong suit, the tricks short of the
// contract: the extra lead rules.
bool GameFinesseTowardPartner(bool& Done, Fact& f)
{
    if (!AdvancedLevel() || ContractLevelChar() > '5' || !IsGameReached() || !SolidTrumps) return false;
    if (!SideSuitSet(f.StrongSuit, f) || f.CardsPlayed > 3 || SideTrumpLen != 9 || !PartnerTopTrumpIsWinner()) return false;
    if (!FindFinesseTowardPartner(false) || CurSuit != f.StrongSuit || PlayedAtLeast(CurSuit, 1)) return false;
    if (CombinedSuitLen() < 8 || !PartnerLacksMasterOutside(CurSuit, false) || !SureTricksShortOfContract()) return false;
    MoreExtraLdRules(Done);
    return true;
}

// Declarer's five trumps to the ace over partner's J-9, the king out and
// the left-hand opponent's 2NT overcall: a low card to partner's entry.
bool LowToPartnersEntryAfterTwoNotrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || !PrevWonByTrump(f) || !f.DeclarerF || f.CardsPlayed >= 4 || SideTrumpLen != 9) return false;
    if (RankAccountedFor(kKing) || PlayedAtLeast(t, 2) || DummyShape.LongSuit != t || DealtRankOf(t, 5) == 0) return false;
    if (OwnRank(t, 1) != kAce || OwnRank(t, 3) < kTen || PartnerCard(f, t, 1) < kJack || PartnerCard(f, t, 2) != kNine)
        return false;
    if (OppOvercaller() != LhoLetter() || !TwoLevelNotrumpCall(f)) return false;
    return FindPartnerEntry(false) && DecideLowestCard(Done);
}

// Dummy's J-9 under partner's A-x-10, the trump king out and the right-hand
// opponent's 2NT overcall: dummy's nine, to finesse.
bool NineOfTrumpsAfterTwoNotrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || PrevWonByTrump(f) || f.DeclarerF || f.CardsPlayed >= 5 || SideTrumpLen != 9) return false;
    if (RankAccountedForInSuit(t, kKing) || PlayedAtLeast(t, 2) || DummyShape.LongSuit != t || !DealtExactly(t, 4))
        return false;
    if (PartnerCard(f, t, 1) != kAce || PartnerCard(f, t, 3) < kTen || OwnRank(t, 1) < kJack || OwnRank(t, 2) != kNine)
        return false;
    if (OppOvercaller() != RhoOfLeaderLetter() || !TwoLevelNotrumpCall(f)) return false;
    return DecideHeldSlot(t, 2, Done);
}

// A part score or game on seven trumps or fewer after eight cards of the
// suit that won, which is the leader's singleton and partner's void: that
// card, for partner's ruff.
bool SingletonForPartnersRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!SideSuitSet(f.StrongSuit, f) || ContractLevelChar() > '5' || PrevWonByTrump(f) || SideTrumpLen > 7) return false;
    if (f.CardsPlayed > 3 || SolidTrumps || SideTrumpHonourCount() > 2) return false;
    if (!StrongSuitLongWithTens(f, [](i32 n) { return n <= 4; }) || DummyShape.LongSuit != 0) return false;
    if (PlayedAtLeast(f.StrongSuit, 1) || !PlayedExactly(f.PrevWinSuit, 8) || !OppsAgreedNoSuit()) return false;
    if (PartnerLacksMasterOutside(t, false) || !FindSideSingleton() || ChosenSuit != f.PrevWinSuit) return false;
    if (PartnerCard(f, ChosenSuit, 1) != 0 || PartnerCard(f, t, 1) == 0) return false;
    return DecideLowestCard(Done);
}

// The opponents agreed a suit: the leader's ace of a fresh suit partner
// holds a singleton of, without a second top winner, its suit planned.
bool AceOverPartnersSingleton(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (!SideSuitSet(s, f) || ContractLevelChar() > '5' || !PrevWonByTrump(f) || SideTrumpLen > 9 || SolidTrumps) return false;
    if (f.CardsPlayed > 3 || SideTrumpHonourCount() > 4 || SideLong() != s || CountSideTensUp(s) > 4) return false;
    if (DummyShape.LongSuit != s || PlayedAtLeast(s, 1) || PlayedAtLeast(t, 2) || OppsAgreedNoSuit()) return false;
    if (!PartnerLacksMasterOutside(t, false) || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 c = ChosenSuit;
    if (PlayedAtLeast(c, 1) || !OwnHoldsAtLeast(c, 2) || OwnRank(c, 1) != kAce || PartnerCard(f, t, 1) == 0) return false;
    if (HasTwoTopWinnersInChosenSuit() || !DecideHeldTop(Done)) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

// A quiet small slam on eight trumps under partner's queen, the leader's
// A-Q in a fresh suit partner holds a singleton of: a low card to
// partner's outside master.
bool SlamLowToPartnersMasterBesideAQ(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = f.StrongSuit;
    if (!SideSuitSet(s, f) || ContractLevelChar() != '6' || PrevWonByTrump(f) || SideTrumpLen != 8 || SolidTrumps) return false;
    if (f.CardsPlayed > 1 || SideTrumpHonourCount() != 3 || SideLong() != s || CountSideTensUp(s) > 4) return false;
    if (DummyShape.LongSuit != 0 || PlayedAtLeast(s, 1) || PlayedAtLeast(t, 1) || f.OppBid.By != ' ') return false;
    if (!LastPartnerSideSingleton(CurSeat)) return false;
    const i32 c = ChosenSuit;
    if (PlayedAtLeast(c, 1) || OwnRank(c, 1) != kAce || OwnRank(c, 2) != kQueen || PartnerCard(f, t, 1) != kQueen) return false;
    if (HasTwoTopWinnersInChosenSuit() || PartnerLacksMasterOutside(t, true)) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Fact> kGameSlamRules[] = {
    StrongSuitPlannedTwoTrumpsOut,    SlamAgainstWeakTwoToPartnersMaster, SlamLowInSplitHonourSuit,
    SlamDummyTopTrump,                GameMasterWithPartnerVoid,          SlamLowTowardPartnersHonours,
    GameTrumpAfterTopTrumpsGone,      SlamTopWithPartnerVoid,             GameFinesseTowardPartner,
    LowToPartnersEntryAfterTwoNotrump, NineOfTrumpsAfterTwoNotrump,       SingletonForPartnersRuff,
    AceOverPartnersSingleton,         SlamLowToPartnersMasterBesideAQ,
};

} // namespace

void LongSuitBlockGameSlamRules(bool& Done, const TMidLeadFacts& f)
{
    if (FirstThatFires(kPartScoreRules, Done, f)) return;
    if (LowToPartnersQueenAceOut(Done, f)) return;
    if (FirstThatFires(kGameSlamRules, Done, f)) return;
    TrumpLeadRules(Done);
}

void LongSuitBlockLastRule(bool& Done, const TMidLeadFacts& f)
{
    if (Done || OwnRank(f.Trumps, 1) != 0 || !PartnerTopTrumpIsWinner()) return;
    if (!FindPartnerEntry(false) || !HasEntrySuitOutside(true)) return;
    DecideLowestCard(Done);
}

} // namespace kestrix
