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
// The last non-trump suit of eight or more together where CurSeat and
// partner hold the ace, king and queen: ChosenSuit. CurSuit restored.
bool FindLongSideAKQSuit();
// The first non-trump suit of five or more for CurSeat, partner void, with
// at most one card out: ChosenSuit.
bool FindLongSuitPartnerVoidOneOut();
// The first non-trump suit where CurSeat's single card, not the ace, is the
// master: ChosenSuit. CurSuit restored.
bool FindMasterSingletonSideSuit();
// The last non-trump suit of fewer than `maxLen` together where CurSeat and
// partner hold the ace, king and queen: ChosenSuit. CurSuit restored.
bool FindSideAKQSuitUnder(i32 maxLen);
// The first non-trump suit where partner's top is the king, CurSeat's
// cards are below it and the ace is still out: ChosenSuit.
bool FindSuitTowardPartnerKing();
// CurSeat's top card of CurSuit (ChosenSuit with the flag) covered by the
// opponents' higher card leaves its next card the master.
bool MasterAfterTopCovered(bool useChosen);
// Partner holds cards of exactly two suits, neither of them trumps.
bool PartnerHasTwoSuitsNoTrump();
// Partner holds cards of exactly two suits: `a` and `b`.
bool PartnerHoldsTwoSuits(i32& a, i32& b);
// The one suit partner still holds, 0 when it holds more or none.
i32 PartnerOnlySuit();
// Partner holds the master or two top winners in `n` or more suits other
// than ChosenSuit.
bool PartnerWinnersOutsideAtLeast(i32 n);
// A finesse plan after the ace-queen: the suit becomes the declaring
// side's plan and finesse suit.
bool PlanAceQueenPlayedFinesse();
// CurSeat's top card of CurSuit, the ten to the king, has exactly one
// higher card still out.
bool TopIsSecondBest();
// Drawing trumps leaves three side suits to cash or set up. Its count is
// built with the notrump play's own tests; until then it never answers
// yes, and it leaves CurSuit at the trump suit.
bool TrumpDrawCountReachesThree();

// CurSuit remembered for CurSeat's side (SideSuitMemo).
void RememberSuitForSide();

// Partner has an entry suit CurSeat is void in, and each of the three other
// suits is void for CurSeat or held by both hands with no blocking tops,
// no sure winner of partner's and (suit contract) partner without trumps.
bool OtherSuitsClearForEntry();

} // namespace kestrix
