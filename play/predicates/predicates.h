// The card-play vocabulary: seat relations, suit lengths and played counts,
// master cards, the play-memory tables, void and singleton finders, playing
// a card with its bookkeeping and the trick winner. Every play rule reads the cursors CurSeat, CurSuit,
// CurCardIdx, ChosenSuit and ChosenCardIdx and restores what it moves unless
// it says otherwise.
//
// How a rule module is written. play/ has three layers: this vocabulary
// (predicates/: tests, pickers, short reads and the play state they read),
// one folder per rule family, and the two dispatchers (lead_dispatch/,
// follow_dispatch/). A new module of a family has
//   - its entry: the one routine the family's other files, other families or
//     a dispatcher call, named like the file; when another folder calls it,
//     it is declared in the family's entries.h, the only file of a family
//     that others include;
//   - its table: the rules as small named functions of one shape, RuleFn
//     (rule_table.h), listed in order and tried while nothing is decided;
//   - its reads: the tests and pickers of this vocabulary and the short
//     reads of short_reads.h (the seat's, partner's and dummy's cards, the
//     trick, the contract, the trumps). A read that a third file needs
//     moves here under one name instead of being copied.
// The vocabulary includes nothing above it; a family includes the
// vocabulary, its own folder and other families' entries.h.
#pragma once

#include "core/play_state.h"  // PlanSuits
#include "core/state.h"

