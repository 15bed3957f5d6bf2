// The user's double and redouble: checked, refused or recorded with their
// meaning (take-out, penalty).
#pragma once

namespace kestrix {

// Classifies and records the user's double or redouble, or refuses it.
void HandleUserDouble();
void RecordUserTakeoutDouble();
void RecordUserPenaltyDouble();
void CheckUserDouble();

} // namespace kestrix
