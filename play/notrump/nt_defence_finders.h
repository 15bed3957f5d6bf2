// Suit finders of the defenders' notrump leads that look at the dummy's
// holding: each writes ChosenSuit (some also the defenders' lead plan) and
// returns true, or leaves ChosenSuit alone and returns false. CurSeat and
// CurSuit are put back.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit but `exceptSuit` where dummy's cards are headed by the ten
// or lower, at most one card has been played, CurSeat's dealt top is below
// the ace and it holds three or more.
bool FindSuitDummyTenHigh(i32 exceptSuit);
// With dummy's long suit headed by a queen second (six or more, or five
// with the jack third) and CurSeat dealt three or more there under the ace:
// the first suit where dummy's single card is the master, when dummy has no
// other master.
bool DummyLongSuitSingletonMaster();
// The first major where CurSeat's broken four-card holding sits over
// dummy's ten-high three: ChosenSuit, ChosenCardIdx := 2; a tenace suit
// over dummy, when one is found, becomes CurSeat's noted and marked
// defence suit and the defenders' lead plan.
bool FindSecondOverDummyMajor();
// The first unbid suit where dummy holds at most two cards to the ten and
// CurSeat was dealt four or more with the ten or higher second, under the
// ace: ChosenSuit and the defenders' lead plan.
bool FindUnbidSuitOverShortDummy();
// A suit over dummy's holding where CurSeat holds a tenace: ChosenSuit.
bool FindTenaceOverDummySuit();

} // namespace kestrix
