// The defender's third card after the dummy's card, for the row tables of
// its earlier rule groups: the shared table fixture under the names those
// tables use.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/after_dummy_fixture.h"
#include "tests/support/hands.h"

namespace kestrix::test::after_dummy {

using Row = AfterDummyRow;
// Notes set after the table, the cards gone, East's cards played and the
// defenders' reverse signals.
using Options = AfterDummyScene;

// East's card, or "undecided"; the opening lead is this trick's at trick 1.
inline std::string EastCard(const Row& r, const Options& o = {}) { return EastAfterDummy(r, o); }

} // namespace kestrix::test::after_dummy
