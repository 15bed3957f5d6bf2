// The ace-queen tenace table of a notrump play and the tests of whether the
// top cards of CurSeat and partner are winners and controls.
#pragma once

#include "core/state.h"

namespace kestrix {

// At the start of a notrump play: for each suit, marks in AQTenaces the
// hand of CurSeat's side that should lead toward (or from) the side's
// ace-queen, by BidSeat's held and the dummy's counted lengths. CurSeat
// and CurSuit restored.
void BuildAQTenaceTable();
// The first suit CurSeat holds, not `excluded`, marked in its row while the
// side still has the queen: ChosenSuit := it; the mark (0 for none).
i32 FindAQTenaceSuit(i32 excluded);
// The side's top cards of CurSuit (ChosenSuit with the flag) win in turn.
bool SideTopsAreWinners(bool useChosen);
// The card at CurCardIdx of CurSeat's CurSuit is a winner.
bool IsCurCardWinner();
bool HasGuardedTopHonour();
// No opponent's top card of CurSuit beats CurSeat's or partner's top.
bool BothTopsAboveOpps();
bool HasMasterTrump();
bool HasKingDoubletonAceOut();
bool HasJackSecondThreePlus();
// Of CurSeat's K-x suits with the ace out, the one with the lower second
// card: ChosenSuit (0 first).
bool FindKingDoubletonSuit();
bool AceLongSuitKingQueenOut();
// With a master of CurSuit (one of a and b) that is no second winner: the
// other suit holds the master and a second winner.
bool OtherSuitTwoTopWinners(i32 a, i32 b);
// The other suit of a and b is an entry: CurSeat's master there, partner
// holding it, long or with touching tops.
bool OtherSuitMasterForEntry(i32 a, i32 b);
// CurSeat's only suit besides CurSuit, when it holds one card of it; 0 else.
i32 OnlyOtherSuitSingleton();
bool SingletonSuitTopsTouch();
bool LongFitLowCardSafe();
// Kings with a guard in BidHand whose ace partner neither holds nor played.
i32 CountGuardedKingsOffAce();
// The side's aces and guarded kings come to four. EvalSeat, CurSeat,
// CurCardIdx and BidHand restored.
bool SideHasFourControls();
// In some side suit partner holds K-Q-x (or Q-J-x-x with the king out too)
// under an ace still out, CurSeat holds nothing as high as partner's top
// and, in a trump contract, no opponent has shown out of it.
bool PartnerTenaceUnderAceOut();

} // namespace kestrix
