// A rule table tried until one rule fires, for rule sets where a rule may
// fire without deciding (it handed the turn to a service that made no call).
#pragma once

#include <cstddef>

#include "bidding/common/rule_module.h"

namespace kestrix {

// True when a rule of the table returned true; the later rules are not tried.
template <typename Frame, std::size_t N>
inline bool TryUntilOneFires(Frame& f, const RuleOf<Frame> (&rules)[N])
{
    for (RuleOf<Frame> rule : rules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix
