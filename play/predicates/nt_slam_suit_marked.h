#pragma once

namespace kestrix {

// CurSuit is one of the suits the start of a notrump slam marked.
bool NTSlamSuitMarked();

} // namespace kestrix
