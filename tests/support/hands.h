// Test fixture: puts a hand written as text into DealtHands.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix::test {

// `text` lists the suits in the game's order, spades.hearts.clubs.diamonds
// (not the PBN order), each from the highest card down, with the ranks
// A K Q J T 9 .. 2; for example "AKQ2.K432.Q432.5". The hand is stored
// sorted by suit and highest first, as the deal leaves it; missing cards
// (a hand of fewer than 13) leave empty slots at the end.
void SetDealtHandSHCD(i32 seat, const std::string& text);

} // namespace kestrix::test
