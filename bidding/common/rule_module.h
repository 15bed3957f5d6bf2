// The bidding rules' vocabulary, and how a rule module is written.
//
// A rule module is one file of one rule family (bidding/<family>/), named
// for what it decides:
//   - its entry: one public routine named like the file, declared in the
//     family's entries.h when another family or a dispatcher calls it, else
//     in the family's own header;
//   - its table: small named rule functions of one signature, RuleOf<...>
//     below, listed in the order the rules are tried; the entry loads its
//     working values and tries the table while nothing is decided (a rule
//     returns true when the set's stop mark is up after it); a table whose
//     rules answer more than decided-or-not (an outcome of three ways, a
//     result value) keeps that outcome as its return type;
//   - its reads: the short reads of the auction, the contract and the hand
//     come from this folder (reads.h and the test, picker and call-maker
//     headers beside it), never as private copies in the module.
// A module includes bidding/common/, its own family's files and the other
// families' entries.h only; the order is checked by tests/structure.
#pragma once

#include <cstddef>

#include "bidding/common/reads.h"

namespace kestrix {

// A rule of an ordered rule table: it reads the rule set's working values
// (none, or the frames passed by reference), acts when its conditions hold,
// and returns true when it has decided.
template <typename... Values>
using RuleOf = bool (*)(Values&...);

// Tries a rule table in its order while the set's frame stays open: the
// set's open test is asked before each rule, and a rule's own answer is not
// read (the rule marks the frame when it decides or ends the turn).
template <typename Frame, typename Rule, std::size_t N>
inline void RunWhileOpen(Frame& f, bool (*open)(const Frame&), const Rule (&rules)[N])
{
    for (Rule rule : rules) {
        if (!open(f)) return;
        rule(f);
    }
}

// Parts a rule set's frame starts with, each bound to the caller's cells it
// writes. The caller's decided flag and strain: Choose names the strain and
// decides the turn.
struct StrainChoice {
    bool& Decided;
    WideChar& Strain;

    bool Choose(WideChar strain)
    {
        Strain = strain;
        Decided = true;
        return true;
    }
};
// The caller's pass wish: WantPass asks the caller to pass.
struct PassWish {
    bool& PassWanted;

    bool WantPass()
    {
        PassWanted = true;
        return true;
    }
};
// The side's agreed strain as the set read it at entry, 'b' when none.
struct AgreedStrainRead {
    WideChar AgreedSuit = 'b';

    bool NoAgreedSuit() const { return AgreedSuit == 'b'; }
};

} // namespace kestrix
