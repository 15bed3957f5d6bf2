#include "bidding/notrump/nt_doubled_answers.h"

namespace kestrix {

// The answers to a penalty double of the side's notrump come later: until
// then the caller is asked to pass.
void AnswerPenaltyDoubleRules(bool& noCall, WideChar&) { noCall = true; }

} // namespace kestrix
