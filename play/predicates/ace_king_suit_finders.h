// Suit finders of the trump-drawing chain's entry and ace-king rules: the
// leader's ace doubleton, ace-queen opposite the king, partner's ace-queen
// after the king has fallen, partner's entry with two winners, and the suit
// partner can ruff.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit where the leader holds exactly two cards, the ace and
// a card below the ten; 0 when none. Writes nothing.
i32 FindAxDoubletonSuit();

// The first side suit where partner's top two cards are the ace and queen
// while the leader's top card is the king, or the leader's top two are the
// ace and queen while partner's top card is the king. ChosenSuit := it.
bool FindAQOppositeKingSuit();

// The first side suit where partner's top two cards are the ace and queen
// and the highest card played is the king. ChosenSuit := it.
bool FindPartnerAQKingPlayedSuit();

// For the first suit (trumps included) where the leader holds a single card
// of the jack or lower and partner's top card is the jack or lower: partner
// has an entry in another suit whose two top cards are winners and where
// the leader holds at most one card. ChosenSuit := that entry suit; CurSuit
// restored.
bool FindPartnerTwoWinnerEntry();

// The first side suit whose master neither the leader nor partner holds,
// with a combined count of 5 or less and partner shorter there than the
// leader, where the leader's length beats partner's trump count and the
// leader's trumps plus two reach partner's (declarer) or beat them (dummy).
// ChosenSuit := it; CurSuit restored.
bool FindSuitForPartnerRuffs();

} // namespace kestrix
