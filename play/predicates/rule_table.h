// The one shape of a rule in the play's ordered rule tables. A rule chain is
// a table of small named rule functions tried in order while nothing is
// decided: each takes the chain's decided flag (set when it chose the card
// or suit) and, where the chain gathers them once, its facts; it answers
// true when it fired and the chain stops there.
#pragma once

#include <cstddef>

namespace kestrix {

// RuleFn<> is a rule over the game state alone, RuleFn<Facts> one that
// also reads (or, without const, notes into) the chain's facts.
template <class... Facts>
using RuleFn = bool (*)(bool& Done, Facts&... facts);

// Tries the rules in order; true when one fired.
template <class Facts, std::size_t N>
bool FirstThatFires(const RuleFn<Facts> (&rules)[N], bool& Done, Facts& f)
{
    for (RuleFn<Facts> rule : rules)
        if (rule(Done, f)) return true;
    return false;
}

} // namespace kestrix
