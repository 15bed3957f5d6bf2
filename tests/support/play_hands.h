// Test fixture: puts a hand written as text into Hands (the cards a seat
// holds during play).
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix::test {

// `text` lists the suits spades.hearts.clubs.diamonds, each from the
// highest card down (A K Q J T 9 .. 2), for example "AKQ2.K43.Q432.52".
void SetHeldHand(i32 seat, const std::string& text);

} // namespace kestrix::test
