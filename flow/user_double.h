// The user's double and redouble: the bidding rules give it its meaning and
// record it, or refuse it; here the refusal is signalled, or the continue
// prompt shown once the call is made.
#pragma once

namespace kestrix {

void HandleUserDouble();

} // namespace kestrix
