// How the top cards of a suit lie: how many of the honours (ten to ace) are
// out, whether the side holds two or four of them, whether the suit can be
// set up or cashed at once, and whether the top tricks make the contract.
// c1.. are CurSeat's cards of the suit, p1.. partner's, pl1.. the played
// cards, highest first. A Find routine scans the suits, moves CurSuit only
// for its tests and writes ChosenSuit (and what it says) on success.
// (IsOneOfTopFiveOut is declared in predicates.h.)
#pragma once

#include "core/state.h"

namespace kestrix {

bool TopFiveAccounted();        // all five honours held by the side or played
bool SideHoldsTopFour();        // four jack-or-better cards in the side's top four
bool SideHasQueen();            // the queen is in the side's top three (or fell, c2 the jack)
bool QueenPlayedJackSecond();
// CurSeat's and partner's tops touch; partner holds one honour, CurSeat two.
bool TouchingTopsHonourSplit();
bool SideHoldsTwoHonours();
bool TwoHonoursNonePlayed();
bool TwoHonoursOutsideLongSuit();
// CurSeat's two honours can be run without blocking or losing the tempo.
bool HonourPairCanRun();
bool PartnerHoldsAKQSeven();
// In the suit of the last trick's winner (WinnerMemo): partner's ace with
// CurSeat's ten or jack, one honour between them still out.
bool PartnerAceOneHonourOut();
// One more lead of CurSuit sets up CurSeat's (or the side's) honour.
bool CanEstablishSuit();
// The side can cash the top winners of `suit` at once without blocking.
bool QuickCashSuit(i32 suit);
// The side's sure tricks from the top (every suit) plus its tricks won.
i32 SureTricksPlusWon();
// CurSeat's own top tricks, with the trumps when they are good, plus the
// side's tricks make exactly the contract's target.
bool TopTricksMakeContract();
// The last side suit where the side's honours come two or three together
// in the top four and none has fallen.
bool FindHonourPairSuit();
// Some suit holds two honours between the hands (no ChosenSuit written).
bool FindTwoHonourSuit();
// A suit with two unplayed honours to run when only trumps and it are left
// and the trumps were all accounted for; ChosenSuit keeps the last
// candidate even when none is taken.
bool FindTwoHonourSuitToRun();
// Both hands hold trumps: the first side suit to cash at once, recorded as
// the declaring side's lead plan for CurSeat.
bool FindQuickCashSuit();
// The same once the trumps are drawn or the opponents' last trump is high.
bool FindQuickCashSuitSafe();

} // namespace kestrix
