// The defenders' leads at tricks 2 to 13 in suit contracts.
#pragma once

namespace kestrix {

void DefenderLeadRules(bool& Decided);

} // namespace kestrix
