// The declarer's third-hand card to the dummy's lead, second stage: how it
// follows when it cannot or need not win, and when it is void in the suit
// led and an opponent's card wins, whether it discards, ruffs low, ruffs
// high or keeps a trump plan going. Then the first rule of the third stage.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/third_hand/declarer_third_stages.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/holding_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = TFollowFacts;

bool TrumpWins(const F& f) { return SuitContract && WinningCard.Suit == f.Trump; }
i32 LowestTrump(const F& f)
{
    i32 k = 13;
    while (k > 1 && OwnRank(f.Trump, k) == 0) --k;
    return OwnRank(f.Trump, k);
}

void LowestOfChosen(bool& D)
{
    CurCardIdx = ChosenCardIdx;
    D = true;
}

// ---- Branch X: the dummy wins, notrump, a card that can win, a card of
// the suit led, or no trump to ruff with ----

bool DuckUnderDummyEquals(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (PartnerWinningIn(f) || LowWinnerFoundF || !HoldsExactly(CurSeat, s, 2) || !HoldsAtLeast(f.Partner, s, 3))
        return false;
    if (OwnRank(s, 1) >= WinningCard.Rank || !AreRanksEquivalent(OwnRank(s, 1), FactsPartnerRank(f, s, 2)) || !PartnerTopIsWinner(false))
        return false;
    PlayLowInLedSuit(D);
    return true;
}

bool FollowUnderDummyEquals(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (PartnerWinningIn(f) || LowWinnerFoundF || !HoldsExactly(CurSeat, s, 2) || !HoldsAtLeast(f.Partner, s, 3))
        return false;
    if (!AreRanksEquivalent(OwnRank(s, 1), FactsPartnerRank(f, s, 2))) return false;
    FollowCardRules(D);
    return true;
}

bool AceUnderRuffInDummyLongSuit(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || s == f.Trump || !TrumpWins(f) || PartnerWinningIn(f) || LowWinnerFoundF || s != DummyLongSuit()) return false;
    if (DealtRankOf(s, 3) != 0 || !HoldsAtLeast(CurSeat, s, 2) || OwnRank(s, 1) != kAce || OwnRank(s, 2) > kTen) return false;
    if (!SideDealtTopHonours(s, false) || !RankAccountedFor(kJack) || f.CombinedLen < 7) return false;
    if (PartnerEntryOutsideSuit(false)) return false;
    CurCardIdx = 1;
    D = true;
    UpdateTrickWinner();
    return true;
}

bool CheapestWhenBeaten(bool& D, F& f)
{
    if (PartnerWinningIn(f) || LowWinnerFoundF) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool DiscardUnderDummyMaster(bool& D, F& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || !PartnerWinningIn(f) || HoldsAtLeast(CurSeat, s, 1) || s == f.Trump) return false;
    if (!(f.TrumpsCounted || (Prefs.Advanced != 0 && !LhoShowedOutOfSuit()))) return false;
    if (!HasMasterCardWithTrick(false) || !ChooseDiscard()) return false;
    PlayChosenCard(D);
    return true;
}

// ---- Branch Y: an opponent's card wins, the declarer is void in the
// suit led and holds a trump. First the rules against a ruff ----

bool DiscardUnderHigherRuff(bool& D, F& f)
{
    if (!TrumpWins(f) || WinningCard.Rank <= OwnRank(f.Trump, 1)) return false;
    if (ChooseDiscard()) PlayChosenCard(D);
    else PlayLowInLedSuit(D);
    return true;
}

bool OverRuffToDefeatTheDefence(bool& D, F& f)
{
    if (!TrumpWins(f) || OwnRank(f.Trump, 1) <= WinningCard.Rank || !OppsDefeatWith(1, false)) return false;
    TrumpOrDiscardRules(D);
    return true;
}

bool SingletonWhenBothOppsOut(bool& D, F& f)
{
    if (f.TrumpsCounted || HasMasterIn(f.Trump) || !TrumpWins(f)) return false;
    if (!LhoOutOfSuit() || !RhoOutOfSuit() || !HoldsAtLeast(f.Partner, f.Trump, 1)) return false;
    if (LhoOutOfTrumps() || RhoOutOfTrumps() || OppsDefeatWith(2, false)) return false;
    if (!FindSideSuitBothSingleton() || !ChooseLowestCd()) return false;
    LowestOfChosen(D);
    return true;
}

bool OverRuffWhenLhoOut(bool& D, F& f)
{
    if (!TrumpWins(f) || OwnRank(f.Trump, 1) <= WinningCard.Rank || !LhoOutOfSuit()) return false;
    TrumpOrDiscardRules(D);
    return true;
}

