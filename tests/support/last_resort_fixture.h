// A position for the declaring side's last-resort leads: South declares
// and is on lead after `tricks` tricks, North is the dummy, the opponents'
// hands are empty (their cards are the ones neither played nor held), the
// plans are clear and the long fit suit is derived as the lead dispatcher
// derives it. The last trick was led in `ledSuit`.
#pragma once

#include "play/lead_chains/lead_rules_last_frame.h"

namespace kestrix::test {

void LastResortPosition(const char* south, const char* north, const char* played, i32 tricks, const char* call = "4s",
                        i32 ledSuit = 3);

// The facts the chain's first block takes, and the current suit it leaves
// (the suit led last); its own rules would decide some positions, so they
// are taken here as it takes them.
TLastLeadFacts LastResortEntryFacts();

} // namespace kestrix::test
