// Whether CurSuit carries the notrump slam mark of the start of play.
#pragma once

namespace kestrix {

bool NTSlamSuitMarked();

} // namespace kestrix
