// The partnership's fourth call in a suit auction; the responder's rebid
// rules it hands over to are declared with their own family.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "bidding/responder_rebid/entries.h"
#include "core/state.h"

namespace kestrix {

void FourthCallDecider();
// Over partner's 4NT or 4C the reply is made and decided set (ace_reply.h);
// the responder's rebid rules answer an ace ask through it as well.
void MakeAceAskReply(bool& decided);

} // namespace kestrix
