// The second hand's rule tables. A rule answers what it chose: nothing, the
// top card or the cheapest card of the suit led, the card the following
// rules pick, or a card it has already put in the cursors itself. The runner
// tries the rules in order with the suit led as the current suit, since a
// predicate of an earlier rule may have moved it.
#pragma once

#include "core/play_state.h"
#include "play/following/entries.h"

namespace kestrix {

enum class SecondAct { None, Top, Cheapest, Follow, Done };

template <class Facts>
using SecondRule = SecondAct (*)(bool& Decided, Facts& f);

// Runs the table until a rule fires; true when one did. A rule that played
// its own card (Done) keeps the cursors it set: a ruff or a discard names a
// card of another suit, which the suit led must not overwrite.
template <class Facts, class Table>
bool RunSecondRules(const Table& rules, bool& Decided, Facts& f)
{
    for (const SecondRule<Facts> r : rules) {
        CurSuit = f.LedSuit;
        const SecondAct a = r(Decided, f);
        if (a == SecondAct::None) continue;
        if (a == SecondAct::Done) return true;
        CurSuit = f.LedSuit;
        if (a == SecondAct::Top) PlayTopCardDone(Decided);
        else if (a == SecondAct::Cheapest) PlayLowInLedSuit(Decided);
        else FollowCardRules(Decided);
        return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
