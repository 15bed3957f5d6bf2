// The suit the opponents' first bid shows when their defence to our notrump
// is a transfer overcall.
#pragma once

#include "core/state.h"

namespace kestrix {

// Their first-bid strain read as a transfer: clubs show diamonds, diamonds
// hearts, hearts spades, spades clubs; 0 for anything else.
i32 OppTransferShownSuit();

} // namespace kestrix
