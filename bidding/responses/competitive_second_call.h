#pragma once

#include "core/state.h"

namespace kestrix {

void CompetitiveSecondCall(bool& done, bool& passWanted, bool& raiseMade, WideChar& strain);
void EnemyTwoBidCompetition(i32 stopperCount, bool& done, WideChar& strain);

} // namespace kestrix
