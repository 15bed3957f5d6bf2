#include "play/suit_leads/entries.h"

namespace kestrix {

// The suit-continuation rules come with the other suit-contract leads; until
// then they decide nothing.
void ContinueSuitRules(bool, i32, i32, bool&) {}
// The rules for a suit both opponents are out of come with the later
// suit-contract leads; until then they decide nothing.
void OppsVoidSuitRules(bool&) {}
// The known-void records' rules run the chain for a suit both opponents are
// void in, which comes with the later suit-contract leads; until then they
// decide nothing.
void OppsKnownVoidSuitRules(bool&) {}

} // namespace kestrix
