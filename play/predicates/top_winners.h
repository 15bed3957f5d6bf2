// Top-winner tests: whether CurSeat's (or partner's) two or three highest
// cards of CurSuit are sure winners, judged from the cards played, both
// hands and the card now winning the trick. The three large tests try a
// card as played (it joins PlayedCards for the measure and leaves it
// again), so PlayedCards is as it was when they return.
#pragma once

#include "core/state.h"

namespace kestrix {

bool HasTwoTopWinners();
bool HasTwoTopWinnersInChosenSuit();          // CurSuit restored
bool PartnerHasTwoTopWinnersInChosenSuit();   // CurSeat restored
bool PartnerTopTwoAreWinners();
bool HasThreeTopWinners();
// Touching tops of the two hands where partner's two top cards win too.
bool TouchingTopsTwoWinners();
// CurSeat holds the master of `suit` and at most one card of it (two with
// two top winners) is out. CurSuit restored.
bool MasterSuitRuns(i32 suit);
// CurSeat's top card of CurSuit (ChosenSuit with the flag) is one below the
// master: only one higher card is still out.
bool TopIsOneBelowMaster(bool useChosen);
// CurSeat's ace with the ten or the jack second, one honour between still
// out.
bool AceTenaceOneMissing();
// Three cards of the jack or higher among the top four of CurSeat, of
// partner (with `countPartner`) and of the played cards. CurSuit restored.
bool IsOneTopHonourOut(bool countPartner, bool useChosen);
// The five honours, ten to ace, are all held by the side or played.
bool AllTopFiveAccounted();
// With every honour accounted for, the side's length in CurSuit makes the
// contract.
bool MakesWithTopRun();
// CurSeat holds four or more cards of `suit` topped by three in sequence
// with one honour out. CurSuit := `suit` (left so).
bool SequenceOneHonourOut(i32 suit);
// A side suit of such a sequence while partner holds a single trump and the
// opponents need more than one trick: ChosenSuit. CurSuit restored.
bool FindSequenceSuitPartnerOneTrump();
// The card at CurCardIdx of CurSeat's CurSuit is a winner.
bool CurCardIdxIsWinner();

} // namespace kestrix
