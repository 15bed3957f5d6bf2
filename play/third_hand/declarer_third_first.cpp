// The declarer's third-hand card to the dummy's lead, first stage: plans
// the lead rules left (the alternative plan, the noted suit, the finesse,
// the planned ruff, the noted seat, the safety play), winning or ducking
// the dummy's lead, and the ruffs.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/holding_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/third_hand/third_fourth.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/third_hand/entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"

namespace kestrix {

namespace {

using Facts = TFollowFacts;

i32 His(const Facts& f, i32 suit, i32 k) { return RankOf(f.Partner, suit, k); }
bool VoidIn(i32 seat, i32 suit) { return !HoldsAtLeast(seat, suit, 1); }

bool SlamAltPlanCash(bool& D, Facts& f)
{
    const TAltPlanRec a = AltPlanSeatSuit;
    if (WinningCard.Seat != f.Partner || WinningCard.Rank < kKing || f.PlayedByMe != 1 || Prefs.Basic != 0) return false;
    if (ContractLevelChar() != '6' || !SuitContract || !VoidIn(CurSeat, f.LedSuit)) return false;
    // The plan's suit must still be held: a void plan suit would name an
    // empty slot.
    if (a.Seat != CurSeat || HoldsAtLeast(CurSeat, a.Suit, 2) || VoidIn(CurSeat, a.Suit) || !PlanLeadF) return false;
    if (RankAccountedForInSuit(f.Trump, kAce)) return false;
    const i32 cash = FindSuitToCash(a.Suit);
    if (!IsSuit(cash) || DealtRankOf(cash, 4) != kJack) return false;
    if (!FindVoidSideSuit() || ChosenSuit != CurSuit || !PartnerLacksMasterOutside(ChosenSuit, false)) return false;
    if (OppFirstBidSuit() != ChosenSuit || !HoldsAtLeast(f.Partner, ChosenSuit, 2)) return false;
    CurSuit = a.Suit;
    CurCardIdx = 1;
    D = true;
    PlanLeadF = false;
    ClearAltPlan();
    return true;
}

bool NotedSuitDiscard(bool& D, Facts& f)
{
    if (!SuitContract || !f.TrumpsCounted || !VoidIn(CurSeat, f.LedSuit) || f.LedSuit == f.Trump) return false;
    if (f.LedSuit != NotedSuit || !PartnerTrumpsAndOneSuit(f.HeldSuitB)) return false;
    if (!HasTrumpsAndOneSideSuit(false) || ChosenSuit != f.HeldSuitB || !HasMasterIn(f.HeldSuitB)) return false;
    if (OppsDefeatWith(1, false)) return false;
    CurSuit = f.HeldSuitB;
    CurCardIdx = BidSeatCurSuitLen();
    D = true;
    return true;
}

bool KingNineFinesse(bool& D, Facts& f)
{
    if (!(ContractLevelChar() < '4' || ContractLevelChar() == '6') || SuitContract || f.PlayedByMe != 1 || CurSuit == LastTrick[1].Suit)
        return false;
    if (DealtRankOf(CurSuit, 2) != kKing || DealtRankOf(CurSuit, 3) < kNine) return false;
    if (RankAccountedFor(kQueen) || RankAccountedFor(kJack) || FinesseSuit != CurSuit || !PlanLeadF) return false;
    FinesseSuit = 0;
    PlanLeadF = false;
    PlayLowInLedSuit(D);
    return true;
}

bool SlamSingletonForRuff(bool& D, Facts& f)
{
    if (ContractLevelChar() < '6' || !SuitContract || f.TrumpsCounted || f.PlayedByMe < 5 || PlanSuits[0] != CurSuit) return false;
    if (PlayedCount(true) != 0 || !PlanActiveF || !VoidIn(CurSeat, CurSuit)) return false;
    if (!PlanSingletonForPartnerRuff()) return false;
    D = true;
    return true;
}

bool PlannedFinesse(bool& D, Facts& f)
{
    if (!(!SuitContract || f.TrumpsCounted) || FinesseSuit != CurSuit || PlanSuits[0] != CurSuit) return false;
    if (!PlanActiveF || !PlanLeadF) return false;
    PlayLowInLedSuit(D);
    FinesseSuit = 0;
    PlanLeadF = false;
    if (LowWinnerFoundF && WinningCard.Rank >= kJack && WinningCard.Suit == f.LedSuit &&
        WinningCard.Seat != f.Partner && AreRanksEquivalent(OwnRank(CurSuit, 1), WinningCard.Rank))
        CurCardIdx = 1;
    return true;
}

bool NotedSeatUnblock(bool& D, Facts& f)
{
    const i32 s = SeatSuitMemo.Suit;
    if (SeatSuitMemo.Seat != CurSeat || s != CurSuit || !PartnerWinsTrick()) return false;
    if (VoidIn(f.Partner, s) || VoidIn(CurSeat, s)) return false;
    if (HoldsExactly(CurSeat, CurSuit, 1)) {
        CurCardIdx = 1;
        ClearSeatSuitMemo();
    } else {
        CurCardIdx = BidSeatCurSuitLen() - 1;
    }
    D = true;
    UpdateTrickWinner();
    return true;
}

bool PlanTopCardWins(bool& D, Facts& f)
{
    // The top card must beat the winner in its own suit: a ruffed trick is
    // not won by a higher card of the suit led.
    if (WinningCard.Suit != f.LedSuit || OwnRank(f.LedSuit, 1) <= WinningCard.Rank) return false;
    const bool plan = PlanRecFlag && !OppRuffingLedSuit() && !(LowWinnerFoundF && LhoShowedOutOfSuit());
    const bool noted = !SuitContract && SeatSuitMemo.Seat == CurSeat && SeatSuitMemo.Suit == CurSuit && f.PlayedByMe <= 3;
    if (!plan && !noted) return false;
    CurCardIdx = 1;
    SetWinningCard();
    D = true;
    return true;
}

bool SafetyPlayRuff(bool& D, Facts& f)
{
    if (!SuitContract || !f.TrumpsCounted || SafePlayPlan.Seat != CurSeat || SafePlayPlan.CardB != 'L') return false;
    if (!VoidIn(CurSeat, f.LedSuit) || SideTrumpLen < 10 || PartnerWinsTrick()) return false;
    ChooseRuffRules(D);
    return true;
}

// The card LowestCardBeatingWinner chose, or a better one of the cases
// below; the trick is the declarer's in every case.
void OverLhoShownOut(bool& D, Facts& f)
{
    const i32 t = f.Trump;
    if (!f.TrumpsCounted && OppsHoldTrumpCount(1) && SafePlayPlan.Seat == CurSeat && SafePlayPlan.Suit == t &&
        t == CurSuit && !HasTwoTopWinners() && ChooseLowOrTopCd() != 0) {
        if (WinningCard.Rank < OwnRank(t, 2) && HasMasterCard() && LhoOutOfTrumps()) CurCardIdx = 2;
        UpdateTrickWinner();
    } else if (f.TrumpsCounted && EitherHandTrumpsAndOneSideSuit() && ChosenSuit == CurSuit &&
               (VoidIn(f.Partner, CurSuit) || (PartnerTrumpsAndOneSuit(f.HeldSuitB) && CurSuit == f.HeldSuitB &&
                                               HoldsExactly(f.Partner, CurSuit, 1))) &&
               !HasTwoTopWinners() && !PartnerTopIsWinner(false) && HasMasterCard()) {
        CurCardIdx = 1;
        SetWinningCard();
    } else if (CurSuit == t && IsSuit(DummyShape.LongSuit) && DummyShape.LongSuit != t &&
               PlayedRankOf(DummyShape.LongSuit, 1) == 0 && His(f, DummyShape.LongSuit, 3) == kQueen &&
               HoldsAtLeast(CurSeat, DummyShape.LongSuit, 1) && HoldsAtLeast(CurSeat, t, 2) && OppsHoldTrumpCount(1) &&
               HasMasterCard() && LhoOutOfTrumps() && OppsDefeatWith(2, false) && FindMasterDoubletonSuit()) {
        PlayLowInLedSuit(D);
    } else if (!SuitContract && ContractLevelChar() == '6' && VoidIn(f.Partner, CurSuit) && HoldsAtLeast(CurSeat, CurSuit, 2) &&
               !HasTwoTopWinners() && FindTwoSuitsHeld(f.HeldSuitA, f.HeldSuitB) &&
               [&] {
                   for (i32 x : {f.HeldSuitA, f.HeldSuitB})
                       if (SuitMemo == x && PartnerHoldsMasterIn(x) && !LhoOutOfSuitOf(x) && OppOutOfSuitOf(x))
                           return true;
                   return false;
               }()) {
        PlayLowInLedSuit(D);
    } else if (ContractLevelChar() == '6' && PlanLeaderSeat == CurSeat && PlanLeadF && CurSuit == t && f.PlayedByMe < 4 &&
               SideTrumpLen == 9 && !SolidTrumps && PlayedCount(true) < 7 && OwnRank(t, 2) == kKing &&
               DealtRankOf(t, 3) == kNine && PlayedRankOf(t, 1) >= kSeven && LeadCard.Suit == t && PlanSuits[0] == 0 &&
               (LhoOutOfTrumps() || RhoOutOfTrumps()) && OppsHoldTrumpCount(2) && !OppsDefeatWith(1, false)) {
        PlayLowInLedSuit(D);
    } else {
        SetWinningCard();
    }
    D = true;
}

bool WinOverLhoShownOut(bool& D, Facts& f)
{
    if (WinningCard.Seat == f.Partner || !LowWinnerFoundF || !LhoShowedOutOfSuit() || !LowestCardBeatingWinner())
        return false;
    OverLhoShownOut(D, f);
    return true;
}

bool SlamTrumpFinesse(bool& D, Facts& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || f.LedSuit != t || SideTrumpLen != 10 || OwnRank(t, 2) <= WinningCard.Rank || OwnRank(t, 1) != kAce)
        return false;
    if (CurrentTrick[1].Rank > kNine || IsTrumpSideLongSuit() || ContractLevelChar() < '6') return false;
    if (OwnRank(t, 2) < kNine || His(f, t, 2) < kNine || RankAccountedFor(kKing)) return false;
    CurCardIdx = 2;
    UpdateTrickWinner();
    D = true;
    return true;
}

bool NotedSeatLowCard(bool& D, Facts& f)
{
    if (Prefs.Basic != 0 || SuitSeatNote.Suit != f.LedSuit || SuitSeatNote.Seat != CurSeat) return false;
    if (ChooseLowestInCurSuit() == 0) return false;
    UpdateTrickWinner();
    D = true;
    return true;
}

bool PlanDiscardUnderDummy(bool& D, Facts& f)
{
    if (Prefs.Advanced == 0 || !SuitContract || !VoidIn(CurSeat, f.LedSuit) || !PlanLeadF) return false;
    if (WinningCard.Seat != f.Partner || !ChooseDiscard()) return false;
    PlayChosenCard(D);
    PlanLeadF = false;
    return true;
}

bool RuffPlanSuitOnTrumpLead(bool& D, Facts& f)
{
    if (RuffPlanSuit == 0 || !VoidIn(CurSeat, f.Trump) || VoidIn(CurSeat, RuffPlanSuit) || f.LedSuit != f.Trump ||
        !SuitContract)
        return false;
    CurSuit = RuffPlanSuit;
    if (ChooseLowestInCurSuit() != 0) {
        D = true;
        UpdateTrickWinner();
    }
    return true;
}

bool LeaderTrumpCheapWin(bool& D, Facts& f)
{
    const i32 t = f.Trump;
    if (ContractLevelChar() >= '6' || !SuitContract || PlanLeaderSeat != CurSeat || CurSuit != t || f.PlayedByMe >= 5) return false;
    if (SideTrumpLen != 9 || SolidTrumps || PlayedCount(true) != 7 || PlayedRankOf(t, 3) >= kQueen) return false;
    if (DealtRankOf(t, 2) != kKing || OwnRank(t, 1) < kKing || DealtRankOf(t, 5) < kEight) return false;
    if (PlayedRankOf(t, 1) < kKing || LeadCard.Suit == t || PlanSuits[0] != 0) return false;
    if (!SideDealtTopHonours(LeadCard.Suit, false) || !FindVoidSideSuit() || RankAccountedFor(kQueen)) return false;
    if (LhoOutOfTrumps() || RhoOutOfTrumps() || VoidIn(CurSeat, LeadCard.Suit)) return false;
    PlayLowInLedSuit(D);
    PlanLeaderSeat = 0;
    return true;
}

bool SlamLeaderTrumpCheapWin(bool& D, Facts& f)
{
    const i32 t = f.Trump;
    if (Prefs.Advanced == 0 || ContractLevelChar() != '6' || !SuitContract || PlanLeaderSeat != CurSeat) return false;
    if (WinningCard.Seat != f.Partner || WinningCard.Rank < kTen || CurSuit != t || f.PlayedByMe != 1) return false;
    if (SideTrumpLen != 8 || SolidTrumps || PlayedCount(true) != 2) return false;
    if (PlayedRankOf(t, 1) != kTen && PlayedRankOf(t, 1) != kJack) return false;
    if (DealtRankOf(t, 2) != kKing || LeadCard.Suit == t || PlanSuits[0] != 0 || RankAccountedFor(kQueen)) return false;
    if (!VoidIn(f.Partner, LeadCard.Suit)) return false;
    PlayLowInLedSuit(D);
    PlanLeaderSeat = 0;
    return true;
}

using Rule = RuleFn<Facts>;
constexpr Rule kFirstStageRules[] = {
    SlamAltPlanCash,   NotedSuitDiscard,      KingNineFinesse,     SlamSingletonForRuff, PlannedFinesse,
    NotedSeatUnblock,  PlanTopCardWins,       SafetyPlayRuff,      WinOverLhoShownOut,   SlamTrumpFinesse,
    NotedSeatLowCard,  PlanDiscardUnderDummy, RuffPlanSuitOnTrumpLead, LeaderTrumpCheapWin, SlamLeaderTrumpCheapWin,
};

void DeclarerThirdFirstStage(bool& Decided, Facts& f)
{
    for (Rule rule : kFirstStageRules)
        if (rule(Decided, f)) return;
}

} // namespace

void DeclarerThirdHandChain(bool& Decided, TFollowFacts& f)
{
    DeclarerThirdFirstStage(Decided, f);
    if (!Decided) DeclThirdHandRules(Decided);
    if (!Decided) DeclarerThirdLaterStages(Decided, f);
}

} // namespace kestrix
