// The trick-one refresh of the seats after CurSeat, the declaring side's
// holding tests, and the tests on shown voids, signals and the opponents'
// calls. Each restores the cursors it moves unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// A seat and suit an earlier plan noted; 0/0 = none (cleared per deal).
struct TSeatSuitMemoRec {
    i32 Seat = 0, Suit = 0;
};
extern TSeatSuitMemoRec SeatSuitMemo;
void ClearSeatSuitMemo();

// ---- Trick one ----
// The dealt hand of a seat made the seat to act and put back into Hands
// (and the table cards of North and South), its lengths counted.
void ReloadHandNorth();
void ReloadHandEast();
void ReloadHandSouth();
void ReloadHandWest();
// The two seats after CurSeat reloaded from their dealt hands and the
// combined lengths recounted; sound only before either has played.
void RefreshFollowingSeatsTables();

// ---- The declaring side's holdings ----
bool FindDummyAceSuit(i32 excludeSuit, bool setChosen);
bool HasKQFiveCardSuitAceOut(bool setChosen);
bool PartnerHasNoOutsideWinner(bool excludeCurSuit);
bool PlanDummySingletonInLongSuit();
void MarkCurSuitForSeat();
bool SecondCardSequenceAboveWinner();
bool PartnerTwoSuitedTrumpJack();

// ---- Shown voids, signals and the opponents' calls ----
bool LhoRuffedCurSuit();
bool LhoOutOfLedSuit();
// (PartnerShowedOutOfCurSuit is declared with the ruff and entry finders.)
bool DeclarerKnownVoidInLedSuit();
bool DummySingletonInLedSuit();
bool DummyVoidInLedSuit();
bool NotLongerThanDummy();
bool PartnerSignalAndMasterTrump();
bool OpeningQueenLedThroughAK();
bool RhoFirstCallBlankStrain();
bool RhoRebidSameStrain();

} // namespace kestrix
