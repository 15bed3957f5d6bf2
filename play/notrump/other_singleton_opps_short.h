// The leader's singleton side suit that the opponents are out of, or hold
// only one card of.
#pragma once

namespace kestrix {

// CurSuit := the leader's singleton suit (OtherSingletonSuit(false)); true,
// leaving CurSuit there, when the opponents are out of the suit led or
// hold exactly one card of the singleton suit; otherwise CurSuit restored.
bool OtherSingletonOppsShort();

} // namespace kestrix
