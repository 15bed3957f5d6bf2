// Reads of the third seat's holding against the dummy's, and the small
// finders and plans the defender's third card after the dummy asks: a
// singleton master to ruff from, the dummy's long suit and a weak dummy
// suit to attack.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit where CurSeat holds a singleton ace, or (a defender)
// a singleton master once the ace is out: ChosenSuit. A suit with eight or
// more cards played counts only when the trumps are all placed.
bool FindSingletonMasterSideSuit();
// In the dummy's long suit CurSeat's second card is the king over three or
// more cards and the dummy's second card is the jack.
bool KingSecondInDummyLongSuit();
// Every suit CurSeat was dealt is headed below the ten.
bool NoTenOrBetterDealt();
// The dummy has a suit of four cards of ten or better outside trumps and
// the side's first-bid suit, and another unbid side suit headed below the
// ten: that weak suit becomes the defenders' plan.
bool PlanDummyWeakSuitAttack();
// CurSeat holds three or more of CurSuit, and the third-highest card played
// is the queen over its nine second, or the jack over its ten second.
bool SecondCardUnderThirdPlayed();
// Partner's ten wins, the highest card played in CurSuit, fewer than eight
// played, with CurSeat's and the dummy's tops the queen or better.
bool PartnerTenTopPlayed();
// The dummy's long suit, held by CurSeat, counted six or more in the dummy
// with its fifth card the nine or better or its third the jack or better:
// ChosenSuit.
bool FindDummyLongSuitHeld();

} // namespace kestrix
