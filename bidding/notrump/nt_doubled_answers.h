// The notrump side's answers when the opponents double in its auction.
#pragma once

#include "core/state.h"

namespace kestrix {

// The answer to the opponents' penalty double: noCall asks the caller to
// pass; otherwise strain is the suit or notrump to bid at the cheapest level.
void AnswerPenaltyDoubleRules(bool& noCall, WideChar& strain);

} // namespace kestrix
