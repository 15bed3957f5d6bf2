#include "play/predicates/dummy_strong_for_enemy_nt_range.h"

#include "core/conventions.h"
#include "core/seats.h"
#include "core/state.h"

namespace kestrix {

bool DummyStrongForEnemyNTRange()
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    const i32 hcp = PointsOf(PointKind::HCP, d);
    return (hcp >= 11 && IsEnemyConvOn("T15_17")) || (hcp >= 10 && IsEnemyConvOn("T16_18"));
}

} // namespace kestrix
