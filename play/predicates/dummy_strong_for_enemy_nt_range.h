// Whether the dummy's points reach the opponents' strong notrump range.
#pragma once

namespace kestrix {

// The dummy's high-card points are 11 or more with the opponents playing the
// 15-17 notrump, or 10 or more with their 16-18 notrump.
bool DummyStrongForEnemyNTRange();

} // namespace kestrix
