// Following-play rule chains and tests of this folder that the second- and
// third-hand rules call: the dummy's card to the opening lead, and the
// test of the dummy's guarded king or ruff in the suit led.
#pragma once

#include "play/predicates/dummy_holding_tests.h"

namespace kestrix {

void DummyTrickOneRules(bool& Decided);

} // namespace kestrix
