// The declarer's second-hand card, third stage: whether to win the trick
// with the dummy still to play, and with which card: the cheapest winner,
// the top, a finesse card or the lowest card that wins.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/second_hand/second_hand_rules.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "core/auction_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/declarer_follow_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = TSecondFacts;

bool NotBidSuit(const F& f) { return f.LedSuit != f.SideBidSuit; }
bool CanWin() { return !BeatsWinnerF && LowWinnerFoundF; }
i32 LenOf(i32 seat, i32 s) { return HeldCount(seat, s); }
// The ace is out when the king is the highest card played and partner has
// not the ace; the king is out when the ace has gone, the king not, and
// partner has not the king.
bool AceOrKingOut(const F& f)
{
    const bool aceOut = LedPlayedRank(f, 1) == kKing && !SeatHoldsRank(f.Partner, f.LedSuit, kAce);
    const bool kingOut = LedPlayedRank(f, 1) == kAce && LedPlayedRank(f, 2) != kKing && !SeatHoldsRank(f.Partner, f.LedSuit, kKing);
    return aceOut || kingOut;
}
// The opening lead was in the suit led, by my left-hand opponent.
bool LhoOpenedThisSuit(const F& f) { return OpeningLd.Suit == f.LedSuit && LhoLetter() == OpeningLd.Leader; }

using Rule = RuleFn<F>;

// ---- The opening block ----

bool CheapJustAboveTheWinner(bool& D, F& f)
{
    if (!Prefs.Advanced || !NotrumpPlay() || f.PlayedByMe != 1 || TrickMargin < 1 || !CanWin() || !HasMasterCard()) return false;
    if (OwnLedRank(f, 1) != WinningRank() + 1 || OwnLedRank(f, 1) == OwnLedRank(f, 2) + 1 || OwnLedRank(f, 1) == OwnLedRank(f, 2) + 2 || PartnerLedRank(f, 1) > kTen)
        return false;
    PlayLowInLedSuit(D);
    return true;
}

bool JackFromKingJack(bool& D, F& f)
{
    if (!Prefs.Advanced || !(TrumpsLedIn(f) || TrickMargin >= 1) || OwnLedRank(f, 2) != kKing || OwnLedRank(f, 3) != kJack) return false;
    if (PartnerLedRank(f, 1) > kTen || LedPlayedRank(f, 1) == kQueen || WinningRank() < kSeven || FindAKSuitPartnerVoidQueenOut()) return false;
    ChooseSlotAndUpdateWinner(D, 3);
    return true;
}

bool TopOrSecondOverShortDummy(bool& D, F& f)
{
    if (BeatsWinnerF || !SuitContract || TrumpsLedIn(f) || !LowWinnerFoundF || WinningRank() >= OwnLedRank(f, 2)) return false;
    if (OwnLedRank(f, 1) != OwnLedRank(f, 2) + 2 || PartnerRankIn(f, f.Trump, 1) == 0 || PartnerLedRank(f, 2) == 0 || PartnerLedRank(f, 1) > kTen) return false;
    if (OneMoreTrickDefeats() || !HasMasterCard()) return false;
    i32 slot = 2;
    const i32 ls = DummyLongSuit();
    if (SolidTrumps && LedPlayedRank(f, 3) == 0 && !IsGameReached() && CombinedSuitLen() == 7 && SideTrumpLen >= 9 &&
        OwnLedRank(f, 3) == 0) {
        slot = 1;
    } else if (IsGameReached() && SideTrumpHonourCount() == 5 && CombinedSuitLen() == 6 && FindVoidSideSuit() &&
               PartnerRankIn(f, ChosenSuit, 1) == 0 && SideTrumpLen >= 9 && PartnerLedRank(f, 1) <= kTen && OwnLedRank(f, 3) != 0 &&
               LedPlayedRank(f, 3) == 0 && IsSuit(ls) && ls != f.Trump && DealtRankOf(ls, 2) == 0) {
        slot = 1;
    } else {
        CurSuit = f.LedSuit;
        if (ContractLevelChar() < '6' && TrickMargin == 0 && OwnRankChecked(f.Trump, 2) == kKing && OwnRankChecked(f.Trump, 5) != 0 &&
            CombinedSuitLen() >= 8 && FindSideSingleton() && !HasMasterIn(ChosenSuit) &&
            PartnerRankIn(f, ChosenSuit, 2) >= kJack && OppFirstBidByRHO()) {
            slot = 1;
            PlanHoldF = true;
        }
    }
    CurSuit = f.LedSuit;
    D = true;
    CurCardIdx = slot;
    UpdateTrickWinner();
    return true;
}

