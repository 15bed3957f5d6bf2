// A penalty double made at once by a rule that chooses a call.
#pragma once

namespace kestrix {

// Marks the double for penalty and makes it; true when the double was made
// (false when it was not a legal call, and nothing is made).
bool PenaltyDoubleNow();

} // namespace kestrix
