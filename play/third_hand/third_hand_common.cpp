// Third hand, any role, before the role decides: a slam plan's second
// card, a grand slam's finesse, a suit noted for this seat, a late discard
// against a single trump out, and three cheap or top-card wins.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/holding_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/following/entries.h"
#include "play/third_hand/entries.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"

namespace kestrix {

namespace {

using Facts = TFollowFacts;

bool SlamPlanSecondCard(bool& D, Facts& f)
{
    if (ContractLevelChar() != '6' || LongFitSuit < 1 || LongFitSuit == CurSuit || SuitContract || f.PlayedByMe != 2 ||
        !SecondCdLdF)
        return false;
    if (PlayedCount(false) < 6) {
        CurCardIdx = 1;
        D = true;
        UpdateTrickWinner();
    } else {
        PlayLowInLedSuit(D);
    }
    SecondCdLdF = false;
    return true;
}

bool GrandSlamFinesse(bool& D, Facts& f)
{
    if (SuitContract || f.PlayedByMe != 3 || ContractLevelChar() != '7' || f.LedSuit != LongFitSuit || OwnRankInCurSuit(1) < kKing) return false;
    if (PlanSuits[0] != CurSuit || FinesseSuit != CurSuit || !PlanActiveF || f.CombinedLen != 9) return false;
    CurCardIdx = OwnRankInCurSuit(2) < kKing ? 2 : 3;
    UpdateTrickWinner();
    D = true;
    return true;
}

bool NotedSuitTopCard(bool& D, Facts& f)
{
    if (!SuitContract || f.PlayedByMe > 4 || SeatSuitMemo.Seat != CurSeat || SeatSuitMemo.Suit != CurSuit) return false;
    if (PartnerWinsTrick() || !HoldsAtLeast(CurSeat, SeatSuitMemo.Suit, 1)) return false;
    const i32 noted = SeatSuitMemo.Suit;
    CurCardIdx = 1;
    ClearSeatSuitMemo();
    D = true;
    UpdateTrickWinner();
    LeadPlan.DeclSuit = FindMasterPartnerVoid() ? CurSuit : noted;
    CurSuit = f.LedSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool LateDiscardAgainstLastTrump(bool& D, Facts& f)
{
    if (f.PlayedByMe < 10 || !SuitContract || HoldsAtLeast(CurSeat, f.LedSuit, 1) || f.LedSuit == f.Trump) return false;
    if (WinningCard.Suit != f.Trump || f.TrumpsCounted || OppsHoldTopTrump()) return false;
    if (!HasTrumpsAndOneSideSuit(false) || !OppsHoldTrumpCount(1) || OppsDefeatWith(1, false)) return false;
    if (!HoldsExactly(CurSeat, ChosenSuit, 1) || HasMasterIn(ChosenSuit)) return false;
    CurSuit = ChosenSuit;
    D = true;
    CurCardIdx = 1;
    return true;
}

bool EightFitCheapWin(bool& D, Facts& f)
{
    if (EightFitSuit < 1 || EightFitSuit != CurSuit) return false;
    if (RankOf(f.Partner, CurSuit, 1) > kJack || OwnRankInCurSuit(2) > kJack || OwnRankInCurSuit(1) < kQueen) return false;
    const i32 w = WinningCard.Rank;
    if (OwnRankInCurSuit(1) == w + 1 && OwnRankInCurSuit(3) == w - 2 && PlayedCount(false) >= 6) return false;
    if ((!SuitContract || f.TrumpsCounted) && OwnRankInCurSuit(1) > w && OppsOutOfLedSuit()) return false;
    EightFitSuit = 0;
    PlayLowInLedSuit(D);
    return true;
}

bool AceQueenOverLhoOpener(bool& D, Facts& f)
{
    if (f.IsDefender || !LowWinnerFoundF || WinningCard.Seat == f.Partner) return false;
    if (!(!SuitContract || f.LedSuit == f.Trump || WinningCard.Suit != f.Trump)) return false;
    if (!(f.TrumpsCounted || !SuitContract || !LhoShowedOutOfSuit()) || !NoteAceQueenSuit()) return false;
    CurCardIdx = 1;
    D = true;
    SetWinningCard();
    return true;
}

// (A rule for the second card of a trick would stand here; at third hand
// the trick already holds two cards, so it is left out.)

bool SafePlayAceCheapWin(bool& D, Facts& f)
{
    if (f.IsDefender || WinningCard.Rank > kJack || !SuitContract || !f.TrumpsCounted || ContractLevelChar() < '5') return false;
    if (SafePlayPlan.Suit != CurSuit || SafePlayPlan.Seat != CurSeat || SafePlayPlan.Suit == f.Trump) return false;
    if (SideTrumpLen != 10 || f.CombinedLen != 9 || OwnRankInCurSuit(1) != kAce || OwnRankInCurSuit(2) == 0) return false;
    if (RankAccountedFor(kKing) || RankAccountedFor(kQueen)) return false;
    PlayLowInLedSuit(D);
    return true;
}

using Rule = RuleFn<Facts>;
constexpr Rule kThirdHandRules[] = {
    SlamPlanSecondCard, GrandSlamFinesse, NotedSuitTopCard,      LateDiscardAgainstLastTrump,
    EightFitCheapWin,   AceQueenOverLhoOpener, SafePlayAceCheapWin,
};

} // namespace

void ThirdHandCommonRules(bool& Decided, TFollowFacts& facts)
{
    for (Rule rule : kThirdHandRules)
        if (rule(Decided, facts)) return;
}

} // namespace kestrix
