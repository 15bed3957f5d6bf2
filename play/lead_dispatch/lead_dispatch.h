// The dispatcher of the computer's lead at tricks 2 to 13 (and of the Hint
// command when the user is on lead), with the declaring side's lead chains
// of suit contracts.
#pragma once

#include "core/state.h"
#include "play/predicates/lead_state.h"
#include "play/lead_chains/entries.h"
#include "core/play_state.h"  // PlanSuits

namespace kestrix {

// The lead at tricks 2 to 13 of the seat made the seat to play: chosen by
// the rules and left in the cursors for the leader; true when the rules
// chose one. With `closingChose`, it is told whether the closing steps of
// the lead chose it themselves because no earlier rule had decided.
bool ChooseLeadCd(bool* closingChose = nullptr);

// The closing rules of every computer lead. The card chosen is left in the
// cursors (CurSeat the leader); true when the rules chose one. With
// `closingChose`, it is told whether these closing steps chose the card
// themselves because no earlier rule had decided.
bool FinishLead(bool& Done, bool* closingChose = nullptr);

// After the lead is played: the side's remembered suit and the plan hold are
// dropped once every trump is accounted for.
void AfterLeadPlayed();

void ClearSideSuitMemo();

} // namespace kestrix