bool SingletonUnderRuffShortTrumps(bool& D, F& f)
{
    if (!TrumpWins(f) || ContractLevelChar() > '5' || !HoldsAtLeast(f.Partner, f.LedSuit, 1) || PartnerTopIsWinner(false))
        return false;
    if (SolidTrumps || PlayedRankOf(f.Trump, 2) != 0 || SideTrumpLen > 8) return false;
    if (!FindSideSuitBothSingleton() || !ChooseLowestCd()) return false;
    LowestOfChosen(D);
    return true;
}

// ---- The rules while no trump wins ----

bool SlamTopTrumpWithStrongSuit(bool& D, F& f)
{
    if (Prefs.Advanced == 0 || ContractLevelChar() < '6' || f.PlayedByMe < 3 || !HasVoid() || !RuffOrDrawTrumps()) return false;
    if (!HoldsAtLeast(CurSeat, f.Trump, 2) || OwnRank(f.Trump, BidSeatTrumpLen()) >= FactsPartnerRank(f, f.Trump, 1)) return false;
    if (!IsSuit(FindStrongSideSuit())) return false;
    CurSuit = f.LedSuit;
    if (!(SideTrumpLen < 9 || f.CombinedLen >= 5 || PlayedRankOf(f.LedSuit, 9) != 0 || LhoShowedOutOfSuit()))
        return false;
    PlayTopTrump(D);
    return true;
}

bool SecondTrumpOverLho(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!LhoShowedOutOfSuit() || f.TrumpsCounted || OppOutOfSuitOf(t) || SideTrumpLen < 9) return false;
    if (OppsHoldTopTrump() || !OppsDefeatWith(1, false) || !OppsHoldTrumpCount(2) || SolidTrumps) return false;
    if (!HoldsOnlyOneSuit() || ChosenSuit != t || OwnRank(t, 1) < kQueen || SideTrumpHonourCount() < 3) return false;
    if (AreRanksEquivalentIn(OwnRank(t, 1), OwnRank(t, 2), t)) return false;
    CurSuit = t;
    CurCardIdx = 2;
    D = true;
    UpdateTrickWinner();
    return true;
}

bool TopTrumpOverLhoWithHonoursOut(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!LhoShowedOutOfSuit() || f.TrumpsCounted || LhoShowedOutOfTrumps() || SideTrumpLen < 9) return false;
    if (!(OppsHoldTopTrump() || RankAccountedForInSuit(t, kKing) || RankAccountedForInSuit(t, kQueen) ||
          RankAccountedForInSuit(t, kJack) || OppsDefeatWith(2, false)))
        return false;
    PlayTopTrump(D);
    return true;
}

bool TopTrumpOverLhoOneTrumpOut(bool& D, F& f)
{
    if (!LhoShowedOutOfSuit() || f.TrumpsCounted || LhoShowedOutOfTrumps() || OppsHoldTopTrump()) return false;
    if (!OppsHoldTrumpCount(1)) return false;
    PlayTopTrump(D);
    return true;
}

bool RuffOrDiscardShortFit(bool& D, F& f)
{
    if (f.TrumpsCounted || f.CombinedLen >= 5 || LhoShowedOutOfSuit() || PlayedRankOf(CurSuit, 11) != 0) return false;
    if (!OppsHoldTrumpCount(1)) return false;
    TrumpOrDiscardRules(D);
    return true;
}

bool RuffPlanInSharedQueenSuit(bool& D, F& f)
{
    if (ContractLevelChar() > '5' || !f.TrumpsCounted || OppsDefeatWith(2, false) || !FindQueenHighSharedSuit()) return false;
    if (!FindSideSuitBothSingleton()) return false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    CurSuit = f.LedSuit;
    ChooseRuffRules(D);
    return true;
}

bool TopTrumpWithSolidTrumps(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (CurSuit == t || ContractLevelChar() > '5' || f.TrumpsCounted || !SolidTrumps || PlayedRankOf(t, 1) >= kTen) return false;
    if (!RankAccountedForInSuit(t, kJack) || !HoldsAtLeast(f.Partner, t, 1) || OwnRank(t, 1) < kJack) return false;
    if (!MakesContractWith(PartnerTrumpCount() + 1)) return false;
    PlayTopTrump(D);
    return true;
}

