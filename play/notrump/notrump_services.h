// The notrump play's counts and look-ahead tests that other play rules
// share.
#pragma once

#include "core/state.h"

namespace kestrix {

// Cards nine or higher among the top six of CurSeat and of partner in Suit
// (CurSuit when Suit is 0 or less).
i32 CountSideNinesUp(i32 suit);
// With CurSeat's top card of CurSuit counted as played, its second card is
// the master. False without a second card, when an ace wins the trick, or
// when an opponent's winning card of the suit outranks the second card.
bool SecondBecomesMasterAfterTop();
// With CurSeat's top two cards of CurSuit and the dummy's top card counted
// as played, CurSeat's top remaining card is the master.
bool MasterAfterTwoTopsAndDummy();
// In notrump or with every trump accounted for, some suit other than the
// suit led (other than ChosenSuit on lead) that CurSeat holds leads to a
// winner in partner's hand; ChosenSuit := it when `setChosen`.
bool PartnerEntryOutsideSuit(bool setChosen);

} // namespace kestrix
