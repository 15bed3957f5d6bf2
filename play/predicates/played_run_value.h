// The run of played cards from the ace down, read on a copy of a suit's
// played ranks so that trial cards can be added without touching the shared
// table.
#pragma once

#include "core/state.h"

namespace kestrix {

// A suit's played ranks, slots 1..13 highest first (slot 0 unused).
using PlayedRanks = i32[14];

// The played ranks of `suit` copied into `out`.
void CopyPlayedRanks(i32 suit, PlayedRanks& out);
// Puts `rank` among the played ranks, kept sorted highest first.
void AddPlayedRank(PlayedRanks& played, i32 rank);
// The rank of the lowest card of the unbroken run of played cards that
// starts at the ace, walking at most `bound` adjacent pairs; the highest
// played card when that is not the ace.
i32 PlayedRunValue(const PlayedRanks& played, i32 bound);

} // namespace kestrix