namespace kestrix {

// ---- Play-memory tables (cleared per deal) ----
struct TSignalBlock {
    i32 Seat = 0;               // 1..4, 0 = none
    Arr<i32, 0, 3> Suits{};     // spades, hearts, clubs, diamonds: the suit's number when signalled
    Arr<i32, 0, 3> Kind{};      // 1 low card, 2 high card
    Arr<i32, 0, 3> Value{};     // kept by the count-signal rules
};
struct TSignalMemoRec {
    Arr<Arr<Arr<TCardRec, 1, 2>, 1, 4>, 0, 3> Cards;  // seat blocks N, E, S, W; [suit][slot]
    TSignalBlock First, Second;
};
extern TSignalMemoRec SignalMemo;
extern Arr<i32, 0, 3> DefSuitSlots;       // N, E, W, S
inline i32& DefSuitSlotOf(i32 seat) { return DefSuitSlots[RowNEWS(seat)]; }
extern i32 SuitToNote;
extern TCardRec LedCdCopy;
extern Arr<bool, 1, 4> KnownVoidsN, KnownVoidsE, KnownVoidsS, KnownVoidsW;
// The known-void flags of a seat, [suit].
inline Arr<bool, 1, 4>& KnownVoidsOf(i32 seat)
{
    return seat == kNorth ? KnownVoidsN : seat == kEast ? KnownVoidsE : seat == kSouth ? KnownVoidsS : KnownVoidsW;
}
extern Arr<bool, 0, 3> AceSuitMarks;      // spades, hearts, diamonds, clubs
inline bool& AceSuitMark(i32 suit) { return AceSuitMarks[RowSHDC(suit)]; }
extern Arr<bool, 0, 15> SeatSuitFlags;    // rows N, S, W, E; four suits each
inline bool& SeatSuitFlagOf(i32 seat, i32 suit) { return SeatSuitFlags[RowNSWE(seat) * 4 + suit - 1]; }
extern Arr<i32, 1, 4> CombinedLens;       // the side's combined length per suit at the start of play
extern i32 SideTrumpLen;                  // the declaring side's combined trump length
extern i32 FiveCdSuit;                    // -1 = none
extern bool RuffPlanF;
extern TCardRec NotedCd;

// ---- Plan state shared by the play rules ----
struct TWinnerMemoRec {
    i32 Seat = 0;
    i32 Suit = 0;
    bool Flag = false;
};
extern TWinnerMemoRec WinnerMemo, PrevWinnerMemo;
// The last lead plan of each side, kept between tricks.
struct TLeadPlanRec {
    i32 DeclSeat = 0, DeclSuit = 0;
    bool DeclMark = false;
    i32 DefSeat = 0, DefSuit = 0;
    bool DefMark = false;
};
extern TLeadPlanRec LeadPlan;
extern bool PlanActiveF, PlanKeepF;
extern i32 AvoidSuit;
extern bool PlanHoldF;
// Set while the later lead rules run again for a rewritten plan suit, so
// that the nested run does not restart once more; cleared when the plan
// suit is led, by the declaring side's plan reset and at each deal.
extern bool LeadRuleLatch;
extern i32 SavedSeat;
extern i32 FinesseSuit;
extern i32 DiscardSuit;
extern bool LowWinnerFoundF, BeatsWinnerF;
extern i32 ChosenCardRank;
extern i32 KingSuitNote;
// A suit noted for a seat by the second- and third-hand rules, read by that
// seat's later cards; 0/0 = none (cleared per deal).
struct TSuitSeatNoteRec {
    i32 Suit = 0, Seat = 0;
};
extern TSuitSeatNoteRec SuitSeatNote;
// Forgets the second-hand play memo (both fields 0).
void ClearSecondHandMemo();
// Set when a defender's plan is recorded in the defenders' half of LeadPlan.
extern bool DefPlanRecFlag;
extern i32 LongFitSuit;
extern Arr<i32, 0, 1> SideSuitNote;      // [0] North-South, [1] East-West

// ---- Seat relations and opponents' holdings ----
bool IsDeclarer();
WideChar LhoLetter();
WideChar RhoLetter();
bool LhoOutOfSuit();
bool LhoOutOfSuitOf(i32 suit);
bool LhoOutOfChosenSuit();
bool LhoOutOfTrumps();
bool RhoOutOfSuit();
bool RhoOutOfTrumps();
bool OppOutOfTrumps();
bool BothOppsOutOfSuit();
i32 FirstSuitLhoOutOf();
bool LhoShowedOutOfSuit();
bool RhoOutLhoNotInNotedSuit();
bool OppFlaggedChosenSuit();
bool HoldsTopTrump(bool ofPartner);
bool OppLastTrumpBeatsOurs();
bool OppsHoldTrumpAceKing();
bool OppsBelowWinningCard();
bool OnlyOppsHaveTrumped();
bool NotedSuitIsSideLong();

// ---- Suit lengths and card counts ----
i32 SideSuitLen();
i32 SideSuitLenOf(i32 suit);
i32 PlayedCount(bool trumps);
i32 PlayedCountOf(i32 suit);
i32 PlayedCountChosen();
bool OppsHoldTrumpCount(i32 n);
i32 CombinedSuitLen();
i32 CombinedSuitLenOf(i32 suit);
i32 CombinedChosenSuitLen();
i32 CountedSuitLen(bool useCurSuit);
i32 CountedShortestSideSuit();
i32 LongestSuitOfHand();
void SetCardIdxToSuitLen();
bool PartnerMatchesLength();
bool PartnerMatchesLengthIn(i32 suit);
bool HoldsOnlyTrumps(bool ofPartner);
bool FindTwoSuitsHeld(i32& suitA, i32& suitB);
bool PartnerTrumpsAndOneSuit(i32& suit);
bool DummyHoldsNSuits(i32 n);
bool SideDealtTopHonours(i32 suit, bool aceKingOnly);
bool TrumpSplitTest();
i32 FirstSuitPartnerDoubleton();

// ---- Master cards and accounted ranks ----
bool HasMasterCard();
bool PartnerHoldsMasterIn(i32 suit);
bool HasMasterInOtherSideSuit(bool usePartner, bool setChosen);
bool PartnerLacksMasterOutside(i32 suit, bool setChosen);
bool DummyHasMasterCard();
bool DummyHasMasterTrump();
bool SideHasMasterCard();
bool PartnerTopIsWinner(bool useChosen);
bool PartnerTopTrumpIsWinner();
bool RankAccountedFor(i32 rank);
bool RankAccountedForInSuit(i32 suit, i32 rank);
bool RankAccountedForInChosen(i32 rank);
bool IsRankPlayed(i32 rank);
bool IsRankAt(bool ofPartner, i32 where, i32 rank);
bool IsRankAtInChosen(bool ofPartner, i32 where, i32 rank);
bool RankPlayedBySeat(i32 rank, i32 seat);

// ---- Play-memory tables ----
i32 OwnSuitSlot();
i32 PartnerSuitSlot();
void NoteOwnSuitSlot();
void NotePartnerSuitSlot();
bool OppSuitSlotIs(i32 suit);
i32 FirstLeadRankInSuit();
i32 SecondLeadRankInSuit();
void ClearDefenceSuitSlots();
void ClearSignalMemo();
// Clears every table of this subsystem (part of the per-deal reset).
void ClearPlayRuleMemory();

// ---- Side-suit void and singleton finders ----
bool FindVoidSideSuit();
bool FindSideSuitPartnerVoid();
bool FindSideSuitBothVoid(bool setChosen);
bool FindSideSingleton();
bool HasTwoSideVoids(bool usePartner, bool setChosen);
bool HasPlayedCard(i32 rank, i32 suit, i32 seat);
WideChar DeclarerLetter();
bool OppsHoldAllAces();

// ---- Playing a card ----
void PlayCurrentCard();
void SetWinningCard();
void MarkShowedOutLedSuit();
void MarkShowedOutTrumps();
void MarkSecondHandShowedOut();
void MarkRuffedLedSuit();
void MarkWinnerOutOfTrumps();
void MarkWinnerOutOfTrumpsOnce();
void RecordHighSignal();
void RecordLowSignal();
void RecordLeadCdRank();
void RecordSecondLeadCdRank(bool first);
void RecordSouthLeadCdRank();
void RecordSuitCardPlayed();
void NoteCurSuitAsOwn();
i32 AceMarkedCurSuit();
bool CardFollowsAceSequence();
bool RufferTrumpTest(i32 pos);
void RememberSuitForOpps();

// ---- Trick winner ----
void UpdateTrickWinner();
void MarkKnownVoidLedSuit();

// ---- Counted hand, held lengths and the side's lengths ----
void CountSeatSuits(bool updateShape);
void CountDummySuits();
void CountPartnerSuits();
void CountPartnerHolding();
i32 PartnerSuitLenCounted(bool useChosen);
i32 PartnerSuitLen(bool useChosen);
bool PartnerShorterInSuit();
void NoteSuitForSide();
i32 NotedSuitForSide();
bool IsTrumpSideLongSuit();
i32 SideTrumpHonourCount();
bool PartnerSameLenInSuit();
i32 HandLenInCurSuit();
bool HoldsOnlyOneSuit();
i32 LongestCountedFitSuit();
bool OppsOutOfSuit(bool useChosen);
bool OppsOutOfLedSuit();
bool DummyAlreadyPlayed();
WideChar NextSeatLetter();
void ComputeCombinedSuitLens();
bool FindSuitCountedHandVoid();
bool CountedSingletonInChosen();
bool FindExclusiveSuit();
bool CanRuffCurSuit();
bool OnlyTrumpsAndSuitLeft(i32 suit);
bool TrumpsOutsideDummyAndSeat();
i32 DummyStartTrumpLen();
bool OnlyCurSuitLeft();
bool OnlyChosenSuitLeft();
i32 CountedHandLongestSuit();
i32 CountedHandShortestSuit();
i32 FirstPartnerVoidSuit();
bool PartnerShowedOut(i32 suit);
bool PartnerPlayedToTrick();
i32 CountedHandVoidSuit();
i32 DummyStartSuitLen();
i32 DummyStartSuitLenOf(i32 suit);
bool DummyCanRuffSuit(i32 suit);

// ---- Following-play tests ----
void FindLowestWinningCd(bool skipDeclCheck);
void DummyCanBeatWinner();

// ---- Equivalent ranks, masters by suit, trick counts ----
bool AreRanksEquivalent(i32 high, i32 low);
bool AreRanksEquivalentIn(i32 high, i32 low, i32 suit);
bool IsOneOfTopFiveOut(i32 suit);
bool HasMasterIn(i32 suit);
bool PartnerHasMasterIn(i32 suit);
bool MakesContractWith(i32 n);
// ChosenCardIdx names a card of ChosenSuit, and partner's card at the same
// slot ranks exactly one below it.
bool PartnerCardJustBelowChosenCard();
// With CurSeat's partner: the first suit in which partner's master, with
// length to match and a way to reach it, runs to the contract's tricks;
// ChosenSuit := it. CurSuit and CurSeat restored.
bool FindPartnerMasterSuitToRun();
// Suit finders of the one-trump-out rules (ChosenSuit on success, CurSuit
// restored): three or more cards with two top winners, the master, beside
// partner's doubleton and no entry to partner; partner's bare A-Q with the
// king missing; a master doubleton beside partner's singleton and trumps.
bool FindTwoWinnerSuitPartnerDoubleton();
bool FindPartnerAQDoubletonKingOut();
bool FindMasterDoubletonPartnerSingleton();
bool OppsDefeatWith(i32 n, bool checkTop);
bool DummyLedThisTrick();
bool CanRuffLedSuit();
bool PartnerWinsTrick();
i32 TopSequenceLow();

// ---- Small pickers and marks ----
void ChooseTopCd(bool& Done);
i32 ChooseLowOrTopCd();
bool ChooseLowestCd();
void MarkCurSuitLed();
void ClearSuitLedMarks();

// ---- Per-seat marks of the start of play ----
extern Arr<Arr<i32, 1, 4>, 0, 3> HonourCountdown;   // rows N, S, E, W; [suit]
extern Arr<Arr<bool, 0, 3>, 0, 3> StartLongSuits;   // rows N, S, E, W; spades, hearts, diamonds, clubs
inline i32& HonourCountdownOf(i32 seat, i32 suit) { return HonourCountdown[RowNSEW(seat)][suit]; }
inline bool& StartLongSuitOf(i32 seat, i32 suit) { return StartLongSuits[RowNSEW(seat)][RowSHDC(suit)]; }
void SetHonourCountdown(i32 suit);
void StartHonourCountdowns();
void MarkStartLongSuits();
void MarkChosenSuitForSeat();

// ---- Auction tests of the opening lead ----
bool PartnerHasBid();
i32 KingSecondSideSuit();

// ---- Rule sets of this subsystem built later ----

// ---- The card guard ----
// Makes the card at the cursors (CurSeat, CurSuit, CurCardIdx) a legal card
// of `seat`: one it holds, following suit when it can. When `chosen` is
// false or the card is not legal, the guard puts the cursors on the lowest
// card of the suit led, or (on lead or void) the lowest card of the seat's
// longest suit other than trumps, a trump when nothing else is left, and
// counts one activation. False when the seat holds no card at all.
bool GuardSeatCard(i32 seat, bool chosen);
extern long CardGuardActivations;
// The same activations by the position of the card: the opening lead, a
// lead at a later trick, second, third and fourth hand.
struct TCardGuardCounts {
    long Opening = 0, Lead = 0, Second = 0, Third = 0, Fourth = 0;
};
extern TCardGuardCounts CardGuardByPosition;

} // namespace kestrix
