// Whether the opponents still hold an honour of CurSuit.
#pragma once

namespace kestrix {

// Each of the ace, king, queen and jack of CurSuit is the side's or played.
bool AllHonoursOursOrPlayed();

} // namespace kestrix
