#include "bidding/opener_rebid/drury_opener_rebid.h"

namespace kestrix {

// Built with the late rounds' Drury rules; until then it chooses nothing.
void DruryOpenerRebid(bool&, bool&, WideChar&) {}

} // namespace kestrix
