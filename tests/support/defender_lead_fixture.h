// Test fixture for the defender's lead at a later trick of a suit contract:
// the position set as for the notrump defence (hands, played cards, the last
// trick, the opening lead), the leader's dealt hand, and the lead asked of
// the lead dispatcher at the Advanced level with the defence notes cleared.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "tests/support/nt_defence_fixture.h"

namespace kestrix::test {

// The card the dispatcher leads for p.Leader ("" when undecided); `dealtSHCD`
// is the leader's hand as dealt.
std::string DefenderLeadOf(const NTDefencePos& p, const char* dealtSHCD,
                           std::pair<i32, const char*> opening = {0, ""});
// The same, with `more` run on the position just before the lead is asked
// (partner's noted suit, the first trick, the auction, the plans).
std::string DefenderLeadOf(const NTDefencePos& p, const char* dealtSHCD, std::pair<i32, const char*> opening,
                           const std::function<void()>& more);

} // namespace kestrix::test