bool TopTrumpWithRuffPlanInSingleton(bool& D, F& f)
{
    const i32 t = f.Trump, s = CurSuit;
    if (Prefs.Advanced == 0 || !f.TrumpsCounted || f.PlayedByMe < 6 || !PlanActiveF) return false;
    if (PlayedRankOf(f.LedSuit, 12) == 0 || SideTrumpLen < 10 || !SolidTrumps || PlanSuits[0] != s) return false;
    if (TrumpWins(f) || !HoldsAtLeast(CurSeat, t, 2) || !HoldsAtLeast(f.Partner, t, 1)) return false;
    if (DealtRankOf(t, 1) < kKing || DealtRankOf(t, 7) == 0 || FactsPartnerRank(f, t, 1) <= LowestTrump(f)) return false;
    if (!PartnerLacksMasterOutside(t, false)) return false;
    const i32 cash = FindSuitToCash(s);
    if (!IsSuit(cash) || PlayedRankOf(FindSuitToCash(t), 1) != 0) return false;
    if (!FindSideSingleton() || !HoldsAtLeast(f.Partner, ChosenSuit, 1) || HasMasterIn(ChosenSuit)) return false;
    if (PartnerTopIsWinner(true) || cash == ChosenSuit) return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclMark = true;
    PlanSuits[0] = ChosenSuit;
    PlayTopTrump(D);
    return true;
}

bool SingletonOfBothHands(bool& D, F&)
{
    if (OppsDefeatWith(2, false) || !FindSideSuitBothSingleton()) return false;
    PlayChosenCard(D);
    CurCardIdx = 1;
    return true;
}

bool LoserFromTrumpsAndOneSuit(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (CurSuit == t || !HoldsAtLeast(f.Partner, t, 1) || HoldsAtLeast(f.Partner, CurSuit, 1) || !f.TrumpsCounted)
        return false;
    if (!HasTrumpsAndOneSideSuit(false) || ChosenSuitNearlyExhausted()) return false;
    const i32 chosen = ChosenSuit;
    if (PartnerTrumpsAndOneSuit(f.HeldSuitB) && chosen != f.HeldSuitB &&
        DummySuitLenOf(f.HeldSuitB) <= BidSeatTrumpLen())
        return false;
    ChosenSuit = chosen;
    if (PartnerOnlySuit() == t || CurSeatSuitLenOf(ChosenSuit) > PartnerTrumpCount()) return false;
    if (!FindLoserSuitLowCard()) return false;
    CurSuit = ChosenSuit;
    CurCardIdx = ChosenCardIdx;
    D = true;
    return true;
}

