#include "bidding/competitive/answer_takeout_double_frame.h"

namespace kestrix {

// The rules after a pass on the right come later: they decide nothing yet.
void AnswerDoubleRhoPassed(AnswerDoubleFrame&) {}

// Whether the weak-hand group follows them comes with those rules: not yet.
bool AnswerDoubleWantsWeakGroup(const AnswerDoubleFrame&) { return false; }

// The answers of the overcaller's partner come later: they decide nothing yet.
void AnswerOvercallersPartner(AnswerDoubleFrame&) {}

} // namespace kestrix