constexpr Rule kOpening[] = {CheapJustAboveTheWinner, JackFromKingJack, TopOrSecondOverShortDummy};

// ---- The winning and ducking rules ----

bool CheapWithDummyVoidInNotrump(bool& D, F& f)
{
    if (!NotrumpPlay() || !CanWin() || PartnerLedRank(f, 1) != 0 || !HasMasterCard() || OneMoreTrickDefeats() || HasTwoTopWinners()) return false;
    if (!(PlayedCount(false) + SideSuitLen() < 11 || OwnLedRank(f, 2) == 0)) return false;
    if (f.PlayedByMe >= 7 && (ContractLevelChar() == '1' || ContractLevelChar() == '2') && PartnerHasTwoSuitsNoTrump() &&
        FindSuitToCash(f.LedSuit) == 0 && HasMasterInOtherSideSuit(true, true) &&
        HoldsAtLeast(CurSeat, ChosenSuit, 1))
        return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool SecondTrumpFromAceJackTen(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!CanWin() || !NotBidSuit(f) || !TrumpsLedIn(f)) return false;
    if (DealtRankOf(t, 1) != kAce || DealtRankOf(t, 2) != kJack || DealtRankOf(t, 3) != kTen) return false;
    if (RankAccountedFor(kKing) && RankAccountedFor(kQueen)) return false;
    if (!HasMasterCard() || PlayedCount(true) + SideSuitLen() != 11 || WinningRank() >= OwnLedRank(f, 2) || SideTrumpLen >= 9)
        return false;
    if (SideDealtTopHonours(f.LedSuit, true)) return false;
    ChooseSlotAndUpdateWinner(D, 2);
    return true;
}

bool AceQueenWithKingOut(const F& f)
{
    return !BeatsWinnerF && TrickMargin >= 1 && NotBidSuit(f) && LedPlayedRank(f, 4) == 0 && LowWinnerFoundF &&
           OwnLedRank(f, 1) == kAce && OwnLedRank(f, 2) == kQueen && !RankAccountedFor(kKing);
}

bool AceWithFinessePlan(bool& D, F& f)
{
    if (!AceQueenWithKingOut(f) || !OneMoreTrickDefeats() || !PlanFinesseInPartnerAceSuit(f)) return false;
    CurSuit = f.LedSuit;
    PlayTopCardDone(D);
    return true;
}

bool QueenFinesse(bool& D, F& f)
{
    if (!AceQueenWithKingOut(f)) return false;
    CurSuit = f.LedSuit;
    ChooseSlotAndUpdateWinner(D, 2);
    return true;
}

