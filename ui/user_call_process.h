// The meaning of the user's finished call for the computer's later bidding.
#pragma once

namespace kestrix {

// Interprets the user's call just recorded; never changes the call.
void ProcessHumanCall();

} // namespace kestrix
