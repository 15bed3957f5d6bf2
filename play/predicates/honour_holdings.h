// Honour holdings of the notrump play that the following-suit rules read.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's aces, kings and queens that stand in the top three slots of
// each suit.
i32 CountTopHonours();
// The first non-trump suit with a combined count below six, none of it
// played, in which CurSeat holds exactly the ace, king and queen:
// ChosenSuit and the declaring side's plan suit := it. CurSuit restored.
bool FindFreshAKQTripletonSuit();
// The first suit, none of it played, where CurSeat holds the ace and queen
// on top and partner exactly three cards headed by the nine or lower:
// ChosenSuit.
bool FindAQSuitPartnerThreeLow();
// In some suit (trumps too) partner is void and CurSeat's top card is the
// master, with no entry outside ChosenSuit. Sets no suit; CurSuit restored.
bool MasterSuitPartnerVoidNoEntry();
// The side's trumps are solid enough for their length (eight: A-K-Q-J-10
// held; nine: A-K-Q-J; ten: A-K-Q; eleven: dealt the ace and king; twelve:
// the ace held; thirteen: always) and the side's sure winners reach the
// contract. CurSuit is left on trumps.
bool SolidTrumpsMakeContract();

} // namespace kestrix
