// The meaning of the user's double or redouble: a take-out double (with its
// negative and responsive forms), a penalty double, the support, Stayman,
// Lebensohl and maximal doubles, and the lead-directing marks of a penalty
// double. The rules record the call as a computer seat's double would be
// recorded, or refuse it; the user's input handling then shows the refusal
// or the recorded call.
#pragma once

namespace kestrix {

enum class UserDoubleResult {
    Refused,   // nothing recorded; HumanDblEnteredF set, the user calls again
    Recorded,  // the double or redouble is made; the user's turn is over
};

// Gives the user's double or redouble its meaning and records it, or
// refuses it.
UserDoubleResult RecordUserDouble();
// The three outcomes: a take-out double, a penalty double (or redouble), and
// the check of a plain double that either refuses it or makes it a penalty.
UserDoubleResult RecordUserTakeoutDouble();
UserDoubleResult RecordUserPenaltyDouble();
UserDoubleResult CheckUserDouble();

} // namespace kestrix
