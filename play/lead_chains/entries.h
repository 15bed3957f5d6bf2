// What the rules of the declaring side's lead chains in suit contracts
// offer the other rule families and the dispatchers: the entries they call
// and the tests and notes they share.
#pragma once

#include "core/state.h"
#include "play/predicates/lead_state.h"
// The side-winner test and the long-suit plan finders the trump-drawing
// chain also reads.
#include "play/lead_chains/declarer_plan_finders.h"
#include "play/lead_chains/side_winner_tests.h"

namespace kestrix {

// The declaring side's second lead chain in a suit contract.
void LeadRulesB(bool& Decided);

// The declaring side's third lead chain in a suit contract.
void LeadRulesC(bool& Decided);

// The last-resort leads of the declaring side in a suit contract.
void LeadRulesLast(bool& Decided);

// The declaring side's later lead rules, from the point `start` names.
void DeclarerLeadCascade(bool& Decided, TLeadFacts& facts, LeadCascadeStart start);

// The declaring side's first lead chain in a suit contract.
void LeadRulesA(bool& Decided);

// The singleton suit the declaring side would lead for partner's ruff: ChosenSuit, true when one fits.
bool PickSingletonSuit();

// The leader holds ChosenSuit and its top card there is the master, or
// partner's top card there is a sure winner. CurSuit restored.
bool ChosenSuitHasSideWinner();

// The plan suit's last card out, CurSeat void there with a ruff below
// partner's trumps (the mid-play rules know it as PlanSuitOneOutCurSeatVoid).
bool PlannedSuitOppsOneCard();

} // namespace kestrix
