// Following-play rule chains and tests of this folder that the second- and
// third-hand rules already call; each decides nothing until it is built.
#pragma once

namespace kestrix {

void DummyTrickOneRules(bool& Decided);
bool DummyGuardedKingOrRuff();

} // namespace kestrix
