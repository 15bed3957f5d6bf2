// Shared set-up for the tests of the declaring side's further notrump card
// rules: the plans, memos and options those rules read, cleared to a known
// state, with South the seat on lead and the Advanced level on.
#pragma once

namespace kestrix::test {

void ClearFurtherCdPlans();

} // namespace kestrix::test
