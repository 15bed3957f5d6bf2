// Test fixture for the declaring side's lead chains: North to lead after
// the side has won every trick so far, with the plan records cleared.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix::test {

// North to lead in `contract` after `tricks` tricks, every one won by the
// side. The opponents' `trumpsGone` highest trumps have been played (13
// less the side's trumps means the trumps are drawn). The last trick was
// led by North with the ace of `ledSuit`; with `aceCountsPlayed` that ace
// is also among the played cards. West holds nothing that matters. The
// dummy's shape and the side's combined lengths are derived from the hands
// given, as the start of play derives them.
void NorthToLeadAfterAce(const char* contract, i32 tricks, const std::string& north, const std::string& south,
                         const std::string& east, i32 trumpsGone, i32 ledSuit, bool aceCountsPlayed);

// The card North's rules chose, as "SA"; "none" when they decided nothing
// or named no card North holds.
std::string NorthChoice(bool done);

} // namespace kestrix::test
