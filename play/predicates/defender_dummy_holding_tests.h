// The defenders' suit tests against the dummy's actual cards: whether the
// defender to play (CurSeat) sits over the dummy's honours with a tenace,
// whether partner has led his noted suit once, and which suit the dummy is
// short and weak in. The finders try spades, hearts, clubs, diamonds, write
// ChosenSuit when they find a suit and move no cursor.
// FindTenaceOverDummySuit belongs to the same group; it is one of the shared
// dummy-suit tests (play/predicates/dummy_and_opening_suit_tests.h).
#pragma once

#include "core/state.h"

namespace kestrix {

// Among the suits other than the dummy's long suit and trumps, exactly two
// have the dummy's top card below the ten.
bool DummyOtherSuitsLow();
// In the dummy's strictly longest suit (at the start of play), CurSeat's
// cards sit over the dummy's second honour while the dummy holds the
// matching number of trumps: Q second against CurSeat's K second with two
// trumps, J second against Q second (three or more) with three, ten second
// against the jack third (four or more) with four. No ChosenSuit.
// (The fourth-hand rule of the same name is another test; hence the name.)
bool DefenderSitsOverDummyLongSuit();
// Partner has led the defence suit noted for him exactly once so far:
// ChosenSuit := that suit.
bool PartnerLedOnceInNotedSuit();
// The first untouched suit where the dummy's ace heads it and CurSeat's top
// two cards surround the dummy's second card, CurSeat's third the eight or
// higher.
bool FindTenaceUnderDummyAQ();
// The first suit but the opening lead's, untouched, where the dummy holds at
// most two cards below the jack and the dealt hand four or more headed by
// the jack, queen or king.
bool FindDummyShortOwnHonourSuit();

} // namespace kestrix