bool LowCardToDummyRuffWithRhoOut(bool& D, F& f)
{
    if (CurSuit == f.Trump || f.TrumpsCounted || !HoldsTopTrump(true) || !EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 c = ChosenSuit;
    if (HoldsAtLeast(CurSeat, c, 2) || !HoldsAtLeast(f.Partner, c, 1) || HasMasterIn(c)) return false;
    if (OppsDefeatWith(1, false) || PartnerTopIsWinner(true) || !RhoOutOfTrumps() || !ChooseLowestCd()) return false;
    LowestOfChosen(D);
    return true;
}

bool ThirdUnderDummyAceQueen(bool& D, F& f)
{
    if (CurSuit == f.Trump || !f.TrumpsCounted || !OppFirstBidByRHO() || !PartnerTrumpsAndOneSuit(f.HeldSuitB))
        return false;
    const i32 h = f.HeldSuitB;
    if (!IsSuit(h) || FactsPartnerRank(f, h, 1) != kAce || FactsPartnerRank(f, h, 2) != kQueen || PlayedRankOf(h, 1) > kJack) return false;
    if (!HoldsExactly(CurSeat, h, 3) || OwnRank(h, 1) > kJack) return false;
    CurSuit = h;
    CurCardIdx = 3;
    D = true;
    return true;
}

bool DoubletonLowWhenTwoDefeat(bool& D, F& f)
{
    if (CurSuit == f.Trump || !f.TrumpsCounted || !HoldsTopTrump(false) || !EitherHandTrumpsAndOneSideSuit())
        return false;
    const i32 c = ChosenSuit;
    if (!HoldsExactly(CurSeat, c, 2) || HasMasterIn(c) || !OppsDefeatWith(2, false) || PartnerTopIsWinner(true))
        return false;
    if (!HoldsAtLeast(f.Partner, c, 1) && HoldsAtLeast(f.Partner, f.Trump, 2)) return false;
    if (!ChooseLowestCd()) return false;
    LowestOfChosen(D);
    return true;
}

bool LowCardWhenOneMoreMakes(bool& D, F& f)
{
    if (CurSuit == f.Trump || !f.TrumpsCounted || !HoldsAtLeast(f.Partner, f.Trump, 1) ||
        HoldsAtLeast(f.Partner, CurSuit, 1))
        return false;
    if (!EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 c = ChosenSuit;
    if (HasMasterIn(c) || OppsDefeatWith(1, false) || !MakesContractWith(BidSeatTrumpLen() + 1)) return false;
    if (PartnerTopIsWinner(true)) return false;
    if (!HoldsAtLeast(f.Partner, c, 1) && HoldsAtLeast(f.Partner, f.Trump, 2)) return false;
    if (!ChooseLowestCd()) return false;
    LowestOfChosen(D);
    return true;
}

bool SlamQueenFromDummyLongSuit(bool& D, F& f)
{
    const i32 ls = DummyLongSuit();
    if (CurSuit == f.Trump || f.PlayedByMe != 1 || ContractLevelChar() != '6' || TrumpWins(f) || OppsDefeatWith(1, false))
        return false;
    if (ls < 1 || ls == f.Trump || ls == CurSuit || SeatSuitMemo.Seat != CurSeat || SeatSuitMemo.Suit != ls)
        return false;
    if (DealtRankOf(ls, 3) != kQueen || DealtRankOf(ls, 4) != 0) return false;
    // The queen may have been played already: the third card must still be
    // held, or the choice would name an empty slot.
    if (OwnRank(ls, 3) == 0) return false;
    CurSuit = ls;
    CurCardIdx = 3;
    D = true;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ls;
    LeadPlan.DeclMark = false;
    PlanHoldF = false;
    ClearSeatSuitMemo();
    return true;
}

bool GrandSlamTopTrump(bool& D, F& f)
{
    const i32 s = CurSuit;
    if (s == f.Trump || f.PlayedByMe != 1 || ContractLevelChar() != '7' || TrumpWins(f)) return false;
    if (DummyLongSuit() < 1 || DummyLongSuit() == f.Trump || DummyLongSuit() != s || SeatSuitMemo.Seat != f.Partner || SeatSuitMemo.Suit != s)
        return false;
    if (FactsPartnerRank(f, s, 2) != kKing || !HoldsAtLeast(f.Partner, s, 5) || SideTrumpLen != 10 || !SolidTrumps) return false;
    if (!HasMasterIn(f.Trump)) return false;
    D = true;
    CurSuit = f.Trump;
    CurCardIdx = 1;
    return true;
}

bool RuffByTheRuffRules(bool& D, F& f)
{
    CurSuit = f.LedSuit;
    ChooseRuffRules(D);
    return true;
}

using Rule = RuleFn<F>;

bool TryInOrder(const Rule* first, const Rule* last, bool& D, F& f)
{
    for (const Rule* r = first; r != last; ++r) {
        // Every rule starts from the suit led; a predicate of an earlier
        // rule may have moved CurSuit.
        CurSuit = f.LedSuit;
        if ((*r)(D, f)) return true;
    }
    return false;
}

constexpr Rule kBranchX[] = {DuckUnderDummyEquals, FollowUnderDummyEquals, AceUnderRuffInDummyLongSuit,
                             CheapestWhenBeaten, DiscardUnderDummyMaster};
constexpr Rule kAgainstRuff[] = {DiscardUnderHigherRuff, OverRuffToDefeatTheDefence, SingletonWhenBothOppsOut,
                                 OverRuffWhenLhoOut, SingletonUnderRuffShortTrumps};
constexpr Rule kNoRuffYet[] = {
    SlamTopTrumpWithStrongSuit,   SecondTrumpOverLho,           TopTrumpOverLhoWithHonoursOut,
    TopTrumpOverLhoOneTrumpOut,   RuffOrDiscardShortFit,        RuffPlanInSharedQueenSuit,
    TopTrumpWithSolidTrumps,      TopTrumpWithRuffPlanInSingleton, SingletonOfBothHands,
    LoserFromTrumpsAndOneSuit,    LowCardToDummyRuffWithRhoOut, ThirdUnderDummyAceQueen,
    DoubletonLowWhenTwoDefeat,    LowCardWhenOneMoreMakes,      SlamQueenFromDummyLongSuit,
    GrandSlamTopTrump,            RuffByTheRuffRules,
};

template <std::size_t N>
bool TryAll(const Rule (&rules)[N], bool& D, F& f)
{
    return TryInOrder(rules, rules + N, D, f);
}

} // namespace

void DeclarerThirdSecondStage(bool& Decided, TFollowFacts& f)
{
    CurSuit = f.LedSuit;
    const bool branchX = PartnerWinningIn(f) || !SuitContract || LowWinnerFoundF ||
                         HoldsAtLeast(CurSeat, f.LedSuit, 1) || !HoldsAtLeast(CurSeat, f.Trump, 1);
    if (branchX) {
        TryAll(kBranchX, Decided, f);
        return;
    }
    if (TryAll(kAgainstRuff, Decided, f) || TrumpWins(f)) return;
    TryAll(kNoRuffYet, Decided, f);
}

void DeclarerThirdStageThreeFirstRule(bool& Decided, TFollowFacts& f)
{
    const i32 s = f.LedSuit;
    if (!(!SuitContract || f.TrumpsCounted) || (SuitContract && s == f.Trump) || !LowWinnerFoundF) return;
    if (HoldsAtLeast(f.Partner, s, 1) || !HoldsAtLeast(CurSeat, s, 2) || !LedSuitAllOurs()) return;
    FollowCardRules(Decided);
}

} // namespace kestrix
