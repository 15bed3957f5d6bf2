// The overcall decider over an opposing opening (ChooseOvercall, declared
// with the other competitive deciders): the values it prepares on entry,
// shared by its two rule files, and its doubling step.
#pragma once

#include "core/state.h"

namespace kestrix::overcall {

struct TValues {
    bool* Made = nullptr;
    WideChar* Strain = nullptr;
    i32 Opening = -1;        // their first bid's suit: 1..4, 0 notrump, -1 none
    i32 Long = 0;            // the strictly longest suit, 0 when shared
    WideChar LongLetter = 'b';
    i32 Length = 0;
    i32 Score = 0;           // length plus the long suit's quality
    WideChar OppLast = ' ';
    TCallRec OwnFirst, OppSecond;
};
extern TValues V;

// Result of a rule group: nothing fired, the cascade goes on to the
// closing, or it ends without the closing.
enum class Outcome { Next, Closing, Return };

// A bid: NewLevel (0 leaves it), the strain, Made.
void Bid(WideChar level, WideChar strain);
// A pass the caller's call maker makes: Made and PassChosenF.
void PassHere();
// A take-out double below four of a major (or over 4C, 4D), a penalty
// double otherwise; Made.
void MakeOvercallDouble();

// Rules after the first suit rules: the major-suit block, the doubles of
// passed hands and rebidding seats, and the search for a suit.
Outcome LaterSuitRules();

} // namespace kestrix::overcall
