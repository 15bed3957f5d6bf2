// The values the cash-and-ruff lead rules take on entry and share with
// their later rules, and those rules in the chain's order.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TCashAndRuffFacts {
    i32 SavedCurSuit = 0;   // the caller's CurSuit
    bool AllTrumpsOut = false;
    i32 Partner = 0;
    i32 Played = 0;         // cards the leader has played this deal
    i32 Trumps = 0;
    i32 WeakSuit = 0;       // the short weak suit
    i32 LastSuit = 0;       // the suit that won the last trick
};

// The main chain's first rules: true when one acted (a hand-over counts).
bool CashAndRuffFirstRules(bool& Done, TCashAndRuffFacts& f);
// The main chain's later rules (true when one acted) and the closing rules,
// each tried while nothing is decided.
bool CashAndRuffLaterRules(bool& Done, TCashAndRuffFacts& f);
void CashAndRuffClosingRules(bool& Done, TCashAndRuffFacts& f);

} // namespace kestrix
