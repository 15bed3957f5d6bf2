// The defenders' suit tests against the dummy's actual cards. The finders
// try spades, hearts, clubs, diamonds, write ChosenSuit when they find a
// suit and move no cursor.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit but the opening lead's, untouched, where the dummy holds at
// most two cards below the jack and the dealt hand four or more headed by
// the jack, queen or king.
bool FindDummyShortOwnHonourSuit();

} // namespace kestrix
