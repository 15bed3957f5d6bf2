// A suit other than CurSuit headed by the king and queen (no ace) with a
// third card: the first found (spades, hearts, clubs, diamonds) is stored in
// ChosenSuit.
#pragma once

namespace kestrix {

bool HasKQxSuitOutsideCurSuit();

} // namespace kestrix
