// A defender's holding of CurSuit against the dummy's cards, as the
// following rules ask of it. Each reads CurSeat and CurSuit and restores
// what it moves unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat's second card is the king, with the ten third over the dummy's
// jack second, or the jack third over the dummy's queen on top.
// Also asked as AKTenOrJackOverDummy.
bool AKTenOverDummyJack();
// CurSeat's ace and king over the dummy's queen on top.
bool AKOverDummyQueen();
// A suit (not trumps, CurSuit or one the auction named) where CurSeat holds
// A-Q-J-x and the dummy K-x-x.
bool AQJxOverDummyKxx();
// CurSeat's A-J-9 over the dummy's Q-10.
// Also asked as AJNineOverDummyQTen.
bool AJ9OverDummyQ10();
// In the dummy's long suit, CurSeat's king second and three or more cards
// over the dummy's jack second.
bool AKxOverDummyJackLong();
// The dummy's second card ranks below CurSeat's second.
bool DummySecondBelowOwn();
// The dummy holds the king alone.
bool DummySingletonKing();
// Some card above the dummy's top card has not been played.
bool CardAboveDummyTopOut();
// ChosenSuit := a suit headed by CurSeat's ace and king (not trumps) that
// the dummy cannot ruff at once: two or more cards there, or no trump and
// not its long suit, or notrump. ChosenSuit stays set when false.
bool FindAKSuitSafeFromDummy();
// Partner's or the side's suit led with the queen or higher against the
// dummy's low cards there, CurSeat holding the dummy's long suit.
bool SideBidSuitOverDummyLong();

bool DummyGuardedKingOrRuff();

// Partner's or the side's agreed suit led, the winning card the queen or
// higher under CurSeat's top card and the dummy's top card the nine or
// lower, CurSeat holding at most three there: the dummy's long suit of six
// or more with the ten or higher second, which CurSeat holds with the king
// second or four or more cards and the opponents did not agree, can be
// attacked.
bool CanAttackDummyLongSuit();
// CurSeat's top two cards of CurSuit are the ace and queen, the dummy's top
// card the king.
bool AQOverDummyKing();
// CurSeat's top two cards of CurSuit are the ace and jack, the dummy's top
// two the king and queen.
bool AJOverDummyKQ();
// In some suit other than trumps and the suit led, the dummy holds two or
// more and CurSeat's second card is the king, or both hold three or more
// and CurSeat's second card is the queen or higher.
bool HasSideSuitHonourSecond();
// The first suit, not trumps nor CurSuit, where the dummy's top card is
// the jack or lower, CurSeat holds one or two cards and at most one card
// has gone: ChosenSuit, planned as the defenders' next lead from CurSeat.
bool PlanShortSideSuitVsDummy();

} // namespace kestrix
