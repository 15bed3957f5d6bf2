#include "play/lead_chains/lead_rules_last_frame.h"

namespace kestrix {

// Dummy's rules, finesses and short-suit plans (a decision goes to the last rules); to be built.
LastStep DummyFinessesShortSuits(bool&, TLastLeadFacts&) { return LastStep::Next; }

} // namespace kestrix