bool CheapOverQueenLed(bool& D, F& f)
{
    if (!NotrumpPlay() || LedPlayedRank(f, 8) != 0 || LedPlayedRank(f, 4) == 0 || !CanWin() || !NotBidSuit(f) || !HasMasterCard()) return false;
    if (!QueenLedAgainstAceKing()) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapWhenDummyRuffs(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || !SolidTrumps || OwnLedRank(f, 1) == 0 || PartnerLedRank(f, 1) != 0) return false;
    if (!PartnerTopTrumpIsWinner() || !OppOutOfCurSuit()) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

// The master of the suit led: a finesse card, the cheapest winner, the
// lowest winner or the top, then a plan for the side's trumps.
void MasterSubRules(bool& D, F& f)
{
    const i32 top = OwnLedRank(f, 1);
    const bool gap = OwnLedRank(f, 2) == top - 2 && !RankAccountedFor(top - 1);
    if ((NotrumpPlay() || f.TrumpsCounted) && gap && OppFirstBidByRHO()) {
        ChooseSlotAndUpdateWinner(D, 2);
        return;
    }
    if (SuitContract && f.PlayedByMe == 1 &&
        (PartnerLedRank(f, 1) != 0 || PartnerRankIn(f, f.Trump, 1) == 0) && OpeningLd.Rank == kTwo && LhoLetter() == OpeningLd.Leader &&
        OppFirstBidByRHO() && PlayedCount(false) + SideSuitLen() == 9 && OppFirstBidSuit() == f.LedSuit &&
        IsBlankCallLetter(SideOvercaller())) {
        PlayLowInLedSuit(D);
        return;
    }
    if (LhoOutOfSuit()) {
        PlayLowestWinningCd(D);
        return;
    }
    CurSuit = f.LedSuit;
    if (NotrumpPlay() && gap && WinningRank() < OwnLedRank(f, 2) && WinningRank() >= kTen && !OneMoreTrickDefeats()) {
        ChooseSlotAndUpdateWinner(D, 2);
        return;
    }
    if (SuitContract && !TrumpsLedIn(f) && !f.TrumpsCounted && SolidTrumps && HasTrumpsAndOneSideSuit(false) &&
        (!RankAccountedFor(kKing) || !RankAccountedFor(kQueen)) && LedPlayedRank(f, 1) >= kQueen &&
        LeadPlan.DeclSeat == f.Partner && LeadPlan.DeclSuit == f.LedSuit && LeadPlan.DeclMark && OwnLedRank(f, 2) >= kJack) {
        CurSuit = f.LedSuit;
        ChooseSlotAndUpdateWinner(D, 2);
        return;
    }
    CurSuit = f.LedSuit;
    if (SuitContract && !TrumpsLedIn(f) && !f.TrumpsCounted && SolidTrumps && LedPlayedRank(f, 5) != 0 &&
        LedPlayedRank(f, 6) == 0 && LenOf(CurSeat, f.LedSuit) == 2 && DummyLongSuit() == f.LedSuit && PartnerLedRank(f, 1) <= kNine) {
        ChooseSlotAndUpdateWinner(D, 2);
        return;
    }
    if (TrumpsLedIn(f) && !f.TrumpsCounted && f.PlayedByMe == 11 && !LhoOutOfTrumps() && OwnLedRank(f, 2) > WinningRank()) {
        PlayLowInLedSuit(D);
        return;
    }
    if (NotrumpPlay() && f.PlayedByMe < 3 && !HasTwoTopWinners() && PartnerLedRank(f, 2) == 0) {
        PlayLowInLedSuit(D);
        return;
    }
    PlayTopCardDone(D);
}

bool WinWithTheMaster(bool& D, F& f)
{
    if (!CanWin() || !NotBidSuit(f) || !HasMasterCard()) return false;
    MasterSubRules(D, f);
    CurSuit = f.LedSuit;
    const i32 t = f.Trump;
    if (SuitContract && OppFirstBidByLHO() && FindKingSecondSuitPartnerThree() && ChosenSuit == f.LedSuit &&
        SideTrumpHonourCount() == 5 && PartnerRankIn(f, t, 3) != 0 && RankOf(f.Partner, t, HeldCount(f.Partner, t)) >= kEight &&
        FindAxSuitPartnerJackFour()) {
        SuitMemo = t;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclMark = true;
        PlanHoldF = false;
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
    }
    CurSuit = f.LedSuit;
    return true;
}

bool LowestWinnerOverDummysRuff(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || !CanWin() || PartnerRankIn(f, f.Trump, 1) == 0 || PartnerLedRank(f, 1) != 0 || OwnLedRank(f, 1) != kQueen)
        return false;
    const bool kingGone = LedPlayedRank(f, 1) == kKing && !SeatHoldsRank(f.Partner, f.LedSuit, kAce);
    const bool aceGone = LedPlayedRank(f, 1) == kAce && LedPlayedRank(f, 2) != kKing && !SeatHoldsRank(f.Partner, f.LedSuit, kKing);
    if (!kingGone && !aceGone) return false;
    PlayLowestWinningCd(D);
    return true;
}

bool TopOfTenaceWithElevenGone(bool& D, F& f)
{
    if (Prefs.Basic || !(NotrumpPlay() || TrumpsLedIn(f) || f.TrumpsCounted) || !CanWin() || OwnLedRank(f, 1) != OwnLedRank(f, 2) + 2)
        return false;
    if (PlayedCount(false) + SideSuitLen() != 11 || LhoShowedOutOfSuit() || !HasMasterCard()) return false;
    CurSuit = f.LedSuit;
    PlayTopCardDone(D);
    return true;
}

bool TopOverShortDummyLate(bool& D, F& f)
{
    if (Prefs.Basic || f.PlayedByMe < 6 || PartnerLedRank(f, 2) != 0 || !CanWin() || OwnLedRank(f, 2) != kJack || !AceOrKingOut(f))
        return false;
    if (13 - PlayedCount(false) - SideSuitLen() > SideSuitLen()) return false;
    CurSuit = f.LedSuit;
    PlayTopCardDone(D);
    return true;
}

