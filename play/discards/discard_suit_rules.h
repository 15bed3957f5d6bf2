// The discard suit rules that close each pass of the low-card and discard
// chain: mark a suit to discard from and ask for another pass, move to a
// better suit, record a plan, or commit the card at the cursors.
#pragma once

#include "core/state.h"

namespace kestrix {

// The cursors name a seat, a suit and a slot.
bool CursorsValid();

// What the caller's own rules of the pass found.
struct TDiscardSuitArgs {
    i32 CandidateSuit = 0;  // the caller's discard candidate, 0 none
    i32 HoldSuit = 0;       // a suit the caller holds back, 0 none
    i32 GuardSuit = 0;      // a second suit held back, 0 none
    i32 SpareSuit = 0;      // a second discard suit (a working copy)
    i32 EntrySuit = 0;      // CurSuit when the caller's chain began
    i32 Pass = 0;           // the caller's pass counter, 0 at its start
    bool CallerPickedF = false;
    // SuitLedMarks when the caller began: spades, hearts, diamonds, clubs.
    bool MarkS = false, MarkH = false, MarkD = false, MarkC = false;
};

// `done` is set by every commit; `latePass` when a discard suit is adopted
// in the third pass or later; `retry` true on return asks for another pass.
void ChooseDiscardSuitRules(TDiscardSuitArgs args, bool& done, bool& latePass, bool& retry);

} // namespace kestrix
