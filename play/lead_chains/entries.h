// What the rules of the declaring side's lead chains in suit contracts
// offer the other rule families and the dispatchers: the entries they call
// and the tests and notes they share.
#pragma once

#include "core/state.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

// The declaring side's rule chains.
void LeadRulesB(bool& Decided);

void LeadRulesC(bool& Decided);

void LeadRulesLast(bool& Decided);

void DeclarerLeadCascade(bool& Decided, TLeadFacts& facts, LeadCascadeStart start);

void LeadRulesA(bool& Decided);

} // namespace kestrix
