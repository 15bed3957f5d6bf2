// Suit finders of the declaring side's last-resort leads that read the
// honours of both hands: an A-K doubleton opposite Q-J, partner's king suit
// after the right-hand opponent's signal, and the entry for a finesse to be
// taken again. Each sets ChosenSuit when it finds; CurSuit is left alone.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit in which the leader holds exactly A-K and partner
// three or more cards with the jack second: ChosenSuit and PlanSuits[0].
bool FindAKDoubletonOppositeQJ();

// The first suit in which partner holds four or more cards headed by the
// king and the leader exactly two with the ten second, at most one card
// played, the ace and the queen still out, and the right-hand opponent's
// first card of the suit an encouraging one (two to six; seven to jack with
// reverse signals): ChosenSuit, and a lead plan is pending.
bool FindPartnerKingSuitRhoSignal();

// A side suit partner holds, fewer than five of its cards played, in which
// the leader's dealt hand was headed A-J-9 with the king and the ten still
// out, and an opponent played its queen second to the last trick: true when
// partner has an entry to lead through it again (ChosenSuit := the entry).
bool FindRepeatFinesseEntry();

// A suit the leader is void in where partner's top two cards win (and
// partner keeps a third card, or eleven cards are gone): true when the
// leader reaches partner in exactly one other side suit (ChosenSuit := it)
// and has exactly one further side suit where partner has no winner.
// CurSuit restored.
bool FindOnlyEntryToPartnerWinners();

} // namespace kestrix
