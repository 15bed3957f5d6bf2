// The defender over the dummy's lead: honours over and under the dummy's,
// the void defender's ruff or discard, the dummy's last card of the suit,
// and the routine's chain.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_sequences.h"
#include "play/second_hand/dummy_led_defence.h"
#include "play/predicates/following_predicates.h"
#include "play/second_hand/suit_pickers.h"
#include "play/second_hand/suit_plans.h"
#include "play/predicates/trick_one_tests.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"

namespace kestrix {

namespace dummy_led {

namespace {

void Slot(bool& Done, i32 k)
{
    CurCardIdx = k;
    UpdateTrickWinner();
    Done = true;
}

void Pick(bool& Done, i32 k)
{
    CurCardIdx = k;
    Done = true;
    SetWinningCard();
}

i32 c(i32 k) { return F.c(k); }
i32 d(i32 k) { return F.d(k); }
i32 pl(i32 k) { return F.pl(k); }
i32 W() { return F.W(); }

// ---- Honours over and under the dummy's ----

bool TrumpAceOverDummySingleton(bool& Done)
{
    if (F.NT() || !HoldsExactly(F.Dummy, F.T, 1) || RankOf(F.Dummy, F.T, 1) == kKing) return false;
    if (F.L != F.T || c(1) != kAce) return false;
    PlayTopCardDone(Done);
    return true;
}

// Behind the dummy's A-Q the jack or a card equal to the queen is played.
bool JackUnderDummyAceQueen(bool& Done)
{
    if (W() == kAce || d(1) != kAce || d(2) != kQueen || c(2) != kJack) return false;
    Slot(Done, 2);
    return true;
}

bool KingKeptOverDummyQueen(bool& Done)
{
    if (W() == kAce || d(1) != kAce || d(2) != kQueen || c(1) != kKing) return false;
    if (!AreRanksEquivalentWithDummy(d(2), c(2))) return false;
    Slot(Done, 2);
    return true;
}

bool KingUnderDummyAceLed(bool& Done)
{
    if (W() == kAce || d(1) != kAce || c(1) != kKing) return false;
    PlayTopCardDone(Done);
    return true;
}

bool SlamAceDucksDummyQueen(bool& Done)
{
    if (!Prefs.Advanced || !F.NT() || ContractLevel() < 6 || pl(7) != 0) return false;
    if (W() < kTen || d(1) != kQueen || c(1) != kAce || c(2) > kNine) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool AceOverKingLed(bool& Done)
{
    if (W() != kKing || c(1) != kAce) return false;
    PlayTopCardDone(Done);
    return true;
}

bool AceKingOverQueenLed(bool& Done)
{
    if (W() != kQueen || c(1) != kAce || c(2) != kKing) return false;
    PlayTopCardDone(Done);
    return true;
}

bool TenUnderKingAfterAceJack(bool& Done)
{
    if (W() == kAce || pl(1) != kAce || pl(2) != kJack || c(1) != kKing || c(2) != kTen || d(1) != kQueen)
        return false;
    Pick(Done, 2);
    return true;
}

bool ThirdTenOverDummyJack(bool& Done)
{
    if (F.Led == kAce || c(1) == 0 || pl(1) != kAce || c(3) != kTen || d(1) != kJack) return false;
    Pick(Done, 3);
    return true;
}

bool KingMasterAfterAce(bool& Done)
{
    if (F.Led == kAce || c(1) == 0 || pl(1) != kAce || c(1) != kKing) return false;
    if (pl(6) == 0 && c(3) == 0 && c(2) == kJack && d(1) == kQueen) return false;
    PlayTopCardDone(Done);
    return true;
}

bool QueenMasterAfterKing(bool& Done)
{
    if (F.Led == kKing || F.Led == kAce || c(1) == 0 || pl(2) != kKing || c(1) != kQueen) return false;
    PlayTopCardDone(Done);
    return true;
}

// A-Q over the dummy's king: the queen, or the ten from A-Q-10 over K-J.
bool TenaceOverDummyKing(bool& Done)
{
    if (c(1) != kAce || c(2) != kQueen || d(1) != kKing || c(2) <= W()) return false;
    Pick(Done, c(3) == kTen && d(2) == kJack ? 3 : 2);
    return true;
}

bool TrickTwelveSecondCard(bool& Done)
{
    if (F.Trick != 12 || !HasMasterCard() || c(2) <= F.Led || d(1) == 0 || c(1) <= d(1)) return false;
    if (!OppsOutOfSuit(false)) return false;
    Pick(Done, 2);
    return true;
}

bool LastTricksTopCard(bool& Done)
{
    if (F.Trick < 12 || c(1) <= F.Led || c(1) <= d(1)) return false;
    PlayTopCardDone(Done);
    return true;
}

bool LongTrumpsDuck(bool& Done)
{
    if (F.NT() || F.L != F.T || F.Held() < 4 || HoldsAtLeast(F.Dummy, F.T, 3)) return false;
    if (F.Played() > 3 || W() < kJack || !LowWinnerFoundF) return false;
    PlayLowInLedSuit(Done);
    return true;
}

// ---- Void in the suit led, and the dummy's last card of the suit ----

bool DummyVoid() { return !HoldsAtLeast(F.Dummy, F.L, 1); }
bool LedSuitFirst() { return CurrentTrick[1].Suit == CurSuit; }

bool TrumpsCloseTogether()
{
    const i32 t1 = RankOf(CurSeat, F.T, 1), t2 = RankOf(CurSeat, F.T, 2);
    return t2 != 0 && t2 == t1 - 1;
}

bool OverRuffWithTouchingTrumps(bool& Done)
{
    if (F.NT() || F.TAA || !F.Void() || PartnerOutOfCurSuit() || !LhoRuffedCurSuit()) return false;
    if (!HasMasterTrump() || !TrumpsCloseTogether()) return false;
    CurSuit = F.T;
    PlayTopCardDone(Done);
    return true;
}

bool OverRuffHoldingTwoMasters(bool& Done)
{
    if (F.NT() || !F.Void() || PartnerOutOfCurSuit() || !LhoRuffedCurSuit()) return false;
    if (!HasTrumpsAndOneSideSuit(false) || !HasMasterTrump() || !HasMasterIn(ChosenSuit)) return false;
    CurSuit = F.T;
    PlayTopCardDone(Done);
    return true;
}

bool DiscardBelowSlamAfterRuff(bool& Done)
{
    if (!F.Void() || PartnerOutOfCurSuit() || ContractLevel() >= 6 || !LhoRuffedCurSuit()) return false;
    if (!ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool MasterBesideDummyVoid()
{
    return LowWinnerFoundF && (F.NT() || DummyHasTrumps()) && DummyVoid() && LedSuitFirst() && HasMasterCard() &&
           c(1) > W();
}

// The declarer's jump-raised suit: keep the master while the dummy is out.
bool DuckDeclarerRaisedSuit(bool& Done)
{
    if (!MasterBesideDummyVoid() || !DeclarerBidFirst(false) || OppFirstBidSuit() != F.L) return false;
    TCallRec first, third;
    OppFirstBid(first);
    OppThirdBid(third);
    if (third.Level != '3' || third.Strain != first.Strain || !OppJumpBid()) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool DuckWhileSuitRuns(bool& Done)
{
    if (!LowWinnerFoundF || !F.NT() || pl(5) != 0 || PartnerOutOfCurSuit() || MasterAfterTopCovered(false))
        return false;
    if (!DummyVoid() || !LedSuitFirst() || !HasMasterCard() || c(1) <= W()) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool CashMasterBesideDummyVoid(bool& Done)
{
    if (!MasterBesideDummyVoid()) return false;
    PlayTopCardDone(Done);
    return true;
}

// ---- Following with honours ----

bool AceKeptOverDummyDoubleton(bool& Done)
{
    if (!F.NT() || c(1) != kAce || (c(2) != kJack && c(2) != kQueen) || c(3) == 0 || pl(1) == kKing) return false;
    if (d(1) < kQueen || d(2) > kTen || d(3) != 0) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool JackUnderKingOverDummyQueen(bool& Done)
{
    if (!F.NT() || c(2) != kKing || c(3) != kJack || d(1) != kQueen) return false;
    Pick(Done, 3);
    return true;
}

bool TrumpClear() { return F.NT() || F.TAA || (pl(8) == 0 && !OppOutOfCurSuit()); }

bool WinNotrumpMaster(bool& Done)
{
    if (!LowWinnerFoundF || !F.NT() || !LedSuitFirst() || !HasMasterCard() || c(1) <= W()) return false;
    if (c(1) == d(1) + 1) return false;
    if (c(1) == kAce && d(1) != 0 && d(1) <= kQueen && c(2) <= kQueen && pl(3) == 0) return false;
    if (!(F.Trick <= 6 || d(2) == 0 || AreRanksEquivalentWithDummy(c(1), d(1)) ||
          AreRanksEquivalentWithDummy(c(1), pl(1)) || pl(3) != 0))
        return false;
    PlayTopCardDone(Done);
    return true;
}

bool HonourDoubletonPartnerOut(bool& Done)
{
    if (!LowWinnerFoundF || c(1) < kJack || c(2) > kTen || c(3) != 0) return false;
    if (pl(1) < kJack || pl(2) > kJack || !PartnerOutOfCurSuit() || d(1) <= c(1)) return false;
    PlayTopCardDone(Done);
    return true;
}

bool SmallWinnerPartnerOut(bool& Done)
{
    if (!LowWinnerFoundF || c(1) < kJack || c(2) > kTen || pl(1) < kJack || pl(2) > kTen) return false;
    if (!PartnerOutOfCurSuit() || c(2) <= W()) return false;
    Pick(Done, 2);
    return true;
}

bool SecondOfEquivalentHonours(bool& Done)
{
    if (!LowWinnerFoundF || !HasMasterCard() || c(2) < kJack) return false;
    if (!AreRanksEquivalentWithDummy(c(1), d(1)) || !AreRanksEquivalentWithDummy(d(1), c(2))) return false;
    if (c(2) <= W() || !TrumpClear()) return false;
    Pick(Done, 2);
    return true;
}

bool CashSettingTrick(bool& Done)
{
    if (!LowWinnerFoundF || !HasMasterCard() || c(1) <= W() || !DefeatsContractWith(1) || !TrumpClear())
        return false;
    PlayTopCardDone(Done);
    return true;
}

bool SecondCardBelowDummyRun(bool& Done)
{
    if (!LowWinnerFoundF || !HasMasterCard() || c(2) <= W() || !SecondBelowDummyRun() || c(1) != d(1) + 1)
        return false;
    Pick(Done, 2);
    return true;
}

bool LateMasterRepeats(bool& Done)
{
    if (!LowWinnerFoundF || F.Trick < 10 || !HasMasterCard() || !F.TrumpsSafe() || c(1) <= W()) return false;
    if (!RepeatTopOrWinnerIsMaster()) return false;
    PlayTopCardDone(Done);
    return true;
}

bool SlamMaster(bool& Done)
{
    if (!LowWinnerFoundF || ContractLevel() < 6 || !HasMasterCard() || !F.TrumpsSafe() || c(1) <= W()) return false;
    if (c(1) == d(1) + 1) return false;
    PlayTopCardDone(Done);
    return true;
}

bool RuffPartnerOut(bool& Done)
{
    if (F.NT() || !F.Void() || !HoldsAtLeast(CurSeat, F.T, 1) || !PartnerShowedOutOfCurSuit()) return false;
    ChooseRuffRules(Done);
    return true;
}

bool HonourRules(bool& Done)
{
    return TrumpAceOverDummySingleton(Done) || JackUnderDummyAceQueen(Done) || KingKeptOverDummyQueen(Done) ||
           KingUnderDummyAceLed(Done) || SlamAceDucksDummyQueen(Done) || AceOverKingLed(Done) ||
           AceKingOverQueenLed(Done) || TenUnderKingAfterAceJack(Done) || ThirdTenOverDummyJack(Done) ||
           KingMasterAfterAce(Done) || QueenMasterAfterKing(Done) || TenaceOverDummyKing(Done) ||
           TrickTwelveSecondCard(Done) || LastTricksTopCard(Done) || LongTrumpsDuck(Done);
}

// Trick eleven and void, with a switch suit against the dummy: keep it.
bool KeepSwitchSuitLate(bool& Done)
{
    if (F.Trick != 11 || !F.Void() || !FindSwitchSuitVsDummy()) return false;
    DiscardLowestOtherSuit(Done);
    return true;
}

bool VoidAndLastCardRules(bool& Done)
{
    return OverRuffWithTouchingTrumps(Done) || OverRuffHoldingTwoMasters(Done) || DiscardBelowSlamAfterRuff(Done) ||
           DuckDeclarerRaisedSuit(Done) || DuckWhileSuitRuns(Done) || CashMasterBesideDummyVoid(Done);
}

bool FollowingHonourRules(bool& Done)
{
    return AceKeptOverDummyDoubleton(Done) || JackUnderKingOverDummyQueen(Done) || WinNotrumpMaster(Done) ||
           HonourDoubletonPartnerOut(Done) || SmallWinnerPartnerOut(Done) || SecondOfEquivalentHonours(Done) ||
           CashSettingTrick(Done) || SecondCardBelowDummyRun(Done) || LateMasterRepeats(Done) || SlamMaster(Done) ||
           RuffPartnerOut(Done);
}

} // namespace

} // namespace dummy_led

using namespace dummy_led;

void DiscardLowestOtherSuit(bool& Done)
{
    Done = false;
    for (i32 s : {kSpades, kHearts, kClubs, kDiamonds}) {
        if (s == ChosenSuit || (SuitContract && s == DealState.TrumpSuit)) continue;
        const i32 n = HeldCount(CurSeat, s);
        if (n == 0) continue;
        CurSuit = s;
        CurCardIdx = n;
        Done = true;
        return;
    }
}

void DefSecondCdDummyRules(bool& Done)
{
    F = Facts{};
    F.L = CurSuit;
    F.T = SuitContract ? DealState.TrumpSuit : 0;
    F.Trick = CardsPlayedByCurSeat() + 1;
    F.Dummy = DummySeat();
    F.Partner = PartnerSeat();
    F.TAA = TrumpsAllAccounted();
    F.Led = CurrentTrick[1].Rank;
    if (EarlyTrickRules(Done) || HonourRules(Done) || KeepSwitchSuitLate(Done) || VoidAndLastCardRules(Done) ||
        FollowingHonourRules(Done))
        return;
    LaterDummyLedRules(Done);
}

} // namespace kestrix
