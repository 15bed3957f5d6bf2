// Test fixture for the defender's lead at a later trick of a suit contract:
// the position set as for the notrump defence (hands, played cards, the last
// trick, the opening lead), the leader's dealt hand, and the lead asked of
// the lead dispatcher at the Advanced level with the defence notes cleared.
#pragma once

#include <string>
#include <utility>

#include "tests/support/nt_defence_fixture.h"

namespace kestrix::test {

// The card the dispatcher leads for p.Leader ("" when undecided); `dealtSHCD`
// is the leader's hand as dealt.
std::string DefenderLeadOf(const NTDefencePos& p, const char* dealtSHCD,
                           std::pair<i32, const char*> opening = {0, ""});
// As above, with `prepare` run on the set position just before the lead is
// asked (an auction, a lead plan kept from earlier tricks).
std::string DefenderLeadOf(const NTDefencePos& p, const char* dealtSHCD, std::pair<i32, const char*> opening,
                           void (*prepare)());

} // namespace kestrix::test
