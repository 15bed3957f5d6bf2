// Suit finders of the trump-drawing chain's long-fit rules: side suits to
// plan around partner's honours, partner's short ace suits, the side's long
// suit to unblock, and dummy's singleton master. Each reads CurSeat (the
// leader) and its partner; ChosenSuit is written as each says, and CurSuit
// is put back unless one says it stays.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit in which the leader holds four or more cards (the
// third below the jack) opposite three or more of partner's, headed either
// by the leader's second card the king over partner's jack or lower, or by
// both tops the king or higher with partner's second the jack or lower,
// the side not dealt three of its ace, king and queen; and some other side
// suit in which both hold two or more, partner's top and the leader's second
// card the jack or lower. ChosenSuit and PlanSuits[0] := it, PlanActiveF.
bool FindAKLengthSuitBesideWeakSuit();

// Partner's top card is a sure winner in exactly one side suit, and the
// leader is void there.
bool PartnerWinnerOnlyInVoidSuit();


// The first side suit partner holds in which partner matches the side's
// length, marked as the side's long suit and dealt three of its ace, king
// and queen, where the leader holds one card of the jack or higher or
// exactly two of them (ChosenSuit := it, 0 when none); true when partner has
// no other entry and partner's top trump is a sure winner.
bool UnblockLongSuitTrumpEntry();

// With partner holding two or fewer cards of CurSuit: the first suit,
// trumps included, in which the leader holds the master and partner is
// void. ChosenSuit := it.
bool FindMasterSuitPartnerVoidShortCur();

// Partner holds five or more cards of dummy's long suit with the queen
// third, and the dummy's singleton master suit M (not trumps) is one the
// leader holds exactly two cards of, partner holding trumps and the leader
// no side winner: CurSuit stays on M when true.
bool DummySingletonMasterBesideLongSuit();

// The first suit, trumps included, in which partner's top two cards are the
// king and queen: ChosenSuit := it.
bool FindPartnerKQSuit();

// No entry to partner, the trumps the side's long suit with the leader's
// fourth trump the jack, and a shared suit with no master (ChosenSuit := it)
// in which partner holds two or more cards but fewer than the leader.
bool NoPartnerEntryLeaderLongerShared();

} // namespace kestrix
