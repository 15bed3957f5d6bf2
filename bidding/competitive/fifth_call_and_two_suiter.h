// The competitive decider of the partnership's fifth call, and the advance
// of partner's two-suited overcall.
#pragma once

#include "core/state.h"

namespace kestrix {

// Makes the call itself and sets Made when one of its rules applies.
void CompetitiveFifthCallDecider(bool& made);
// Makes the advancer's call after partner's two-suited overcall (none on
// two paths, which leave the turn to the caller).
void AdvanceTwoSuiter(WideChar& strain);
// Hearts or the unbid minor after their minor opening ('b' otherwise).
WideChar PickHeartsOrOtherMinor();

} // namespace kestrix
