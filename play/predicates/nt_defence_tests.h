// Tests and choosers of the defenders' leads against notrump (and a few
// the suit-contract defence and the following play read as well). Each
// reads the card state of the moment; a finder writes ChosenSuit, and
// every test puts CurSeat and CurSuit back as it found them.
#pragma once

#include "core/state.h"

namespace kestrix {

// Fewer than three cards of `suit` played, none of them the queen or
// higher, and CurSeat holds exactly two there headed by the queen or king.
bool HonourDoubletonInFreshSuit(i32 suit);
// The first major where CurSeat's fourth card is the nine or higher and its
// top card is not the ace: ChosenSuit.
bool FindMajorEightFourthNoAce();
// CurSeat's top winners over the four suits (one, two or three a suit)
// defeat the contract.
bool TopWinnersDefeatContract();
// The dummy's points reach a notrump game by the declaring side's notrump
// range (11 for 15-17, 10 for 16-18).
bool DummyPointsMakeNTGame();
// Of the two suits that are neither the last trick's nor the opening
// lead's, the one to switch to by dummy's honours: ChosenSuit.
bool PickSwitchSuitVsDummyHonours();
// ChosenSuit was never bid, and four or more cards have been played in at
// least two of the other suits.
bool TwoOtherSuitsFourPlayed();
// The first suit but CurSuit where CurSeat holds A-J-x or longer and the
// dummy at most two cards below the ten: ChosenSuit and the defenders'
// lead plan.
bool FindAJxSuitVsShortDummy();
// The dummy's sure tricks, plus one, reach the tricks the contract needs.
bool DummyTricksMakeContract();
// Partner made the first or the second bid of CurSeat's side.
bool PartnerMadeSideBid();
// In CurSuit CurSeat holds A-x-J-x or longer under the dummy's king, with
// one ace and at most one king dealt, and partner has bid.
bool AceJackFourUnderDummyKing();

} // namespace kestrix
