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

// The same with `before` run once the position is set and just before the
// lead is asked: a test sets the auction's records or the play memos there.
std::string DefenderLeadOf(const NTDefencePos& p, const char* dealtSHCD, std::pair<i32, const char*> opening,
                           const std::function<void()>& before);

// The same position without asking for the lead: p.Leader to play with the
// dummy's and its own lengths counted as before a lead, CurSuit the last
// trick's winning suit and no lead chosen; a rule group is then called
// directly.
void SetDefenderLead(const NTDefencePos& p, const char* dealtSHCD, std::pair<i32, const char*> opening = {0, ""});

// The play memos a position set up earlier in the same run may leave behind
// and the lead fixture does not set: ruffs seen, long-suit marks, the chosen
// lead, the tricks won by North-South and partner's noted defence suit.
void ClearDefenderLeadMemos();

} // namespace kestrix::test