bool QueenSecondOverLhosLowLead(bool& D, F& f)
{
    if (!LhoOpenedThisSuit(f) || OpeningLd.Rank > kSeven || !NotrumpPlay() || !CanWin()) return false;
    if (OwnLedRank(f, 1) != kQueen || OwnLedRank(f, 2) == 0 || OwnLedRank(f, 4) != 0 || DealtRankOf(f.LedSuit, 2) < kTen) return false;
    if (LedPlayedRank(f, 1) < kKing || LedPlayedRank(f, 6) != 0 || LedCardRank() > kSix || PartnerLedRank(f, 1) > kNine) return false;
    ChooseSlotAndUpdateWinner(D, 2);
    return true;
}

bool TopInLongSuitUnblocking(bool& D, F& f)
{
    if (!NotrumpPlay() || ContractLevelChar() >= '6' || Prefs.Basic || !CanWin() || f.LedSuit != f.LongSuit || LongestSuitLen() < 5)
        return false;
    if (OwnLedRank(f, 2) != kJack || LedPlayedRank(f, 1) < kKing || LedPlayedRank(f, 4) == 0 || LedPlayedRank(f, 2) > kTen || PartnerLedRank(f, 2) != 0)
        return false;
    if (WinningRank() > kFive || OppOutOfCurSuit()) return false;
    CurSuit = f.LedSuit;
    PlayTopCardDone(D);
    return true;
}

