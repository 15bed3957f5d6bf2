// The natural new-suit or notrump response of a seat whose partner has
// opened or overcalled, shared by the response rules of several rounds.
#pragma once

#include "core/state.h"

namespace kestrix {

// Chooses the strain (done := true), or a pass (PassChosenF), or leaves the
// decision to the caller (done and strain untouched). Sets the level only
// for a jump. The caller points CurSuit at the side's last-call suit first.
void ResponderFirstCall(bool& done, WideChar& strain);

} // namespace kestrix
