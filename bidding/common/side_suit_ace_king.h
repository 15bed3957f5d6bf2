// A side suit headed by the ace and king: a suit other than the agreed one
// whose second card is the king.
#pragma once

namespace kestrix {

bool SideSuitAceKing();

} // namespace kestrix