bool CheapQueenWithTopOut(bool& D, F& f)
{
    if (Prefs.Basic || !CanWin() || OwnLedRank(f, 1) != kQueen || !AceOrKingOut(f)) return false;
    if (!(!TrumpsLedIn(f) || WinningRank() <= PartnerLedRank(f, 1))) return false;
    if (!(WinningRank() <= kNine || WinningRank() <= PartnerLedRank(f, 1) || WinningRank() >= OwnLedRank(f, 1))) return false;
    CurSuit = f.LedSuit;
    if (!(OwnLedRank(f, 2) <= kTen || !IsOneTopHonourOut(true, false))) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapWithLowCardsBoth(bool& D, F& f)
{
    if (BeatsWinnerF || TrumpsLedIn(f) || HasMasterCard() || !LowWinnerFoundF) return false;
    if (PartnerLedRank(f, 2) == 0 || PartnerLedRank(f, 1) > kNine || OwnLedRank(f, 2) == 0 || OwnLedRank(f, 2) > kNine) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapKingWithTrumpsDrawn(bool& D, F& f)
{
    if (!CanWin() || !SuitContract || !f.TrumpsCounted || !HasTrumpsAndOneSideSuit(false) || !MakesContractWith(2))
        return false;
    CurSuit = f.LedSuit;
    if (OwnRankChecked(f.Trump, 2) != 0 || OwnLedRank(f, 1) != kKing || OwnLedRank(f, 2) == 0 || RankAccountedFor(kAce)) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapAfterLhosBid(bool& D, F& f)
{
    if (!CanWin() || !NotrumpPlay() || OwnLedRank(f, 3) == 0 || HasMasterCard() || LedPlayedRank(f, 8) != 0 || LedPlayedRank(f, 2) < kJack) return false;
    if (!OppFirstBidByLHO()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool TopWhenTheyCanDefeat(bool& D, F& f)
{
    if (!CanWin() || !HasMasterCard() || PartnerTopIsWinner(false) || !OneMoreTrickDefeats()) return false;
    CurSuit = f.LedSuit;
    PlayTopCardDone(D);
    return true;
}

bool CheapKingOverQueenInLongFit(bool& D, F& f)
{
    if (!SuitContract || !CanWin() || OwnLedRank(f, 1) != kKing || PartnerLedRank(f, 1) != kJack || TrumpsLedIn(f)) return false;
    if (WinningRank() != kQueen || LedPlayedRank(f, 2) != 0 || CombinedSuitLen() < 8) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapQueenDoubletonOverJack(bool& D, F& f)
{
    if (!Prefs.Advanced || f.PlayedByMe != 1 || WinningRank() != kJack || !NotrumpPlay() || !LhoOpenedThisSuit(f)) return false;
    if (OpeningLd.Rank < kThree || OpeningLd.Rank > kSeven || LedPlayedRank(f, 2) >= kKing || !CanWin()) return false;
    if (OwnLedRank(f, 1) != kQueen || LenOf(CurSeat, f.LedSuit) != 2 || PartnerTopIsWinner(false)) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool TopOfShortHolding(bool& D, F& f)
{
    if (!(NotrumpPlay() || f.TrumpsCounted) || !CanWin() || OwnLedRank(f, 1) == 0 || OwnLedRank(f, 3) != 0 || PartnerTopIsWinner(false))
        return false;
    if (PlayedCount(false) + SideSuitLen() >= 13) return false;
    CurSuit = f.LedSuit;
    PlayTopCardDone(D);
    return true;
}

bool TopOverKingWhenTheLengthMakesIt(bool& D, F& f)
{
    if (!NotrumpPlay() || !CanWin() || !HasMasterCard() || WinningRank() != kKing || LedPlayedRank(f, 2) != 0) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const bool byA = MakesContractWith(CurSeatSuitLenOf(a) + PlayedCountOf(a) + 1);
    const bool byB = MakesContractWith(CurSeatSuitLenOf(b) + PlayedCountOf(b) + 1);
    if (!byA && !byB) return false;
    CurSuit = f.LedSuit;
    PlayTopCardDone(D);
    return true;
}

bool CheapOverKingInLongFit(bool& D, F& f)
{
    if (!NotrumpPlay() || !CanWin() || !HasMasterCard() || WinningRank() != kKing || LedPlayedRank(f, 2) != 0) return false;
    CurSuit = f.LedSuit;
    if (CombinedSuitLen() < 7) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool TopOfTouchingHonoursDummyVoid(bool& D, F& f)
{
    if (!NotrumpPlay() || f.PlayedByMe >= 3 || !LowWinnerFoundF || PartnerLedRank(f, 1) != 0 || OwnLedRank(f, 1) < kJack) return false;
    if (OwnLedRank(f, 2) != OwnLedRank(f, 1) - 1 || HasMasterCard()) return false;
    CurSuit = f.LedSuit;
    PlayTopCardDone(D);
    return true;
}

bool CheapAtThreeNotrumpAndMark(bool& D, F& f)
{
    if (!NotrumpPlay() || BeatsWinnerF || ContractLevelChar() != '3' || !LowWinnerFoundF || HasMasterCard() || WinningRank() < kJack) return false;
    if (LedPlayedRank(f, 5) == 0 || PartnerLedRank(f, 2) != 0 || PartnerLedRank(f, 1) > kSeven || OwnLedRank(f, 2) < kTen || CombinedSuitLen() != 6)
        return false;
    PlayLowInLedSuit(D);
    MarkSuitForSide();
    return true;
}

bool KingQueenInShortWeakSuit(bool& D, F& f)
{
    if (!SuitContract || f.PlayedByMe >= 5 || TrumpsLedIn(f) || !SolidTrumps || SideTrumpLen >= 8 || ContractLevelChar() != '4')
        return false;
    if (f.LedSuit != ShortWeakSuit || !CanWin() || OwnLedRank(f, 1) != kKing || OwnLedRank(f, 2) < kJack || OwnLedRank(f, 2) <= WinningRank())
        return false;
    if (PartnerLedRank(f, 2) != 0 || PartnerLedRank(f, 1) > kTen || LedPlayedRank(f, 3) != 0 || !OppsHoldTopTrump() || !OppsHoldTrumpCount(1))
        return false;
    ChooseSlotAndUpdateWinner(D, 2);
    return true;
}

bool LowestWinner(bool& D, F& f)
{
    if (!CanWin() || OwnLedRank(f, 1) == 0) return false;
    PlayLowestWinningCd(D);
    return true;
}

constexpr Rule kRules[] = {
    CheapWithDummyVoidInNotrump, SecondTrumpFromAceJackTen,  AceWithFinessePlan,
    QueenFinesse,                CheapOverQueenLed,          CheapWhenDummyRuffs,
    WinWithTheMaster,            LowestWinnerOverDummysRuff, TopOfTenaceWithElevenGone,
    TopOverShortDummyLate,       QueenSecondOverLhosLowLead, TopInLongSuitUnblocking,
    CheapQueenWithTopOut,        CheapWithLowCardsBoth,      CheapKingWithTrumpsDrawn,
    CheapAfterLhosBid,           TopWhenTheyCanDefeat,       CheapKingOverQueenInLongFit,
    CheapQueenDoubletonOverJack, TopOfShortHolding,          TopOverKingWhenTheLengthMakesIt,
    CheapOverKingInLongFit,      TopOfTouchingHonoursDummyVoid, CheapAtThreeNotrumpAndMark,
    KingQueenInShortWeakSuit,    LowestWinner,
};

} // namespace

bool DeclarerSecondWinningRules(bool& Decided, TSecondFacts& f)
{
    for (Rule r : kOpening) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) break;
    }
    if (Decided) return true;
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
