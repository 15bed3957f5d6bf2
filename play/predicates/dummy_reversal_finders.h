// Suit finders of the declaring side's ruffing and trump-control leads in
// suit contracts (one is asked in notrump too): each looks for a side suit
// with a particular holding between the seat on lead and its partner, a
// finesse position, a blocked long suit, a suit to unblock or the only
// entry across, and names it in ChosenSuit; some also record a plan. The
// trump suit is passed over (none in notrump) and CurSuit is put back.
#pragma once

#include "core/state.h"

namespace kestrix {

// A side suit of eight or more together whose ace the seat's dealt hand or
// partner holds on top, not yet marked long for the side: it becomes
// ChosenSuit, the side's plan suit and the lead plan's suit, the plan is
// active and not held.
bool PlanLongFitSuitWithAce();

// An untouched suit of exactly six together, the seat holding one or two
// cards headed by the ten or higher, partner's top card the ten or higher,
// the master with the opponents: ChosenSuit.
bool FindFreshSixCardSuitNoMaster();

// With the seat's top trump over both opponents': a suit marked long for the
// side, fewer than six cards of it played, in which partner's top card wins,
// both hands hold cards, the seat's top card is below the ten, partner is
// the longer, the side was dealt three of its ace, king and queen and no
// opponent has shown out: ChosenSuit.
bool FindPartnerRunningLongSuit();

// A suit partner is void in, the seat's top card and its dealt third card
// the jack or higher, when the seat reaches partner in exactly one other
// suit and has exactly one other suit without the master there: ChosenSuit.
bool FindOnlyEntryToCurSeatHonours();

// A suit with nothing above the eight played, in which partner holds exactly
// A-K-x-x (king second, third card below the eight) and the seat exactly
// T-9-x: ChosenSuit and the plan suit, the plan active and to be led.
bool FindAKxxOppositeT9xSuit();

// A suit with fewer than four cards played and no opponent out, in which the
// seat holds four or more headed by Q-J-T and partner three or more headed
// by the ace, the king not yet played: ChosenSuit.
bool FindQJTSuitPartnerAce();

// An untouched side suit in which the seat holds A-K and a third card below
// the queen and partner exactly two cards headed below the queen:
// ChosenSuit. CurSuit is not moved.
bool FindAKxSuitPartnerDoubleton();

// Whether `suit` is a side suit of a suit contract and the seat's top cards
// in the two other side suits are both below the jack. A test: ChosenSuit
// is not touched.
bool NoJackInOtherSideSuits(i32 suit);

} // namespace kestrix
